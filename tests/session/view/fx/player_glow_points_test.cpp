#include "session/view/fx/player_glow_points.h"

#include <gtest/gtest.h>

#include <cmath>

#include "creatures/drawing/creature_lights.h"

namespace {

using Lights = std::vector<creatures::GlowLight>;
using Equipment = std::array<game::ItemStack, game::kEquipmentPositions>;

const Vector3 kFeet{10.0f, 70.0f, -4.0f};
constexpr float kHalfTurn = 1.5707963f;

Vector3 At(const creatures::GlowLight& light) { return {light.posX, light.posY, light.posZ}; }

struct GlintRig {
    Equipment equipment{};
    GearGlintView view{equipment, 0, false, true, 20, 0.0f, kFeet, 0.0};

    void Wear(std::uint32_t position, std::uint8_t level)
    {
        equipment[position].item = 1;
        equipment[position].count = 1;
        equipment[position].level = level;
    }
    Lights Glints() const
    {
        Lights lights;
        AppendGearGlintLights(view, lights);
        return lights;
    }
};

TEST(PlayerGlowPoints, EachWornPieceFromLevelSevenGlintsInItsLevelsColourUnlessHiddenOrSeenFromTheEye)
{
    struct Case {
        std::uint32_t position;
        std::uint8_t level;
        std::uint8_t hidden;  // the hidden armour bits
        std::uint8_t glowLevel;
        bool thirdPerson;
        std::size_t glints;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {1, 6, 0, 20, true, 0, 0},           // below the first glinting level
        {1, 7, 0, 20, true, 3, 0xFFD700},    // chest
        {1, 12, 0b0010, 20, true, 0, 0},     // the chest hidden
        {1, 12, 0b1101, 20, true, 3, 0xBF00FF},  // other pieces hidden
        {0, 9, 0, 20, true, 1, 0x00E5FF},    // helmet
        {3, 13, 0, 20, true, 2, 0xFF3300},   // boots
        {8, 11, 0b1111, 20, true, 1, 0xBF00FF},  // the shield is never hidden
        {7, 15, 0b1111, 20, true, 7, 0xFFF0AA},  // wings
        {2, 15, 0, 20, true, 0, 0},          // greaves have no glints
        {1, 7, 0, 6, true, 0, 0},            // the player's glow level is off
        {1, 20, 0, 20, false, 0, 0},         // first person
    };
    for (const Case& c : cases) {
        GlintRig rig;
        rig.Wear(c.position, c.level);
        rig.view.hiddenArmour = c.hidden;
        rig.view.glowLevel = c.glowLevel;
        rig.view.thirdPerson = c.thirdPerson;
        const Lights lights = rig.Glints();
        ASSERT_EQ(lights.size(), c.glints) << c.position << " +" << int(c.level);
        for (const creatures::GlowLight& light : lights) EXPECT_EQ(light.colour, c.colour) << c.position;
    }
}

TEST(PlayerGlowPoints, GlintsSitOnTheBodyTurnedWithTheCameraAndFlickerInSize)
{
    GlintRig rig;
    rig.Wear(0, 9);   // helmet: one point 1.55 up and 0.28 forward
    rig.Wear(1, 13);  // chest: its second point 0.45 right, 1.15 up, 0.05 back
    rig.view.yaw = kHalfTurn;  // facing +x: right is -z
    const Lights lights = rig.Glints();
    ASSERT_EQ(lights.size(), 4u);
    const Vector3 chestRight = At(lights[1]) - kFeet;
    EXPECT_NEAR(chestRight.x, -0.05f, 1e-4f);
    EXPECT_NEAR(chestRight.y, 1.15f, 1e-4f);
    EXPECT_NEAR(chestRight.z, -0.45f, 1e-4f);
    const Vector3 helmet = At(lights[3]) - kFeet;
    EXPECT_NEAR(helmet.x, 0.28f, 1e-4f);
    EXPECT_NEAR(helmet.z, 0.0f, 1e-4f);
    // At the clock 0 the helmet's flicker is 0.72 + 0.28 sin 2.5; levels up to 10 glint at 0.95.
    const float flicker = 0.72f + 0.28f * std::sin(2.5f);
    EXPECT_NEAR(lights[3].radius, 0.95f * 0.38f * flicker, 1e-5f);
    EXPECT_NEAR(lights[3].intensity, 0.85f * flicker, 1e-5f);
    EXPECT_NEAR(lights[0].radius, 1.1f * 0.4f * 0.72f, 1e-5f) << "the chest's first point has no phase";

    // The shield glints before the chest while raised, at the left side while it hangs.
    GlintRig shield;
    shield.Wear(8, 7);
    const Vector3 hanging = At(shield.Glints()[0]) - kFeet;
    shield.view.shieldRaised = true;
    const Vector3 raised = At(shield.Glints()[0]) - kFeet;
    EXPECT_NEAR(hanging.x, -0.55f, 1e-4f);
    EXPECT_NEAR(hanging.z, 0.12f, 1e-4f);
    EXPECT_NEAR(raised.x, -0.28f, 1e-4f);
    EXPECT_NEAR(raised.z, 0.4f, 1e-4f);
}

TEST(PlayerGlowPoints, FromLevelSixteenTheGlintColourCyclesOnceEveryTwoThirdsOfASecond)
{
    const auto colourAt = [](double seconds) {
        GlintRig rig;
        rig.Wear(0, 16);
        rig.view.realTime = seconds;
        return rig.Glints().at(0).colour;
    };
    const auto channels = [](std::uint32_t c) { return std::array<int, 3>{int(c >> 16), int(c >> 8 & 255), int(c & 255)}; };
    for (const double start : {0.1, 0.45, 3.2}) {
        const auto first = channels(colourAt(start));
        const auto cycled = channels(colourAt(start + 2.0 / 3.0));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(first[i], cycled[i], 1) << start;
        EXPECT_NE(colourAt(start), colourAt(start + 1.0 / 3.0)) << "half way round it is another colour";
    }
}

Lights Burst(float timer, std::int32_t stage)
{
    Lights lights;
    AppendEvolutionBurstLights({timer, 0x78DCFF, stage, 0.0, kFeet}, lights);
    return lights;
}

float Across(const creatures::GlowLight& light)
{
    return std::hypot(light.posX - kFeet.x, light.posZ - kFeet.z);
}

TEST(PlayerGlowPoints, TheEvolutionBurstChargesThenBlastsOutAsFarAsItsStageReaches)
{
    EXPECT_TRUE(Burst(-1.0f, 0).empty()) << "no ceremony";

    // The charge at half way: 3 spirals of 12, a closing ring of 28 and the white heart.
    const Lights charge = Burst(0.8f, 0);
    ASSERT_EQ(charge.size(), 36u + 28u + 1u);
    EXPECT_EQ(charge[0].colour, 0x78DCFFu);
    EXPECT_NEAR(Across(charge[36]), 0.5f * 4.5f + 0.7f, 1e-4f);
    EXPECT_NEAR(charge[36].posY, kFeet.y + 0.25f, 1e-4f);
    EXPECT_EQ(charge.back().colour, 0xFFFFFFu);
    EXPECT_NEAR(charge.back().radius, 2.2f * 0.25f + 0.6f, 1e-4f);

    // Early in the blast the two flashes come first; later only the rings, column and sparks.
    const Lights flash = Burst(1.6f + 0.16f, 2);
    ASSERT_EQ(flash.size(), 2u + 44u + 30u + 16u + 20u);
    EXPECT_EQ(flash[0].colour, 0xFFFFFFu);
    EXPECT_NEAR(flash[0].radius, (3.5f + 3.0f) * (1.0f - 0.1f / 0.3f) + 0.5f, 1e-4f);
    struct Case {
        std::int32_t stage;
        float ring;  // the outer ring's radius three quarters through the blast
    };
    for (const Case c : {Case{0, 11.0f * 0.6f * 0.75f + 0.6f}, Case{2, 11.0f * 0.75f + 0.6f}}) {
        const Lights late = Burst(1.6f + 1.2f, c.stage);
        ASSERT_EQ(late.size(), 44u + 30u + 16u + 20u) << c.stage;
        EXPECT_NEAR(Across(late[0]), c.ring, 1e-3f) << c.stage;
        EXPECT_NEAR(late[0].intensity, 0.25f, 1e-4f) << "fading";
    }
}

}  // namespace
