/*
 * Writes a short world/incursions.json to a temporary folder, loads it with LoadIncursionGroups
 * and compares the tuning and the problem lines. The fixture resets both before each load, so a
 * refused value shows up as the default.
 */
#include "content/incursion_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_registry.h"
#include "inventory_test_items.h"
#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using testing_support::JoinedLines;

class IncursionGroups : public testing::Test {
protected:
    game::ItemRegistry items;
    game::IncursionGroupTuning tuning;
    std::vector<std::string> problems;

    // Reward names are resolved against this registry, so it must be filled before a load.
    void SetUp() override { ASSERT_TRUE(inventory_test::FillTestRegistry(items)); }

    void Load(const std::string& text)
    {
        testing_support::TempFolder folder;
        // A failed write returns from Load only; the calling test goes on with its checks.
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "world" / "incursions.json", text));
        tuning = {};
        problems.clear();
        game::LoadIncursionGroups(folder.Path().string(), items, tuning, problems);
    }
};

// The slot count is cut to a whole number before the range test: 27.8 passes as 27, while 28 is
// refused. A string counts as out of range too. Lines come in a fixed order, not in that of the
// file.
TEST_F(IncursionGroups, NumbersAreRangeTestedAndRelicSlotsTruncated)
{
    struct Case {
        const char* text;
        std::int32_t slots;
        float radius;
        const char* problems;
    };
    const Case cases[] = {
        {R"({"relicSlots": 3.9, "groupRadius": 8})", 3, 8.0f, ""},
        {R"({"relicSlots": 27.8, "groupRadius": 1024})", 27, 1024.0f, ""},
        {R"({"relicSlots": 28, "groupRadius": 7.9})", 4, 128.0f,
         "world/incursions.json: 'groupRadius' fuera de rango\nworld/incursions.json: 'relicSlots' fuera de rango\n"},
        {R"({"relicSlots": "3", "groupHealth": 11, "groupHealthMax": 0.5})", 4, 128.0f,
         "world/incursions.json: 'groupHealth' fuera de rango\nworld/incursions.json: 'groupHealthMax' fuera de rango\n"
         "world/incursions.json: 'relicSlots' fuera de rango\n"},
    };
    for (const Case& c : cases) {
        Load(c.text);
        EXPECT_EQ(tuning.relicSlots, c.slots) << c.text;
        EXPECT_FLOAT_EQ(tuning.groupRadius, c.radius) << c.text;
        EXPECT_EQ(JoinedLines(problems), c.problems) << c.text;
    }
    // Still the last case, whose 11 and 0.5 were refused.
    EXPECT_FLOAT_EQ(tuning.groupHealth, 0.65f);
    EXPECT_FLOAT_EQ(tuning.groupHealthMax, 5.55f);
}

TEST_F(IncursionGroups, RewardsKeepTheItemsThatExist)
{
    // The number 4 is reported with an empty name, while orcs, which is no list, is skipped
    // without a line.
    Load(R"({"rewards": {"goblins": ["gem", "dragon_egg", 4], "orcs": "gem", "goblins": ["ring"]}})");
    EXPECT_EQ(JoinedLines(problems),
              "world/incursions.json: el botín de 'goblins' nombra 'dragon_egg', que no existe\n"
              "world/incursions.json: el botín de 'goblins' nombra '', que no existe\n");
    ASSERT_EQ(tuning.rewards.size(), 1u);
    // Two members of one name append to one list.
    EXPECT_EQ(tuning.rewards.at("goblins"), (std::vector<std::uint16_t>{inventory_test::kGem, inventory_test::kRing}));
}

TEST_F(IncursionGroups, AFileThatIsNoObjectIsLeftToTheEventReader)
{
    for (const char* text : {"[]", R"({"relicSlots": 3,)"}) {
        Load(text);
        EXPECT_TRUE(problems.empty()) << text;
        EXPECT_EQ(tuning.relicSlots, 4) << text;
    }
}

}  // namespace
