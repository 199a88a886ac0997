/*
 * Chooses blocks for a boss to break and puts their cells on the creature world's list of change
 * requests, without changing the world itself. A block counts as built when the world holds an
 * edit for its cell; natural ground has none, and the two kinds go through separate functions.
 * Built blocks can be searched for the nearest one to a point or broken in a batch round it,
 * nearest first. All additions respect the same cap on the list's length.
 */
#include "bosses/state/block_breaks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/state/block_sets.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_sound_dust.h"
#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/world.h"
#include "world/world_coords.h"

namespace game {

namespace {

constexpr std::int32_t kLowestBuiltY = kMinBlockY;  // a built block lies above it
constexpr float kBuiltScanMargin = 1.2f;
constexpr float kColumnScanNear = 2.0f;
constexpr std::int32_t kBreakBoxHalf = 2;  // the 5 × 5 × 5 box
// Five cubed: the fixed candidate array relies on this matching `kBreakBoxHalf`.
constexpr std::size_t kBreakBoxCells = 125;
constexpr int kBrokenBurstAmount = 3;
constexpr float kBrokenBurstSize = 1.0f;
constexpr float kBreakVolume = 1.0f;
constexpr float kBreakPitch = 0.55f;
constexpr float kBreakReference = 4.0f;
constexpr float kBreakHeardTo = 60.0f;

std::int32_t FloorInt(float value) { return static_cast<std::int32_t>(std::floor(value)); }

// Taken to the middle of the block, hence the halves. It stays squared because it is only
// compared.
float CentreDistanceSq(std::int32_t x, std::int32_t y, std::int32_t z, const Vector3& point)
{
    const float dx = static_cast<float>(x) + 0.5f - point.x;
    const float dy = static_cast<float>(y) + 0.5f - point.y;
    const float dz = static_cast<float>(z) + 0.5f - point.z;
    return dx * dx + dy * dy + dz * dz;
}

// One list for the creature world, so bosses that queue into it share the cap.
std::vector<Vector3i>& BreakList(const BossStep& step) { return step.creatures.changeRequests.bossBreaks; }

// Keeps the nearest breakable built block of the box in `best`.
void ScanBuiltBox(const BossStep& step, const Vector3i& low, const Vector3i& high, const Vector3& point,
                  bool& found, float& bestSq, Vector3i& best)
{
    for (std::int32_t y = low.y; y <= high.y; ++y) {
        for (std::int32_t z = low.z; z <= high.z; ++z) {
            for (std::int32_t x = low.x; x <= high.x; ++x) {
                if (!IsBreakableBuiltBlock(step, x, y, z)) continue;
                const float distanceSq = CentreDistanceSq(x, y, z, point);
                // On equal distance the earlier find stays, also between the two boxes that
                // FindNearestBuiltBlock scans.
                if (found && distanceSq >= bestSq) continue;
                found = true;
                bestSq = distanceSq;
                best = {x, y, z};
            }
        }
    }
}

}  // namespace

// For natural blocks only: a cell with an edit is refused, just as IsBreakableBuiltBlock demands
// one. False also means that the list is full.
bool QueueBlockBreak(const BossStep& step, std::int32_t x, std::int32_t y, std::int32_t z)
{
    std::vector<Vector3i>& list = BreakList(step);
    BlockId edited = blocks::kAir;
    if (list.size() >= kMostBossBlockBreaks || step.world.FindEditedBlock(x, y, z, edited)) return false;
    list.push_back({x, y, z});
    return true;
}

bool IsBreakableBuiltBlock(const BossStep& step, std::int32_t x, std::int32_t y, std::int32_t z)
{
    BlockId edited = blocks::kAir;
    return y > kLowestBuiltY && !IsNeverBrokenBuiltBlock(step.world.GetBlock(x, y, z)) &&
           step.world.FindEditedBlock(x, y, z, edited);
}

// Scans two boxes, one round the body and one below the point, and keeps a single best over both.
// `block` is left untouched when nothing is found.
bool FindNearestBuiltBlock(const BossStep& step, const Vector3& point, Vector3i& block)
{
    const creatures::Creature& boss = step.boss;
    const Vector3& at = boss.position;
    // Half the scaled width plus a margin: scale 2 and width 3 give 4.2 blocks to each side.
    const float a = boss.scale * step.species.width * 0.5f + kBuiltScanMargin;
    const std::int32_t feet = FloorInt(at.y);
    bool found = false;
    float bestSq = 0.0f;
    ScanBuiltBox(step, {FloorInt(at.x - a), feet - 1, FloorInt(at.z - a)},
                 {FloorInt(at.x + a), feet + static_cast<std::int32_t>(std::ceil(boss.scale * step.species.height)) + 1,
                  FloorInt(at.z + a)},
                 point, found, bestSq, block);
    // Only for a point close to the body: a column of 3 × 3 cells from the boss's feet to just
    // below the point, such as a pillar under a player. A point at or below the feet leaves the
    // box empty, and the loops do nothing.
    if (std::hypot(point.x - at.x, point.z - at.z) <= BossBodyReach(step) + kColumnScanNear) {
        const std::int32_t px = FloorInt(point.x);
        const std::int32_t pz = FloorInt(point.z);
        ScanBuiltBox(step, {px - 1, feet, pz - 1}, {px + 1, FloorInt(point.y) - 1, pz + 1}, point, found, bestSq,
                     block);
    }
    return found;
}

// Gathers all candidates of the box before breaking any, because the nearest ones must go first
// when `maximum` is smaller than their number. Returns how many were queued.
std::uint32_t BossBreakBuiltBlocks(const BossStep& step, const Vector3& point, std::uint32_t maximum)
{
    struct Candidate {
        Vector3i cell;
        float distanceSq = 0.0f;
    };
    std::array<Candidate, kBreakBoxCells> candidates{};
    std::size_t count = 0;
    const Vector3i centre{FloorInt(point.x), FloorInt(point.y), FloorInt(point.z)};
    for (std::int32_t dy = -kBreakBoxHalf; dy <= kBreakBoxHalf; ++dy) {
        for (std::int32_t dz = -kBreakBoxHalf; dz <= kBreakBoxHalf; ++dz) {
            for (std::int32_t dx = -kBreakBoxHalf; dx <= kBreakBoxHalf; ++dx) {
                const Vector3i cell{centre.x + dx, centre.y + dy, centre.z + dz};
                if (!IsBreakableBuiltBlock(step, cell.x, cell.y, cell.z)) continue;
                candidates[count++] = {cell, CentreDistanceSq(cell.x, cell.y, cell.z, point)};
            }
        }
    }
    // Stable, so cells at equal distance keep the scan's order and the same surroundings give the
    // same choice.
    std::stable_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(count),
                     [](const Candidate& a, const Candidate& b) { return a.distanceSq < b.distanceSq; });
    std::vector<Vector3i>& list = BreakList(step);
    std::uint32_t broken = 0;
    // Stops at whichever comes first: no more candidates, `maximum` reached, or the shared list
    // full.
    for (std::size_t i = 0; i < count && broken < maximum && list.size() < kMostBossBlockBreaks; ++i) {
        const Vector3i& cell = candidates[i].cell;
        // The burst needs the block's id, which can still be read because the cell is only queued,
        // not yet removed.
        EmitBlockBurst(step, cell.x, cell.y, cell.z, step.world.GetBlock(cell.x, cell.y, cell.z),
                       kBrokenBurstAmount, kBrokenBurstSize);
        list.push_back(cell);
        ++broken;
    }
    // Nothing queued, nothing heard; otherwise one sound at the point stands for the whole batch.
    if (broken == 0) return 0;
    audio::RequestSoundAt(step.sounds, audio::kSoundBlockBreak, point, kBreakVolume, kBreakPitch, kBreakReference,
                          kBreakHeardTo, Vector3{});
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s rompe %u bloques construidos", step.species.id.c_str(), static_cast<unsigned>(broken));
    return broken;
}

}  // namespace game
