/*
 * Loads vehicle lists from a temporary folder and checks the map of records by id, together with
 * the problem lines. Bad fields and bad list items are passed over silently; only a list that
 * can't be found is reported.
 */
#include "content/vehicle_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using testing_support::JoinedLines;

struct Loaded {
    game::VehicleFitMap fits;
    std::vector<std::string> problems;
};

Loaded LoadText(const std::string& text)
{
    testing_support::TempFolder folder;
    EXPECT_TRUE(testing_support::WriteBytes(folder.Path() / "world" / "vehicle_fit.json", text));
    Loaded loaded;
    // Left in the map before the load so that the size and emptiness checks below fail if the
    // loader doesn't clear old records.
    loaded.fits["stale"] = {};
    game::LoadVehicleFit(folder.Path().string(), loaded.fits, loaded.problems);
    return loaded;
}

TEST(VehicleFit, EachObjectGivesOneRecord)
{
    // The bare 7 makes no record and the text height reads as 0. Poses become codes, stand 0 and
    // sit 1, and the unusable 3 also gives 0, so the list keeps its length.
    const Loaded loaded = LoadText(R"({"vehicles": [7, {"id": "carriage", "enclosed": true,
        "cabin": {"width": 2.5, "height": "tall"}, "poses": ["stand", "sit", 3],
        "weight": {"slowPerSize": 0.2}}]})");
    EXPECT_TRUE(loaded.problems.empty());
    ASSERT_EQ(loaded.fits.size(), 1u);
    const game::VehicleFit& fit = loaded.fits.at("carriage");
    EXPECT_TRUE(fit.enclosed);
    EXPECT_FLOAT_EQ(fit.cabinWidth, 2.5f);
    EXPECT_FLOAT_EQ(fit.cabinHeight, 0.0f);
    EXPECT_EQ(fit.seatPoses, (std::vector<std::uint8_t>{0, 1, 0}));
    EXPECT_FLOAT_EQ(fit.slowPerSize, 0.2f);
}

TEST(VehicleFit, ALaterEntryWithTheSameIdWins)
{
    // The second boat replaces the first whole, with no merging: `"yes"` is not a boolean and
    // reads as false, and the earlier `sit` is gone.
    const Loaded loaded = LoadText(R"({"vehicles": [{"id": "boat", "enclosed": true, "poses": ["sit"]},
        {"id": "boat", "enclosed": "yes"}, {"enclosed": true}]})");
    ASSERT_EQ(loaded.fits.size(), 2u);
    EXPECT_FALSE(loaded.fits.at("boat").enclosed);
    EXPECT_TRUE(loaded.fits.at("boat").seatPoses.empty());
    // Without an id the record is kept under the empty text.
    EXPECT_TRUE(loaded.fits.at("").enclosed);
}

TEST(VehicleFit, AMissingListIsOneLineAndAnEmptyMap)
{
    // A wrong key, a wrong type, a wrong root and a parse error all end in the same line.
    const char* const texts[] = {R"({"vehicle": []})", R"({"vehicles": {}})", R"([])", R"({"vehicles": [)"};
    for (const char* text : texts) {
        const Loaded loaded = LoadText(text);
        EXPECT_EQ(JoinedLines(loaded.problems), "world/vehicle_fit.json: falta la lista 'vehicles'\n") << text;
        EXPECT_TRUE(loaded.fits.empty()) << text;
    }
}

}  // namespace
