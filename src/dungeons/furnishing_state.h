/*
 * Carries one furnishing call from a bare plan to a dressed one: room code tests the sets of taken
 * cells and columns, then appends pieces and boxes to the plan. TryPlace and FillCells record what
 * they add in the reserved set, so each later test sees it, which makes the order of dressing
 * steps matter. Code that dresses a room must first point room and roomIndex at the same room,
 * because the wall, door and bounds helpers read them unchecked. Sides are numbered 0 to 3 for the
 * walls at low z, high z, low x and high x. Upper bounds of rooms and boxes are exclusive.
 */
#pragma once

// The working state and placement primitives of one furnishing call, shared by the files
// that dress the rooms, the boss room and entrance, and the stairwells and walkways.
// Private to the dungeon furnishing; nothing outside src/dungeons includes it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/random.h"
#include "core/vector_math.h"
#include "dungeons/cell_key_set.h"
#include "dungeons/dungeon_furnishing.h"

namespace furnishing {

// These values index the first sixteen entries of kCatalogue, so both lists must keep the same
// order; a name added here needs its entry at the same place there.
enum PieceIndex : std::size_t {
    kHangingCage,
    kRedRunnerCarpet,
    kLinkStone,
    kCobweb,
    kBonePile,
    kHangingChainLantern,
    kWallTorch,
    kAltar,
    kWallChains,
    kCrystalSkullPedestal,
    kStoneFireBrazier,
    kBrassTableCandlestick,
    kHighChair,
    kRubble,
    kNauticalCopperLantern,
    kBrokenPillar,
    kPieceCount,
};

// The six entries past kPieceCount, banners and sarcophagi, have no index of their own. Inserting
// one before them would shift the indexed entries against PieceIndex.
inline constexpr std::array<PieceTemplate, kPieceCount + 6> kCatalogue{{
    {"hanging_cage", 1, 1, 2, 0},
    {"red_runner_carpet", 1, 2, 1, 0},
    {"link_stone", 1, 1, 2, 1},
    {"cobweb", 1, 1, 1, 0},
    {"bone_pile", 1, 1, 1, 0},
    {"hanging_chain_lantern", 1, 1, 1, 1},
    {"wall_torch", 1, 1, 1, 1},
    {"altar", 2, 1, 1, 1},
    {"wall_chains", 1, 1, 2, 0},
    {"crystal_skull_pedestal", 1, 1, 1, 0},
    {"stone_fire_brazier", 1, 1, 1, 1},
    {"brass_table_candlestick", 1, 1, 1, 1},
    {"high_chair", 1, 1, 2, 0},
    {"rubble", 1, 1, 1, 0},
    {"nautical_copper_lantern", 1, 1, 1, 1},
    {"broken_pillar", 1, 1, 2, 0},
    {"war_banner", 1, 1, 2, 0},
    {"war_banner_esmeralda", 1, 1, 2, 0},
    {"war_banner_azur", 1, 1, 2, 0},
    {"sarcophagus", 1, 2, 1, 0},
    {"sarcophagus_arenisca", 1, 2, 1, 0},
    {"sarcophagus_marmol", 1, 2, 1, 0},
}};

inline constexpr BlockId kSandstoneBlock = 33;
inline constexpr BlockId kMarbleBlock = 81;

inline constexpr std::uint64_t kMainStreamMix = 0x2545F4914F6CDD1DULL;
inline constexpr std::uint64_t kMainStreamSalt = 0xDEC0DEULL;

// The variant and corner streams are each seeded as (roomIndex + salt) ^ (siteKey * mix). Since
// neither draws from the other, an extra roll in one leaves the other's results unchanged for the
// same site.
inline constexpr std::uint64_t kVariantStreamMix = 0xBF58476D1CE4E5B9ULL;
inline constexpr std::uint64_t kVariantStreamSalt = 0x215A0ULL;
inline constexpr std::uint64_t kCornerStreamMix = 0xD1B54A32D192ED03ULL;
inline constexpr std::uint64_t kCornerStreamSalt = 0x7A1E0ULL;
inline constexpr std::uint64_t kWalkwayStreamMix = 0x9FB21C651E98DF25ULL;
inline constexpr std::uint64_t kWalkwayStreamSalt = 0x215C0ULL;

// Box kinds as the world generator turns them into blocks.
inline constexpr std::uint8_t kBoxPillar = 0;
inline constexpr std::uint8_t kBoxWallMix = 1;
inline constexpr std::uint8_t kBoxOpening = 3;
inline constexpr std::uint8_t kBoxTrim = 6;
inline constexpr std::uint8_t kBoxPilaster = 7;
inline constexpr std::uint8_t kBoxWallLight = 8;
inline constexpr std::uint8_t kBoxCeiling = 9;
inline constexpr std::uint8_t kBoxRoots = 11;
inline constexpr std::uint8_t kBoxPuddle = 12;
inline constexpr std::uint8_t kBoxChain = 2;
inline constexpr std::uint8_t kBoxCoral = 4;
inline constexpr std::uint8_t kBoxAccent = 10;
inline constexpr std::uint8_t kBoxCurb = 13;
inline constexpr std::uint8_t kBoxRailing = 15;
inline constexpr std::uint8_t kBoxLamp = 14;

// A piece standing against the wall of a side faces the room with this rotation.
inline constexpr std::array<std::uint8_t, 4> kRotationBySide = {0, 2, 1, 3};

// The boss arena's rings, in blocks from the room's middle.
inline constexpr float kArenaPathStop = 10.0f;
inline constexpr float kArenaPillarRing = 9.5f;
inline constexpr float kArenaLampRing = 8.0f;
inline constexpr float kArenaBannerRing = 11.7f;
inline constexpr float kTerraceStart = 10.4f;
inline constexpr float kTerraceSecond = 11.6f;
inline constexpr float kTerraceWall = 13.0f;
inline constexpr std::int32_t kDomeLowestHeight = 10;

inline constexpr float kQuarterPi = 0.7853982f;
inline constexpr float kHalfPi = 1.5707962f;
inline constexpr float kSpiralStepAngle = 0.4430451f;  // 11 pi / 78: 13 steps turn through 330 degrees

inline constexpr BlockId kMossyStoneBlock = 23;
inline constexpr BlockId kBushLeavesBlock = 20;
inline constexpr BlockId kMushroomBrownBlock = 28;

// Packs x, z and y into 20 bits each, x highest. Negative coordinates wrap, so -1 becomes 0xFFFFF;
// two cells share a key when they differ by a multiple of 1,048,576 along an axis, far more than a
// dungeon spans.
inline std::uint64_t CellKey(std::int32_t x, std::int32_t y, std::int32_t z)
{
    constexpr std::uint64_t kMask = (1u << 20) - 1u;
    return ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) & kMask) << 40) |
           ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(z)) & kMask) << 20) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) & kMask);
}

// Keeps all 32 bits of both coordinates, so columns never collide. These keys and those of CellKey
// are laid out differently and must not be mixed in one set.
inline std::uint64_t ColumnKey(std::int32_t x, std::int32_t z)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
}

struct WallSpot {
    std::int32_t x = 0;
    std::int32_t z = 0;
    std::uint8_t facing = 0;
};

// The working state of one furnishing call.
struct Furnisher {
    // Keeps references to both arguments, so they must outlive the Furnisher. The room pointer
    // starts out null and has to be set before a room helper is called.
    Furnisher(DungeonPlan& p, const DungeonDefinition& d) : plan(p), definition(d) {}

    DungeonPlan& plan;
    const DungeonDefinition& definition;
    XorShift32 main;
    // Single cells, by CellKey, taken by pieces and boxes. TryPlace refuses a piece that would
    // touch one.
    FlatCellKeySet reserved;
    // Whole columns, by ColumnKey, that stay walkable. IsFreeColumn and IsFreeFloor reject them at
    // any height.
    FlatCellKeySet aisles;
    // Columns, by ColumnKey, that a room variant has filled with wall or pillar; wall lights
    // behind them are skipped.
    FlatCellKeySet used;
    // Lights still allowed. It falls together with the room's share on each wall light, so what
    // one room spends is gone for the next.
    std::int32_t budget = 0;
    bool mine = false;
    bool floodAll = false;
    DungeonRoom* room = nullptr;
    std::size_t roomIndex = 0;
    std::int32_t lights = 0;  // the room's own share of the budget
    std::int32_t lightY = 0;
    PieceTemplate banner;
    PieceTemplate sarcophagus;
    // The boss room's paths from its doors and the entrance room's clear strips behind its doors.
    FlatCellKeySet doorPaths;

    std::int32_t Xs() const { return room->maxX - room->minX; }
    std::int32_t Zs() const { return room->maxZ - room->minZ; }
    std::int32_t Span(int side) const { return side < 2 ? Xs() : Zs(); }

    // Counts a from the low corner on opposite walls alike, unlike WallCell, whose k runs the
    // other way on sides 1 and 2. The third value is the rotation that faces the room.
    WallSpot WallPosition(int side, std::int32_t a) const
    {
        switch (side) {
        case 0: return {room->minX + a, room->minZ, 0};
        case 1: return {room->minX + a, room->maxZ - 1, 2};
        case 2: return {room->minX, room->minZ + a, 1};
        default: return {room->maxX - 1, room->minZ + a, 3};
        }
    }

    void Reserve(std::int32_t x, std::int32_t y, std::int32_t z) { reserved.Insert(CellKey(x, y, z)); }
    bool IsReserved(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        return reserved.Contains(CellKey(x, y, z));
    }

    // Works out all cells of the turned piece first and records them only when each one is free,
    // so a refusal leaves both the plan and the reserved set unchanged. With inRoom false the
    // room's bounds are ignored, but reserved cells still refuse the piece.
    bool TryPlace(const PieceTemplate& t, std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t rotation,
                  bool inRoom)
    {
        const std::uint8_t turn = rotation & 3u;
        std::vector<std::uint64_t> cells;
        for (std::int32_t k = 0; k < t.sizeX; ++k) {
            for (std::int32_t j = 0; j < t.sizeZ; ++j) {
                std::int32_t a = k;
                std::int32_t b = j;
                // Each quarter turn maps (a, b) to (b, -a) about the anchor cell, which stays at
                // x, z. A 1 by 2 piece has its second cell at (0, 1); rotation 1 moves it to (1,
                // 0) and rotation 2 to (0, -1).
                for (std::uint8_t r = 0; r < turn; ++r) {
                    const std::int32_t na = b;
                    b = -a;
                    a = na;
                }
                for (std::int32_t i = 0; i < t.height; ++i) {
                    const std::int32_t cx = x + a;
                    const std::int32_t cy = y + i;
                    const std::int32_t cz = z + b;
                    if (inRoom && (cx < room->minX || cx >= room->maxX || cy < room->minY || cy >= room->maxY ||
                                   cz < room->minZ || cz >= room->maxZ)) {
                        return false;
                    }
                    if (IsReserved(cx, cy, cz)) return false;
                    cells.push_back(CellKey(cx, cy, cz));
                }
            }
        }
        reserved.Insert(cells.begin(), cells.end());
        PlannedFurniture piece;
        piece.name = t.name;
        piece.x = x;
        piece.y = y;
        piece.z = z;
        piece.rotation = rotation;
        // The sizes are stored as they were before turning; the covered cells follow only together
        // with the rotation.
        piece.sizeX = t.sizeX;
        piece.sizeZ = t.sizeZ;
        piece.height = t.height;
        piece.lit = t.lit;
        piece.tag = "";
        AppendPlannedFurniture(plan.pieces, piece);
        return true;
    }

    bool TryPlacePiece(const PieceTemplate& t, std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t rotation)
    {
        return TryPlace(t, x, y, z, rotation, true);
    }

    bool TryPlacePieceFree(const PieceTemplate& t, std::int32_t x, std::int32_t y, std::int32_t z,
                           std::uint8_t rotation)
    {
        return TryPlace(t, x, y, z, rotation, false);
    }

    // Adds the box without reserving its cells, as suits wall decoration outside the room's
    // interior. The given kind replaces the one in the box.
    void AppendBox(const DungeonBox& box, std::uint8_t kind)
    {
        DungeonBox b = box;
        b.kind = kind;
        plan.boxes.push_back(b);
    }

    // Takes x and z ends as inclusive and in either order, but y1 as exclusive: x from 4 to 2 and
    // y from 0 to 3 become a box spanning x 2 to 5 and y 0 to 3, upper ends excluded. It reserves
    // each cell but tests none, so callers check for free space first where an overlap matters.
    void FillCells(std::int32_t xa, std::int32_t y0, std::int32_t za, std::int32_t xb, std::int32_t y1,
                   std::int32_t zb, std::uint8_t kind)
    {
        DungeonBox b{std::min(xa, xb), y0, std::min(za, zb), std::max(xa, xb) + 1, y1, std::max(za, zb) + 1, kind};
        plan.boxes.push_back(b);
        for (std::int32_t x = b.minX; x < b.maxX; ++x) {
            for (std::int32_t z = b.minZ; z < b.maxZ; ++z) {
                for (std::int32_t y = b.minY; y < b.maxY; ++y) Reserve(x, y, z);
            }
        }
    }

    void FillColumn(std::int32_t x, std::int32_t y0, std::int32_t z, std::int32_t y1, std::uint8_t kind)
    {
        FillCells(x, y0, z, x, y1, z, kind);
    }

    // Widens the path by one column on each side, diagonals included, so a line of marked cells
    // keeps a strip three wide open.
    void MarkAisle(std::int32_t x, std::int32_t z)
    {
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            for (std::int32_t dz = -1; dz <= 1; ++dz) aisles.Insert(ColumnKey(x + dx, z + dz));
        }
    }

    struct Column {
        std::int32_t x = 0;
        std::int32_t z = 0;
    };

    // The interior cell k along the wall of `side` and d into the room.
    Column WallCell(int side, std::int32_t k, std::int32_t d) const
    {
        switch (side) {
        case 0: return {room->minX + k, room->minZ + d};
        case 1: return {room->maxX - 1 - k, room->maxZ - 1 - d};
        case 2: return {room->minX + d, room->maxZ - 1 - k};
        default: return {room->maxX - 1 - d, room->minZ + k};
        }
    }

    static Column Outward(int side, Column c)
    {
        switch (side) {
        case 0: return {c.x, c.z - 1};
        case 1: return {c.x, c.z + 1};
        case 2: return {c.x - 1, c.z};
        default: return {c.x + 1, c.z};
        }
    }

    // Turns k, which runs backwards on sides 1 and 2, into a distance from the low corner, so that
    // equal offsets on opposite walls face each other.
    std::int32_t WallOffset(int side, std::int32_t k) const
    {
        const Column c = WallCell(side, k, 0);
        return side < 2 ? c.x - room->minX : c.z - room->minZ;
    }

    // Positions of phase 0 are 4 apart, centred on the wall and lined up on opposite walls.
    std::int32_t WallPhase(int side, std::int32_t k) const
    {
        // In a span of 12 the inset is (11 % 4) / 2 = 1, so offsets 1, 5 and 9 have phase 0; in a
        // span of 13 it is 0, giving 0, 4, 8 and 12. Offset 0 minus an inset of 1 leaves a
        // remainder of -1, which the next line turns into 3.
        const std::int32_t v = (WallOffset(side, k) - ((Span(side) - 1) % 4) / 2) % 4;
        return v < 0 ? v + 4 : v;
    }

    // Takes pos in WallCell's k, so each door's coordinate is converted to that same direction
    // first. A door counts as near at its own position and one to either side.
    bool DoorNear(int side, std::int32_t pos) const
    {
        for (const DungeonDoor& d : plan.doors) {
            if (d.room != roomIndex) continue;
            const int doorSide = DoorSide(d);
            std::int32_t at = 0;
            switch (doorSide) {
            case 0: at = d.x - room->minX; break;
            case 1: at = room->maxX - 1 - d.x; break;
            case 2: at = room->maxZ - 1 - d.z; break;
            default: at = d.z - room->minZ; break;
            }
            if (doorSide == side && std::abs(pos - at) <= 1) return true;
        }
        return false;
    }

    bool IsAisle(std::int32_t x, std::int32_t z) const { return aisles.Contains(ColumnKey(x, z)); }
    bool IsUsed(std::int32_t x, std::int32_t z) const { return used.Contains(ColumnKey(x, z)); }

    bool ColumnClear(std::int32_t x, std::int32_t z, std::int32_t y0, std::int32_t y1) const
    {
        for (std::int32_t y = y0; y < y1; ++y) {
            if (IsReserved(x, y, z)) return false;
        }
        return true;
    }

    // Asks for the full room height and checks neither the room's bounds nor the used columns, so
    // the caller must pass a column inside the room.
    bool IsFreeColumn(std::int32_t x, std::int32_t z) const
    {
        return !IsAisle(x, z) && ColumnClear(x, z, room->minY, room->maxY);
    }

    // Needs free cells only up to yTop, exclusive, so low pieces can stand beneath ceiling boxes
    // that are already reserved. Positions outside the room simply count as not free.
    bool IsFreeFloor(std::int32_t x, std::int32_t z, std::int32_t yTop) const
    {
        return x >= room->minX && x < room->maxX && z >= room->minZ && z < room->maxZ && !IsAisle(x, z) &&
               !IsUsed(x, z) && ColumnClear(x, z, room->minY, yTop);
    }

    void PlaceWallLight(std::int32_t x, std::int32_t z)
    {
        AppendBox({x, lightY, z, x + 1, lightY + 1, z + 1, 0}, kBoxWallLight);
        --lights;
        --budget;
    }

    void MarkAisles();
    void ReserveByKind(const DungeonRoom& r);
    void CommonDressing(const DungeonRoom& r, bool flooded, bool plain, bool linkStonePlaced);
    void DressOrdinaryRoom(bool plain);
    void CornerFeature(bool plain);
    void DressStairwell(const DungeonStairwell& s);
    void DressBossRoom(bool flooded);
    bool DressEntranceRoom();
    void DressWalkways();
    void TrimBand(std::int32_t y);

    // Relies on the door cell lying in the wall, just outside the interior: a door in the low z
    // wall sits at minZ - 1 and so fails the test, while one at maxZ passes.
    int DoorSide(const DungeonDoor& d) const
    {
        if (d.axis == kDoorInZWall) return d.z >= room->minZ ? 1 : 0;
        return d.x >= room->minX ? 3 : 2;
    }
    bool IsDoorPath(std::int32_t x, std::int32_t z) const { return doorPaths.Contains(ColumnKey(x, z)); }
    // Adds the column and its two neighbours along the wall, so repeated calls leading away from
    // the door build a path three wide.
    void AddAcrossDoor(const DungeonDoor& d, std::int32_t x, std::int32_t z)
    {
        for (std::int32_t o = -1; o <= 1; ++o) {
            doorPaths.Insert(d.axis == kDoorInZWall ? ColumnKey(x + o, z) : ColumnKey(x, z + o));
        }
    }
    // Tests door paths instead of aisles, and a height range chosen by the caller; it has no
    // bounds check.
    bool IsFreeColumnRange(std::int32_t x, std::int32_t z, std::int32_t ya, std::int32_t yb) const
    {
        return !IsDoorPath(x, z) && ColumnClear(x, z, ya, yb);
    }
};

// Wall light places of a room: positions 5 apart from 2 inside each corner on both walls of an axis.
std::int32_t LightSlotsOf(const DungeonRoom& r);

// The catalogue entry of a name (the first entry when none matches).
const PieceTemplate& CatalogueEntry(const char* name);

// Whether point q of `points` gets one of `lights`, spread evenly; with fewer lights than
// points the last point always gets one.
inline bool SpreadsLightTo(std::size_t q, std::size_t points, std::int32_t lights)
{
    // A point gets a light where the running total q * n / points steps up to a new whole number.
    // Two lights over five points go to points 2 and 4. Testing n >= points first also avoids
    // dividing by zero when there are no points.
    const auto n = static_cast<std::size_t>(std::max(0, lights));
    return n >= points || (q * n + n) / points != (q * n) / points;
}

}  // namespace furnishing
