#pragma once

#include <memory>

#include "event_rig.h"
#include "models/character_fixtures.h"

namespace character_testing {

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

}  // namespace character_testing
