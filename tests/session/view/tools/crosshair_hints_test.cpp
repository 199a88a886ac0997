/*
 * Draws the tool hints into a recorded UI batch and reads the texts and quads back to check their
 * wording, colour and height around the crosshair. WallSession prepares a seated player facing a
 * wall; a test changes one setting or state, then calls Draw.
 */
#include "session/frame/tools/tools_frame.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/item_registry.h"
#include "render/ui_batch.h"
#include "saves/settings.h"
#include "session/frame/game_session.h"
#include "support/recorded_ui.h"
#include "world/body_movement.h"
#include "world/world_fixture.h"

namespace {

using testing_support::CountRects;
using testing_support::FindText;

constexpr std::int32_t kFloor = 70;
constexpr float kWidth = 800.0f;
constexpr float kHeight = 600.0f;

// A seated player looking along +z at a stone wall three blocks ahead.
struct WallSession {
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    Settings settings;
    game::ItemRegistry items;

    // The session keeps pointers to the sibling members items and settings, so they hold only
    // while this object stays where it was built.
    WallSession()
    {
        // The name under the crosshair comes from the item that places the aimed block, so stone
        // needs an item here.
        game::ItemDefinition stone;
        stone.id = "stone";
        stone.name = "Piedra";
        stone.placesBlock = blocks::kStone;
        std::string message;
        EXPECT_NE(items.Register(std::move(stone), message), game::kNoItem) << message;
        session.items = &items;
        session.settings = &settings;
        session.world.world = std::make_unique<World>();
        // The floor's top block is at y 70, which puts the feet at 71. The wall fills z 11 at
        // every height, 2.5 blocks from the player's z of 8.5.
        world_testing::AddColumn(*session.world.world, 0, 0, [](std::int32_t, std::int32_t y, std::int32_t z) {
            return y <= kFloor || z == 11 ? blocks::kStone : blocks::kAir;
        });
        session.player.playerBody.position = {8.5f, kFloor + 1.0f, 8.5f};
        session.player.camera.position = EyePosition(session.player.playerBody);
        session.player.camera.yaw = 0.0f;
        session.player.camera.pitch = 0.0f;
        // Being seated is what brings up the hint for standing up.
        session.use.seatedOnFurniture = true;
        session.timing.frameDt = 1.0 / 60.0;
    }

    UiBatch Draw()
    {
        UiBatch batch;
        batch.atlasReady = true;
        DrawToolHints(ToolHintsViewOf(session), batch, kWidth, kHeight);
        return batch;
    }
};

TEST(ToolHintsFrame, TheAimedBlocksNameSitsUnderTheCrosshairAndTheHintUnderIt)
{
    const float cy = kHeight * 0.5f;
    struct Case {
        bool blockNames;
        bool nameShown;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        WallSession s;
        s.settings.blockNames = c.blockNames;
        const UiBatch batch = s.Draw();
        const float line = batch.LineAdvance(1.0f);
        EXPECT_EQ(FindText(batch, "Piedra").has_value(), c.nameShown) << c.blockNames;
        // The dark backing quad comes and goes with the name.
        EXPECT_EQ(testing_support::QuadsColoured(batch, PackRgba(10, 14, 20, 140)).size(), c.nameShown ? 1u : 0u);
        const auto hint = FindText(batch, "E o moverse: levantarse");
        ASSERT_TRUE(hint.has_value()) << c.blockNames;
        // The hint moves down to make room for the name; without it, the hint stands at 300 + 22 =
        // 322.
        EXPECT_FLOAT_EQ(hint->y, c.nameShown ? cy + 0.85f * line + 32.0f : cy + 22.0f) << c.blockNames;
    }
}

TEST(ToolHintsFrame, AFreshDodgeFlashesAndFades)
{
    WallSession s;
    s.session.hits.dodgeFlash = 0.15f;
    const UiBatch batch = s.Draw();
    const auto dodged = FindText(batch, "¡Esquivado!");
    ASSERT_TRUE(dodged.has_value());
    // With 0.15 of the flash left the alpha is 127, half of 255 rounded down.
    EXPECT_EQ(dodged->colour, PackRgba(150, 230, 255, 127));
    EXPECT_FLOAT_EQ(dodged->y, kHeight * 0.5f - 48.0f);
}

}  // namespace
