// The shape the attack scripts of the dungeon and later ground bosses share, and the small
// terms they are written in. An attack is a table of its steps: the runner checks the entry,
// settles the body where the step asks for it and hands the step to its act; a step past the
// table (or without an act) is the closing step, which ends the attack when its time is up.
#pragma once

#include <cstdint>
#include <span>

#include "bosses/scripts/script_frame.h"
#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

// What one step of an attack does in one simulation step.
using AttackStepAct = ScriptEnd (*)(const BossStep& step, const ScriptTerms& terms);

struct AttackStepSpec {
    AttackStepAct act = nullptr;  // none: the closing step
    bool settles = true;          // the body settles before the act (off for steps that drive it)
};

struct SteppedAttack {
    std::uint8_t id = 0;
    std::span<const AttackStepSpec> steps;
};

// Runs the running attack of a family: a missing entry ends the attack unhandled (always the
// first check); an id the family lacks ends it too; otherwise the step of the table runs.
ScriptEnd RunSteppedAttack(const BossStep& step, const ScriptTerms& terms, std::span<const SteppedAttack> family);

// The closing step: handled, and the attack ends once its time is up.
ScriptEnd ClosingStep(const BossStep& step, const ScriptTerms& terms);

// "Once at t >= x": true (and the attack flag set) the first time the step time reaches x
// while the flag is clear. The scripts clear the flag when a step ends.
bool OnceAt(creatures::Creature& boss, float at);
// Turns toward the point at the rate while the step time is below share × the step length.
void TurnWhileShare(const BossStep& step, const Vector3& point, float rate, float share);
// The yaw snaps to the heading the last turn aimed at.
void SnapToAim(creatures::Creature& boss);
// The marker of the running attack is up from the boss's position to the point.
void SetAttackMarker(creatures::Creature& boss, const Vector3& point);
// A thrown attack's clock: the attack clock grows by dt and the marker comes down once the
// clock passes `seconds` (the throw has left by then).
void CountThrowClock(creatures::Creature& boss, float dt, float seconds);

// The height of the ground at (x, z) searched from y; `fallback` when none is found.
float GroundHeightOr(const BossStep& step, float x, float y, float z, float fallback);
// A clear line from the point to the player's feet raised one block.
bool SeesPlayer(const BossStep& step, const Vector3& from, const Vector3& playerFeet);
// Sets the player's bit (min(index, 31)) of the attack's hit mask; false when already set.
bool TakeHitBit(creatures::Creature& boss, std::uint32_t playerIndex);

// The species' walk speed (its movement `speed`).
float WalkSpeed(const BossStep& step);
// The running entry's `damage` × the boss's damage.
float HitDamage(const BossStep& step, const ScriptTerms& terms);
// The boss's health fell by the entry's `escape` × its max health since the health mark.
bool LostEscapeShare(const creatures::Creature& boss, float escape);

}  // namespace game
