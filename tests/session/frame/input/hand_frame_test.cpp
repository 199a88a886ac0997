#include "session/frame/input/hand_frame.h"

#include <gtest/gtest.h>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/translation.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "rules/equipment_stats.h"
#include "rules/xp_rules.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"
#include "session/state/fishing/fishing_state.h"
#include "session/frame/game_session.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/frame/step/room_worlds.h"
#include "support/shipped_item_registry.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kY = 70;

// A session standing on stone with a stone in the hand and the frame time of 0.5 s.
struct StandingSession {
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    game::ItemRegistry items;
    std::uint16_t stone = game::kNoItem;

    StandingSession()
    {
        game::ItemDefinition definition;
        definition.id = "stone";
        definition.placesBlock = blocks::kStone;
        std::string message;
        stone = items.Register(definition, message);
        items.SetBlockDrop(blocks::kStone, stone);
        session.items = &items;
        session.rules.files.world.mining.hardness[blocks::kStone] = 6.0f;
        session.world.world = std::make_unique<World>();
        world_testing::AddColumn(*session.world.world, 0, 0,
                                 [](std::int32_t y) {
                                     return y <= kY ? blocks::kStone : blocks::kAir;
                                 });
        session.character.hero.inventory.slots[0].item = stone;
        session.character.hero.inventory.slots[0].count = 1;
        session.player.playerBody.position = {10.5f, kY + 1.0f, 10.5f};
        session.player.camera.position = EyePosition(session.player.playerBody);
        session.player.camera.pitch = 1.5707964f;  // straight down
        session.timing.frameDt = 0.5;
    }

    // Frames of attack held until the block underfoot breaks; 0 when it holds for 20.
    int FramesToBreak()
    {
        HandInput attack;
        attack.attackHeld = true;
        for (int frame = 1; frame <= 20; ++frame) {
            RunHandWithInput(session, attack);
            if (session.world.world->GetBlock(10, kY, 10) == blocks::kAir) return frame;
        }
        return 0;
    }
};

TEST(HandFrame, HoldingAttackBreaksTheBlockUnderfootAndThePlaceKeyPutsTheStoneBack)
{
    StandingSession fixture;
    GameSession& session = fixture.session;
    HandInput attack;
    attack.attackHeld = true;
    for (int frame = 0; frame < 5; ++frame) RunHandWithInput(session, attack);
    EXPECT_EQ(session.world.world->GetBlock(10, kY, 10), blocks::kStone) << "bare hands need 6 hits";
    RunHandWithInput(session, attack);
    EXPECT_EQ(session.world.world->GetBlock(10, kY, 10), blocks::kAir);
    ASSERT_EQ(session.world.drops.size(), 1u);
    EXPECT_EQ(session.world.drops[0].stack.item, fixture.stone);

    HandInput place;
    place.placePressed = true;
    RunHandWithInput(session, place);
    RunHandPlacing(session);
    EXPECT_EQ(session.world.world->GetBlock(10, kY, 10), blocks::kStone);
    EXPECT_EQ(session.character.hero.inventory.slots[0].count, 0u);
}

TEST(HandFrame, ACreativeWorldBreaksAnyBlockInOneHit)
{
    for (const bool creative : {false, true}) {
        for (const float hardness : {6.0f, 100.0f}) {
            SCOPED_TRACE(testing::Message() << "creative " << creative << ", hardness " << hardness);
            StandingSession fixture;
            fixture.session.world.info.creative = creative;
            fixture.session.rules.files.world.mining.hardness[blocks::kStone] = hardness;
            // Bare hands take one hit per point of hardness; 100 hits never come in 20 frames.
            EXPECT_EQ(fixture.FramesToBreak(), creative ? 1 : (hardness == 6.0f ? 6 : 0));
        }
    }
}

// The locked gate's hint names the keys as the player has bound them; the use key reads
// "clic derecho" only while it keeps its default button.
TEST(HandFrame, TheLockedGateHintNamesTheBoundKeys)
{
    struct Case {
        const char* name;
        std::uint8_t useKey;
        std::uint8_t placeKey;
        const char* keys;
    };
    const Case cases[] = {
        {"defaults", platform::kVkRightButton, 'E', "clic derecho o E"},
        {"place rebound", platform::kVkRightButton, 'X', "clic derecho o X"},
        {"both rebound", platform::kVkMiddleButton, platform::kVkSpace, "Rueda (clic) o Espacio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NoTranslationScope untranslated;
        StandingSession fixture;
        GameSession& session = fixture.session;
        Settings settings;
        ResetKeyBindings(settings);
        settings.keys[FindKeyAction("use_item")] = c.useKey;
        settings.keys[FindKeyAction("place_block")] = c.placeKey;
        session.settings = &settings;
        session.world.world->SetBlock(10, kY, 10, blocks::kLockedGate);
        HandInput attack;
        attack.attackHeld = true;
        RunHandWithInput(session, attack);
        EXPECT_EQ(session.world.world->GetBlock(10, kY, 10), blocks::kLockedGate);
        ASSERT_EQ(session.panels.hudMessages.entries.size(), 1u);
        EXPECT_EQ(session.panels.hudMessages.entries[0].text,
                  std::string("Una reja de calavera: la abre la llave que guarda el carcelero (") + c.keys +
                      " con ella en la mano)");
    }
}

// The game's own miner's helmet, worn, shortens every hit by its mining speed.
TEST(HandFrame, AWornMinersHelmetSpeedsUpTheHits)
{
    const game::ItemDefinition* shipped = ShippedItemRegistry().Get(ShippedItemId("miner_lamp"));
    ASSERT_NE(shipped, nullptr);
    for (const bool worn : {false, true}) {
        SCOPED_TRACE(worn);
        StandingSession fixture;
        GameSession& session = fixture.session;
        std::string message;
        const std::uint16_t helmet = fixture.items.Register(*shipped, message);
        if (worn) {
            session.character.hero.inventory.equipment[game::kWornHelmet].item = helmet;
            session.character.hero.inventory.equipment[game::kWornHelmet].count = 1;
        }
        RecomputeEquipment(ProgressionOf(session));
        HandInput attack;
        attack.attackHeld = true;
        RunHandWithInput(session, attack);
        EXPECT_NEAR(session.hand.mineCooldown, worn ? 0.45f / 1.15f : 0.45f, 1e-5f);
    }
}

// The broken block earns the mining experience once; hits that leave it standing and the
// extra cells of an area tool earn nothing.
TEST(HandFrame, BreakingABlockEarnsTheMiningExperienceOnce)
{
    StandingSession fixture;
    GameSession& session = fixture.session;
    game::XpRules xp;
    xp.mineAmount = 7;
    session.app.xpRules = &xp;
    HandInput attack;
    attack.attackHeld = true;
    for (int frame = 0; frame < 5; ++frame) RunHandWithInput(session, attack);
    EXPECT_EQ(session.combat.xpEarned, 0u);
    RunHandWithInput(session, attack);
    EXPECT_EQ(session.world.world->GetBlock(10, kY, 10), blocks::kAir);
    EXPECT_EQ(session.combat.xpEarned, 7u);
    EXPECT_GT(session.hud.xpGainTimer, 0.0f);

    game::ItemDefinition pick;
    pick.id = "wide_pick";
    pick.mineInterval = 0.3f;
    pick.area = 3;
    pick.hasFastOn = true;
    pick.fastOnBlocks.fill(true);
    std::string message;
    session.character.hero.inventory.slots[0].item = fixture.items.Register(pick, message);
    session.character.hero.inventory.slots[0].count = 1;
    session.world.info.creative = true;
    RunHandWithInput(session, attack);
    EXPECT_EQ(session.world.world->GetBlock(10, kY - 1, 10), blocks::kAir);
    EXPECT_EQ(session.world.world->GetBlock(9, kY - 1, 11), blocks::kAir) << "the square went with it";
    EXPECT_EQ(session.combat.xpEarned, 14u);
}

// A drag in the inventory holds the left button over the panel: the block the view ray
// meets behind it is not mined, not while the panel is open and not when it closes before
// the button is let go. A fresh press in play mines again.
TEST(HandFrame, TheMouseHeldOverAnOpenPanelLeavesTheWorldBehindItAlone)
{
    struct Case {
        const char* name;
        void (*open)(GameSession&, bool);
    };
    const Case cases[] = {
        {"inventory", [](GameSession& session, bool open) { session.use.panels.inventoryOpen = open; }},
        {"pause menu", [](GameSession& session, bool open) { session.panels.pauseMenuOpen = open; }},
        {"chat line", [](GameSession& session, bool open) { session.menus.chat.open = open; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::AppWindow window;  // outlives the session below, which lets go of it as it ends
        StandingSession fixture;
        GameSession& session = fixture.session;
        ASSERT_TRUE(window.CreateHiddenWindow());
        session.window = &window;
        session.timing.frameDt = 0.1;  // 3 s of dragging in 30 frames
        c.open(session, true);
        window.leftButtonDown = true;
        for (int frame = 0; frame < 30; ++frame) RunHandActions(session);
        c.open(session, false);
        for (int frame = 0; frame < 30; ++frame) RunHandActions(session);
        EXPECT_EQ(session.world.world->GetBlock(10, kY, 10), blocks::kStone);
        EXPECT_TRUE(session.world.drops.empty());

        window.leftButtonDown = false;
        RunHandActions(session);
        window.leftButtonDown = true;
        for (int frame = 0; frame < 40 && session.world.world->GetBlock(10, kY, 10) == blocks::kStone; ++frame)
            RunHandActions(session);
        EXPECT_EQ(session.world.world->GetBlock(10, kY, 10), blocks::kAir) << "a press in play mines";
    }
}

// A rod in the hand reads the same controls: a drag in the inventory casts nothing.
TEST(HandFrame, ARodHeldOverAnOpenPanelDoesNotCharge)
{
    platform::AppWindow window;  // outlives the session below, which lets go of it as it ends
    StandingSession fixture;
    GameSession& session = fixture.session;
    game::ItemDefinition rod;
    rod.id = "test_rod";
    rod.tension = 1.0f;
    std::string message;
    const std::uint16_t rodItem = fixture.items.Register(rod, message);
    session.character.hero.inventory.slots[0].item = rodItem;
    ASSERT_TRUE(window.CreateHiddenWindow());
    session.window = &window;
    session.timing.frameDt = 0.1;
    session.use.panels.inventoryOpen = true;
    window.leftButtonDown = true;
    for (int frame = 0; frame < 30; ++frame) RunHandActions(session);
    EXPECT_EQ(session.tools.fishing.state, kFishingIdle);
}

}  // namespace
