// What every boss attack script works with: the terms the dispatch measures once per step
// (target, facing, body reach and height, chest point, the running entry), how a script tells
// the dispatch it is done, and the small moves every script makes (holding or driving the
// body, timing its steps, the stuck test).
#pragma once

#include <cstdint>

#include "core/vector_math.h"

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

struct BossAttack;
struct BossStep;

struct ScriptTerms {
    const BossAttack* entry = nullptr;  // the running entry; null when the attack has none (stunned)
    Vector3 target;                     // the point the boss attacks this step
    float dist = 0.0f;                  // horizontal distance to the target
    Vector3 toTarget;                   // horizontal offset to the target over max(dist, 0.1)
    Vector3 facing;                     // (sin yaw, 0, cos yaw)
    Vector3 side;                       // (facing.z, 0, -facing.x)
    float scale = 1.0f;                 // the boss's size scale
    float reach = 0.0f;                 // scale × width × 0.5 + 1.1
    float height = 0.0f;                // scale × species height
    Vector3 chest;                      // position raised 0.6 × height
};

ScriptTerms MeasureScriptTerms(const BossStep& step, const Vector3& target);

// How a script leaves the step: handled (done for this step), unhandled (the attack ended and
// the ordinary creature step runs), or handled unless its time is up (then the attack ends).
enum class ScriptEnd : std::uint8_t { kHandled, kUnhandled, kEndWhenTimeUp };

using AttackScript = ScriptEnd (*)(const BossStep& step, const ScriptTerms& terms);

// The step time has reached the step duration.
bool StepTimeUp(const creatures::Creature& boss);
// True in the step in which (step time) mod period falls below dt: once every period.
bool EveryPeriod(const creatures::Creature& boss, float period, float dt);
// Ends the attack when its time is up; the script handled the step either way.
ScriptEnd EndWhenTimeUp(const BossStep& step);

// The body stands where it is: no velocity, no movement step.
void HoldBossBody(creatures::Creature& boss);
// One movement step at the body speed with a forward input of -1..1 along the yaw given;
// the boss stands where the body went. The horizontal distance moved.
float DriveBossBody(const BossStep& step, float speed, float forward, bool jump, float yaw);
// The stuck test: the attack value grows by dt while the body moved less than
// dt × speed × share, and returns to 0 otherwise.
void TrackStuck(const BossStep& step, float moved, float speed, float share);
// The boss's slow factor (1 unslowed), clamped to 0..1.
float BossSlowFactor(const creatures::Creature& boss);
// The length of the vector's horizontal part.
float HorizontalLength(const Vector3& v);
// The blow of the entry: its `damage` × the boss's damage.
float EntryDamage(const BossStep& step, const BossAttack& entry);

}  // namespace game
