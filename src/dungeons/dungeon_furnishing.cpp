#include "dungeons/dungeon_furnishing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "core/random.h"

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
            int doorSide = 0;
            std::int32_t at = 0;
            if (d.axis == kDoorInZWall) {
                doorSide = d.z >= room->minZ ? 1 : 0;
                at = doorSide == 1 ? room->maxX - 1 - d.x : d.x - room->minX;
            } else {
                doorSide = d.x >= room->minX ? 3 : 2;
                at = doorSide == 3 ? d.z - room->minZ : room->maxZ - 1 - d.z;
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
        for (const std::int32_t y : trimRows) {
            AppendBox({r.minX - 1, y, r.minZ - 1, r.maxX + 1, y + 1, r.minZ, 0}, kBoxTrim);
            AppendBox({r.minX - 1, y, r.maxZ, r.maxX + 1, y + 1, r.maxZ + 1, 0}, kBoxTrim);
            AppendBox({r.minX - 1, y, r.minZ, r.minX, y + 1, r.maxZ, 0}, kBoxTrim);
            AppendBox({r.maxX, y, r.minZ, r.maxX + 1, y + 1, r.maxZ, 0}, kBoxTrim);
        }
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
        if (plan.extended && r.kind == kRoomOrdinary && !flooded) f.CornerFeature(plain);
        f.CommonDressing(plan.rooms[i], flooded, plain, false);
    }
    for (const DungeonStairwell& s : plan.stairwells) f.DressStairwell(s);
}
