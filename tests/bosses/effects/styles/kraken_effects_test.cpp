// The kraken's geometry on a joined client: which plasma jets the strike point sees and the
// clearance ring of the four origins. The host's script measures both; the pass leaves them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bosses/effects/styles/star_scene.h"
#include "creatures/ai/point_patterns.h"

namespace {

using star_testing::AddAttack;
using star_testing::StarScene;

constexpr std::uint8_t kFourOrigins = 154;
constexpr std::uint8_t kPlasmaWater = 156;
constexpr float kFloor = StarScene::kFloor;
constexpr std::uint32_t kUntouched = 0xA5A5A5A5u;

TEST(KrakenHazards, AClientFindsTheJetsTheStrikePointSees)
{
    struct Case {
        const char* what;
        bool client;
        std::uint32_t count;
        bool blockJetTwo;
        std::uint32_t mask;
    };
    const Case cases[] = {
        {"every jet in the open", true, 6, false, 0x3Fu},
        {"sixteen at most", true, 20, false, 0xFFFFu},
        {"one at least", true, 0, false, 0x1u},
        {"a pillar before the third jet", true, 6, true, 0x3Fu & ~0x4u},
        {"the host leaves its script's mask", false, 6, false, kUntouched},
    };
    for (const Case& c : cases) {
        StarScene scene(star_testing::kKrakenStyle, &game::KrakenHazards);
        if (c.client) scene.JoinAsClient();
        AddAttack(*scene.kind, kPlasmaWater).count = c.count;
        scene.PlaceBoss({0.5f, kFloor + 8.0f, 0.5f});
        const Vector3 strike{0.5f, kFloor, 0.5f};
        if (c.blockJetTwo) {
            // Half way from the strike point to the jet, in the line of sight and no other.
            const Vector3 jet = creatures::SpiralPoint(strike, 0.0f, 2);
            const auto x = static_cast<std::int32_t>(std::floor(0.5f * (strike.x + jet.x)));
            const auto z = static_cast<std::int32_t>(std::floor(0.5f * (strike.z + jet.z)));
            for (std::int32_t y = 64; y <= 67; ++y) scene.Put(x, y, z, blocks::kStone);
        }
        scene.Boss().boss.seaScripts.openColumns = kUntouched;
        scene.Attack(kPlasmaWater, 0);
        scene.Aim(strike);
        scene.Run(true);
        EXPECT_EQ(scene.Boss().boss.seaScripts.openColumns, c.mask) << c.what;
    }
}

TEST(KrakenHazards, AClientScansTheFourOriginsClearanceAsTheAttackStarts)
{
    for (const bool client : {true, false}) {
        StarScene scene(star_testing::kKrakenStyle, &game::KrakenHazards);
        if (client) scene.JoinAsClient();
        AddAttack(*scene.kind, kFourOrigins).radius = 10.0f;
        scene.PlaceBoss();
        scene.Boss().boss.clearanceRing.fill(7);
        scene.Attack(kFourOrigins, 0);
        scene.Aim({0.5f, kFloor, 8.5f});
        scene.Run(true);
        EXPECT_EQ(scene.Boss().boss.clearanceRing[0], client ? 40 : 7) << client;
    }
}

}  // namespace
