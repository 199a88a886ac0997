/*
 * Keeps the rules for voxels stuck onto a weapon, converts them to and from text, and builds the
 * combined model. Single edits are tested by CanAddSculptCut and CanRemoveSculptCut, whole lists
 * by IsSculptBuildable, which DecodeSculptCuts runs when it is given a base model. They share the
 * same helpers for attachment and for the bounding box, so a rule changed there changes for both.
 * ApplySculptCuts checks none of these rules and expects a list that already keeps them.
 */
#include "models/draw/sculpt_cuts.h"

#include <algorithm>
#include <cstdlib>


namespace {

// A cut's material number is the row index, and encoded texts hold that number, so reordering rows
// would change existing sculptures. Row 0 is the blank answer for an invalid number.
constexpr std::array<SculptMaterial, kSculptMaterialCount + 1> kSculptMaterials = {{
    {"", "", {0, 0, 0, 0}, 0},
    {"iron_velk", "Hierro", {0xA8, 0xAE, 0xB8, 0xFF}, 0},
    {"wood_velk", "Madera", {0x96, 0x68, 0x3C, 0xFF}, 0},
    {"steel_velk", "Acero", {0x36, 0x3A, 0x46, 0xFF}, 0},
    {"gold_velk", "Oro", {0xF4, 0xC4, 0x3A, 0xFF}, 60},
    {"fire_spirit", "Espíritu de Fuego", {0xFF, 0x6C, 0x28, 0xFF}, 255},
    {"ice_spirit", "Espíritu de Hielo", {0x8C, 0xE6, 0xFF, 0xFF}, 200},
    {"wind_spirit", "Espíritu de Viento", {0xE6, 0xF6, 0xFF, 0xFF}, 160},
    {"poison_spirit", "Espíritu de Veneno", {0x96, 0xF0, 0x3C, 0xFF}, 200},
}};

// Rarities past the last entry use the last one, so 4 and above give 48. With the dwarf bonus that
// is 54, still below kMaxSculptCuts.
constexpr std::array<std::uint32_t, 5> kBudgetByRarity = {8, 16, 24, 32, 48};
constexpr std::uint32_t kDwarfBonusCuts = 6;
constexpr std::array<std::array<int, 3>, 6> kFaceSteps = {
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

// Takes lower case as well, though EncodeSculptCuts writes upper case. -1 marks any other
// character.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool InCellRange(int v)
{
    return v >= kSculptCellMin && v <= kSculptCellMax;
}

// Also asked about cells outside the model's box, such as x = -1 beside its first voxel, so it
// relies on VoxelAt answering 0 there.
bool BaseVoxelAt(const VoxelModel& base, int x, int y, int z)
{
    return base.VoxelAt(x, y, z) != 0;
}

bool TouchesBase(const VoxelModel& base, const SculptCut& cut)
{
    for (const auto& step : kFaceSteps) {
        if (BaseVoxelAt(base, cut.x + step[0], cut.y + step[1], cut.z + step[2]))
            return true;
    }
    return false;
}

// The distances along the axes must add up to 1: (2,0,0) and (3,0,0) touch, while (2,0,0) and
// (3,1,0) add up to 2 and meet only at an edge.
bool FaceNeighbours(const SculptCut& a, const SculptCut& b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) == 1;
}

bool SameCell(const SculptCut& cut, int x, int y, int z)
{
    return cut.x == x && cut.y == y && cut.z == z;
}

// Every cut reaches a voxel of the base model through face-touching cuts.
bool AllAttached(const VoxelModel& base, const std::vector<SculptCut>& cuts)
{
    // A flood fill that starts from the cuts touching the weapon and spreads through face
    // neighbours. A cut is marked before it is pushed, so it enters the open list once and the
    // loop ends. An empty list counts as attached.
    std::vector<std::uint8_t> attached(cuts.size(), 0);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        if (TouchesBase(base, cuts[i])) {
            attached[i] = 1;
            open.push_back(i);
        }
    }
    while (!open.empty()) {
        const std::size_t from = open.back();
        open.pop_back();
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            if (attached[i] == 0 && FaceNeighbours(cuts[from], cuts[i])) {
                attached[i] = 1;
                open.push_back(i);
            }
        }
    }
    return std::all_of(attached.begin(), attached.end(), [](std::uint8_t a) { return a != 0; });
}

struct CellBox {
    std::array<int, 3> min{0, 0, 0};
    std::array<int, 3> max{-1, -1, -1};
    bool empty = true;

    void Add(int x, int y, int z)
    {
        const std::array<int, 3> p{x, y, z};
        // The empty flag may drop only after all three axes are done; otherwise the later axes of
        // the first cell would be compared with the placeholder bounds.
        for (std::size_t a = 0; a < 3; ++a) {
            min[a] = empty ? p[a] : std::min(min[a], p[a]);
            max[a] = empty ? p[a] : std::max(max[a], p[a]);
        }
        empty = false;
    }
    // Both end cells count: -1 to 30 is 32 cells and fits, -1 to 31 is 33 and doesn't.
    bool WithinExtent() const
    {
        for (std::size_t a = 0; a < 3; ++a) {
            if (!empty && max[a] - min[a] + 1 > kMaxSculptExtent)
                return false;
        }
        return true;
    }
};

// The base model's box (0 .. size - 1) widened by every cut.
CellBox SculptBox(const VoxelModel& base, const std::vector<SculptCut>& cuts)
{
    CellBox box;
    // Uses the model's declared size, not its filled voxels, so blank margins count towards the
    // extent. A model with a zero side adds nothing.
    if (base.sizeX > 0 && base.sizeY > 0 && base.sizeZ > 0) {
        box.Add(0, 0, 0);
        box.Add(base.sizeX - 1, base.sizeY - 1, base.sizeZ - 1);
    }
    for (const SculptCut& cut : cuts)
        box.Add(cut.x, cut.y, cut.z);
    return box;
}

}  // namespace

// Compares each cut with the earlier ones, which finds every duplicate pair once. An empty list
// passes as long as the base itself fits the extent.
bool IsSculptBuildable(const VoxelModel& base, const std::vector<SculptCut>& cuts)
{
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        if (BaseVoxelAt(base, cuts[i].x, cuts[i].y, cuts[i].z))
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (SameCell(cuts[j], cuts[i].x, cuts[i].y, cuts[i].z))
                return false;
        }
    }
    return SculptBox(base, cuts).WithinExtent() && AllAttached(base, cuts);
}

// Negative coordinates are written as their unsigned byte: x -1, y 0, z 10, material 5 becomes
// "FF000A05".
std::string EncodeSculptCuts(const std::vector<SculptCut>& cuts)
{
    // Drawers encode every sculpted weapon every frame: two table lookups per byte.
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string text(cuts.size() * 8, '0');
    std::size_t at = 0;
    for (const SculptCut& cut : cuts) {
        for (const std::uint8_t byte : {static_cast<std::uint8_t>(cut.x), static_cast<std::uint8_t>(cut.y),
                                        static_cast<std::uint8_t>(cut.z), cut.material}) {
            text[at++] = kHex[byte >> 4];
            text[at++] = kHex[byte & 15];
        }
    }
    return text;
}

// Every failing path leaves the list empty, never half filled. Empty text is valid and means no
// cuts.
bool DecodeSculptCuts(std::string_view text, std::vector<SculptCut>& cuts, const VoxelModel* base)
{
    cuts.clear();
    if (text.size() % 8 != 0 || text.size() > kMaxSculptTextLength)
        return false;
    for (std::size_t at = 0; at < text.size(); at += 8) {
        std::array<std::uint8_t, 4> bytes{};
        for (std::size_t b = 0; b < 4; ++b) {
            const int high = HexDigit(text[at + b * 2]);
            const int low = HexDigit(text[at + b * 2 + 1]);
            if (high < 0 || low < 0) {
                cuts.clear();
                return false;
            }
            bytes[b] = static_cast<std::uint8_t>(high * 16 + low);
        }
        // The cast to a signed byte restores negative cells: C0 becomes -64, the lowest allowed,
        // while 40 is 64 and is refused just below.
        const SculptCut cut{static_cast<std::int8_t>(bytes[0]), static_cast<std::int8_t>(bytes[1]),
                            static_cast<std::int8_t>(bytes[2]), bytes[3]};
        if (cut.material < 1 || cut.material > kSculptMaterialCount || !InCellRange(cut.x) || !InCellRange(cut.y) ||
            !InCellRange(cut.z)) {
            cuts.clear();
            return false;
        }
        cuts.push_back(cut);
    }
    // Runs after the whole list is read, because a cut may be attached through one that comes
    // later in the text.
    if (base != nullptr && !IsSculptBuildable(*base, cuts)) {
        cuts.clear();
        return false;
    }
    return true;
}

const SculptMaterial& GetSculptMaterial(std::size_t index)
{
    return index <= kSculptMaterialCount ? kSculptMaterials[index] : kSculptMaterials[0];
}

// For example, rarity 2 gives 24 cuts, or 30 for a dwarf.
std::uint32_t SculptBudget(std::uint8_t rarity, bool dwarf)
{
    const std::uint32_t cuts = kBudgetByRarity[std::min<std::size_t>(rarity, kBudgetByRarity.size() - 1)];
    return dwarf ? cuts + kDwarfBonusCuts : cuts;
}

bool IsSculptCellFilled(const VoxelModel& base, const std::vector<SculptCut>& cuts, int x, int y, int z)
{
    if (BaseVoxelAt(base, x, y, z))
        return true;
    return std::any_of(cuts.begin(), cuts.end(), [&](const SculptCut& cut) { return SameCell(cut, x, y, z); });
}

// Doesn't look at the cut budget; that is the caller's test. The range check also guarantees that
// the cell fits SculptCut's signed bytes.
bool CanAddSculptCut(const VoxelModel& base, const std::vector<SculptCut>& cuts, int x, int y, int z)
{
    if (!InCellRange(x) || !InCellRange(y) || !InCellRange(z) || IsSculptCellFilled(base, cuts, x, y, z))
        return false;
    bool touches = false;
    for (const auto& step : kFaceSteps)
        touches = touches || IsSculptCellFilled(base, cuts, x + step[0], y + step[1], z + step[2]);
    if (!touches)
        return false;
    CellBox box = SculptBox(base, cuts);
    box.Add(x, y, z);
    return box.WithinExtent();
}

// Tries the list without the cut: with cuts at x = 1 and x = 2 in a row from a voxel at 0, the
// inner one can't go while the outer hangs on it alone. Removal can't widen the box, so the extent
// isn't tested.
bool CanRemoveSculptCut(const VoxelModel& base, const std::vector<SculptCut>& cuts, int x, int y, int z)
{
    if (std::none_of(cuts.begin(), cuts.end(), [&](const SculptCut& cut) { return SameCell(cut, x, y, z); }))
        return false;
    std::vector<SculptCut> remaining;
    remaining.reserve(cuts.size());
    for (const SculptCut& cut : cuts) {
        if (!SameCell(cut, x, y, z))
            remaining.push_back(cut);
    }
    return AllAttached(base, remaining);
}

// out is reset before base is read, so the two must be different objects.
void ApplySculptCuts(VoxelModel& out, const VoxelModel& base, const std::vector<SculptCut>& cuts, Vector3& offset)
{
    const CellBox box = SculptBox(base, cuts);
    out = VoxelModel{};
    std::array<int, 3> size{0, 0, 0};
    for (std::size_t a = 0; a < 3; ++a)
        size[a] = box.empty ? 0 : std::min(box.max[a] - box.min[a] + 1, kMaxSculptExtent);
    out.Allocate(size[0], size[1], size[2], kMaxSculptExtent);
    out.palette = base.palette;
    out.materials = base.materials;
    // How far the base moves inside the new grid. A base 5 wide with a cut at x = -2 gives 7 cells
    // and an offset of 2: base voxel 0 lands at 2 and the cut at 0.
    offset = {static_cast<float>(-box.min[0]), static_cast<float>(-box.min[1]), static_cast<float>(-box.min[2])};

    std::array<std::uint8_t, 256> used{};
    for (int z = 0; z < base.sizeZ; ++z) {
        for (int y = 0; y < base.sizeY; ++y) {
            for (int x = 0; x < base.sizeX; ++x) {
                const std::uint8_t v = base.voxels[base.Index(x, y, z)];
                if (v == 0)
                    continue;
                used[v] = 1;
                out.SetVoxel(x - box.min[0], y - box.min[1], z - box.min[2], v);
            }
        }
    }
    // Each material takes the highest palette index the weapon leaves free.
    std::array<std::uint8_t, kSculptMaterialCount + 1> slots{};
    // The search runs downwards and stops at 2, so indices 0 and 1 are never handed out. If the
    // weapon uses 255 and 253, material 1 gets 254 and material 2 gets 252. All rows are served in
    // order, whether a cut uses them or not.
    int next = 255;
    for (std::size_t m = 1; m <= kSculptMaterialCount; ++m) {
        while (next >= 2 && used[static_cast<std::size_t>(next)] != 0)
            --next;
        if (next < 2)
            break;
        const SculptMaterial& material = kSculptMaterials[m];
        slots[m] = static_cast<std::uint8_t>(next);
        used[static_cast<std::size_t>(next)] = 1;
        out.palette[static_cast<std::size_t>(next)] =
            PackRgba(material.colour[0], material.colour[1], material.colour[2], material.colour[3]);
        out.materials[static_cast<std::size_t>(next)] = material.glow;
    }
    for (const SculptCut& cut : cuts) {
        // A material that found no free index still has slot 0, the empty voxel, so its cuts are
        // left out.
        if (cut.material < 1 || cut.material > kSculptMaterialCount || slots[cut.material] == 0)
            continue;
        out.SetVoxel(cut.x - box.min[0], cut.y - box.min[1], cut.z - box.min[2], slots[cut.material]);
    }
}
