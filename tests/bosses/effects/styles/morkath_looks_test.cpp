// The mud drowned near the local player: the nest he fixes once on the ground before him, the
// rattle he wakes with (again only after the player has gone and come back), and the sulphur
// haze that shows from the phase his cloud opens in but not while the cloud itself is out.
#include <gtest/gtest.h>

#include "bosses/effects/styles/desert_boss_scene.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace {

using desert_testing::AddAttack;
using desert_testing::DesertScene;
using desert_testing::kMorkath;

constexpr std::uint8_t kOrbs = 69;
constexpr std::uint8_t kCloud = 71;
constexpr float kFloor = DesertScene::kFloor;

struct MudDrowned : DesertScene {
    MudDrowned() : DesertScene(kMorkath) {}
    void Show() { Call(game::PresentMorkath, false); }
    const creatures::StylePresenceMarks& Marks() { return Boss().boss.styleMarks.presence; }
};

TEST(MorkathLooks, HisNestIsTheGroundBeforeHimFixedTheFirstTimeThereIsAny)
{
    MudDrowned scene;
    AddAttack(*scene.kind, kOrbs);
    scene.PlaceBoss({0.5f, kFloor, 0.5f});
    for (std::int32_t y = 58; y <= 63; ++y) scene.Put(0, y, 1, blocks::kAir);  // a shaft 1.3 ahead
    scene.Show();
    EXPECT_EQ(scene.Marks().restSet, 0) << "no ground there yet";
    for (std::int32_t y = 58; y <= 62; ++y) scene.Put(0, y, 1, blocks::kStone);
    scene.Show();
    ASSERT_EQ(scene.Marks().restSet, 1);
    EXPECT_FLOAT_EQ(scene.Marks().restPoint.x, 0.5f);
    EXPECT_FLOAT_EQ(scene.Marks().restPoint.y, kFloor - 1.0f);
    EXPECT_FLOAT_EQ(scene.Marks().restPoint.z, 1.8f);
    scene.Boss().position = Vector3{10.5f, kFloor, 10.5f};
    scene.Show();
    EXPECT_FLOAT_EQ(scene.Marks().restPoint.z, 1.8f) << "kept for his life";
}

TEST(MorkathLooks, HeWakesWithARattleOnceUntilThePlayerHasGoneAndComeBack)
{
    struct Visit {
        float playerZ;
        std::size_t shownSoFar;  // the rattle's dust, ten a time
    };
    const Visit visits[] = {
        {5.5f, 10},   // within 12 blocks: he wakes
        {6.5f, 10},   // still awake
        {16.5f, 10},  // out of reach but not gone
        {5.5f, 10},   // back: no new awakening
        {25.5f, 10},  // gone beyond 20 blocks
        {5.5f, 20},   // back: he wakes again
    };
    MudDrowned scene;
    AddAttack(*scene.kind, kOrbs);
    scene.PlaceBoss();
    for (const Visit& v : visits) {
        scene.PlaceLocalPlayer({0.5f, kFloor, v.playerZ});
        scene.Show();
        EXPECT_EQ(scene.CountParticlesOf(blocks::kLimestoneBricksStairs), v.shownSoFar) << "player at " << v.playerZ;
    }
}

TEST(MorkathLooks, HisHazeShowsFromThePhaseHisCloudOpensInButNotWhileTheCloudIsOut)
{
    struct Case {
        const char* what;
        bool cloudEntry;
        std::int32_t from;
        float health;  // of 400
        std::uint8_t attack;
        std::uint8_t step;
        bool haze;
    };
    const Case cases[] = {
        {"cloud open from the start", true, 0, 400.0f, 0, 0, true},
        {"cloud of the third phase at full health", true, 2, 400.0f, 0, 0, false},
        {"cloud of the third phase in it", true, 2, 100.0f, 0, 0, true},
        {"no cloud", false, 0, 400.0f, 0, 0, false},
        {"the cloud is out", true, 0, 400.0f, kCloud, 1, false},
        {"the cloud winds up", true, 0, 400.0f, kCloud, 0, true},
    };
    for (const Case& c : cases) {
        MudDrowned scene;
        game::BossAttack& entry = AddAttack(*scene.kind, c.cloudEntry ? kCloud : kOrbs);
        entry.from = c.from;
        entry.radius = 3.5f;
        scene.PlaceBoss();
        scene.Boss().stats.health = c.health;
        scene.Attack(c.attack, c.step, 0.1f, 30.0f);
        for (int pass = 0; pass < 300; ++pass) scene.Show();
        const std::size_t haze = scene.CountParticlesOf(blocks::kStoneStairs);
        EXPECT_EQ(haze > 0, c.haze) << c.what << " (" << haze << " grains of haze)";
    }
}

}  // namespace
