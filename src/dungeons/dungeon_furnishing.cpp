#include "dungeons/dungeon_furnishing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "core/random.h"
#include "worldgen/feature_builders.h"

namespace {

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

constexpr std::array<PieceTemplate, kPieceCount + 6> kCatalogue{{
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

constexpr BlockId kSandstoneBlock = 33;
constexpr BlockId kMarbleBlock = 81;

constexpr std::uint64_t kMainStreamMix = 0x2545F4914F6CDD1DULL;
constexpr std::uint64_t kMainStreamSalt = 0xDEC0DEULL;

constexpr std::uint64_t kVariantStreamMix = 0xBF58476D1CE4E5B9ULL;
constexpr std::uint64_t kVariantStreamSalt = 0x215A0ULL;
constexpr std::uint64_t kCornerStreamMix = 0xD1B54A32D192ED03ULL;
constexpr std::uint64_t kCornerStreamSalt = 0x7A1E0ULL;
constexpr std::uint64_t kWalkwayStreamMix = 0x9FB21C651E98DF25ULL;
constexpr std::uint64_t kWalkwayStreamSalt = 0x215C0ULL;

// Box kinds as the world generator turns them into blocks.
constexpr std::uint8_t kBoxPillar = 0;
constexpr std::uint8_t kBoxWallMix = 1;
constexpr std::uint8_t kBoxOpening = 3;
constexpr std::uint8_t kBoxTrim = 6;
constexpr std::uint8_t kBoxPilaster = 7;
constexpr std::uint8_t kBoxWallLight = 8;
constexpr std::uint8_t kBoxCeiling = 9;
constexpr std::uint8_t kBoxRoots = 11;
constexpr std::uint8_t kBoxPuddle = 12;
constexpr std::uint8_t kBoxChain = 2;
constexpr std::uint8_t kBoxCoral = 4;
constexpr std::uint8_t kBoxAccent = 10;
constexpr std::uint8_t kBoxCurb = 13;
constexpr std::uint8_t kBoxRailing = 15;
constexpr std::uint8_t kBoxLamp = 14;

// A piece standing against the wall of a side faces the room with this rotation.
constexpr std::array<std::uint8_t, 4> kRotationBySide = {0, 2, 1, 3};

// The boss arena's rings, in blocks from the room's middle.
constexpr float kArenaPathStop = 10.0f;
constexpr float kArenaPillarRing = 9.5f;
constexpr float kArenaLampRing = 8.0f;
constexpr float kArenaBannerRing = 11.7f;
constexpr float kTerraceStart = 10.4f;
constexpr float kTerraceSecond = 11.6f;
constexpr float kTerraceWall = 13.0f;
constexpr std::int32_t kDomeLowestHeight = 10;

constexpr float kQuarterPi = 0.7853982f;
constexpr float kHalfPi = 1.5707962f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kSpiralStepAngle = 0.4430451f;  // 11 pi / 78: 13 steps turn through 330 degrees

constexpr BlockId kMossyStoneBlock = 23;
constexpr BlockId kBushLeavesBlock = 20;
constexpr BlockId kMushroomBrownBlock = 28;


std::uint64_t CellKey(std::int32_t x, std::int32_t y, std::int32_t z)
{
    constexpr std::uint64_t kMask = (1u << 20) - 1u;
    return ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) & kMask) << 40) |
           ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(z)) & kMask) << 20) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) & kMask);
}

std::uint64_t ColumnKey(std::int32_t x, std::int32_t z)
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
    Furnisher(DungeonPlan& p, const DungeonDefinition& d) : plan(p), definition(d) {}

    DungeonPlan& plan;
    const DungeonDefinition& definition;
    XorShift32 main;
    std::unordered_set<std::uint64_t> reserved;
    std::unordered_set<std::uint64_t> aisles;
    std::unordered_set<std::uint64_t> used;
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
    std::unordered_set<std::uint64_t> doorPaths;

    std::int32_t Xs() const { return room->maxX - room->minX; }
    std::int32_t Zs() const { return room->maxZ - room->minZ; }
    std::int32_t Span(int side) const { return side < 2 ? Xs() : Zs(); }

    WallSpot WallPosition(int side, std::int32_t a) const
    {
        switch (side) {
        case 0: return {room->minX + a, room->minZ, 0};
        case 1: return {room->minX + a, room->maxZ - 1, 2};
        case 2: return {room->minX, room->minZ + a, 1};
        default: return {room->maxX - 1, room->minZ + a, 3};
        }
    }

    void Reserve(std::int32_t x, std::int32_t y, std::int32_t z) { reserved.insert(CellKey(x, y, z)); }
    bool IsReserved(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        return reserved.count(CellKey(x, y, z)) != 0;
    }

    bool TryPlace(const PieceTemplate& t, std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t rotation,
                  bool inRoom)
    {
        const std::uint8_t turn = rotation & 3u;
        std::vector<std::uint64_t> cells;
        for (std::int32_t k = 0; k < t.sizeX; ++k) {
            for (std::int32_t j = 0; j < t.sizeZ; ++j) {
                std::int32_t a = k;
                std::int32_t b = j;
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
        reserved.insert(cells.begin(), cells.end());
        PlannedFurniture piece;
        piece.name = t.name;
        piece.x = x;
        piece.y = y;
        piece.z = z;
        piece.rotation = rotation;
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

    void AppendBox(const DungeonBox& box, std::uint8_t kind)
    {
        DungeonBox b = box;
        b.kind = kind;
        plan.boxes.push_back(b);
    }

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

    void MarkAisle(std::int32_t x, std::int32_t z)
    {
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            for (std::int32_t dz = -1; dz <= 1; ++dz) aisles.insert(ColumnKey(x + dx, z + dz));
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

    std::int32_t WallOffset(int side, std::int32_t k) const
    {
        const Column c = WallCell(side, k, 0);
        return side < 2 ? c.x - room->minX : c.z - room->minZ;
    }

    // Positions of phase 0 are 4 apart, centred on the wall and lined up on opposite walls.
    std::int32_t WallPhase(int side, std::int32_t k) const
    {
        const std::int32_t v = (WallOffset(side, k) - ((Span(side) - 1) % 4) / 2) % 4;
        return v < 0 ? v + 4 : v;
    }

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

    bool IsAisle(std::int32_t x, std::int32_t z) const { return aisles.count(ColumnKey(x, z)) != 0; }
    bool IsUsed(std::int32_t x, std::int32_t z) const { return used.count(ColumnKey(x, z)) != 0; }

    bool ColumnClear(std::int32_t x, std::int32_t z, std::int32_t y0, std::int32_t y1) const
    {
        for (std::int32_t y = y0; y < y1; ++y) {
            if (IsReserved(x, y, z)) return false;
        }
        return true;
    }

    bool IsFreeColumn(std::int32_t x, std::int32_t z) const
    {
        return !IsAisle(x, z) && ColumnClear(x, z, room->minY, room->maxY);
    }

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

    int DoorSide(const DungeonDoor& d) const
    {
        if (d.axis == kDoorInZWall) return d.z >= room->minZ ? 1 : 0;
        return d.x >= room->minX ? 3 : 2;
    }
    bool IsDoorPath(std::int32_t x, std::int32_t z) const { return doorPaths.count(ColumnKey(x, z)) != 0; }
    void AddAcrossDoor(const DungeonDoor& d, std::int32_t x, std::int32_t z)
    {
        for (std::int32_t o = -1; o <= 1; ++o) {
            doorPaths.insert(d.axis == kDoorInZWall ? ColumnKey(x + o, z) : ColumnKey(x, z + o));
        }
    }
    bool IsFreeColumnRange(std::int32_t x, std::int32_t z, std::int32_t ya, std::int32_t yb) const
    {
        return !IsDoorPath(x, z) && ColumnClear(x, z, ya, yb);
    }
};

void Furnisher::MarkAisles()
{
    const DungeonRoom& r = *room;
    const std::int32_t cx = (r.minX + r.maxX) / 2;
    const std::int32_t cz = (r.minZ + r.maxZ) / 2;
    for (const DungeonDoor& door : plan.doors) {
        if (door.room != roomIndex) continue;
        if (door.axis == kDoorInZWall) {
            const std::int32_t step = door.z < r.minZ ? 1 : -1;
            for (std::int32_t z = door.z; z != cz; z += step) MarkAisle(door.x, z);
            const std::int32_t stepX = door.x < cx ? 1 : -1;
            for (std::int32_t x = door.x; x != cx; x += stepX) MarkAisle(x, cz);
        } else {
            const std::int32_t step = door.x < r.minX ? 1 : -1;
            for (std::int32_t x = door.x; x != cx; x += step) MarkAisle(x, door.z);
            const std::int32_t stepZ = door.z < cz ? 1 : -1;
            for (std::int32_t z = door.z; z != cz; z += stepZ) MarkAisle(cx, z);
        }
    }
    MarkAisle(cx, cz);
}

void Furnisher::ReserveByKind(const DungeonRoom& r)
{
    const std::int32_t cx = (r.minX + r.maxX) / 2;
    const std::int32_t cz = (r.minZ + r.maxZ) / 2;
    if (r.kind == kRoomBoss && !plan.extended) {
        constexpr std::array<std::array<std::int32_t, 2>, 4> kPillars{{{-7, -7}, {6, -7}, {-7, 6}, {6, 6}}};
        for (const auto& p : kPillars) {
            for (std::int32_t x = cx + p[0] - 1; x <= cx + p[0] + 2; ++x) {
                for (std::int32_t z = cz + p[1] - 1; z <= cz + p[1] + 2; ++z) {
                    for (std::int32_t y = r.minY; y < r.maxY; ++y) Reserve(x, y, z);
                }
            }
        }
    }
    if (r.kind == kRoomTreasure) {
        for (std::int32_t dx = -2; dx <= 2; dx += 2) Reserve(cx + dx, r.minY, cz + 2);
        if (mine) {
            for (std::int32_t x = cx - 2; x <= cx + 1; ++x) {
                for (std::int32_t z = cz - 2; z <= cz + 1; ++z) {
                    for (std::int32_t y = r.minY; y <= r.minY + 3; ++y) Reserve(x, y, z);
                }
            }
        }
    }
}

void Furnisher::CommonDressing(const DungeonRoom& r, bool flooded, bool plain, bool linkStonePlaced)
{
    const std::int32_t xs = Xs();
    const std::int32_t zs = Zs();
    const std::int32_t cx = (r.minX + r.maxX) / 2;
    const std::int32_t cz = (r.minZ + r.maxZ) / 2;
    const bool extended = plan.extended != 0;

    for (int side = 0; side < 4; ++side) {
        for (std::int32_t a = 4; a < Span(side) - 2; a += 5) {
            const float f = main.Unit();
            if (f <= 0.6f && !flooded && (!extended || r.kind == kRoomTreasure)) {
                const WallSpot w = WallPosition(side, a);
                TryPlacePiece(kCatalogue[kWallTorch], w.x, r.minY + 2, w.z, w.facing);
            }
        }
    }

    const std::array<std::array<std::int32_t, 2>, 4> corners{
        {{r.minX, r.minZ}, {r.maxX - 1, r.minZ}, {r.minX, r.maxZ - 1}, {r.maxX - 1, r.maxZ - 1}}};
    const std::int32_t webY = extended && plain ? r.maxY - r.ceilingRaise / 2 - 2 : r.maxY - 1;
    for (const auto& c : corners) {
        const float f = main.Unit();
        if (!flooded && f < 0.65f) TryPlacePiece(kCatalogue[kCobweb], c[0], webY, c[1], 0);
    }

    // Rooms narrower than five blocks are never laid out; the draws below would divide by zero.
    if (xs < 5 || zs < 5) return;

    const std::uint32_t clutter = main.Next() % 3u + static_cast<std::uint32_t>(xs * zs / 45);
    for (std::uint32_t n = 0; n < clutter; ++n) {
        const std::int32_t x = r.minX + 1 + static_cast<std::int32_t>(main.Next() % static_cast<std::uint32_t>(xs - 2));
        const std::int32_t z = r.minZ + 1 + static_cast<std::int32_t>(main.Next() % static_cast<std::uint32_t>(zs - 2));
        const auto rot = static_cast<std::uint8_t>(main.Next() & 3u);
        const float f = main.Unit();
        TryPlacePiece(kCatalogue[f < 0.55f ? kBonePile : kRubble], x, r.minY, z, rot);
    }

    if (r.kind == kRoomOrdinary || r.kind == kRoomBoss) {
        if (!(r.kind == kRoomBoss && extended)) {
            for (int side = 0; side < 4; ++side) {
                if (r.kind == kRoomOrdinary && main.Unit() > 0.3f) continue;
                for (const std::int32_t offset : {0, 2, -2, 3, -3}) {
                    const WallSpot w = WallPosition(side, Span(side) / 2 + offset);
                    if (TryPlacePiece(banner, w.x, r.minY + 1, w.z, w.facing)) break;
                }
            }
        }
        if (main.Unit() < 0.5f) {
            const auto side = static_cast<int>(main.Range(0, 3));
            const auto pos = static_cast<std::int32_t>(main.Range(1, static_cast<std::uint32_t>(Span(side) - 2)));
            const WallSpot w = WallPosition(side, pos);
            TryPlacePiece(kCatalogue[kWallChains], w.x, r.minY + 1, w.z, w.facing);
        }
        int cages = 2;
        if (r.kind == kRoomOrdinary) cages = main.Unit() < 0.35f ? 1 : 0;
        if (cages > 0 && r.maxY - r.minY >= 6) {
            for (int c = 0; c < cages; ++c) {
                for (int t = 0; t < 6; ++t) {
                    const std::int32_t z =
                        r.minZ + 2 + static_cast<std::int32_t>(main.Next() % static_cast<std::uint32_t>(zs - 4));
                    const std::int32_t x =
                        r.minX + 2 + static_cast<std::int32_t>(main.Next() % static_cast<std::uint32_t>(xs - 4));
                    if (TryPlacePiece(kCatalogue[kHangingCage], x, r.maxY - 2, z, 0)) break;
                }
            }
        }
        if (r.kind == kRoomOrdinary && main.Unit() < 0.4f) {
            for (int t = 0; t < 6; ++t) {
                const std::int32_t z =
                    r.minZ + 1 + static_cast<std::int32_t>(main.Next() % static_cast<std::uint32_t>(zs - 2));
                const std::int32_t x =
                    r.minX + 1 + static_cast<std::int32_t>(main.Next() % static_cast<std::uint32_t>(xs - 2));
                if (TryPlacePiece(kCatalogue[kBrokenPillar], x, r.minY, z, 0)) break;
            }
        }
    }

    if (r.kind == kRoomTreasure) {
        if (!mine) TryPlacePiece(kCatalogue[kAltar], cx, r.minY, cz - 1, 0);
        TryPlacePiece(sarcophagus, r.minX + 1, r.minY, r.minZ + 1, 0);
        TryPlacePiece(sarcophagus, r.maxX - 2, r.minY, r.minZ + 1, 0);
    }

    if (r.kind == kRoomEntrance && !linkStonePlaced) {
        constexpr std::array<std::array<std::int32_t, 2>, 9> kSpots{
            {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 2}, {-2, 2}, {2, -2}, {-2, -2}}};
        for (const auto& s : kSpots) {
            if (TryPlacePiece(kCatalogue[kLinkStone], cx + s[0], r.minY, cz + s[1], 0)) break;
        }
    }
}

const PieceTemplate& CatalogueEntry(const char* name)
{
    for (const PieceTemplate& t : kCatalogue) {
        if (std::string_view(t.name) == name) return t;
    }
    return kCatalogue[0];
}

std::int32_t LightSlotsOf(const DungeonRoom& r)
{
    std::int32_t slots = 0;
    for (const std::int32_t s : {r.maxX - r.minX, r.maxZ - r.minZ}) {
        if (s > 3) slots += 2 * ((s - 4) / 5 + 1);
    }
    return slots;
}

void Furnisher::DressOrdinaryRoom(bool plain)
{
    DungeonRoom& r = *room;
    XorShift32 variantStream;
    variantStream.Seed((roomIndex + kVariantStreamSalt) ^ (plan.siteKey * kVariantStreamMix));
    r.furnishValue = mine ? 0 : 4;

    const std::int32_t xs = Xs();
    const std::int32_t zs = Zs();
    const std::int32_t h = r.maxY - r.minY;
    const bool longX = xs >= zs;
    const std::int32_t longSpan = std::max(xs, zs);
    const std::int32_t shortSpan = std::min(xs, zs);
    const auto alongAcross = [&](std::int32_t a, std::int32_t b) {
        return longX ? Column{r.minX + a, r.minZ + b} : Column{r.minX + b, r.minZ + a};
    };
    const float fx = static_cast<float>(r.minX + r.maxX) * 0.5f;
    const float fz = static_cast<float>(r.minZ + r.maxZ) * 0.5f;
    const float radius = static_cast<float>(longSpan) * 0.5f;
    const auto ratio = [&](std::int32_t x, std::int32_t z) {
        const float dx = static_cast<float>(x) + 0.5f - fx;
        const float dz = static_cast<float>(z) + 0.5f - fz;
        return std::sqrt(dx * dx + dz * dz) / radius;
    };
    const auto markUsed = [&](std::int32_t x0, std::int32_t z0, std::int32_t x1, std::int32_t z1) {
        for (std::int32_t x = x0; x <= x1; ++x) {
            for (std::int32_t z = z0; z <= z1; ++z) used.insert(ColumnKey(x, z));
        }
    };

    std::uint8_t variant = 0;
    if (plain && longSpan >= 12) {
        const std::uint32_t roll = variantStream.Next() % 100u;
        bool pillars = roll >= 50 && roll < 80;
        if (roll < 25) {
            bool fits = std::abs(xs - zs) <= 1;
            for (std::int32_t z = r.minZ; z < r.maxZ && fits; ++z) {
                for (std::int32_t x = r.minX; x < r.maxX && fits; ++x) {
                    if (ratio(x, z) > 1.0f && !IsFreeColumn(x, z)) fits = false;
                }
            }
            if (fits) {
                variant = 3;
                for (std::int32_t z = r.minZ; z < r.maxZ; ++z) {
                    for (std::int32_t x = r.minX; x < r.maxX;) {
                        if (ratio(x, z) <= 1.0f) {
                            ++x;
                            continue;
                        }
                        std::int32_t end = x;
                        while (end + 1 < r.maxX && ratio(end + 1, z) > 1.0f) ++end;
                        FillCells(x, r.minY, z, end, r.maxY, z, kBoxWallMix);
                        markUsed(x, z, end, z);
                        x = end + 1;
                    }
                }
            } else {
                pillars = true;
            }
        } else if (roll < 50) {
            const auto inCornerZone = [&](std::int32_t x, std::int32_t z) {
                return !(x >= r.minX + 3 && x < r.maxX - 3) && !(z >= r.minZ + 3 && z < r.maxZ - 3);
            };
            bool fits = true;
            for (std::int32_t x = r.minX; x < r.maxX && fits; ++x) {
                for (std::int32_t z = r.minZ; z < r.maxZ && fits; ++z) {
                    if (inCornerZone(x, z) && !IsFreeColumn(x, z)) fits = false;
                }
            }
            if (fits) {
                variant = 2;
                for (const std::int32_t x0 : {r.minX, r.maxX - 3}) {
                    for (const std::int32_t z0 : {r.minZ, r.maxZ - 3}) {
                        FillCells(x0, r.minY, z0, x0 + 2, r.maxY, z0 + 2, kBoxWallMix);
                    }
                }
                for (std::int32_t x = r.minX; x < r.maxX; ++x) {
                    for (std::int32_t z = r.minZ; z < r.maxZ; ++z) {
                        if (inCornerZone(x, z)) used.insert(ColumnKey(x, z));
                    }
                }
            } else {
                pillars = true;
            }
        }
        if (pillars) {
            variant = 1;
            for (std::int32_t along = ((longSpan - 1) % 4) / 2; along < longSpan; along += 4) {
                if (along < 2 || along > longSpan - 3) continue;
                for (const std::int32_t across : {3, shortSpan - 4}) {
                    const Column c = alongAcross(along, across);
                    if (!IsFreeColumn(c.x, c.z)) continue;
                    FillCells(c.x, r.minY, c.z, c.x, r.maxY, c.z, kBoxPillar);
                    used.insert(ColumnKey(c.x, c.z));
                }
            }
        }
    }
    r.variant = variant;

    if (r.ceilingRaise > 0 && variant == 3) {
        const auto ringClass = [&](std::int32_t x, std::int32_t z) {
            const float q = ratio(x, z);
            if (q > 0.82f && q <= 1.0f) return 2;
            if (q > 0.6f && q <= 0.82f) return 1;
            return 0;
        };
        for (std::int32_t z = r.minZ; z < r.maxZ; ++z) {
            for (std::int32_t x = r.minX; x < r.maxX;) {
                const int c = ringClass(x, z);
                if (c == 0) {
                    ++x;
                    continue;
                }
                std::int32_t end = x;
                while (end + 1 < r.maxX && ringClass(end + 1, z) == c) ++end;
                FillCells(x, r.maxY - c, z, end, r.maxY, z, kBoxCeiling);
                x = end + 1;
            }
        }
    } else if (r.ceilingRaise > 0) {
        const std::array<std::int32_t, 4> rows = {0, shortSpan - 1, 1, shortSpan - 2};
        for (const std::int32_t b : rows) {
            const bool outer = b == 0 || b == shortSpan - 1;
            const Column a = alongAcross(0, b);
            const Column e = alongAcross(longSpan - 1, b);
            FillCells(a.x, outer ? r.maxY - 2 : r.maxY - 1, a.z, e.x, r.maxY, e.z, kBoxCeiling);
        }
        for (std::int32_t pos = ((longSpan - 1) % 4) / 2; pos < longSpan; pos += 4) {
            for (const std::int32_t b : rows) {
                const bool outer = b == 0 || b == shortSpan - 1;
                const Column c = alongAcross(pos, b);
                const std::int32_t y = outer ? r.maxY - 3 : r.maxY - 2;
                FillCells(c.x, y, c.z, c.x, y + 1, c.z, kBoxPillar);
            }
            const Column a = alongAcross(pos, 2);
            const Column e = alongAcross(pos, shortSpan - 3);
            FillCells(a.x, r.maxY - 1, a.z, e.x, r.maxY, e.z, kBoxPillar);
        }
    } else if (plain) {
        const std::int32_t y = r.maxY - 1;
        FillCells(r.minX, y, r.minZ, r.maxX - 1, y + 1, r.minZ, kBoxWallMix);
        FillCells(r.minX, y, r.maxZ - 1, r.maxX - 1, y + 1, r.maxZ - 1, kBoxWallMix);
        FillCells(r.minX, y, r.minZ + 1, r.minX, y + 1, r.maxZ - 2, kBoxWallMix);
        FillCells(r.maxX - 1, y, r.minZ + 1, r.maxX - 1, y + 1, r.maxZ - 2, kBoxWallMix);
    }

    if (!mine) {
        std::vector<std::int32_t> trimRows = {r.minY};
        if (h >= 7) trimRows.push_back(r.minY + 4);
        for (const std::int32_t y : trimRows) TrimBand(y);
        for (int side = 0; side < 4; ++side) {
            for (std::int32_t k = 0; k < Span(side); ++k) {
                if (WallPhase(side, k) != 0) continue;
                const Column o = Outward(side, WallCell(side, k, 0));
                AppendBox({o.x, r.minY, o.z, o.x + 1, r.maxY, o.z + 1, 0}, kBoxPilaster);
            }
        }
        for (const Column c : {Column{r.minX - 1, r.minZ - 1}, Column{r.minX - 1, r.maxZ}, Column{r.maxX, r.minZ - 1},
                               Column{r.maxX, r.maxZ}}) {
            AppendBox({c.x, r.minY, c.z, c.x + 1, r.maxY, c.z + 1, 0}, kBoxPilaster);
        }
    }

    lights = std::min(budget, LightSlotsOf(r));
    lightY = r.minY + std::min(3, h - 2);
    if (mine) {
        for (std::int32_t x = r.minX; x < r.maxX && lights > 0; ++x) {
            if ((x & 7) != 0) continue;
            if (!DoorNear(0, x - r.minX)) PlaceWallLight(x, r.minZ - 1);
            if (lights > 0 && !DoorNear(1, r.maxX - 1 - x)) PlaceWallLight(x, r.maxZ);
        }
        return;
    }
    for (int side = 0; side < 4; ++side) {
        for (std::int32_t k = 0; k < Span(side) && lights > 0; ++k) {
            const Column inner = WallCell(side, k, 0);
            if (WallPhase(side, k) != 0 || (WallOffset(side, k) / 4) % 2 != 0 || DoorNear(side, k) ||
                IsUsed(inner.x, inner.z)) {
                continue;
            }
            const Column o = Outward(side, inner);
            PlaceWallLight(o.x, o.z);
        }
    }
}

void Furnisher::CornerFeature(bool plain)
{
    const DungeonRoom& r = *room;
    XorShift32 corner;
    corner.Seed((roomIndex + kCornerStreamSalt) ^ (plan.siteKey * kCornerStreamMix));
    if (corner.Unit() >= 0.25f) return;
    const DungeonTheme& theme = definition.theme;
    const bool mossy =
        theme.accent == kMushroomBrownBlock || theme.accent == kBushLeavesBlock || theme.wall == kMossyStoneBlock;
    const std::uint32_t variant = mine ? 0u : corner.Next() % 3u;
    const std::int32_t topY = r.maxY - std::max(r.ceilingRaise, plain ? 1 : 0);
    const std::uint32_t start = corner.Next() & 3u;
    const PieceTemplate& rubble = kCatalogue[kRubble];
    for (std::uint32_t c = 0; c < 4; ++c) {
        const std::uint32_t which = (c + start) & 3u;
        const std::int32_t dX = (which & 1u) != 0 ? -1 : 1;
        const std::int32_t dZ = (which & 2u) != 0 ? -1 : 1;
        const std::int32_t X = (which & 1u) != 0 ? r.maxX - 1 : r.minX;
        const std::int32_t Z = (which & 2u) != 0 ? r.maxZ - 1 : r.minZ;
        const auto rot = static_cast<std::uint8_t>(corner.Next() & 3u);
        if (variant == 0) {
            if (!IsFreeFloor(X, Z, topY) || !IsFreeFloor(X + dX, Z, r.minY + 2) ||
                !IsFreeFloor(X, Z + dZ, r.minY + 2) || !IsFreeFloor(X + dX, Z + dZ, r.minY + 1)) {
                continue;
            }
            FillCells(X, r.minY, Z, X, r.minY + 1, Z, kBoxWallMix);
            if (mine) {
                FillCells(X + dX, r.minY, Z, X + dX, r.minY + 1, Z, kBoxWallMix);
            } else if (mossy) {
                FillCells(X, r.minY + 1, Z, X, r.maxY, Z, kBoxRoots);
            } else {
                FillCells(X, topY - 2, Z, X, r.maxY, Z, kBoxWallMix);
            }
            TryPlacePiece(rubble, X, r.minY, Z + dZ, rot);
            TryPlacePiece(rubble, X + dX, r.minY, Z + dZ, rot);
            if (!mine) TryPlacePiece(rubble, X + dX, r.minY, Z, rot);
            return;
        }
        if (variant == 1) {
            bool fits = true;
            for (std::int32_t a = 0; a < 2 && fits; ++a) {
                for (std::int32_t b = 0; b < 2 && fits; ++b) {
                    fits = IsFreeFloor(X + dX + a * dX, Z + dZ + b * dZ, r.minY + 2);
                }
            }
            if (!fits) continue;
            FillCells(X + dX, r.minY - 1, Z + dZ, X + 2 * dX, r.minY, Z + 2 * dZ, kBoxPuddle);
            for (std::int32_t a = 0; a < 2; ++a) {
                for (std::int32_t b = 0; b < 2; ++b) Reserve(X + dX + a * dX, r.minY, Z + dZ + b * dZ);
            }
            return;
        }
        const int side = static_cast<int>(which);
        for (std::int32_t k = 1; k < Span(side) - 1; ++k) {
            if (WallPhase(side, k) != 2) continue;
            const Column inner = WallCell(side, k, 0);
            const Column front = WallCell(side, k, 1);
            const Column wall = Outward(side, inner);
            if (!IsFreeFloor(inner.x, inner.z, r.minY + 4) || !IsFreeFloor(front.x, front.z, r.minY + 1) ||
                IsReserved(wall.x, r.minY + 1, wall.z) || IsReserved(wall.x, r.minY + 2, wall.z)) {
                continue;
            }
            FillCells(wall.x, r.minY + 1, wall.z, wall.x, r.minY + 3, wall.z, kBoxOpening);
            TryPlacePiece(kCatalogue[kBonePile], inner.x, r.minY, inner.z, rot);
            TryPlacePiece(rubble, front.x, r.minY, front.z, rot);
            return;
        }
    }
}

void Furnisher::DressStairwell(const DungeonStairwell& s)
{
    const std::int32_t cx = s.centreX;
    const std::int32_t cz = s.centreZ;
    const std::int32_t r = s.radius;
    const float outer = static_cast<float>(r) - 2.5f;
    const float inner = static_cast<float>(r) - 4.5f;
    const float pool = static_cast<float>(r) - 5.5f;
    const float start = std::atan2(static_cast<float>(s.upper.z - cz), static_cast<float>(s.upper.x - cx)) +
                        kHalfPi;
    const auto inDisc = [&](std::int32_t dx, std::int32_t dz) {
        return std::abs(dx) <= r && std::abs(dz) <= r && dx * dx + dz * dz <= r * (r + 1);
    };
    const auto distance = [](std::int32_t dx, std::int32_t dz) {
        return std::sqrt(static_cast<float>(dx * dx + dz * dz));
    };
    const auto sector = [&](std::int32_t dx, std::int32_t dz) -> std::int32_t {
        const float d = distance(dx, dz);
        if (d >= outer) return 0;
        if (d <= inner) return -1;
        float a = std::atan2(static_cast<float>(dz), static_cast<float>(dx)) - start;
        while (a < 0.0f) a += kTwoPi;
        while (a >= kTwoPi) a -= kTwoPi;
        const std::int32_t step = 1 + static_cast<std::int32_t>(a / kSpiralStepAngle);
        return step > 13 ? 0 : step;
    };

    // Columns of one disc row with the same block and heights become one box.
    struct Cell {
        bool set = false;
        std::uint8_t kind = 0;
        std::int32_t y0 = 0;
        std::int32_t y1 = 0;
        bool operator==(const Cell& o) const { return set == o.set && kind == o.kind && y0 == o.y0 && y1 == o.y1; }
    };
    const auto emitRows = [&](const auto& cellAt) {
        for (std::int32_t dz = -r; dz <= r; ++dz) {
            for (std::int32_t dx = -r; dx <= r;) {
                const Cell c = inDisc(dx, dz) ? cellAt(dx, dz) : Cell{};
                std::int32_t end = dx;
                while (end + 1 <= r && inDisc(end + 1, dz) && cellAt(end + 1, dz) == c) ++end;
                if (c.set) AppendBox({cx + dx, c.y0, cz + dz, cx + end + 1, c.y1, cz + dz + 1, 0}, c.kind);
                dx = end + 1;
            }
        }
    };

    emitRows([&](std::int32_t dx, std::int32_t dz) {
        const float d = distance(dx, dz);
        if (d <= pool) return Cell{true, floodAll ? kBoxCoral : kBoxPuddle, s.lowY - 1, s.lowY};
        if (d <= inner) return Cell{true, kBoxCurb, s.lowY, s.lowY + 1};
        return Cell{};
    });
    emitRows([&](std::int32_t dx, std::int32_t dz) {
        const std::int32_t sec = sector(dx, dz);
        if (sec < 0) return Cell{};
        const std::uint8_t kind = mine ? kBoxPillar : (sec >= 1 ? kBoxAccent : kBoxCeiling);
        return Cell{true, kind, s.highY - sec - 1, s.highY - sec};
    });
    emitRows([&](std::int32_t dx, std::int32_t dz) {
        if (sector(dx, dz) != 0) return Cell{};
        constexpr std::array<std::array<std::int32_t, 2>, 4> kNeighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        for (const auto& n : kNeighbours) {
            const std::int32_t nx = dx + n[0];
            const std::int32_t nz = dz + n[1];
            if (inDisc(nx, nz) && static_cast<std::uint32_t>(sector(nx, nz)) > 2u) {
                return Cell{true, kBoxRailing, s.highY, s.highY + 1};
            }
        }
        return Cell{};
    });

    if (!mine) {
        for (const std::int32_t y : {s.lowY, s.highY}) {
            for (std::int32_t z = cz - r - 1; z <= cz + r + 1; ++z) {
                for (std::int32_t x = cx - r - 1; x <= cx + r + 1;) {
                    if (ClassifyStairwellColumn(s, x, z) != kRoundWall) {
                        ++x;
                        continue;
                    }
                    std::int32_t end = x;
                    while (end + 1 <= cx + r + 1 && ClassifyStairwellColumn(s, end + 1, z) == kRoundWall) ++end;
                    AppendBox({x, y, z, end + 1, y + 1, z + 1, 0}, kBoxTrim);
                    x = end + 1;
                }
            }
        }
    }

    for (int k = 0; k < 8; ++k) {
        const float a = (static_cast<float>(k) + 0.5f) * kQuarterPi;
        const auto x = cx + static_cast<std::int32_t>(std::lround(static_cast<float>(r + 1) * std::cos(a)));
        const auto z = cz + static_cast<std::int32_t>(std::lround(static_cast<float>(r + 1) * std::sin(a)));
        AppendBox({x, s.lowY, z, x + 1, s.topY, z + 1, 0}, kBoxPilaster);
    }

    if (budget > 0) {
        const std::int32_t v = s.highY - 2;
        if (!IsReserved(cx, v, cz)) {
            const PieceTemplate& t = kCatalogue[floodAll ? kNauticalCopperLantern : kHangingChainLantern];
            PlannedFurniture piece;
            piece.name = t.name;
            piece.x = cx;
            piece.y = v;
            piece.z = cz;
            piece.sizeX = t.sizeX;
            piece.sizeZ = t.sizeZ;
            piece.height = t.height;
            piece.lit = t.lit;
            AppendPlannedFurniture(plan.pieces, piece);
            Reserve(cx, v, cz);
            AppendBox({cx, v + 1, cz, cx + 1, s.topY, cz + 1, 0}, kBoxChain);
            --budget;
        }
    }
    for (const std::int32_t y : {s.lowY + 3, s.highY + 2}) {
        for (const std::int32_t dir : {-1, 1}) {
            if (budget <= 0) break;
            const std::int32_t x = s.alongZ == 1 ? cx + dir * (r + 1) : cx;
            const std::int32_t z = s.alongZ == 1 ? cz : cz + dir * (r + 1);
            AppendBox({x, y, z, x + 1, y + 1, z + 1, 0}, kBoxWallLight);
            --budget;
        }
    }
}


void Furnisher::TrimBand(std::int32_t y)
{
    const DungeonRoom& r = *room;
    AppendBox({r.minX - 1, y, r.minZ - 1, r.maxX + 1, y + 1, r.minZ, 0}, kBoxTrim);
    AppendBox({r.minX - 1, y, r.maxZ, r.maxX + 1, y + 1, r.maxZ + 1, 0}, kBoxTrim);
    AppendBox({r.minX - 1, y, r.minZ, r.minX, y + 1, r.maxZ, 0}, kBoxTrim);
    AppendBox({r.maxX, y, r.minZ, r.maxX + 1, y + 1, r.maxZ, 0}, kBoxTrim);
}

std::int32_t FloorOf(float v) { return static_cast<std::int32_t>(std::floor(v)); }

std::int32_t PosMod5(std::int32_t v) { return ((v % 5) + 5) % 5; }

// Whether point q of `points` gets one of `lights`, spread evenly with the last point first.
bool SpreadsLightTo(std::size_t q, std::size_t points, std::int32_t lights)
{
    const auto n = static_cast<std::size_t>(std::max(0, lights));
    return n >= points || (q * n + n) / points != (q * n) / points;
}

// The arena: paths from the doors, a throne opposite the way in, a pillar ring with lamps,
// terraces, a dome, floor rings, a ceiling light and banners on the terraces.
void Furnisher::DressBossRoom(bool flooded)
{
    DungeonRoom& r = *room;
    const float fx = static_cast<float>(r.minX + r.maxX) * 0.5f;
    const float fz = static_cast<float>(r.minZ + r.maxZ) * 0.5f;
    const auto distance = [&](std::int32_t x, std::int32_t z) {
        const float dx = static_cast<float>(x) + 0.5f - fx;
        const float dz = static_cast<float>(z) + 0.5f - fz;
        return std::sqrt(dx * dx + dz * dz);
    };
    doorPaths.clear();
    std::int32_t lamps = LightSlotsOf(r);

    int entranceSide = -1;
    for (std::size_t j = 0; j < plan.doors.size(); ++j) {
        const DungeonDoor& d = plan.doors[j];
        if (d.room != roomIndex) continue;
        std::size_t partner = plan.doors.size();
        if (j % 2 == 1) partner = j + 1;
        if (j % 2 == 0 && j != 0) partner = j - 1;
        const bool partnerIsTreasure = partner < plan.doors.size() &&
                                       plan.doors[partner].room < plan.rooms.size() &&
                                       plan.rooms[plan.doors[partner].room].kind == kRoomTreasure;
        const int side = DoorSide(d);
        if (entranceSide < 0 && !partnerIsTreasure) entranceSide = side;
        for (std::int32_t k = 0; k <= 15; ++k) {
            Column c{d.x, r.minZ + k};
            if (side == 1) c = {d.x, r.maxZ - 1 - k};
            if (side == 2) c = {r.minX + k, d.z};
            if (side == 3) c = {r.maxX - 1 - k, d.z};
            AddAcrossDoor(d, c.x, c.z);
            if (distance(c.x, c.z) < kArenaPathStop) break;
        }
    }

    const int w = entranceSide < 0 ? 1 : (entranceSide ^ 1);
    for (const int s : {w, w < 2 ? 2 : 0, w < 2 ? 3 : 1}) {
        const std::int32_t mid = Span(s) / 2;
        bool fits = true;
        for (std::int32_t k = mid - 3; k <= mid + 3 && fits; ++k) {
            for (std::int32_t d = 0; d <= 3 && fits; ++d) {
                const Column c = WallCell(s, k, d);
                fits = IsFreeColumnRange(c.x, c.z, r.minY, r.minY + 4);
            }
        }
        if (!fits) continue;
        const Column daisA = WallCell(s, mid - 3, 0);
        const Column daisB = WallCell(s, mid + 3, 3);
        FillCells(daisA.x, r.minY, daisA.z, daisB.x, r.minY + 1, daisB.z, kBoxAccent);
        const Column backA = WallCell(s, mid - 1, 0);
        const Column backB = WallCell(s, mid + 1, 0);
        FillCells(backA.x, r.minY + 1, backA.z, backB.x, r.minY + 4, backB.z, kBoxPillar);
        const Column crown = WallCell(s, mid, 0);
        FillCells(crown.x, r.minY + 4, crown.z, crown.x, r.minY + 5, crown.z, kBoxAccent);
        const Column seat = WallCell(s, mid, 1);
        TryPlacePiece(kCatalogue[kHighChair], seat.x, r.minY + 1, seat.z, kRotationBySide[static_cast<std::size_t>(s)]);
        break;
    }

    const PieceTemplate& lamp = kCatalogue[flooded ? kNauticalCopperLantern : kStoneFireBrazier];
    for (int k = 0; k < 8; ++k) {
        const float a = (static_cast<float>(k) + 0.5f) * kQuarterPi;
        const std::int32_t x = FloorOf(fx + kArenaPillarRing * std::cos(a));
        const std::int32_t z = FloorOf(fz + kArenaPillarRing * std::sin(a));
        if (!IsFreeColumnRange(x, z, r.minY, r.maxY)) continue;
        FillColumn(x, r.minY, z, r.maxY, kBoxPillar);
        used.insert(ColumnKey(x, z));
        const std::int32_t lx = FloorOf(fx + kArenaLampRing * std::cos(a));
        const std::int32_t lz = FloorOf(fz + kArenaLampRing * std::sin(a));
        if (lamps > 0 && !IsDoorPath(lx, lz) && !IsReserved(lx, r.minY, lz) &&
            TryPlacePiece(lamp, lx, r.minY, lz, 0)) {
            --lamps;
        }
    }

    const auto tier = [&](std::int32_t x, std::int32_t z) {
        const float d = distance(x, z);
        if (d < kTerraceStart) return 0;
        const std::int32_t top = d >= kTerraceWall ? r.maxY : r.minY + 2;
        if (IsDoorPath(x, z) || !ColumnClear(x, z, r.minY, top)) return 0;
        if (d >= kTerraceWall) return 3;
        return d >= kTerraceSecond ? 2 : 1;
    };
    for (std::int32_t z = r.minZ; z < r.maxZ; ++z) {
        for (std::int32_t x = r.minX; x < r.maxX;) {
            const int t = tier(x, z);
            std::int32_t end = x;
            while (t != 0 && end + 1 < r.maxX && tier(end + 1, z) == t) ++end;
            if (t == 3) {
                FillCells(x, r.minY, z, end, r.maxY, z, kBoxWallMix);
                for (std::int32_t u = x; u <= end; ++u) used.insert(ColumnKey(u, z));
            } else if (t != 0) {
                FillCells(x, r.minY, z, end, r.minY + t, z, kBoxAccent);
            }
            x = end + 1;
        }
    }

    const std::int32_t h = r.maxY - r.minY;
    const auto domeHeight = [&](std::int32_t x, std::int32_t z) {
        const float q = std::min(1.0f, distance(x, z) / kTerraceWall);
        const auto rise = static_cast<std::int32_t>(std::sqrt(1.0f - q * q) * static_cast<float>(h - kDomeLowestHeight));
        return std::min(h, rise + kDomeLowestHeight);
    };
    for (std::int32_t z = r.minZ; z < r.maxZ; ++z) {
        for (std::int32_t x = r.minX; x < r.maxX;) {
            if (IsUsed(x, z)) {
                ++x;
                continue;
            }
            const std::int32_t v = domeHeight(x, z);
            std::int32_t end = x;
            while (end + 1 < r.maxX && !IsUsed(end + 1, z) && domeHeight(end + 1, z) == v) ++end;
            if (v < h) FillCells(x, r.minY + v, z, end, r.maxY, z, kBoxCeiling);
            x = end + 1;
        }
    }

    for (std::int32_t z = r.minZ; z < r.maxZ; ++z) {
        for (std::int32_t x = r.minX; x < r.maxX; ++x) {
            const float d = distance(x, z);
            if (std::abs(d - 3.5f) < 0.6f || std::abs(d - 7.5f) < 0.5f) {
                AppendBox({x, r.minY - 1, z, x + 1, r.minY, z + 1, 0}, kBoxAccent);
            }
        }
    }

    if (lamps >= 4) {
        const std::int32_t x = FloorOf(fx);
        const std::int32_t z = FloorOf(fz);
        AppendBox({x - 1, r.maxY, z - 1, x + 2, r.maxY + 1, z + 2, 0}, kBoxWallLight);
    }

    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * kQuarterPi;
        const float c = std::cos(a);
        const float sn = std::sin(a);
        const std::int32_t x = FloorOf(fx + kArenaBannerRing * c);
        const std::int32_t z = FloorOf(fz + kArenaBannerRing * sn);
        if (x < r.minX || x >= r.maxX || z < r.minZ || z >= r.maxZ || IsDoorPath(x, z)) continue;
        int side = 0;
        if (std::abs(c) >= std::abs(sn)) {
            side = c > 0.0f ? 3 : 2;
        } else {
            side = sn > 0.0f ? 1 : 0;
        }
        const float d = distance(x, z);
        const std::int32_t above = d >= kTerraceSecond ? 2 : (d >= kTerraceStart ? 1 : 0);
        TryPlacePiece(banner, x, r.minY + above, z, kRotationBySide[static_cast<std::size_t>(side)]);
    }
    r.variant = 3;
}

// The room the stair arrives in: trim, a portal round the stair door, a vault, pillar lamps,
// the link stone on a platform with a runner to it, and lights down the last of the stair.
// Returns whether the link stone was placed.
bool Furnisher::DressEntranceRoom()
{
    const DungeonRoom& r = *room;
    const DungeonDoor& stairDoor = plan.doors.front();
    const std::int32_t u = stairDoor.x;
    const std::int32_t w = stairDoor.z;
    std::int32_t lamps = LightSlotsOf(r);

    if (!mine) TrimBand(r.minY);

    AppendBox({u - 2, r.minY, w, u - 1, r.minY + 4, w + 1, 0}, kBoxPilaster);
    AppendBox({u + 2, r.minY, w, u + 3, r.minY + 4, w + 1, 0}, kBoxPilaster);
    AppendBox({u - 2, r.minY + 4, w, u + 3, r.minY + 5, w + 1, 0}, kBoxPilaster);
    AppendBox({u, r.minY + 4, w, u + 1, r.minY + 5, w + 1, 0}, kBoxAccent);

    if (r.ceilingRaise > 0) {
        for (const std::int32_t x : {r.minX, r.maxX - 1}) FillCells(x, r.maxY - 2, r.minZ, x, r.maxY, r.maxZ - 1, kBoxCeiling);
        for (const std::int32_t x : {r.minX + 1, r.maxX - 2}) {
            FillCells(x, r.maxY - 1, r.minZ, x, r.maxY, r.maxZ - 1, kBoxCeiling);
        }
        const std::int32_t cm = (r.minZ + r.maxZ) / 2;
        for (const std::int32_t x : {r.minX, r.maxX - 1}) FillCells(x, r.maxY - 3, cm, x, r.maxY - 2, cm, kBoxPillar);
        for (const std::int32_t x : {r.minX + 1, r.maxX - 2}) FillCells(x, r.maxY - 2, cm, x, r.maxY - 1, cm, kBoxPillar);
        FillCells(r.minX + 2, r.maxY - 1, cm, r.maxX - 3, r.maxY, cm, kBoxPillar);
    }

    for (const std::int32_t offset : {-3, 3}) {
        const std::int32_t x = u + offset;
        for (std::int32_t j = 1; j <= 3; ++j) {
            const std::int32_t z = r.minZ + j;
            if (x < r.minX || x >= r.maxX || IsAisle(x, z) || !ColumnClear(x, z, r.minY, r.minY + 4)) continue;
            FillColumn(x, r.minY, z, r.minY + 1, kBoxAccent);
            FillColumn(x, r.minY + 1, z, r.minY + 4, kBoxPillar);
            if (lamps > 0) {
                FillColumn(x, r.minY + 4, z, r.minY + 5, kBoxLamp);
                --lamps;
            }
            break;
        }
    }

    doorPaths.clear();
    for (const DungeonDoor& d : plan.doors) {
        if (d.room != roomIndex) continue;
        std::int32_t sx = 0;
        std::int32_t sz = 0;
        if (d.axis == kDoorInZWall) {
            sz = d.z < r.minZ ? 1 : -1;
        } else {
            sx = d.x < r.minX ? 1 : -1;
        }
        for (std::int32_t t = 0; t <= 3; ++t) AddAcrossDoor(d, d.x + t * sx, d.z + t * sz);
    }

    bool linkStonePlaced = false;
    const std::int32_t pz = r.minZ + 4;
    bool platform = pz + 2 < r.maxZ;
    for (std::int32_t x = u - 1; x <= u + 1 && platform; ++x) {
        for (std::int32_t z = pz; z <= pz + 1 && platform; ++z) platform = IsFreeColumnRange(x, z, r.minY, r.minY + 2);
    }
    if (platform) {
        FillCells(u - 1, r.minY, pz, u + 1, r.minY + 1, pz + 1, kBoxAccent);
        linkStonePlaced = TryPlacePiece(kCatalogue[kLinkStone], u, r.minY + 1, pz + 1, 0);
        for (std::int32_t z = r.minZ; z + 1 < pz; z += 2) TryPlacePiece(kCatalogue[kRedRunnerCarpet], u, r.minY, z, 0);
    }

    // Every fourth step down the stair, from the second, gets a point in the stair's side wall.
    std::vector<Vector3i> points;
    const Vector3i doorCell{stairDoor.x, stairDoor.y, stairDoor.z};
    std::int32_t steps = 0;
    for (std::size_t i = 0; i + 1 < plan.cells.size() && !(plan.cells[i] == doorCell); ++i) {
        const Vector3i& c = plan.cells[i];
        if (plan.cells[i + 1].y != c.y - 1) continue;
        ++steps;
        if (steps % 4 == 2) points.push_back({c.x - 2, c.y + 2, c.z});
    }
    for (std::size_t q = 0; q < points.size(); ++q) {
        if (!SpreadsLightTo(q, points.size(), lamps)) continue;
        const Vector3i& p = points[q];
        AppendBox({p.x, p.y, p.z, p.x + 1, p.y + 1, p.z + 1, 0}, kBoxWallLight);
    }
    return linkStonePlaced;
}

// Lights along the corridors and the stair, shrines in wall niches and rubble by broken
// columns, after the stairwells have taken their share of the lights.
void Furnisher::DressWalkways()
{
    XorShift32 walkway;
    walkway.Seed((plan.siteKey * kWalkwayStreamMix) ^ kWalkwayStreamSalt);
    const std::int32_t spacing = mine ? 4 : 5;
    const bool requireStraight = !mine;
    const auto count = static_cast<std::int32_t>(plan.cells.size());
    const auto offset = [&](std::int32_t i, int axis, std::int32_t o) {
        const Vector3i& c = plan.cells[static_cast<std::size_t>(i)];
        if (axis == kCellAlongZ) return Column{c.x + o, c.z};
        if (axis == kCellAlongX) return Column{c.x, c.z + o};
        return Column{c.x, c.z};
    };
    const auto insideRoom = [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        for (const DungeonRoom& r : plan.rooms) {
            if (x >= r.minX - 1 && x <= r.maxX && z >= r.minZ - 1 && z <= r.maxZ && y >= r.minY - 1 && y <= r.maxY) {
                return true;
            }
        }
        return false;
    };
    const auto positionKey = [&](std::int32_t i) {
        const Vector3i& c = plan.cells[static_cast<std::size_t>(i)];
        return CellKey(c.x, c.y, c.z);
    };

    std::vector<std::int32_t> candidates;
    std::unordered_set<std::uint64_t> seen;
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t coord = 0;
        if (!IsCorridorCellOnGrid(plan, i, spacing, requireStraight, coord) || FloorDiv(coord, spacing) % 2 != 0) {
            continue;
        }
        if (mine) {
            const std::int32_t y = plan.cells[static_cast<std::size_t>(i)].y;
            if (i == 0 || i + 1 >= count || plan.cells[static_cast<std::size_t>(i - 1)].y != y ||
                plan.cells[static_cast<std::size_t>(i + 1)].y != y) {
                continue;
            }
        }
        if (seen.insert(positionKey(i)).second) candidates.push_back(i);
    }
    const std::int32_t lightsToSpread = std::max(0, budget);
    for (std::size_t q = 0; q < candidates.size(); ++q) {
        if (!SpreadsLightTo(q, candidates.size(), lightsToSpread)) continue;
        const std::int32_t i = candidates[q];
        const auto at = static_cast<std::size_t>(i);
        const std::int32_t side = mine && at < plan.cellMarks.size() ? plan.cellMarks[at] + 1 : 2;
        const Column c = offset(i, CorridorCellAxis(plan, i), side);
        const std::int32_t y = plan.cells[at].y + (mine ? 2 : 3);
        if (insideRoom(c.x, y, c.z)) continue;
        AppendBox({c.x, y, c.z, c.x + 1, y + 1, c.z + 1, 0}, kBoxWallLight);
        --budget;
    }

    if (!mine) {
        seen.clear();
        for (std::int32_t i = 0; i < count; ++i) {
            std::int32_t coord = 0;
            if (!IsCorridorCellOnGrid(plan, i, 1, requireStraight, coord) || PosMod5(coord) != 2) continue;
            if (!seen.insert(positionKey(i)).second) continue;
            if (walkway.Unit() > 0.5f) continue;
            const int axis = CorridorCellAxis(plan, i);
            const std::int32_t side = FloorDiv(coord, 5) & 1;
            const Column c = offset(i, axis, side == 1 ? 3 : -3);
            const std::int32_t y = plan.cells[static_cast<std::size_t>(i)].y + 1;
            if (IsReserved(c.x, y, c.z) || IsReserved(c.x, y + 1, c.z)) continue;
            if (floodAll) {
                FillColumn(c.x, y, c.z, y + 2, kBoxOpening);
                FillColumn(c.x, y, c.z, y + 1, kBoxCoral);
                continue;
            }
            std::uint8_t rotation = 0;
            if (axis == kCellAlongZ) {
                rotation = side == 1 ? 3 : 1;
            } else {
                rotation = side == 1 ? 2 : 0;
            }
            const float pick = walkway.Unit();
            std::size_t piece = kBonePile;
            if (pick < 0.15f && budget > 0) {
                piece = kBrassTableCandlestick;
            } else if (pick < 0.6f) {
                piece = kCrystalSkullPedestal;
            }
            if (!TryPlacePieceFree(kCatalogue[piece], c.x, y, c.z, rotation)) continue;
            FillColumn(c.x, y, c.z, y + 2, kBoxOpening);
            if (piece == kBrassTableCandlestick) --budget;
        }
    }

    if (floodAll) return;
    const DungeonTheme& theme = definition.theme;
    const bool mossy = !mine && (theme.accent == kMushroomBrownBlock || theme.accent == kBushLeavesBlock ||
                                 theme.wall == kMossyStoneBlock);
    const auto onGrid = [&](std::int32_t i, std::int32_t& coord) {
        return IsCorridorCellOnGrid(plan, i, 1, requireStraight, coord);
    };
    constexpr std::int32_t kRubbleRunCells = 12;
    for (std::int32_t j = 0; j < count;) {
        std::int32_t coord = 0;
        if (!onGrid(j, coord)) {
            ++j;
            continue;
        }
        const int axis = CorridorCellAxis(plan, j);
        std::int32_t k = j;
        while (k + 1 < count && onGrid(k + 1, coord) && CorridorCellAxis(plan, k + 1) == axis) ++k;
        const std::int32_t length = k - j + 1;
        if (length >= kRubbleRunCells && walkway.Unit() < 0.2f) {
            std::int32_t m = j + length / 2;
            while (m + 1 < k && onGrid(m, coord) && PosMod5(coord) != 3) ++m;
            if (m + 1 < k && onGrid(m, coord) && PosMod5(coord) == 3) {
                const std::int32_t sign = (walkway.Next() & 1u) != 0 ? 1 : -1;
                const std::int32_t y = plan.cells[static_cast<std::size_t>(m)].y;
                const Column p1 = offset(m, axis, 2 * sign);
                const Column p2 = offset(m, axis, sign);
                const Column p3 = offset(m + 1, axis, 2 * sign);
                if (!IsReserved(p1.x, y, p1.z) && !IsReserved(p1.x, y + 1, p1.z) && !IsReserved(p2.x, y, p2.z) &&
                    !IsReserved(p3.x, y, p3.z)) {
                    FillColumn(p1.x, y, p1.z, y + 2, kBoxWallMix);
                    if (mossy) FillColumn(p1.x, y + 2, p1.z, y + 4, kBoxRoots);
                    const auto rotation = static_cast<std::uint8_t>(walkway.Next() & 3u);
                    TryPlacePieceFree(kCatalogue[kRubble], p2.x, y, p2.z, rotation);
                    TryPlacePieceFree(kCatalogue[kRubble], p3.x, y, p3.z, rotation);
                }
            }
        }
        j = k + 1;
    }
}

}  // namespace

const char* DungeonBannerName(std::string_view faction)
{
    if (faction == "undead" || faction == "cultists") return "war_banner";
    if (faction == "goblins" || faction == "kobolds" || faction == "lizardfolk") return "war_banner_esmeralda";
    return "war_banner_azur";
}

const char* DungeonSarcophagusName(BlockId wallBlock)
{
    if (wallBlock == kSandstoneBlock) return "sarcophagus_arenisca";
    if (wallBlock == kMarbleBlock) return "sarcophagus_marmol";
    return "sarcophagus";
}

const PieceTemplate* DungeonPieceCatalogue(std::size_t& count)
{
    count = kCatalogue.size();
    return kCatalogue.data();
}

void FurnishDungeonRooms(DungeonPlan& plan)
{
    if (plan.definition == nullptr) return;
    Furnisher f{plan, *plan.definition};
    f.mine = f.definition.style == kDungeonStyleMine;
    f.floodAll = f.definition.flood == kDungeonFloodAll;
    f.main.Seed((plan.siteKey * kMainStreamMix) ^ kMainStreamSalt);

    for (const DungeonDoor& door : plan.doors) {
        for (std::int32_t x = door.x - 2; x <= door.x + 2; ++x) {
            for (std::int32_t z = door.z - 2; z <= door.z + 2; ++z) {
                for (std::int32_t y = door.y; y <= door.y + 4; ++y) f.Reserve(x, y, z);
            }
        }
    }
    f.banner = CatalogueEntry(DungeonBannerName(f.definition.faction));
    f.sarcophagus = CatalogueEntry(DungeonSarcophagusName(f.definition.theme.wall));
    if (plan.extended) {
        for (const DungeonRoom& r : plan.rooms) {
            if (r.kind == kRoomOrdinary) f.budget += LightSlotsOf(r);
        }
    }

    for (std::size_t i = 0; i < plan.rooms.size(); ++i) {
        const DungeonRoom r = plan.rooms[i];
        f.room = &plan.rooms[i];
        f.roomIndex = i;
        const bool flooded =
            f.floodAll || (f.definition.flood == kDungeonFloodArena && r.kind == kRoomBoss);
        f.ReserveByKind(r);
        const bool plain = r.kind == kRoomOrdinary && !f.mine && !flooded;
        f.aisles.clear();
        f.used.clear();
        if (plan.extended) f.MarkAisles();
        if (plan.extended && r.kind == kRoomOrdinary) f.DressOrdinaryRoom(plain);
        if (plan.extended && r.kind == kRoomBoss) f.DressBossRoom(flooded);
        bool linkStonePlaced = false;
        if (plan.extended && r.kind == kRoomEntrance && !plan.doors.empty()) linkStonePlaced = f.DressEntranceRoom();
        if (plan.extended && r.kind == kRoomOrdinary && !flooded) f.CornerFeature(plain);
        f.CommonDressing(plan.rooms[i], flooded, plain, linkStonePlaced);
    }
    for (const DungeonStairwell& s : plan.stairwells) f.DressStairwell(s);
    if (plan.extended && !plan.cellMarks.empty()) f.DressWalkways();
}
