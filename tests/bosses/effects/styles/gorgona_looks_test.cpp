// The gorgon near the local player: her song pulls that player toward her only while she sings
// and only on an instance whose player is near enough to see her, and her serpents burst out of
// the ground one after another.
#include <gtest/gtest.h>

#include "bosses/effects/styles/desert_boss_scene.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace {

using desert_testing::AddAttack;
using desert_testing::DesertScene;
using desert_testing::kGorgona;
using desert_testing::kStep;

constexpr std::uint8_t kSerpents = 67;
constexpr std::uint8_t kSong = 68;
constexpr float kFloor = DesertScene::kFloor;

struct Gorgon : DesertScene {
    Gorgon() : DesertScene(kGorgona) {}
};

TEST(GorgonaLooks, HerSongPullsTheNearbyLocalPlayerWhileSheSings)
{
    // With an entry the pull uses its radius and strength, 20 and 5; without one it falls back to
    // 16 and 3.5. The last row puts the player 97 blocks away, where the song plays but adds no
    // zone.
    struct Case {
        const char* what;
        bool entry;
        std::uint8_t step;
        float playerZ;
        bool pull;
        float radius;
        float strength;
    };
    const Case cases[] = {
        {"singing", true, 1, 4.5f, true, 20.0f, 5.0f},
        {"singing without an entry", false, 1, 4.5f, true, 16.0f, 3.5f},
        {"drawing breath", true, 0, 4.5f, false, 0.0f, 0.0f},
        {"singing beyond the player's sight", true, 1, 97.5f, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Gorgon scene;
        // In the row without a song entry these values go to the serpents' entry. Finding 16 and
        // 3.5 there, and not 20 and 5, shows that the song does not borrow another attack's
        // numbers.
        game::BossAttack& song = AddAttack(*scene.kind, c.entry ? kSong : kSerpents);
        song.radius = 20.0f;
        song.pull = 5.0f;
        scene.PlaceBoss({2.5f, kFloor, 0.5f});
        scene.PlaceLocalPlayer({2.5f, kFloor, c.playerZ});
        scene.Attack(kSong, c.step, 0.2f, 3.0f);
        scene.RunAttack(1);
        const auto& zones = scene.Lists().swallowZones;
        ASSERT_EQ(zones.size(), c.pull ? 1u : 0u) << c.what;
        if (!c.pull) continue;
        EXPECT_FLOAT_EQ(zones[0].centre.x, 2.5f) << c.what;
        EXPECT_FLOAT_EQ(zones[0].radius, c.radius) << c.what;
        EXPECT_FLOAT_EQ(zones[0].pull, c.strength) << c.what;
        // One pass after the attack ends the list must be empty again, so the pull does not
        // outlive the singing.
        scene.Attack(0, 0);
        scene.RunAttack(1);
        EXPECT_TRUE(scene.Lists().swallowZones.empty()) << c.what << ": the pull stops with the step";
    }
}

TEST(GorgonaLooks, HerSongAddsNoPullToAFullList)
{
    Gorgon scene;
    AddAttack(*scene.kind, kSong);
    scene.PlaceBoss();
    scene.Attack(kSong, 1, 0.2f, 3.0f);
    // One place is left free. The first call takes it, and the second must leave the list at its
    // limit. Calling the block by hand lets it meet this prepared list directly, and newStep is
    // false because the pull is not tied to a step's first pass.
    scene.Lists().swallowZones.resize(creatures::kMaxSwallowZonesWide - 1);
    scene.Call(game::PresentGorgona, false);
    EXPECT_EQ(scene.Lists().swallowZones.size(), creatures::kMaxSwallowZonesWide);
    scene.Call(game::PresentGorgona, false);
    EXPECT_EQ(scene.Lists().swallowZones.size(), creatures::kMaxSwallowZonesWide);
}

TEST(GorgonaLooks, HerSerpentsBurstOutAQuarterSecondApartAsFarAsTheStepLasts)
{
    // The count is capped at 6 and is 3 without an entry. In the step of 0.9 seconds the fourth
    // burst, due three quarters of a second after the first, no longer fits, so three remain.
    struct Case {
        const char* what;
        bool entry;
        std::uint32_t count;
        float stepSeconds;
        std::size_t bursts;
    };
    const Case cases[] = {
        {"four in a long step", true, 4, 2.0f, 4},
        {"four in a step of 0.9 s", true, 4, 0.9f, 3},
        {"more than six asked for", true, 9, 3.0f, 6},
        {"without an entry", false, 0, 3.0f, 3},
    };
    constexpr std::size_t kParticlesPerBurst = 8;
    for (const Case& c : cases) {
        Gorgon scene;
        if (c.entry) {
            AddAttack(*scene.kind, kSerpents).count = c.count;
        } else {
            // The song's entry keeps the attack list filled while the serpents have none of their
            // own.
            AddAttack(*scene.kind, kSong);
        }
        scene.PlaceBoss();
        scene.Attack(kSerpents, 1, 0.0f, c.stepSeconds);
        scene.Aim({0.5f, kFloor, 9.5f});
        // The number of passes is cut down to a whole number, so the run does not go on past the
        // step's end.
        scene.RunAttack(static_cast<int>(c.stepSeconds / kStep));
        // Each burst gives eight particles of this colour, so the capped row expects 6 x 8 = 48
        // and the row without an entry 3 x 8 = 24.
        EXPECT_EQ(scene.CountParticlesOf(blocks::kSpireCrystalCyanPlaced), c.bursts * kParticlesPerBurst) << c.what;
    }
}

}  // namespace
