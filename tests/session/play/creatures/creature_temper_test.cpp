/*
 * Puts one creature of each temper into a combat session and asks whether it fights back. The same
 * live creature then serves for lookups that must fail: an unknown id, a negative one and an empty
 * species table.
 */
#include "session/play/creatures/creature_temper.h"

#include <gtest/gtest.h>

#include "session/combat_fixture.h"

namespace {

using combat_testing::CombatSession;
using combat_testing::kFloor;

TEST(CreatureTemper, OnlyDefensiveAndHostileCreaturesFightBackAndUnknownIdsDoNot)
{
    struct Case {
        game::Temper temper;
        bool fights;
    };
    const Case cases[] = {{game::Temper::kPassive, false}, {game::Temper::kDefensive, true}, {game::Temper::kHostile, true}};
    for (const Case& c : cases) {
        // A new session for each case keeps the changed temper and the spawned creature from
        // reaching the next one.
        CombatSession fixture;
        fixture.models.creatureDefinitions[combat_testing::kWolf].temper = c.temper;
        const std::int32_t id = fixture.SpawnAt(combat_testing::kWolf, {12.5f, kFloor + 1.0f, 10.5f});
        ASSERT_GE(id, 0);
        const creatures::CreatureWorld& world = fixture.Creatures();
        EXPECT_EQ(IsNonPassiveCreature(world, fixture.models.creatureDefinitions, id), c.fights)
            << static_cast<int>(c.temper);
        EXPECT_FALSE(IsNonPassiveCreature(world, fixture.models.creatureDefinitions, id + 1000)) << "no such creature";
        EXPECT_FALSE(IsNonPassiveCreature(world, fixture.models.creatureDefinitions, -5)) << "no such horde unit";
        // The creature exists here, but its species index has no entry in the empty table, so the
        // answer must be false and not a read past its end.
        EXPECT_FALSE(IsNonPassiveCreature(world, {}, id)) << "a species outside the table";
    }
}

}  // namespace
