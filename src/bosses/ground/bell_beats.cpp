/*
 * Reads the beat from the species' segment spacing at the boss's present life, and rounds an
 * entry's wind-up to whole slow beats, never fewer than one.
 */
#include "bosses/ground/bell_beats.h"

#include <algorithm>
#include <cmath>

#include "creatures/ai/species_geometry.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

constexpr float kSlowBeatSeconds = 0.6666667f;

}  // namespace

float BellBeatSeconds(const BossStep& step) { return creatures::SegmentSpacing(step.species, step.life); }

std::int32_t WindupTickCount(const BossAttack& entry)
{
    return std::max(1, static_cast<std::int32_t>(std::floor(entry.windup / kSlowBeatSeconds + 0.5f)));
}

}  // namespace game
