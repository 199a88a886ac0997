/*
 * Times a sky boss's rests, starts and drives its attacks, and breaks blocks along its flight,
 * with each boss's own moves passed in as function pointers. RestedChoiceDue counts the rest,
 * ReadyAllowedSlot filters a candidate move, and StartRestedFlyerAttack starts it and resets that
 * rest. RunCelestialAttack then advances the step clock that FlyerStepEnds reads, calls the
 * breaking hook and after it the move's run function. The state these functions share is kept in
 * the creature.
 */
#include "bosses/flying/celestial_terms.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/breaking/boss_breakers.h"
#include "bosses/breaking/boss_room.h"
#include "bosses/breaking/break_pass.h"
#include "bosses/choice/forced_move.h"
#include "bosses/flying/flying_boss_moves.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/forced_attack.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

constexpr float kFlyingToBreak = 0.8f;  // blocks from the goal, horizontally
constexpr float kBreakPitch = 0.5f;
constexpr float kBreakHeard = 60.0f;
constexpr float kRoomMargin = 0.5f;

}  // namespace

// Both lookups must succeed: the entry by attackVariant and the row of attacks by attackId. If
// either is missing the attack ends before the hook or the move runs, so a run function gets a
// real entry by reference.
void RunCelestialAttack(CelestialStep& call, void (*breaking)(CelestialStep& call),
                        std::span<const CelestialAttack> attacks)
{
    FlyingBossFrame& frame = call.frame;
    creatures::Creature& boss = frame.step.boss;
    boss.attackElapsed += frame.step.dt;
    const BossAttack* entry = FlyingAttackEntry(frame, boss.attackVariant);
    const auto attack = std::find_if(attacks.begin(), attacks.end(),
                                     [&](const CelestialAttack& a) { return a.id == boss.attackId; });
    if (entry == nullptr || attack == attacks.end()) {
        EndBossAttack(frame.step);
        return;
    }
    breaking(call);
    attack->run(call, *entry);
}

// Ends an attack only if one is running, then hides the strike point and restarts the rest count.
// restPause is not touched here, so a pause already drawn is not drawn again.
void StandDownFromFight(FlyingBossFrame& frame)
{
    creatures::Creature& boss = frame.step.boss;
    if (boss.attackId != 0) EndBossAttack(frame.step);
    boss.attackAnimating = 0;
    boss.boss.flying.restTimer = 0.0f;
}

bool FlyerStepEnds(const creatures::Creature& boss) { return boss.attackElapsed >= boss.attackDuration; }

std::string_view ForcedFlyerMove() { return ForcedBossAttackName(); }

std::int32_t ReadyAllowedSlot(const FlyingBossFrame& frame, std::uint8_t attackId, std::string_view name)
{
    return ForcedAttackAllows(name) ? FindReadyAttackSlot(frame, attackId, name) : -1;
}

// Meant for one call per idle step, as each call adds dt. The pause is drawn once and kept while
// positive: a basePause of 2 and a draw of 0.4 give 2.4 s. The timer is not reset here, so the
// choice stays due until StartRestedFlyerAttack or StandDownFromFight clears it.
bool RestedChoiceDue(FlyingBossFrame& frame, float basePause)
{
    creatures::Creature& boss = frame.step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    boss.attackAnimating = 0;
    flying.restTimer += frame.step.dt;
    if (flying.restPause <= 0.0f) flying.restPause = basePause + frame.step.creatures.RandomUnit();
    return flying.restTimer >= flying.restPause || !ForcedFlyerMove().empty();
}

void StartRestedFlyerAttack(FlyingBossFrame& frame, std::int32_t slot, std::uint8_t attackId, float windup,
                            float basePause)
{
    StartFlyingBossAttack(frame, slot, attackId, windup);
    creatures::Creature& boss = frame.step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    // Written after the start, so these values stand whatever it set. The huge nearestMiss makes
    // any real distance count as nearer.
    flying.restTimer = 0.0f;
    flying.restPause = basePause + frame.step.creatures.RandomUnit();
    boss.boss.hitMask = 0;
    flying.nearestMiss = 1e9f;
}

void ShowStrikePoint(FlyingBossFrame& frame, const Vector3& point)
{
    creatures::Creature& boss = frame.step.boss;
    boss.attackAnimating = 1;
    boss.attackAnimTime = 0.0f;
    boss.leapStart = boss.position;
    boss.leapTarget = point;
    boss.boss.flying.strikeAge = 0.0f;
}

void SnapFacing(creatures::Creature& boss, float yaw)
{
    boss.view.yaw = yaw;
    boss.targetYaw = yaw;
}

float FlatDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

void KeepInsideRoom(FlyingBossFrame& frame)
{
    creatures::Creature& boss = frame.step.boss;
    if (!frame.step.species.boss.breakRoom || !FindBossRoom(boss, frame.step.species, frame.step.world)) return;
    const BossRoomBounds room = BossRoomOf(boss);
    // With minX 10 and maxX 40, x is held between 10.5 and 39.5. The height is left alone.
    boss.position.x = std::clamp(boss.position.x, static_cast<float>(room.minX) + kRoomMargin,
                                 std::max(static_cast<float>(room.minX), static_cast<float>(room.maxX) - kRoomMargin));
    boss.position.z = std::clamp(boss.position.z, static_cast<float>(room.minZ) + kRoomMargin,
                                 std::max(static_cast<float>(room.minZ), static_cast<float>(room.maxZ) - kRoomMargin));
    // The body gets the clamped position too, so the two agree.
    boss.body.position = boss.position;
}

void BreakAlongFlight(CelestialStep& call, FlightBreakCells cells, std::int32_t floorY, float soundAhead,
                      float soundRise)
{
    const BossStep& step = call.frame.step;
    creatures::Creature& boss = step.boss;
    if (!step.species.boss.breakRoom || step.creatures.joinedClient != 0) return;
    const float m = std::hypot(call.moveDirection.x, call.moveDirection.z);
    const bool wants = call.frame.engaged && m > kFlyingToBreak;
    // Called with wants false as well, because that is what empties the budget when the boss
    // stops.
    if (ChargeBodyBreak(step.creatures, boss, step.species, step.dt, wants)) {
        FindBossRoom(boss, step.species, step.world);
        // Dividing by m gives a unit vector: an offset of (3, 4) has m 5 and f (0.6, 0, 0.8).
        const Vector3 f{call.moveDirection.x / m, 0.0f, call.moveDirection.z / m};
        std::array<Vector3i, kMostFlightBreakCells> buffer;
        const std::size_t n = cells(boss, f, buffer);
        const std::uint32_t broken = BreakBossBlocks(step.creatures, boss, step.species, step.world,
                                                     std::span<const Vector3i>(buffer.data(), n),
                                                     BodyBreakLimit(boss), floorY);
        // Each broken block costs one unit of charge: 5.5 with 3 broken leaves 2.5.
        boss.boss.breakCharge -= static_cast<float>(broken);
        boss.boss.brokenCount += broken;
        if (broken > 0) {
            PlayBodyBreakSound(step.sounds, boss, boss.position + f * soundAhead + Vector3{0.0f, soundRise, 0.0f},
                               kBreakPitch, kBreakHeard);
        }
    }
    LogBodyBreaks(boss, step.species, step.dt);
}

}  // namespace game
