/*
 * Turns each entry of structures.json and its voxel model into one PrefabStructure. An entry is
 * handled in a fixed order: text fields, model file, clearing of some voxel values, doors traced
 * from the markers, preset values with overrides from the list, then points. Automatic spots come
 * last because they read the finished voxels, doors and points. An entry that fails is skipped
 * with a line in problems while the rest still load. The door search and the spot rules read the
 * voxels through ModelView.
 */
#include "dungeons/prefab_structures.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "content/biome_names.h"
#include "content/number_text.h"
#include "core/file_read.h"
#include "core/json_value.h"
#include "models/vox_file.h"
#include "models/voxel_model.h"

namespace {

constexpr std::string_view kListProblem = "mods/structures/meta/structures.json: JSON inválido";
constexpr std::string_view kUnreadable = "no se puede leer";
constexpr BlockId kFenceBlock = 47;
constexpr BlockId kGlassBlock = 48;
constexpr BlockId kLadderBlock = 52;
// These three values lie within the block range that ends at 249, so left in the model they would
// pass as blocks. LoadEntry clears them to empty and reports how many there were.
constexpr std::uint8_t kFurnitureVoxel = 185;
constexpr std::uint8_t kFurnitureLightVoxel = 186;
constexpr std::uint8_t kCropVoxel = 188;
constexpr std::uint8_t kLastBlockVoxel = 249;

// Defaults for a known id. The list entry can override weight and villageOnly, while nothing in it
// changes maxRelief or shore.
struct StructurePreset {
    std::string_view id;
    std::int32_t weight;
    bool villageOnly;
    std::int32_t maxRelief;
    bool shore;
};

// Weight is 0 in exactly the rows marked villageOnly. An id that is not in the table keeps the
// defaults of PrefabStructure.
constexpr std::array<StructurePreset, 30> kBuiltinStructurePresets = {{
    {"house_plains_small", 0, true, 6, false},  {"house_plains_large", 0, true, 6, false},
    {"farm_plot", 0, true, 5, false},           {"market_stall", 0, true, 6, false},
    {"house_desert", 0, true, 6, false},        {"fishing_hut", 14, false, 6, true},
    {"cabin_snow", 3, false, 6, false},         {"well", 2, false, 6, false},
    {"waypost", 6, false, 10, false},           {"stone_circle", 5, false, 6, false},
    {"ruin_small", 8, false, 8, false},         {"desert_ruin", 10, false, 8, false},
    {"jungle_shrine", 10, false, 8, false},     {"explorer_watchtower", 8, false, 8, false},
    {"explorer_outpost", 7, false, 6, false},   {"bandit_camp", 9, false, 7, false},
    {"bandit_lookout", 7, false, 8, false},     {"gnoll_den", 12, false, 7, false},
    {"lizardfolk_hut", 12, false, 7, false},    {"ogre_cave", 12, false, 16, false},
    {"city_house_plains", 0, true, 6, false},   {"city_house_snowy", 0, true, 6, false},
    {"city_house_desert", 0, true, 6, false},   {"city_smithy", 0, true, 6, false},
    {"city_inn", 0, true, 6, false},            {"city_temple", 0, true, 6, false},
    {"city_tower", 0, true, 6, false},          {"city_manor_plains", 0, true, 6, false},
    {"city_manor_snowy", 0, true, 6, false},    {"city_manor_desert", 0, true, 6, false},
}};

// The facing names of a point; any other text is facing 0.
constexpr std::array<std::string_view, 4> kFacingNames = {"+Z", "+X", "-Z", "-X"};

const data::JsonValue* Member(const data::JsonValue& object, std::string_view key, std::uint8_t kind)
{
    // A member of the wrong kind is treated like a missing one, so the readers built on this use
    // their fallback. LoadEntry calls Find directly for weight and villageOnly, where a wrong kind
    // still counts as present.
    const data::JsonValue* v = object.Find(key);
    return v != nullptr && v->kind == kind ? v : nullptr;
}

std::string StringOr(const data::JsonValue& object, std::string_view key, const std::string& fallback)
{
    const data::JsonValue* v = Member(object, key, data::kJsonString);
    return v != nullptr ? v->text : fallback;
}

std::int32_t WholeOr(const data::JsonValue& object, std::string_view key, std::int32_t fallback)
{
    const data::JsonValue* v = Member(object, key, data::kJsonNumber);
    return v != nullptr ? ClampToInt32(v->number) : fallback;
}

StructureFacing ParseFacing(const data::JsonValue& point)
{
    const data::JsonValue* v = Member(point, "hacia", data::kJsonString);
    if (v == nullptr) return 0;
    // The index in kFacingNames is the facing value itself, so "-Z" gives 2. Reordering the names
    // would turn the points of existing lists.
    for (std::size_t i = 0; i < kFacingNames.size(); ++i) {
        if (kFacingNames[i] == v->text) return static_cast<StructureFacing>(i);
    }
    return 0;
}

void ReadPoints(const data::JsonValue& entry, std::vector<StructurePoint>& out)
{
    const data::JsonValue* list = Member(entry, "puntos", data::kJsonArray);
    if (list == nullptr) return;
    for (const data::JsonValue& element : list->values) {
        if (element.kind != data::kJsonObject) continue;
        StructurePoint point;
        point.kind = StringOr(element, "tipo", std::string());
        point.x = WholeOr(element, "x", 0);
        point.y = WholeOr(element, "y", 0);
        point.z = WholeOr(element, "z", 0);
        point.facing = ParseFacing(element);
        out.push_back(point);
        const data::JsonValue* counter = Member(element, "mostrador", data::kJsonArray);
        // A "mostrador" with exactly three values adds a second point right after its owner, with
        // the same facing; any other length is ignored. A value that is not a number becomes 0, as
        // a missing coordinate does.
        if (counter == nullptr || counter->values.size() != 3) continue;
        StructurePoint extra;
        extra.kind = "mostrador";
        std::int32_t* coordinates[3] = {&extra.x, &extra.y, &extra.z};
        for (std::size_t i = 0; i < 3; ++i) {
            const data::JsonValue& c = counter->values[i];
            *coordinates[i] = c.kind == data::kJsonNumber ? ClampToInt32(c.number) : 0;
        }
        extra.facing = point.facing;
        out.push_back(std::move(extra));
    }
}

// Reads of the model; a cell outside it fails every test.
struct ModelView {
    // Held by reference, so a view must not outlive its structure.
    const PrefabStructure& s;

    bool Inside(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        return x >= 0 && y >= 0 && z >= 0 && x < s.sizeX && y < s.sizeY && z < s.sizeZ;
    }
    std::uint8_t At(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        // There is no bounds check here, so callers test Inside first. x runs fastest, then y,
        // then z: in a 4 by 3 by 2 model, cell (1, 2, 1) is index 1 + 4 * (2 + 3 * 1) = 21.
        return s.voxels[static_cast<std::size_t>(x) +
                        static_cast<std::size_t>(s.sizeX) *
                            (static_cast<std::size_t>(y) + static_cast<std::size_t>(s.sizeY) * static_cast<std::size_t>(z))];
    }
    bool IsBlock(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        if (!Inside(x, y, z)) return false;
        const std::uint8_t v = At(x, y, z);
        return v >= 1 && v <= kLastBlockVoxel;
    }
    bool IsWall(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        if (!IsBlock(x, y, z)) return false;
        const BlockId v = At(x, y, z);
        // Voxel values are compared directly with block ids. Blocks that do not give a spot a full
        // backing are ruled out here, though IsBlock still accepts them as floor.
        return v != kFenceBlock && v != kGlassBlock && v != kLadderBlock && !IsPartialBlock(v) && !IsLeavesBlock(v);
    }
    bool IsInterior(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        return Inside(x, y, z) && At(x, y, z) == kStructureVoxelInterior;
    }
    bool IsZero(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        return Inside(x, y, z) && At(x, y, z) == kStructureVoxelEmpty;
    }
    // A door walk may cross empty, marker and interior cells; above the top counts as empty.
    bool IsOpen(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        // This answer ignores x and z, so the caller must check those itself, as the door search
        // does. It lets a marker in the top layer have its upper cell above the model.
        if (y >= s.sizeY) return true;
        if (!Inside(x, y, z)) return false;
        const std::uint8_t v = At(x, y, z);
        return v == kStructureVoxelEmpty || v == kStructureVoxelDoorMarker || v == kStructureVoxelInterior;
    }
    // A cell the floor spots keep clear of: markers, the reserved values and ladders.
    bool IsObstacle(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        if (!Inside(x, y, z)) return false;
        const std::uint8_t v = At(x, y, z);
        return (v >= kStructureVoxelDoorMarker && v != kStructureVoxelInterior) || v == kLadderBlock;
    }
};

bool Near(std::int32_t a, std::int32_t b, std::int32_t reach)
{
    // The reach is inclusive: with reach 1, the values 4, 5 and 6 are all near 5.
    return std::abs(a - b) <= reach;
}

struct SpotPoint {
    std::int32_t x, y, z;
    StructureFacing facing;
};

// Tells whether a new spot would crowd a point or a doorway. A point blocks the 3 by 3 columns
// around it, up to two blocks above or below. An automatic painting is two columns wide, so its
// side column is tested as well. Doors block the area around their inner and outer columns at
// every height.
bool IsReservedSpot(const PrefabStructure& s, const std::vector<StructurePoint>& before, std::int32_t x,
                    std::int32_t y, std::int32_t z)
{
    for (const StructurePoint& p : before) {
        if (y < p.y - 2 || y > p.y + 2) continue;
        if (Near(p.x, x, 1) && Near(p.z, z, 1)) return true;
        if (p.kind == "cuadro_auto") {
            const FacingVectors& f = kFacingVectors[p.facing & 3];
            if (Near(p.x + f.sideX, x, 1) && Near(p.z + f.sideZ, z, 1)) return true;
        }
    }
    for (const StructureDoor& d : s.doors) {
        if (Near(d.innerX, x, 1) && Near(d.innerZ, z, 1)) return true;
        if (Near(d.outerX, x, 1) && Near(d.outerZ, z, 1)) return true;
    }
    return false;
}

// Tests one of the two columns of a painting. With y = 5, cells 5 and 6 must be interior with wall
// behind and interior in front; in front there must also be interior at 4 and a block at 3, so
// that there is floor to stand on. Points from the file keep their surroundings free from y - 2 to
// y + 1.
bool PaintingColumnFits(const ModelView& m, const std::vector<StructurePoint>& filePoints, std::int32_t cx,
                        std::int32_t y, std::int32_t cz, const FacingVectors& f)
{
    for (std::int32_t h = y; h <= y + 1; ++h) {
        if (!m.IsInterior(cx, h, cz) || !m.IsWall(cx - f.frontX, h, cz - f.frontZ) ||
            !m.IsInterior(cx + f.frontX, h, cz + f.frontZ))
            return false;
    }
    if (!m.IsInterior(cx + f.frontX, y - 1, cz + f.frontZ) || !m.IsBlock(cx + f.frontX, y - 2, cz + f.frontZ))
        return false;
    for (const StructurePoint& p : filePoints) {
        if (Near(p.x, cx, 1) && Near(p.z, cz, 1) && p.y >= y - 2 && p.y <= y + 1) return false;
    }
    return true;
}

void FindPaintingSpots(const ModelView& m, const std::vector<StructurePoint>& filePoints,
                       std::vector<SpotPoint>& out)
{
    const PrefabStructure& s = m.s;
    // Starts two above floorY because the fit test looks for floor at y - 2. The scan order
    // settles which of two rival places wins, lowest y first.
    for (std::int32_t y = s.floorY + 2; y + 1 < s.sizeY; ++y) {
        for (std::int32_t z = 0; z < s.sizeZ; ++z) {
            for (std::int32_t x = 0; x < s.sizeX; ++x) {
                for (StructureFacing d = 0; d < 4; ++d) {
                    const FacingVectors& f = kFacingVectors[d];
                    if (!PaintingColumnFits(m, filePoints, x, y, z, f) ||
                        !PaintingColumnFits(m, filePoints, x + f.sideX, y, z + f.sideZ, f))
                        continue;
                    bool crowded = false;
                    for (const SpotPoint& o : out) {
                        // These comparisons are strict: a painting at x = 10 keeps out x = 14 on
                        // the same row but allows x = 15.
                        crowded = crowded || (std::abs(o.x - x) < 5 && std::abs(o.z - z) < 5 && std::abs(o.y - y) < 3);
                    }
                    if (crowded) continue;
                    out.push_back({x, y, z, d});
                    if (static_cast<int>(out.size()) == kMaxPaintingSpots) return;
                }
            }
        }
    }
}

// A floor spot is two cells of interior on a block, with wall behind both and open interior in
// front. The second cell in front is tested at height y alone. Around it no cell of the 3 by 3
// area may be empty, which would mean it is not enclosed, or hold an obstacle at either height.
bool FloorSpotFits(const ModelView& m, std::int32_t x, std::int32_t y, std::int32_t z, const FacingVectors& f)
{
    if (!m.IsInterior(x, y, z) || !m.IsInterior(x, y + 1, z) || !m.IsBlock(x, y - 1, z)) return false;
    if (!m.IsWall(x - f.frontX, y, z - f.frontZ) || !m.IsWall(x - f.frontX, y + 1, z - f.frontZ)) return false;
    if (!m.IsInterior(x + f.frontX, y, z + f.frontZ) || !m.IsInterior(x + f.frontX, y + 1, z + f.frontZ) ||
        !m.IsInterior(x + 2 * f.frontX, y, z + 2 * f.frontZ) || !m.IsBlock(x + f.frontX, y - 1, z + f.frontZ))
        return false;
    for (const std::int32_t side : {1, -1}) {
        const std::int32_t sx = x + side * f.sideX;
        const std::int32_t sz = z + side * f.sideZ;
        // IsZero and IsObstacle answer false outside the model, so the loop below would accept a
        // missing side cell. This test is what refuses it.
        if (!m.Inside(sx, y, sz) || m.At(sx, y, sz) == kStructureVoxelEmpty) return false;
    }
    for (std::int32_t dz = -1; dz <= 1; ++dz) {
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            if (m.IsZero(x + dx, y, z + dz)) return false;
            if (m.IsObstacle(x + dx, y, z + dz) || m.IsObstacle(x + dx, y + 1, z + dz)) return false;
        }
    }
    return true;
}

// Unlike a floor spot, this needs wall behind at height y alone, and it looks for the floor in
// front at y - 2. The two interior cells in front leave room to stand before it.
bool WallSpotFits(const ModelView& m, std::int32_t x, std::int32_t y, std::int32_t z, const FacingVectors& f)
{
    return m.IsInterior(x, y, z) && m.IsInterior(x, y - 1, z) && m.IsWall(x - f.frontX, y, z - f.frontZ) &&
           m.IsInterior(x + f.frontX, y, z + f.frontZ) && m.IsInterior(x + f.frontX, y - 1, z + f.frontZ) &&
           m.IsBlock(x + f.frontX, y - 2, z + f.frontZ);
}

void AppendSpots(std::vector<StructurePoint>& points, const std::vector<SpotPoint>& spots, std::string_view kind)
{
    for (const SpotPoint& s : spots) points.push_back({std::string(kind), s.x, s.y, s.z, s.facing});
}

// A null result is normal and means that the id has no built-in defaults.
const StructurePreset* FindPreset(std::string_view id)
{
    for (const StructurePreset& preset : kBuiltinStructurePresets) {
        if (preset.id == id) return &preset;
    }
    return nullptr;
}

std::string ModelProblem(std::string_view file, std::string_view message)
{
    std::string line = "mods/";
    line += file;
    line += ": ";
    line += message;
    return line;
}

// One entry of the list; false (with its problem line) when it is skipped.
bool LoadEntry(const data::JsonValue& entry, const std::string& root, PrefabStructure& s,
               std::vector<std::string>& problems)
{
    // s has to arrive freshly made, because biome bits, markers, doors and points are added to
    // what it already holds.
    s.id = StringOr(entry, "id", std::string());
    s.name = StringOr(entry, "name", s.id);
    s.faction = StringOr(entry, "faction", std::string());
    s.floorY = WholeOr(entry, "floorY", 1);
    const std::string file = StringOr(entry, "file", std::string());
    if (const data::JsonValue* biomes = Member(entry, "biomes", data::kJsonArray)) {
        for (const data::JsonValue& name : biomes->values) {
            BiomeId biome = 0;
            // The range test comes before the shift and drops biomes beyond the base set. Biome
            // number 3 sets bit value 8. Unknown names are passed over, and an entry where no name
            // is known fails the check below.
            if (name.kind == data::kJsonString && ParseBiomeName(name.text, biome) && biome < kBaseBiomeCount)
                s.biomeMask |= std::uint32_t{1} << biome;
        }
    }
    if (s.id.empty() || file.empty() || s.biomeMask == 0) {
        problems.push_back("mods/structures: entrada sin id, archivo o biomas válidos (" + s.id + ")");
        return false;
    }
    // A shared pack may name only models inside the structures folder.
    std::vector<std::uint8_t> bytes;
    if (!IsSafeRelativeName(file) || !ReadBinaryFile(JoinPath(root, file), bytes, kStructureModelCapBytes)) {
        problems.push_back(ModelProblem(file, kUnreadable));
        return false;
    }
    VoxelModel model;
    std::string error;
    if (!ReadVoxFile(bytes, model, error, kStructureMaxSide)) {
        problems.push_back(ModelProblem(file, error.empty() ? kUnreadable : std::string_view(error)));
        return false;
    }
    bool anyVoxel = false;
    for (const std::uint8_t v : model.voxels) anyVoxel = anyVoxel || v != kStructureVoxelEmpty;
    if (!anyVoxel) {
        problems.push_back(ModelProblem(file, kUnreadable));
        return false;
    }
    s.sizeX = model.sizeX;
    s.sizeY = model.sizeY;
    s.sizeZ = model.sizeZ;
    s.voxels = std::move(model.voxels);
    // A missing floorY was read as 1, but a value outside the model becomes 0. A model one block
    // high therefore ends with floor 0 even when the list gives none.
    if (s.floorY < 0 || s.floorY >= s.sizeY) s.floorY = 0;

    std::int32_t removed = 0;
    std::size_t index = 0;
    // The nesting must match the order used by ModelView::At, x fastest and z slowest, or index
    // would drift away from the coordinates stored in the markers.
    for (std::int32_t z = 0; z < s.sizeZ; ++z) {
        for (std::int32_t y = 0; y < s.sizeY; ++y) {
            for (std::int32_t x = 0; x < s.sizeX; ++x, ++index) {
                std::uint8_t& v = s.voxels[index];
                if (v == kStructureVoxelDoorMarker) {
                    s.markers.push_back({x, y, z});
                } else if (v == kFurnitureVoxel || v == kFurnitureLightVoxel || v == kCropVoxel) {
                    v = kStructureVoxelEmpty;
                    ++removed;
                }
            }
        }
    }
    // Doors wait until the whole model has been cleared, because a cleared cell counts as open for
    // the path. Each marker yields one door, in the same order.
    for (const StructureMarker& marker : s.markers) s.doors.push_back(FindStructureDoor(s, marker));
    if (removed > 0)
        problems.push_back(ModelProblem(file, std::to_string(removed) + " vóxeles con bloques que no existen"));

    if (const StructurePreset* preset = FindPreset(s.id)) {
        s.weight = preset->weight;
        s.villageOnly = preset->villageOnly;
        s.maxUnevenness = preset->maxRelief;
        s.shore = preset->shore;
    }
    // A weight of the wrong kind still counts as given and yields 8, so "weight": "5" on
    // cabin_snow replaces the preset 3 by 8. A villageOnly that is not a boolean becomes false in
    // the same way.
    if (const data::JsonValue* weight = entry.Find("weight"))
        s.weight = weight->kind == data::kJsonNumber ? ClampToInt32(weight->number) : 8;
    if (const data::JsonValue* villageOnly = entry.Find("villageOnly"))
        s.villageOnly = villageOnly->kind == data::kJsonBool && villageOnly->boolean;
    ReadPoints(entry, s.points);
    AddAutomaticSpots(s);
    return true;
}

}  // namespace

// Runs a breadth-first search over columns at the marker's height, where two stacked cells must be
// open to pass. The first edge column taken from the queue is therefore one with the fewest steps.
// The path is then followed back inward to find where the interior begins. The marker must lie
// within the model, as its column is used unchecked.
StructureDoor FindStructureDoor(const PrefabStructure& s, const StructureMarker& marker)
{
    const ModelView m{s};
    const std::int32_t my = marker.y;
    const auto columnIndex = [&](std::int32_t x, std::int32_t z) {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(s.sizeX) * static_cast<std::size_t>(z);
    };
    const auto onEdge = [&](std::int32_t x, std::int32_t z) {
        return x == 0 || z == 0 || x == s.sizeX - 1 || z == s.sizeZ - 1;
    };
    constexpr std::int32_t kStepX[4] = {1, -1, 0, 0};
    constexpr std::int32_t kStepZ[4] = {0, 0, 1, -1};
    constexpr std::size_t kUnvisited = static_cast<std::size_t>(-1);

    std::vector<std::size_t> parent(static_cast<std::size_t>(s.sizeX) * static_cast<std::size_t>(s.sizeZ),
                                    kUnvisited);
    std::vector<std::size_t> queue;
    const std::size_t start = columnIndex(marker.x, marker.z);
    // Being its own parent marks the start as visited and gives the walk back a fixed end.
    parent[start] = start;
    queue.push_back(start);
    std::size_t edge = kUnvisited;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::size_t column = queue[head];
        const std::int32_t x = static_cast<std::int32_t>(column % static_cast<std::size_t>(s.sizeX));
        const std::int32_t z = static_cast<std::int32_t>(column / static_cast<std::size_t>(s.sizeX));
        if (onEdge(x, z)) {
            edge = column;
            break;
        }
        for (int n = 0; n < 4; ++n) {
            const std::int32_t nx = x + kStepX[n];
            const std::int32_t nz = z + kStepZ[n];
            if (nx < 0 || nz < 0 || nx >= s.sizeX || nz >= s.sizeZ) continue;
            const std::size_t next = columnIndex(nx, nz);
            if (parent[next] != kUnvisited || !m.IsOpen(nx, my, nz) || !m.IsOpen(nx, my + 1, nz)) continue;
            parent[next] = column;
            queue.push_back(next);
        }
    }
    const auto toDoor = [&](std::size_t inner, std::size_t outer) {
        const auto w = static_cast<std::size_t>(s.sizeX);
        // A column index splits back by the width: with sizeX 7, column 17 is x 3 and z 2.
        return StructureDoor{static_cast<std::int32_t>(inner % w), static_cast<std::int32_t>(inner / w),
                             static_cast<std::int32_t>(outer % w), static_cast<std::int32_t>(outer / w)};
    };
    // With no way out to the edge, the marker's column serves as both inside and outside.
    if (edge == kUnvisited) return toDoor(start, start);
    // Walk back from the edge; the first interior column is the inside of the doorway.
    std::size_t previous = edge;
    std::size_t column = edge;
    while (true) {
        const auto w = static_cast<std::size_t>(s.sizeX);
        // Take a marker at (3, 2) and empty columns at (3, 1) and the edge (3, 0). Neither is
        // interior, so the walk reaches the marker and gives inner (3, 2) and outer (3, 1). If the
        // edge column itself is interior, both ends are that column.
        if (m.IsInterior(static_cast<std::int32_t>(column % w), my, static_cast<std::int32_t>(column / w)))
            return toDoor(column, previous);
        // The start must be caught before stepping on, because its parent is itself and the loop
        // would not end.
        if (column == start) return toDoor(start, previous);
        previous = column;
        column = parent[column];
    }
}

void AddAutomaticSpots(PrefabStructure& s)
{
    // A structure without listed points gets no automatic spots at all.
    if (s.points.empty()) return;
    const ModelView m{s};
    const std::vector<StructurePoint> filePoints = s.points;
    std::vector<SpotPoint> paintings;
    FindPaintingSpots(m, filePoints, paintings);
    AppendSpots(s.points, paintings, "cuadro_auto");

    // A reference, so it already includes the paintings appended above, and the floor and wall
    // scans keep clear of them.
    const std::vector<StructurePoint>& before = s.points;
    std::vector<SpotPoint> floors;
    // The cap is tested at all four levels, so reaching it ends the whole scan and not just the
    // innermost loop.
    for (std::int32_t y = s.floorY + 1; y + 1 < s.sizeY && static_cast<int>(floors.size()) < kMaxFloorSpots; ++y) {
        for (std::int32_t z = 0; z < s.sizeZ && static_cast<int>(floors.size()) < kMaxFloorSpots; ++z) {
            for (std::int32_t x = 0; x < s.sizeX && static_cast<int>(floors.size()) < kMaxFloorSpots; ++x) {
                for (StructureFacing d = 0; d < 4 && static_cast<int>(floors.size()) < kMaxFloorSpots; ++d) {
                    if (!FloorSpotFits(m, x, y, z, kFacingVectors[d]) || IsReservedSpot(s, before, x, y, z)) continue;
                    bool crowded = false;
                    for (const SpotPoint& o : floors) {
                        // A spot at x = 4 blocks x = 6 on the same row and allows x = 7. Once a
                        // cell is taken in one facing, the same test refuses its other facings.
                        crowded = crowded || (Near(o.x, x, 2) && Near(o.z, z, 2) && std::abs(o.y - y) < 3);
                    }
                    if (!crowded) floors.push_back({x, y, z, d});
                }
            }
        }
    }
    std::vector<SpotPoint> walls;
    for (std::int32_t y = s.floorY + 2; y + 1 < s.sizeY && static_cast<int>(walls.size()) < kMaxWallSpots; ++y) {
        for (std::int32_t z = 0; z < s.sizeZ && static_cast<int>(walls.size()) < kMaxWallSpots; ++z) {
            for (std::int32_t x = 0; x < s.sizeX && static_cast<int>(walls.size()) < kMaxWallSpots; ++x) {
                for (StructureFacing d = 0; d < 4 && static_cast<int>(walls.size()) < kMaxWallSpots; ++d) {
                    if (!WallSpotFits(m, x, y, z, kFacingVectors[d]) || IsReservedSpot(s, before, x, y, z)) continue;
                    bool crowded = false;
                    for (const SpotPoint& o : floors) {
                        // Wall spots may come closer to a floor spot than to each other: two
                        // columns away is enough here, while the next loop asks for four.
                        crowded = crowded || (Near(o.x, x, 1) && Near(o.z, z, 1) && Near(o.y, y, 2));
                    }
                    for (const SpotPoint& o : walls) {
                        crowded = crowded || (Near(o.x, x, 3) && Near(o.z, z, 3) && std::abs(o.y - y) < 3);
                    }
                    if (!crowded) walls.push_back({x, y, z, d});
                }
            }
        }
    }
    // Appended after both scans, so points holds the file's own points, then paintings, floors and
    // walls.
    AppendSpots(s.points, floors, "suelo_auto");
    AppendSpots(s.points, walls, "pared_auto");
}

// Returns false when the list is broken JSON or not an object. A list that cannot be read, or has
// no "structures" array, gives true with out empty. Skipped entries also leave the result true, so
// a caller has to look at problems to notice them; new lines are added there without clearing the
// old ones.
bool LoadStructures(std::vector<PrefabStructure>& out, const std::string& dataFolder,
                    std::vector<std::string>& problems)
{
    out.clear();
    const std::string root = JoinPath(dataFolder, "structures");
    std::string text;
    if (!ReadTextFile(JoinPath(root, "meta/structures.json"), text, kStructureListCapBytes)) return true;
    data::JsonValue document;
    data::JsonError error;
    if (!data::ParseJson(text, document, error) || document.kind != data::kJsonObject) {
        problems.emplace_back(kListProblem);
        return false;
    }
    const data::JsonValue* list = Member(document, "structures", data::kJsonArray);
    if (list == nullptr) return true;
    for (const data::JsonValue& entry : list->values) {
        if (entry.kind != data::kJsonObject) continue;
        // Made anew for each entry, so a skipped one takes its half-filled data with it and
        // nothing leaks into the next.
        PrefabStructure structure;
        if (LoadEntry(entry, root, structure, problems)) out.push_back(std::move(structure));
    }
    return true;
}
