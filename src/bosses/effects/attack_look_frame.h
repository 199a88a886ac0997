// What the looks of a boss's attacks and body measure once per pass: its position, facing,
// side, mouth and size, the running attack with its step and entry; and the few ways they
// show anything: a particle burst, a sound at a point, a countdown that fires, a random draw.
#pragma once

#include <cstdint>

#include "bosses/effects/later_attack_effects.h"
#include "core/vector_math.h"
#include "world/block_ids.h"

namespace game {

struct BossAttack;

inline const Vector3 kLookUp{0.0f, 1.0f, 0.0f};
// The colour of cloud voxels: breath, mist and air.
inline constexpr BlockId kCloudBlock = 18;

struct AttackLookFrame {
    const CreatureEffects& effects;
    creatures::Creature& boss;
    const CreatureSpecies& species;
    const BossAttack* entry = nullptr;  // the species' entry of the running attack; null without
    Vector3 position;                   // the feet
    Vector3 forward;                    // (sin yaw, 0, cos yaw)
    Vector3 side;                       // (cos yaw, 0, -sin yaw)
    Vector3 mouth;                      // where attacks leave the head
    float mouthReach = 0.0f;            // horizontal distance from the feet to the mouth
    float scale = 1.0f;
    float width = 0.0f;   // the species' width, unscaled
    float height = 0.0f;  // the species' height, unscaled
    std::uint8_t attack = 0;
    std::uint8_t step = 0;
    std::uint8_t quarter = 0;  // the step's two low bits
    float dt = 0.0f;
    bool newStep = false;
};

AttackLookFrame MeasureAttackLook(const CreatureEffects& effects);

// The horizontal speed of the creature, blocks per second.
float HorizontalSpeed(const creatures::Creature& creature);

// The entry's value, or the fallback when the species has no entry for the running attack.
float EntryOr(const AttackLookFrame& look, float BossAttack::*field, float fallback);
std::uint32_t EntryCountOr(const AttackLookFrame& look, std::uint32_t fallback);

// The first pass of this step (of this quarter: the step's two low bits).
bool NewStepIs(const AttackLookFrame& look, std::uint8_t step);
bool NewQuarterIs(const AttackLookFrame& look, std::uint8_t quarter);

// Lowers the countdown by dt; true (and the countdown restarted at the interval) once it has
// run out. RunsOut leaves the restart to the caller, for intervals drawn at random.
bool RunsOut(float& timer, float dt);
bool Fires(float& timer, float dt, float interval);

// elapsed / max(shortest, duration), clamped to 0..1.
float StepShareAtLeast(const AttackLookFrame& look, float shortest);

// Particles: count of them (times the density) in the spread round the position, moving with
// the velocity give or take the jitter, living about life, sized about size.
void Emit(const AttackLookFrame& look, const Vector3& position, const Vector3& velocity, const Vector3& spread,
          float jitter, float life, float size, float gravity, BlockId colour, std::int32_t count);
void Emit(const AttackLookFrame& look, const Vector3& position, const Vector3& velocity, float spread, float jitter,
          float life, float size, float gravity, BlockId colour, std::int32_t count);
void Sound(const AttackLookFrame& look, const Vector3& at, std::uint16_t soundId, float volume, float pitch,
           float range);

float Random(const AttackLookFrame& look, float a, float b);
// -1 or 1, even odds.
float RandomSign(const AttackLookFrame& look);
// The first colour or the second, the first with this chance.
BlockId RandomColour(const AttackLookFrame& look, float firstChance, BlockId first, BlockId second);
// True with the probability; ChanceThisPass with the chance per second over this pass's dt.
bool ChanceOf(const AttackLookFrame& look, float probability);
bool ChanceThisPass(const AttackLookFrame& look, float perSecond);

// A random point on the body: between its flanks, from tail to mouth, from the belly to the
// top of the back.
Vector3 RandomBodyPoint(const AttackLookFrame& look);

// The walking creature's stride, measured from where its last footprint fell: a jump of more
// than 20 blocks (a teleport, the first look) moves that point to the feet without a step; a
// stride's length on the ground moves it there and changes foot.
enum class Stride : std::uint8_t { kNone, kJump, kStep };
Stride TakeStride(const AttackLookFrame& look, float strideLength);

// The block under the point, which colours dust.
BlockId DustUnder(const AttackLookFrame& look, const Vector3& point);

// (cos a, 0, sin a) for the i-th of n points round a circle.
Vector3 RingDirection(std::int32_t i, std::int32_t n);

}  // namespace game
