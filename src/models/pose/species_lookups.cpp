/*
 * Finds a part's model for a colour variant and a biped's body family by plain searches that end
 * in a fallback, so neither lookup reports a failure.
 */
#include "models/pose/species_lookups.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, RaceKind>, 9> kRaceKinds{{
    {"undead", RaceKind::kUndead},
    {"elf", RaceKind::kElf},
    {"orc", RaceKind::kOrc},
    {"goblin", RaceKind::kGoblin},
    {"dwarf", RaceKind::kDwarf},
    {"golem", RaceKind::kGolem},
    {"frogman", RaceKind::kFrogman},
    {"sylva", RaceKind::kSylva},
    {"avian", RaceKind::kAvian},
}};

}  // namespace

std::uint16_t VariantPartModel(const game::CreatureSpecies& species, std::size_t part, std::int32_t variant)
{
    // The sign is tested before the cast, because -1 as std::size_t would be a huge index. A set
    // may also be shorter than the part list.
    if (variant >= 0 && static_cast<std::size_t>(variant) < species.modelSets.size()) {
        const std::vector<std::uint16_t>& set = species.modelSets[static_cast<std::size_t>(variant)];
        if (part < set.size())
            return set[part];
    }
    return part < species.parts.size() ? species.parts[part].model : game::kNoModelId;
}

RaceKind RaceKindOf(const game::CreatureSpecies& species)
{
    for (const auto& [id, kind] : kRaceKinds)
        if (species.id == id)
            return kind;
    return RaceKind::kHuman;
}
