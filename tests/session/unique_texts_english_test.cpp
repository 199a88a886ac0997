// Every text the uniques show has its English: the file's problem lines, the trigger lines
// and the hunting board's sentences as they are built.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_read.h"
#include "models/definitions/creature_folder.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "session/play/gameplay/uniques/unique_conditions.h"
#include "support/shipped_item_registry.h"
#include "support/english_expectation.h"

namespace {

class UniqueTextsEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(UniqueTextsEnglish, ProblemLines)
{
    for (const char* line : {
             "world/uniques.json: 'crimsonDoubleLoot' nombra un objeto que no existe; se ignora",
             "world/uniques.json: 'checkSeconds' debe estar entre 1 y 3600; se usa el valor por defecto",
             "world/uniques.json:0:0: se esperaba un objeto",
             "mobs/rey_arena.json: 'unique.trigger.what': no hay bloque 'arena_roja'",
             "mobs/rey_arena.json: 'unique.trigger.what': no hay objeto 'perla'",
         })
        ExpectEnglish(line);
}

// Every combination of one or two biomes, hours, weather, trigger, one or two things and the
// count. Two bare biomes with nothing after them are the one sentence left as it is: a joined
// list is translated only as a part of a longer sentence.
TEST_F(UniqueTextsEnglish, BoardSentences)
{
    game::UniqueSpec spec;
    spec.valid = true;
    ExpectEnglish(game::DescribeUniqueConditions(ShippedItemRegistry(), spec));
    using Names = std::vector<std::string>;
    for (const Names& biomes : {Names{"desert"}, Names{"desert", "forest"}}) {
        spec.biomes = biomes;
        for (const bool hours : {false, true}) {
            spec.hoursFrom = hours ? 22.0f : -1.0f;
            spec.hoursTo = hours ? 4.0f : -1.0f;
            for (const std::uint8_t weather : {0, 1, 2}) {
                spec.weather = weather;
                for (const std::uint8_t trigger : {0, 1, 2, 3, 4}) {
                    spec.trigger = trigger;
                    for (const Names& what : {Names{}, Names{"stone"}, Names{"stone", "raw_meat"}}) {
                        spec.triggerWhat = what;
                        for (const std::int32_t count : {1, 3}) {
                            spec.triggerCount = count;
                            spec.triggerMinutes = 10.0f;
                            if (biomes.size() == 2 && !hours && weather == 0 && trigger == 0)
                                continue;
                            ExpectEnglish(game::DescribeUniqueConditions(ShippedItemRegistry(), spec));
                        }
                    }
                }
            }
        }
    }
}

// The sentences of the game's own unique monsters, as a board in English shows them.
TEST_F(UniqueTextsEnglish, ShippedUniques)
{
    const std::string data = (testing_support::SourceFolder() / "mods").string();
    ModelLibrary library;
    library.modelsFolder = JoinPath(data, "models");
    std::vector<game::CreatureSpecies> species;
    std::vector<std::string> problems;
    game::LoadCreatureFolder(species, JoinPath(data, "mobs"), library, problems, &ShippedItemRegistry());
    int uniques = 0;
    for (const game::CreatureSpecies& entry : species) {
        if (entry.unique.valid) {
            ++uniques;
            ExpectEnglish(game::DescribeUniqueConditions(ShippedItemRegistry(), entry.unique));
        }
    }
    EXPECT_GE(uniques, 2);
}

}  // namespace
