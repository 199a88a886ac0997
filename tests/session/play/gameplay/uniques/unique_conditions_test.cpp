// The hunting board's sentence: biomes by their Spanish names, the hour window, the weather,
// what wakes the monster with each thing named once, and the count only from two events on.

#include <gtest/gtest.h>

#include <string>

#include "models/definitions/unique_section.h"
#include "session/play/gameplay/uniques/unique_conditions.h"
#include "support/shipped_item_registry.h"

namespace {

game::UniqueSpec Spec(std::vector<std::string> biomes, std::uint8_t trigger = 0, std::vector<std::string> what = {},
                      std::int32_t count = 1, float minutes = 5.0f)
{
    game::UniqueSpec spec;
    spec.valid = true;
    spec.biomes = std::move(biomes);
    spec.trigger = trigger;
    spec.triggerWhat = std::move(what);
    spec.triggerCount = count;
    spec.triggerMinutes = minutes;
    return spec;
}

TEST(UniqueConditions, SentencesByTrigger)
{
    struct Row {
        game::UniqueSpec spec;
        const char* sentence;
    };
    game::UniqueSpec night = Spec({"desert", "glass_desert"});
    night.hoursFrom = 22.0f;
    night.hoursTo = 4.0f;
    night.weather = 2;
    game::UniqueSpec wet = Spec({"swamp"});
    wet.weather = 1;
    const Row rows[] = {
        {Spec({}), "En cualquier bioma"},
        {Spec({"forest"}), "Bosque"},
        {night, "Desierto o Desierto de Vidrio, de 22 a 4 h, sin lluvia"},
        {wet, "Pantano, con lluvia o nieve"},
        // An unknown biome id is written as it stands.
        {Spec({"forest", "lost_lands"}), "Bosque o lost_lands"},
        // Items by their own name, a block by the item that stands for it, else as written.
        {Spec({"forest"}, 1, {"stone", "wood", "no_such"}), "Bosque. Despierta si rompes Piedra o Tronco de roble o no_such"},
        {Spec({"forest"}, 1, {"stone"}, 3, 10.0f), "Bosque. Despierta si rompes Piedra (3 veces en 10 min)"},
        {Spec({"forest"}, 1, {}), "Bosque. Despierta si rompes bloques"},
        {Spec({"plains"}, 2, {"raw_meat", "raw_meat"}), "Llanura. Despierta si tiras Carne cruda"},
        {Spec({"plains"}, 2, {}), "Llanura. Despierta si tiras algo"},
        {Spec({"plains"}, 3, {}, 2, 1.0f), "Llanura. Despierta con explosiones (2 veces en 1 min)"},
        {Spec({"plains"}, 4, {"gem_soul"}, 4, 5.0f), "Llanura. Despierta con una ofrenda en un altar: Alma"},
        {Spec({"plains"}, 4, {}), "Llanura. Despierta con una ofrenda en un altar"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(game::DescribeUniqueConditions(ShippedItemRegistry(), row.spec), row.sentence);
}

}  // namespace
