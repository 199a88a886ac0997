/*
 * Feeds JSON texts through a temporary file to the travel loader and compares the resulting
 * `TravelRules`. Numbers out of range are pulled to the nearest limit, while unusable input leaves
 * the values the struct already had.
 */
#include "content/travel_values.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

namespace {

using game::TravelRules;

TravelRules LoadText(const std::string& text)
{
    testing_support::TempFolder folder;
    const std::string path = folder.File("xp.json");
    EXPECT_TRUE(testing_support::WriteBytes(path, text));
    TravelRules travel;
    game::LoadTravelValues(path, travel);
    return travel;
}

TEST(TravelValues, NumbersAreClampedIntoTheirRanges)
{
    // Here 7 drops to 5, 51 to 50 and -3 rises to 0, while 0.02 is in range and stays. The
    // neighbouring `levels` key has no effect.
    const TravelRules travel = LoadText(R"({"levels": 5, "travel": {"base": 7, "per100": 0.02, "max": 51,
        "cooldownSeconds": -3}})");
    EXPECT_FLOAT_EQ(travel.base, 5.0f);
    EXPECT_FLOAT_EQ(travel.per100, 0.02f);
    EXPECT_FLOAT_EQ(travel.max, 50.0f);
    EXPECT_FLOAT_EQ(travel.cooldownSeconds, 0.0f);
    // The fixed values are not read from the file.
    EXPECT_FLOAT_EQ(travel.chargeSeconds, 1.5f);
    EXPECT_FLOAT_EQ(travel.combatMemorySeconds, 10.0f);
    EXPECT_FLOAT_EQ(travel.combatDistance, 8.0f);
}

TEST(TravelValues, AnythingElseLeavesTheValues)
{
    // The last text breaks off after a valid `base`: 0.15 must still stand, so nothing is taken
    // from a file that fails to parse.
    const char* const texts[] = {R"({"travel": [1, 2]})", R"({"travel": {"base": "1", "max": null}})", R"([])",
                                 R"({"travel": {"base": 1,)"};
    for (const char* text : texts) {
        const TravelRules travel = LoadText(text);
        EXPECT_FLOAT_EQ(travel.base, 0.15f) << text;
        EXPECT_FLOAT_EQ(travel.per100, 0.01f) << text;
        EXPECT_FLOAT_EQ(travel.max, 0.5f) << text;
        EXPECT_FLOAT_EQ(travel.cooldownSeconds, 300.0f) << text;
    }
    testing_support::TempFolder folder;
    TravelRules missing;
    // A value other than the default 0.15 shows that a missing file leaves the caller's rules
    // alone instead of resetting them.
    missing.base = 2.0f;
    game::LoadTravelValues(folder.File("none.json"), missing);
    EXPECT_FLOAT_EQ(missing.base, 2.0f);
}

}  // namespace
