#include "creatures/hordes/horde_loading.h"

#include "core/file_read.h"
#include "creatures/hordes/horde_system.h"

namespace creatures {

void LoadSessionHordes(HordeSystem& hordes, const std::string& dataFolder,
                       const std::vector<game::CreatureSpecies>& species, std::vector<std::string>& problems)
{
    HordeRules rules;
    InitHordeRules(rules);
    std::vector<HordeDefinition> definitions;
    if (!dataFolder.empty()) {
        LoadHordeRules(JoinPath(dataFolder, kHordeRulesFile), rules, problems);
        // Without creatures no troop could be resolved: a session without them reads no horde.
        if (!species.empty()) LoadHordeDefinitions(JoinPath(dataFolder, kHordeFolder), species, definitions, problems);
    }
    AddBossHordes(species, definitions);
    hordes.rules = std::move(rules);
    hordes.definitions = std::move(definitions);
}

}  // namespace creatures
