/*
 * Checks the defaults of a stat block and how one JSON value is read into it by key. Each table
 * case starts from a fresh block: an accepted value must change just the stat its key names, and a
 * refused one must leave the block at its defaults and produce a message.
 */
#include "content/item_stats.h"
#include "support/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::ParseJsonText;

TEST(ItemStats, NewBlockIsZeroButBlockMove)
{
    const game::StatBlock stats;
    for (std::size_t i = 0; i < game::kStatCount; ++i) {
        const auto stat = static_cast<game::StatId>(i);
        EXPECT_EQ(stats[stat], stat == game::StatId::kBlockMove ? 1.0f : 0.0f) << game::StatKey(stat);
    }
    EXPECT_EQ(game::StatKey(game::StatId::kResistHoly), "resistHoly");
}

TEST(ItemStats, KeysAreRangeCheckedAsDoubles)
{
    struct Case {
        const char* key;
        const char* json;
        bool accepted;
        // Starts after the opening quote of the key, which the message does not contain.
        const char* message;  // when refused
    };
    // Limits are inclusive: 0.95 passes for dodge and 0.96 does not. The 1e300 case lies beyond
    // what a float can hold, so the range has to be checked before the value is narrowed. Keys
    // match exactly, including case.
    const Case cases[] = {
        {"armor", "100000", true, ""},
        {"armor", "100001", false, "armor' debe estar entre 0 y 100000"},
        {"dodge", "0.95", true, ""},
        {"dodge", "0.96", false, "dodge' debe estar entre 0 y 0.95"},
        {"damage", "-0.9", true, ""},
        {"damage", "-0.91", false, "damage' debe estar entre -0.9 y 5"},
        {"resistFire", "-1", true, ""},
        {"airTime", "3601", false, "airTime' debe estar entre 0 y 3600"},
        {"glideFall", "0.4", false, "glideFall' debe estar entre 0.5 y 20"},
        // Another kind is out of range, not an unknown key.
        {"armor", "\"5\"", false, "armor' debe estar entre 0 y 100000"},
        {"armor", "1e300", false, "armor' debe estar entre 0 y 100000"},
        {"Armor", "5", false, "Armor' no existe"},
        {"armour", "5", false, "armour' no existe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.json);
        game::StatBlock stats;
        std::string message;
        const data::JsonValue value = ParseJsonText(c.json);
        EXPECT_EQ(game::ReadStatBlock(stats, c.key, value, message), c.accepted);
        if (c.accepted) {
            // Walks the whole block, so a value written to the wrong stat fails as well as one
            // that is lost.
            for (std::size_t i = 0; i < game::kStatCount; ++i) {
                const auto stat = static_cast<game::StatId>(i);
                const float expected = game::StatKey(stat) == c.key ? static_cast<float>(value.number)
                                                                    : game::StatBlock()[stat];
                EXPECT_EQ(stats[stat], expected) << game::StatKey(stat);
            }
        } else {
            EXPECT_EQ(message, c.message);
            EXPECT_EQ(stats.values, game::StatBlock().values) << "a refused value is not stored";
        }
    }
}

}  // namespace
