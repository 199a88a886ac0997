/*
 * Checks the in-memory settings record and the functions that derive values from it. Presets are
 * applied by number, and the matching function looks for the number again from the graphics
 * switches and the view distance, giving 7 when none fits. The plant and creature factors build on
 * this, since both depend on options that a preset changes.
 */
#include "saves/settings.h"

#include <gtest/gtest.h>

#include "saves/key_bindings.h"

namespace {

TEST(Settings, FreshRecordHoldsTheDefaultsAndMatchesTheHighPreset)
{
    const Settings settings;
    EXPECT_EQ(settings.viewDistance, 12);
    EXPECT_EQ(settings.backend, kBackendOpenGL);
    EXPECT_EQ(settings.language, "auto");
    EXPECT_EQ(settings.maxFps, 60);
    EXPECT_FLOAT_EQ(settings.music, 0.65f);
    EXPECT_TRUE(settings.path.empty());
    EXPECT_FALSE(settings.damaged);
    EXPECT_EQ(settings.keys[0], 'W');
    EXPECT_EQ(settings.keys[45], 0);  // pet_release has no key
    EXPECT_EQ(FindMatchingGraphicsPreset(settings.graphics, settings.viewDistance), 3);
}

TEST(Settings, MatchingPresetFollowsTheViewDistanceAndEverySwitch)
{
    Settings settings;
    // Presets 3 and 4 share the default graphics switches and are told apart by view distance
    // alone: 12 gives 3 and 14 gives 4. 13 belongs to neither, and a single changed switch is
    // enough to lose the match.
    settings.viewDistance = 14;
    EXPECT_EQ(FindMatchingGraphicsPreset(settings.graphics, settings.viewDistance), 4);
    settings.viewDistance = 13;
    EXPECT_EQ(FindMatchingGraphicsPreset(settings.graphics, settings.viewDistance), 7);
    settings.viewDistance = 12;
    settings.graphics.horizonKm = 1;
    EXPECT_EQ(FindMatchingGraphicsPreset(settings.graphics, settings.viewDistance), 7);
}

TEST(Settings, CopyOptionsKeepsThePathAndTheDamagedFlag)
{
    Settings from;
    from.language = "en";
    from.fov = 90;
    from.keys[4] = 0;
    // Path and flag describe the file behind the target record, so copying options from a record
    // with another path must not redirect its next save.
    from.path = "elsewhere/settings.json";
    Settings target;
    target.path = "here/settings.json";
    target.damaged = true;
    target.CopyOptions(from);
    EXPECT_EQ(target.language, "en");
    EXPECT_EQ(target.fov, 90);
    EXPECT_EQ(target.keys[4], 0);
    EXPECT_EQ(target.path, "here/settings.json");
    EXPECT_TRUE(target.damaged);
}

TEST(Settings, PresetsSetTheirOptionsAndLeaveTheRest)
{
    Settings settings;
    settings.master = 0.3f;
    settings.keys[0] = 'Z';
    // Presets own this option and put it back to -1, unlike the volume and the key set above.
    settings.creatureRange = 2;
    ApplyGraphicsPreset(settings, 0);
    EXPECT_EQ(FindMatchingGraphicsPreset(settings.graphics, settings.viewDistance), 0);
    EXPECT_EQ(settings.viewDistance, 5);
    EXPECT_EQ(settings.creatureRange, -1);
    EXPECT_EQ(settings.plantLevel, 1);
    EXPECT_TRUE(settings.minimalShading);
    EXPECT_FALSE(settings.meshAO || settings.clouds || settings.critters);
    EXPECT_EQ(settings.lodFrom, 3);
    EXPECT_EQ(settings.lodFarFrom, 8);
    EXPECT_EQ(settings.particles, 0);
    EXPECT_EQ(settings.renderScale, 0.75f);
    EXPECT_EQ(settings.master, 0.3f);
    EXPECT_EQ(settings.keys[0], 'Z');

    ApplyGraphicsPreset(settings, 4);
    EXPECT_EQ(FindMatchingGraphicsPreset(settings.graphics, settings.viewDistance), 4);
    EXPECT_EQ(settings.plantLevel, -1);
    EXPECT_FALSE(settings.minimalShading);
    EXPECT_TRUE(settings.meshAO && settings.clouds && settings.critters);
    EXPECT_EQ(settings.lodFrom, -1);
    EXPECT_EQ(settings.lodFarFrom, -1);
    EXPECT_EQ(settings.particles, 1);
    EXPECT_EQ(settings.renderScale, 1.0f);

    // Render scale depends on its previous value. Preset 4 raised 0.75 to 1 above but leaves 0.8
    // alone, while preset 0 lowers 0.8 to 0.75 and keeps a 0.6 that is already lower.
    settings.renderScale = 0.8f;
    ApplyGraphicsPreset(settings, 4);
    EXPECT_EQ(settings.renderScale, 0.8f);
    ApplyGraphicsPreset(settings, 0);
    EXPECT_EQ(settings.renderScale, 0.75f);
    settings.renderScale = 0.6f;
    ApplyGraphicsPreset(settings, 0);
    EXPECT_EQ(settings.renderScale, 0.6f);
}

TEST(Settings, CustomPresetChangesNothing)
{
    Settings settings;
    settings.viewDistance = 13;
    // Preset 4 would raise exactly this value to 1, so keeping it shows that 7 skips the render
    // scale step as well.
    settings.renderScale = 0.75f;
    settings.plantLevel = 3;
    ApplyGraphicsPreset(settings, 7);
    EXPECT_EQ(settings.viewDistance, 13);
    EXPECT_EQ(settings.renderScale, 0.75f);
    EXPECT_EQ(settings.plantLevel, 3);
    EXPECT_TRUE(SameStateKey(settings.graphics, GraphicsOptions()));
}

TEST(Settings, PlantFactorsByLevel)
{
    const struct {
        std::int32_t level;
        float distance;
        float density;
    } cases[] = {
        {-1, 1.0f, 1.0f}, {0, 0.5f, 0.0f}, {1, 0.5f, 0.25f}, {2, 0.6f, 0.5f}, {3, 1.0f, 1.0f}, {9, 1.0f, 1.0f},
    };
    Settings settings;
    for (const auto& c : cases) {
        settings.plantLevel = c.level;
        EXPECT_EQ(PlantDistanceFactor(settings), c.distance) << c.level;
        EXPECT_EQ(PlantDensityFactor(settings), c.density) << c.level;
    }
    // Preset 1 gives the factors of level 2, and preset 0 those of level 1.
    ApplyGraphicsPreset(settings, 1);
    EXPECT_EQ(PlantDensityFactor(settings), 0.5f);
    EXPECT_EQ(PlantDistanceFactor(settings), 0.6f);
    ApplyGraphicsPreset(settings, 0);
    EXPECT_EQ(PlantDensityFactor(settings), 0.25f);
    EXPECT_EQ(PlantDistanceFactor(settings), 0.5f);
}

TEST(Settings, CreatureRangeFactorFromTheRangeOrTheMatchingPreset)
{
    Settings settings;
    const struct {
        std::int32_t range;
        float factor;
    } fixed[] = {{0, 0.5f}, {1, 1.0f}, {2, 1.5f}, {5, 1.5f}};
    for (const auto& c : fixed) {
        settings.creatureRange = c.range;
        EXPECT_EQ(CreatureRangeFactor(settings), c.factor) << c.range;
    }
    // With the range at -1 the factor comes from whichever preset the record matches.
    const struct {
        std::uint8_t preset;
        float factor;
    } automatic[] = {{0, 0.5f}, {1, 0.6f}, {2, 0.8f}, {3, 1.0f}, {6, 1.0f}};
    for (const auto& c : automatic) {
        ApplyGraphicsPreset(settings, c.preset);
        // The loop above leaves the range at 5, which would force 1.5 if the preset did not reset
        // it.
        ASSERT_EQ(settings.creatureRange, -1);
        // The cast prints the preset as a number; an 8-bit value would be streamed as a character.
        EXPECT_EQ(CreatureRangeFactor(settings), c.factor) << int(c.preset);
    }
    ApplyGraphicsPreset(settings, 2);
    // Preset 2 alone gives 0.8; once nothing matches, the factor is 1.
    settings.graphics.sunRays = 1;  // one more effect: custom
    EXPECT_EQ(CreatureRangeFactor(settings), 1.0f);
}

}  // namespace
