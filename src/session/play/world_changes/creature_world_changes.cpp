/*
 * Carries out the world changes that creatures and bosses have queued, emptying the request lists
 * as it goes. RunCreatureWorldChanges fixes the order: blasts, effect breaks, settlement repairs,
 * boss breaks, boss floods, and then the signals to the bosses and the weather. Broken settlement
 * blocks pass from RunCreatureBreaks to RepairSettlements through settlementRepairs, which
 * outlives the step. A batch of breaks shakes the local camera at most once, from its first broken
 * cell, while blasts shake it one by one.
 */
#include "session/play/world_changes/creature_world_changes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "audio/sound_requests.h"
#include "bosses/effects/boss_weather_queries.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "net/lan_session.h"
#include "session/play/crime/guard_posts.h"
#include "session/play/world_changes/boss_floods.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/step/camera_shake.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace {

// Creature effects and boss breaks leave cells below this height alone.
constexpr std::int32_t kLowestChangedY = -447;
constexpr float kBlastSizePerPower = 10.0f;
constexpr float kLargestBlastSize = 255.0f;
constexpr float kExplosionShakeRange = 32.0f;
constexpr float kBreakShakeRange = 28.0f;
constexpr float kBossShakeRange = 24.0f;
constexpr float kBatchShakeShare = 0.6f;
constexpr float kSmallBatchShakeShare = 0.35f;
constexpr std::size_t kShakingBreaks = 7;
constexpr std::size_t kHeavyBossBreaks = 13;

Vector3 CellCentre(const Vector3i& cell)
{
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, static_cast<float>(cell.z) + 0.5f};
}

// Walks the whole list of protected boxes, so the cost of a break grows with their number.
bool IsProtected(const World& world, const Vector3i& cell)
{
    return std::any_of(world.marks.protectedBoxes.begin(), world.marks.protectedBoxes.end(),
                       [&cell](const BlockBox& box) { return box.Contains(cell.x, cell.y, cell.z); });
}

// One running count of hours, so that differences work across midnight: day 2 at hour 6 is 54.
double GameHours(const SessionWorld& world)
{
    return static_cast<double>(world.clock.Day()) * 24.0 + static_cast<double>(world.clock.Hour());
}

// A batch's shake from its first block, fading to nothing at the range.
void ShakeFrom(CombatWorld& fight, const Vector3& from, float strength, float range)
{
    // Points from the source to the player and serves twice, for the fade and as the direction of
    // the shake. At 8 blocks with a range of 32, the strength is multiplied by 0.75.
    const Vector3 away = fight.player.playerBody.position - from;
    StartCameraShake(fight.player.shake, fight.rules.tuning.juice,
                     strength * std::max(0.0f, 1.0f - away.Length() / range), away);
}

void BreakToAir(CombatWorld& fight, const Vector3i& cell)
{
    fight.world.world->SetBlock(cell.x, cell.y, cell.z, blocks::kAir, BlockEditCause::kWorldBreak);
}

void RunExplosions(CombatWorld& fight, const WorldChangeFrame& frame, std::vector<creatures::ExplosionRequest>& list)
{
    World& world = *fight.world.world;
    for (const creatures::ExplosionRequest& blast : list) {
        // Floor is needed because a plain cast rounds towards zero: -0.5 belongs to cell -1, but a
        // cast would give 0. The blast, its sound and its record then all use this cell or its
        // centre.
        const Vector3i cell{static_cast<std::int32_t>(std::floor(blast.point.x)),
                            static_cast<std::int32_t>(std::floor(blast.point.y)),
                            static_cast<std::int32_t>(std::floor(blast.point.z))};
        const Vector3 centre = CellCentre(cell);
        ParticleSystem* particles = frame.particles;
        world.BlastSphere(centre, blast.power, [particles](const Vector3& at, BlockId id, int amount, float size) {
            // The particle system is optional in the frame; without one the blast still changes
            // the world.
            if (particles != nullptr) particles->EmitBurst(at, id, amount, size);
        });
        audio::RequestExplosion(fight.sounds, centre, blast.power);
        ShakeFrom(fight, centre, fight.rules.tuning.juice.shakeExplosion, kExplosionShakeRange);
        // The record keeps the size as one byte in tenths: a power of 4 becomes 40, and powers
        // above 25.5 are held at 255. The clamp must come before the cast, because converting an
        // out-of-range float to an 8-bit integer is undefined.
        const float blastSize = std::clamp(kBlastSizePerPower * blast.power, 0.0f, kLargestBlastSize);
        AppendWorldBlast(world.edits, cell, static_cast<std::uint8_t>(blastSize));
    }
    list.clear();
}

void RunCreatureBreaks(CombatWorld& fight, const WorldChangeFrame& frame, std::vector<Vector3i>& list)
{
    World& world = *fight.world.world;
    SettlementRepairs& repairs = fight.world.settlementRepairs;
    std::optional<Vector3i> first;
    std::size_t broken = 0;
    for (const Vector3i& cell : list) {
        // With world damage off the cells are skipped, yet the list is still emptied below, so the
        // requests do not pile up for a later step.
        if (cell.y < kLowestChangedY || IsProtected(world, cell) || !frame.worldDamageAllowed) continue;
        // Read before the break, since the repair entry needs the block that stood here.
        const BlockId id = world.GetBlock(cell.x, cell.y, cell.z);
        if (!CreatureEffectMayBreak(id)) continue;
        // Remembers blocks that GuardPostForBlock ties to a settlement. Once the list holds
        // kMostSettlementRepairs entries, further blocks still break but are not noted for repair.
        if (repairs.entries.size() < kMostSettlementRepairs && GuardPostForBlock(world, cell).settlementKey != 0)
            repairs.entries.push_back({cell, id, GameHours(fight.world)});
        BreakToAir(fight, cell);
        if (!first.has_value()) first = cell;
        ++broken;
    }
    if (first.has_value() && broken >= kShakingBreaks)
        ShakeFrom(fight, CellCentre(*first), fight.rules.tuning.juice.shakeExplosion * kBatchShakeShare,
                  kBreakShakeRange);
    list.clear();
}

bool AnyPlayerNear(const WorldChangeFrame& frame, const Vector3i& cell)
{
    return std::any_of(frame.players.begin(), frame.players.end(), [&cell](const Vector3& p) {
        // Measured across the ground, with height left out. Offsets of 20 and 24 give 976, which
        // is below 1024 and counts as near.
        const float dx = p.x - static_cast<float>(cell.x);
        const float dz = p.z - static_cast<float>(cell.z);
        return dx * dx + dz * dz < kSettlementRepairNearSquared;
    });
}

// Every 5 s: an entry a game day old with nobody near comes back when nobody built in the
// gap since, and goes from the list either way.
void RepairSettlements(CombatWorld& fight, const WorldChangeFrame& frame)
{
    SettlementRepairs& repairs = fight.world.settlementRepairs;
    // An empty list also stops the timer, so the first pass after a break waits for whatever was
    // left of the interval.
    if (fight.lan.Role() == LanRole::kClient || repairs.entries.empty()) return;
    repairs.timer += frame.stepSeconds;
    if (repairs.timer < kSettlementRepairPassSeconds) return;
    repairs.timer = 0.0f;
    World& world = *fight.world.world;
    const double now = GameHours(fight.world);
    const double delay = frame.repairAtOnce ? 0.0 : kSettlementRepairDelayHours;
    std::uint32_t restored = 0;
    // The predicate does the repairing as well as the choosing: false keeps the entry for a later
    // pass, true drops it.
    std::erase_if(repairs.entries, [&](const SettlementRepair& entry) {
        // A block broken at hour 54 becomes due at hour 78. A player nearby postpones the repair
        // without restarting the wait.
        if (now - entry.brokenAtHour < delay || AnyPlayerNear(frame, entry.cell)) return false;
        BlockId edited = blocks::kStone;
        // The cell must still be recorded as air. If something was built there since, the newer
        // block stays and the entry is dropped.
        if (world.FindEditedBlock(entry.cell.x, entry.cell.y, entry.cell.z, edited) && edited == blocks::kAir) {
            world.SetBlock(entry.cell.x, entry.cell.y, entry.cell.z, entry.before, BlockEditCause::kWorldBreak);
            ++restored;
        }
        return true;
    });
    if (restored > 0) LogPrintf("Aldeas: %u bloques reparados", restored);
}

void RunBossBreaks(CombatWorld& fight, std::vector<Vector3i>& list)
{
    std::optional<Vector3i> first;
    std::size_t broken = 0;
    for (const Vector3i& cell : list) {
        // A client breaks nothing itself, but the list is still cleared after the loop.
        if (fight.lan.Role() == LanRole::kClient) break;
        if (!BossMayBreakBlock(*fight.world.world, cell)) continue;
        BreakToAir(fight, cell);
        if (!first.has_value()) first = cell;
        ++broken;
    }
    if (first.has_value()) {
        const game::CombatJuice& juice = fight.rules.tuning.juice;
        // Up to 12 broken blocks give the weaker shake based on shakeHurt; from 13 on it is based
        // on shakeExplosion.
        const float strength =
            broken < kHeavyBossBreaks ? juice.shakeHurt * kSmallBatchShakeShare : juice.shakeExplosion * kBatchShakeShare;
        ShakeFrom(fight, CellCentre(*first), strength, kBossShakeRange);
    }
    list.clear();
}

}  // namespace

bool CreatureEffectMayBreak(BlockId id)
{
    return id != blocks::kAir && id != blocks::kWater && id != blocks::kFurniture && id != blocks::kFurnitureLight &&
           id != blocks::kChest && id != blocks::kLockedGate;
}

bool BossMayBreakBlock(const World& world, const Vector3i& cell)
{
    return cell.y >= kLowestChangedY && world.BossMayBreakBlock(cell.x, cell.y, cell.z);
}

void RunCreatureWorldChanges(CombatWorld fight, const WorldChangeFrame& frame)
{
    if (fight.world.world == nullptr || fight.world.creatureWorld == nullptr) return;
    creatures::CreatureWorld& creatures = *fight.world.creatureWorld;
    creatures::WorldChangeRequests& requests = creatures.changeRequests;
    RunExplosions(fight, frame, requests.explosions);
    requests.worldDamageAllowed = frame.worldDamageAllowed;
    RunCreatureBreaks(fight, frame, requests.brokenBlocks);
    RepairSettlements(fight, frame);
    RunBossBreaks(fight, requests.bossBreaks);
    // Runs after the boss breaks, so BossMayOpenTrench judges the walls as those breaks have left
    // them.
    RunBossFloods(fight, requests.bossFloods);
    // Chasers break walls only where blocks may be broken, and never on a joined client.
    requests.bossesBreakBlocks = frame.worldDamageAllowed && fight.lan.Role() != LanRole::kClient;
    WeatherState& weather = fight.world.sky.weather;
    const Vector3& player = fight.player.playerBody.position;
    // StepWeatherHazards reads this flag and rolls no lightning of its own while it is set.
    weather.bossStorm = game::StormBossOverhead(creatures, player) ? 1 : 0;
    weather.bossPresence = game::BossPresenceNear(creatures, player);
}
