/*
 * Turns the settlements near a point into a flat list of furniture placements. City plans carry
 * finished furniture that is only filtered by distance, while buildings from the structure cells
 * have their points matched by kind against the tables below, first the marked pieces, then
 * paintings, then floor and wall decoration. The random-looking choices hang on the placement's
 * key and on how many points came before, not on the place asked about, so overlapping queries
 * agree on a building's pieces. Results are appended to the caller's list, which is not cleared.
 */
#include "worldgen/settlement_furniture.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "worldgen/city_plans.h"
#include "worldgen/feature_builders.h"
#include "worldgen/structure_cells.h"
#include "worldgen/structure_stamper.h"
#include "worldgen/village_layouts.h"

namespace {

// Styles 0 to 9 index kRaceMaterials. ListBuildingFurniture turns higher ones away before any
// lookup, so raising this number needs a material for each new style.
constexpr int kRacedStyles = 10;
constexpr std::uint64_t kFurnitureHashMultiplier = 0x9E3779B97F4A7C15ull;

// The material of each race's pieces, in race order.
constexpr std::array<std::string_view, kRacedStyles> kRaceMaterials = {
    "oak", "birch", "cobblestone", "pine", "pine", "marble", "fungal", "birch", "bamboo", "basalt"};
// MarkedPiece::mainIndex counts into this list, so a change of order changes what the marked
// points turn into.
constexpr std::array<std::string_view, 9> kMainSuffixes = {
    "_bed", "_square_table", "_chair", "_hall_bench", "_wall_shelf", "_wardrobe", "_armchair", "_desk",
    "_display_cabinet"};
// DecorPiece::secondIndex counts into this list in the same way.
constexpr std::array<std::string_view, 5> kSecondSuffixes = {"_bookcase", "_dresser", "_nightstand",
                                                             "_garden_bench", "_sideboard"};

constexpr int kNoIndex = -1;

// Ties a point kind to a piece and its size. With a mainIndex the name is built from the
// building's race, otherwise `piece` is used as it stands.
struct MarkedPiece {
    std::string_view kind;
    int mainIndex;           // index into the race's main list, or kNoIndex
    std::string_view piece;  // the piece when it has no index
    std::uint8_t width, depth, height;
};

// A point whose kind is not listed gets nothing from this table; the "_auto" kinds are left out
// because later passes handle them under a limit for each building.
constexpr std::array<MarkedPiece, 24> kMarkedPieces = {{
    {"cama", 0, "", 1, 2, 1},
    {"mesa", 1, "", 1, 1, 1},
    {"silla", 2, "", 1, 1, 1},
    {"banco", 3, "", 2, 1, 1},
    {"banco_iglesia", 3, "", 2, 1, 1},
    {"estante", 4, "", 1, 1, 1},
    {"armario", 5, "", 1, 1, 2},
    {"trono", 6, "", 1, 1, 1},
    {"trabajo", 7, "", 2, 1, 1},
    {"museo_vitrina", 8, "", 1, 1, 2},
    {"barra", kNoIndex, "tavern_bar", 2, 1, 1},
    {"mostrador", kNoIndex, "merchant_counter", 2, 1, 2},
    {"tablon_contratos", kNoIndex, "bounty_board", 1, 1, 2},
    {"armero", kNoIndex, "spear_halberd_rack", 1, 1, 2},
    {"muneco_practicas", kNoIndex, "straw_target_dummy", 1, 1, 2},
    {"diana", kNoIndex, "straw_target_dummy", 1, 1, 2},
    {"altar", kNoIndex, "altar", 2, 1, 1},
    {"estandarte", kNoIndex, "war_banner", 1, 1, 2},
    {"curacion", kNoIndex, "alchemy_distillery_stand", 1, 1, 1},
    {"mesa_mapas", kNoIndex, "table_rolled_map", 1, 1, 1},
    {"catalejo", kNoIndex, "brass_spyglass_tripod", 1, 1, 1},
    {"alfombra", kNoIndex, "persian_carpet_red", 2, 2, 1},
    {"pila_agua", kNoIndex, "stone_indoor_fountain", 1, 1, 1},
    {"carbonera", kNoIndex, "cast_iron_stove", 1, 1, 2},
}};

constexpr std::array<std::string_view, 4> kPaintings = {"museum_painting_campanas", "museum_painting_sueno",
                                                        "museum_painting_pueblo", "museum_painting_posadera"};
// The first painting hung in a tavern. It is the last index, so the tavern's later picks, taken
// modulo 3, cannot hang it twice.
constexpr int kTavernFirstPainting = 3;
// The one painting that is 1 high; the others are 2.
constexpr int kPuebloPainting = 2;

// A decoration piece: a fixed name, or index n of the race's second list.
struct DecorPiece {
    std::string_view piece;
    int secondIndex;
    std::uint8_t height;
};

constexpr DecorPiece kHouseFloor[] = {
    {"", 0, 2}, {"", 1, 1}, {"", 2, 1}, {"", 4, 1},
    {"grandfather_pendulum_clock", kNoIndex, 2}, {"antique_world_globe", kNoIndex, 1},
    {"stacked_ancient_books", kNoIndex, 1}, {"bread_wicker_basket", kNoIndex, 1}, {"fruit_crate", kNoIndex, 1},
    {"terracotta_fern_pot", kNoIndex, 1}, {"porcelain_vase_roses", kNoIndex, 1},
    {"spherical_topiary_shrub", kNoIndex, 2}};
constexpr DecorPiece kHouseWall[] = {{"creeping_wall_vine", kNoIndex, 1}, {"wall_mercury_barometer", kNoIndex, 1},
                                     {"carved_hunting_horn", kNoIndex, 1}, {"mounted_boar_head", kNoIndex, 1}};
constexpr DecorPiece kTavernFloor[] = {
    {"beer_barrel_tap", kNoIndex, 1}, {"fruit_crate", kNoIndex, 1}, {"bread_wicker_basket", kNoIndex, 1},
    {"cooking_cauldron", kNoIndex, 1}, {"milk_pail_ladle", kNoIndex, 1}, {"clay_pitcher_tray", kNoIndex, 1},
    {"reeds_clay_jar", kNoIndex, 1}, {"", 4, 1}};
constexpr DecorPiece kTavernWall[] = {{"wall_wine_rack", kNoIndex, 1}, {"mounted_boar_head", kNoIndex, 1},
                                      {"mounted_bear_head", kNoIndex, 1}, {"carved_hunting_horn", kNoIndex, 1}};
constexpr DecorPiece kSmithyFloor[] = {
    {"armor_mannequin_stand", kNoIndex, 2}, {"knights_helm_display", kNoIndex, 1},
    {"spear_halberd_rack", kNoIndex, 2},    {"iron_strongbox_safe", kNoIndex, 1}, {"fruit_crate", kNoIndex, 1}};
constexpr DecorPiece kSmithyWall[] = {{"bow_quiver_wall_mount", kNoIndex, 1}, {"carved_hunting_horn", kNoIndex, 1},
                                      {"mounted_bear_head", kNoIndex, 1}};
constexpr DecorPiece kTempleFloor[] = {
    {"incense_burner", kNoIndex, 1},        {"wooden_lectern_tome", kNoIndex, 1},
    {"brass_table_candlestick", kNoIndex, 1}, {"relic_pedestal_velvet", kNoIndex, 2},
    {"porcelain_vase_roses", kNoIndex, 1},  {"stacked_ancient_books", kNoIndex, 1}};
constexpr DecorPiece kTempleWall[] = {{"creeping_wall_vine", kNoIndex, 1}, {"bronze_wall_sconce", kNoIndex, 1}};
constexpr DecorPiece kStableFloor[] = {{"fruit_crate", kNoIndex, 1}, {"milk_pail_ladle", kNoIndex, 1},
                                       {"reeds_clay_jar", kNoIndex, 1}, {"bread_wicker_basket", kNoIndex, 1}};
constexpr DecorPiece kWatchtowerFloor[] = {
    {"terracotta_fern_pot", kNoIndex, 1}, {"porcelain_vase_roses", kNoIndex, 1}, {"pine_bonsai_tree", kNoIndex, 1},
    {"reeds_clay_jar", kNoIndex, 1},      {"spherical_topiary_shrub", kNoIndex, 2},
    {"lucky_bamboo_stones", kNoIndex, 1}, {"tall_cactus_pot", kNoIndex, 2}};

struct DecorList {
    const DecorPiece* pieces;
    int count;
};

// Taking the array by reference lets the compiler deduce its length, so a count cannot drift from
// its table.
template <std::size_t N>
constexpr DecorList List(const DecorPiece (&pieces)[N])
{
    return {pieces, static_cast<int>(N)};
}

// What one type of building may receive. The maxima are upper limits: a building with fewer
// matching points gets fewer pieces.
struct BuildingDecor {
    std::string_view kind;
    int floorMax;
    DecorList floor;
    int wallMax;
    DecorList wall;
    int paintings;
};

constexpr BuildingDecor kBuildingDecor[] = {
    {"house_small", 2, List(kHouseFloor), 1, List(kHouseWall), 0},
    {"house_large", 4, List(kHouseFloor), 2, List(kHouseWall), 1},
    {"tavern", 5, List(kTavernFloor), 2, List(kTavernWall), 2},
    {"smithy", 3, List(kSmithyFloor), 1, List(kSmithyWall), 0},
    {"temple", 4, List(kTempleFloor), 2, List(kTempleWall), 0},
    {"stable", 3, List(kStableFloor), 0, {nullptr, 0}, 0},
    {"watchtower", 1, List(kWatchtowerFloor), 0, {nullptr, 0}, 0},
};

// Drops everything up to the first underscore, so "oak_house_small" gives "house_small" with its
// own underscore kept. An id without one is returned whole. The result is a view into `id` and
// must not outlive it.
std::string_view BuildingKind(std::string_view id)
{
    const std::size_t cut = id.find('_');
    return cut == std::string_view::npos ? id : id.substr(cut + 1);
}

const BuildingDecor* DecorOf(std::string_view kind)
{
    for (const BuildingDecor& d : kBuildingDecor) {
        if (d.kind == kind) return &d;
    }
    return nullptr;
}

// The 64-bit parameters keep the difference of two far-apart 32-bit coordinates from overflowing.
// The bound is inclusive, and testing x and z apart makes the searched area a square.
bool Within(std::int64_t a, std::int64_t b, std::int64_t reach)
{
    return std::llabs(a - b) <= reach;
}

// Style 3 with "_bed" gives "pine_bed". The style must already be known to be below kRacedStyles,
// as the array access is unchecked.
std::string RacePiece(int style, std::string_view suffix)
{
    std::string name(kRaceMaterials[static_cast<std::size_t>(style)]);
    name += suffix;
    return name;
}

// One point's piece, placed at the point's world cell when that lies near (x, z).
struct PointPlacer {
    // The placement and the list are held by reference, so a placer must not outlive the call that
    // made it.
    const StructurePlacement& placement;
    std::int32_t x, z, radius;
    std::vector<FurniturePlacement>& out;

    void Place(const StructurePoint& p, std::string piece, std::uint8_t width, std::uint8_t depth,
               std::uint8_t height) const
    {
        FurniturePlacement f;
        ColumnOfModelCell(placement, p.x, p.z, f.x, f.z);
        // The two extra blocks keep pieces whose own cell lies just outside the square but which
        // may reach into it. A piece farther off is dropped silently.
        if (!Within(f.x, x, radius + 2) || !Within(f.z, z, radius + 2)) return;
        f.piece = std::move(piece);
        // Model row floorY stands at world row placement.y: with y 70, floorY 2 and a point at row
        // 3, the piece goes to 71.
        f.y = placement.y - placement.definition->floorY + p.y;
        // The facing turns with the building, and the mask brings negative results back into 0 to
        // 3: facing 0 under rotation 1 gives -1, which becomes 3.
        f.facing = static_cast<std::uint8_t>((p.facing - placement.rotation) & 3);
        f.width = width;
        f.depth = depth;
        f.height = height;
        out.push_back(std::move(f));
    }
};

// Puts the counter at the middle of the model's z = 0 edge and the board at the middle of the
// opposite edge, both turned with the well. In a 5 by 5 model these are cells (2, 0) and (2, 4).
void AppendWellPieces(const StructurePlacement& well, std::int32_t x, std::int32_t z, std::int32_t radius,
                      std::vector<FurniturePlacement>& out)
{
    const StructureDefinition& d = *well.definition;
    FurniturePlacement counter;
    counter.piece = "merchant_counter";
    ColumnOfModelCell(well, d.sizeX / 2, 0, counter.x, counter.z);
    counter.y = well.y + 1;
    // Unturned, the counter faces 2 and the board 0, so they point opposite ways under every
    // rotation.
    counter.facing = static_cast<std::uint8_t>((2 - well.rotation) & 3);
    counter.width = 2;
    counter.depth = 1;
    counter.height = 2;
    if (Within(counter.x, x, radius + 1) && Within(counter.z, z, radius + 1)) out.push_back(counter);
    FurniturePlacement board;
    board.piece = "bounty_board";
    ColumnOfModelCell(well, d.sizeX / 2, d.sizeZ - 1, board.x, board.z);
    board.y = well.y + 1;
    // Starting from 4 rather than 0 keeps the difference positive; rotation 0 gives 4, which the
    // mask turns into 0.
    board.facing = static_cast<std::uint8_t>((4 - well.rotation) & 3);
    board.height = 2;
    if (Within(board.x, x, radius) && Within(board.z, z, radius)) out.push_back(board);
}

}  // namespace

void ColumnOfModelCell(const StructurePlacement& placement, std::int32_t mx, std::int32_t mz, std::int32_t& x,
                       std::int32_t& z)
{
    const StructureDefinition& d = *placement.definition;
    std::int32_t lx = mx;
    std::int32_t lz = mz;
    // These cases must agree with ModelCellToFootprint in structure_cells.cpp, or furniture would
    // miss the rooms it belongs to. For a model 5 wide and 7 deep under rotation 1, cell (1, 2)
    // lands on (7 - 1 - 2, 1) = (4, 1) of a footprint 7 wide and 5 deep.
    switch (placement.rotation & 3u) {
    case 1: lx = d.sizeZ - 1 - mz; lz = mx; break;
    case 2: lx = d.sizeX - 1 - mx; lz = d.sizeZ - 1 - mz; break;
    case 3: lx = mz; lz = d.sizeX - 1 - mx; break;
    default: break;
    }
    // Wraps like the footprint does at the edge of the 32-bit range.
    x = static_cast<std::int32_t>(static_cast<std::int64_t>(placement.x0) + lx);
    z = static_cast<std::int32_t>(static_cast<std::int64_t>(placement.z0) + lz);
}

void ListBuildingFurniture(const StructurePlacement& placement, std::int32_t x, std::int32_t z, std::int32_t radius,
                           std::vector<FurniturePlacement>& out)
{
    // The style check also guards the RacePiece calls below.
    if (placement.definition == nullptr || placement.style >= kRacedStyles) return;
    const StructureDefinition& d = *placement.definition;
    const int style = placement.style;
    const PointPlacer placer{placement, x, z, radius, out};
    for (const StructurePoint& p : d.points) {
        for (const MarkedPiece& m : kMarkedPieces) {
            if (m.kind != p.kind) continue;
            placer.Place(p, m.mainIndex == kNoIndex ? std::string(m.piece) : RacePiece(style, kMainSuffixes[m.mainIndex]),
                         m.width, m.depth, m.height);
            break;
        }
    }

    const std::string_view kind = BuildingKind(d.id);
    const BuildingDecor* decor = DecorOf(kind);
    // A building type without a decoration entry keeps the marked pieces already added above.
    if (decor == nullptr) return;
    // The multiplication carries differences in the key's low bits upwards and the shift keeps the
    // top 24 bits, which leaves ample room for the small offsets added below.
    const std::uint64_t hash = (placement.key * kFurnitureHashMultiplier) >> 40;
    const bool tavern = kind == "tavern";
    int hung = 0;
    for (const StructurePoint& p : d.points) {
        if (hung >= decor->paintings) break;
        if (p.kind != "cuadro_auto") continue;
        // With hash 10 a tavern hangs painting 3 first, then (10 + 1) % 3 = 2. Other buildings
        // draw from all four.
        const int painting = tavern && hung == 0
                                 ? kTavernFirstPainting
                                 : static_cast<int>((hash + static_cast<std::uint64_t>(hung)) % (tavern ? 3u : 4u));
        placer.Place(p, std::string(kPaintings[static_cast<std::size_t>(painting)]), 2, 1,
                     painting == kPuebloPainting ? 1 : 2);
        // Counted even when Place drops the piece as too far away; otherwise the next painting
        // would depend on where the query stands.
        ++hung;
    }
    int floors = 0;
    int walls = 0;
    for (const StructurePoint& p : d.points) {
        const bool floor = p.kind == "suelo_auto";
        const bool wall = p.kind == "pared_auto";
        const DecorList& list = floor ? decor->floor : decor->wall;
        int& taken = floor ? floors : walls;
        const int limit = floor ? decor->floorMax : decor->wallMax;
        // A point of neither kind has been given the wall values above and is skipped here before
        // they are used. The count test also keeps the modulo below from dividing by zero.
        if ((!floor && !wall) || taken >= limit || list.count == 0) continue;
        // A step sharing no factor with the list's length visits different entries until the list
        // is used up: 12 house floor pieces and hash 10 give 10, 5, 0, 7. The watchtower's list
        // has 7 entries, which a step of 7 would not move through, but it takes a single piece.
        // Check this when changing a list's length or a maximum.
        const std::uint64_t step = floor ? 7u : 5u;
        const DecorPiece& piece =
            list.pieces[(hash + step * static_cast<std::uint64_t>(taken)) % static_cast<std::uint64_t>(list.count)];
        // `taken` refers to `floors` or `walls`, so each kind keeps its own count, and like the
        // paintings it advances whether or not the piece is near enough.
        ++taken;
        placer.Place(p, piece.secondIndex == kNoIndex ? std::string(piece.piece)
                                                      : RacePiece(style, kSecondSuffixes[piece.secondIndex]),
                     1, 1, piece.height);
    }
}

void CollectSettlementFurniture(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius,
                                std::vector<FurniturePlacement>& out)
{
    std::vector<CityPlanPtr> cities;
    FindCitiesNear(generator, x, z, radius, cities);
    for (const CityPlanPtr& city : cities) {
        for (const FurniturePlacement& f : city->furniture) {
            if (Within(f.x, x, radius + 1) && Within(f.z, z, radius + 1)) out.push_back(f);
        }
    }
    // Widened so that x and z plus or minus the radius cannot overflow at the edge of the 32-bit
    // range.
    const std::int64_t r = radius;
    PlacementList cell;
    for (std::int32_t cz = FloorDiv64(z - r, kStructureCellBlocks); cz <= FloorDiv64(z + r, kStructureCellBlocks);
         ++cz) {
        for (std::int32_t cx = FloorDiv64(x - r, kStructureCellBlocks);
             cx <= FloorDiv64(x + r, kStructureCellBlocks); ++cx) {
            // StructuresOfCell appends, so the reused list must be emptied or the previous cell's
            // buildings would be furnished again.
            cell.clear();
            StructuresOfCell(generator, cx, cz, cell);
            // A lone structure's points stay bare.
            if (cell.size() < 2) continue;
            for (const StructurePlacement& p : cell) {
                if (p.definition == nullptr) continue;
                if (p.style < kRacedStyles && !p.definition->points.empty()) ListBuildingFurniture(p, x, z, radius, out);
                // Tested apart from the points, since a well gets its counter and board even when
                // its model marks none. City wells also arrive through the structure cells and are
                // left out here, as a city's fixed pieces come from its plan.
                if (p.definition->id == "well" && !IsCityBuildingKey(generator, p.key))
                    AppendWellPieces(p, x, z, radius, out);
            }
        }
    }
}
