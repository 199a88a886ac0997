/*
 * Clears a ring of cells round a swimming boss as its break charge builds up. Candidate cells go
 * first to the ordinary block breaking; what remains of the same limit is spent on cells queued to
 * be opened for water. The charge and the counters live in the boss's state, where the
 * once-a-second log collects the counts. A joined client does none of this.
 */
#include "bosses/sea/sea_ring_breaking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "bosses/breaking/boss_breakers.h"
#include "bosses/breaking/boss_room.h"
#include "bosses/breaking/break_pass.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

constexpr std::int32_t kRingCells = 16;
// Bounds the fixed array: 16 cells on 160 levels make 2560 entries, and RingCandidates stops there
// however tall the ring.
constexpr std::size_t kMostRingLevels = 160;
constexpr float kRingDistancePerScale = 7.0f;
constexpr float kRingDistanceBase = 0.5f;
constexpr float kRingPitch = 0.5f;
constexpr float kRingHeard = 50.0f;
constexpr float kProbeSeconds = 1.0f;

using RingCells = std::array<Vector3i, kRingCells * kMostRingLevels>;

// The ground the ring may open for water outside the boss's room: what the world grows, never
// what a player built.
bool IsOpenableGround(BlockId id)
{
    switch (id) {
    case blocks::kGrass: case blocks::kDirt: case blocks::kStone: case blocks::kSand: case blocks::kSnow:
    case blocks::kGravel: case blocks::kSandstone: case blocks::kRedClay: case blocks::kMud: case blocks::kBasalt:
    case blocks::kLimestone: case blocks::kSlate: return true;
    default: return false;
    }
}

// Sixteen cells round the boss on every level of its height, level by level from its feet.
std::size_t RingCandidates(const creatures::Creature& boss, float ringHeight, RingCells& cells)
{
    const float d = kRingDistancePerScale * boss.scale + kRingDistanceBase;
    const Vector3& p = boss.position;
    std::size_t n = 0;
    // Levels are sampled at their middles, so a height of 3 gives three (0.5, 1.5 and 2.5) and one
    // below 0.5 gives none.
    for (std::size_t k = 0; k < kMostRingLevels && 0.5f + static_cast<float>(k) <= ringHeight; ++k) {
        const auto y = static_cast<std::int32_t>(std::floor(p.y + 0.5f + static_cast<float>(k)));
        for (std::int32_t i = 0; i < kRingCells; ++i) {
            // Steps of 22.5 degrees. On a small ring neighbouring angles can fall in the same
            // cell, so the list may hold duplicates.
            const float a = static_cast<float>(i) * kPi / 8.0f;
            cells[n++] = Vector3i{static_cast<std::int32_t>(std::floor(p.x + d * std::sin(a))), y,
                                  static_cast<std::int32_t>(std::floor(p.z + d * std::cos(a)))};
        }
    }
    return n;
}

// Inside the room the boss's flood permission decides, whatever the block. Elsewhere the cell must
// be at foot level or above, unedited and natural ground. The world has the last word in both
// cases.
bool MayOpen(const World& world, const creatures::Creature& boss, bool inRoom, const BossRoomBounds& room,
             const Vector3i& cell, std::int32_t floorY)
{
    if (inRoom && InBreakBox(room, cell)) {
        if (boss.boss.floodAllowed == 0) return false;
    } else {
        BlockId edited = blocks::kAir;
        if (cell.y < floorY || world.FindEditedBlock(cell.x, cell.y, cell.z, edited) ||
            !IsOpenableGround(world.GetBlock(cell.x, cell.y, cell.z))) {
            return false;
        }
    }
    return world.BossMayOpenTrench(cell.x, cell.y, cell.z);
}

void LogRingBreaks(SeaBossFrame& frame, bool inRoom)
{
    creatures::BossState& state = frame.boss.boss;
    state.breakLogClock += frame.dt;
    if (state.breakLogClock < kProbeSeconds) return;
    if (IsBossProbeOn()) {
        const char* id = frame.species.id.c_str();
        if (state.brokenCount > 0) {
            LogPrintf("SONDA jefe: %s rompe %u bloques %s", id, state.brokenCount,
                      inRoom ? "de la sala" : "del terreno (fuera de su mazmorra)");
        }
        if (state.sea.openedCount > 0) LogPrintf("SONDA jefe: %s abre %u bloques al agua", id, state.sea.openedCount);
    }
    // The counts are dropped each second even with the probe off, so switching it on does not
    // report an old backlog.
    state.brokenCount = 0;
    state.sea.openedCount = 0;
    state.breakLogClock = 0.0f;
}

}  // namespace

void BreakSeaBossRing(SeaBossFrame& frame, float ringHeight, float soundRise)
{
    creatures::CreatureWorld& creatures = frame.creatures;
    creatures::Creature& boss = frame.boss;
    if (!frame.species.boss.breakRoom || creatures.joinedClient != 0) return;
    bool inRoom = false;
    if (ChargeBodyBreak(creatures, boss, frame.species, frame.dt, frame.fighting)) {
        // The room is looked up before breaking, because both the opening rules and the log line
        // depend on it.
        inRoom = FindBossRoom(boss, frame.species, frame.world);
        const BossRoomBounds room = BossRoomOf(boss);
        RingCells cells;
        const std::size_t n = RingCandidates(boss, ringHeight, cells);
        const std::span<const Vector3i> candidates(cells.data(), n);
        const std::uint32_t limit = BodyBreakLimit(boss);
        const auto floorY = static_cast<std::int32_t>(std::floor(boss.position.y));
        const std::uint32_t broken =
            BreakBossBlocks(creatures, boss, frame.species, frame.world, candidates, limit, floorY);
        std::uint32_t opened = 0;
        std::vector<Vector3i>& trench = creatures.changeRequests.bossFloods;
        for (const Vector3i& cell : candidates) {
            // Breaking and opening share one limit: with 12 allowed and 9 broken, three cells may
            // still open. A full request list also ends the loop.
            if (broken + opened >= limit || trench.size() >= kMostBrokenPositions) break;
            // The list check drops the ring's duplicates and cells already waiting from earlier,
            // which would otherwise be charged twice.
            if (!MayOpen(frame.world, boss, inRoom, room, cell, floorY) || ListHolds(trench, cell)) continue;
            trench.push_back(cell);
            BurstBrokenBlock(creatures, frame.world, cell);
            ++opened;
        }
        // Only blocks really broken or queued are paid for, so a ring in open water keeps its
        // charge.
        boss.boss.breakCharge -= static_cast<float>(broken + opened);
        boss.boss.brokenCount += broken;
        boss.boss.sea.openedCount += opened;
        if (broken + opened > 0) {
            PlayBodyBreakSound(creatures.sounds, boss, boss.position + Vector3{0.0f, soundRise, 0.0f}, kRingPitch,
                               kRingHeard);
        }
    } else {
        // Without a new search the stored room state tells the log where he is. The log runs on
        // this path too, since its clock must advance on every update.
        inRoom = boss.boss.roomBoxState == 1;
    }
    LogRingBreaks(frame, inRoom);
}

}  // namespace game
