// Horde spawning and the operations by id and by group: the unit cap and slot reuse with
// fresh ids, stale ids finding nothing, the horde ahead, troops by level, the surface rule,
// promotion, stragglers and knock-back.
#include "creatures/hordes/horde_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "creatures/horde_scene.h"

namespace creatures {
namespace {

using horde_testing::HordeScene;
using horde_testing::kGround;
using horde_testing::MakeSpecies;

// The serial sits in bits 16 to 30 of an id. The mask drops bit 31, the sign, so 0x80030005 gives
// 3.
std::uint32_t SerialBits(std::int32_t id) { return (static_cast<std::uint32_t>(id) >> 16) & 0x7FFFu; }

TEST(HordeSpawning, TheCapStopsSpawnsAndAReusedSlotAnswersOnlyToItsNewId)
{
    HordeScene scene;
    scene.hordes.rules.maxUnits = 10;
    ASSERT_EQ(scene.Spawn(10), 10);
    EXPECT_EQ(scene.hordes.livingCount, 10);
    // At the cap a spawn makes nobody and adds no slot to the list.
    EXPECT_EQ(scene.Spawn(5), 0);
    EXPECT_EQ(scene.hordes.units.size(), 10u);

    // A copy, because the next spawn overwrites slot 4 and the old id is still needed for the
    // stale lookups below.
    const HordeUnit victim = scene.hordes.units[4];
    EXPECT_LT(victim.id, 0);
    EXPECT_EQ(HordeSlotOf(victim.id), 4u);
    scene.hordes.KillUnit(victim.id, {0.5f, kGround, 0.5f}, true, nullptr, 50, true);
    EXPECT_EQ(scene.hordes.livingCount, 9);

    // Nine are alive under a cap of ten, so one of the five asked for fits. It takes the freed
    // slot 4 and the list does not grow.
    ASSERT_EQ(scene.Spawn(5), 1);
    const HordeUnit& reborn = scene.hordes.units[4];
    EXPECT_EQ(reborn.gone, 0);
    EXPECT_EQ(HordeSlotOf(reborn.id), 4u);
    // Same slot, different serial: this difference is what lets a lookup tell the old id from the
    // new one.
    EXPECT_NE(SerialBits(reborn.id), SerialBits(victim.id));
    EXPECT_EQ(scene.hordes.UnitStats(victim.id), nullptr);
    EXPECT_EQ(scene.hordes.UnitSpecies(victim.id), -1);
    Vector3 centre;
    EXPECT_FALSE(scene.hordes.UnitCenter(victim.id, centre));
    EXPECT_NE(scene.hordes.UnitStats(reborn.id), nullptr);
    EXPECT_TRUE(scene.hordes.UnitCenter(reborn.id, centre));
    // The centre lies half the reach height above the feet, since position is the feet.
    EXPECT_FLOAT_EQ(centre.y, reborn.position.y + reborn.reachHeight * 0.5f);

    // Ids that are positive or point past the list find nothing either.
    for (const std::int32_t id : {0, 5, static_cast<std::int32_t>(0x80000000u | 200u)})
        EXPECT_EQ(scene.hordes.UnitStats(id), nullptr) << id;
}

TEST(HordeSpawning, AClearKeepsCountingSoOldIdsStayDead)
{
    HordeScene scene;
    ASSERT_EQ(scene.Spawn(3), 3);
    const std::int32_t before = scene.hordes.units[0].id;
    scene.hordes.Clear();
    EXPECT_EQ(scene.hordes.livingCount, 0);
    ASSERT_EQ(scene.Spawn(3), 3);
    // The first unit after the clear lands in slot 0 again, so just the serial can make its id
    // differ. If Clear reset the serial, an id held from before would point at a stranger.
    EXPECT_NE(scene.hordes.units[0].id, before);
    EXPECT_EQ(scene.hordes.UnitStats(before), nullptr);
}

TEST(HordeSpawning, AZeroDirectionPutsTheHordeAlongPlusZ)
{
    HordeScene scene;
    const Vector3 origin{0.5f, kGround, 0.5f};
    // The direction points straight up and has no horizontal part to follow, so the horde falls
    // back to +z. Its centre is then 26 blocks from the origin, which the loop below measures
    // against.
    ASSERT_EQ(scene.hordes.SpawnHordeAhead(scene.world, scene.species, &scene.combat, origin, {0.0f, 1.0f, 0.0f}, 0,
                                           1, 30),
              30);
    const float spread = scene.hordes.rules.spawnSpread;
    for (const HordeUnit* unit : scene.Living()) {
        EXPECT_LE(std::hypot(unit->position.x - origin.x, unit->position.z - (origin.z + 26.0f)), spread + 0.001f);
        EXPECT_FLOAT_EQ(unit->position.y, kGround);
        // Every unit faces the origin.
        EXPECT_NEAR(unit->yaw, std::atan2(origin.x - unit->position.x, origin.z - unit->position.z), 1e-5f);
    }
}

TEST(HordeSpawning, TroopsJoinFromTheirLevelAndNoneLeavesTheSerialAlone)
{
    HordeScene scene({MakeSpecies("early"), MakeSpecies("late")});
    // The second troop of the mixed horde now joins at level 40, so level 39 is the last one
    // without it.
    scene.hordes.definitions[0].units[1].fromLevel = 40;
    // This horde has a single troop that starts at 40, so at level 39 there is nobody to pick
    // from.
    scene.hordes.definitions.push_back({"late only", "late only", 1.0f, {{"late", 1, 1.0f, 40}}});

    ASSERT_EQ(scene.Spawn(40, {0.5f, kGround, 12.5f}, 6.0f, 0, 39), 40);
    for (const HordeUnit* unit : scene.Living()) EXPECT_EQ(unit->speciesIndex, 0);
    const std::int32_t serial = scene.hordes.spawnSerial;
    EXPECT_EQ(scene.hordes.SpawnHorde(scene.world, scene.species, &scene.combat, {0.5f, kGround, 12.5f}, 6.0f,
                                      {0.5f, kGround, 0.5f}, 1, 39, 10, 0, 0),
              0);
    // A spawn that finds no troop for its level must not use up a serial.
    EXPECT_EQ(scene.hordes.spawnSerial, serial);
    // Index 7 is past the end of the definitions, which also gives 0 instead of reading out of
    // range.
    EXPECT_EQ(scene.hordes.SpawnHorde(scene.world, scene.species, &scene.combat, {0.5f, kGround, 12.5f}, 6.0f,
                                      {0.5f, kGround, 0.5f}, 7, 39, 10, 0, 0),
              0);

    scene.hordes.Clear();
    // From level 40 both species can be drawn. The bounds of 60 and 140 lie widely around half of
    // 200, so the test does not depend on the exact sequence of draws.
    ASSERT_EQ(scene.Spawn(200, {0.5f, kGround, 12.5f}, 6.0f, 0, 40), 200);
    std::int32_t late = 0;
    for (const HordeUnit* unit : scene.Living()) late += unit->speciesIndex == 1 ? 1 : 0;
    EXPECT_GT(late, 60);
    EXPECT_LT(late, 140);
}

// A cave under the flat ground: a player on the surface gets no units in it, a player in
// the cave does.
TEST(HordeSpawning, APlayerOnTheSurfaceGetsNoUnitsInCaves)
{
    HordeScene scene;
    // The hollow is 21 blocks square and three high. A radius of 5 round z 12.5 stays between 7.5
    // and 17.5, well inside its walls, so a refusal comes from the surface rule and not from a
    // lack of room.
    for (std::int32_t x = -10; x <= 10; ++x)
        for (std::int32_t z = 2; z <= 22; ++z)
            for (std::int32_t y = 50; y <= 52; ++y) world_testing::PutBlock(scene.world, x, y, z, blocks::kAir);
    const Vector3 caveCentre{0.5f, 50.0f, 12.5f};
    struct Case {
        Vector3 origin;
        std::int32_t flags;
        bool spawns;
    };
    // The same cave centre each time. From the surface it is refused unless the any-depth flag is
    // set; from inside the cave no flag is needed.
    const Case cases[] = {
        {{0.5f, kGround, 0.5f}, 0, false},
        {{0.5f, kGround, 0.5f}, kHordeSpawnAnyDepth, true},
        {{0.5f, 50.0f, 3.5f}, 0, true},
    };
    for (const Case& c : cases) {
        // Without this, units of an earlier case would still be among the living ones checked
        // below.
        scene.hordes.Clear();
        const std::int32_t made = scene.hordes.SpawnHorde(scene.world, scene.species, &scene.combat, caveCentre, 5.0f,
                                                          c.origin, 0, 1, 10, 0, c.flags);
        EXPECT_EQ(made > 0, c.spawns) << c.origin.y << " flags " << c.flags;
        // Units let in must stand on the cave floor at 50, not be moved up to the surface.
        for (const HordeUnit* unit : scene.Living()) EXPECT_FLOAT_EQ(unit->position.y, 50.0f);
    }
}

TEST(HordeSpawning, BossesComeAtTheirScaleAndRankAndSpotsMustFitThem)
{
    HordeScene scene({MakeSpecies("giant", 0.0f, true)});
    ASSERT_EQ(scene.Spawn(1), 1);
    const HordeUnit& boss = scene.hordes.units[0];
    EXPECT_EQ(boss.stats.rank, kHordeBossRank);
    EXPECT_FLOAT_EQ(boss.scale, 1.5f);
    EXPECT_FLOAT_EQ(boss.height, 1.5f * 1.8f);

    // A roof two blocks over the ground leaves no room for a body three blocks tall.
    scene.hordes.Clear();
    // The roof reaches well past the 6-block spawn circle on each side, so no spot in it escapes
    // the height check.
    for (std::int32_t x = -20; x <= 20; ++x)
        for (std::int32_t z = 0; z <= 30; ++z) world_testing::PutBlock(scene.world, x, 66, z, blocks::kStone);
    EXPECT_EQ(scene.Spawn(3, {0.5f, kGround, 12.5f}, 6.0f), 0);
    // Same place and same roof: with the clearance flag the height check no longer refuses the
    // spot, and all three come.
    EXPECT_EQ(scene.hordes.SpawnHorde(scene.world, scene.species, &scene.combat, {0.5f, kGround, 12.5f}, 6.0f,
                                      {0.5f, kGround, 0.5f}, 0, 1, 3, 0, kHordeSpawnNoClearance),
              3);
}

TEST(HordeGroups, CountListPromoteAndMarkGone)
{
    HordeScene scene({MakeSpecies("archer", 16.0f), MakeSpecies("brute")});
    // Definition 1 holds archers alone, while definition 0 mixes both species. That gives one
    // group without a melee unit and one with.
    scene.hordes.definitions.push_back({"archers", "archers", 1.0f, {{"archer", 0, 1.0f, 1}}});
    auto spawnGroup = [&](std::int32_t definition, std::int32_t group) {
        return scene.hordes.SpawnHorde(scene.world, scene.species, &scene.combat, {0.5f, kGround, 12.5f}, 6.0f,
                                       {0.5f, kGround, 0.5f}, definition, 5, 12, group, 0);
    };
    ASSERT_EQ(spawnGroup(1, 7), 12);
    ASSERT_EQ(spawnGroup(0, 8), 12);
    ASSERT_EQ(spawnGroup(0, 0), 12);
    EXPECT_EQ(scene.hordes.CountGroupAlive(7), 12);
    // Group 0 means no group. Its units can be counted, but listing it returns nothing, and
    // marking it gone further down must leave them alone.
    EXPECT_EQ(scene.hordes.CountGroupAlive(0), 12);
    EXPECT_TRUE(scene.hordes.ListGroupUnits(0).empty());
    EXPECT_EQ(scene.hordes.ListGroupUnits(8).size(), 12u);

    // Only archers: the first of them; a mixed group: its first melee unit.
    const std::int32_t archer = scene.hordes.PromoteGroupUnit(7, scene.species, &scene.combat, 2, 1.3f);
    EXPECT_EQ(archer, scene.hordes.ListGroupUnits(7).front().id);
    // Unit ids are negative, so 0 is free to mean that none was found; PromoteGroupUnit returns it
    // for an empty group as well.
    std::int32_t firstBrute = 0;
    for (const HordeGroupMember& member : scene.hordes.ListGroupUnits(8))
        if (firstBrute == 0 && scene.hordes.UnitSpecies(member.id) == 1) firstBrute = member.id;
    ASSERT_NE(firstBrute, 0);
    EXPECT_EQ(scene.hordes.PromoteGroupUnit(8, scene.species, &scene.combat, 2, 1.3f), firstBrute);
    const HordeUnit* promoted = scene.hordes.FindUnit(firstBrute);
    EXPECT_EQ(promoted->stats.rank, 2);
    // Promotion also fills the health up to the new maximum, and the body grows with the scale:
    // 1.8 times 1.3 is 2.34.
    EXPECT_FLOAT_EQ(promoted->stats.health, promoted->stats.maxHealth);
    EXPECT_FLOAT_EQ(promoted->height, 1.3f * 1.8f);
    EXPECT_EQ(scene.hordes.PromoteGroupUnit(99, scene.species, &scene.combat, 2, 1.3f), 0);

    scene.hordes.MarkGroupGone(7);
    scene.hordes.MarkGroupGone(0);
    EXPECT_EQ(scene.hordes.CountGroupAlive(7), 0);
    EXPECT_EQ(scene.hordes.CountGroupAlive(0), 12);
    // 36 were spawned and group 7 took 12 with it. The call for group 0 took none.
    EXPECT_EQ(scene.hordes.livingCount, 24);
}

TEST(HordeGroups, StragglersComeBackToStandingSpotsNearTheCentre)
{
    HordeScene scene;
    ASSERT_EQ(scene.Spawn(6, {0.5f, kGround, 12.5f}, 6.0f, 3), 6);
    for (HordeUnit* unit : scene.Living()) {
        // Moved far off and below the ground while falling, so the checks below can only hold if
        // position, height and fall speed are all set anew.
        unit->position = {40.5f, 20.0f, 40.5f};
        unit->fallSpeed = -9.0f;
    }
    // Group 0 is refused here too: units without a group are not gathered.
    EXPECT_EQ(scene.hordes.ReturnStragglers(0, scene.world, {0.5f, kGround, -20.5f}, 3.0f), 0);
    EXPECT_EQ(scene.hordes.ReturnStragglers(3, scene.world, {0.5f, kGround, -20.5f}, 3.0f), 6);
    for (const HordeUnit* unit : scene.Living()) {
        EXPECT_LE(std::hypot(unit->position.x - 0.5f, unit->position.z + 20.5f), 3.001f);
        EXPECT_FLOAT_EQ(unit->position.y, kGround);
        EXPECT_FLOAT_EQ(unit->fallSpeed, 0.0f);
    }
}

TEST(HordeHits, AHitThatDoesNotKillPushesTheUnitAway)
{
    HordeScene scene;
    ASSERT_EQ(scene.Spawn(1), 1);
    HordeUnit& unit = scene.hordes.units[0];
    // Three blocks away on the -x side, so the push must point along +x with nothing on z.
    const Vector3 attacker{unit.position.x - 3.0f, unit.position.y, unit.position.z};
    // The last argument decides whether the hit pushes. The two calls differ in nothing else, and
    // neither kills.
    scene.hordes.KillUnit(unit.id, attacker, false, nullptr, 50, false);
    EXPECT_FLOAT_EQ(unit.knockback.x, 0.0f);
    scene.hordes.KillUnit(unit.id, attacker, false, nullptr, 50, true);
    EXPECT_NEAR(unit.knockback.x, 3.0f, 1e-5f);
    EXPECT_NEAR(unit.knockback.z, 0.0f, 1e-5f);
    EXPECT_EQ(unit.gone, 0);
    // Killed twice: the second call finds a stale id.
    scene.hordes.KillUnit(unit.id, attacker, true, nullptr, 50, true);
    scene.hordes.KillUnit(unit.id, attacker, true, nullptr, 50, true);
    // Counting the second kill would leave -1 here.
    EXPECT_EQ(scene.hordes.livingCount, 0);
}

}  // namespace
}  // namespace creatures
