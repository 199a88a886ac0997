/*
 * Writes the blocks of one planned dungeon into a single 32 by 32 column, clipping to that column
 * so a dungeon that spans several is built piece by piece. CarveDungeon copies the plan's theme
 * into a Carver and runs numbered passes over rooms, corridor cells, shafts and details, and the
 * Carver's helpers turn world positions into column cells. Later passes overwrite earlier ones, so
 * their order matters: solid shells come first, then the hollows that join them, then decoration,
 * with locked doors last. Pattern choices hash world coordinates, and no pass reads a block at
 * another x, z than the one it writes, so neighbouring columns meet without sharing state.
 */
#include "worldgen/dungeon_carving.h"

#include <algorithm>
#include <cstdlib>

#include "worldgen/cell_hash.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kEdge = 32;
// A coarse filter only: Local still clips each single block, so a larger value costs time but
// can't cause a write outside the column.
constexpr std::int32_t kReach = 2;  // elements are looked at within the column widened by this

// Working state for one CarveDungeon call. It borrows the column view and the surface array, so it
// must not outlive them.
struct Carver {
    ColumnView column;
    // Surface heights for the column's 32 by 32 cells, indexed lz * 32 + lx; Shell reads it for
    // any cell that passes Local.
    const std::int32_t* surface;
    std::int32_t x0, z0;
    // Both bounds are exclusive: a block is touched only when yLow < y < yTop.
    std::int32_t yLow, yTop;
    DungeonStyle style;
    DungeonFlood flood;
    // Set when plan.extended is nonzero. It makes alternate wall blocks rarer, adds corridor
    // arches, limits wall lights to treasure rooms, drops the boss room's corner pillars and picks
    // the larger surface gate.
    bool newRules;
    // When set, furniture footprints are written and the lit pedestals in treasure and entrance
    // rooms are left out.
    bool settlementHook;
    BlockId wall, wallAlt, floor, ceiling, pillar, light, accent, ore, oreAlt;
    // Substitutes worked out in CarveDungeon from the theme blocks above, for places where a
    // glowing block, or for accentP also a partial, passable or leaf block, is not wanted.
    BlockId wallAltP, pillarP, accentP, trim, fill;

    // Turns a world position into column cells and is the one place where writes are clipped. The
    // subtraction is done in 64 bits so that far apart coordinates can't overflow. With x0 = -64,
    // x = -33 gives lx 31 and x = -32 is refused. lx and lz are left untouched on failure.
    bool Local(std::int32_t x, std::int32_t y, std::int32_t z, int& lx, int& lz) const
    {
        const std::int64_t ax = static_cast<std::int64_t>(x) - x0;
        const std::int64_t az = static_cast<std::int64_t>(z) - z0;
        if (ax < 0 || az < 0 || ax >= kEdge || az >= kEdge || y <= yLow || y >= yTop) return false;
        lx = static_cast<int>(ax);
        lz = static_cast<int>(az);
        return true;
    }

    // Reads air for anything outside the column or the height bounds, so a caller can't tell
    // "outside" from "empty". That is harmless while reads stay at the x, z being written.
    BlockId Get(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        int lx = 0, lz = 0;
        return Local(x, y, z, lx, lz) ? GetColumnBlock(column, lx, y, lz) : blocks::kAir;
    }

    // Overwrites whatever is there, open air above ground included; the hollowing passes depend on
    // this to cut through shells.
    void Plain(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id) const
    {
        int lx = 0, lz = 0;
        if (Local(x, y, z, lx, lz)) SetColumnBlock(column, lx, y, lz, id);
    }

    static bool Solid(BlockId b) { return b != blocks::kAir && !IsPassableBlock(b); }

    // Places walls, floors and ceilings. Deep down it replaces anything, so a cave crossing the
    // dungeon gets walled off. From one below the surface height upward it replaces only solid
    // blocks other than leaves and logs, so no wall hangs in open air or cuts into a tree. With a
    // surface of 64, y 62 is written regardless and y 63 is checked.
    void Shell(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id) const
    {
        int lx = 0, lz = 0;
        if (!Local(x, y, z, lx, lz)) return;
        if (y >= surface[lz * kEdge + lx] - 1) {
            const BlockId b = GetColumnBlock(column, lx, y, lz);
            if (!Solid(b) || IsLeavesBlock(b) || IsTreeLogBlock(b)) return;
        }
        SetColumnBlock(column, lx, y, lz, id);
    }

    // Swaps the material of existing structure without filling openings: air and passable blocks
    // stay, as do furniture cells, and iron bars too when keepBars is set. It therefore has to run
    // after the hollows are cut, or doorways would get posts in them.
    void SolidOnly(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id, bool keepBars = false) const
    {
        int lx = 0, lz = 0;
        if (!Local(x, y, z, lx, lz)) return;
        const BlockId b = GetColumnBlock(column, lx, y, lz);
        if (!Solid(b) || b == blocks::kFurniture || b == blocks::kFurnitureLight) return;
        if (keepBars && b == blocks::kIronBars) return;
        SetColumnBlock(column, lx, y, lz, id);
    }

    // Needs an air cell above a block that isn't passable, so a rail never replaces something
    // already placed.
    void Rail(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        if (Get(x, y, z) == blocks::kAir && !IsPassableBlock(Get(x, y - 1, z))) Plain(x, y, z, blocks::kRail);
    }

    // Picks a wall block from a position hash in 0..99, so the same cell gets the same block
    // whichever pass or column asks. A mine with an ore turns 93..99 into ore, and a sunken
    // dungeon turns 92..99 into coral. Otherwise low values give wallAlt: a hash of 20 means
    // wallAlt under the old rules but wall under the new ones.
    BlockId W(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        // The casts to unsigned let negative coordinates wrap in a defined way.
        const std::uint32_t v = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                                static_cast<std::uint32_t>(z) * 0xCB1AB31Fu;
        const std::uint32_t h = MixHash(v ^ 0x8C0794ABu) % 100u;
        if (style == kDungeonStyleMine && ore != 0 && h >= 93) return ore;
        if (style == kDungeonStyleSunken && h >= 92) {
            // Adds 0..3 to kCoralPink, so the four coral ids must stay consecutive. The second
            // salt keeps the colour independent of the roll that chose coral.
            return static_cast<BlockId>(blocks::kCoralPink + (MixHash(v ^ 0x2A3F0E64u) & 3u));
        }
        return h < (newRules ? 10u : 30u) ? wallAlt : wall;
    }

    // Inclusive box [ax0, ax1] x [az0, az1] comes within the widened column.
    bool Near(std::int64_t ax0, std::int64_t az0, std::int64_t ax1, std::int64_t az1) const
    {
        // With x0 = 64, boxes that touch x 62..97 pass. Both ends are inclusive, which is why
        // callers with exclusive maxima pass max - 1 when they test only the inside.
        return ax1 >= std::int64_t{x0} - kReach && ax0 <= std::int64_t{x0} + kEdge - 1 + kReach &&
               az1 >= std::int64_t{z0} - kReach && az0 <= std::int64_t{z0} + kEdge - 1 + kReach;
    }
};

// Mixes position as W does, but with a caller's salt, so different decorations don't fall on
// matching cells.
std::uint32_t SpeckHash(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t salt)
{
    return MixHash(static_cast<std::uint32_t>(z) * 0xCB1AB31Fu ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                   static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ salt);
}

// Direction of the walkway at cell i: 0 along x, 1 along z, 2 corner or lone cell.
int PathDirection(const DungeonPlan& plan, std::size_t i)
{
    const Vector3i& c = plan.cells[i];
    // Consecutive cells count as connected only when they are exactly one step apart in x or z. A
    // jump in the list therefore ends a corridor, while a change in y alone doesn't matter.
    const bool prevAdj = i > 0 && std::abs(plan.cells[i - 1].x - c.x) + std::abs(plan.cells[i - 1].z - c.z) == 1;
    const bool nextAdj =
        i + 1 < plan.cells.size() && std::abs(plan.cells[i + 1].x - c.x) + std::abs(plan.cells[i + 1].z - c.z) == 1;
    // An adjacent cell with the same x must differ in z, so that step runs along z.
    const int p = prevAdj && plan.cells[i - 1].x == c.x ? 1 : 0;
    const int n = nextAdj && plan.cells[i + 1].x == c.x ? 1 : 0;
    if (!prevAdj && !nextAdj) return 2;
    if (!nextAdj) return p;
    if (!prevAdj) return n;
    // Cells (0,0), (1,0), (1,1): at the middle one the step in runs along x (0) and the step out
    // along z (1), so it is a corner, 2.
    return p == n ? p : 2;
}

// Half width of the corridor at a cell: 1 gives a passage three blocks wide, 2 gives five. Cells
// without a mark count as 1.
std::int32_t Width(const DungeonPlan& plan, std::size_t i)
{
    return i < plan.cellMarks.size() ? plan.cellMarks[i] : 1;
}

// Tells whether a room holds water at floor level. Under full flooding step 5 leaves the top layer
// of an ordinary room as air, so a room one block high stays dry and must return false here.
bool RoomFlooded(const Carver& k, const DungeonRoom& r)
{
    if (k.flood == kDungeonFloodArena) return r.kind == kRoomBoss;
    if (k.flood == kDungeonFloodAll) return r.maxY - r.minY > 1 || r.kind == kRoomBoss;
    return false;
}

}  // namespace

void CarveDungeon(const WorldGenerator& generator, const DungeonPlan& plan, std::int32_t x0, std::int32_t z0,
                  ColumnView column, const std::int32_t* surface)
{
    if (plan.definition == nullptr) return;
    const DungeonDefinition& def = *plan.definition;
    Carver k{};
    k.column = column;
    k.surface = surface;
    k.x0 = x0;
    k.z0 = z0;
    // As the bounds are exclusive, the lowest writable y is -445 or 3 and the highest is 190 or
    // 318.
    k.yLow = threadGeneration.deepRange ? -446 : 2;
    k.yTop = generator.lowHeight ? 191 : 319;
    k.style = def.style;
    k.flood = def.flood;
    k.newRules = plan.extended != 0;
    k.settlementHook = generator.settlementHook;
    const DungeonTheme& t = def.theme;
    k.wall = t.wall, k.wallAlt = t.wallAlt, k.floor = t.floor, k.ceiling = t.ceiling, k.pillar = t.pillar;
    k.light = t.light, k.accent = t.accent, k.ore = t.ore, k.oreAlt = t.oreAlt;
    k.wallAltP = IsGlowingBlock(k.wallAlt) ? k.wall : k.wallAlt;
    k.pillarP = IsGlowingBlock(k.pillar) ? k.wall : k.pillar;
    // The accent serves as a building block in floors and arches only if it is a full,
    // opaque-style block by these tests; otherwise the pillar substitute stands in. An accent of 0
    // means the theme has none.
    k.accentP = (k.accent != 0 && !IsPassableBlock(k.accent) && !IsPartialBlock(k.accent) && !IsLeavesBlock(k.accent) &&
                 !IsGlowingBlock(k.accent))
                    ? k.accent
                    : k.pillarP;
    k.trim = (k.accent == blocks::kBushLeaves || k.accent == blocks::kMushroomBrown || k.wall == blocks::kMossyStone)
                 ? blocks::kMangroveWood
                 : k.wallAltP;
    // Arena flooding leaves this as air, because step 5 puts water in the boss room itself and the
    // corridors stay dry.
    k.fill = k.flood == kDungeonFloodAll ? blocks::kWater : blocks::kAir;
    if (!k.Near(plan.minX, plan.minZ, plan.maxX, plan.maxZ)) return;

    // 1. Room shells.
    for (const DungeonRoom& r : plan.rooms) {
        // Room minima are inclusive and maxima exclusive for the inside. With minX 10 and maxX 16
        // the inside is 10..15 and the walls stand at 9 and 16. The whole box is filled here, and
        // step 5 hollows it once all corridor and shaft shells are down, so no shell blocks a
        // join.
        if (!k.Near(r.minX - 1, r.minZ - 1, r.maxX, r.maxZ)) continue;
        for (std::int32_t y = r.minY - 1; y <= r.maxY; ++y) {
            for (std::int32_t z = r.minZ - 1; z <= r.maxZ; ++z) {
                for (std::int32_t x = r.minX - 1; x <= r.maxX; ++x) {
                    k.Shell(x, y, z, y == r.minY - 1 ? k.floor : y == r.maxY ? k.ceiling : k.W(x, y, z));
                }
            }
        }
    }
    // 2. Corridor shells.
    const std::size_t cellCount = plan.cells.size();
    // Worked out once, as steps 2, 6, 9 and 10 all need it.
    std::vector<int> directions(cellCount);
    for (std::size_t i = 0; i < cellCount; ++i) directions[i] = PathDirection(plan, i);
    for (std::size_t i = 0; i < cellCount; ++i) {
        const Vector3i& c = plan.cells[i];
        const std::int32_t w = Width(plan, i);
        if (!k.Near(c.x - w - 1, c.z - w - 1, c.x + w + 1, c.z + w + 1)) continue;
        const int d = directions[i];
        // A straight cell writes only a slice across its direction, since its neighbours supply
        // the rest, while a corner or lone cell writes a full square. With w = 1 that is 1 by 5 or
        // 5 by 5 blocks, walls included.
        const std::int32_t ur = d != 0 ? w + 1 : 0;
        const std::int32_t tr = d != 1 ? w + 1 : 0;
        const bool striped = d != 2 && w == 2 && k.style != kDungeonStyleMine;
        for (std::int32_t u = -ur; u <= ur; ++u) {
            for (std::int32_t tt = -tr; tt <= tr; ++tt) {
                const std::int32_t x = c.x + u;
                const std::int32_t z = c.z + tt;
                BlockId floorBlock = k.floor;
                if (striped) {
                    // u is the x offset and tt the z offset, so which one runs across depends on
                    // the direction. The stripe uses the world coordinate, which keeps the
                    // alternation unbroken from cell to cell and across column borders.
                    const std::int32_t cross = d == 1 ? u : tt;
                    const std::int32_t along = d == 1 ? z : x;
                    if (std::abs(cross) == 2) {
                        floorBlock = k.wallAltP;
                    } else if (cross == 0 && (along & 1) == 0) {
                        floorBlock = k.accentP;
                    }
                }
                k.Shell(x, c.y - 1, z, floorBlock);
                for (std::int32_t y = c.y; y <= c.y + 3; ++y) k.Shell(x, y, z, k.W(x, y, z));
                // A wide corridor gets a thicker ceiling: for w = 2 layers c.y + 4 and c.y + 5, so
                // that step 6 can cut its arch into the lower one and still leave a roof.
                for (std::int32_t y = c.y + 4; y <= c.y + w + 3; ++y) k.Shell(x, y, z, k.ceiling);
            }
        }
    }
    // 4. Shaft shells.
    for (const DungeonStairwell& s : plan.stairwells) {
        const std::int32_t r = s.radius;
        if (!k.Near(s.centreX - r - 2, s.centreZ - r - 2, s.centreX + r + 2, s.centreZ + r + 2)) continue;
        for (std::int32_t dz = -r - 2; dz <= r + 2; ++dz) {
            for (std::int32_t dx = -r - 2; dx <= r + 2; ++dx) {
                // r * (r + 1) approximates (r + 0.5) squared in integers, and the shell applies it
                // to r + 1. For r = 2 the shell keeps squared distances up to 12 and step 8
                // hollows those up to 6, so offset (2, 1) is open and (2, 2) is wall.
                if (dx * dx + dz * dz > (r + 1) * (r + 2)) continue;
                const std::int32_t x = s.centreX + dx;
                const std::int32_t z = s.centreZ + dz;
                for (std::int32_t y = s.lowY - 1; y <= s.topY; ++y) {
                    k.Shell(x, y, z, y == s.lowY - 1 ? k.floor : y == s.topY ? k.ceiling : k.W(x, y, z));
                }
            }
        }
    }
    // 5. Room insides.
    for (const DungeonRoom& r : plan.rooms) {
        if (!k.Near(r.minX, r.minZ, r.maxX - 1, r.maxZ - 1)) continue;
        for (std::int32_t y = r.minY; y < r.maxY; ++y) {
            BlockId id = blocks::kAir;
            if (k.flood == kDungeonFloodAll) {
                // Full flooding leaves an air layer under the ceiling of ordinary rooms, while a
                // boss room is filled to the top.
                id = (y == r.maxY - 1 && r.kind != kRoomBoss) ? blocks::kAir : blocks::kWater;
            } else if (k.flood == kDungeonFloodArena && r.kind == kRoomBoss) {
                id = blocks::kWater;
            }
            for (std::int32_t z = r.minZ; z < r.maxZ; ++z) {
                for (std::int32_t x = r.minX; x < r.maxX; ++x) k.Plain(x, y, z, id);
            }
        }
    }
    // 6. Corridor insides, arched above the fourth layer.
    for (std::size_t i = 0; i < cellCount; ++i) {
        const Vector3i& c = plan.cells[i];
        const std::int32_t w = Width(plan, i);
        if (!k.Near(c.x - w, c.z - w, c.x + w, c.z + w)) continue;
        const int d = directions[i];
        const std::int32_t ur = d != 0 ? w : 0;
        const std::int32_t tr = d != 1 ? w : 0;
        for (std::int32_t u = -ur; u <= ur; ++u) {
            for (std::int32_t tt = -tr; tt <= tr; ++tt) {
                // The middle three by three rises to c.y + w + 2 and the rest stops at c.y + 3.
                // For w = 1 everything is four high; for w = 2 the centre is five high with
                // four-high sides.
                const std::int32_t top = (std::abs(u) <= 1 && std::abs(tt) <= 1) ? c.y + w + 2 : c.y + 3;
                for (std::int32_t y = c.y; y <= top; ++y) k.Plain(c.x + u, y, c.z + tt, k.fill);
            }
        }
    }
    // 8. Shaft insides.
    for (const DungeonStairwell& s : plan.stairwells) {
        const std::int32_t r = s.radius;
        if (!k.Near(s.centreX - r, s.centreZ - r, s.centreX + r, s.centreZ + r)) continue;
        for (std::int32_t dz = -r; dz <= r; ++dz) {
            for (std::int32_t dx = -r; dx <= r; ++dx) {
                if (dx * dx + dz * dz > r * (r + 1)) continue;
                for (std::int32_t y = s.lowY; y < s.topY; ++y) {
                    const BlockId id = (y == s.topY - 1 && k.flood == kDungeonFloodAll) ? blocks::kAir : k.fill;
                    k.Plain(s.centreX + dx, y, s.centreZ + dz, id);
                }
            }
        }
    }
    // 9. Mines: rails, supports, tracks and room timber.
    if (k.style == kDungeonStyleMine) {
        for (std::size_t i = 0; i < cellCount; ++i) {
            const Vector3i& c = plan.cells[i];
            if (!k.Near(c.x - 4, c.z - 4, c.x + 4, c.z + 4)) continue;
            // Cells on the inner part of a planned track's centre line get no rail of their own,
            // because the loop over plan.rails lays lines on both sides of it.
            bool onTrack = false;
            for (const DungeonRail& rail : plan.rails) {
                for (std::int32_t s = 1; s <= rail.count - 2 && !onTrack; ++s) {
                    onTrack = rail.y == c.y && rail.x + s * rail.dx == c.x && rail.z + s * rail.dz == c.z;
                }
            }
            if (!onTrack) k.Rail(c.x, c.y, c.z);
            const int d = directions[i];
            const std::int32_t along = d == 1 ? c.z : c.x;
            // Supports stand where the world coordinate is a multiple of 4, negative ones
            // included, so the spacing carries on across columns.
            if (d == 2 || (along & 3) != 0) continue;
            const std::int32_t w = Width(plan, i);
            for (std::int32_t off = -(w + 1); off <= w + 1; ++off) {
                const std::int32_t x = d == 1 ? c.x + off : c.x;
                const std::int32_t z = d == 1 ? c.z : c.z + off;
                if (std::abs(off) == w + 1) {
                    // Posts replace the wall blocks just outside the passage and the beam replaces
                    // the ceiling's top layer. SolidOnly leaves a gap where the side opens into a
                    // room or another corridor.
                    for (std::int32_t y = c.y; y <= c.y + w + 2; ++y) k.SolidOnly(x, y, z, k.pillar);
                }
                k.SolidOnly(x, c.y + w + 3, z, k.pillar);
            }
        }
        for (const DungeonRail& rail : plan.rails) {
            for (std::int32_t i = 0; i < rail.count; ++i) {
                const std::int32_t px = rail.x + i * rail.dx;
                const std::int32_t pz = rail.z + i * rail.dz;
                // The two lines lie on opposite sides of the centre line, at right angles to (dx,
                // dz). For dx = 1, dz = 0, side = 1 the first runs at z + 1 and the second at z -
                // 1.
                const std::int32_t ax = px - rail.side * rail.dz;
                const std::int32_t az = pz + rail.side * rail.dx;
                const std::int32_t bx = px + rail.side * rail.dz;
                const std::int32_t bz = pz - rail.side * rail.dx;
                k.Rail(ax, rail.y, az);
                // The second line stops two cells short at each end: with count 12 it covers i =
                // 2..9 while the first covers 0..11.
                if (i > 1 && i < rail.count - 2) k.Rail(bx, rail.y, bz);
                // Picks i = 5, 11, 17 and so on, keeping at least four cells after it: count 16
                // gives 5 and 11, count 15 only 5.
                if (i > 4 && i + 4 < rail.count && (i - 5) % 6 == 0 && k.Get(ax, rail.y + 1, az) == blocks::kAir) {
                    k.Plain(ax, rail.y + 1, az, k.pillar);
                }
            }
        }
        for (const DungeonRoom& r : plan.rooms) {
            if (!k.Near(r.minX - 1, r.minZ - 1, r.maxX, r.maxZ)) continue;
            for (std::int32_t x = r.minX; x < r.maxX; ++x) {
                // Timber frames follow the same multiple-of-4 rule as the corridor supports: a
                // beam across the ceiling and posts in the two z walls, with doorways left open by
                // SolidOnly.
                if ((x & 3) != 0) continue;
                for (std::int32_t z = r.minZ - 1; z <= r.maxZ; ++z) k.SolidOnly(x, r.maxY, z, k.pillar);
                for (std::int32_t y = r.minY; y < r.maxY; ++y) {
                    k.SolidOnly(x, y, r.minZ - 1, k.pillar);
                    k.SolidOnly(x, y, r.maxZ, k.pillar);
                }
            }
        }
    }
    // 10. Arches along widened stretches.
    if (k.newRules && k.style != kDungeonStyleMine) {
        for (std::size_t i = 0; i < cellCount; ++i) {
            std::int32_t coord = 0;
            if (!IsCorridorCellOnGrid(plan, static_cast<std::int32_t>(i), 5, true, coord)) continue;
            const Vector3i& c = plan.cells[i];
            if (!k.Near(c.x - 2, c.z - 2, c.x + 2, c.z + 2)) continue;
            const int d = directions[i];
            auto at = [&](std::int32_t off, std::int32_t y, BlockId id) {
                k.Plain(d == 1 ? c.x + off : c.x, y, d == 1 ? c.z : c.z + off, id);
            };
            // Posts take the outer lanes of a five-wide corridor and the top sits in its raised
            // centre layer, leaving an opening three wide and four high.
            for (std::int32_t y = c.y; y <= c.y + 3; ++y) at(-2, y, k.pillarP), at(2, y, k.pillarP);
            at(-1, c.y + 4, k.pillarP), at(0, c.y + 4, k.accentP), at(1, c.y + 4, k.pillarP);
        }
    }
    // 11. Boxes.
    for (const DungeonBox& b : plan.boxes) {
        if (!k.Near(b.minX, b.minZ, b.maxX - 1, b.maxZ - 1)) continue;
        for (std::int32_t y = b.minY; y < b.maxY; ++y) {
            for (std::int32_t z = b.minZ; z < b.maxZ; ++z) {
                for (std::int32_t x = b.minX; x < b.maxX; ++x) {
                    // Kinds 6, 7 and 8 only change the material of solid blocks and spare iron
                    // bars; the others overwrite, with kind 12 first checking the block below.
                    // Overlapping boxes thus resolve in plan order. An unlisted kind places
                    // nothing.
                    switch (b.kind) {
                    case 0: k.Plain(x, y, z, k.pillarP); break;
                    case 1: k.Plain(x, y, z, k.W(x, y, z)); break;
                    case 2: k.Plain(x, y, z, blocks::kIronBars); break;
                    case 3: k.Plain(x, y, z, k.fill); break;
                    case 4:
                        // Hashes the box's minY instead of y, so each vertical stack of coral has
                        // one colour.
                        k.Plain(x, y, z,
                                static_cast<BlockId>(blocks::kCoralPink + (SpeckHash(x, b.minY, z, 0x4E57B8Fu) & 3u)));
                        break;
                    case 5: k.Plain(x, y, z, blocks::kKelp); break;
                    case 6: k.SolidOnly(x, y, z, k.wallAltP, true); break;
                    case 7: k.SolidOnly(x, y, z, k.pillarP, true); break;
                    case 8: k.SolidOnly(x, y, z, k.light, true); break;
                    case 9: k.Plain(x, y, z, k.ceiling); break;
                    case 10: k.Plain(x, y, z, k.accentP); break;
                    case 11: k.Plain(x, y, z, k.trim); break;
                    case 12:
                        if (Carver::Solid(k.Get(x, y - 1, z))) k.Plain(x, y, z, blocks::kWater);
                        break;
                    case 13: k.Plain(x, y, z, k.wallAltP); break;
                    case 14: k.Plain(x, y, z, k.light); break;
                    case 15: k.Plain(x, y, z, k.style == kDungeonStyleMine ? blocks::kFence : blocks::kIronBars); break;
                    default: break;
                    }
                }
            }
        }
    }
    // 12. Secret rooms: shell, hollow, cracked wall blocks and the chest.
    for (const DungeonSecretRoom& v : plan.secretRooms) {
        // Shell and hollow are written together here, after corridors and rooms were opened, so a
        // secret room's shell that overlaps one of them closes it again. The inside is air even in
        // a flooded dungeon.
        if (!k.Near(v.minX - 3, v.minZ - 3, v.maxX + 2, v.maxZ + 2)) continue;
        for (std::int32_t y = v.minY - 1; y <= v.maxY; ++y) {
            for (std::int32_t z = v.minZ - 1; z <= v.maxZ; ++z) {
                for (std::int32_t x = v.minX - 1; x <= v.maxX; ++x) {
                    const bool inside = x >= v.minX && x < v.maxX && y >= v.minY && y < v.maxY && z >= v.minZ &&
                                        z < v.maxZ;
                    if (inside) {
                        k.Plain(x, y, z, blocks::kAir);
                    } else {
                        k.Shell(x, y, z, y == v.minY - 1 ? k.floor : y == v.maxY ? k.ceiling : k.W(x, y, z));
                    }
                }
            }
        }
        // Must follow the shell, which would otherwise cover these blocks with plain wall.
        for (const Vector3i& c : v.wall) k.Plain(c.x, c.y, c.z, blocks::kCrackedWall);
        k.Plain(v.centre.x, v.centre.y, v.centre.z, blocks::kChest);
    }
    // 13. Traps; (s, t) is across and along the corridor.
    for (const DungeonTrap& trap : plan.traps) {
        // Covers both the pit's ring, two blocks out, and a dart launcher 2 * side blocks away.
        const std::int32_t reach = 2 * std::abs(trap.side) + 3;
        if (!k.Near(trap.x - reach, trap.z - reach, trap.x + reach, trap.z + reach)) continue;
        const std::int32_t a = trap.dx;
        const std::int32_t b = trap.dz;
        // Rotates (s, tt) into world axes. With dx = 1, dz = 0, the cell s = -1, tt = 2 lands at x
        // + 2, z + 1. The W calls below repeat this mapping because W needs world coordinates.
        auto cell = [&](std::int32_t s, std::int32_t tt, std::int32_t y, BlockId id, bool shell) {
            const std::int32_t x = trap.x + s * b + tt * a;
            const std::int32_t z = trap.z + tt * b - s * a;
            if (shell) {
                k.Shell(x, y, z, id);
            } else {
                k.Plain(x, y, z, id);
            }
        };
        const std::int32_t y = trap.y;
        if (trap.kind == 0) {
            for (std::int32_t tt = -1; tt <= 1; ++tt) {
                for (std::int32_t s = -1; s <= 1; ++s) {
                    cell(s, tt, y - 1, blocks::kCrackedFloor, false);
                    // The cell s = 0, tt = 1 is solid up to y - 2 and its neighbour s = -1 up to y
                    // - 3, forming two steps from the spikes up towards the cracked cover.
                    const bool post = s == 0 && tt == 1;
                    cell(s, tt, y - 2, post ? k.W(trap.x + s * b + tt * a, y - 2, trap.z + tt * b - s * a) : blocks::kAir,
                         false);
                    const bool ledge = (s == -1 && tt == 1) || post;
                    cell(s, tt, y - 3, ledge ? k.floor : blocks::kSpikes, false);
                    cell(s, tt, y - 4, k.floor, false);
                }
            }
            for (std::int32_t tt = -2; tt <= 2; ++tt) {
                for (std::int32_t s = -2; s <= 2; ++s) {
                    // Keeps only the outer ring of the 5 by 5 square, walling the pit below the
                    // corridor floor, which stays as it is at y - 1.
                    if (std::max(std::abs(s), std::abs(tt)) != 2) continue;
                    for (std::int32_t yy = y - 4; yy <= y - 2; ++yy) {
                        cell(s, tt, yy, k.W(trap.x + s * b + tt * a, yy, trap.z + tt * b - s * a), true);
                    }
                }
            }
        } else if (trap.kind == 1) {
            // The plate replaces a floor block. The launcher sits 2 * side cells across, by the
            // same mapping as cell, one above walking height.
            k.Plain(trap.x, y - 1, trap.z, blocks::kPressurePlate);
            k.Plain(trap.x + 2 * trap.side * b, y + 1, trap.z - 2 * trap.side * a, blocks::kDartLauncher);
        } else if (trap.kind == 3) {
            k.Plain(trap.x, y - 1, trap.z, blocks::kPoisonVent);
        }
    }
    // 14. Room dressing.
    for (const DungeonRoom& r : plan.rooms) {
        if (!k.Near(r.minX - 1, r.minZ - 1, r.maxX, r.maxZ)) continue;
        const std::int32_t cx = (r.minX + r.maxX) / 2;
        const std::int32_t cz = (r.minZ + r.maxZ) / 2;
        // Lamp height is three above the lowest inside layer, lowered in flat rooms: an inside
        // height of 6 gives minY + 3, a height of 4 gives minY + 2.
        const std::int32_t hL = r.minY + std::min(r.maxY - r.minY - 2, 3);
        auto lightOnWall = [&](std::int32_t x, std::int32_t z) {
            // Skips wall cells that have been opened to air, so no lamp floats in a dry doorway.
            if (k.Get(x, hL, z) != blocks::kAir) k.Plain(x, hL, z, k.light);
        };
        if (!k.newRules || r.kind == kRoomTreasure) {
            for (std::int32_t x = r.minX + 2; x < r.maxX - 1; x += 5) lightOnWall(x, r.minZ - 1), lightOnWall(x, r.maxZ);
            for (std::int32_t z = r.minZ + 2; z < r.maxZ - 1; z += 5) lightOnWall(r.minX - 1, z), lightOnWall(r.maxX, z);
        }
        if (k.accent != 0) {
            for (std::int32_t z = r.minZ + 1; z <= r.maxZ - 2; ++z) {
                for (std::int32_t x = r.minX + 1; x <= r.maxX - 2; ++x) {
                    // About 2 in 100 floor cells get an accent, and the loop bounds keep the cells
                    // next to the walls free.
                    if (SpeckHash(x, r.minY, z, 0xC876881Du) % 100u >= 2u) continue;
                    const BlockId here = k.Get(x, r.minY, z);
                    // Under the new rules an accent may fill only air or water, which protects
                    // boxes and other items already placed at floor level.
                    if (k.newRules && here != blocks::kAir && here != blocks::kWater) continue;
                    k.Plain(x, r.minY, z, k.accent);
                }
            }
        }
        if (RoomFlooded(k, r)) {
            if (r.kind == kRoomBoss) {
                k.Plain(cx - 5, r.minY, cz - 5, blocks::kBubbleCoral);
                k.Plain(cx + 4, r.minY, cz + 4, blocks::kBubbleCoral);
            } else {
                k.Plain(r.minX + 1, r.minY, r.maxZ - 2, blocks::kBubbleCoral);
            }
        }
        if (r.kind == kRoomBoss && !k.newRules) {
            // Each pair is the low corner of a 2 by 2 pillar that runs the room's full height.
            const std::int32_t corners[4][2] = {{cx - 7, cz - 6}, {cx + 6, cz - 7}, {cx - 7, cz + 6}, {cx + 6, cz + 6}};
            for (const auto& p : corners) {
                for (std::int32_t y = r.minY; y < r.maxY; ++y) {
                    for (std::int32_t dz = 0; dz < 2; ++dz) {
                        for (std::int32_t dx = 0; dx < 2; ++dx) k.Plain(p[0] + dx, y, p[1] + dz, k.pillar);
                    }
                }
            }
        }
        if (r.kind == kRoomTreasure) {
            // The chests at cz + 2 lie just beyond the ore pile below, which ends at cz + 1, so
            // the pile can't overwrite them.
            for (std::int32_t dx : {-2, 0, 2}) k.Plain(cx + dx, r.minY, cz + 2, blocks::kChest);
            if (k.style == kDungeonStyleMine && k.ore != 0) {
                for (std::int32_t y = r.minY; y <= r.minY + 3; ++y) {
                    for (std::int32_t z = cz - 2; z <= cz + 1; ++z) {
                        for (std::int32_t x = cx - 2; x <= cx + 1; ++x) {
                            // Equals SpeckHash with this salt, as the order of the XOR terms makes
                            // no difference. About 12 in 100 blocks of the 4 by 4 by 4 pile become
                            // oreAlt.
                            const std::uint32_t h =
                                MixHash(static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                                        static_cast<std::uint32_t>(z) * 0xCB1AB31Fu ^ 0x66AE01D6u);
                            k.Plain(x, y, z, h % 100u < 12u ? k.oreAlt : k.ore);
                        }
                    }
                }
            } else if (!k.settlementHook) {
                k.Plain(cx, r.minY, cz - 1, k.pillar);
                k.Plain(cx, r.minY + 1, cz - 1, k.light);
            }
        } else if (r.kind == kRoomEntrance && !k.settlementHook) {
            k.Plain(cx, r.minY, cz, k.pillar);
            k.Plain(cx, r.minY + 1, cz, blocks::kSeaLantern);
        }
    }
    // 15. Barred treasure doors; 18 below locks the boss doors.
    auto doorCells = [&](const DungeonDoor& d, BlockId id) {
        // Fills an opening three wide and four high, along x when axis is nonzero and along z
        // otherwise.
        if (!k.Near(d.x - 1, d.z - 1, d.x + 1, d.z + 1)) return;
        for (std::int32_t o = -1; o <= 1; ++o) {
            for (std::int32_t y = d.y; y <= d.y + 3; ++y) {
                k.Plain(d.axis != 0 ? d.x + o : d.x, y, d.axis != 0 ? d.z : d.z + o, id);
            }
        }
    };
    for (const DungeonDoor& d : plan.doors) {
        // The bounds test comes first, so a door whose room index is out of range is skipped and
        // not looked up.
        if (d.room < plan.rooms.size() && plan.rooms[d.room].kind == kRoomTreasure) doorCells(d, blocks::kIronBars);
    }
    // 16. Furniture footprints, reserved for the pieces the world places when the column loads.
    if (k.settlementHook) {
        for (const PlannedFurniture& piece : plan.pieces) {
            for (std::int32_t i = 0; i < piece.height; ++i) {
                // Only the top layer of a lit piece becomes the light variant: with height 2,
                // layer 0 is plain furniture and layer 1 gives light.
                const BlockId id = (piece.lit != 0 && i == piece.height - 1) ? blocks::kFurnitureLight : blocks::kFurniture;
                for (std::int32_t j = 0; j < piece.sizeZ; ++j) {
                    for (std::int32_t n = 0; n < piece.sizeX; ++n) {
                        // The size loops run over the unturned footprint and the rotation is
                        // applied cell by cell, so sizeX and sizeZ must be the unrotated sizes.
                        const FootprintOffset cell = TurnFootprintCell(n, j, piece.rotation);
                        k.Plain(piece.x + cell.dx, piece.y + i, piece.z + cell.dz, id);
                    }
                }
            }
        }
    }
    // 17. The surface entrance.
    {
        const std::int32_t ex = plan.entranceX;
        const std::int32_t ey = plan.entranceY;
        // The gate stands one block before entranceZ. No Near test is needed, as Local drops the
        // parts that lie in other columns.
        const std::int32_t ez = plan.entranceZ - 1;
        if (k.newRules) {
            // Posts at ±3 leave an opening five wide and six high; the older gate below, with
            // posts at ±2, leaves three by five.
            for (std::int32_t y = ey; y <= ey + 5; ++y) k.Plain(ex - 3, y, ez, k.pillarP), k.Plain(ex + 3, y, ez, k.pillarP);
            for (std::int32_t x = ex - 3; x <= ex + 3; ++x) k.Plain(x, ey + 6, ez, x == ex ? k.accentP : k.pillarP);
            k.Plain(ex - 3, ey + 7, ez, k.light);
            k.Plain(ex + 3, ey + 7, ez, k.light);
        } else {
            for (std::int32_t y = ey; y <= ey + 4; ++y) k.Plain(ex - 2, y, ez, k.pillar), k.Plain(ex + 2, y, ez, k.pillar);
            for (std::int32_t x = ex - 2; x <= ex + 2; ++x) k.Plain(x, ey + 5, ez, k.wall);
            k.Plain(ex - 2, ey + 6, ez, k.light);
            k.Plain(ex + 2, ey + 6, ez, k.light);
        }
    }
    // 18. Locked boss doors.
    for (const std::int32_t index : plan.bossDoors) {
        // Negative or too large indices are ignored, and the sign is tested before the cast
        // because a negative value would turn into a huge size_t. Coming after step 15, a locked
        // gate replaces iron bars if a door is in both sets.
        if (index >= 0 && static_cast<std::size_t>(index) < plan.doors.size()) {
            doorCells(plan.doors[static_cast<std::size_t>(index)], blocks::kLockedGate);
        }
    }
}
