// The jailer's skull key, the skull gate and the secret chambers: the jailer drops the key where
// he falls, a key lost for good brings him back unless it lies, rides or waits somewhere, the key
// melts a gate no dungeon owns at most 24 blocks deep, and a broken cracked wall fills its chest.
#include <gtest/gtest.h>

#include "dungeon_fixture.h"
#include "session/play/dungeons/dungeon_progress.h"
#include "session/play/dungeons/encounter_start.h"
#include "session/play/dungeons/jailer_key.h"
#include "session/play/dungeons/secret_chambers.h"
#include "session/play/dungeons/skull_gate.h"

namespace {

using namespace dungeon_testing;

// Looks the key up by its id, giving the index the fixture's constructor registered.
std::uint16_t KeyItem(const DungeonSession& rig) { return rig.items.FindByName("dungeon_key"); }

// Follows one key from the start of the fight to the ground: the encounter makes a carrier, a pass
// over a living jailer changes nothing, and the pass after his death turns the carrier into a
// drop, a message and a mark.
TEST(JailerKey, TheJailerCarriesTheKeyAndDropsItWhereHeFellForAnHour)
{
    DungeonSession rig;
    rig.StandAt({25.5f, kFloor + 1.0f, 25.5f});
    DungeonPlay play = rig.Play();
    StartDungeonEncounter(play, rig.StartOf(kJailer));
    ASSERT_EQ(rig.Dungeons().keyCarriers.size(), 1u);
    EXPECT_TRUE(rig.Told("Cripta olvidada: el carcelero lleva la llave de la arena"));
    // A copy, because the list it comes from is emptied once the jailer falls and the unit number
    // is still needed until then.
    const KeyCarrier carrier = rig.Dungeons().keyCarriers[0];
    const creatures::HordeUnit* jailer = rig.Creatures().hordes.FindUnit(carrier.unit);
    ASSERT_NE(jailer, nullptr);
    EXPECT_EQ(jailer->stats.rank, 2);

    // A pass with the jailer alive comes first, to show that the drop below is caused by his death
    // and not by the call itself.
    RunKeyCarriers(play);
    EXPECT_EQ(rig.Dungeons().keyCarriers.size(), 1u) << "alive: he keeps it";
    Vector3 fell;
    // The position is taken while he still lives, so the drop can be compared with it afterwards.
    rig.Creatures().hordes.UnitCenter(carrier.unit, fell);
    rig.Creatures().hordes.UnitStats(carrier.unit)->health = 0.0f;
    RunKeyCarriers(play);
    EXPECT_TRUE(rig.Dungeons().keyCarriers.empty());
    EXPECT_TRUE(rig.Told("El carcelero suelta la Llave de calavera"));
    const std::vector<GroundDrop>& drops = rig.session.world.groundObjects.drops.drops;
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].itemId, KeyItem(rig));
    EXPECT_EQ(drops[0].lifetime, kDroppedKeySeconds);
    // The drop may land a little off his centre, hence the margin of one block; only x is
    // compared.
    EXPECT_NEAR(drops[0].position.x, fell.x, 1.0f);
    EXPECT_TRUE(HasDungeonMark(rig.Dungeons().dungeonMarks, kCryptKey, kMarkKeyDropped));
}

// Runs the check once for each place a key can be, every time in a new session where the jailer is
// already beaten. Only the round with no key at all may bring him back.
TEST(JailerKey, ALostKeyBringsTheJailerBackUnlessTheKeyIsSomewhere)
{
    enum class Where { kNowhere, kGround, kCursor, kBackpackSlot, kCarrier };
    for (const Where where : {Where::kNowhere, Where::kGround, Where::kCursor, Where::kBackpackSlot, Where::kCarrier}) {
        DungeonSession rig;
        DungeonRuntime& runtime = rig.session.world.dungeons;
        // The jailer's room counts as done, as after a won fight. His return shows as this step
        // being undone.
        MarkStructureStepDone(runtime, kCryptKey, kJailer);
        runtime.currentPlan = rig.plan;
        const std::uint16_t key = KeyItem(rig);
        switch (where) {
        case Where::kGround: DropItem(rig.session.world.groundObjects.drops, {5.0f, kFloor + 1.0f, 5.0f}, key, 1); break;
        case Where::kCursor: rig.session.inventory.cursorStack = Stack(key, 1); break;
        // Slot 60 lies far from the first slots, so a search that stopped early would miss the key
        // and wrongly bring the jailer back.
        case Where::kBackpackSlot: rig.session.character.hero.inventory.slots[60] = Stack(key, 1); break;
        // No jailer is spawned in this round: an entry for this crypt in the carrier list is
        // enough for the key to count as held.
        case Where::kCarrier: rig.Dungeons().keyCarriers.push_back({-5, {}, 3, kCryptKey}); break;
        case Where::kNowhere: break;
        }
        DungeonPlay play = rig.Play();
        RunLostKeyCheck(play);
        const bool back = where == Where::kNowhere;
        EXPECT_EQ(rig.Told("Sin la llave de calavera, el carcelero ha vuelto a su sala con otra"), back);
        EXPECT_EQ(IsStructureStepDone(runtime, kCryptKey, kJailer), !back);
        // The check waits 3 s before it looks again.
        EXPECT_EQ(rig.Dungeons().keyCheckTimer, kKeyCheckSeconds);
    }
}

// No key exists anywhere in either round, so by the previous test the jailer would return. A won
// arena or an opened gate must each be enough alone to stop him, so only one of them is set per
// round.
TEST(JailerKey, AnArenaWonOrAGateOpenKeepsTheJailerAway)
{
    for (const bool arenaWon : {true, false}) {
        DungeonSession rig;
        DungeonRuntime& runtime = rig.session.world.dungeons;
        MarkStructureStepDone(runtime, kCryptKey, kJailer);
        if (arenaWon)
            MarkStructureStepDone(runtime, kCryptKey, kArena);
        else
            AddDungeonMark(rig.Dungeons().dungeonMarks, kCryptKey, kMarkGateOpened);
        runtime.currentPlan = rig.plan;
        DungeonPlay play = rig.Play();
        RunLostKeyCheck(play);
        EXPECT_TRUE(IsStructureStepDone(runtime, kCryptKey, kJailer));
    }
}

TEST(SkullGate, TheKeyMeltsAGateNoDungeonOwnsAtMostTwentyFourBlocksDeep)
{
    DungeonSession rig;
    World& world = *rig.session.world.world;
    // A gate of 6 x 5 = 30 blocks across z = 12, in no plan's gate doorway.
    for (std::int32_t x = 18; x < 24; ++x)
        for (std::int32_t y = kFloor + 1; y < kFloor + 6; ++y) world.SetBlock(x, y, 12, blocks::kLockedGate);
    // The feet are 2.5 blocks from the gate's plane and the eye is at y 72.6, so a level look
    // along +z meets the second row of the gate.
    rig.StandAt({20.5f, kFloor + 1.0f, 9.5f});
    rig.session.player.camera.yaw = 0.0f;  // along +z
    rig.session.player.camera.pitch = 0.0f;
    game::Inventory& inventory = rig.session.character.hero.inventory;
    // Two keys, so that the count of 1 checked later shows that exactly one was spent for the
    // whole gate and not one per block.
    inventory.slots[0] = Stack(KeyItem(rig), 2);
    inventory.selectedSlot = 0;
    rig.session.hand.input.placePressed = true;

    RunSkullGateUse(rig.session);
    std::int32_t left = 0;
    // Each comparison adds 0 or 1, so left counts the gate blocks still standing: 30 at the start,
    // 6 after the melt.
    for (std::int32_t x = 18; x < 24; ++x)
        for (std::int32_t y = kFloor + 1; y < kFloor + 6; ++y) left += world.GetBlock(x, y, 12) == blocks::kLockedGate;
    EXPECT_EQ(left, 30 - 24);
    // The taken press is what keeps the same click from also placing a block.
    EXPECT_TRUE(rig.session.hand.input.useTaken);
    EXPECT_EQ(inventory.slots[0].count, 1);
    EXPECT_TRUE(rig.Told("La reja de calavera se deshace: la arena está abierta"));
}

// Each round breaks one condition and keeps the other: the key held 7.5 blocks from the gate, then
// a stick held at 2.5 blocks, the distance at which the key works above. In both the press must
// stay unclaimed.
TEST(SkullGate, AGateOutOfReachOrAnotherItemLeavesThePressForTheBlocks)
{
    for (const bool farAway : {true, false}) {
        DungeonSession rig;
        World& world = *rig.session.world.world;
        world.SetBlock(20, kFloor + 2, 12, blocks::kLockedGate);
        rig.StandAt({20.5f, kFloor + 1.0f, farAway ? 4.5f : 9.5f});
        game::Inventory& inventory = rig.session.character.hero.inventory;
        inventory.slots[0] = Stack(farAway ? KeyItem(rig) : rig.AddItem("stick"), 1);
        rig.session.player.camera.pitch = 0.0f;
        rig.session.hand.input.placePressed = true;
        RunSkullGateUse(rig.session);
        EXPECT_EQ(world.GetBlock(20, kFloor + 2, 12), blocks::kLockedGate);
        EXPECT_FALSE(rig.session.hand.input.useTaken);
    }
}

// Adds a secret chamber to the crypt: a chest block behind cracked walls, with a loot table for
// it. secret refers into plan->secretRooms, so adding another room to that vector could leave the
// reference dangling.
struct SecretRig : DungeonSession {
    DungeonSecretRoom& secret;

    SecretRig() : secret(plan->secretRooms.emplace_back())
    {
        secret.centre = {36, kFloor + 1, 30};
        // Lays the cells out in columns of three: i % 3 is the height and i / 3 the step along z.
        // Cell 4 is therefore at y 72, z 30.
        for (std::size_t i = 0; i < secret.wall.size(); ++i)
            secret.wall[i] = {33, kFloor + 1 + static_cast<std::int32_t>(i % 3), 29 + static_cast<std::int32_t>(i / 3)};
        World& world = *session.world.world;
        // Only the block is placed. The container behind it does not exist yet, which is why
        // Chest() gives null at first.
        world.SetBlock(secret.centre.x, secret.centre.y, secret.centre.z, blocks::kChest);
        for (const Vector3i& cell : secret.wall) world.SetBlock(cell.x, cell.y, cell.z, blocks::kCrackedWall);
        const std::uint16_t coin = AddItem("old_coin");
        game::LootTier tier;
        tier.maxLevel = 500;
        // One entry in one tier that reaches level 500, so a roll has only the coin to give and
        // the tests can count on one filled slot.
        tier.entries = {{coin, 1, 1, 1.0f}};
        session.rules.loot.chest.tables["dungeon_secret"] = {tier};
    }

    // Gives null until a container exists at the chest's cell. Look it up again after each Scan
    // instead of keeping an earlier result.
    const ContainerSlotList<game::ItemStack>* Chest()
    {
        return FindContainer(session.world.sideFiles.furniture.containers,
                             MakeBlockPosKey(secret.centre.x, secret.centre.y, secret.centre.z));
    }
    void Scan()
    {
        DungeonPlay play = Play();
        // The same plan is listed twice, so every scan meets the chamber twice; the single filled
        // slot expected below also shows that the second meeting adds nothing.
        CheckSecretChambers(play, {plan, plan});
    }
};

TEST(SecretChambers, ABrokenCrackedWallFillsTheChestOnceAndTellsOnlyAPlayerNearby)
{
    // The player stands 5 or 30 blocks from the chest along x, at x 31.5 or 6.5, on either side of
    // kSecretNoticeDistance. The chest is filled in both rounds; only the message and the journal
    // depend on the distance.
    for (const float away : {5.0f, 30.0f}) {
        SecretRig rig;
        rig.StandAt({36.5f - away, kFloor + 1.0f, 30.5f});
        rig.Scan();
        EXPECT_EQ(rig.Chest(), nullptr) << "the walls stand: nothing yet";
        // Breaking a single cell is enough to open the chamber; the other walls stay up.
        rig.session.world.world->SetBlock(rig.secret.wall[4].x, rig.secret.wall[4].y, rig.secret.wall[4].z, blocks::kAir);
        rig.Scan();
        ASSERT_NE(rig.Chest(), nullptr);
        EXPECT_EQ(std::count_if(rig.Chest()->begin(), rig.Chest()->end(), [](const game::ItemStack& s) { return !s.IsEmpty(); }),
                  1)
            << "one roll of the secret table";
        // Secret chambers share the step record with the rooms, and SecretStep turns the chamber's
        // place in secretRooms into its step number.
        EXPECT_TRUE(IsStructureStepDone(rig.session.world.dungeons, kCryptKey, SecretStep(0)));
        EXPECT_EQ(rig.Told("Cripta olvidada: ¡una cámara secreta!"), away < kSecretNoticeDistance);
        EXPECT_EQ(rig.session.character.hero.goals.journal.empty(), away >= kSecretNoticeDistance);
    }
}

TEST(SecretChambers, AChestAlreadyMadeIsNotRefilledButTheChamberCountsAsFound)
{
    SecretRig rig;
    ContainerMap<game::ItemStack>& containers = rig.session.world.sideFiles.furniture.containers;
    // Asking for the slots creates the container with 27 empty ones. The scan must then respect it
    // although nothing is inside: what counts is that it exists, not that it holds something.
    GetContainerSlots(containers, MakeBlockPosKey(rig.secret.centre.x, rig.secret.centre.y, rig.secret.centre.z), 27);
    rig.session.world.world->SetBlock(rig.secret.wall[0].x, rig.secret.wall[0].y, rig.secret.wall[0].z, blocks::kAir);
    rig.Scan();
    ASSERT_NE(rig.Chest(), nullptr);
    EXPECT_TRUE(std::all_of(rig.Chest()->begin(), rig.Chest()->end(), [](const game::ItemStack& s) { return s.IsEmpty(); }));
    EXPECT_TRUE(IsStructureStepDone(rig.session.world.dungeons, kCryptKey, SecretStep(0)));
}

}  // namespace
