/*
 * Runs the session's set-up phases over real folders and follows three outcomes: a new world that
 * is saved and opened again, a world that is refused, and a session whose calls are all filled in.
 * RunSetUpPhases tells by its result whether the world may be used; after a refusal there is no
 * world and the app's notice holds the reason. The rig's app context, start options and temporary
 * folder outlive each session, which lets a second session open what the first one wrote. Sessions
 * that are expected to open get their player's name before the phases run.
 */
#include "session/frame/loop/set_up.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "content/furniture_catalog.h"
#include "models/assets/model_assets.h"
#include "session/play/saving/save_context.h"
#include "session/frame/saving/save_session.h"
#include "session/set_up_rig.h"
#include "world/block_ids.h"

namespace {

namespace fs = std::filesystem;
using set_up_testing::NameThePlayer;
using set_up_testing::SetUpRig;

// Rounds down and not towards zero, as block coordinates need: -0.5 lies in block -1, where a
// plain cast would give 0.
std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

std::vector<std::string> RegionFiles(const fs::path& world)
{
    return testing_support::FileNamesIn(world / "regions");
}

TEST(SessionSetUp, ANewWorldIsBuiltThePlayerStandsOnGroundAndTheSaveReopensWhereItWas)
{
    SetUpRig rig;
    const fs::path folder = rig.start.worldFolder;
    // This and the edit's coordinates are declared outside the block below because they are
    // compared with the second session, after the first is gone.
    Vector3 placed;
    std::int32_t editX = 0, editY = 0, editZ = 0;
    {
        // Lives only in this inner block. Its destruction removes the lock file, which is checked
        // before the second session opens the same folder.
        GameSession session(rig.app, rig.start);
        NameThePlayer(session);
        ASSERT_TRUE(RunSetUpPhases(session));
        ASSERT_NE(session.world.world, nullptr);
        EXPECT_FALSE(session.flow.loadAborted);
        EXPECT_NE(session.world.creatureWorld, nullptr);
        EXPECT_TRUE(session.spells.local.sound && session.spells.remote.sound) << "the spells are heard";
        // Empty in a new world; the reopened one below must have it. This tells a placed player
        // from a restored one.
        EXPECT_FALSE(session.world.savedPlayer.has_value());
        World& world = *session.world.world;
        EXPECT_EQ(world.seed, 1337);
        EXPECT_EQ(world.GetViewRadius(), 2);

        placed = session.player.playerBody.position;
        const std::int32_t x = Floor(placed.x);
        const std::int32_t y = Floor(placed.y);
        const std::int32_t z = Floor(placed.z);
        ASSERT_TRUE(world.HasColumn(x, z)) << "the column under the player was waited for";
        // The feet are in cell y, so the ground is the cell below. It must be neither air, water
        // nor a block that can be walked through, or the player would sink at the start.
        const BlockId ground = world.GetBlock(x, y - 1, z);
        EXPECT_NE(ground, blocks::kAir);
        EXPECT_FALSE(IsWaterBlock(ground));
        EXPECT_FALSE(IsPassableBlock(ground));
        EXPECT_LT(placed.y, 191.5f) << "the player was moved down from the spawn wait";

        // One changed block, so a region file is due.
        editX = x + 3;
        editZ = z + 3;
        // One above the surface, so the block is added on top of what the generator made and
        // cannot be mistaken for it after the reload.
        editY = world.GetSurfaceY(editX, editZ) + 1;
        world.SetBlock(editX, editY, editZ, blocks::kCobblestone);
        // The player walked off the spawn spot before the save.
        placed = Vector3(placed.x + 5.0f, static_cast<float>(world.GetSurfaceY(x + 5, z - 4)) + 1.0f, placed.z - 4.0f);
        // At 5 blocks in x and 4 in z from the first place, the second session can match this only
        // by reading the saved player. Placing him at the spawn again would fail the checks.
        session.player.playerBody.position = placed;
        session.player.camera.yaw = 1.25f;
        SaveContext context(session.world, session.panels, session.player);
        context.heroName = "Aria";
        ASSERT_TRUE(SaveSession(context, "Partida guardada", false));
        EXPECT_EQ(session.panels.statusText, "Partida guardada");
    }
    // rfind with position 0 tries only the start of the text, so a result of 0 means that the file
    // begins with this key.
    EXPECT_EQ(testing_support::ReadBytes(folder / "world.json").rfind("{\n  \"formatVersion\"", 0), 0u);
    EXPECT_EQ(RegionFiles(folder).size(), 1u);
    EXPECT_TRUE(fs::exists(folder / "players.json"));
    EXPECT_FALSE(fs::exists(folder / "sesion.lock")) << "the lock goes with the session";

    GameSession again(rig.app, rig.start);
    NameThePlayer(again);
    ASSERT_TRUE(RunSetUpPhases(again));
    EXPECT_EQ(again.world.opening.worldLoadResult, 1);
    EXPECT_TRUE(again.world.mayBeSaved);
    ASSERT_TRUE(again.world.savedPlayer.has_value());
    EXPECT_FLOAT_EQ(again.player.playerBody.position.x, placed.x);
    EXPECT_FLOAT_EQ(again.player.playerBody.position.y, placed.y);
    EXPECT_FLOAT_EQ(again.player.playerBody.position.z, placed.z);
    EXPECT_FLOAT_EQ(again.player.camera.yaw, 1.25f);
    EXPECT_EQ(again.world.world->GetBlock(editX, editY, editZ), blocks::kCobblestone) << "the region was read back";
}

TEST(SessionSetUp, ARefusedWorldBuildsNothing)
{
    SetUpRig rig;
    WorldInfo info;
    info.name = "Futuro";
    info.seed = 5;
    // CreateWorld accepts this version and writes the folder, so the refusal comes when the
    // session opens the world and not from missing files.
    info.generatorVersion = 200;
    std::string folder;
    std::string error;
    ASSERT_TRUE(CreateWorld(rig.temp.Path().string(), info, folder, error)) << error;
    rig.start.worldFolder = folder;
    GameSession session(rig.app, rig.start);
    EXPECT_FALSE(RunSetUpPhases(session));
    EXPECT_EQ(session.world.world, nullptr);
    // The name in the notice is the one given to CreateWorld above.
    EXPECT_EQ(rig.app.notice, "«Futuro»: De otra versión del juego: no se abre en ésta");
}

// The lower libraries ask up through calls the set-up hands them: the world its terrain
// generator, section mesher, furniture names and small props, the fire its zone questions,
// the horizon and the clouds their terrain and noise, the spells their sounds, the drawn
// furniture whether a travel menhir is active. None is left empty once the session is set up.
TEST(SessionSetUp, EveryCallUpFromALowerLibraryIsSet)
{
    SetUpRig rig;
    game::FurnitureCatalog furniture;
    rig.app.furniture = &furniture;
    // The furniture's models come with a data folder, empty here.
    ModelAssets models;
    rig.app.models = &models;
    rig.app.dataFolder = &rig.dataRoot;
    GameSession session(rig.app, rig.start);
    NameThePlayer(session);
    ASSERT_TRUE(RunSetUpPhases(session));
    const World& world = *session.world.world;
    const WorldDrawing& drawing = session.world.drawing;
    const FireZoneQueries& fire = session.upkeep.fire.zoneQueries;
    const SessionSky& sky = session.world.sky;
    // The flags are worked out when the array is built, so it has to come after the set-up phases.
    // They tell only whether a call has a target; none is called here.
    const struct {
        const char* name;
        bool set;
    } calls[] = {
        {"terrain generator", static_cast<bool>(world.streaming.jobPool.makeColumnSource)},
        {"section mesher", static_cast<bool>(world.streaming.jobPool.mesher)},
        {"furniture names", static_cast<bool>(world.marks.furnitureLookup)},
        {"small props", static_cast<bool>(drawing.buildPropModel)},
        {"fire: cities", static_cast<bool>(fire.isInCity)},
        {"fire: plain pieces", static_cast<bool>(fire.isPlainPiece)},
        {"fire: dungeon plans", static_cast<bool>(fire.describePlan)},
        {"horizon terrain", static_cast<bool>(sky.horizon.makeTerrain)},
        {"horizon thread priority", static_cast<bool>(sky.horizon.lowerThreadPriority)},
        {"cloud noise", static_cast<bool>(sky.clouds.noise)},
        {"own spells' sounds", static_cast<bool>(session.spells.local.sound)},
        {"other players' spells' sounds", static_cast<bool>(session.spells.remote.sound)},
        {"active travel menhirs", static_cast<bool>(models.menhirActiveTest)},
    };
    // EXPECT does not stop the loop, so one run names all the calls that were left empty.
    for (const auto& call : calls)
        EXPECT_TRUE(call.set) << call.name;
}

}  // namespace
