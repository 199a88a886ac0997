/*
 * Fells a whole tree from one struck log. It walks down to the foot of the trunk, floods through
 * the connected logs, lists the leaves in a box round the struck column, and then queues the
 * listed blocks for breaking with chips and sounds. Every refusal comes before the first queued
 * break, so a tree that fails a test is left as it stood. All the lists are fixed arrays, and
 * their limits double as limits on the size of tree.
 */
#include "bosses/state/tree_felling.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "bosses/geometry/tree_trunk_search.h"
#include "bosses/state/block_breaks.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_sound_dust.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace game {

namespace {

constexpr std::int32_t kDeepestBaseSearch = 12;
constexpr std::int32_t kTrunkReach = 3;        // logs lie less than this from the struck column
constexpr std::int32_t kTallestTrunk = 32;
constexpr std::int32_t kCrownReach = 3;        // leaves within this of the struck column
constexpr std::int32_t kCrownBelowTop = 2;     // the crown starts this far above the base
constexpr std::int32_t kCrownAboveTop = 4;     // and ends this far above the highest log
constexpr std::size_t kMostCrownLeaves = 260;
// Each listed log pushes its 6 face neighbours and the 8 diagonal ones a block up.
constexpr std::size_t kFillNeighbours = 14;
// Room for the worst case, 48 logs pushing 14 cells each plus the starting cell, 673 in all. The
// fill pushes without a bounds check, so this must grow with either factor.
constexpr std::size_t kFillStack = kTooManyTreeLogs * kFillNeighbours + 1;
constexpr float kChipShift = 0.6f;
constexpr int kLogBurstAmount = 3;
constexpr float kLogBurstSize = 1.0f;
constexpr int kLeafBurstAmount = 2;
constexpr float kLeafBurstSize = 0.9f;
constexpr std::size_t kLeafBurstEvery = 6;
constexpr float kCrackPitch = 0.45f;
constexpr float kCrackReference = 4.0f;
constexpr float kFallHeardTo = 70.0f;
constexpr float kCrashPitch = 0.4f;

constexpr std::array<Vector3i, kFillNeighbours> kFillSteps = {{
    {0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1},
    {-1, 1, -1}, {0, 1, -1}, {1, 1, -1}, {-1, 1, 0}, {1, 1, 0}, {-1, 1, 1}, {0, 1, 1}, {1, 1, 1},
}};

bool IsCactusOrBamboo(BlockId id) { return id == blocks::kCactus || id == blocks::kBamboo; }

Vector3 CellCentre(const Vector3i& cell)
{
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, static_cast<float>(cell.z) + 0.5f};
}

// The logs of one trunk, found from its base; `built` when one of them was placed by a player.
struct Trunk {
    std::array<Vector3i, kTooManyTreeLogs> logs{};
    std::size_t count = 0;
    std::int32_t top = 0;
    bool allCactusOrBamboo = true;
    bool built = false;

    bool Lists(const Vector3i& cell) const
    {
        for (std::size_t i = 0; i < count; ++i) {
            if (logs[i] == cell) return true;
        }
        return false;
    }
};

// Depth-first flood from the base cell. It stops once 48 logs are listed, and the caller reads
// that full count as a tree too large to fell.
void FillTrunk(const World& world, std::int32_t x, std::int32_t base, std::int32_t z, Trunk& trunk)
{
    std::array<Vector3i, kFillStack> stack{};
    std::size_t depth = 0;
    stack[depth++] = {x, base, z};
    trunk.top = base;
    while (depth > 0 && trunk.count < kTooManyTreeLogs) {
        const Vector3i cell = stack[--depth];
        // The reach is exclusive: for a struck column at x 10, logs at x 8 to 12 are followed.
        if (std::abs(cell.x - x) >= kTrunkReach || std::abs(cell.z - z) >= kTrunkReach) continue;
        if (cell.y < base || cell.y > base + kTallestTrunk) continue;
        const BlockId id = world.GetBlock(cell.x, cell.y, cell.z);
        // The same cell can be pushed by several neighbours, so duplicates are dropped here, when
        // popped; without this test the logs would keep listing one another.
        if (!IsTreeLogBlock(id) || trunk.Lists(cell)) continue;
        BlockId edited = blocks::kAir;
        // One log found among the world's edited blocks condemns the trunk. The list is left
        // incomplete at that point, so the caller must test `built` before using it.
        if (world.FindEditedBlock(cell.x, cell.y, cell.z, edited)) {
            trunk.built = true;
            return;
        }
        trunk.logs[trunk.count++] = cell;
        trunk.top = std::max(trunk.top, cell.y);
        if (!IsCactusOrBamboo(id)) trunk.allCactusOrBamboo = false;
        for (const Vector3i& d : kFillSteps) stack[depth++] = {cell.x + d.x, cell.y + d.y, cell.z + d.z};
    }
}

// Lists leaves by position alone, from the lowest layer up. With base 60 and top 66 it scans
// heights 62 to 70, nine layers of 49 cells or 441 in all, so the limit of 260 can be reached; the
// leaves above that point are then left out.
std::size_t ListCrown(const World& world, std::int32_t x, std::int32_t z, std::int32_t base, std::int32_t top,
                      std::array<Vector3i, kMostCrownLeaves>& leaves)
{
    std::size_t count = 0;
    for (std::int32_t y = base + kCrownBelowTop; y <= top + kCrownAboveTop; ++y) {
        for (std::int32_t cz = z - kCrownReach; cz <= z + kCrownReach; ++cz) {
            for (std::int32_t cx = x - kCrownReach; cx <= x + kCrownReach; ++cx) {
                if (!IsLeavesBlock(world.GetBlock(cx, y, cz))) continue;
                leaves[count++] = {cx, y, cz};
                if (count == kMostCrownLeaves) return count;
            }
        }
    }
    return count;
}

}  // namespace

bool BossFellTree(const BossStep& step, std::int32_t x, std::int32_t y, std::int32_t z, const Vector3& direction)
{
    if (!step.definition.ravage) return false;
    const World& world = step.world;
    std::int32_t base = y;
    // Steps down at most 12 logs, so a blow at height 70 on a trunk rooted at 64 gives base 64. On
    // a deeper trunk the twelfth row down serves as the base, and the logs below it are not
    // listed.
    for (std::int32_t down = 0; down < kDeepestBaseSearch && IsTreeLogBlock(world.GetBlock(x, base - 1, z)); ++down)
        --base;

    Trunk trunk;
    FillTrunk(world, x, base, z, trunk);
    if (trunk.built || trunk.count == 0 || trunk.count >= kTooManyTreeLogs) return false;

    std::array<Vector3i, kMostCrownLeaves> leaves{};
    const std::size_t leafCount = ListCrown(world, x, z, base, trunk.top, leaves);
    // A trunk of ordinary logs needs at least one leaf to count as a tree; cactus and bamboo may
    // be bare.
    if (leafCount == 0 && !trunk.allCactusOrBamboo) return false;

    // The stump stays, unless the whole plant is cactus or bamboo.
    for (std::size_t i = 0; i < trunk.count; ++i) {
        const Vector3i& log = trunk.logs[i];
        // Every listed log in the base row is kept, so a trunk two blocks by two leaves a stump of
        // four.
        if (log.y == base && !trunk.allCactusOrBamboo) continue;
        QueueBlockBreak(step, log.x, log.y, log.z);
        if (ParticleSystem* particles = step.creatures.particles; particles != nullptr)
            particles->EmitBurst(CellCentre(log) + direction * kChipShift, world.GetBlock(log.x, log.y, log.z),
                                 kLogBurstAmount, kLogBurstSize);
    }
    for (std::size_t i = 0; i < leafCount; ++i) {
        const Vector3i& leaf = leaves[i];
        QueueBlockBreak(step, leaf.x, leaf.y, leaf.z);
        // Bursts only on leaves 0, 6, 12 and so on, so 20 leaves make 4 bursts while all 20 are
        // queued.
        if (i % kLeafBurstEvery == 0)
            EmitBlockBurst(step, leaf.x, leaf.y, leaf.z, world.GetBlock(leaf.x, leaf.y, leaf.z), kLeafBurstAmount,
                           kLeafBurstSize);
    }

    audio::RequestSoundAt(step.sounds, audio::kSoundBlockBreak,
                          {static_cast<float>(x), static_cast<float>(base + 2), static_cast<float>(z)}, 1.0f,
                          kCrackPitch, kCrackReference, kFallHeardTo, Vector3{});
    PlayBossSound(step, audio::kSoundOgreSmash, 1.0f, kCrashPitch, kFallHeardTo);
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s derriba un árbol (%zu troncos, %zu hojas)", step.species.id.c_str(), trunk.count,
                  leafCount);
    return true;
}

bool FindTreeTrunkAhead(const BossStep& step, Vector3i& block)
{
    return FindTreeTrunkAhead(step.boss, step.species, step.world, block);
}

}  // namespace game
