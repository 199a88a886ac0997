// The creatures the game loads at start from its own data folder, read the way start-up reads
// the creature folders, for the tests of the shipped creature files; and a boss's move by id.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_folder.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "support/shipped_item_registry.h"
#include "support/temp_folder.h"

namespace content_testing {

inline std::string DataFolder() { return (testing_support::SourceFolder() / "mods").string(); }

// Every creature of the mobs, factions and villagers folders, in the current language, with the
// problems of the load.
struct ShippedCreatures {
    std::vector<game::CreatureSpecies> species;
    std::vector<std::string> problems;

    ShippedCreatures()
    {
        ModelLibrary library;
        library.modelsFolder = JoinPath(DataFolder(), "models");
        for (const char* folder : {"mobs", "factions", "villagers"})
            game::LoadCreatureFolder(species, JoinPath(DataFolder(), folder), library, problems, &ShippedItemRegistry());
    }

    const game::CreatureSpecies* Find(std::string_view id) const
    {
        const std::int32_t index = game::FindCreatureSpecies(species, id);
        return index < 0 ? nullptr : &species[static_cast<std::size_t>(index)];
    }
};

// The load in Spanish, made once for the test program.
inline const ShippedCreatures& SpanishCreatures()
{
    static const ShippedCreatures loaded;
    return loaded;
}

// The boss's entry of the move, or none.
inline const game::BossAttack* FindBossMove(const game::CreatureSpecies& species, std::uint8_t move)
{
    const auto& attacks = species.boss.attacks;
    const auto found = std::find_if(attacks.begin(), attacks.end(),
                                    [&](const game::BossAttack& attack) { return attack.kind == move; });
    return found == attacks.end() ? nullptr : &*found;
}

}  // namespace content_testing
