// The local player's death on a small world: what each level costs, graves and their
// recovery, the bound items, the echo of the hard challenge and the respawn.
#include "session/frame/death/player_death.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "rules/difficulty.h"
#include "saves/world_map.h"
#include "session/play/death/echo_recovery.h"
#include "session/play/death/graves.h"
#include "session/frame/step/room_worlds.h"
#include "session/frame/death/player_revival.h"
#include "rules/stats_loot.h"
#include "session/use_fixture.h"
#include "world/player_box.h"
#include "world/world_fixture.h"
#include "support/lan_loopback.h"

namespace {

using use_testing::kGroundY;
using use_testing::UseSession;

// Stacks one grave holds. The tomb piece and the RecoverGraveContents calls must use the same
// number.
constexpr std::uint8_t kTombSlots = 18;

// A use session prepared for dying: items, a tomb piece and death rules are registered and the
// player is already flagged dead. A test sets the level, fills the inventory, and then calls
// HandleLocalPlayerDeath. Item ids belong to the fixture that registered them.
struct DeathSession : UseSession {
    std::uint16_t coin = 0;
    std::uint16_t stone = 0;
    std::uint16_t helmet = 0;
    std::uint16_t branchSword = 0;
    std::uint16_t tomb = 0;

    DeathSession()
    {
        coin = Item("copper_coin", "Moneda de cobre");
        stone = Item("stone", "Piedra");
        game::ItemDefinition cap;
        cap.id = "cap";
        cap.name = "Gorro";
        cap.maxStack = 1;
        cap.slot = game::EquipSlot::kHelmet;
        helmet = AddItem(cap);
        game::ItemDefinition sword;
        sword.id = "branch_sword";
        sword.name = "Espada de rama";
        sword.maxStack = 1;
        // Marks the stack that death leaves with the hero; the other items here are unbound.
        sword.bound = true;
        branchSword = AddItem(sword);
        tomb = AddPiece("stone_tomb", game::FurnitureUse::kTomb, 1, 2, 1);
        // AddPiece has just appended the tomb, so back() is that piece. Registering another piece
        // in between would give the slots to the wrong one.
        furniture.pieces.back().slots = kTombSlots;
        game::DeathRules& rules = session.rules.files.player.death;
        // Copper is the one item listed as a coin, so at the normal level it is the stack that
        // loses a share.
        rules.coins = {coin};
        rules.tomb = tomb;
        rules.deathDropMinutes = 15.0f;
        // A fixed value gives each fixture the same random state, so runs repeat.
        session.farming.sessionRandom = 0xC0FFEEu;
        session.player.playerDead = true;
    }
    std::uint16_t Item(const std::string& id, const std::string& name)
    {
        game::ItemDefinition item;
        item.id = id;
        item.name = name;
        return AddItem(item);
    }
    void Level(std::uint8_t level) { session.rules.death.deathDifficulty = level; }
    game::Inventory& Inventory() { return session.character.hero.inventory; }
    // Overwrites the slot directly, without merging or checking maxStack, so tests can build
    // inventories that normal pickup would not.
    void Put(std::uint32_t slot, std::uint16_t item, std::uint16_t count)
    {
        Inventory().slots[slot].item = item;
        Inventory().slots[slot].count = count;
    }
    const std::vector<GroundDrop>& Drops() { return session.world.groundObjects.drops.drops; }
    // Finds graves by scanning the placed pieces for the tomb item, independently of the session's
    // own list in death.graves. The order is that of the piece store.
    std::vector<Vector3i> Graves()
    {
        std::vector<Vector3i> graves;
        for (const auto& [key, piece] : world().marks.pieceStore.pieces)
            if (piece.item == tomb) graves.push_back({piece.x, piece.y, piece.z});
        return graves;
    }
    // Counts occupied slots and worn positions alike; the cursor stack and the purse are not
    // included.
    std::uint32_t CarriedStacks()
    {
        std::uint32_t n = 0;
        for (const game::ItemStack& s : Inventory().slots) n += s.IsEmpty() ? 0 : 1;
        for (const game::ItemStack& s : Inventory().equipment) n += s.IsEmpty() ? 0 : 1;
        return n;
    }
    bool HasMarker(const std::string& name)
    {
        const auto& markers = session.world.map.markers;
        return std::any_of(markers.begin(), markers.end(), [&](const MapMarker& m) { return m.name == name; });
    }
    const std::string& Note() { return session.menus.death.deathNote; }
};

TEST(PlayerDeath, ThePeacefulLevelKeepsEverythingAndMarksThePlace)
{
    DeathSession fixture;
    fixture.Level(0);
    fixture.Put(3, fixture.coin, 40);
    fixture.Put(12, fixture.stone, 9);
    // Even the copper, which is on the coin list, stays whole at level 0. The place is marked all
    // the same.
    HandleLocalPlayerDeath(fixture.session);
    EXPECT_EQ(fixture.Note(), "Pacífico: no pierdes nada");
    EXPECT_EQ(fixture.Inventory().slots[3].count, 40u);
    EXPECT_EQ(fixture.Inventory().slots[12].count, 9u);
    EXPECT_TRUE(fixture.Drops().empty());
    EXPECT_TRUE(fixture.HasMarker("Donde moriste"));
    EXPECT_TRUE(fixture.session.death.died);
}

TEST(PlayerDeath, TheStatsFollowTheStackPutAwayFromTheCursorEvenWhenNothingIsLost)
{
    DeathSession fixture;
    fixture.Level(0);
    fixture.Inventory().selectedSlot = 0;
    // The helmet is on the cursor, not in a slot. Death puts it into the empty selected slot 0,
    // which changes what the hero holds, so the equipment has to be recomputed after that move
    // even though level 0 takes nothing.
    fixture.session.inventory.cursorStack.item = fixture.helmet;
    fixture.session.inventory.cursorStack.count = 1;
    HandleLocalPlayerDeath(fixture.session);
    ASSERT_EQ(fixture.Inventory().slots[0].item, fixture.helmet);
    EXPECT_EQ(fixture.session.progression.heldForChanges.item, fixture.helmet) << "the equipment was recomputed";
}

TEST(PlayerDeath, TheNormalLevelDropsTheCoinShareForTheDeathDropLifetime)
{
    DeathSession fixture;
    fixture.Level(1);
    // An odd count shows the rounding: of 7 coins 3 fall and 4 stay, half rounded down for the
    // loss.
    fixture.Put(3, fixture.coin, 7);
    HandleLocalPlayerDeath(fixture.session);
    ASSERT_EQ(fixture.Drops().size(), 1u);
    EXPECT_EQ(fixture.Drops()[0].count, 3u);
    // The rule is in minutes and the drop's lifetime in seconds: 15 * 60 = 900.
    EXPECT_FLOAT_EQ(fixture.Drops()[0].lifetime, 15.0f * 60.0f);
    EXPECT_EQ(fixture.Inventory().slots[3].count, 4u);
    EXPECT_EQ(fixture.Note(), "Has perdido 3 × Moneda de cobre: quedan donde caíste un rato");

    // With nothing to lose the note says so instead of naming a loss of zero.
    DeathSession empty;
    empty.Level(1);
    HandleLocalPlayerDeath(empty.session);
    EXPECT_EQ(empty.Note(), "Normal: no llevabas nada que perder");
}

TEST(PlayerDeath, ThePurseLosesItsShareToTheGroundOrAllOfItToTheGrave)
{
    // Of 151 copper, 75 fall and 76 stay, so the odd coin remains with the player. At level 3 the
    // whole 10203 goes to the grave, which at 100 to 1 is 1 gold, 2 silver and 3 copper. The loop
    // uses graved just to tell whether a grave is expected.
    struct Case {
        std::uint8_t level;
        std::uint64_t purse;
        std::uint64_t left;
        std::size_t dropped;
        std::size_t graved;  // coin stacks in the grave: gold, silver, copper
    } const cases[] = {{1, 151, 76, 1, 0}, {2, 151, 76, 1, 0}, {3, 10203, 0, 0, 3}, {0, 151, 151, 0, 0}};
    for (const Case& c : cases) {
        DeathSession fixture;
        const std::uint16_t silver = fixture.Item("silver_coin", "Moneda de plata");
        const std::uint16_t gold = fixture.Item("gold_coin", "Moneda de oro");
        // Both the price rules and the inventory need the coin ids: the purse is a plain number in
        // copper, and turning it into stacks takes the three items and their ratio.
        game::PriceRules& prices = fixture.session.rules.files.economy.prices;
        prices.copperCoin = fixture.coin;
        prices.silverCoin = silver;
        prices.goldCoin = gold;
        fixture.Inventory().SetCoinItems(fixture.coin, silver, gold, 100);
        fixture.Inventory().purse = c.purse;
        fixture.Level(c.level);
        HandleLocalPlayerDeath(fixture.session);
        EXPECT_EQ(fixture.Inventory().purse, c.left) << int(c.level);
        EXPECT_EQ(fixture.Drops().size(), c.dropped) << int(c.level);
        // 75 is below the 100 that make a silver coin, so the loss is a single stack of copper.
        if (c.dropped == 1) {
            EXPECT_EQ(fixture.Drops()[0].count, 75u);
        }
        EXPECT_EQ(fixture.Graves().size(), c.graved > 0 ? 1u : 0u) << int(c.level);
        // The remaining checks open the grave, so cases that leave none stop here.
        if (c.graved == 0) continue;
        {
            GraveWorld graves = GraveWorldOf(fixture.session);
            RecoverGraveContents(graves, fixture.Graves()[0], kTombSlots);
        }
        EXPECT_EQ(fixture.Inventory().purse, c.purse);  // the coins go back into the purse
    }
}

TEST(PlayerDeath, AFullInventoryAtTheHardLevelFillsFourGravesAndLeavesTheRestOnTheGround)
{
    DeathSession fixture;
    fixture.Level(3);
    // Equal stacks of 5 in each slot: the totals below hold because the stacks are stored one by
    // one and are not merged on the way to a grave.
    for (std::uint32_t slot = 0; slot < game::kInventorySlots; ++slot) fixture.Put(slot, fixture.stone, 5);
    // Worn positions are filled too, with stones written in directly, so that they add to the
    // number of stacks to place.
    for (game::ItemStack& worn : fixture.Inventory().equipment) {
        worn.item = fixture.stone;
        worn.count = 1;
    }
    HandleLocalPlayerDeath(fixture.session);
    const std::size_t stacks = game::kInventorySlots + game::kEquipmentPositions;
    EXPECT_EQ(fixture.Graves().size(), 4u);
    // Four graves of 18 slots take 72 stacks; whatever exceeds that lies on the ground with the
    // death-drop lifetime.
    EXPECT_EQ(fixture.Drops().size(), stacks - 4u * kTombSlots);
    for (const GroundDrop& drop : fixture.Drops()) EXPECT_FLOAT_EQ(drop.lifetime, 15.0f * 60.0f);
    EXPECT_EQ(fixture.CarriedStacks(), 0u);
    ASSERT_TRUE(fixture.session.death.hasLastGrave);
    const Vector3i& grave = fixture.session.death.lastGrave;
    // The note gives x and z of the last grave and leaves out the height.
    EXPECT_EQ(fixture.Note(), "Tus cosas quedan en una tumba en (" + std::to_string(grave.x) + ", " +
                                  std::to_string(grave.z) + "): vuelve a por ellas (E)");
    EXPECT_TRUE(fixture.HasMarker("Tu tumba"));
    // The grave marker replaces the plain death marker, so the map shows one place rather than
    // two.
    EXPECT_FALSE(fixture.HasMarker("Donde moriste"));
}

TEST(PlayerDeath, WithoutATombEverythingLiesWhereThePlayerFell)
{
    DeathSession fixture;
    fixture.Level(3);
    // With no tomb piece to place, the level 3 loss falls to the ground instead. Stone and copper
    // are different items, so two stacks give two drops.
    fixture.session.rules.files.player.death.tomb = 0xFFFF;
    fixture.Put(5, fixture.stone, 5);
    fixture.Put(6, fixture.coin, 5);
    HandleLocalPlayerDeath(fixture.session);
    EXPECT_TRUE(fixture.Graves().empty());
    EXPECT_EQ(fixture.Drops().size(), 2u);
    EXPECT_EQ(fixture.Note(), "Tus cosas quedan donde caíste");
    EXPECT_TRUE(fixture.HasMarker("Donde moriste"));
}

TEST(PlayerDeath, BoundItemsKeepTheirSlotsAndPositions)
{
    DeathSession fixture;
    fixture.Level(3);
    fixture.Put(5, fixture.branchSword, 1);
    fixture.Put(6, fixture.stone, 5);
    // A bound item is also kept in a worn position, not just in a slot. That leaves the stone as
    // the one stack to bury.
    fixture.Inventory().equipment[8].item = fixture.branchSword;
    fixture.Inventory().equipment[8].count = 1;
    HandleLocalPlayerDeath(fixture.session);
    EXPECT_EQ(fixture.Inventory().slots[5].item, fixture.branchSword);
    EXPECT_EQ(fixture.Inventory().equipment[8].item, fixture.branchSword);
    EXPECT_TRUE(fixture.Inventory().slots[6].IsEmpty());
    EXPECT_EQ(fixture.Graves().size(), 1u);
}

TEST(PlayerDeath, RecoveringAGravePutsEachStackBackWhereItWas)
{
    DeathSession fixture;
    fixture.Level(3);
    fixture.Put(3, fixture.stone, 5);
    fixture.Put(20, fixture.coin, 8);
    fixture.Put(30, fixture.stone, 2);
    fixture.Inventory().equipment[0].item = fixture.helmet;
    fixture.Inventory().equipment[0].count = 1;
    HandleLocalPlayerDeath(fixture.session);
    ASSERT_EQ(fixture.Graves().size(), 1u);
    // Starting the recovery from empty hands proves that what is found afterwards came out of the
    // grave.
    ASSERT_EQ(fixture.CarriedStacks(), 0u);
    fixture.Put(30, fixture.coin, 1);  // its former slot is taken meanwhile

    const Vector3i grave = fixture.Graves()[0];
    // Stacks return to their former places first. The 2 stones from slot 30 find a coin there, so
    // they join the 5 in slot 3, making 7, and the coin is left alone.
    GraveWorld graves = GraveWorldOf(fixture.session);
    RecoverGraveContents(graves, grave, kTombSlots);
    const game::Inventory& inventory = fixture.Inventory();
    EXPECT_EQ(inventory.equipment[0].item, fixture.helmet);
    EXPECT_EQ(inventory.slots[3].item, fixture.stone);
    EXPECT_EQ(inventory.slots[20].item, fixture.coin);
    EXPECT_EQ(inventory.slots[20].count, 8u);
    EXPECT_EQ(inventory.slots[30].item, fixture.coin);
    EXPECT_EQ(inventory.slots[3].count, 7u);  // the displaced stack joined the like one
    // An emptied grave has to vanish from each record of it: the block, the placed piece, the
    // session's grave list and the map marker.
    EXPECT_EQ(fixture.At(grave.x, grave.y, grave.z), blocks::kAir);
    EXPECT_TRUE(fixture.Graves().empty());
    EXPECT_TRUE(fixture.session.death.graves.empty());
    EXPECT_FALSE(fixture.HasMarker("Tu tumba"));
    EXPECT_TRUE(fixture.Said("Recuperas tus cosas de la tumba"));
}

TEST(PlayerDeath, AGraveThatDoesNotFitStaysWithWhatIsLeft)
{
    DeathSession fixture;
    fixture.Level(3);
    fixture.Put(3, fixture.stone, 5);
    fixture.Put(4, fixture.coin, 5);
    HandleLocalPlayerDeath(fixture.session);
    ASSERT_EQ(fixture.Graves().size(), 1u);
    // Helmets stack to 1 and take up each slot, so the buried stone and copper can neither merge
    // nor find an empty place.
    for (std::uint32_t slot = 0; slot < game::kInventorySlots; ++slot) fixture.Put(slot, fixture.helmet, 1);
    const Vector3i grave = fixture.Graves()[0];
    GraveWorld graves = GraveWorldOf(fixture.session);
    RecoverGraveContents(graves, grave, kTombSlots);
    EXPECT_TRUE(fixture.Said("No te cabe todo: lo demás sigue en la tumba"));
    // The grave must survive a recovery that leaves something inside, or the remaining stacks
    // would be lost with it.
    EXPECT_EQ(fixture.Graves().size(), 1u);
}

TEST(PlayerDeath, TheHardcoreLevelLosesTheHeroForGood)
{
    DeathSession fixture;
    fixture.Level(4);
    fixture.Put(3, fixture.stone, 5);
    HandleLocalPlayerDeath(fixture.session);
    // Losing the hero does not skip the burial: the belongings still go to a grave.
    EXPECT_TRUE(fixture.session.character.hero.fallen);
    EXPECT_EQ(fixture.Graves().size(), 1u);
    // rfind with position 0 tests the start of the note, since the coordinates that follow depend
    // on where the grave went.
    EXPECT_EQ(fixture.Note().rfind("Tu personaje ha caído para siempre. Sus cosas quedan en una tumba en (", 0), 0u);
}

TEST(PlayerDeath, TheHardChallengeLeavesOneEchoThatCanBeWalkedBackInto)
{
    DeathSession fixture;
    // Level 0 keeps the inventory out of it, so the experience is what this death costs.
    fixture.Level(0);
    fixture.session.rules.challenge.challenge = game::kHardChallenge;
    fixture.session.character.state.experienceCurve.xp = 500;
    HandleLocalPlayerDeath(fixture.session);
    // The second death carries 80 experience. The echo then holds 80, not 580: a new echo replaces
    // the old one instead of adding to it.
    fixture.session.character.state.experienceCurve.xp = 80;
    fixture.session.player.playerBody.position.x += 20.0f;
    HandleLocalPlayerDeath(fixture.session);
    // Held by reference, so the check after the recovery sees the echo emptied.
    const WorldInfo& info = fixture.session.world.info;
    EXPECT_DOUBLE_EQ(info.dvEchoXp, 80.0);  // the first echo is lost with its message
    EXPECT_TRUE(fixture.Said("Tu eco anterior se pierde para siempre"));
    EXPECT_EQ(fixture.session.character.state.experienceCurve.xp, 0u);

    fixture.session.player.playerDead = false;
    // One block from the second echo is close enough to gather it; the 80 go back onto an
    // experience of 0.
    fixture.session.player.playerBody.position.x += 1.0f;
    RecoverEchoNearPlayer(fixture.session.world, fixture.session.hud, ProgressionOf(fixture.session));
    EXPECT_EQ(fixture.session.character.state.experienceCurve.xp, 80u);
    EXPECT_DOUBLE_EQ(info.dvEchoXp, 0.0);
    EXPECT_FALSE(fixture.HasMarker("Tu eco"));
}

TEST(PlayerDeath, ABoundStackIsThrownOnlyWhenNothingElseCanGo)
{
    DeathSession fixture;
    // Backpack and pouch are at full size so that the loop fills slots that are really usable. A
    // smaller bag would leave part of them out of the player's reach.
    fixture.Inventory().backpackSize = game::kBackpackMaxSlots;
    fixture.Inventory().pouchSize = game::kPouchMaxSlots;
    for (std::uint32_t slot = 0; slot < game::kInventorySlots; ++slot) fixture.Put(slot, fixture.branchSword, 1);
    game::ItemStack thrown;
    thrown.item = fixture.branchSword;
    thrown.count = 1;
    // Each slot holds a bound sword, so there is nothing to give up in place of the thrown one and
    // it falls itself.
    DropStackFromPlayer(fixture.session, thrown);
    ASSERT_EQ(fixture.Drops().size(), 1u);
    EXPECT_EQ(fixture.Drops()[0].itemId, fixture.branchSword);

    DeathSession other;
    other.Inventory().backpackSize = game::kBackpackMaxSlots;
    other.Inventory().pouchSize = game::kPouchMaxSlots;
    for (std::uint32_t slot = 0; slot < game::kInventorySlots; ++slot) other.Put(slot, other.branchSword, 1);
    // One unbound stack changes the outcome: the stone falls from slot 40 and the bound sword
    // takes its place.
    other.Put(40, other.stone, 3);
    thrown.item = other.branchSword;
    DropStackFromPlayer(other.session, thrown);
    ASSERT_EQ(other.Drops().size(), 1u);
    EXPECT_EQ(other.Drops()[0].itemId, other.stone);
    EXPECT_EQ(other.Inventory().slots[40].item, other.branchSword);
}

TEST(PlayerDeath, TheRespawnComesBackBesideTheBedOrToTheSpawnWhenItIsGone)
{
    DeathSession fixture;
    const std::uint16_t bed = fixture.AddPiece("bed", game::FurnitureUse::kBed, 1, 2, 1);
    ASSERT_TRUE(fixture.PlacePiece(bed, 4, kGroundY + 1, 4));
    fixture.session.use.hasRespawnPoint = true;
    // The respawn point is the cell of the bed, so whether the bed still exists can be checked
    // there on respawn.
    fixture.session.use.respawnPoint = {4, kGroundY + 1, 4};
    fixture.session.death.died = true;
    fixture.session.menus.death.deathNote = "x";
    fixture.session.rules.files.player.stats.health = 100.0f;  // the maximum at level 1
    fixture.session.player.playerCombat.health = 0.0f;
    EXPECT_TRUE(RespawnLocalPlayer(fixture.session));
    const PhysicsBody& body = fixture.session.player.playerBody;
    EXPECT_FALSE(fixture.session.player.playerDead);
    EXPECT_FALSE(fixture.session.death.died);
    EXPECT_TRUE(fixture.session.menus.death.deathNote.empty());
    EXPECT_FLOAT_EQ(fixture.session.player.playerCombat.health, 100.0f);
    // Feet rest on top of the ground block, one above kGroundY.
    EXPECT_FLOAT_EQ(body.position.y, kGroundY + 1.0f);
    // The ranges accept a spot on any side of the bed: x from 3.5 to 5.5 and z from 3.5 to 6.5.
    EXPECT_LE(std::abs(body.position.x - 4.5f), 1.0f);
    EXPECT_LE(std::abs(body.position.z - 5.0f), 1.5f);
    EXPECT_TRUE(fixture.session.use.hasRespawnPoint);

    // The same respawn point without a bed placed there. The player still revives, at the spawn,
    // and the stale point is dropped so that the next death does not look for the bed again.
    DeathSession gone;
    gone.session.use.hasRespawnPoint = true;
    gone.session.use.respawnPoint = {4, kGroundY + 1, 4};
    EXPECT_TRUE(RespawnLocalPlayer(gone.session));
    EXPECT_FALSE(gone.session.player.playerDead);
    EXPECT_FALSE(gone.session.use.hasRespawnPoint);
    EXPECT_TRUE(gone.Said("Tu cama ya no está: reapareces en el punto de inicio"));
}

TEST(PlayerDeath, TheRespawnFillsManaAndStaminaToTheMaximaOfTheGearWornNow)
{
    DeathSession fixture;
    // Bonuses of the gear worn at respawn. The vitals further down still hold older values, so the
    // maxima must be recomputed before the pools are filled; the other order would fill them to
    // the old limits.
    game::StatBlock& worn = fixture.session.progression.totals.stats;
    worn[game::StatId::kMana] = 40.0f;
    worn[game::StatId::kManaRegen] = 1.0f;
    worn[game::StatId::kStamina] = 25.0f;
    game::Vitals& vitals = fixture.session.player.step.stamina;  // as before the gear changed
    vitals.mana = 3.0f;
    vitals.stamina = 0.0f;
    vitals.exhausted = true;
    EXPECT_TRUE(RespawnLocalPlayer(fixture.session));
    // The base values are read from the rules, so the expected sums hold whatever the defaults
    // are.
    const game::VitalsRules& rules = fixture.session.rules.files.player.vitals;
    EXPECT_FLOAT_EQ(vitals.manaMax, rules.mana + 40.0f);
    EXPECT_FLOAT_EQ(vitals.mana, vitals.manaMax);
    EXPECT_FLOAT_EQ(vitals.manaRegen, rules.manaRegen + 1.0f);
    EXPECT_FLOAT_EQ(vitals.staminaMax, rules.stamina + 25.0f);
    EXPECT_FLOAT_EQ(vitals.stamina, vitals.staminaMax);
    EXPECT_FALSE(vitals.exhausted);
}

// Checks that a negative spawn coordinate is rounded down, both when finding the world column and
// when centring the player on the block.
TEST(PlayerDeath, WithoutABedTheRespawnStandsOnTheSpawnColumnAlsoBelowZero)
{
    struct Case {
        std::int32_t spawnX, spawnZ;  // the one column the spawn search accepts
        std::int32_t columnX, columnZ;  // the world column that holds it
    };
    // Each lies on the search's grid of 24 around (16, 16); truncating -7.5 would give -7.
    for (const Case c : {Case{-8, 16, -1, 0}, Case{16, -8, 0, -1}, Case{40, 16, 1, 0}}) {
        DeathSession fixture;
        // The column must have real ground, because the player is placed on its blocks while the
        // generator is merely asked where to spawn.
        world_testing::AddColumn(fixture.world(), c.columnX, c.columnZ, [](std::int32_t y) {
            return y <= kGroundY ? blocks::kGrass : blocks::kAir;
        });
        auto terrain = std::make_unique<world_testing::FakeColumnSource>();
        // Capturing the case by value keeps the sampler independent of the loop variable once the
        // generator owns it.
        terrain->sample = [c](std::int32_t x, std::int32_t z) {
            constexpr std::uint8_t kOcean = 0, kPlains = 2;
            return x == c.spawnX && z == c.spawnZ ? TerrainSample{kGroundY, kPlains, 0.0f, 0.0f}
                                                  : TerrainSample{40, kOcean, 0.0f, 0.0f};
        };
        // The sampler is set before this move, since terrain is null afterwards.
        fixture.world().generator = std::move(terrain);
        EXPECT_TRUE(RespawnLocalPlayer(fixture.session));
        const Vector3& at = fixture.session.player.playerBody.position;
        // The player stands at the block's centre: -8 + 0.5 = -7.5, which rounded down is block -8
        // again.
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(c.spawnX) + 0.5f) << c.spawnX << ' ' << c.spawnZ;
        EXPECT_FLOAT_EQ(at.y, kGroundY + 1.0f) << c.spawnX << ' ' << c.spawnZ;
        EXPECT_FLOAT_EQ(at.z, static_cast<float>(c.spawnZ) + 0.5f) << c.spawnX << ' ' << c.spawnZ;
    }
}

TEST(PlayerDeath, TheRespawnNeverStandsInsideAnotherPlayerAtTheSpawn)
{
    // A first run without guests finds the spot the search prefers. A second fixture has the same
    // world, so it would choose that spot too if nobody stood there.
    DeathSession alone;
    ASSERT_TRUE(RespawnLocalPlayer(alone.session));
    const Vector3 spawnSpot = alone.session.player.playerBody.position;

    // A host whose guests stand on that spot and just beside it.
    DeathSession fixture;
    // The fixture takes the host role before the guests are seated in its session.
    GiveLanRole(fixture.session.lanSession, LanRole::kHost, LanClientState::kIdle);
    SeatGuest(fixture.session.lanSession, 1, {0x0100007Fu, 4242}, spawnSpot);
    // An offset of 0.4 and 0.3 is less than a player's width, so a small sidestep from the first
    // guest could still run into the second.
    SeatGuest(fixture.session.lanSession, 2, {0x0100007Fu, 4243}, spawnSpot + Vector3{0.4f, 0.0f, 0.3f});
    ASSERT_TRUE(RespawnLocalPlayer(fixture.session));
    const Vector3& at = fixture.session.player.playerBody.position;
    EXPECT_FALSE(fixture.session.player.playerDead);
    EXPECT_FLOAT_EQ(at.y, spawnSpot.y) << "on the same ground";
    // The new place must be clear of both guests, not just of the one on the preferred spot.
    for (const Vector3& guest : {spawnSpot, spawnSpot + Vector3{0.4f, 0.0f, 0.3f}})
        EXPECT_FALSE(PlayerBoxesOverlap(at, guest)) << at.x << ", " << at.z;
    // Takes the larger of the x and z distances, so the limit is a square reaching 4 blocks each
    // way: the player moves aside but stays near the spawn.
    EXPECT_LE(std::max(std::abs(at.x - spawnSpot.x), std::abs(at.z - spawnSpot.z)), 4.0f) << "the next ring's spot";
}

}  // namespace
