// The room and arena fights of the session: a start spawns its horde and drops the bars, a room
// won lifts them (to water beside kelp), an arena won opens its crypt once per world with its
// chests and experience, a room left empty starts again without reward, a wounded boss comes
// back healed by the play time since, and the boss faces the local player only inside the dungeon.
#include <gtest/gtest.h>

#include "dungeon_fixture.h"
#include "session/play/dungeons/dungeon_progress.h"
#include "session/play/dungeons/encounter_follow.h"
#include "session/play/dungeons/encounter_start.h"
#include "session/state/uniques/session_uniques.h"

namespace {

using namespace dungeon_testing;

TEST(DungeonEncounters, ARoomWonLiftsItsBarsToWaterBesideKelpAndIsDoneForGood)
{
    DungeonSession rig;
    World& world = *rig.session.world.world;
    // The bars the entry dropped, and kelp in the corridor beside the door's middle cell.
    for (std::int32_t k = 0; k < 4; ++k)
        for (std::int32_t j = -1; j <= 1; ++j)
            world.SetBlock(kHallDoor.x, kHallDoor.y + k, kHallDoor.z + j, blocks::kIronBars);
    // Kelp stands beside the lowest door cell only, which is why that cell must turn to water
    // below while the one above it turns to air.
    world.SetBlock(kHallDoor.x - 1, kHallDoor.y, kHallDoor.z, blocks::kKelp);
    // The player has to stand in the hall, as a room with nobody in it ends its fight after a
    // while.
    rig.StandAt({34.5f, kFloor + 1.0f, 6.5f});
    DungeonPlay play = rig.Play();
    StartDungeonEncounter(play, rig.StartOf(kHall));
    ASSERT_EQ(rig.Dungeons().encounters.size(), 1u);
    // A copy, not a reference: the encounter leaves the list once it is won, and its group number
    // is needed to kill the horde.
    const DungeonEncounter fight = rig.Dungeons().encounters[0];
    EXPECT_EQ(fight.hordeSize, 3u);
    EXPECT_TRUE(rig.Told("Cripta olvidada: ¡caen las rejas!"));

    rig.Follow(10);
    EXPECT_EQ(rig.Dungeons().encounters.size(), 1u) << "units alive: the fight goes on";
    // Killing the units does not end the fight by itself; the next followed step notices it and
    // lifts the bars.
    rig.KillGroup(fight.group);
    rig.Follow(1);
    EXPECT_TRUE(rig.Dungeons().encounters.empty());
    EXPECT_TRUE(rig.Told("Sala despejada: se levantan las rejas"));
    EXPECT_TRUE(IsStructureStepDone(rig.session.world.dungeons, kCryptKey, kHall));
    EXPECT_EQ(world.GetBlock(kHallDoor.x, kHallDoor.y, kHallDoor.z), blocks::kWater);
    EXPECT_EQ(world.GetBlock(kHallDoor.x, kHallDoor.y + 1, kHallDoor.z), blocks::kAir);
    // The lifted bars are what the peers are sent.
    EXPECT_FALSE(rig.Dungeons().dungeonChanges.empty());
}

TEST(DungeonEncounters, AnArenaWonOpensItsCryptWithItsEmptyChestsOncePerWorld)
{
    DungeonSession rig;
    World& world = *rig.session.world.world;
    const std::uint16_t gem = rig.AddItem("gem");
    // The gem is the only item of the only tier, so whatever the crypt puts into a chest can be
    // recognised as loot.
    rig.session.rules.loot.dungeonTiers = {{100, {{gem, 1, 1, 1.0f}}}};
    ContainerMap<game::ItemStack>& containers = rig.session.world.sideFiles.furniture.containers;
    for (const std::int32_t x : {3, 5, 7}) world.SetBlock(x, kFloor + 1, 21, blocks::kChest);
    // Of the three chests at x 3, 5 and 7, this one already holds something, so the message must
    // count 2 cofres and not 3.
    GetContainerSlots(containers, MakeBlockPosKey(7, kFloor + 1, 21), 27)[4] = Stack(gem, 2);  // a chest already full
    rig.StandAt({21.5f, kFloor + 1.0f, 8.5f});

    // Fights the arena from start to win. It runs twice on the same world, so that the second win
    // meets what the first left behind.
    const auto winArena = [&rig] {
        DungeonPlay play = rig.Play();
        StartDungeonEncounter(play, rig.StartOf(kArena, 4));
        EXPECT_EQ(rig.Dungeons().encounters.size(), 1u);
        const DungeonEncounter fight = rig.Dungeons().encounters.back();
        EXPECT_NE(fight.bossId, 0) << "a flying boss comes as one creature";
        rig.Follow(1);  // seen alive
        // The boss is brought down through its own combat stats and the horde through its group;
        // both must be done before the step that is to declare the win.
        rig.Creatures().GetCombatStats(fight.bossId)->health = 0.0f;
        rig.KillGroup(fight.group);
        rig.Follow(1);
        EXPECT_TRUE(rig.Dungeons().encounters.empty());
    };
    winArena();
    EXPECT_TRUE(rig.Told("¡Cripta olvidada vencida! Se abre la cripta con 2 cofres"));
    // The arena was started at level 4, so 4 x 20 = 80. Level 0 would count as 1 and give 20.
    EXPECT_EQ(rig.session.combat.xpEarned, 80u) << "max(1, level) x 20";
    for (const std::int32_t x : {3, 5}) {
        const auto* chest = FindContainer(containers, MakeBlockPosKey(x, kFloor + 1, 21));
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->size(), 27u);
        EXPECT_TRUE(std::any_of(chest->begin(), chest->end(), [&](const game::ItemStack& s) { return s.item == gem; }));
    }
    // This mark outlasts the arena's done step, and the second win below is told by it that the
    // treasure is gone.
    EXPECT_TRUE(HasDungeonMark(rig.Dungeons().dungeonMarks, kCryptKey, kMarkCryptLooted));

    // The same arena fought again in this world: no chests, no experience.
    ClearStructureStep(rig.session.world.dungeons, kCryptKey, kArena);
    // Only the step was cleared, not the looted mark. With the slots emptied, a second handout
    // would show up in the last check.
    for (auto& [key, slots] : containers) slots.clear();
    winArena();
    EXPECT_TRUE(rig.Told("Esta cripta ya se saqueó: su tesoro sale una sola vez por mundo"));
    EXPECT_TRUE(rig.Told("¡Cripta olvidada vencida! Se abre la cripta"));
    // Still the 80 of the first win; a second reward would make it 160.
    EXPECT_EQ(rig.session.combat.xpEarned, 80u);
    EXPECT_TRUE(std::all_of(containers.begin(), containers.end(), [](const auto& entry) { return entry.second.empty(); }));
}

TEST(DungeonEncounters, ARoomLeftEmptyForEightSecondsStartsAgainAndThenGivesNoReward)
{
    DungeonSession rig;
    rig.StandAt({34.5f, kFloor + 1.0f, 6.5f});
    DungeonPlay play = rig.Play();
    StartDungeonEncounter(play, rig.StartOf(kHall));
    const DungeonEncounter fight = rig.Dungeons().encounters.at(0);
    // One of the three units is gone and two still live, so the count of 0 further down shows that
    // the restart itself removes the rest.
    rig.Creatures().hordes.MarkUnitGone(rig.Creatures().hordes.ListGroupUnits(fight.group).at(0).id);  // one fell

    rig.StandAt({60.5f, kFloor + 1.0f, 60.5f});
    // At 60 steps a second, 479 steps are about 7.98 s. The three that follow make 482, just past
    // the limit with a little room for rounding.
    rig.Follow(8 * 60 - 1);
    ASSERT_EQ(rig.Dungeons().encounters.size(), 1u) << "just under 8 s: still waiting";
    rig.Follow(3);
    EXPECT_TRUE(rig.Dungeons().encounters.empty());
    EXPECT_TRUE(rig.Told("Cripta olvidada: no queda nadie en la sala; se levantan las rejas y vuelve a empezar"));
    EXPECT_EQ(rig.Creatures().hordes.CountGroupAlive(fight.group), 0);
    // The mark says that the room was begun and the missing step that it was not won: it can be
    // fought again, but without reward.
    EXPECT_TRUE(HasDungeonMark(rig.Dungeons().dungeonMarks, kCryptKey, kHall));
    EXPECT_FALSE(IsStructureStepDone(rig.session.world.dungeons, kCryptKey, kHall));

    rig.StandAt({34.5f, kFloor + 1.0f, 6.5f});
    DungeonPlay back = rig.Play();
    StartDungeonEncounter(back, rig.StartOf(kHall));
    const DungeonEncounter again = rig.Dungeons().encounters.at(0);
    EXPECT_EQ(again.noReward, 1);
    EXPECT_TRUE(rig.Told("Cripta olvidada: esta sala ya se empezó y quedó a medias; ahora no da experiencia ni botín"));
    // The lost reward is kept in two places, on the encounter and, by group number, in this list
    // of the hordes. The new fight needs both.
    const std::vector<std::int32_t>& noLoot = rig.Creatures().hordes.noLootGroups;
    EXPECT_NE(std::find(noLoot.begin(), noLoot.end(), again.group), noLoot.end());
}

TEST(DungeonEncounters, AWoundedArenaBossComesBackHealedByThePlayTimeSince)
{
    struct Case {
        double secondsSince;
        float share;
    };
    // The boss was left at 0.4 of its health. After 120 s it has 0.8, so it regains 0.4 in 120 s,
    // or 1/300 a second. At 180 s it is full, and at 900 s the share must stop at 1 instead of
    // reaching 3.4.
    for (const Case c : {Case{0.0, 0.4f}, Case{120.0, 0.8f}, Case{180.0, 1.0f}, Case{900.0, 1.0f}}) {
        DungeonSession rig;
        rig.session.uniques.arenas.push_back({kCryptKey, "boss_bat", 0.4f, 1000.0});
        // Healing is measured on the world's play time, as the difference from the 1000 s stored
        // with the wound.
        rig.session.world.worldPlaySeconds = 1000.0 + c.secondsSince;
        DungeonPlay play = rig.Play();
        StartDungeonEncounter(play, rig.StartOf(kArena));
        const DungeonEncounter& fight = rig.Dungeons().encounters.at(0);
        const game::CombatStats* boss = rig.Creatures().GetCombatStats(fight.bossId);
        ASSERT_NE(boss, nullptr);
        EXPECT_NEAR(boss->health / boss->maxHealth, c.share, 1e-3) << c.secondsSince << " s after";
        // Starting the fight uses the record up, so the same wound is not applied to a later boss.
        EXPECT_TRUE(rig.session.uniques.arenas.empty());
    }
}

TEST(DungeonEncounters, TheBossFacesTheLocalPlayerOnlyWhenHeStandsInsideTheDungeon)
{
    struct Case {
        Vector3 feet;
        bool dead;
        bool facesPlayer;
    };
    const Vector3 inside{21.5f, kFloor + 1.0f, 8.5f};
    const Vector3 farAway{400.5f, kFloor + 1.0f, 400.5f};  // the host, while a guest entered the arena
    // Being inside is not enough: a dead player in the arena counts like one far away, and the
    // target falls back to the arena's centre.
    for (const Case c : {Case{inside, false, true}, Case{farAway, false, false}, Case{inside, true, false}}) {
        DungeonSession rig;
        rig.StandAt(c.feet);
        rig.session.player.playerDead = c.dead;
        const DungeonPlay play = rig.Play();
        const EncounterStart start = rig.StartOf(kArena);
        const Vector3 target = EncounterTargetPoint(play, start, rig.plan.get());
        const Vector3 expected = c.facesPlayer ? c.feet : Vector3{start.centreX, start.floorY, start.centreZ};
        EXPECT_EQ(target.x, expected.x);
        EXPECT_EQ(target.z, expected.z);
    }
}

TEST(DungeonEncounters, GroupNumbersSkipZero)
{
    SessionDungeons dungeons;
    // Counting up from -2 passes through 0, the one number that must not be given out, so -1 is
    // followed by 1.
    dungeons.nextEncounterGroup = -2;
    EXPECT_EQ(TakeEncounterGroup(dungeons), -2);
    EXPECT_EQ(TakeEncounterGroup(dungeons), -1);
    EXPECT_EQ(TakeEncounterGroup(dungeons), 1);
}

TEST(DungeonEncounters, NoBlockGoesIntoARunningFightsRoomOrItsWalls)
{
    DungeonSession rig;
    DungeonPlay play = rig.Play();
    StartDungeonEncounter(play, rig.StartOf(kHall));
    struct Case {
        Vector3i cell;
        bool refused;
    };
    // The cells lie on both sides of the box's edge. The wall at x 29 is refused and x 28 is free;
    // height kFloor + 5 is refused, even in the corner at 38, 10, and kFloor + 6 is free.
    for (const Case c : {Case{{34, kFloor + 2, 6}, true}, Case{{29, kFloor + 1, 6}, true}, Case{{38, kFloor + 5, 10}, true},
                         Case{{28, kFloor + 1, 6}, false}, Case{{34, kFloor + 6, 6}, false}})
        EXPECT_EQ(IsInActiveEncounterBox(rig.Dungeons().encounters, c.cell), c.refused) << c.cell.x << " " << c.cell.y << " " << c.cell.z;
}

}  // namespace
