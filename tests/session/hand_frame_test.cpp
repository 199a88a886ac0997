/*
 * Drives the hand of a full session with made-up input and checks the world, the drops and the
 * inventory after it. The fixture wires the session by hand, and the test then calls the hand's
 * step once per frame, with no physics between the calls.
 */
#include "session/input/hand_frame.h"

#include <gtest/gtest.h>

#include "content/item_definition.h"
#include "session/frame/frame_seams.h"
#include "session/game_session.h"
#include "world/world_fixture.h"

namespace {

// The top layer of stone; the cell above it holds the player's feet.
constexpr std::int32_t kY = 70;

// A session standing on stone with a stone in the hand and the frame time of 0.5 s.
struct StandingSession {
    AppContext app;
    GameStart start;
    // Built from app and start, which therefore have to be declared before it.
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
                                 [](std::int32_t, std::int32_t y, std::int32_t) {
                                     return y <= kY ? blocks::kStone : blocks::kAir;
                                 });
        session.character.hero.inventory.slots[0].item = stone;
        session.character.hero.inventory.slots[0].count = 1;
        session.player.playerBody.position = {10.5f, kY + 1.0f, 10.5f};
        // Taken from the body, so the position has to be set first.
        session.player.camera.position = EyePosition(session.player.playerBody);
        session.player.camera.pitch = 1.5707964f;  // straight down
        session.timing.frameDt = 0.5;
    }
};

TEST(HandFrame, HoldingAttackBreaksTheBlockUnderfootAndThePlaceKeyPutsTheStoneBack)
{
    StandingSession fixture;
    GameSession& session = fixture.session;
    HandInput attack;
    attack.attackHeld = true;
    // Each half-second frame lands one hit, and the hits add up in the session. Five leave a stone
    // of hardness 6 standing and the next one breaks it.
    for (int frame = 0; frame < 5; ++frame) RunHandWithInput(session, attack);
    EXPECT_EQ(session.world.world->GetBlock(10, kY, 10), blocks::kStone) << "bare hands need 6 hits";
    RunHandWithInput(session, attack);
    EXPECT_EQ(session.world.world->GetBlock(10, kY, 10), blocks::kAir);
    ASSERT_EQ(session.world.drops.size(), 1u);
    EXPECT_EQ(session.world.drops[0].stack.item, fixture.stone);

    HandInput place;
    place.placePressed = true;
    // The ray now passes through the emptied cell to the stone at 69, whose upper neighbour is the
    // cell just cleared. The placing step runs after the hand's step, which reads the key.
    RunHandWithInput(session, place);
    RunBlockPlacing(session);
    EXPECT_EQ(session.world.world->GetBlock(10, kY, 10), blocks::kStone);
    // The one stone was used up, and the dropped one was not picked up in between.
    EXPECT_EQ(session.character.hero.inventory.slots[0].count, 0u);
}

}  // namespace
