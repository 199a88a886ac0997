#include "session/drawing/character_frame.h"

#include <gtest/gtest.h>

#include <memory>

#include "event_rig.h"
#include "models/character_fixtures.h"
#include "models/draw/remote_slots.h"
#include "world/body_movement.h"

namespace {

// A session with the fixture race and items, a device that records model draws, and the
// player standing on the stone column with the camera behind him.
struct CharacterRig {
    character_test::Rig models;
    std::unique_ptr<IRenderDevice> device = std::make_unique<library_test::RecordingDevice>();
    AppContext app = event_testing::ContextWith(device);
    GameStart start;
    std::unique_ptr<GameSession> session;

    CharacterRig()
    {
        models.library.UploadPending(device.get());
        app.items = &models.items;
        app.models = &models.assets;
        session = std::make_unique<GameSession>(app, start);
        session->world.world = std::make_unique<World>();
        world_testing::AddColumn(*session->world.world, 0, 0, event_testing::StoneGround);
        session->player.playerBody.position = {5.5f, 40.0f, 5.5f};
        session->player.camera.position = {5.5f, 42.0f, 1.5f};
        session->timing.frameDt = 1.0 / 60.0;
    }

    library_test::RecordingDevice& Device() { return static_cast<library_test::RecordingDevice&>(*device); }
    CharacterDrawState& Characters() { return models.assets.characters; }
};

TEST(CharacterFrame, TheLocalAndRemotePlayersAreDrawnInTheMainPassAndAgainInTheShadowPass)
{
    CharacterRig rig;
    RemotePlayerSlot& remote = rig.session->lanSession.RemotePlayers()[3];
    remote.active = true;
    remote.position = {9.5f, 40.0f, 9.5f};
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().localDrawn.drawn, 1);
    EXPECT_FLOAT_EQ(rig.Characters().localDrawn.position.x, 5.5f);
    EXPECT_EQ(rig.Characters().remoteDrawn[3].drawn, 1);
    EXPECT_EQ(rig.Characters().remoteDrawn[4].drawn, 0);
    const std::size_t mainDraws = rig.Device().draws.size();
    ASSERT_GT(mainDraws, 0u);

    rig.Device().draws.clear();
    DrawSessionCharacterShadows(*rig.session);
    EXPECT_EQ(rig.Device().draws.size(), mainDraws);
}

TEST(CharacterFrame, AnEmptiedSlotForgetsWhatItsPlayerSent)
{
    CharacterRig rig;
    RemotePlayerSlot& remote = rig.session->lanSession.RemotePlayers()[2];
    remote.active = true;
    ASSERT_TRUE(SetRemoteAppearance(rig.models.assets, 2, character_test::Looks(2), rig.models.items));
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().hasRemoteAppearance[2], 1);
    remote.active = false;
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().hasRemoteAppearance[2], 0);
    EXPECT_EQ(rig.Characters().remoteDrawn[2].drawn, 0);
}

TEST(CharacterFrame, WithTheCameraAtTheEyeTheBodyIsPosedButNotDrawn)
{
    CharacterRig rig;
    rig.session->player.camera.position = EyePosition(rig.session->player.playerBody);
    DrawSessionCharacters(*rig.session);
    EXPECT_EQ(rig.Characters().localDrawn.drawn, 1);
    EXPECT_EQ(rig.Characters().localBodyVisible, 0);
    EXPECT_TRUE(rig.Device().draws.empty());
}

}  // namespace
