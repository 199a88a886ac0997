/*
 * Builds a whole GameSession on a tiny hand-made content set (one race, one helmet, one jewel, and
 * a branch blade with its awakened form) and drives the progression calls on it. The rig fills the
 * registry, race table and assets first and creates the session last. The tests then change the
 * hero's state directly, call through ProgressionOf(session), and read back the inventory, the
 * picks, the dialog and the HUD messages. State carries over between the calls of one test, so
 * their order matters, while a fresh rig keeps the tests apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "models/assets/model_assets.h"
#include "rules/race_traits.h"
#include "session/state/app_context.h"
#include "session/frame/game_session.h"
#include "session/play/inventory/progression_seams.h"
#include "session/state/opening/character_state.h"
#include "session/play/progression/branch_weapons.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/play/progression/evolution_steps.h"
#include "session/view/progression/healer_panel.h"
#include "session/play/progression/player_refresh.h"
#include "session/play/progression/session_upgrades.h"
#include "session/frame/step/room_worlds.h"
#include "world/particle_system.h"

// The progression room inside a session: the recompute at a point of change, the
// upgrade click through the inventory's seam, the branch weapons, the steps and the healer.

namespace {

using game::StatId;

// Member order matters: app points at items, races and assets, and the session is built on app and
// start. Members are destroyed in reverse order, so the session goes before the tables it reads.
// Moving a rig would leave app pointing into the old one.
struct ProgressionRig {
    game::ItemRegistry items;
    game::RaceTable races;
    ModelAssets assets;
    AppContext app;
    GameStart start;
    std::unique_ptr<GameSession> session;
    std::uint16_t blade = game::kNoItem;
    std::uint16_t awakened = game::kNoItem;
    std::uint16_t helmet = game::kNoItem;
    std::uint16_t blessing = game::kNoItem;

    std::uint16_t Add(game::ItemDefinition item)
    {
        std::string message;
        return items.Register(std::move(item), message);
    }
    // Both weapon forms share branch "a" and a maxStack of 1. awake holds the id of the next form
    // and is empty on the form that has none.
    static game::ItemDefinition Weapon(const std::string& id, const std::string& awake)
    {
        game::ItemDefinition item;
        item.id = id;
        item.name = id;
        item.category = game::ItemCategory::kWeapon;
        item.weaponKind = game::WeaponKind::kMelee;
        item.maxStack = 1;
        item.branch = "a";
        item.bound = true;
        item.awake = awake;
        return item;
    }

    ProgressionRig()
    {
        // The two forms are joined by id text, so FindBranchWeapons below has to run after both
        // are registered.
        blade = Add(Weapon("blade", "blade_awake"));
        awakened = Add(Weapon("blade_awake", ""));
        game::ItemDefinition yelmo;
        yelmo.id = "yelmo";
        yelmo.name = "Yelmo";
        yelmo.category = game::ItemCategory::kEquipment;
        yelmo.slot = game::EquipSlot::kHelmet;
        yelmo.maxStack = 1;
        // Ten health on the piece and the race's factor of 2.0 below give the 20 that the
        // recompute test expects.
        yelmo.equipStats[StatId::kHealth] = 10.0f;
        helmet = Add(yelmo);
        game::ItemDefinition gem;
        gem.id = "gem_blessing";
        gem.name = "Bendición";
        gem.jewel = game::JewelKind::kBlessing;
        blessing = Add(gem);

        game::RaceTraits human;
        human.id = "human";
        human.health = 2.0f;
        races.races.push_back(human);
        game::CreatureSpecies row;
        row.id = "human";
        // The human row is index 0 in the race rules, the definitions and the evolution tables
        // alike.
        assets.raceDefinitions.push_back(row);
        assets.baseRaceCount = 1;
        game::EvolutionTable table;
        table.branchCount = 2;
        table.branchIds = {"a", "b", ""};
        table.branchNames = {"Alba", "Bruma", ""};
        // A slot's name carries its own index, so a reply that quotes the name shows which slot
        // was looked up.
        for (std::size_t slot = 0; slot < game::kEvolutionSlots; ++slot) table.stageNames[slot] = "forma " + std::to_string(slot);
        assets.raceEvolutions.push_back(table);

        app.items = &items;
        app.races = &races;
        app.models = &assets;
        session = std::make_unique<GameSession>(app, start);
        session->character.hero.race = "human";
        session->character.state.branchWeapons = game::FindBranchWeapons(items);
        // One zone per registered item, indexed by item id, so this has to follow the last Add.
        // Zone 1 leaves the helmet wearable for the starting hero; a test raises a single entry to
        // lock it.
        session->rules.priceBook.zones.assign(items.Count(), 1);
    }
    GameSession& S() { return *session; }
    // Copies the HUD texts in list order, so one comparison covers wording, order and number,
    // repeated messages included.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const HudMessage& message : session->panels.hudMessages.entries) texts.push_back(message.text);
        return texts;
    }
    // Counts slots, not pieces: a slot holding five of the item adds 1. Worn equipment is kept in
    // a separate list and is not counted.
    int StacksOf(std::uint16_t item) const
    {
        int count = 0;
        for (const game::ItemStack& stack : session->character.hero.inventory.slots) count += stack.item == item ? 1 : 0;
        return count;
    }
};

// The hero keeps its starting level, so zone 3 is out of reach and the helmet stops counting. It
// stays worn all the same, and max health falls by the doubled 20, not by the piece's own 10.
TEST(ProgressionSession, TheRecomputeCountsRaceAndGearAndNamesAnOverZonePieceOnce)
{
    ProgressionRig rig;
    GameSession& session = rig.S();
    session.character.hero.inventory.equipment[game::kWornHelmet] = {rig.helmet, 1};
    RecomputeEquipment(ProgressionOf(session));
    const float withHelmet = session.player.playerCombat.maxHealth;
    EXPECT_FLOAT_EQ(session.progression.equipmentRecord.health, 20.0f) << "the race doubles the helmet's health";
    EXPECT_TRUE(rig.Messages().empty());

    session.rules.priceBook.zones[rig.helmet] = 3;  // from level 45
    RecomputeEquipment(ProgressionOf(session));
    // The second run, with nothing changed in between, shows that the warning is not repeated by a
    // further recompute; a second message would fail the comparison below.
    RecomputeEquipment(ProgressionOf(session));
    EXPECT_EQ(rig.Messages(), std::vector<std::string>{"Yelmo: necesitas nivel 45 para usarlo"});
    EXPECT_FLOAT_EQ(session.player.playerCombat.maxHealth, withHelmet - 20.0f);
    EXPECT_FALSE(session.character.hero.inventory.equipment[game::kWornHelmet].IsEmpty());
}

TEST(ProgressionSession, AJewelClickOnTheHeldBladeUpgradesItAndRecomputes)
{
    ProgressionRig rig;
    GameSession& session = rig.S();
    // A reference into the hero's own slot, so the new level is read from the inventory itself.
    game::ItemStack& held = session.character.hero.inventory.slots[0];
    held = {rig.blade, 1};
    // The camera hangs 2 up and 6 back, about 6.3 from the eye, so sparks placed around the camera
    // would fail the 0.6 limit below.
    session.player.camera.position = EyePosition(session.player.playerBody) + Vector3{0.0f, 2.0f, -6.0f};
    // Two jewels, so that the use of one shows as 2 going to 1.
    game::ItemStack cursor{rig.blessing, 2};
    EXPECT_TRUE(TryUpgradeInSession(ProgressionOf(session), CommandsOf(session), held, cursor, 0));
    EXPECT_EQ(held.level, 1);
    EXPECT_EQ(cursor.count, 1);
    EXPECT_EQ(session.progression.heldForStats.level, 1) << "the held copy was refreshed";
    EXPECT_EQ(rig.Messages(), std::vector<std::string>{"¡blade sube a +1!"});
    // Fourteen gold sparks burst just before the eye, whatever view the camera is in.
    const std::vector<Particle>& sparks = session.upkeep.particles.particles;
    ASSERT_EQ(sparks.size(), 14u);
    const Vector3 effect = EyePosition(session.player.playerBody) + CameraForward(session.player.camera) * 0.7f;
    for (const Particle& spark : sparks) {
        EXPECT_EQ(spark.block, blocks::kGoldOre);
        EXPECT_LT((Vector3{spark.x, spark.y, spark.z} - effect).Length(), 0.6f);
    }
    // The cursor still carries one jewel here, so an empty cursor is not what refuses this stack
    // of two helmets.
    game::ItemStack pair{rig.helmet, 2};
    EXPECT_FALSE(TryUpgradeInSession(ProgressionOf(session), CommandsOf(session), pair, cursor, 0));
}

// The weapon follows the picks at each call: one pick gives the blade, three turn it into the
// awakened form, and falling back to two returns the blade. From the first pick on, the result is
// true when the weapon changed and false when it was already right.
TEST(ProgressionSession, TheBranchWeaponComesWithTheFirstPickAndAwakensWithTheThird)
{
    ProgressionRig rig;
    GameSession& session = rig.S();
    EvolutionPicks& picks = session.character.state.evolutionNames;
    // This fails only on a true return together with a blade in the slots; a true return alone
    // would pass.
    EXPECT_FALSE(ApplyEvolutionBranch(ProgressionOf(session)) && rig.StacksOf(rig.blade) > 0) << "no pick, no weapon";
    picks[0] = "a";
    EXPECT_TRUE(ApplyEvolutionBranch(ProgressionOf(session)));
    EXPECT_EQ(rig.StacksOf(rig.blade), 1);
    EXPECT_FALSE(ApplyEvolutionBranch(ProgressionOf(session))) << "given once";

    // Level 7 is put on by hand so that the awakening has something to carry over: the item id
    // changes while the level must not.
    for (game::ItemStack& stack : session.character.hero.inventory.slots)
        if (stack.item == rig.blade) stack.level = 7;
    picks[1] = "a";
    picks[2] = "a";
    EXPECT_TRUE(ApplyEvolutionBranch(ProgressionOf(session)));
    EXPECT_EQ(rig.StacksOf(rig.blade), 0);
    ASSERT_EQ(rig.StacksOf(rig.awakened), 1);
    for (const game::ItemStack& stack : session.character.hero.inventory.slots)
        if (stack.item == rig.awakened) EXPECT_EQ(stack.level, 7) << "the level stays";
    EXPECT_EQ(rig.Messages(), (std::vector<std::string>{"Tu rama te da su arma: blade", "¡blade_awake despierta!"}));

    picks[2].clear();
    EXPECT_TRUE(ApplyEvolutionBranch(ProgressionOf(session)));
    EXPECT_EQ(rig.StacksOf(rig.blade), 1) << "two picks: back to the base form";
}

TEST(ProgressionSession, AStepIsTakenOnlyWhenItsLevelIsReached)
{
    ProgressionRig rig;
    GameSession& session = rig.S();
    session.character.state.evolutionNames[0] = "a";
    // The first pick is already set, so this choice is for the second step, and 199 is one level
    // short of the 200 it needs.
    session.character.hero.level = 199;
    std::string reply;
    EXPECT_FALSE(ChooseEvolutionBranch(ProgressionOf(session), session.panelKeys, 1, reply));
    session.character.hero.level = 200;
    // The choice counts from 0: 1 is branch "b", and 2 is the empty third entry of branchIds, past
    // a branchCount of 2.
    EXPECT_FALSE(ChooseEvolutionBranch(ProgressionOf(session), session.panelKeys, 2, reply)) << "the race has two branches";
    // A left-over pick two places beyond the step about to be taken. Were it kept, the list would
    // have a gap at index 2 with a pick after it.
    session.character.state.evolutionNames[3] = "stale";
    ASSERT_TRUE(ChooseEvolutionBranch(ProgressionOf(session), session.panelKeys, 1, reply));
    EXPECT_EQ(session.character.state.evolutionNames[1], "b");
    EXPECT_TRUE(session.character.state.evolutionNames[3].empty()) << "later picks are cleared";
    // The picks "a" then "b" lead to slot 6 of the stage names. The reply joins the step's level,
    // the branch's display name and that stage name.
    EXPECT_EQ(reply, "¡Evolucionas! Escalón 200: Bruma. Ahora eres «forma 6»");
    EXPECT_TRUE(session.panelKeys.ceremonyRefreshPending);
    EXPECT_EQ(session.panelKeys.evolutionTimer, 0.0f) << "the effect started";
}

TEST(ProgressionSession, AtLevelTwelveTheHealerAsksAThirdOfAllThreeStepsForTheLastOne)
{
    ProgressionRig rig;
    GameSession& session = rig.S();
    // The picks are written straight into the state, so a hero of level 12 can hold three steps.
    // The figures of this test and the next fit 3000 for each level and step: 12 × 3000 = 36000
    // for one step, and three times that is 108000.
    session.character.hero.level = 12;
    session.character.state.evolutionNames[0] = "a";
    session.character.state.evolutionNames[1] = "b";
    session.character.state.evolutionNames[2] = "a";
    ASSERT_TRUE(OpenHealerDialog(ProgressionOf(session), session.menus.dialog));
    const SessionDialog& dialog = session.menus.dialog;
    EXPECT_EQ(dialog.healerPriceLast, 36000u);
    EXPECT_EQ(dialog.healerPriceAll, 108000u);
    EXPECT_EQ(dialog.menu.entries.size(), 3u) << "the last step, all steps and No";
}

TEST(ProgressionSession, TheHealerOffersTheLastStepAndAllStepsAtTheirPrices)
{
    ProgressionRig rig;
    GameSession& session = rig.S();
    session.character.hero.level = 250;
    EXPECT_FALSE(OpenHealerDialog(ProgressionOf(session), session.menus.dialog)) << "nothing to undo";
    session.character.state.evolutionNames[0] = "a";
    session.character.state.evolutionNames[1] = "b";
    ASSERT_TRUE(OpenHealerDialog(ProgressionOf(session), session.menus.dialog));
    const SessionDialog& dialog = session.menus.dialog;
    EXPECT_TRUE(dialog.open && dialog.healerTwoOptions);
    // 250 × 3000 = 750000 for the last step, doubled for the two steps taken.
    EXPECT_EQ(dialog.healerPriceLast, 750000u);
    EXPECT_EQ(dialog.healerPriceAll, 1500000u);
    ASSERT_EQ(dialog.menu.entries.size(), 3u);
    EXPECT_FALSE(dialog.menu.entries[0].enabled) << "no coins";
    // The last entry is the No, which stays open to a hero who cannot pay.
    EXPECT_TRUE(dialog.menu.entries[2].enabled);

    // A shown step is set by hand so that its reset to -1 can be seen.
    session.inventory.evolutionStepShown = 1;
    // false undoes the last step alone. It goes through without coins, so this call itself asks
    // for no payment.
    UndoEvolutionSteps(ProgressionOf(session), false);
    EXPECT_EQ(session.character.state.evolutionNames[0], "a");
    EXPECT_TRUE(session.character.state.evolutionNames[1].empty());
    EXPECT_EQ(session.inventory.evolutionStepShown, -1) << "the step is announced again";
    ASSERT_TRUE(OpenHealerDialog(ProgressionOf(session), session.menus.dialog));
    EXPECT_FALSE(session.menus.dialog.healerTwoOptions);
    EXPECT_EQ(session.menus.dialog.menu.entries.size(), 2u) << "one step: the full undoing and no";
}

}  // namespace
