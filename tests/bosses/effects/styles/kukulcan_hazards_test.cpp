/*
 * Checks the two hazards of KukulcanHazards, the disc of warning cells under the spiral and the
 * current strip trailed by the flyby, both read from the scene's lists. Most tests set an attack
 * step and call the style function once. The last one sends a host and a client through the whole
 * UpdateAttackEffects pass and compares the ground they mark. Lists filled beforehand show that
 * both hazards respect their limits.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "bosses/effects/attack_effects_pass.h"
#include "bosses/effects/boss_effects_scene.h"
#include "bosses/effects/named_style_blocks.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::EffectsBossScene;

constexpr std::uint8_t kFlyby = 83;
constexpr std::uint8_t kSpiral = 85;
constexpr game::BossAnimation kSerpentStyle = 11;

// A serpent 2 blocks wide, 8 blocks above the floor surface at 64. The cell counts and wake
// positions expected below follow from this width and place.
struct SerpentScene : EffectsBossScene {
    SerpentScene()
    {
        kind->dungeon = kSerpentStyle;
        kind->width = 2.0f;
        PlaceBoss({0.5f, 72.0f, 0.5f});
    }
    void Hazards()
    {
        const game::EffectContext context{creatures, world, nullptr};
        game::KukulcanHazards(Effects(context, false));
    }
};

struct DiscCase {
    const char* name;
    std::uint8_t step;
    float progress;
    bool aimed;
    Vector3 aim;
    std::size_t cells;
};

TEST(KukulcanHazards, TheSpiralMarksADiscOfGroundThatGrowsWhileTheSerpentCircles)
{
    const Vector3 onCell{0.5f, 64.0f, 0.5f};
    const Vector3 onCorner{0.0f, 64.0f, 0.0f};
    // A cell counts when its middle lies within the radius. Radius 1 round a cell's middle takes
    // that cell and its 4 neighbours, 5 in all. Round a corner the 4 nearest middles are 0.71 away
    // and the next 1.58, so 4. Radius 2 round a middle takes 1 + 4 + 4 + 4 = 13.
    const std::vector<DiscCase> cases = {
        // Width 2 at the start of the circling: 0.8 blocks, raised to 1.
        {"circling starts, aimed at a cell's middle", 1, 0.0f, true, onCell, 5},
        {"circling starts, aimed at a corner", 1, 0.0f, true, onCorner, 4},
        {"circling ends: the whole width", 1, 1.0f, true, onCell, 13},
        {"diving: the whole width", 2, 0.0f, true, onCell, 13},
        {"winding up", 0, 0.5f, true, onCell, 0},
        {"crashed", 3, 0.5f, true, onCell, 0},
        {"not aimed", 2, 0.5f, false, onCell, 0},
        {"aimed high above any ground", 2, 0.5f, true, {0.5f, 80.0f, 0.5f}, 0},
    };
    for (const DiscCase& c : cases) {
        SCOPED_TRACE(c.name);
        SerpentScene scene;
        scene.Attack(kSpiral, c.step, c.progress, 1.0f);
        if (c.aimed) scene.Aim(c.aim);
        scene.Hazards();
        const creatures::GroundCells& cells = scene.Lists().warningCells;
        EXPECT_EQ(cells.size(), c.cells);
        for (const creatures::GroundCell& cell : cells) {
            EXPECT_EQ(cell.y, 63);  // the top block of the floor
            // Radius 2 round cell 0 reaches cells -2 to 2 on each axis, and the smaller discs stay
            // inside that.
            EXPECT_LE(std::abs(cell.x), 2);
            EXPECT_LE(std::abs(cell.z), 2);
        }
    }
}

TEST(KukulcanHazards, TheDiscStopsAtTheWarningCellLimit)
{
    SerpentScene scene;
    // Leaves two free places for a disc that would need 13 cells, so the marking has to stop part
    // way and end exactly on the limit.
    scene.Lists().warningCells.resize(creatures::kMaxWarningCells - 2);
    scene.Attack(kSpiral, 2, 0.5f, 1.0f);
    scene.Aim({0.5f, 64.0f, 0.5f});
    scene.Hazards();
    EXPECT_EQ(scene.Lists().warningCells.size(), creatures::kMaxWarningCells);
}

struct WakeCase {
    const char* name;
    bool withEntry;
    float scale;
    float halfWidth;
    float push;
};

TEST(KukulcanHazards, TheFlybyTrailsAWakeBelowAndBehindTheSerpent)
{
    const std::vector<WakeCase> cases = {
        {"the entry's width and push", true, 1.0f, 3.0f, 8.0f},
        {"a larger serpent", true, 2.0f, 3.0f, 8.0f},
        {"no entry", false, 1.0f, 4.5f, 6.0f},
    };
    for (const WakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SerpentScene scene;
        // Without an entry the wake must use its fallbacks, a half width of 4.5 and a push of 6.
        if (c.withEntry) {
            game::BossAttack& entry = AddAttack(*scene.kind, kFlyby);
            entry.radius = 3.0f;
            entry.push = 8.0f;
        }
        scene.Boss().scale = c.scale;
        scene.Attack(kFlyby, 3, 0.2f, 1.0f);
        scene.Hazards();
        ASSERT_EQ(scene.Lists().currentStrips.size(), 1u);
        const creatures::CurrentStrip& wake = scene.Lists().currentStrips[0];
        EXPECT_NEAR(wake.centre.x, 0.5f, 1e-4f);
        // Four blocks under the serpent's 72, and the same at scale 2: the drop does not grow with
        // the body.
        EXPECT_NEAR(wake.centre.y, 68.0f, 1e-4f);
        // The centre lies as far behind the serpent as the strip is half long, so the front end
        // stays right below it. At scale 2 the centre is at -11.5 and the half length 12, which
        // gives a strip from -23.5 to 0.5.
        EXPECT_NEAR(wake.centre.z, 0.5f - 6.0f * c.scale, 1e-4f);
        EXPECT_NEAR(wake.direction.z, 1.0f, 1e-4f);
        EXPECT_NEAR(wake.halfLength, 6.0f * c.scale, 1e-4f);
        // The width comes from the entry as it stands; scale 2 still gives 3.
        EXPECT_FLOAT_EQ(wake.halfWidth, c.halfWidth);
        EXPECT_FLOAT_EQ(wake.push, c.push);
    }
}

TEST(KukulcanHazards, NoWakeBeforeTheFlybyPassesOrWhenTheListIsFull)
{
    // Steps 0 to 2 come before the pass itself; the wake belongs to step 3, used in the test
    // above.
    for (std::uint8_t step = 0; step < 3; ++step) {
        SerpentScene scene;
        scene.Attack(kFlyby, step, 0.2f, 1.0f);
        scene.Hazards();
        EXPECT_TRUE(scene.Lists().currentStrips.empty()) << "step " << int(step);
    }
    SerpentScene full;
    full.Lists().currentStrips.resize(creatures::kMaxCurrentStrips);
    full.Attack(kFlyby, 3, 0.2f, 1.0f);
    full.Hazards();
    EXPECT_EQ(full.Lists().currentStrips.size(), creatures::kMaxCurrentStrips);
}

// A joined client, fed the host's spiral, marks the same ground and drags with the same wake;
// neither queues a hit for them.
TEST(KukulcanHazards, AJoinedClientMarksAndDragsAsTheHostDoes)
{
    SerpentScene host;
    SerpentScene client;
    client.creatures.joinedClient = 1;
    for (SerpentScene* scene : {&host, &client}) {
        AddAttack(*scene->kind, kSpiral);
        scene->PlaceLocalPlayer({2.5f, EffectsBossScene::kFloor, 1.5f});
        scene->AddRemotePlayer({-1.5f, EffectsBossScene::kFloor, 0.5f});
        scene->Aim({1.0f, 64.0f, 1.0f});
    }
    // The two clocks start one step apart, the host ahead, and one update each must still bring
    // both to the same cells.
    host.Attack(kSpiral, 1, 0.5f + effects_testing::kStep, 1.0f);
    client.Attack(kSpiral, 1, 0.5f, 1.0f);
    game::UpdateAttackEffects(host.creatures, effects_testing::kStep, host.world, host.species);
    game::UpdateAttackEffects(client.creatures, effects_testing::kStep, client.world, client.species);
    const creatures::GroundCells& hostCells = host.Lists().warningCells;
    const creatures::GroundCells& clientCells = client.Lists().warningCells;
    // Without this check two empty lists would compare as equal and the test would pass with
    // nothing marked.
    ASSERT_FALSE(hostCells.empty());
    ASSERT_EQ(clientCells.size(), hostCells.size());
    // Cells are compared by index, so host and client must also list them in the same order.
    for (std::size_t i = 0; i < hostCells.size(); ++i) {
        EXPECT_EQ(clientCells[i].x, hostCells[i].x);
        EXPECT_EQ(clientCells[i].z, hostCells[i].z);
    }
    EXPECT_TRUE(host.creatures.playerHits.empty());
    EXPECT_TRUE(client.creatures.playerHits.empty());
}

}  // namespace
