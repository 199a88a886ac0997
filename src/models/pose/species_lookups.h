// Small lookups of posing and drawing on a definition.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/definitions/creature_species.h"

// The body family of a biped, from its id: 0 for human and every creature.
enum class RaceKind : std::uint8_t {
    kHuman,
    kUndead,
    kElf,
    kOrc,
    kGoblin,
    kDwarf,
    kGolem,
    kFrogman,
    kSylva,
    kAvian,
};

// The model of part i in colour variant v; the part's own model when the variant or the
// part lies beyond the variant lists (variant 0 is the base look).
std::uint16_t VariantPartModel(const game::CreatureSpecies& species, std::size_t part, std::int32_t variant);
// By exact comparison of the id.
RaceKind RaceKindOf(const game::CreatureSpecies& species);
