// The game's own unique monsters: their sections read, their trigger names all resolve, and
// the board describes each of them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_read.h"
#include "models/definitions/creature_folder.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "session/play/gameplay/uniques/unique_conditions.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "support/shipped_item_registry.h"
#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using testing_support::JoinedLines;

TEST(ShippedUniques, EveryTriggerResolves)
{
    const std::string data = (testing_support::SourceFolder() / "mods").string();
    ModelLibrary library;
    library.modelsFolder = JoinPath(data, "models");
    std::vector<game::CreatureSpecies> species;
    std::vector<std::string> problems;
    for (const char* folder : {"mobs", "factions", "villagers"})
        game::LoadCreatureFolder(species, JoinPath(data, folder), library, problems, &ShippedItemRegistry());
    ASSERT_TRUE(problems.empty()) << JoinedLines(problems);

    game::UniqueTable table;
    game::ResolveUniqueTriggers(table, species, ShippedItemRegistry(), problems);
    EXPECT_TRUE(problems.empty()) << JoinedLines(problems);
    ASSERT_GE(table.triggers.size(), 2u);
    for (const game::UniqueTrigger& trigger : table.triggers) {
        EXPECT_FALSE(trigger.ids.empty()) << trigger.speciesId;
        const game::CreatureSpecies& unique = species[static_cast<std::size_t>(trigger.speciesIndex)];
        EXPECT_EQ(unique.spawnCount, 0) << unique.id << " appears only as a unique";
        EXPECT_NE(game::DescribeUniqueConditions(ShippedItemRegistry(), unique.unique).find(". Despierta"),
                  std::string::npos);
    }
}

}  // namespace
