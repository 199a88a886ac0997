// Every shipped boss with an animation set of its own (and every giant boss) carries the model
// sets its looks switch to: heart block n is model set hv × n for a boss spawned in its own
// colours, and a block past the last set is silently not shown, so an attack, a sleep or a
// stage would have no look.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "models/definitions/creature_species.h"
#include "support/shipped_creatures.h"

namespace {

// The highest heart block each animation set (1 torvald .. 30 demiurgo) switches to.
constexpr std::array<std::int32_t, 30> kHighestBlock{
    1, 1, 1, 4, 2, 4, 1, 1, 1, 1,  // torvald .. rey_triton
    1, 1, 3, 1, 2, 2, 2, 2, 3, 2,  // kukulcan .. rey_enano
    2, 2, 2, 2, 2, 3, 1, 2, 4, 3,  // zephyros .. demiurgo
};

TEST(BossHeartLooks, EveryBlockABossSwitchesToIsOneOfItsModelSets)
{
    const content_testing::ShippedCreatures& loaded = content_testing::SpanishCreatures();
    int checked = 0;
    for (const game::CreatureSpecies& species : loaded.species) {
        if (!species.boss.present) continue;
        const bool giant = species.giant != 0;
        if (species.dungeon == 0 && !giant) continue;
        SCOPED_TRACE(species.id);
        ++checked;
        const auto count = static_cast<std::int32_t>(species.modelSets.size());
        ASSERT_GT(species.heartVariant, 0);
        const std::int32_t highest = giant ? 1 : kHighestBlock[static_cast<std::size_t>(species.dungeon - 1)];
        EXPECT_LT(species.heartVariant * highest, count);
    }
    EXPECT_GE(checked, 45) << "every dungeon boss and giant shipped";
}

}  // namespace
