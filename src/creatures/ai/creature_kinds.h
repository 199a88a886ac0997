// The coarse family of a creature, read from its definition's id, name, tags and body,
// and the small species questions the spawning and physics code share.
#pragma once

#include <cstdint>
#include <string>

#include "models/definitions/creature_species.h"
#include "rules/combat_stats.h"
#include "rules/difficulty.h"

namespace creatures {

enum class CreatureKind : std::uint8_t {
    None = 0,
    Zombie = 1,
    Ogre = 2,
    Skeleton = 3,
    Beast = 4,
    Slime = 5,
    Ghost = 6,
    Insect = 7,
    FlyingInsect = 8,
    Ant = 9,
    Dragon = 10,
    Golem = 11,
    Snake = 12,
    Horse = 13,
    Canine = 14,
    Livestock = 15,
};

// The first rule of the ordered id, name and tag rules that holds; None for a null species.
CreatureKind ClassifyCreatureKind(const game::CreatureSpecies* species);

// Lives with fire: magma caves, fire shots, the "fire" tag, a burn effect or a fiery id.
bool IsFireNative(const game::CreatureSpecies& species);

std::uint32_t VariantCount(const game::CreatureSpecies& species);
// The look a new creature takes from a unit value u; the fury, attack and heart looks are
// never chosen, nor the base look when the species shows its variants only.
std::uint32_t PickVariant(const game::CreatureSpecies& species, float u);

// The group count scaled by the challenge's count factor of the species' temper; bosses,
// unique creatures, faction members and story characters keep theirs.
std::uint32_t ScaledSpawnCount(const game::CreatureSpecies& species, std::uint32_t salt,
                               const game::CurrentChallengeRules& challenge);

// "pacífico", "neutral" or "hostil".
const char* TemperWord(game::Temper temper);

// Counts the spawns the difficulty probe has seen; its owner keeps it for the process.
struct DifficultyProbe {
    bool enabled = false;
    std::uint32_t count = 0;
};

// A probe that is on when VELK_SONDA_DIFICULTAD is set.
DifficultyProbe OpenDifficultyProbe();

// Counts the spawn and fills the probe's line when this one is written: the first 24
// ordinary spawns, then every 20th, and every boss.
bool DifficultyProbeLine(DifficultyProbe& probe, const game::CreatureSpecies& species,
                         const game::CombatStats& stats, const game::CurrentChallengeRules& challenge,
                         std::string& line);
// The same, written to the log while the probe is on.
void LogDifficultyProbe(DifficultyProbe& probe, const game::CreatureSpecies& species,
                        const game::CombatStats& stats, const game::CurrentChallengeRules& challenge);

}  // namespace creatures
