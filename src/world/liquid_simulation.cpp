/*
 * Moves water and lava cell by cell through two queues that share one step template. Wakes fill a
 * queue; once the step period has passed, RunStep takes a batch off its front, and each evaluation
 * works out a level from the cells above and beside, stores it, writes the block and wakes the
 * surroundings if something changed. Block and level map are read together: a liquid block without
 * an entry is a source, so a change to one must keep the other in step.
 */
#include "world/liquid_simulation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "world/placed_furniture.h"
#include "world/world.h"

namespace {

struct SideStep {
    std::int32_t dx;
    std::int32_t dz;
};
// The side order; it decides contact results and the order of wakes.
constexpr std::array<SideStep, 4> kSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
// Notify order: +x, -x, +y, -y, +z, -z.
constexpr std::array<Vector3i, 6> kNotifyNeighbours = {{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
// Cells a flowing water cell hardens: below, then +x, -x, +z, -z (never above).
constexpr std::array<Vector3i, 5> kContactCells = {{{0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

constexpr float kWaitingRecheckSeconds = 2.0f;
constexpr std::size_t kWaitingCapKeys = 20000;
constexpr float kWaterStepPeriodSeconds = 0.25f;
constexpr float kLavaStepPeriodSeconds = 1.0f;
constexpr std::size_t kWaterBatchCells = 384;
constexpr std::size_t kLavaBatchCells = 192;
constexpr std::uint8_t kHighestWaterLevel = 7;
constexpr std::uint8_t kHighestLavaLevel = 3;
// Larger than every real level, so std::min in ReadSides lets any fed level win, and the
// highest-level tests reject it when no side feeds the cell.
constexpr std::uint8_t kNoLiquid = 255;
constexpr std::size_t kMirrorCapEntries = 65535;
constexpr float kFallingCurrentPerSecond = 4.5f;
constexpr float kCurrentSpeedPerSecond = 2.5f;
constexpr float kBodyHalfWidthBlocks = 0.85f;
constexpr float kBodyHeightBlocks = 1.8f;


bool IsLavaBlock(BlockId id) { return id == blocks::kMagma; }

// What differs between the two liquids inside the shared step.
struct LiquidKind {
    bool (*isLiquid)(BlockId id);
    BlockId block;  // the id a flowing cell is written as
};
constexpr LiquidKind kWaterKind{IsWaterBlock, blocks::kWater};
constexpr LiquidKind kLavaKind{IsLavaBlock, blocks::kMagma};

template <typename Simulation>
void WakeCell(Simulation& sim, std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (!IsCellHeightInRange(y)) return;
    const CellKey key = MakeCellKey(x, y, z);
    if (sim.queued.insert(key).second) sim.queue.push_back(key);
}

template <typename Simulation>
void WakeCellAround(Simulation& sim, std::int32_t x, std::int32_t y, std::int32_t z)
{
    WakeCell(sim, x, y, z);
    WakeCell(sim, x, y - 1, z);
    WakeCell(sim, x, y + 1, z);
    for (const SideStep& side : kSides) WakeCell(sim, x + side.dx, y, z + side.dz);
}

template <typename Simulation>
void NotifyCells(Simulation& sim, const std::vector<Vector3i>& positions, const World& world, const LiquidKind& kind)
{
    for (const Vector3i& p : positions) {
        // The entry goes whatever the block now is, so a liquid block placed here by another
        // writer reads as a source from then on.
        if (IsCellHeightInRange(p.y)) sim.levels.erase(MakeCellKey(p.x, p.y, p.z));
        bool touchesLiquid = kind.isLiquid(world.GetBlock(p.x, p.y, p.z));
        for (std::size_t i = 0; i < kNotifyNeighbours.size() && !touchesLiquid; ++i) {
            const Vector3i& n = kNotifyNeighbours[i];
            touchesLiquid = kind.isLiquid(world.GetBlock(p.x + n.x, p.y + n.y, p.z + n.z));
        }
        if (touchesLiquid) WakeCellAround(sim, p.x, p.y, p.z);
    }
}

// Whether liquid at (x, y, z) falls rather than spreads: the block below lets it
// through, or is flowing liquid. The world's floor counts as stone.
bool FallsFrom(const World& world, const CellLevelMap& levels, const LiquidKind& kind, std::int32_t x,
               std::int32_t y, std::int32_t z)
{
    // A source below counts as ground: liquid over a still pool spreads across it, while over a
    // flowing cell it goes on falling.
    const BlockId below = y == kLowestBlockY ? blocks::kStone : world.GetBlock(x, y - 1, z);
    if (kFlowThroughBlocks[below]) return true;
    return below == kind.block && levels.count(MakeCellKey(x, y - 1, z)) != 0;
}

// What one evaluation needs besides the simulation.
struct StepContext {
    World& world;
    std::vector<BlockChange>& changes;
    SectionKeyList& remesh;
};

// For the flowing cells' own writes. These must not come back through NotifyCells, which would
// erase the level just stored and so turn the flowing cell into a source.
void WriteQuietly(StepContext& step, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id)
{
    step.world.SetBlockQuiet(x, y, z, id, &step.remesh);
    step.changes.push_back({x, y, z, id});
}

// A hardening write: a full edit, so the next frame's notifications see it.
void WriteContact(StepContext& step, std::vector<BlockChange>& contacts, std::int32_t x, std::int32_t y,
                  std::int32_t z, BlockId id)
{
    step.world.SetBlock(x, y, z, id, BlockEditCause::kSimulation);
    step.changes.push_back({x, y, z, id});
    contacts.push_back({x, y, z, id});
}

// The level a cell would have from its sides (255 when none feeds it), and how many
// of those sides are sources.
struct SideLevels {
    std::uint8_t best = kNoLiquid;
    std::int32_t sources = 0;
};

SideLevels ReadSides(const World& world, const CellLevelMap& levels, const LiquidKind& kind, std::int32_t x,
                     std::int32_t y, std::int32_t z)
{
    SideLevels out;
    for (const SideStep& side : kSides) {
        const std::int32_t sx = x + side.dx;
        const std::int32_t sz = z + side.dz;
        if (!world.HasColumn(sx, sz) || !kind.isLiquid(world.GetBlock(sx, y, sz))) continue;
        const auto entry = levels.find(MakeCellKey(sx, y, sz));
        const std::uint8_t level = entry == levels.end() ? 0 : entry->second;
        // Sources are counted before the fall test: one hanging over a hole still counts towards
        // the two that make a new source, though it feeds no side.
        if (level == 0) ++out.sources;
        if (FallsFrom(world, levels, kind, sx, y, sz)) continue;
        // A falling cell that has landed feeds like a source, so spreading starts afresh at its
        // foot. Resting sides at levels 3 and 8 offer 4 and 1, and best becomes 1.
        const std::uint8_t fed = static_cast<std::uint8_t>((level == kFallingLevel ? 0 : level) + 1);
        out.best = std::min(out.best, fed);
    }
    return out;
}

// The cases a cell falls into before a level is computed; false when the evaluation
// ends there (the entry dropped where the cell cannot flow).
bool MayFlowHere(const World& world, CellLevelMap& levels, const LiquidKind& kind, CellKey key, BlockId block,
                 bool hasEntry, std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (kind.isLiquid(block) && !hasEntry) return false;  // a source stays as it is
    // An entry alone is not enough: the block must still be the liquid's own id. An entry left
    // under another block that lets no liquid through is stale and is dropped below.
    const bool flowing = block == kind.block && hasEntry;
    if (!flowing && !kFlowThroughBlocks[block]) {
        if (hasEntry) levels.erase(key);
        return false;
    }
    if (FindPieceAt(world.marks.pieceStore, x, y, z) != nullptr) {
        if (hasEntry) levels.erase(key);
        return false;
    }
    return true;
}

void EvaluateWater(WaterSimulation& water, StepContext& step, CellKey key, std::int32_t x, std::int32_t y,
                   std::int32_t z)
{
    World& world = step.world;
    const BlockId block = world.GetBlock(x, y, z);
    const auto entry = water.levels.find(key);
    const bool hasEntry = entry != water.levels.end();
    // Copied out because the map is overwritten before the old and new levels are compared.
    const std::uint8_t oldLevel = hasEntry ? entry->second : kNoLiquid;
    if ((block == blocks::kKelp || block == blocks::kSeaGrass) && hasEntry) {
        water.levels.erase(entry);
        return;
    }
    if (!MayFlowHere(world, water.levels, kWaterKind, key, block, hasEntry, x, y, z)) return;

    std::uint8_t level = kNoLiquid;
    if (y + 1 <= kHighestBlockY && IsWaterBlock(world.GetBlock(x, y + 1, z))) {
        level = kFallingLevel;
    } else {
        const SideLevels sides = ReadSides(world, water.levels, kWaterKind, x, y, z);
        const bool rests = !FallsFrom(world, water.levels, kWaterKind, x, y, z);
        // Two sources beside a resting cell make it a source: channels between sources fill for good.
        if (sides.sources >= 2 && rests) level = 0;
        else if (sides.best <= kHighestWaterLevel) level = sides.best;
    }

    if (level == kNoLiquid) {
        if (!hasEntry) return;
        water.levels.erase(key);
        if (block != blocks::kAir) WriteQuietly(step, x, y, z, blocks::kAir);
        WakeCellAround(water, x, y, z);
        return;
    }
    // A source is a water block with no entry, so becoming one means dropping the level. The wake
    // includes this cell, whose next evaluation ends at once in MayFlowHere.
    if (level == 0) {
        if (hasEntry) water.levels.erase(key);
        if (block != blocks::kWater) WriteQuietly(step, x, y, z, blocks::kWater);
        WakeCellAround(water, x, y, z);
        return;
    }
    water.levels[key] = level;
    // Only flowing water gets here, at levels 1 to 8. Contacts come before the test for no change,
    // so a settled cell that is woken again still hardens lava that has since come to touch it.
    for (const Vector3i& c : kContactCells) {
        const std::int32_t cy = y + c.y;
        if (!IsCellHeightInRange(cy) || !IsLavaBlock(world.GetBlock(x + c.x, cy, z + c.z))) continue;
        // Lava with a level becomes cobblestone, a lava source obsidian. Without a lava simulation
        // to ask, the lava is taken as flowing.
        const bool lavaFlows =
            water.lava == nullptr || water.lava->levels.count(MakeCellKey(x + c.x, cy, z + c.z)) != 0;
        WriteContact(step, water.contacts, x + c.x, cy, z + c.z, lavaFlows ? blocks::kCobblestone : blocks::kObsidian);
    }
    // This ends the chain of wakes: without it two settled neighbours would keep waking each other
    // for ever.
    if (hasEntry && oldLevel == level && block == blocks::kWater) return;
    if (block != blocks::kWater) WriteQuietly(step, x, y, z, blocks::kWater);
    WakeCellAround(water, x, y, z);
}

// Lava meeting water: water below turns to stone; lava touching water with its top or
// a side turns to cobblestone itself. True when the cell was turned.
bool MeetWater(LavaSimulation& lava, StepContext& step, CellKey key, std::int32_t x, std::int32_t y, std::int32_t z)
{
    World& world = step.world;
    // Hardening the water below does not stop the lava: unless water also touches its top or a
    // side, the cell stays lava above the new stone.
    if (y >= kLowestBlockY + 1 && IsWaterBlock(world.GetBlock(x, y - 1, z)) &&
        FindPieceAt(world.marks.pieceStore, x, y - 1, z) == nullptr)
        WriteContact(step, lava.contacts, x, y - 1, z, blocks::kStone);
    bool touchesWater = y < kHighestBlockY && IsWaterBlock(world.GetBlock(x, y + 1, z));
    for (const SideStep& side : kSides) touchesWater = touchesWater || IsWaterBlock(world.GetBlock(x + side.dx, y, z + side.dz));
    if (!touchesWater) return false;
    lava.levels.erase(key);
    WriteContact(step, lava.contacts, x, y, z, blocks::kCobblestone);
    return true;
}

// A cell counts when its centre is near enough sideways and its height overlaps the body's. Feet
// at (10.9, 64, 5.5) bar the x cells 10 and 11, whose centres are 0.4 and 0.6 away, at heights 64
// and 65; height 66 starts above the body's top at 65.8.
bool BodyStandsIn(const std::vector<Vector3>& bodies, std::int32_t x, std::int32_t y, std::int32_t z)
{
    const float cx = static_cast<float>(x) + 0.5f;
    const float cz = static_cast<float>(z) + 0.5f;
    const float fy = static_cast<float>(y);
    for (const Vector3& p : bodies) {
        if (std::fabs(cx - p.x) < kBodyHalfWidthBlocks && std::fabs(cz - p.z) < kBodyHalfWidthBlocks &&
            p.y < fy + 1.0f && fy < p.y + kBodyHeightBlocks)
            return true;
    }
    return false;
}

void EvaluateLava(LavaSimulation& lava, StepContext& step, const std::vector<Vector3>& bodies,
                  std::vector<CellKey>& setAside, CellKey key, std::int32_t x, std::int32_t y, std::int32_t z)
{
    World& world = step.world;
    const BlockId block = world.GetBlock(x, y, z);
    const auto entry = lava.levels.find(key);
    const bool hasEntry = entry != lava.levels.end();
    const std::uint8_t oldLevel = hasEntry ? entry->second : kNoLiquid;
    if (!MayFlowHere(world, lava.levels, kLavaKind, key, block, hasEntry, x, y, z)) return;

    std::uint8_t level = kNoLiquid;
    if (y + 1 <= kHighestBlockY && IsLavaBlock(world.GetBlock(x, y + 1, z))) {
        level = kFallingLevel;
    } else {
        const SideLevels sides = ReadSides(world, lava.levels, kLavaKind, x, y, z);
        // There is no two-source rule here, so an evaluation never turns flowing lava into a
        // source. A side at 3 offers 4, which is refused.
        if (sides.best <= kHighestLavaLevel) level = sides.best;
    }

    if (level == kNoLiquid) {
        if (!hasEntry) return;
        lava.levels.erase(key);
        if (block != blocks::kAir) WriteQuietly(step, x, y, z, blocks::kAir);
        WakeCellAround(lava, x, y, z);
        return;
    }
    // New lava never enters a cell a player stands in; it tries again after the batch.
    if (!hasEntry && BodyStandsIn(bodies, x, y, z)) {
        setAside.push_back(key);
        return;
    }
    // Stored before MeetWater, which erases it again when the cell hardens. The body test has to
    // come earlier still, so that a cell set aside keeps no level and hardens no water.
    lava.levels[key] = level;
    if (MeetWater(lava, step, key, x, y, z)) return;
    if (hasEntry && oldLevel == level && block == blocks::kMagma) return;
    if (block != blocks::kMagma) WriteQuietly(step, x, y, z, blocks::kMagma);
    WakeCellAround(lava, x, y, z);
}

// The step both simulations share: the waiting list, the step period, one batch of
// evaluations (the caller remeshes what the batch wrote).
template <typename Simulation, typename Evaluate>
void RunStep(Simulation& sim, float dt, const World& world, float periodSeconds,
             std::size_t batchCells, Evaluate evaluate)
{
    sim.waitingTimer += dt;
    if (!sim.waiting.empty() && sim.waitingTimer >= kWaitingRecheckSeconds) {
        sim.waitingTimer = 0.0f;
        std::size_t kept = 0;
        // Keys that stay are moved to the front in place; waking adds to the queue, not to this
        // list. A key can be listed twice, and WakeCell then queues it once.
        for (CellKey key : sim.waiting) {
            const Vector3i p = DecodeCellKey(key);
            if (IsFlowAreaReady(world, p.x, p.y, p.z)) WakeCell(sim, p.x, p.y, p.z);
            else sim.waiting[kept++] = key;
        }
        sim.waiting.resize(kept);
    }

    sim.stepTimer += dt;
    if (sim.stepTimer < periodSeconds || sim.queue.empty()) {
        // With nothing queued the timer stops at one period, so the first cell woken after a long
        // pause is evaluated on the next call.
        if (sim.queue.empty()) sim.stepTimer = std::min(sim.stepTimer, periodSeconds);
        return;
    }
    // Set to zero rather than reduced by the period, so a long frame runs one batch, not several
    // to catch up.
    sim.stepTimer = 0.0f;

    const std::size_t count = std::min(batchCells, sim.queue.size());
    // The batch leaves both the queue and the set before anything is evaluated, so a wake during
    // the batch, even of a cell in it, is queued for a later batch instead of being dropped as a
    // duplicate.
    std::vector<CellKey> batch(sim.queue.begin(), sim.queue.begin() + static_cast<std::ptrdiff_t>(count));
    sim.queue.erase(sim.queue.begin(), sim.queue.begin() + static_cast<std::ptrdiff_t>(count));
    for (CellKey key : batch) sim.queued.erase(key);

    for (CellKey key : batch) {
        const Vector3i p = DecodeCellKey(key);
        if (!IsFlowAreaReady(world, p.x, p.y, p.z)) {
            if (sim.waiting.size() < kWaitingCapKeys) sim.waiting.push_back(key);
            continue;
        }
        evaluate(key, p);
    }
}

}  // namespace

bool IsFlowAreaReady(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (!world.IsSectionReady(x, y, z)) return false;
    // Past the world's top or bottom there is no section to wait for, so cells at the edges skip
    // that test.
    if (y + 1 <= kHighestBlockY && !world.IsSectionReady(x, y + 1, z)) return false;
    if (y > kLowestBlockY && !world.IsSectionReady(x, y - 1, z)) return false;
    for (const SideStep& side : kSides) {
        if (!world.HasColumn(x + side.dx, z + side.dz)) return false;
        if (!world.IsSectionReady(x + side.dx, y, z + side.dz)) return false;
    }
    return true;
}

void Wake(WaterSimulation& water, std::int32_t x, std::int32_t y, std::int32_t z) { WakeCell(water, x, y, z); }
void Wake(LavaSimulation& lava, std::int32_t x, std::int32_t y, std::int32_t z) { WakeCell(lava, x, y, z); }
void WakeAround(WaterSimulation& water, std::int32_t x, std::int32_t y, std::int32_t z)
{
    WakeCellAround(water, x, y, z);
}
void WakeAround(LavaSimulation& lava, std::int32_t x, std::int32_t y, std::int32_t z)
{
    WakeCellAround(lava, x, y, z);
}

void NotifyChanges(WaterSimulation& water, const std::vector<Vector3i>& positions, const World& world)
{
    NotifyCells(water, positions, world, kWaterKind);
}

void NotifyChanges(LavaSimulation& lava, const std::vector<Vector3i>& positions, const World& world)
{
    NotifyCells(lava, positions, world, kLavaKind);
}

void Step(WaterSimulation& water, float dt, World& world, std::vector<BlockChange>& changes)
{
    SectionKeyList remesh;
    StepContext step{world, changes, remesh};
    RunStep(water, dt, world, kWaterStepPeriodSeconds, kWaterBatchCells,
            [&](CellKey key, const Vector3i& p) { EvaluateWater(water, step, key, p.x, p.y, p.z); });
    if (!remesh.empty()) world.FlushRemeshList(remesh);
}

void Step(LavaSimulation& lava, float dt, World& world, std::vector<BlockChange>& changes,
          const std::vector<Vector3>& bodies)
{
    SectionKeyList remesh;
    StepContext step{world, changes, remesh};
    std::vector<CellKey> setAside;
    RunStep(lava, dt, world, kLavaStepPeriodSeconds, kLavaBatchCells,
            [&](CellKey key, const Vector3i& p) { EvaluateLava(lava, step, bodies, setAside, key, p.x, p.y, p.z); });
    if (!remesh.empty()) world.FlushRemeshList(remesh);
    // Queued only now, behind the wakes of the batch. The step timer was reset, so the next try
    // comes a full period later at the earliest, and repeats while a body is still there.
    for (CellKey key : setAside) {
        const Vector3i p = DecodeCellKey(key);
        WakeCell(lava, p.x, p.y, p.z);
    }
}

std::uint8_t LevelAt(const WaterSimulation& water, std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (!IsCellHeightInRange(y)) return 0;
    const CellKey key = MakeCellKey(x, y, z);
    // The simulation's own level wins over the mirror's. A result of 0 means a source but also no
    // water at all, so a caller has to check the block as well.
    if (const auto it = water.levels.find(key); it != water.levels.end()) return it->second;
    if (const auto it = water.mirrorLevels.find(key); it != water.mirrorLevels.end()) return it->second;
    return 0;
}

Vector3 WaterFlowAt(const WaterSimulation& water, const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    // Every awake creature asks each step: the few flowing cells' levels are looked up before
    // the world's block, which costs a column search on almost every dry or still cell.
    if (!IsCellHeightInRange(y)) return {};
    const std::uint8_t own = LevelAt(water, x, y, z);
    if (own == 0 || !IsWaterBlock(world.GetBlock(x, y, z))) return {};
    if (own == kFallingLevel) return {0.0f, -kFallingCurrentPerSecond, 0.0f};
    float fx = 0.0f;
    float fz = 0.0f;
    for (const SideStep& side : kSides) {
        const std::int32_t sx = x + side.dx;
        const std::int32_t sz = z + side.dz;
        if (!world.HasColumn(sx, sz)) continue;
        const BlockId block = world.GetBlock(sx, y, sz);
        float weight = 0.0f;
        if (IsWaterBlock(block)) {
            const std::uint8_t level = LevelAt(water, sx, y, sz);
            // The current runs towards rising levels, away from the source. With an own level of
            // 3, level 4 on the +x side and 2 on the -x side, the weights are 1 and -1; both push
            // towards +x, and the sum of 2 is scaled to 2.5 blocks per second.
            weight = static_cast<float>(level == kFallingLevel ? 0 : level) - static_cast<float>(own);
        } else if (kFlowThroughBlocks[block] && y >= kLowestBlockY + 1) {
            const BlockId below = world.GetBlock(sx, y - 1, sz);
            // An open side with a hole or flowing water beneath draws the current over the edge;
            // one above solid ground adds nothing.
            const bool drop = kFlowThroughBlocks[below] || (IsWaterBlock(below) && LevelAt(water, sx, y - 1, sz) != 0);
            weight = drop ? 2.0f : 0.0f;
        }
        fx += static_cast<float>(side.dx) * weight;
        fz += static_cast<float>(side.dz) * weight;
    }
    const float length = std::sqrt(fx * fx + fz * fz);
    // Opposing sides can cancel out; returning here also keeps the division below from meeting a
    // zero length.
    if (length < 0.01f) return {};
    return {kCurrentSpeedPerSecond * fx / length, 0.0f, kCurrentSpeedPerSecond * fz / length};
}

void MirrorRemoteChange(WaterSimulation& water, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id,
                        const World& world)
{
    if (!IsCellHeightInRange(y)) return;
    const CellKey key = MakeCellKey(x, y, z);
    if (!IsWaterBlock(id)) {
        water.mirrorLevels.erase(key);
        return;
    }
    // A guest mirror is only a hint for currents; a cleared one refills as changes arrive.
    if (water.mirrorLevels.size() > kMirrorCapEntries) water.mirrorLevels.clear();
    if (y + 1 <= kHighestBlockY && IsWaterBlock(world.GetBlock(x, y + 1, z))) {
        water.mirrorLevels[key] = kFallingLevel;
        return;
    }
    // Starts at the weakest level, which a side can only lower. Sides at 2 and 5 give 3; a side at
    // 7 offers 8 and leaves 7. Sources are not told apart here, so no mirror entry holds 0.
    std::uint8_t level = kHighestWaterLevel;
    for (const SideStep& side : kSides) {
        if (!IsWaterBlock(world.GetBlock(x + side.dx, y, z + side.dz))) continue;
        const std::uint8_t sideLevel = LevelAt(water, x + side.dx, y, z + side.dz);
        const std::uint8_t fed = sideLevel == kFallingLevel ? 1 : static_cast<std::uint8_t>(sideLevel + 1);
        level = std::min(level, fed);
    }
    water.mirrorLevels[key] = level;
}
