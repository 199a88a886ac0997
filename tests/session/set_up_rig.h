#pragma once

#include <memory>
#include <string>

#include "dungeons/world_generation_content.h"
#include "render/inert_render_device.h"
#include "saves/settings.h"
#include "session/frame/game_session.h"
#include "support/temp_folder.h"
#include "support/world_file_fixture.h"

namespace set_up_testing {

// What start-up hands a session, for a new world "Llanura" in a temporary saves folder:
// the terrain generator without structures, a view radius of 2, the temporary folder as
// the data root and no data folder.
struct SetUpRig {
    testing_support::TempFolder temp;
    game::ItemRegistry items = testing_support::MakeItemRegistry({{"bread", 16}});
    Settings settings;
    WorldGenerationContent generation;
    std::unique_ptr<IRenderDevice> device = std::make_unique<InertRenderDevice>();
    std::string dataRoot = temp.Path().string();
    AppContext app;
    GameStart start;

    SetUpRig()
    {
        app.device = &device;
        app.dataRoot = &dataRoot;
        settings.viewDistance = 2;
        app.items = &items;
        app.settings = &settings;
        app.worldGeneration = &generation;
        start.worldFolder = temp.File("Llanura");
        start.playerName = "Aria";
    }
};

inline void NameThePlayer(GameSession& session) { session.character.playerName = "Aria"; }

}  // namespace set_up_testing
