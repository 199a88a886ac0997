// A frost creature near the local player: its breath mists, it leaves icy footprints that
// last six seconds and kicks up snow when it runs, and a boss with the frost howl lets snow
// fall over its arena from the phase that brings the howl. Nothing here touches the rules.
#include <algorithm>
#include <cmath>

#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using boss_moves::kFrostHowl;
constexpr float kPrintSeconds = 6.0f;
constexpr float kFlakesPerSecond = 45.0f;
constexpr float kSnowCloudHeight = 11.0f;

void FrostBreath(const AttackLookFrame& look)
{
    float& mist = look.boss.boss.secondEmitTimer;
    if (!RunsOut(mist, look.dt)) return;
    mist = Random(look, 0.35f, 0.7f);
    const float sc = look.scale;
    Emit(look, look.mouth, look.forward * 0.5f + kLookUp * 0.45f, 0.08f * sc, 0.2f, 1.2f, 0.07f * sc, 0.1f, kCloudBlock,
         2);
}

// The print of the foot that has just come down, on the ground no more than two blocks below
// the feet; false when there is no such ground or no room for another mark.
bool LeavePrint(const AttackLookFrame& look, const Vector3& print)
{
    std::vector<creatures::FrostPatch>& marks = look.effects.context.creatures.bossEffects.frostPatches;
    if (marks.size() >= creatures::kMaxFrostPatches) return false;
    const auto feet = static_cast<std::int32_t>(std::floor(look.position.y));
    std::int32_t floor = 0;
    if (!effects::FindGroundBelow(look.effects.context.world, static_cast<std::int32_t>(std::floor(print.x)), feet - 1,
                                  static_cast<std::int32_t>(std::floor(print.z)), floor) ||
        floor < feet - 2) {
        return false;
    }
    creatures::FrostPatch mark;
    mark.position = {print.x, static_cast<float>(floor) + 1.0f, print.z};
    mark.remaining = kPrintSeconds;
    mark.total = kPrintSeconds;
    marks.push_back(mark);
    return true;
}

void Footprints(const AttackLookFrame& look)
{
    const float w = look.width * look.scale;
    if (TakeStride(look, std::max(0.6f, w * 0.45f)) != Stride::kStep) return;
    const float sign = look.boss.boss.footSide != 0 ? 1.0f : -1.0f;
    const Vector3 print = look.position + look.side * (sign * 0.22f * w);
    if (!LeavePrint(look, print)) return;
    const Vector3& v = look.boss.velocity;
    if (std::sqrt(v.x * v.x + v.z * v.z) <= 0.75f * look.species.speed) return;
    // Snow kicked up by a running foot.
    const float sc = look.scale;
    Emit(look, print + kLookUp * 0.15f, kLookUp * 1.6f - look.forward * 1.5f, {0.3f * sc, 0.05f, 0.3f * sc}, 0.8f,
         0.6f, 0.07f * sc, 10.0f, blocks::kSnow, 4);
}

// Snow over the arena from the howl's phase on, 45 flakes a second with no fraction lost.
void Snowfall(const AttackLookFrame& look)
{
    const BossAttack* howl = FindBossAttack(look.species.boss, kFrostHowl);
    if (howl == nullptr) return;
    const auto phase = static_cast<std::int32_t>(BossPhaseForHealth(look.species.boss, BossLifeShare(look.boss)));
    if (phase < howl->from) return;
    float& flakes = look.boss.boss.thirdEmitTimer;
    flakes += kFlakesPerSecond * look.dt;
    if (flakes < 1.0f) return;
    const float whole = std::floor(flakes);
    flakes -= whole;
    Emit(look, look.position + kLookUp * kSnowCloudHeight, {0.4f, -2.2f, 0.2f}, {howl->radius, 1.5f, howl->radius},
         0.4f, 4.8f, 0.1f, 0.3f, blocks::kSnow, static_cast<std::int32_t>(whole));
}

}  // namespace

void RunFrostTrail(const CreatureEffects& effects)
{
    constexpr std::uint8_t kFrostTrail = 1;
    if (effects.species.trail != kFrostTrail) return;
    const AttackLookFrame look = MeasureAttackLook(effects);
    FrostBreath(look);
    Footprints(look);
    Snowfall(look);
}

}  // namespace game
