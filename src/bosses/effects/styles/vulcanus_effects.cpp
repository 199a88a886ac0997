// Vulcanus's gameplay: where his anvil stands, where his hammer comes down, the burning crater
// and cracks of its blow, and the lava floor's glowing cracks and pool. The anvil is looked for
// here, wherever the boss is, so a boss far from every player or on a dedicated server still
// gets the anvil its script walks to.
#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_builders.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/style_presence.h"
#include "bosses/effects/styles/forge_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

const Vector3 kUp{0.0f, 1.0f, 0.0f};

using boss_moves::kHammer;
using boss_moves::kAnvil;
using boss_moves::kLava;

constexpr std::uint8_t kAnvilNotPlaced = 0;
constexpr std::uint8_t kAnvilStands = 1;
constexpr std::uint8_t kNoAnvilSpot = 2;

// The anvil's spot: a floor within 1.5 blocks of the rest height, three free blocks over the
// 5 x 5 columns round it, seen from 1.5 above the rest point.
constexpr float kAnvilFloorBand = 1.5f;
constexpr std::int32_t kAnvilHalfColumns = 2;
constexpr std::int32_t kAnvilFreeHeight = 3;
constexpr float kAnvilEyeLift = 1.5f;
constexpr float kAnvilSightLift = 2.5f;

// The hammer's blow.
constexpr float kCraterLeastReach = 1.5f;
constexpr float kCraterReachShare = 0.4f;
constexpr float kCraterDamageShare = 0.15f;
constexpr std::int32_t kHammerCracks = 6;
constexpr float kHammerCrackSway = 0.4f;
constexpr std::int32_t kHammerCrackTurn = 97;
constexpr float kHammerCrackRunShare = 0.9f;
constexpr float kHammerCrackStart = 1.2f;
constexpr float kHammerCrackShortest = 1.5f;
constexpr float kHammerCrackReach = 0.45f;
constexpr float kHammerCrackSeconds = 2.5f;
constexpr float kBlowShake = 1.4f;
constexpr float kBlowShakeRadius = 26.0f;

// The lava floor.
constexpr std::int32_t kLavaCracks = 10;
constexpr float kLavaCrackStep = 0.6283185f;
constexpr float kLavaCrackSway = 0.3f;
constexpr std::int32_t kLavaCrackTurn = 89;
constexpr float kLavaCrackStart = 1.5f;
constexpr float kLavaCrackShortest = 2.0f;
constexpr float kLavaCrackReach = 0.6f;
constexpr float kLavaCrackAfterSeconds = 0.4f;
constexpr float kWarningShake = 0.8f;
constexpr float kWarningShakeRadius = 24.0f;
constexpr float kPoolSpreadSeconds = 1.2f;
constexpr float kPoolEyeLift = 1.2f;
constexpr float kFloodShake = 1.2f;
constexpr float kFloodShakeRadius = 36.0f;

bool IsOpenCell(BlockId id) { return id == blocks::kAir || IsPassableBlock(id); }

struct StripLook {
    float reach = 0.0f;
    float seconds = 0.0f;
    float damage = 0.0f;
    bool lava = false;
    float spreadSeconds = 0.0f;
};

std::optional<std::size_t> AddStrip(const CreatureEffects& effects, const Vector3& from, const Vector3& to,
                                    const StripLook& look)
{
    const Creature& boss = effects.creature;
    return BuildBurningStrip(effects.context.creatures, effects.context.world, from, to, look.reach, look.seconds,
                             look.damage, boss.stats.level, boss.id, look.lava, look.spreadSeconds);
}

Vector3 Ground(const CreatureEffects& effects, const Vector3& point)
{
    return GroundPointBelow(effects.context.world, effects.creature, point.x, point.z);
}

// Cracks running out from the centre in `count` directions a step apart, swayed by the boss's
// own id: each run as far as the ground stays open, and none shorter than `shortest`.
struct CrackFan {
    std::int32_t count = 0;
    float step = 0.0f;
    float sway = 0.0f;
    std::int32_t turn = 1;
    float run = 0.0f;
    float start = 0.0f;
    float shortest = 0.0f;
};

void AddCracks(const CreatureEffects& effects, const Vector3& centre, const CrackFan& fan, const StripLook& look)
{
    const float turn = static_cast<float>(IdTurn(effects.creature.id, fan.turn));
    for (std::int32_t k = 0; k < fan.count; ++k) {
        const float a = static_cast<float>(k) * fan.step + fan.sway * std::sin(turn + static_cast<float>(k));
        const Vector3 direction{std::sin(a), 0.0f, std::cos(a)};
        const float d = ClearDistanceAlong(effects.context.world, centre, direction, fan.run);
        if (d < fan.shortest) continue;
        AddStrip(effects, Ground(effects, centre + direction * fan.start), Ground(effects, centre + direction * d),
                 look);
    }
}

// The first of the four spots round the rest point (ahead right, ahead left, behind right,
// behind left, one arm's reach each way) that stands free on the rest floor.
bool AnvilSpotFits(const World& world, const Vector3& rest, const Vector3& spot, Vector3& anvil)
{
    const std::optional<std::int32_t> ground = GroundBlockUnder(world, spot.x, rest.y, spot.z);
    if (!ground) return false;
    const float floor = static_cast<float>(*ground) + 1.0f;
    if (std::fabs(floor - rest.y) > kAnvilFloorBand) return false;
    const auto cx = static_cast<std::int32_t>(std::floor(spot.x));
    const auto cz = static_cast<std::int32_t>(std::floor(spot.z));
    for (std::int32_t x = cx - kAnvilHalfColumns; x <= cx + kAnvilHalfColumns; ++x) {
        for (std::int32_t z = cz - kAnvilHalfColumns; z <= cz + kAnvilHalfColumns; ++z) {
            for (std::int32_t y = *ground + 1; y <= *ground + kAnvilFreeHeight; ++y) {
                if (!IsOpenCell(world.GetBlock(x, y, z))) return false;
            }
        }
    }
    if (!creatures::HasLineOfSight(world, rest + kUp * kAnvilEyeLift,
                                   {spot.x, static_cast<float>(*ground) + kAnvilSightLift, spot.z})) {
        return false;
    }
    anvil = {spot.x, floor, spot.z};
    return true;
}

void PlaceAnvil(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    if (boss.boss.anvilState != kAnvilNotPlaced) return;
    FixRestPointOnGround(effects);
    boss.boss.anvilState = kNoAnvilSpot;
    const creatures::StylePresenceMarks& rest = boss.boss.styleMarks.presence;
    const Vector3 f = FacingDirection(rest.restYaw);
    const Vector3 s{f.z, 0.0f, -f.x};
    const float reach = PartReach(effects.species, boss.scale);
    const std::array<Vector3, 4> spots{rest.restPoint + (s + f) * reach, rest.restPoint + (f - s) * reach,
                                       rest.restPoint + (s - f) * reach, rest.restPoint - (s + f) * reach};
    for (const Vector3& spot : spots) {
        if (AnvilSpotFits(effects.context.world, rest.restPoint, spot, boss.boss.anvilPoint)) {
            boss.boss.anvilState = kAnvilStands;
            return;
        }
    }
}

void FollowAnvilAttack(Creature& boss)
{
    if (!InAttackSteps(boss, kAnvil, 0, 1) || !StrikePointSet(boss)) return;
    boss.boss.anvilPoint = StrikePoint(boss);
    boss.boss.anvilState = kAnvilStands;
}

void FollowHammer(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    if (!InAttackSteps(boss, kHammer, 0, 2)) return;
    Vector3& hammer = boss.boss.styleMarks.forge.hammerPoint;
    if (StrikePointSet(boss)) {
        hammer = StrikePoint(boss);
        return;
    }
    const Vector3 hand = HandGroundPoint(effects.species, boss.position, boss.Yaw(), boss.scale);
    hammer = creatures::TraceWalkXZ(effects.context.world, boss.position, hand);
}

void HammerBlow(const CreatureEffects& effects, const BossAttack& entry)
{
    const Creature& boss = effects.creature;
    const Vector3 centre = Ground(effects, boss.boss.styleMarks.forge.hammerPoint);
    const float crater = std::max(kCraterLeastReach, kCraterReachShare * entry.radius);
    AddStrip(effects, centre, centre,
             {crater, entry.burn, boss.stats.damage * entry.damage * kCraterDamageShare, false, 0.0f});
    const CrackFan fan{kHammerCracks,      kPi / 3.0f,       kHammerCrackSway,    kHammerCrackTurn,
                       kHammerCrackRunShare * entry.radius, kHammerCrackStart, kHammerCrackShortest};
    AddCracks(effects, centre, fan, {kHammerCrackReach, kHammerCrackSeconds, 0.0f, true, 0.0f});
    AddShakeSource(effects.context.creatures, centre, kBlowShake, kBlowShakeRadius);
}

void LavaWarning(const CreatureEffects& effects, const BossAttack& entry)
{
    const Creature& boss = effects.creature;
    const Vector3 centre = Ground(effects, boss.position);
    const CrackFan fan{kLavaCracks, kLavaCrackStep, kLavaCrackSway, kLavaCrackTurn, entry.radius, kLavaCrackStart,
                       kLavaCrackShortest};
    // The cracks grow over the wind-up and go out a little after it.
    AddCracks(effects, centre, fan,
              {kLavaCrackReach, boss.attackDuration + kLavaCrackAfterSeconds, 0.0f, true, boss.attackDuration});
    AddShakeSource(effects.context.creatures, centre, kWarningShake, kWarningShakeRadius);
}

// The pool fills the boss's own floor: the cells on ledges above or behind walls are cut from
// it, and it burns only players its centre sees. Only the pool just added is cut; a refused
// pool leaves every older strip as it was.
void LavaFlood(const CreatureEffects& effects, const BossAttack& entry)
{
    const Creature& boss = effects.creature;
    const Vector3 centre = Ground(effects, boss.position);
    const std::optional<std::size_t> pool = AddStrip(
        effects, centre, centre, {entry.radius, entry.seconds, boss.stats.damage * entry.damage, true,
                                  kPoolSpreadSeconds});
    if (pool) {
        creatures::BurningGround& strip = effects.context.creatures.bossEffects.burningGround[*pool];
        strip.sight = 1;
        KeepVisibleCells(effects.context.world, strip.cells, centre.y, centre + kUp * kPoolEyeLift);
    }
    AddShakeSource(effects.context.creatures, boss.position, kFloodShake, kFloodShakeRadius);
}

}  // namespace

void VulcanusHazards(const CreatureEffects& effects)
{
    PlaceAnvil(effects);
    Creature& boss = effects.creature;
    if (boss.attackId == 0) return;
    FollowAnvilAttack(boss);
    FollowHammer(effects);
    const BossAttack* entry = MeasureAttackLook(effects).entry;
    if (entry == nullptr || !effects.newStep) return;
    if (boss.attackId == kHammer && boss.attackStep == 2) HammerBlow(effects, *entry);
    if (boss.attackId == kLava && boss.attackStep == 0) LavaWarning(effects, *entry);
    if (boss.attackId == kLava && boss.attackStep == 1) LavaFlood(effects, *entry);
}

}  // namespace game
