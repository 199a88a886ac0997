/*
 * Turns unsupported sand and gravel into moving columns, writes them back as blocks where they
 * stop, and breaks small plants whose ground is gone. Changed positions enter through
 * NotifyChanges, which fills two queues of cells; UpdateFallingBlocks works through the queues,
 * then moves and lands the columns. While a host's column falls, its blocks exist only in
 * sim.columns, because StartFallingColumn sets their cells to air. Writes go through WriteBlock,
 * so the world, the change list and the remesh list stay in step. On a guest, OnRemoteBlockChange
 * builds columns that are drawn but write nothing.
 */
#include "world/falling_blocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/log.h"
#include "world/physics_probe.h"
#include "world/placed_furniture.h"
#include "world/world.h"

namespace {

constexpr float kLandingBurstHeight = 0.1f;
constexpr int kLandingBurstAmount = 6;
constexpr float kLandingBurstSize = 0.8f;
constexpr float kCrumbleBurstHeight = 1.1f;
constexpr int kCrumbleBurstAmount = 10;
constexpr float kCrumbleBurstSize = 1.0f;
constexpr float kPlantBurstHeight = 0.3f;
constexpr int kPlantBurstAmount = 3;
constexpr float kPlantBurstSize = 0.5f;
constexpr float kLandingVolume = 0.8f;
constexpr float kLandingPitch = 0.7f;
constexpr float kLandingReferenceDistance = 2.0f;
constexpr float kLandingMaxDistance = 40.0f;
constexpr float kCrumbleReach = 0.8f;          // horizontal distance from the column's centre
constexpr float kCrumbleBodyHeight = 1.8f;
// A column must reach more than this far above the feet to count as a hit, so a player standing on
// top of it is not struck.
constexpr float kHitFeetMargin = 0.2f;
// A one-block mesh then spans 0.001 to 0.999 of its cell (0.001 + 0.998), which keeps its side
// faces off the planes of neighbouring blocks, where they would flicker.
constexpr float kDrawInset = 0.001f;
constexpr float kDrawScale = 0.998f;

// One flag byte per block id, built from the lists of ids.
enum BlockSetBit : std::uint8_t {
    // Sand and gravel carry only this bit, so they count as support: a stack comes loose at its
    // lowest block, not in the middle.
    kFallingBit = 1u << 0,
    kNonSupportingBit = 1u << 1,
    kNeedsGroundBit = 1u << 2,
    kEmptyGroundBit = 1u << 3,
};

constexpr std::array<BlockId, 2> kFallingIds{blocks::kSand, blocks::kGravel};
// An id added here also becomes non-supporting in MakeBlockSets, so falling sand passes through it
// and overwrites it on landing.
constexpr std::array<BlockId, 13> kNeedsGroundIds{
    blocks::kFlowerRed,  blocks::kFlowerYellow,  blocks::kTallGrass, blocks::kPebbles,   blocks::kMushroomRed,
    blocks::kMushroomBrown, blocks::kDryTallGrass, blocks::kDeadBush, blocks::kKelp,   blocks::kSeaGrass,
    blocks::kFlowerBlue, blocks::kFlowerWhite,   blocks::kFlowerPink};
constexpr std::array<BlockId, 4> kEmptyGroundIds{blocks::kAir, blocks::kWater, blocks::kFlare, blocks::kFire};

constexpr std::array<std::uint8_t, 256> MakeBlockSets()
{
    // The table starts as zeros, so an id on none of the lists counts as solid: it holds sand up
    // and stops a fall.
    std::array<std::uint8_t, 256> table{};
    for (BlockId id : kFallingIds) table[id] |= kFallingBit;
    for (BlockId id : kNeedsGroundIds) table[id] |= kNeedsGroundBit | kNonSupportingBit;
    for (BlockId id : kEmptyGroundIds) table[id] |= kEmptyGroundBit | kNonSupportingBit;
    return table;
}
constexpr std::array<std::uint8_t, 256> kBlockSets = MakeBlockSets();

// Furniture is looked up apart from the blocks, so a cell whose block lets sand through can still
// be taken by a piece.
bool IsPieceAt(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    return FindPieceAt(world.marks.pieceStore, x, y, z) != nullptr;
}

// A true result uses up one of the window's 24 lines, so call it once per line, right before
// logging. ReportProbe sets the count back to zero.
bool HasProbeLineLeft(FallingBlockSimulation& sim)
{
    if (!IsPhysicsProbeOn() || sim.probeLines >= kFallProbeLinesPerWindow) return false;
    ++sim.probeLines;
    return true;
}

void QueueKey(std::vector<CellKey>& list, CellKeySet& set, std::int32_t x, std::int32_t y, std::int32_t z)
{
    // These tests come before the insert: a refused key left in the set would look queued and be
    // turned away later.
    if (!IsBlockYInRange(y) || list.size() >= kMaxQueuedFallChecks) return;
    const CellKey key = MakeCellKey(x, y, z);
    if (set.insert(key).second) list.push_back(key);
}

// SetBlockQuiet gets sim.remesh, which is flushed once after a pass instead of once per block. The
// positions stay in writtenPositions until the next UpdateFallingBlocks clears them, so they have
// to be read before that.
void WriteBlock(FallingBlockSimulation& sim, World& world, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id,
                std::vector<BlockChange>& changes)
{
    world.SetBlockQuiet(x, y, z, id, &sim.remesh);
    changes.push_back({x, y, z, id});
    sim.writtenPositions.push_back({x, y, z});
}

// The row a column whose lowest block is at y comes to rest on when it falls down to
// lowestRow; nullopt when every row from just below it to lowestRow lets it through.
std::optional<std::int32_t> FindLandingRow(const World& world, const FallingColumn& column, std::int32_t top,
                                           std::int32_t lowestRow)
{
    // A column moving from 70.3 to 68.9 asks for rows 69 down to 68; if 68 is solid it rests on
    // 69. When the move stays inside one row, top is below lowestRow, the loop does not run and
    // the fall goes on. Testing the rows in between keeps a fast column from passing through a
    // thin floor.
    for (std::int32_t r = top; r >= lowestRow; --r) {
        if (r < kMinBlockY) return kMinBlockY;
        // A section that is not ready counts as solid, so the column stops above it.
        if (!world.IsSectionReady(column.x, r, column.z) ||
            !IsNonSupportingBlock(world.GetBlock(column.x, r, column.z)) || IsPieceAt(world, column.x, r, column.z)) {
            return r + 1;
        }
    }
    return std::nullopt;
}

// Writes the column's blocks from row L upward until a row is out of range, solid or
// covered by a piece; counts the landing and, when blocks found no room, the crumble.
std::int32_t WriteLandedBlocks(FallingBlockSimulation& sim, World& world, const FallingColumn& column,
                               std::int32_t row, std::vector<BlockChange>& changes)
{
    // Both the count and the offset of the next row, so blocks go in without gaps. Five blocks
    // landing on row 64 under a solid block at 67 fill 64, 65 and 66; the other two are dropped,
    // and the column counts as crumbled as well as landed.
    std::int32_t written = 0;
    for (BlockId id : column.blocks) {
        const std::int32_t y = row + written;
        // FindLandingRow looked only downward from the lowest block, so the rows above the landing
        // are tested here; something may have been built there during the fall.
        if (!IsBlockYInRange(y) || !IsNonSupportingBlock(world.GetBlock(column.x, y, column.z)) ||
            IsPieceAt(world, column.x, y, column.z)) {
            break;
        }
        WriteBlock(sim, world, column.x, y, column.z, id, changes);
        ++written;
    }
    ++sim.columnsLanded;
    if (static_cast<std::size_t>(written) < column.blocks.size()) ++sim.columnsCrumbled;
    return written;
}

void LandFallingColumn(FallingBlockSimulation& sim, World& world, FallingColumn& column, std::int32_t row,
                       const FallEffects& effects, const std::vector<Vector3>& bodies,
                       std::vector<BlockChange>& changes)
{
    const BlockId lowest = column.blocks.empty() ? blocks::kSand : column.blocks.front();
    const float cx = static_cast<float>(column.x) + 0.5f;
    const float cz = static_cast<float>(column.z) + 0.5f;
    const Vector3 point(cx, static_cast<float>(row) + kLandingBurstHeight, cz);
    if (effects.particles != nullptr) {
        effects.particles->EmitBurst(point, lowest, kLandingBurstAmount, kLandingBurstSize);
    }
    if (effects.sound) {
        effects.sound(kSoundStepSand, point, kLandingVolume, kLandingPitch, kLandingReferenceDistance,
                      kLandingMaxDistance);
    }
    // Guest columns get the burst and the sound but stop before the player test and the write,
    // since the landed blocks come with the host's changes.
    if (column.guestVisual != 0) return;

    const float count = static_cast<float>(column.blocks.size());
    const float landing = static_cast<float>(row);
    // Three blocks landing on 64 hit feet at 65.5, since 65.5 < 67 and 64 < 67.3. Feet at 67 are
    // not hit, so a player right on top leaves the column whole. On a hit nothing is written: the
    // blocks left the world when the fall began, so they are gone, and the column counts as
    // crumbled but not as landed.
    for (const Vector3& p : bodies) {
        if (std::fabs(cx - p.x) < kCrumbleReach && std::fabs(cz - p.z) < kCrumbleReach && p.y < landing + count &&
            landing < p.y + kCrumbleBodyHeight) {
            ++sim.columnsCrumbled;
            if (effects.particles != nullptr) {
                effects.particles->EmitBurst(Vector3(cx, landing + kCrumbleBurstHeight, cz), lowest,
                                             kCrumbleBurstAmount, kCrumbleBurstSize);
            }
            if (HasProbeLineLeft(sim)) {
                LogPrintf("SONDA física: arena: la columna de (%d, %d) cae sobre un jugador y se deshace", column.x,
                          column.z);
            }
            return;
        }
    }

    const std::int32_t written = WriteLandedBlocks(sim, world, column, row, changes);
    if (HasProbeLineLeft(sim)) {
        LogPrintf("SONDA física: arena: se posa en (%d, %d, %d) tras caer %.0f bloques (%d de %d)", column.x, row,
                  column.z, static_cast<double>(column.startY - landing), written,
                  static_cast<int>(column.blocks.size()));
    }
}

void AdvanceColumn(FallingBlockSimulation& sim, World& world, FallingColumn& column, float step,
                   const FallEffects& effects, const std::vector<Vector3>& bodies, std::vector<BlockChange>& changes)
{
    // Speed is raised before the move. A full step of 0.05 s gives 1.3 blocks per second and a
    // move of 0.065 blocks on the first update; at the cap of 40 an update moves 2 blocks.
    column.speed = std::min(column.speed + kFallAccelerationBlocksPerSecond2 * step, kMaxFallSpeedBlocksPerSecond);
    column.time += step;
    const float newY = column.y - column.speed * step;
    const auto currentRow = static_cast<std::int32_t>(std::floor(column.y));
    std::optional<std::int32_t> row =
        FindLandingRow(world, column, currentRow - 1, static_cast<std::int32_t>(std::floor(newY)));
    if (!row) {
        // Past 12 seconds the column is set down in the row it is in, so no fall goes on without
        // end.
        if (column.time <= kMaxFallSeconds) {
            column.y = newY;
            return;
        }
        row = currentRow;
    }
    column.y = static_cast<float>(*row);
    LandFallingColumn(sim, world, column, *row, effects, bodies, changes);
    // Empty blocks mark the column as finished. It cannot be erased here, because
    // UpdateFallingBlocks is still looping over sim.columns.
    column.blocks.clear();
}

// Looks at the cell afresh, since the world may have changed while the key was queued. A stale key
// returns false, writes nothing and does not count towards the update's limit of 64.
bool BreakPlant(FallingBlockSimulation& sim, World& world, CellKey key, const FallEffects& effects,
                std::vector<BlockChange>& changes)
{
    const Vector3i cell = DecodeCellKey(key);
    const std::int32_t x = cell.x;
    const std::int32_t y = cell.y;
    const std::int32_t z = cell.z;
    // The bottom row has no cell beneath it to read. Both sections are tested because a plant and
    // its ground can lie in different ones.
    if (y <= kMinBlockY || !world.IsSectionReady(x, y, z) || !world.IsSectionReady(x, y - 1, z)) return false;
    const BlockId plant = world.GetBlock(x, y, z);
    if (!NeedsGroundBlock(plant) || !IsEmptyPlantGround(world.GetBlock(x, y - 1, z))) return false;
    // A plant that counts as water leaves water behind; air would make a hole in it.
    const BlockId left = IsWaterBlock(plant) ? blocks::kWater : blocks::kAir;
    WriteBlock(sim, world, x, y, z, left, changes);
    if (effects.particles != nullptr) {
        const Vector3 at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + kPlantBurstHeight,
                         static_cast<float>(z) + 0.5f);
        effects.particles->EmitBurst(at, plant, kPlantBurstAmount, kPlantBurstSize);
    }
    ++sim.plantsBroken;
    if (y < kMaxBlockY) {
        const BlockId above = world.GetBlock(x, y + 1, z);
        // The cell below this one is now empty ground, so a stack of plants comes down step by
        // step through the queue.
        if (NeedsGroundBlock(above)) QueuePlantCheck(sim, x, y + 1, z);
        if (IsFallingBlock(above)) QueueColumnCheck(sim, x, y + 1, z);
    }
    return true;
}

// Only the keys queued before this update are looked at; what they queue waits for the next.
void RunColumnChecks(FallingBlockSimulation& sim, World& world, std::vector<BlockChange>& changes)
{
    const std::size_t queued = sim.columnChecks.size();
    std::size_t taken = 0;
    int started = 0;
    // Only checks that start a column count towards the 16, so stale keys do not hold up the rest.
    // With 64 columns in the air nothing is taken and the keys wait.
    while (taken < queued && started < kColumnsStartedPerUpdate && sim.columns.size() < kMaxFallingColumns) {
        // Copied, because StartFallingColumn may append to the list and move its storage. The key
        // leaves the set first so that the cell can be queued again.
        const CellKey key = sim.columnChecks[taken++];
        sim.columnChecked.erase(key);
        const Vector3i cell = DecodeCellKey(key);
        if (StartFallingColumn(sim, world, cell.x, cell.y, cell.z, changes)) ++started;
    }
    // Taken keys leave the front in one go; those past the limits and those added during the loop
    // keep their order.
    sim.columnChecks.erase(sim.columnChecks.begin(), sim.columnChecks.begin() + static_cast<std::ptrdiff_t>(taken));
}

void RunPlantChecks(FallingBlockSimulation& sim, World& world, const FallEffects& effects,
                    std::vector<BlockChange>& changes)
{
    // Fixed before the loop because BreakPlant appends the cells above the plants it breaks.
    const std::size_t queued = sim.plantChecks.size();
    std::size_t taken = 0;
    int broken = 0;
    while (taken < queued && broken < kPlantsBrokenPerUpdate) {
        const CellKey key = sim.plantChecks[taken++];
        sim.plantChecked.erase(key);
        if (BreakPlant(sim, world, key, effects, changes)) ++broken;
    }
    sim.plantChecks.erase(sim.plantChecks.begin(), sim.plantChecks.begin() + static_cast<std::ptrdiff_t>(taken));
}

// Closes a window once the steps add up to 5 seconds: it renews the allowance of HasProbeLineLeft,
// then logs totals if a counter moved or columns are in the air. Steps are cut to 0.05 s, so at
// 0.1 s per frame a window lasts 10 real seconds.
void ReportProbe(FallingBlockSimulation& sim, float step)
{
    if (!IsPhysicsProbeOn()) return;
    sim.probeTimer += step;
    if (sim.probeTimer < kFallProbeWindowSeconds) return;
    sim.probeTimer = 0.0f;
    sim.probeLines = 0;
    if (sim.columnsStarted == sim.reportedColumns && sim.columnsSeenAsGuest == sim.reportedSeenAsGuest &&
        sim.columns.empty() && sim.plantsBroken == sim.reportedPlants) {
        return;
    }
    if (sim.plantsBroken != sim.reportedPlants) {
        LogPrintf("SONDA física: plantas: %u rotas en total por quedarse sin nada debajo (%zu por mirar)",
                  sim.plantsBroken, sim.plantChecks.size());
    }
    LogPrintf("SONDA física: arena: %zu cayendo ahora (%zu por mirar); en total %u columnas que caen (%u bloques), "
              "%u posadas, %u deshechas, %u vistas caer de invitado, %u golpes al jugador de aquí",
              sim.columns.size(), sim.columnChecks.size(), sim.columnsStarted, sim.blocksStarted, sim.columnsLanded,
              sim.columnsCrumbled, sim.columnsSeenAsGuest, sim.hitsOnLocalPlayer);
    sim.reportedColumns = sim.columnsStarted;
    sim.reportedSeenAsGuest = sim.columnsSeenAsGuest;
    sim.reportedPlants = sim.plantsBroken;
}

void FlushRemesh(FallingBlockSimulation& sim, World& world)
{
    if (!sim.remesh.empty()) world.FlushRemeshList(sim.remesh);
}

}  // namespace

bool IsFallingBlock(BlockId id) { return (kBlockSets[id] & kFallingBit) != 0; }
bool IsNonSupportingBlock(BlockId id) { return (kBlockSets[id] & kNonSupportingBit) != 0; }
bool NeedsGroundBlock(BlockId id) { return (kBlockSets[id] & kNeedsGroundBit) != 0; }
bool IsEmptyPlantGround(BlockId id) { return (kBlockSets[id] & kEmptyGroundBit) != 0; }

void QueueColumnCheck(FallingBlockSimulation& sim, std::int32_t x, std::int32_t y, std::int32_t z)
{
    QueueKey(sim.columnChecks, sim.columnChecked, x, y, z);
}

void QueuePlantCheck(FallingBlockSimulation& sim, std::int32_t x, std::int32_t y, std::int32_t z)
{
    QueueKey(sim.plantChecks, sim.plantChecked, x, y, z);
}

// Reads the blocks as they are now, so it has to run after the positions were written.
void NotifyChanges(FallingBlockSimulation& sim, const std::vector<Vector3i>& positions, const World& world)
{
    for (const Vector3i& p : positions) {
        const BlockId b = world.GetBlock(p.x, p.y, p.z);
        if (IsFallingBlock(b)) {
            QueueColumnCheck(sim, p.x, p.y, p.z);
            // Sand or gravel holds up whatever is on it, so the cell above needs no check.
            continue;
        }
        if (!IsNonSupportingBlock(b)) continue;
        // Digging out the block at 63 under sand at 64 leaves air at 63 and queues 64. A flower
        // put at 63 does the same, as it holds nothing up. Over the top row there is no cell to
        // read, so air stands in.
        const BlockId above = p.y < kMaxBlockY ? world.GetBlock(p.x, p.y + 1, p.z) : blocks::kAir;
        if (p.y < kMaxBlockY && IsFallingBlock(above)) QueueColumnCheck(sim, p.x, p.y + 1, p.z);
        if (IsEmptyPlantGround(b) && p.y < kMaxBlockY && NeedsGroundBlock(above)) {
            QueuePlantCheck(sim, p.x, p.y + 1, p.z);
            continue;
        }
        // Covers a plant that was itself written over empty ground, such as a flower with air
        // below it.
        if (NeedsGroundBlock(b) && p.y - 1 >= kMinBlockY && IsEmptyPlantGround(world.GetBlock(p.x, p.y - 1, p.z))) {
            QueuePlantCheck(sim, p.x, p.y, p.z);
        }
    }
}

bool StartFallingColumn(FallingBlockSimulation& sim, World& world, std::int32_t x, std::int32_t y, std::int32_t z,
                        std::vector<BlockChange>& changes)
{
    // A queued key only names a candidate, so block and support are tested again here. The lowest
    // row cannot fall, as it rests on the bottom of the world.
    if (y - 1 < kMinBlockY || !world.IsSectionReady(x, y, z) || !world.IsSectionReady(x, y - 1, z)) return false;
    if (!IsFallingBlock(world.GetBlock(x, y, z)) || !IsNonSupportingBlock(world.GetBlock(x, y - 1, z)) ||
        IsPieceAt(world, x, y - 1, z)) {
        return false;
    }

    FallingColumn column;
    column.x = x;
    column.z = z;
    column.y = static_cast<float>(y);
    column.startY = column.y;
    // Row y has passed the tests above, so the column gets at least one block. A stack of 40 gives
    // 32 here, rows y to y + 31; the remaining 8 are queued from row y + 32.
    for (std::int32_t row = y; row <= kMaxBlockY && column.blocks.size() < kMaxColumnBlocks; ++row) {
        const BlockId id = world.GetBlock(x, row, z);
        if (!IsFallingBlock(id) || !world.IsSectionReady(x, row, z)) break;
        column.blocks.push_back(id);
    }
    const auto count = static_cast<std::int32_t>(column.blocks.size());
    // From here on the blocks live only in the column. They are cleared from the bottom up, the
    // order in which OnRemoteBlockChange can join them into one column on a guest.
    for (std::int32_t i = 0; i < count; ++i) WriteBlock(sim, world, x, y + i, z, blocks::kAir, changes);

    // A stack taller than a column follows as a second one; a plant on top loses its ground.
    const std::int32_t above = y + count;
    if (above <= kMaxBlockY) {
        const BlockId id = world.GetBlock(x, above, z);
        if (IsFallingBlock(id)) QueueColumnCheck(sim, x, above, z);
        if (NeedsGroundBlock(id)) QueuePlantCheck(sim, x, above, z);
    }

    ++sim.columnsStarted;
    sim.blocksStarted += static_cast<std::uint32_t>(count);
    if (HasProbeLineLeft(sim)) {
        const auto gravel =
            static_cast<unsigned>(std::count(column.blocks.begin(), column.blocks.end(), blocks::kGravel));
        LogPrintf("SONDA física: arena: cae una columna de %d (arena %u, grava %u) desde (%d, %d, %d)", count,
                  static_cast<unsigned>(count) - gravel, gravel, x, y, z);
    }
    // This can move the storage of sim.columns, so the function must not run while that list is
    // being looped over. The limit of 64 is kept by RunColumnChecks, not here.
    sim.columns.push_back(std::move(column));
    return true;
}

void UpdateFallingBlocks(FallingBlockSimulation& sim, float dt, World& world,
                         const FallEffects& effects, bool isHost, const std::vector<Vector3>& bodies,
                         std::vector<BlockChange>& changes)
{
    // Cleared before the early return, so an update without time does not show the positions of
    // the one before.
    sim.writtenPositions.clear();
    // Put this way round, the test turns away NaN along with zero and negative times.
    if (!(dt > 0.0f)) return;
    const float step = std::min(dt, kMaxFallStepSeconds);

    // Checks come before the falls, so a column lifted now already moves in this update, and
    // sim.columns no longer grows once the loop over it begins.
    if (isHost) {
        RunColumnChecks(sim, world, changes);
        RunPlantChecks(sim, world, effects, changes);
    } else {
        // A guest decides nothing, so queued checks and columns that would write blocks are
        // dropped. Lists and sets are cleared together: a key left in a set alone could not be
        // queued again.
        sim.columnChecks.clear();
        sim.columnChecked.clear();
        sim.plantChecks.clear();
        sim.plantChecked.clear();
        std::erase_if(sim.columns, [](const FallingColumn& c) { return c.guestVisual == 0; });
    }

    for (FallingColumn& column : sim.columns) AdvanceColumn(sim, world, column, step, effects, bodies, changes);
    std::erase_if(sim.columns, [](const FallingColumn& c) { return c.blocks.empty(); });
    FlushRemesh(sim, world);
    ReportProbe(sim, step);
}

std::uint32_t LandColumnsInFlight(FallingBlockSimulation& sim, World& world,
                                  std::vector<BlockChange>& changes)
{
    // Lowest first, so that a column lands on the one that fell ahead of it in the same cells.
    std::vector<std::size_t> order(sim.columns.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The index breaks ties, since std::sort does not keep equal elements in order. With columns
    // at 70 and 75 in the same cells over a floor at 63, the lower one, three blocks high, fills
    // 64 to 66; the other then finds 66 solid and rests on 67.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sim.columns[a].y < sim.columns[b].y || (sim.columns[a].y == sim.columns[b].y && a < b);
    });
    std::uint32_t written = 0;
    for (std::size_t index : order) {
        FallingColumn& column = sim.columns[index];
        if (column.guestVisual != 0 || column.blocks.empty()) continue;
        // The fall's scan with no lower bound: it always stops, at the latest at the bottom row.
        const auto currentRow = static_cast<std::int32_t>(std::floor(column.y));
        const std::int32_t row = FindLandingRow(world, column, currentRow - 1, kMinBlockY - 1).value_or(kMinBlockY);
        column.y = static_cast<float>(row);
        // Goes straight to the write, without the effects and the player test of
        // LandFallingColumn, so a player underneath does not make the column crumble.
        written += static_cast<std::uint32_t>(WriteLandedBlocks(sim, world, column, row, changes));
        column.blocks.clear();
    }
    sim.columns.clear();
    FlushRemesh(sim, world);
    return written;
}

void OnRemoteBlockChange(FallingBlockSimulation& sim, const World& world, const Vector3i& position, BlockId oldId,
                         BlockId newId)
{
    // Sand taken off solid ground is not shown as falling. For the upper blocks of a stack the
    // test relies on the cell below already reading as air, hence on changes applied from the
    // bottom up.
    if (!IsFallingBlock(oldId) || newId != blocks::kAir || position.y - 1 < kMinBlockY ||
        !IsNonSupportingBlock(world.GetBlock(position.x, position.y - 1, position.z))) {
        return;
    }
    for (FallingColumn& column : sim.columns) {
        // Only a column that has not moved yet takes more blocks: with startY 70 and two blocks it
        // accepts the one at 72. A block that comes later, or finds the column full, starts its
        // own.
        if (column.guestVisual == 0 || column.x != position.x || column.z != position.z || column.time > 0.0f) continue;
        if (column.startY + static_cast<float>(column.blocks.size()) != static_cast<float>(position.y)) continue;
        if (column.blocks.size() < kMaxColumnBlocks) {
            column.blocks.push_back(oldId);
            return;
        }
    }
    // At the limit the block is just not shown; only the picture is lost, as guest columns write
    // nothing.
    if (sim.columns.size() >= kMaxFallingColumns) return;
    FallingColumn column;
    column.x = position.x;
    column.z = position.z;
    column.y = static_cast<float>(position.y);
    column.startY = column.y;
    column.blocks.push_back(oldId);
    column.guestVisual = 1;
    sim.columns.push_back(std::move(column));
    ++sim.columnsSeenAsGuest;
}

std::uint32_t CountHitsOnPlayer(FallingBlockSimulation& sim, const Vector3& feet, float halfWidth, float height)
{
    std::uint32_t total = 0;
    for (FallingColumn& column : sim.columns) {
        // hitPlayer keeps a column from counting again on later calls. A fresh column does no harm
        // below 2 blocks per second; at full steps it passes that on its second update (1.3, then
        // 2.6).
        if (column.hitPlayer != 0 || column.speed < kHitSpeedBlocksPerSecond || column.blocks.empty()) continue;
        const auto x = static_cast<float>(column.x);
        const auto z = static_cast<float>(column.z);
        const auto count = static_cast<std::uint32_t>(column.blocks.size());
        if (x < feet.x + halfWidth && feet.x - halfWidth < x + 1.0f && z < feet.z + halfWidth &&
            feet.z - halfWidth < z + 1.0f && column.y < feet.y + height &&
            feet.y + kHitFeetMargin < column.y + static_cast<float>(count)) {
            column.hitPlayer = 1;
            // Columns of 6 and 2 blocks hitting together give 4 + 2 = 6.
            total += std::min(count, kMaxHitsPerColumn);
        }
    }
    if (total != 0) {
        // Goes up once per call with a hit, however many columns struck.
        ++sim.hitsOnLocalPlayer;
        if (IsPhysicsProbeOn()) {
            LogPrintf("SONDA física: arena: le cae encima al jugador de aquí (%u bloques)", total);
        }
    }
    return total;
}

void CreateFallingBlockMeshes(FallingBlockSimulation& sim, IRenderDevice* device, const SingleBlockMesher& mesher)
{
    if (device == nullptr || !mesher) return;
    // The handles are overwritten, so meshes still held must go through DestroyFallingBlockMeshes
    // first.
    sim.sandMesh = device->CreateMesh(mesher(blocks::kSand));
    sim.gravelMesh = device->CreateMesh(mesher(blocks::kGravel));
}

void DestroyFallingBlockMeshes(FallingBlockSimulation& sim, IRenderDevice* device)
{
    for (GpuMesh* mesh : {&sim.sandMesh, &sim.gravelMesh}) {
        // Reset even without a device, so that DrawFallingBlocks sees no meshes and makes them
        // again.
        if (device != nullptr && mesh->vertexBuffer != 0) device->DestroyMesh(*mesh);
        *mesh = GpuMesh{};
    }
}

void DrawFallingBlocks(FallingBlockSimulation& sim, IRenderDevice* device, const Vector3& camera,
                       const SingleBlockMesher& mesher)
{
    if (device == nullptr || sim.columns.empty()) return;
    if (sim.sandMesh.indexCount == 0 && sim.gravelMesh.indexCount == 0) CreateFallingBlockMeshes(sim, device, mesher);
    sim.sandInstances.clear();
    sim.gravelInstances.clear();
    for (const FallingColumn& column : sim.columns) {
        const float dx = static_cast<float>(column.x) + 0.5f - camera.x;
        const float dz = static_cast<float>(column.z) + 0.5f - camera.z;
        // Height is left out of the distance, so a column far above the camera is still drawn.
        if (dx * dx + dz * dz > kFallDrawDistanceSquared) continue;
        // Blocks stack upward from column.y; whatever is not gravel goes to the sand mesh.
        for (std::size_t i = 0; i < column.blocks.size(); ++i) {
            const MeshInstance instance{static_cast<float>(column.x) + kDrawInset,
                                        column.y + static_cast<float>(i) + kDrawInset,
                                        static_cast<float>(column.z) + kDrawInset, kDrawScale};
            (column.blocks[i] == blocks::kGravel ? sim.gravelInstances : sim.sandInstances).push_back(instance);
        }
    }
    if (!sim.sandInstances.empty() && sim.sandMesh.indexCount != 0) {
        device->DrawInstanced(sim.sandMesh, sim.sandInstances.data(),
                              static_cast<std::uint32_t>(sim.sandInstances.size()), 0.0f);
    }
    if (!sim.gravelInstances.empty() && sim.gravelMesh.indexCount != 0) {
        device->DrawInstanced(sim.gravelMesh, sim.gravelInstances.data(),
                              static_cast<std::uint32_t>(sim.gravelInstances.size()), 0.0f);
    }
}

