/*
 * Runs one rule through a table of places and checks that either biome may match while temperature
 * and humidity must both lie in range.
 */
#include "models/spawn_rule.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(SpawnRule, EitherBiomeAndBothRangesInclusive)
{
    SpawnRule rule;
    // Bits 3 and 63 stand for those biome ids. Ids 64 and 67 must not wrap round: 67 modulo 64 is
    // 3, which is allowed.
    rule.biomes = (std::uint64_t{1} << 3) | (std::uint64_t{1} << 63);
    rule.temperatureMin = -0.2f;
    rule.temperatureMax = 0.5f;
    rule.humidityMin = 0.0f;
    rule.humidityMax = 0.8f;
    // Comparisons with NaN are false, so an undefined temperature must count as outside.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::uint32_t a, b;
        float temperature, humidity;
        bool match;
    };
    const Case cases[] = {
        {"first biome", 3, 7, 0.0f, 0.4f, true},
        {"second biome", 7, 63, 0.0f, 0.4f, true},
        {"neither biome", 2, 7, 0.0f, 0.4f, false},
        {"biome ids of 64 and more", 64, 67, 0.0f, 0.4f, false},
        {"temperature at the maximum", 3, 3, 0.5f, 0.4f, true},
        {"temperature at the minimum", 3, 3, -0.2f, 0.4f, true},
        {"too warm", 3, 3, 0.51f, 0.4f, false},
        {"humidity at both ends", 3, 3, 0.0f, 0.8f, true},
        {"too dry", 3, 3, 0.0f, -0.01f, false},
        {"undefined temperature", 3, 3, nan, 0.4f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesMaskAndRange(rule, c.a, c.b, c.temperature, c.humidity), c.match) << c.name;
    }
}

}  // namespace
