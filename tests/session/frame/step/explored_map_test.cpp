// The explored map as the fixed steps grow it around a walking player, saved and loaded.
#include "session/frame/step/explored_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/panels_fixture.h"
#include "saves/map_file.h"
#include "session/frame/loop/frame_phases.h"
#include "session/frame/opening/side_file_sequence.h"
#include "session/frame/saving/save_session.h"
#include "session/frame/step/room_worlds.h"
#include "world/world_fixture.h"

namespace {


constexpr std::int32_t kGrassY = 64;

// Grass at y 64 over columns cx -1..8, cz -1..1: a strip around the walk along +x.
void LoadStrip(World& world)
{
    const auto ground = [](std::int32_t, std::int32_t y, std::int32_t) -> BlockId {
        return y <= kGrassY ? blocks::kGrass : blocks::kAir;
    };
    for (std::int32_t cz = -1; cz <= 1; ++cz)
        for (std::int32_t cx = -1; cx <= 8; ++cx) world_testing::AddColumn(world, cx, cz, ground, 1u << SlotOfY(kGrassY));
}

TEST(ExploredMap, TwoColumnsEveryTenthOfASecondOfSteps)
{
    testing_support::PanelsRig rig;
    SessionWorld& world = rig.session->world;
    LoadStrip(*world.world);
    world.world->SetViewRadius(3);
    const Vector3 standing{40.5f, 65.0f, 0.5f};
    std::vector<std::size_t> mapped;
    for (int step = 0; step < 13; ++step) {
        StepExploredMap(world, standing);
        mapped.push_back(world.map.columns.size());
    }
    const std::vector<std::size_t> expected = {2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 6};
    EXPECT_EQ(mapped, expected);
    EXPECT_EQ(world.map.columns.count(MapColumnKey(1, 0)), 1u) << "his own column first";
    EXPECT_TRUE(world.map.dirty);

    // The frame's fixed step runs the same update.
    const std::size_t before = world.map.columns.size();
    for (int step = 0; step < kStepsPerMapUpdate; ++step) RunFixedStepBody(*rig.session);
    EXPECT_EQ(world.map.columns.size(), before + kMapColumnsPerUpdate);
}

TEST(ExploredMap, AWalkOfTwoHundredBlocksIsSavedInTheMapFileAndComesBack)
{
    testing_support::PanelsRig rig;
    GameSession& session = *rig.session;
    SessionWorld& world = session.world;
    LoadStrip(*world.world);
    world.world->SetViewRadius(2);
    // 200 blocks along +x at 5 blocks a second, one position a step.
    for (int step = 0; step <= 2400; ++step)
        StepExploredMap(world, {0.5f + static_cast<float>(step) * (5.0f / 60.0f), 65.0f, 0.5f});

    // Every loaded column within two of the way, and nothing that was not loaded.
    EXPECT_EQ(world.map.columns.size(), 30u);
    for (std::int32_t cx = -1; cx <= 8; ++cx)
        EXPECT_EQ(world.map.columns.count(MapColumnKey(cx, 1)), 1u) << cx;
    EXPECT_EQ(world.map.columns.count(MapColumnKey(-2, 0)), 0u);
    EXPECT_EQ(world.map.columns.at(MapColumnKey(6, 0))[17], (MapSample{blocks::kGrass, kGrassY, 0}));

    ASSERT_TRUE(SaveSession(SavingOf(session), "Partida guardada", false)) << session.panels.statusText;
    EXPECT_FALSE(world.map.dirty);
    const std::string path = world.folder + "/" + kWorldMapFileName;
    WorldMap written;
    std::string error;
    ASSERT_TRUE(LoadWorldMap(written, path, error)) << error;
    EXPECT_EQ(written.columns, world.map.columns);

    // Opening the world again gives the same map and logs its size.
    const testing_support::LogMarker mark;
    WorldMap reopened;
    std::vector<std::string> problems;
    LoadOpeningMap(world.folder, true, reopened, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(reopened.columns, world.map.columns);
    EXPECT_EQ(mark.Count("Mapa: 30 columnas y 0 marcas"), 1);
}

}  // namespace
