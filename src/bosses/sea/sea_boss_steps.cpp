/*
 * Gives the swimming bosses' scripts their common moves: picking an attack slot, stepping an
 * attack through its clock, swimming and turning in water, and looking up ground and players. A
 * script asks for a ready slot, starts the attack with it, moves through its steps and ends it.
 * The frame is rebuilt at every simulation step, so whatever must last, such as the attack's id,
 * step, clock and velocity, is written to the boss itself. Swimming and turning read the body
 * height and target yaw from the frame, which must be measured first.
 */
#include "bosses/sea/sea_boss_steps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "bosses/choice/forced_move.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

constexpr float kArrivedDistance = 0.05f;
// Speed wanted per block of distance left: with a top speed of 6, braking begins 1.5 blocks from
// the goal.
constexpr float kSlowDownFactor = 4.0f;
constexpr float kCeilingMargin = 0.15f;
constexpr float kRefusedVelocity = 0.3f;
constexpr float kTurningSpeed = 0.3f;
constexpr float kSwimTurnRate = 6.0f;
constexpr float kHoldStillRate = 6.0f;
constexpr float kPointTurnDistanceSq = 0.01f;
constexpr std::int32_t kGroundSearchBlocks = 47;
constexpr std::int32_t kLowestGroundY = -446;

// Floors instead of truncating, so that -0.5 falls in cell -1 and not in cell 0.
std::int32_t Cell(float v) { return static_cast<std::int32_t>(std::floor(v)); }

bool HoldsWater(const World& world, const Vector3& p) { return IsWaterBlock(world.GetBlock(Cell(p.x), Cell(p.y), Cell(p.z))); }

// Writes the shown yaw and the goal yaw together, so no older goal is left behind to differ from
// it.
void SetYaw(Creature& boss, float yaw)
{
    boss.view.yaw = yaw;
    boss.targetYaw = yaw;
}

}  // namespace

// The first entry in list order wins when several share the kind, provided its starting phase has
// been reached. Returns -1 when none fits.
std::int32_t FindSeaAttackSlot(const SeaBossFrame& frame, std::uint8_t attackId)
{
    const std::vector<BossAttack>& attacks = frame.species.boss.attacks;
    const std::size_t usable = std::min<std::size_t>(frame.entryCount, BossAttackCount(attacks));
    for (std::size_t i = 0; i < usable; ++i) {
        const BossAttack& entry = BossAttackAt(attacks, i);
        if (entry.kind == attackId && entry.from <= static_cast<std::int32_t>(frame.phase)) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// Only the slot found first is tested, so a later entry of the same kind is not tried while that
// one cools down. An attack forced by name ignores its cool-down.
std::int32_t FindReadyAttackSlot(const SeaBossFrame& frame, std::uint8_t attackId, std::string_view name)
{
    const std::int32_t slot = FindSeaAttackSlot(frame, attackId);
    if (slot < 0) return -1;
    const bool cooling = frame.boss.boss.attackCooldowns[static_cast<std::size_t>(slot)] > 0.0f;
    return cooling && ForcedSeaAttack() != name ? -1 : slot;
}

std::string_view ForcedSeaAttack() { return ForcedBossAttackName(); }

std::int32_t ReadySeaAttack(const SeaBossFrame& frame, std::uint8_t attackId, std::string_view name)
{
    return ForcedAttackAllows(name) ? FindReadyAttackSlot(frame, attackId, name) : -1;
}

const BossAttack* SeaAttackEntry(const SeaBossFrame& frame, std::int32_t slot)
{
    // The slot must lie within both the entries in use and the species' own list, as either may be
    // the shorter.
    if (slot < 0 || slot >= static_cast<std::int32_t>(frame.entryCount)) return nullptr;
    const std::vector<BossAttack>& attacks = frame.species.boss.attacks;
    if (static_cast<std::size_t>(slot) >= BossAttackCount(attacks)) return nullptr;
    return &BossAttackAt(attacks, static_cast<std::size_t>(slot));
}

// Starts at step 0 with a fresh clock. A negative slot, for an attack without an entry, is stored
// as the no-slot mark and leaves the entry null.
void StartSeaBossAttack(SeaBossFrame& frame, std::int32_t slot, std::uint8_t attackId, float duration)
{
    Creature& boss = frame.boss;
    boss.attackVariant = slot >= 0 && slot < kNoSeaAttackSlot ? static_cast<std::uint8_t>(slot) : kNoSeaAttackSlot;
    boss.attackId = attackId;
    boss.attackStep = 0;
    boss.attackElapsed = 0.0f;
    boss.attackDuration = std::max(duration, kShortestBossStepSeconds);
    boss.boss.sea.strikeDone = 0;
    frame.entry = SeaAttackEntry(frame, slot);
    // The flag was worked out for the previous attack's clock; left set, it could end the new
    // first step within the same call.
    frame.stepEnds = false;
    SeaBossLogStep(frame, "empieza");
}

// Slot, entry and strikeDone carry over from the running attack. Time beyond the old step's end is
// dropped, not added to the new one.
void NextBossAttackStep(SeaBossFrame& frame, float duration)
{
    Creature& boss = frame.boss;
    ++boss.attackStep;
    boss.attackElapsed = 0.0f;
    boss.attackDuration = std::max(duration, kShortestBossStepSeconds);
    frame.stepEnds = false;
}

// Changes the number alone: elapsed time and duration run on, unlike in NextBossAttackStep.
void SetSeaAttackStep(SeaBossFrame& frame, std::uint8_t stepNumber) { frame.boss.attackStep = stepNumber; }

// The sea step also calls this when no player is within reach, before the frame is measured, so
// nothing here may depend on the measured values.
void EndSeaBossAttack(SeaBossFrame& frame)
{
    frame.step.usable = frame.entryCount;
    EndBossAttack(frame.step);
    frame.entry = nullptr;
    frame.stepEnds = false;
}

void EndSeaAttackClearStrike(SeaBossFrame& frame)
{
    frame.boss.attackAnimating = 0;
    EndSeaBossAttack(frame);
}

void SeaBossHitPlayer(SeaBossFrame& frame, const Vector3& feet, const Vector3& source, float damage,
                      std::uint8_t status, float value)
{
    // The walking bosses' event and its "pega con" line: the sea attacks that hit share their names.
    BossHitPlayer(frame.step, feet, source, damage, status, value);
}

std::string_view SeaAttackName(std::uint8_t attackId)
{
    switch (attackId) {
    case 6: return "aturdida";
    case 44: return "la caracola";
    case 54: return "desde el agujero";
    case 55: return "segunda mandíbula";
    case 57: return "sale del casco";
    case 58: return "latigazo de cola";
    case 65: return "garras";
    case 66: return "mirada";
    case 67: return "serpientes";
    case 68: return "canto";
    case 78: return "tres estocadas";
    case 79: return "lanzar el tridente";
    case 80: return "corriente";
    case 81: return "maremoto";
    case 104: return "sonar";
    case 105: return "mordisco desde el abismo";
    case 106: return "esquirlas de amatista";
    case 107: return "tragar";
    case 132: return "embestida de cuello";
    case 133: return "tragar y escupir";
    case 134: return "torbellino";
    case 135: return "relámpagos de la corona";
    case 153: return "la marca";
    case 154: return "los cuatro orígenes";
    case 155: return "ocho tentáculos";
    case 156: return "agua de plasma";
    default: return "-";
    }
}

void SeaBossLogStep(const SeaBossFrame& frame, std::string_view word)
{
    if (!IsBossProbeOn()) return;
    // A string_view need not end in a null character, which %s requires, hence the copies.
    const std::string wordText(word);
    const std::string name(SeaAttackName(frame.boss.attackId));
    LogPrintf("SONDA jefe: %s %s %s (tramo %u, fase %u, vida %.0f %%)", frame.species.id.c_str(), wordText.c_str(),
              name.c_str(), static_cast<unsigned>(frame.boss.attackStep), static_cast<unsigned>(frame.phase),
              static_cast<double>(frame.lifeShare * 100.0f));
}

void SwimToward(SeaBossFrame& frame, const Vector3& point, float topSpeed, float responsiveness)
{
    Creature& boss = frame.boss;
    const Vector3 offset = point - boss.position;
    const float d = offset.Length();
    // Speed falls with distance: at top speed 6, 3 blocks away gives 6 and 0.5 blocks gives 2. The
    // arrival limit also keeps the division away from zero.
    const Vector3 desired = d > kArrivedDistance ? offset * (std::min(kSlowDownFactor * d, topSpeed) / d) : Vector3{};
    // The exponential makes the easing nearly independent of step length: rate 6 over 0.05 s
    // closes about 26 % of the gap.
    const float ease = 1.0f - std::exp(-responsiveness * frame.dt);
    boss.velocity = boss.velocity + (desired - boss.velocity) * ease;
    Vector3 candidate = boss.position + boss.velocity * frame.dt;
    // The position is the body's lowest point, so its full height is taken off: surface 63 and
    // height 2 allow y up to 60.85.
    candidate.y = std::min(candidate.y, boss.waterSurfaceY - frame.bodyHeight - kCeilingMargin);
    const Vector3 middle = candidate + Vector3{0.0f, 0.5f * frame.bodyHeight, 0.0f};
    // Both feet and mid-body must stay in water; otherwise the whole move is dropped and the boss
    // keeps 30 % of its velocity.
    if (HoldsWater(frame.world, middle) && HoldsWater(frame.world, candidate)) {
        boss.position = candidate;
    } else {
        boss.velocity = boss.velocity * kRefusedVelocity;
    }
    boss.body.position = boss.position;
    // At a near standstill the velocity's direction means little, so the yaw is left alone.
    if (std::hypot(boss.velocity.x, boss.velocity.z) > kTurningSpeed) {
        SetYaw(boss, ExpApproachAngle(boss.view.yaw, std::atan2(boss.velocity.x, boss.velocity.z), kSwimTurnRate,
                                      frame.dt));
    }
}

// Aiming at its own position makes the wanted velocity zero, so the boss glides to a stop. The
// point refers to the live position, which SwimToward must therefore read before moving the boss.
void HoldAt(SeaBossFrame& frame, float responsiveness)
{
    SwimToward(frame, frame.boss.position, 0.0f, responsiveness);
}

void HoldStill(SeaBossFrame& frame)
{
    // The remaining glide may still turn the boss, so its yaw is saved and put back.
    const float yaw = frame.boss.view.yaw;
    HoldAt(frame, kHoldStillRate);
    SetYaw(frame.boss, yaw);
}

void TurnTowardTarget(SeaBossFrame& frame, float rate)
{
    SetYaw(frame.boss, ExpApproachAngle(frame.boss.view.yaw, frame.yawToTarget, rate, frame.dt));
}

void TurnTowardPoint(SeaBossFrame& frame, const Vector3& point, float rate)
{
    const float dx = point.x - frame.boss.position.x;
    const float dz = point.z - frame.boss.position.z;
    if (dx * dx + dz * dz <= kPointTurnDistanceSq) return;
    SetYaw(frame.boss, ExpApproachAngle(frame.boss.view.yaw, std::atan2(dx, dz), rate, frame.dt));
}

// Takes the boss's bearing from the target and shifts it by the offset, one way for odd ids and
// the other for even. With the boss straight along +z, keep 8, offset 0.5 and an odd id, the point
// lies about 3.84 in x and 7.02 in z from the target. Asked again as the boss moves, it stays
// ahead and leads it round.
Vector3 CirclingPoint(const SeaBossFrame& frame, float keep, float offset, float rise)
{
    const Vector3& boss = frame.boss.position;
    const float sign = (frame.boss.id & 1) != 0 ? 1.0f : -1.0f;
    const float a = std::atan2(boss.x - frame.target.x, boss.z - frame.target.z) + sign * offset;
    return frame.target + Vector3{std::sin(a) * keep, rise, std::cos(a) * keep};
}

// Looks through at most 47 cells, the point's own included: from y 60 down to 14. If nothing solid
// turns up, the point comes back unchanged, which the caller cannot tell from a find.
Vector3 GroundBelow(const World& world, const Vector3& point)
{
    const std::int32_t x = Cell(point.x);
    const std::int32_t z = Cell(point.z);
    const std::int32_t top = Cell(point.y);
    for (std::int32_t y = top; y > top - kGroundSearchBlocks && y >= kLowestGroundY; --y) {
        const BlockId id = world.GetBlock(x, y, z);
        if (id != blocks::kAir && !IsPassableBlock(id)) return {point.x, static_cast<float>(y), point.z};
    }
    return point;
}

// Slot 0 is the local player and slot n is remote player n - 1. On false, feet is left untouched.
bool PlayerSlot(const SeaBossFrame& frame, std::uint32_t index, Vector3& feet)
{
    const creatures::CreatureWorld& creatures = frame.creatures;
    if (index == 0) {
        if (creatures.noLocalPlayer != 0) return false;
        feet = creatures.playerPos;
        return true;
    }
    if (index - 1 >= creatures.remotePlayers.size()) return false;
    feet = creatures.remotePlayers[index - 1];
    return true;
}

// Slot 0 counts even when there is no local player, so three remote players give 4, and a loop
// must check PlayerSlot's answer for each index.
std::uint32_t PlayerSlotCount(const SeaBossFrame& frame)
{
    return static_cast<std::uint32_t>(frame.creatures.remotePlayers.size() + 1);
}

}  // namespace game
