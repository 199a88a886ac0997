/*
 * Works out from a boss's attack id, step and elapsed time whether a moment open to the player is
 * on right now. Both window tests read the creature without changing it, and first rule out other
 * boss styles and removed creatures. The tempo's window shares TempoBeatCount with the header's
 * users, so the window closes after the same number of beats that count gives.
 */
#include "bosses/geometry/attack_windows.h"

#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/species_geometry.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using boss_moves::kStunned;
using boss_moves::kLurk;
using boss_moves::kJaw;
using boss_moves::kBreakout;
using boss_moves::kTailLash;
using boss_moves::kToll;
using boss_moves::kTempo;
using boss_moves::kCounterNote;

constexpr std::int32_t kMostTempoBeats = 12;
constexpr float kTempoFitSeconds = 6.2f;

}  // namespace

std::int32_t TempoBeatCount(const BossAttack& tempo, float period)
{
    std::int32_t beats = std::clamp(static_cast<std::int32_t>(tempo.count), 1, kMostTempoBeats);
    // The closing note is given at least 0.5 seconds, even when the entry's time is shorter.
    const float closing = std::max(tempo.seconds, 0.4f) + 0.1f;
    // Beats start two periods apart. With a period of 0.6 and a closing of 0.5, a count of 8 drops
    // to 5: six beats need 6.5 seconds, five need 5.3. One beat is kept however long the period
    // is.
    while (beats >= 2 && static_cast<float>(beats - 1) * 2.0f * period + closing > kTempoFitSeconds) {
        --beats;
    }
    return beats;
}

bool NeckHarpoonOpen(const creatures::Creature& creature, const CreatureSpecies& species)
{
    if (!HasBossStyle(species, "escila") || creature.removed != 0) {
        return false;
    }
    // Decided before the phase rule, so step 0 of the breakout counts as closed even in a phase
    // where the neck is otherwise open.
    if (creature.attackId == kBreakout) {
        return creature.attackStep >= 1;
    }
    const BossAttack* breakout = FindBossAttack(species.boss, kBreakout);
    // From the breakout's first phase onward the harpoon shows during the other attacks too, and
    // between them.
    if (breakout != nullptr && static_cast<std::int64_t>(BossPhaseIndex(creature, species)) >= breakout->from) {
        return true;
    }
    return creature.attackId == kStunned || creature.attackId == kTailLash ||
           InAttackSteps(creature, kLurk, 1, 2) || InAttackSteps(creature, kJaw, 1, 3);
}

bool BellCounterWindow(const creatures::Creature& creature, const CreatureSpecies& species)
{
    if (!HasBossStyle(species, "carillon") || creature.removed != 0 || creature.attackStep != 1) {
        return false;
    }
    const BossAttack* note = FindBossAttack(species.boss, kCounterNote);
    if (note == nullptr) {
        return false;
    }
    const float e = creature.attackElapsed;
    if (creature.attackId == kToll) {
        // A toll has a single window, at the start of its step 1.
        return e <= note->seconds;
    }
    if (creature.attackId != kTempo) {
        return false;
    }
    const BossAttack* tempo = FindBossAttack(species.boss, kTempo);
    if (tempo == nullptr) {
        return false;
    }
    const float beat = creatures::SegmentSpacing(species, BossLifeShare(creature));
    const std::int32_t beats = TempoBeatCount(*tempo, beat);
    // Past the last beat's two periods nothing is open. A beat of zero also ends here, before it
    // could become the divisor below.
    if (e >= static_cast<float>(beats) * 2.0f * beat) {
        return false;
    }
    // With a beat of 0.6 and a note of 0.4, the window is open at 1.3 seconds (0.1 into the second
    // beat) and closed at 1.7 (0.5 into it). The smaller of the two keeps a long note from
    // reaching past the first half of the pair.
    return std::fmod(e, 2.0f * beat) <= std::min(beat, note->seconds);
}

}  // namespace game
