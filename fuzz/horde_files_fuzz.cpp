// Input: one byte that picks a horde file (the rules, or one named horde of horde/hordes), then
// that file's bytes. A horde a modder wrote must never crash the reader: a rules file with a
// fault leaves the rules as they were with a line saying why, and a horde kept has every value
// in its range and names only species the game has.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "creatures/hordes/horde_definitions.h"
#include "creatures/hordes/horde_rules.h"
#include "models/definitions/creature_species.h"
#include "scratch_folder.h"

namespace {

using fuzzing::Check;
using fuzzing::Scratch;

// The species the troops of the seed files name (the shipped bandits and goblins).
std::vector<game::CreatureSpecies> Species()
{
    std::vector<game::CreatureSpecies> species;
    for (const char* id : {"bandits_leader", "bandits_shooter", "bandits_warrior", "goblins_leader", "goblins_shooter",
                           "goblins_warrior", "wolf", "warg", "dire_wolf", "zombie"}) {
        species.emplace_back();
        species.back().id = id;
    }
    return species;
}

void CheckRules(std::string_view bytes)
{
    Scratch().Write("horde/rules.json", bytes);
    creatures::HordeRules rules;
    creatures::InitHordeRules(rules);
    const creatures::HordeRules before = rules;
    std::vector<std::string> problems;
    if (!creatures::LoadHordeRules(Scratch().File("horde/rules.json"), rules, problems)) {
        Check(!problems.empty());
        Check(rules.maxUnits == before.maxUnits && rules.spawnDistance == before.spawnDistance &&
              rules.countByLevel.size() == before.countByLevel.size());
    }
}

void CheckNamedHorde(std::string_view bytes)
{
    Scratch().Write("horde/hordes/fuzz.json", bytes);
    const std::vector<game::CreatureSpecies> species = Species();
    std::vector<creatures::HordeDefinition> definitions;
    std::vector<std::string> problems;
    creatures::LoadHordeDefinitions(Scratch().File("horde/hordes"), species, definitions, problems);
    Check(definitions.size() + problems.size() <= 1);
    for (const creatures::HordeDefinition& horde : definitions) {
        Check(!horde.id.empty());
        Check(horde.countScale >= creatures::kLeastCountScale && horde.countScale <= creatures::kMostCountScale);
        for (const creatures::HordeTroop& troop : horde.units) {
            Check(troop.speciesIndex >= 0 && static_cast<std::size_t>(troop.speciesIndex) < species.size());
            Check(troop.weight >= creatures::kLeastTroopWeight && troop.weight <= creatures::kMostTroopWeight);
            Check(troop.fromLevel >= creatures::kLowestFromLevel && troop.fromLevel <= creatures::kHighestFromLevel);
        }
    }
}

constexpr fuzzing::FileCheck kChecks[] = {CheckRules, CheckNamedHorde};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::CheckPickedFile(kChecks, data, size);
    return 0;
}
