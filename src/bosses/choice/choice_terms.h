// The terms every candidate list of the attack choice shares: the lookups through the forced
// move, the plain, counted and tempo starts, the ground under a point and the aimed leaps.
#pragma once

#include <cstdint>
#include <string_view>

#include "bosses/choice/choice_measures.h"
#include "bosses/choice/forced_move.h"
#include "bosses/state/boss_step.h"
#include "core/vector_math.h"
#include "models/definitions/boss_section.h"

namespace game {

// One list's view of the step: the boss, what was measured of it, the forced move.
struct ListTerms {
    BossStep& step;
    ChoiceMeasures& m;
    const BossMoveSelector& selector;
};

// The forced move is exactly this one.
bool IsForced(const ListTerms& t, std::string_view name);
// The phase's entry of the move (cooling down only when forced), when the forced move lets
// the move through; -1 otherwise.
std::int32_t PhaseMove(const ListTerms& t, std::uint8_t move, std::string_view name);
// The first usable entry of the move whatever its cool-down, when the forced move lets the
// move through; -1 otherwise.
std::int32_t AnyPhaseMove(const ListTerms& t, std::uint8_t move, std::string_view name);

const BossAttack& EntryOf(const BossStep& step, std::int32_t entry);

// The attack on the entry, its first step lasting the entry's `windup`.
void StartOnEntry(const BossStep& step, std::int32_t entry, std::uint8_t move);
// The jotunn's and the golems' starts: one more in the streak, the hit mask and the clock
// since the last attack cleared.
void StartCountedAttack(const BossStep& step, std::int32_t entry, std::uint8_t move);
// The carillon's starts: the `windup` rounded to whole beats of its current tempo.
void StartTempoAttack(const BossStep& step, std::int32_t entry, std::uint8_t move, float beatSeconds);

// The point with its height on the ground below it, searched from its own height; unchanged
// when no ground is found.
Vector3 GroundPointUnder(const BossStep& step, const Vector3& point);
void AimLeapAtTargetGround(const ListTerms& t);
void AimLeapAtOwnGround(const BossStep& step);

// The phase's entry of the move exists and its cool-down is 1.5 s or less.
bool IsAttackReadySoon(const BossStep& step, std::uint8_t move);

// Keeps the ordinary creature blow from firing while the boss has close attacks of its own.
void HoldOrdinaryBlow(const BossStep& step);

// The target raised one block, the point the lists trace sight lines to.
Vector3 RaisedTarget(const ListTerms& t);
// The target is within the entry's `min` .. `max`.
bool WithinRange(const BossAttack& entry, float dist);
// The boss stands on the ground or swims.
bool StandsOrSwims(const BossStep& step);
// Size scale × species width × 0.5 and size scale × species height.
float HalfBodyWidth(const BossStep& step);
float BodyTall(const BossStep& step);
// cos(half the entry's `angle`, in degrees).
float HalfAngleCosine(const BossAttack& entry);
// The horizontal unit direction from the boss to the target; the facing when within 0.1.
Vector3 TowardTarget(const ListTerms& t);
// Faces the target at once.
void FaceTargetNow(const ListTerms& t);

// A boss sound with its volume, pitch and farthest distance heard, in blocks.
struct ListSound {
    std::uint16_t id;
    float volume;
    float pitch;
    float maximum;
};
void PlayListSound(const BossStep& step, const ListSound& sound);

// min(max(value, low), high): the upper bound wins when the bounds cross.
float ClampBetween(float value, float low, float high);

}  // namespace game
