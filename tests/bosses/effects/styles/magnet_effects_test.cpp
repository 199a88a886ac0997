// The magnet of any boss: the pull zone it publishes while it pulls, and the bits of metal
// drifting into its chest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "bosses/effects/attack_look_scene.h"
#include "bosses/effects/styles/beat_styles_scene.h"
#include "world/particle_system.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::BeatStyleScene;
using effects_testing::kStep;

constexpr std::uint8_t kMagnet = 165;
constexpr std::uint8_t kNoNamedStyle = 0;
constexpr float kFloor = BeatStyleScene::kFloor;

// The values of the magnet's attack entry. The chance becomes the share of the zone, held between
// 0 and 1.
struct MagnetEntry {
    float radius;
    float pull;
    float chance;
};

// Owns the particle system that the creature world points to, so both live equally long. A copied
// scene would still point at the particles of the first one.
struct MagnetScene : BeatStyleScene {
    ParticleSystem particles;

    // With no entry given the kind gets no magnet attack at all, which is how the tests reach the
    // fallback values.
    explicit MagnetScene(std::optional<MagnetEntry> entry, bool joined = false) : BeatStyleScene(kNoNamedStyle, joined)
    {
        if (entry) {
            game::BossAttack& magnet = AddAttack(*kind, kMagnet);
            magnet.radius = entry->radius;
            magnet.pull = entry->pull;
            magnet.chance = entry->chance;
        }
        creatures.particles = &particles;
    }

    // The chest the zone and the bits are centred on: 0.55 of the scaled height.
    Vector3 Core() { return Boss().position + Vector3{0.0f, kind->height * Boss().scale * 0.55f, 0.0f}; }
};

TEST(MagnetEffects, WhilePullingTheBossPublishesOneZoneAtItsChest)
{
    struct Case {
        const char* what;
        std::optional<MagnetEntry> entry;
        std::uint8_t attack;
        std::uint8_t step;
        bool zone;
        float radius;
        float pull;
        float share;
    };
    // The share is clamped: 1.5 becomes 1 and -0.2 becomes 0, while 0.35 passes unchanged. Radius
    // and pull are taken as given.
    const Case cases[] = {
        {"no entry: only metal, 22 round at 5", std::nullopt, kMagnet, 1, true, 22.0f, 5.0f, 0.0f},
        {"the entry's values", MagnetEntry{16.0f, 6.0f, 0.35f}, kMagnet, 1, true, 16.0f, 6.0f, 0.35f},
        {"a share above 1 pulls every body fully", MagnetEntry{16.0f, 6.0f, 1.5f}, kMagnet, 1, true, 16.0f, 6.0f,
         1.0f},
        {"a share below 0 pulls only metal", MagnetEntry{16.0f, 6.0f, -0.2f}, kMagnet, 1, true, 16.0f, 6.0f, 0.0f},
        {"not in the wind-up", MagnetEntry{16.0f, 6.0f, 0.35f}, kMagnet, 0, false, 0, 0, 0},
        {"not for another attack", MagnetEntry{16.0f, 6.0f, 0.35f}, 3, 1, false, 0, 0, 0},
    };
    // Host and joined client must publish the same zone, so the whole table runs for both.
    for (const bool joined : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (joined ? " (client)" : " (host)"));
            MagnetScene scene(c.entry, joined);
            // An entry for the other attack, which keeps the list filled where there is no magnet
            // entry and gives the last row an attack of its own.
            AddAttack(*scene.kind, 3);
            scene.PlaceBoss({2.5f, kFloor, -3.5f});
            // A scale other than 1 makes the centre's height depend on it: 0.55 of 1.5 times the
            // kind's height above the feet.
            scene.Boss().scale = 1.5f;
            scene.Attack(c.attack, c.step);
            scene.RunStyle(true);
            const auto& zones = scene.Lists().magnetZones;
            ASSERT_EQ(zones.size(), c.zone ? 1u : 0u);
            if (!c.zone) continue;
            const Vector3 core = scene.Core();
            EXPECT_FLOAT_EQ(zones[0].centre.x, core.x);
            EXPECT_FLOAT_EQ(zones[0].centre.y, core.y);
            EXPECT_FLOAT_EQ(zones[0].centre.z, core.z);
            EXPECT_FLOAT_EQ(zones[0].radius, c.radius);
            EXPECT_FLOAT_EQ(zones[0].pull, c.pull);
            EXPECT_FLOAT_EQ(zones[0].share, c.share);
        }
    }
}

TEST(MagnetEffects, TheBitsStartAroundTheChestAndDriftIntoItInTheColoursOfTheirPull)
{
    struct Case {
        const char* what;
        std::optional<MagnetEntry> entry;
        std::uint8_t step;
        float nearest;
        float farthest;
        bool plain;  // planks rather than magnetite and bamboo
    };
    // Bits start between 3 blocks and 0.6 of the radius: 22 gives 13.2 and 20 gives 12. Radius 5
    // would give 3 as well, leaving no room, so the far end is raised to 4.
    const Case cases[] = {
        {"no entry: 3 to 13.2 out", std::nullopt, 1, 3.0f, 13.2f, false},
        {"radius 5: 3 to 4 out", MagnetEntry{5.0f, 5.0f, 0.2f}, 1, 3.0f, 4.0f, false},
        {"in the wind-up too", MagnetEntry{5.0f, 5.0f, 0.2f}, 0, 3.0f, 4.0f, false},
        {"a pull on every body", MagnetEntry{20.0f, 5.0f, 1.5f}, 1, 3.0f, 12.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MagnetScene scene(c.entry);
        AddAttack(*scene.kind, 3);
        scene.PlaceBoss();
        scene.Attack(kMagnet, c.step);
        for (std::int32_t i = 0; i < 600; ++i) {
            // A boss that finds the zone list full gets no bits either, as the nine-boss test
            // shows. Without this clearing, zones left from earlier passes would fill the list and
            // the bits would stop after a few passes.
            scene.Lists().magnetZones.clear();
            scene.RunStyle(false);
        }
        const auto& bits = scene.particles.particles;
        // The checks below sit in a loop over the bits, so an empty list would pass them all
        // unseen.
        ASSERT_FALSE(bits.empty());
        const Vector3 core = scene.Core();
        for (const Particle& bit : bits) {
            const float out = std::hypot(bit.x - core.x, bit.z - core.z);
            EXPECT_GE(out, c.nearest - 1e-3f);
            EXPECT_LE(out, c.farthest + 1e-3f);
            EXPECT_LE(std::fabs(bit.y - core.y), 1.5f + 1e-3f);
            // Toward the core, give or take the jitter.
            EXPECT_LT((bit.x - core.x) * bit.vx + (bit.z - core.z) * bit.vz, 0.0f);
            // The look follows the pull: a share that clamps to 1 shows planks, a lower one or
            // none shows magnetite and bamboo.
            if (c.plain) {
                EXPECT_EQ(bit.block, blocks::kPlanksSlab);
            } else {
                EXPECT_TRUE(bit.block == blocks::kMagnetite || bit.block == blocks::kBambooPlaced) << int{bit.block};
            }
        }
    }
}

TEST(MagnetEffects, OfNineBossesPullingAtOnceTheNinthGetsNeitherZoneNorBits)
{
    effects_testing::AttackLookScene scene;
    AddAttack(*scene.kind, kMagnet);
    const Vector3 ninth{40.5f, kFloor, 40.5f};
    for (std::int32_t i = 0; i < 9; ++i) {
        // Eight bosses stand in a row at z -20.5, from x -20.5 to 14.5, and the ninth far off at
        // 40.5, 40.5. The sign of z is then enough to tell whose zone or bit it is.
        scene.PlaceBoss(i < 8 ? Vector3{-20.5f + 5.0f * static_cast<float>(i), kFloor, -20.5f} : ninth);
        scene.Attack(kMagnet, 1, 0.0f, 10.0f);
    }
    for (std::int32_t pass = 0; pass < 120; ++pass) {
        scene.Pass();
        // The count has to be 8 after each of the 120 passes, so the zones are renewed and the
        // ninth boss never slips into a freed place.
        ASSERT_EQ(scene.Lists().magnetZones.size(), 8u);
        for (const auto& zone : scene.Lists().magnetZones) EXPECT_LT(zone.centre.z, 0.0f);
    }
    // The nearest of the other eight is about 66 blocks from the ninth, so a bit within 20 blocks
    // could come from the ninth alone.
    EXPECT_EQ(scene.CountParticles([&](const Particle& p) { return std::hypot(p.x - ninth.x, p.z - ninth.z) < 20.0f; }),
              0u);
    // Shows that bits do appear in these passes, so the zero above comes from the limit and not
    // from a scene without particles.
    EXPECT_GT(scene.CountParticles([&](const Particle& p) { return p.z < 0.0f; }), 0u);
}

TEST(MagnetEffects, WithoutAParticleSystemTheZoneStillPulls)
{
    MagnetScene scene(MagnetEntry{16.0f, 6.0f, 0.35f});
    // Undoes what the constructor set. The zone acts on bodies and must not hang on whether there
    // is anything to draw the bits with.
    scene.creatures.particles = nullptr;
    AddAttack(*scene.kind, 3);
    scene.PlaceBoss();
    scene.Attack(kMagnet, 1);
    scene.RunStyle(true);
    EXPECT_EQ(scene.Lists().magnetZones.size(), 1u);
}

}  // namespace
