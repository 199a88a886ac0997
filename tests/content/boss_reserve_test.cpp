// A boss comes only from its structure, its arena or a summons: no shipped boss species enters
// the world's creature reserve, where a missing `spawn` block would place two of it anywhere.

#include <gtest/gtest.h>

#include "support/shipped_creatures.h"

namespace {

TEST(BossReserve, NoShippedBossSpawnsInTheWild)
{
    const content_testing::ShippedCreatures& loaded = content_testing::SpanishCreatures();
    int bosses = 0;
    for (const game::CreatureSpecies& species : loaded.species) {
        if (!species.boss.present) continue;
        ++bosses;
        EXPECT_EQ(species.spawnCount, 0) << species.id << " needs \"spawn\": {\"count\": 0}";
    }
    EXPECT_GT(bosses, 0);
}

}  // namespace
