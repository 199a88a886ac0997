/*
 * Advances fires in steps of 0.5 s and keeps the burning cells, the dormant cells and the visible
 * keys in line with the world's fire blocks. On the host, NotifyChanges takes in new fire and
 * lava, then Update wakes dormant cells, scans around the players, tests queued lava and runs the
 * burn-and-spread step. Lava and spreading both light blocks through TryIgnite, and fires that end
 * in the step are cleared through BurnOut. Both record each write in changes and leave the remesh
 * list for Update to flush at its end. A guest drops the burning state and maintains only the
 * visible set.
 */
#include "world/fire_simulation.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "world/fire_tables.h"
#include "world/physics_probe.h"
#include "world/world.h"

namespace {

constexpr float kFireStepSeconds = 0.5f;
// Longest time one Update may advance: after a 2 s hitch the fires move on by 0.25 s. Being
// shorter than kFireStepSeconds, it also means a frame runs at most one fire step.
constexpr float kMaxFrameStepSeconds = 0.25f;
constexpr float kClockWrapSeconds = 3600.0f;
constexpr float kScanSeconds = 4.0f;
constexpr float kDormantRetrySeconds = 2.0f;
constexpr float kProbeWindowSeconds = 5.0f;
constexpr std::uint32_t kProbeLineBudget = 24;
constexpr std::uint32_t kMaxNewFiresPerStep = 24;
// A full queue of 512 cells is worked off in six steps, about 3 s, if nothing is added meanwhile.
constexpr std::size_t kLavaChecksPerStep = 96;
// Chance per flammable neighbour each time a lava cell leaves the queue, not per second; lava that
// lights nothing is not tested again until something queues it anew.
constexpr float kLavaNeighbourChance = 0.06f;
constexpr float kLavaAirChance = 0.03f;
constexpr float kRainThreshold = 0.3f;
constexpr std::int32_t kRainedOnSkyLight = 13;
constexpr float kRainBurnFactor = 4.0f;
constexpr float kRainSpreadDamping = 0.25f;
constexpr std::uint8_t kDesertBiome = 9;
// The scan box is 25 x 12 x 25, so 7500 block reads per body.
constexpr std::int32_t kScanReachBlocks = 12;
constexpr std::int32_t kScanBelowBlocks = 5;
constexpr std::int32_t kScanAboveBlocks = 6;

struct Neighbour {
    std::int32_t dx, dy, dz;
    float spreadFactor;  // the cell above catches twice as readily, the one below half
};

// +x, -x, +z, -z, +y, -y.
constexpr Neighbour kNeighbours[6] = {{1, 0, 0, 1.0f},  {-1, 0, 0, 1.0f}, {0, 0, 1, 1.0f},
                                      {0, 0, -1, 1.0f}, {0, 1, 0, 2.0f},  {0, -1, 0, 0.5f}};
// The first four entries of kNeighbours are the sides, index 4 is the cell above and index 5 the
// one below; RunLavaIgnition depends on this order.
constexpr int kSideNeighbours = 4;

Vector3i Offset(const Vector3i& p, const Neighbour& n) { return {p.x + n.dx, p.y + n.dy, p.z + n.dz}; }

BlockId BlockAt(const World& world, const Vector3i& p) { return world.GetBlock(p.x, p.y, p.z); }

// Floors instead of truncating, so -0.5 falls in cell -1; a plain cast would give 0.
std::int32_t FloorToInt(float v) { return static_cast<std::int32_t>(std::floor(v)); }

// At the cap the key is left out, but the fire itself still burns: visible has no say in the
// simulation.
void AddVisible(FireSimulation& fire, CellKey key)
{
    if (fire.visible.size() < kMaxVisibleFires) fire.visible.insert(key);
}

// Decided once per fire from the biome of its column; whether there is a roof overhead is left to
// the sky light test in RunFireStep.
std::uint8_t IsRainExposed(const World& world, const Vector3i& p)
{
    TerrainSample sample;
    return world.SampleColumn(p.x, p.z, sample).biome != kDesertBiome ? 1 : 0;
}

// A true result has already spent one line of the budget, so ask only when about to log. RunProbe
// refills the budget at the end of each window.
bool TakeProbeLine(FireSimulation& fire)
{
    if (!IsPhysicsProbeOn() || fire.probeLines >= kProbeLineBudget) return false;
    ++fire.probeLines;
    return true;
}

// lavaChecked holds the same keys as lavaChecks, so a cell waits in the queue at most once. Any
// code that removes a key from one must remove it from the other, or that cell could not be queued
// again.
void QueueLavaCheck(FireSimulation& fire, const Vector3i& p)
{
    if (!IsBlockYInRange(p.y) || fire.lavaChecks.size() >= kMaxLavaChecks) return;
    const CellKey key = MakeCellKey(p);
    if (fire.lavaChecked.insert(key).second) fire.lavaChecks.push_back(key);
}

void WriteFireBlock(FireSimulation& fire, World& world, const Vector3i& p, BlockId id,
                    std::vector<BlockChange>& changes)
{
    world.SetBlockQuiet(p.x, p.y, p.z, id, &fire.remesh);
    changes.push_back({p.x, p.y, p.z, id});
    fire.writtenPositions.push_back(p);
}

// Fire blocks that exist without state (a reopened world): seen, and on the host left to die
// out within 2 to 4 s without spreading.
void AdoptOldFires(FireSimulation& fire, const World& world, const Vector3& around, bool isHost)
{
    const std::int32_t px = FloorToInt(around.x);
    const std::int32_t py = FloorToInt(around.y);
    const std::int32_t pz = FloorToInt(around.z);
    for (std::int32_t y = py - kScanBelowBlocks; y <= py + kScanAboveBlocks; ++y) {
        if (!IsBlockYInRange(y)) continue;
        for (std::int32_t z = pz - kScanReachBlocks; z <= pz + kScanReachBlocks; ++z) {
            for (std::int32_t x = px - kScanReachBlocks; x <= px + kScanReachBlocks; ++x) {
                if (world.GetBlock(x, y, z) != blocks::kFire) continue;
                const CellKey key = MakeCellKey(x, y, z);
                // Host and guest both record the sighting; what follows creates burning state and
                // is for the host alone.
                AddVisible(fire, key);
                if (!isHost || fire.burning.size() >= kMaxBurningFires || fire.burning.contains(key)) continue;
                // A dormant cell still has its own time and generation. Adopting it here would
                // make WakeDormantFires discard them, since it skips keys that already burn. The
                // linear search runs only for fire blocks not yet burning.
                const bool isDormant = std::any_of(fire.dormant.begin(), fire.dormant.end(),
                                                   [key](const auto& pair) { return pair.first == key; });
                if (isDormant) continue;
                FireCell cell;
                cell.time = 2.0f + 2.0f * fire.rng.Unit();
                cell.generation = kFireNoSpreadGeneration;
                fire.burning.emplace(key, cell);
                ++fire.oldFires;
            }
        }
    }
}

// Compacts the list in place: kept never passes i, so no unread entry is overwritten. Cells whose
// surroundings are still not ready stay. The others leave the list, and return to burning only if
// the block is still fire, the key is not burning already and there is room. No burning time
// passes while dormant.
void WakeDormantFires(FireSimulation& fire, const World& world)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < fire.dormant.size(); ++i) {
        const auto [key, cell] = fire.dormant[i];
        const Vector3i p = DecodeCellKey(key);
        if (!IsFireAreaReady(world, p)) {
            fire.dormant[kept++] = fire.dormant[i];
            continue;
        }
        if (BlockAt(world, p) == blocks::kFire && !fire.burning.contains(key) &&
            fire.burning.size() < kMaxBurningFires) {
            fire.burning.emplace(key, cell);
            AddVisible(fire, key);
        }
    }
    fire.dormant.resize(kept);
}

void RunLavaIgnition(FireSimulation& fire, World& world, std::vector<BlockChange>& changes)
{
    const std::size_t count = std::min(kLavaChecksPerStep, fire.lavaChecks.size());
    for (std::size_t i = 0; i < count; ++i) {
        const CellKey key = fire.lavaChecks[i];
        // Released before the test, so a later change can queue the same lava again.
        fire.lavaChecked.erase(key);
        const Vector3i lava = DecodeCellKey(key);
        // The lava may have been replaced while it waited in the queue.
        if (BlockAt(world, lava) != blocks::kMagma) continue;
        // Every neighbour but the one below.
        for (int n = 0; n < 5; ++n) {
            const Vector3i q = Offset(lava, kNeighbours[n]);
            const BlockId id = BlockAt(world, q);
            if (Flammability(id) <= 0.0f) continue;
            if (fire.rng.Unit() >= kLavaNeighbourChance) continue;
            if (!TryIgnite(fire, world, q, id, 0, changes)) continue;
            ++fire.litByLava;
            if (TakeProbeLine(fire))
                LogPrintf("SONDA física: fuego: la lava prende (%d, %d, %d), bloque %u", q.x, q.y, q.z,
                          static_cast<unsigned>(id));
        }
        const Vector3i above = Offset(lava, kNeighbours[4]);
        // Read after the loop above, which may just have set this very cell alight.
        const BlockId aboveId = BlockAt(world, above);
        if (!IsFlowThroughBlock(aboveId)) continue;
        if (fire.rng.Unit() >= kLavaAirChance) continue;
        // Fire in the open cell above needs something flammable at one of its four sides;
        // otherwise lava would light flames with nothing near to feed on.
        bool fuelBeside = false;
        for (int n = 0; n < kSideNeighbours; ++n)
            fuelBeside = fuelBeside || Flammability(BlockAt(world, Offset(above, kNeighbours[n]))) > 0.0f;
        if (!fuelBeside || !TryIgnite(fire, world, above, aboveId, 0, changes)) continue;
        ++fire.litByLava;
        if (TakeProbeLine(fire))
            LogPrintf("SONDA física: fuego: la lava prende el aire de (%d, %d, %d)", above.x, above.y, above.z);
    }
    fire.lavaChecks.erase(fire.lavaChecks.begin(), fire.lavaChecks.begin() + static_cast<std::ptrdiff_t>(count));
}

void RunFireStep(FireSimulation& fire, World& world, float rain, std::vector<BlockChange>& changes)
{
    // The keys are copied first because TryIgnite inserts into burning during the loop, which can
    // rehash the map and invalidate its iterators. It also means a fire lit in this step starts to
    // burn down and spread only in the next one.
    fire.snapshot.clear();
    for (const auto& entry : fire.burning) fire.snapshot.push_back(entry.first);
    for (const CellKey key : fire.snapshot) {
        auto found = fire.burning.find(key);
        if (found == fire.burning.end()) continue;
        FireCell cell = found->second;
        const Vector3i c = DecodeCellKey(key);
        // Comes before any block is judged, since the tests below read all six neighbours. The
        // cell is set aside with its remaining time; once 4096 are dormant, further ones are
        // forgotten.
        if (!IsFireAreaReady(world, c)) {
            if (fire.dormant.size() < kMaxDormantFires) fire.dormant.emplace_back(key, cell);
            fire.burning.erase(found);
            fire.visible.erase(key);
            continue;
        }
        // Something else replaced the fire: only the state goes, and the new block is left alone.
        if (BlockAt(world, c) != blocks::kFire) {
            fire.burning.erase(found);
            fire.visible.erase(key);
            continue;
        }
        // Water touching any of the six faces ends the fire before its time is counted. It leaves
        // air even where the cell would have charred.
        bool wet = false;
        for (const Neighbour& n : kNeighbours) wet = wet || IsWaterBlock(BlockAt(world, Offset(c, n)));
        if (wet) {
            fire.burning.erase(found);
            BurnOut(fire, world, c, blocks::kAir, changes);
            ++fire.outByWater;
            continue;
        }
        bool rainedOn = false;
        // The sky light is looked up last, only for fires that the rain can reach at all.
        if (rain >= kRainThreshold && cell.rainExposed) {
            const Vector3 centre{static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y) + 0.5f,
                                 static_cast<float>(c.z) + 0.5f};
            rainedOn = world.SkyLightAt(centre) >= kRainedOnSkyLight;
        }
        // A step takes 0.5 s off the fire, or 2 s under rain: a fire with 10 s left lasts 20 dry
        // steps but 5 wet ones.
        cell.time -= kFireStepSeconds * (rainedOn ? kRainBurnFactor : 1.0f);
        if (cell.time <= 0.0f) {
            fire.burning.erase(found);
            BurnOut(fire, world, c, cell.charring ? blocks::kCharredWood : blocks::kAir, changes);
            // Rain gets the credit if it fell on the fire in its last step, however long it had
            // burned dry before.
            ++(rainedOn ? fire.outByRain : fire.consumed);
            continue;
        }
        // Must be stored before the spreading below, because an insertion by TryIgnite can
        // invalidate found.
        found->second = cell;
        if (cell.generation >= kFireNoSpreadGeneration) continue;
        const auto next = static_cast<std::uint8_t>(cell.generation + 1);
        // Each generation spreads less: factor 1 at generation 0, 0.5 at 12 and 1/24 at 23, so a
        // chain of fires dies out by itself.
        const float falloff = 1.0f - static_cast<float>(cell.generation) / 24.0f;
        const float damping = rainedOn ? kRainSpreadDamping : 1.0f;
        for (const Neighbour& n : kNeighbours) {
            const Vector3i q = Offset(c, n);
            const BlockId id = BlockAt(world, q);
            const float f = Flammability(id);
            if (f <= 0.0f) continue;
            // For example, a block of base chance 0.2 above a rained-on fire of generation 6
            // catches with 0.2 * 0.75 * 0.25 * 2 = 0.075 per step. The highest value possible, 0.3
            // * 2 = 0.6, stays below 1.
            if (fire.rng.Unit() < f * falloff * damping * n.spreadFactor) TryIgnite(fire, world, q, id, next, changes);
        }
    }
}

}  // namespace

// Looks at the block that stands there now, not at what changed, so a position listed twice does
// no harm. Call it on the host before the state is relied on: it is what turns a placed fire block
// into a burning cell.
void NotifyChanges(FireSimulation& fire, std::span<const Vector3i> positions, World& world)
{
    for (const Vector3i& p : positions) {
        if (!IsBlockYInRange(p.y)) continue;
        const CellKey key = MakeCellKey(p);
        const BlockId b = BlockAt(world, p);
        if (b == blocks::kFire) {
            // Fire that TryIgnite wrote is already in burning, so it is not counted again as lit
            // by hand.
            if (fire.burning.contains(key) || fire.burning.size() >= kMaxBurningFires) continue;
            FireCell cell;
            // Burns 6 to 9 s. Generation stays 0, so it spreads at full strength, and charring
            // stays 0, so it leaves air.
            cell.time = 6.0f + 3.0f * fire.rng.Unit();
            cell.rainExposed = IsRainExposed(world, p);
            fire.burning.emplace(key, cell);
            AddVisible(fire, key);
            ++fire.litTotal;
            ++fire.litByHand;
            if (TakeProbeLine(fire)) {
                // Asked only for the log line: a fire lit by hand burns in a protected zone too,
                // while TryIgnite refuses to spread into one.
                const bool guarded = IsFireProtected(fire, world, p);
                LogPrintf("SONDA física: fuego: prendido a mano en (%d, %d, %d)%s", p.x, p.y, p.z,
                          guarded ? " (zona protegida: no se extenderá)" : "");
            }
            continue;
        }
        if (fire.burning.erase(key) > 0) fire.visible.erase(key);
        if (b == blocks::kMagma) {
            QueueLavaCheck(fire, p);
        } else if (Flammability(b) > 0.0f) {
            // A flammable block was set down, so lava already beside it gets a new test.
            for (const Neighbour& n : kNeighbours) {
                const Vector3i q = Offset(p, n);
                if (IsBlockYInRange(q.y) && BlockAt(world, q) == blocks::kMagma) QueueLavaCheck(fire, q);
            }
        }
    }
}

void QueueLavaCells(FireSimulation& fire, std::span<const Vector3i> positions)
{
    for (const Vector3i& p : positions) QueueLavaCheck(fire, p);
}

void NotifyRemoteChanges(FireSimulation& fire, std::span<const Vector3i> positions, const World& world)
{
    for (const Vector3i& p : positions) OnRemoteBlockChange(fire, p, BlockAt(world, p));
}

// Trusts the id it is given and does not read the world, so it works for a change that has only
// been announced.
void OnRemoteBlockChange(FireSimulation& fire, const Vector3i& position, BlockId id)
{
    if (!IsBlockYInRange(position.y)) return;
    const CellKey key = MakeCellKey(position);
    if (id == blocks::kFire) {
        AddVisible(fire, key);
    } else {
        fire.visible.erase(key);
    }
}

void Update(FireSimulation& fire, float dt, World& world, bool isHost, float rain,
            std::span<const Vector3> bodies, std::vector<BlockChange>& changes)
{
    // Cleared ahead of the dt test, so a paused frame does not show the last frame's writes again.
    fire.writtenPositions.clear();
    if (dt <= 0.0f) return;
    const float step = std::min(dt, kMaxFrameStepSeconds);
    fire.clock += step;
    // Subtracting keeps the fraction past the wrap, so the animation phase does not jump to zero.
    if (fire.clock > kClockWrapSeconds) fire.clock -= kClockWrapSeconds;
    fire.scanTimer += step;

    if (!isHost) {
        // Emptied every frame, so nothing left from a time as host can go on burning here.
        fire.burning.clear();
        fire.dormant.clear();
        fire.lavaChecks.clear();
        fire.lavaChecked.clear();
        if (fire.scanTimer >= kScanSeconds) {
            fire.scanTimer = 0.0f;
            // Drops fires that vanished without a notice; the scan after it finds those that
            // appeared without one, around the first body only.
            std::erase_if(fire.visible,
                          [&](CellKey key) { return BlockAt(world, DecodeCellKey(key)) != blocks::kFire; });
            if (!bodies.empty()) AdoptOldFires(fire, world, bodies.front(), false);
        }
        RunProbe(fire, step, false);
        return;
    }

    fire.dormantTimer += step;
    // The timer keeps running while nothing is dormant, so the first cell to fall dormant after a
    // quiet spell is tried on the next frame.
    if (fire.dormantTimer >= kDormantRetrySeconds && !fire.dormant.empty()) {
        fire.dormantTimer = 0.0f;
        WakeDormantFires(fire, world);
    }
    if (fire.scanTimer >= kScanSeconds) {
        fire.scanTimer = 0.0f;
        for (const Vector3& body : bodies) AdoptOldFires(fire, world, body, true);
    }
    fire.stepTimer += step;
    if (fire.stepTimer >= kFireStepSeconds) {
        // Lava and spreading share the 24 new fires of a step, and lava draws on them first.
        fire.litThisStep = 0;
        // Carries the remainder over: 0.65 s leaves 0.15 s towards the next step.
        fire.stepTimer = std::min(kFireStepSeconds, fire.stepTimer - kFireStepSeconds);
        RunLavaIgnition(fire, world, changes);
        RunFireStep(fire, world, rain, changes);
    }
    if (!fire.remesh.empty()) world.FlushRemeshList(fire.remesh);
    RunProbe(fire, step, true);
}

// The id is that of the block before the fire, which sets burning time and remains; it must be
// read before the write. The cheap refusals come first and the zone search last, so
// refusedProtected counts only cells that could otherwise have burned. On false no block has
// changed.
bool TryIgnite(FireSimulation& fire, World& world, const Vector3i& position, BlockId id, std::uint8_t generation,
               std::vector<BlockChange>& changes)
{
    if (fire.burning.size() >= kMaxBurningFires || fire.litThisStep >= kMaxNewFiresPerStep) {
        ++fire.refusedCap;
        return false;
    }
    if (!IsFireAreaReady(world, position)) return false;
    const CellKey key = MakeCellKey(position);
    if (fire.burning.contains(key)) return false;
    if (FindPieceAt(world.marks.pieceStore, position.x, position.y, position.z) != nullptr) return false;
    if (!CanHoldFire(id)) return false;
    if (IsFireProtected(fire, world, position)) {
        ++fire.refusedProtected;
        return false;
    }
    FireCell cell;
    cell.time = FireBurnSeconds(id, fire.rng.Unit());
    cell.generation = generation;
    cell.charring = LeavesCharredWood(id) ? 1 : 0;
    cell.rainExposed = IsRainExposed(world, position);
    WriteFireBlock(fire, world, position, blocks::kFire, changes);
    fire.burning.emplace(key, cell);
    AddVisible(fire, key);
    ++fire.litThisStep;
    ++fire.litTotal;
    return true;
}

// Does not touch burning: the caller removes the entry. A block that is no longer fire is not
// overwritten, but its visible key goes all the same.
void BurnOut(FireSimulation& fire, World& world, const Vector3i& position, BlockId newId,
             std::vector<BlockChange>& changes)
{
    if (BlockAt(world, position) == blocks::kFire) WriteFireBlock(fire, world, position, newId, changes);
    fire.visible.erase(MakeCellKey(position));
}

std::uint32_t ExtinguishAll(FireSimulation& fire, World& world,
                            std::vector<BlockChange>& changes)
{
    std::uint32_t count = 0;
    // Clears straight to air, with no charred wood, and skips cells whose block is not fire at the
    // moment. Those lose their state below without being counted.
    const auto putOut = [&](CellKey key) {
        const Vector3i p = DecodeCellKey(key);
        if (BlockAt(world, p) != blocks::kFire) return;
        world.SetBlockQuiet(p.x, p.y, p.z, blocks::kAir, &fire.remesh);
        changes.push_back({p.x, p.y, p.z, blocks::kAir});
        ++count;
    };
    for (const auto& entry : fire.burning) putOut(entry.first);
    for (const auto& entry : fire.dormant) putOut(entry.first);
    fire.consumed += count;
    fire.burning.clear();
    fire.dormant.clear();
    fire.visible.clear();
    fire.lavaChecks.clear();
    fire.lavaChecked.clear();
    fire.writtenPositions.clear();
    // Flushed here because this runs outside Update.
    world.FlushRemeshList(fire.remesh);
    return count;
}

// Needs a non-const simulation because an answer may fill the zone cache.
bool IsFireProtected(FireSimulation& fire, const World& world, const Vector3i& position)
{
    return IsFireProtected(world, fire.protection, fire.zoneQueries, position.x, position.y, position.z);
}

bool IsFireAreaReady(const World& world, const Vector3i& position)
{
    if (!IsBlockYInRange(position.y) || !world.IsSectionReady(position.x, position.y, position.z)) return false;
    for (const Neighbour& n : kNeighbours) {
        const Vector3i q = Offset(position, n);
        // Without this skip, fires in the lowest and highest layers could never be ready.
        if (!IsBlockYInRange(q.y)) continue;
        if (!world.HasColumn(q.x, q.z) || !world.IsSectionReady(q.x, q.y, q.z)) return false;
    }
    return true;
}

bool IsBodyInFire(const World& world, const Vector3& feet, float halfWidth, float height)
{
    const std::int32_t x0 = FloorToInt(feet.x - halfWidth);
    const std::int32_t x1 = FloorToInt(feet.x + halfWidth);
    const std::int32_t z0 = FloorToInt(feet.z - halfWidth);
    const std::int32_t z1 = FloorToInt(feet.z + halfWidth);
    // The margins ignore slight contact: feet sunk to 63.97 still count from cell 64, and a head
    // less than 0.1 into a cell does not reach it.
    const std::int32_t y0 = FloorToInt(feet.y + 0.05f);
    const std::int32_t y1 = FloorToInt(feet.y + height - 0.1f);
    for (std::int32_t y = y0; y <= y1; ++y)
        for (std::int32_t z = z0; z <= z1; ++z)
            for (std::int32_t x = x0; x <= x1; ++x)
                if (world.GetBlock(x, y, z) == blocks::kFire) return true;
    return false;
}

void RunProbe(FireSimulation& fire, float step, bool isHost)
{
    if (!IsPhysicsProbeOn()) return;
    fire.probeTimer += step;
    if (fire.probeTimer < kProbeWindowSeconds) return;
    // One summary per 5 s window, and only while there is something to tell.
    fire.probeTimer = 0.0f;
    fire.probeLines = 0;
    const std::uint32_t out = fire.consumed + fire.outByWater + fire.outByRain;
    // Stays silent only if no total moved since the last report and nothing burns or is in sight.
    if (fire.litTotal == fire.reportedLit && out == fire.reportedOut && fire.burning.empty() && fire.visible.empty())
        return;
    fire.reportedLit = fire.litTotal;
    fire.reportedOut = out;
    LogPrintf("SONDA física: fuego%s: %zu ardiendo (%zu dormidos, %zu a la vista); en total %u prendidos (%u a mano, "
              "%u por la lava), %u de antes que se apagan, %u consumidos, %u por agua, %u por lluvia; no prendieron "
              "%u por zona protegida y %u por el tope",
              isHost ? "" : " (invitado)", fire.burning.size(), fire.dormant.size(), fire.visible.size(),
              fire.litTotal, fire.litByHand, fire.litByLava, fire.oldFires, fire.consumed, fire.outByWater,
              fire.outByRain, fire.refusedProtected, fire.refusedCap);
}
