// A host and a joined client fed the same ankhor or behemoth attack: both lay the same
// columns, fissures and disc, and only the host's hurt the player standing in them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "bosses/effects/attack_look_scene.h"
#include "bosses/effects/styles/star_scene.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;

constexpr float kFloor = AttackLookScene::kFloor;

// One case builds both twins, so the joined flag is the only thing that differs between them.
struct TwinCase {
    const char* what;
    game::BossAnimation style;
    std::uint8_t attack;
    // Sets the fields of the freshly added attack entry before the boss is placed and the attack
    // begins.
    std::function<void(game::BossAttack&)> tune;
    Vector3 strike;
    Vector3 player;
};

// The boss in the attack's second step, the player where the case puts him; a client's pass
// moves the attack clock itself, the host's script is played by the test.
struct TwinScene : AttackLookScene {
    bool client;

    TwinScene(const TwinCase& c, bool joined) : client(joined)
    {
        kind->dungeon = c.style;
        c.tune(AddAttack(*kind, c.attack));
        PlaceBoss();
        creatures.joinedClient = joined ? 1 : 0;
        PlaceLocalPlayer(c.player);
        Attack(c.attack, 1, 0.0f, 4.0f);
        Aim(c.strike);
    }

    // The two sides need different calls to advance by the same time: RunAttack moves the clock
    // for the host, and using it on a client would move that clock twice a pass.
    void Play(int passes)
    {
        for (int i = 0; i < passes; ++i) {
            if (client) {
                Pass();
            } else {
                RunAttack(1);
            }
        }
    }
};

TEST(StarStyleTwins, TheClientShowsTheSameHazardsButOnlyTheHostHurts)
{
    const TwinCase cases[] = {
        {"a basalt column under the player", star_testing::kAnkhorStyle, 142,
         [](game::BossAttack& e) {
             e.count = 1;
             // The column waits 0.3 s before it strikes, so the hit is looked for in the long run
             // of passes and not in the first one.
             e.delay = 0.3f;
             e.pool = 2.0f;
             e.height = 4.0f;
             e.radius = 2.0f;
             e.damage = 1.0f;
         },
         {6.5f, kFloor, 6.5f}, {6.5f, kFloor, 6.5f}},
        {"a lava fissure under the player", star_testing::kAnkhorStyle, 143,
         [](game::BossAttack& e) {
             e.count = 2;
             // The boss stands at z 0.5 and strikes towards z 12.5, so the player at z 10.5 is on
             // the line between them, 10 blocks out and within the reach of 20.
             e.radius = 20.0f;
             e.seconds = 4.0f;
             e.damage = 1.0f;
         },
         {0.5f, kFloor, 12.5f}, {0.5f, kFloor, 10.5f}},
        {"the torn arena's disc round the player", star_testing::kBehemothStyle, 147,
         [](game::BossAttack& e) {
             e.count = 3;
             e.radius = 6.0f;
             e.seconds = 4.0f;
             e.damage = 1.0f;
         },
         {6.5f, kFloor, 8.5f}, {6.5f, kFloor, 8.5f}},
    };
    for (const TwinCase& c : cases) {
        TwinScene host(c, false);
        TwinScene client(c, true);
        // One pass lays the hazards, and they are compared right away, before either side has had
        // time to change or drop them.
        host.Play(1);
        client.Play(1);
        const creatures::BossEffectLists& a = host.Lists();
        const creatures::BossEffectLists& b = client.Lists();
        // The sizes must match before the loops below, which use the host's index on the client's
        // list.
        ASSERT_EQ(a.basaltColumns.size(), b.basaltColumns.size()) << c.what;
        ASSERT_EQ(a.burningGround.size(), b.burningGround.size()) << c.what;
        // Two empty twins would agree on everything, so at least one of the host's lists has to
        // hold a hazard.
        EXPECT_FALSE(a.basaltColumns.empty() && a.burningGround.empty()) << c.what;
        for (std::size_t i = 0; i < a.basaltColumns.size(); ++i) {
            EXPECT_FLOAT_EQ(a.basaltColumns[i].position.x, b.basaltColumns[i].position.x) << c.what;
            EXPECT_EQ(a.basaltColumns[i].cells.size(), b.basaltColumns[i].cells.size()) << c.what;
        }
        for (std::size_t i = 0; i < a.burningGround.size(); ++i) {
            EXPECT_FLOAT_EQ(a.burningGround[i].end.z, b.burningGround[i].end.z) << c.what;
            EXPECT_EQ(a.burningGround[i].cells.size(), b.burningGround[i].cells.size()) << c.what;
        }
        // The further 90 passes give delays and damage timers time to run out with the player
        // still standing in the hazard.
        host.Play(90);
        client.Play(90);
        EXPECT_FALSE(host.creatures.playerHits.empty()) << c.what;
        EXPECT_TRUE(client.creatures.playerHits.empty()) << c.what;
    }
}

}  // namespace
