/*
 * Measures a boss once per pass into a frame, and gives the code that draws its attacks small
 * helpers that work from that frame. MeasureAttackLook comes first, and the helpers then test for
 * new steps, run timers, draw random values and pass bursts and sounds on to the effect context.
 * The frame is handed round as const, yet it refers to the live creature, so TakeStride can store
 * its foot marks there between passes. Random draws come from the creature world's own generator.
 */
#include "bosses/effects/attack_look_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bosses/effects/effect_ground.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

// The entry is null when no attack runs, so readers go through EntryOr and EntryCountOr or test it
// themselves.
AttackLookFrame MeasureAttackLook(const CreatureEffects& effects)
{
    creatures::Creature& boss = effects.creature;
    const CreatureSpecies& species = effects.species;
    const float yaw = boss.Yaw();
    const Vector3 mouth = AttackOriginPoint(species, boss.position, yaw, boss.scale);
    // The values are matched to the frame's fields by position, so a field added or moved there
    // must be added or moved here too. The quarter is the step's lowest two bits: step 6 gives
    // quarter 2.
    return AttackLookFrame{effects,
                           boss,
                           species,
                           boss.attackId != 0 ? FindBossAttack(species.boss, boss.attackId) : nullptr,
                           boss.position,
                           FacingDirection(yaw),
                           SideDirection(yaw),
                           mouth,
                           HorizontalDistance(boss.position, mouth),
                           boss.scale,
                           species.width,
                           species.height,
                           boss.attackId,
                           boss.attackStep,
                           static_cast<std::uint8_t>(boss.attackStep & 3u),
                           effects.dt,
                           effects.newStep};
}

float HorizontalSpeed(const creatures::Creature& creature)
{
    return std::hypot(creature.velocity.x, creature.velocity.z);
}

// The member pointer picks the field, so one helper serves every float of an entry.
float EntryOr(const AttackLookFrame& look, float BossAttack::*field, float fallback)
{
    return look.entry != nullptr ? look.entry->*field : fallback;
}

std::uint32_t EntryCountOr(const AttackLookFrame& look, std::uint32_t fallback)
{
    return look.entry != nullptr ? look.entry->count : fallback;
}

// True only in the pass that first sees the step, which makes it fit for one-off effects.
bool NewStepIs(const AttackLookFrame& look, std::uint8_t step) { return look.newStep && look.step == step; }
// Matches every fourth step: quarter 1 answers to steps 1, 5, 9 and so on.
bool NewQuarterIs(const AttackLookFrame& look, std::uint8_t quarter) { return look.newStep && look.quarter == quarter; }

// Does not reset the timer, so it stays true in each later pass until the caller sets it again.
bool RunsOut(float& timer, float dt)
{
    timer -= dt;
    return timer <= 0.0f;
}

// Restarts from the full interval and drops any overshoot. A timer of 0.02 with dt 0.05 falls to
// -0.03 and goes back to 0.1 for an interval of 0.1, so a long pass fires once and not several
// times.
bool Fires(float& timer, float dt, float interval)
{
    if (!RunsOut(timer, dt)) return false;
    timer = interval;
    return true;
}

// Treats a step as lasting no less than the given time: 0.3 s into a step of 0.2 s, with 0.5 as
// the shortest, gives 0.6. The shortest must be above zero, or a step without a duration would
// divide by zero.
float StepShareAtLeast(const AttackLookFrame& look, float shortest)
{
    return std::clamp(look.boss.attackElapsed / std::max(shortest, look.boss.attackDuration), 0.0f, 1.0f);
}

void Emit(const AttackLookFrame& look, const Vector3& position, const Vector3& velocity, const Vector3& spread,
          float jitter, float life, float size, float gravity, BlockId colour, std::int32_t count)
{
    // EmitBurst takes size before life, the reverse of Emit. Both are floats, so a mix-up would
    // compile without complaint.
    EmitBurst(look.effects.context, position, velocity, spread, jitter, size, life, gravity, colour, count);
}

void Emit(const AttackLookFrame& look, const Vector3& position, const Vector3& velocity, float spread, float jitter,
          float life, float size, float gravity, BlockId colour, std::int32_t count)
{
    Emit(look, position, velocity, Vector3{spread, spread, spread}, jitter, life, size, gravity, colour, count);
}

void Sound(const AttackLookFrame& look, const Vector3& at, std::uint16_t soundId, float volume, float pitch,
           float range)
{
    PlaySoundAt(look.effects.context, at, soundId, volume, pitch, range);
}

float Random(const AttackLookFrame& look, float a, float b) { return look.effects.context.creatures.RandomRange(a, b); }

float RandomSign(const AttackLookFrame& look) { return ChanceOf(look, 0.5f) ? -1.0f : 1.0f; }

BlockId RandomColour(const AttackLookFrame& look, float firstChance, BlockId first, BlockId second)
{
    return ChanceOf(look, firstChance) ? first : second;
}

bool ChanceOf(const AttackLookFrame& look, float probability)
{
    return look.effects.context.creatures.RandomUnit() < probability;
}

// Turns a rate into a chance for this pass: 2 per second at dt 0.05 is 0.1. It can succeed only
// once per pass, however high the rate.
bool ChanceThisPass(const AttackLookFrame& look, float perSecond) { return ChanceOf(look, perSecond * look.dt); }

// Drawn from a box that turns with the boss and reaches as far behind it as the mouth lies ahead.
// Heights start half a block up, clear of the feet.
Vector3 RandomBodyPoint(const AttackLookFrame& look)
{
    const float flank = look.width * look.scale;
    const float aside = Random(look, -flank, flank);
    const float along = Random(look, -look.mouthReach, look.mouthReach);
    const float up = Random(look, 0.5f, look.height * look.scale);
    return look.position + look.side * aside + look.forward * along + kLookUp * up;
}

// Measures from the last mark and not from the last pass, so slow movement adds up to a stride.
Stride TakeStride(const AttackLookFrame& look, float strideLength)
{
    constexpr float kJumpSq = 20.0f * 20.0f;
    creatures::BossState& marks = look.boss.boss;
    const float dx = look.position.x - marks.stepPoint.x;
    const float dz = look.position.z - marks.stepPoint.z;
    const float travelledSq = dx * dx + dz * dz;
    // More than 20 blocks from the mark is no walking. The mark moves without a footstep, as it
    // would otherwise stay behind and every later pass would see a jump again.
    if (travelledSq > kJumpSq) {
        marks.stepPoint = look.position;
        return Stride::kJump;
    }
    // In the air the mark stays put, so a boss that lands a stride or more away steps at once.
    if (travelledSq < strideLength * strideLength || look.boss.body.onGround == 0) return Stride::kNone;
    marks.stepPoint = look.position;
    marks.footSide = marks.footSide != 0 ? 0 : 1;
    return Stride::kStep;
}

BlockId DustUnder(const AttackLookFrame& look, const Vector3& point)
{
    return GroundColourBlock(look.effects.context.world, point);
}

// Direction i of n evenly spaced ones, starting at +X: with n = 4, i = 1 points to +Z. n must not
// be zero.
Vector3 RingDirection(std::int32_t i, std::int32_t n)
{
    const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(n);
    return {std::cos(a), 0.0f, std::sin(a)};
}

}  // namespace game
