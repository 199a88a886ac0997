// The golem supervisor's and the excavator's list: a streak of counted attacks that ends in an
// overheat (sooner after two crashes into walls), the cave-in, the frenzy, the steam to the
// side, the mine cart (along a rail when one leads to the target), the ram and the pickaxe.
#include <cmath>
#include <cstdio>

#include "bosses/choice/choice_aims.h"
#include "bosses/choice/kind_lists.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {
namespace {

using boss_moves::kCaveIn;
using boss_moves::kPickaxe;
using boss_moves::kMinecart;
using boss_moves::kOverheat;
using boss_moves::kRam;
using boss_moves::kSteam;
using boss_moves::kFrenzy;

constexpr float kStreakForgetSeconds = 10.0f;
constexpr std::uint8_t kCrashesBeforeOverheat = 2;
constexpr float kFrenzyReachBlocks = 24.0f;
// Two blocks each way over two levels: at most 50 cells are looked at.
constexpr std::int32_t kRailSearchBlocks = 2;
// A rail is taken only when it runs toward the target.
constexpr float kRailAlongCosine = 0.8f;

bool TryOverheat(ListTerms& t)
{
    const std::int32_t e = AnyPhaseMove(t, kOverheat, "overheat");
    creatures::BossState& state = t.step.boss.boss;
    if (e < 0 || !t.m.ground) return false;
    // With a count of 5, the overheat becomes due once the counter reaches 5, or after two wall
    // crashes however short the streak.
    const bool spent = state.kindCounter >= EntryOf(t.step, e).count || state.wallCrashes >= kCrashesBeforeOverheat;
    if (!spent && !IsForced(t, "overheat")) return false;
    // Both counts restart together, and only when the overheat really starts; if the entry is
    // missing or the boss is airborne, they stay and the overheat remains due.
    state.kindCounter = 0;
    state.wallCrashes = 0;
    StartOnEntry(t.step, e, kOverheat);
    return true;
}

bool TryCaveIn(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kCaveIn, "cave_in");
    // Only the entry's maximum is tested, so the cave-in may also start with the target right
    // beside the boss.
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 4.0f || t.m.dist > EntryOf(t.step, e).max) return false;
    StartCountedAttack(t.step, e, kCaveIn);
    creatures::Creature& boss = t.step.boss;
    boss.boss.attackAim = t.m.target;
    // The aim keeps the target's column but takes its height from the ground below, so a jumping
    // target does not lift the point.
    AimLeapAt(t.step, Vector3{t.m.target.x, GroundPointUnder(t.step, t.m.target).y, t.m.target.z});
    boss.boss.attackClock = 0.0f;
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s clava el pico en el techo: derrumbe en hilera hacia (%.0f, %.0f, %.0f)",
                  t.step.species.id.c_str(), static_cast<double>(boss.leapTarget.x),
                  static_cast<double>(boss.leapTarget.y), static_cast<double>(boss.leapTarget.z));
    return true;
}

bool TryFrenzy(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kFrenzy, "frenzy");
    if (e < 0 || !t.m.ground || t.m.dist > kFrenzyReachBlocks) return false;
    StartCountedAttack(t.step, e, kFrenzy);
    // Records the facing at the start of the frenzy, to which its later course can refer.
    t.step.boss.boss.frenzyYaw = t.step.boss.Yaw();
    return true;
}

// How far the target lies to the boss's side, as a share of its distance.
float LateralShare(const ListTerms& t)
{
    // Guards the division below when the target stands on the boss.
    if (t.m.dist <= 0.1f) return 0.0f;
    const Vector3 facing = BossFacing(t.step);
    const float dx = t.m.target.x - t.step.boss.position.x;
    const float dz = t.m.target.z - t.step.boss.position.z;
    // Signed, with the sign telling the side. Facing (0, 1) with the target at dx 3, dz 4 and
    // distance 5 gives 0.6; a target straight ahead gives 0.
    return (facing.z * dx - facing.x * dz) / t.m.dist;
}

bool TrySteam(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kSteam, "steam");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 3.0f) return false;
    const BossAttack& entry = EntryOf(t.step, e);
    // The share equals the cosine of the angle from the boss's side axis, so it can be held
    // against the half angle directly, and the absolute value covers both flanks. With a cosine of
    // 0.5, a share of 0.6 passes. A forced steam skips this and the distance, but not the ground
    // and height tests.
    const bool beside = std::fabs(LateralShare(t)) >= HalfAngleCosine(entry) &&
                        t.m.dist <= HalfBodyWidth(t.step) + entry.radius;
    if (!beside && !IsForced(t, "steam")) return false;
    StartCountedAttack(t.step, e, kSteam);
    return true;
}

bool IsRailAt(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    return IsRailBlock(world.GetBlock(x, y, z));
}

}  // namespace

bool AimMinecartAlongRail(const BossStep& step, const Vector3& target, float dist)
{
    creatures::Creature& boss = step.boss;
    // Set first, so that a false return leaves the cart aimed straight at the target.
    boss.boss.attackAim = target;
    const float dx = target.x - boss.position.x;
    const float dz = target.z - boss.position.z;
    // Floor, not a plain cast, keeps negative coordinates right: -0.5 belongs to block -1, while a
    // cast would give 0.
    const auto bx = static_cast<std::int32_t>(std::floor(boss.position.x));
    const auto by = static_cast<std::int32_t>(std::floor(boss.position.y));
    const auto bz = static_cast<std::int32_t>(std::floor(boss.position.z));
    // The first rail that fits wins, scanning from low x and z, not the nearest one.
    for (std::int32_t x = bx - kRailSearchBlocks; x <= bx + kRailSearchBlocks; ++x) {
        for (std::int32_t z = bz - kRailSearchBlocks; z <= bz + kRailSearchBlocks; ++z) {
            for (std::int32_t y = by - 1; y <= by; ++y) {
                if (!IsRailAt(step.world, x, y, z)) continue;
                // A rail with no rail neighbour along x is taken to run along z, a lone one
                // included.
                const bool alongX = IsRailAt(step.world, x + 1, y, z) || IsRailAt(step.world, x - 1, y, z);
                const Vector3 direction = alongX ? Vector3{dx >= 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f}
                                                 : Vector3{0.0f, 0.0f, dz >= 0.0f ? 1.0f : -1.0f};
                // With dx 12, dz 5 and distance 13, a rail along x scores 0.92 and is taken; one
                // along z scores 0.38 and is passed over.
                if (dist > 0.1f && (direction.x * dx + direction.z * dz) / dist >= kRailAlongCosine) {
                    // The aim starts from the boss, not from the rail, and keeps the target's
                    // distance at the boss's own height.
                    boss.boss.attackAim = boss.position + direction * dist;
                    return true;
                }
            }
        }
    }
    return false;
}

namespace {

bool TryMinecart(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kMinecart, "minecart");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 3.0f) return false;
    // A forced cart ignores the entry's range but still needs the target more than a block beyond
    // reach or exactly at that limit.
    const bool inRange = IsForced(t, "minecart") ? t.m.dist >= t.m.reach + 1.0f : WithinRange(EntryOf(t.step, e), t.m.dist);
    if (!inRange || !ChestSeesTarget(t.step, t.m)) return false;
    const bool onRail = AimMinecartAlongRail(t.step, t.m.target, t.m.dist);
    StartCountedAttack(t.step, e, kMinecart);
    if (IsBossProbeOn())
        LogPrintf("SONDA jefe: %s agarra una vagoneta%s", t.step.species.id.c_str(), onRail ? " (por los raíles)" : "");
    return true;
}

bool TryRam(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kRam, "ram");
    if (e < 0 || !t.m.ground || std::fabs(t.m.dy) >= 2.5f) return false;
    // Forcing the ram lifts the range only; ground, height and sight still apply.
    if (!WithinRange(EntryOf(t.step, e), t.m.dist) && !IsForced(t, "ram")) return false;
    if (!ChestSeesTarget(t.step, t.m)) return false;
    StartCountedAttack(t.step, e, kRam);
    return true;
}

bool TryPickaxe(ListTerms& t)
{
    const std::int32_t e = PhaseMove(t, kPickaxe, "pickaxe");
    // The last resort at close quarters, and it asks for no line of sight.
    if (e < 0 || !t.m.ground || t.m.dist > t.m.reach + 1.0f || std::fabs(t.m.dy) >= BodyTall(t.step) + 1.0f)
        return false;
    StartCountedAttack(t.step, e, kPickaxe);
    return true;
}

}  // namespace

bool RunGolemList(ListTerms& t)
{
    HoldOrdinaryBlow(t.step);
    creatures::BossState& state = t.step.boss.boss;
    state.sinceAttack += t.step.dt;
    // Checked before the candidates, so a streak broken off for over 10 s cannot bring on an
    // overheat.
    if (state.sinceAttack > kStreakForgetSeconds) {
        state.kindCounter = 0;
        state.wallCrashes = 0;
    }
    // The overheat goes first so that a finished streak ends before another counted attack can
    // start.
    return TryOverheat(t) || TryCaveIn(t) || TryFrenzy(t) || TrySteam(t) || TryMinecart(t) || TryRam(t) ||
           TryPickaxe(t);
}

}  // namespace game
