/*
 * Checks that block names are read from JSON into a table indexed by block id, and that text of
 * the wrong shape is refused.
 */
#include "session/hud/block_display_names.h"

#include <gtest/gtest.h>

#include "world/block_ids.h"

namespace {

TEST(BlockDisplayNames, KnownBlocksWithTextsAreNamedAndTheRestSkipped)
{
    BlockDisplayNames names;
    names[blocks::kFire] = "kept";
    // Unusable entries do not fail the parse: magma's number leaves its name empty, and fire,
    // absent here, keeps its earlier one.
    ASSERT_TRUE(ParseBlockDisplayNames(
        R"({"names": {"water": "Agua", "Water": "wrong case", "no_such_block": "x", "magma": 3}, "other": 1})", names));
    EXPECT_EQ(names[blocks::kWater], "Agua");
    EXPECT_TRUE(names[blocks::kMagma].empty());
    EXPECT_EQ(names[blocks::kFire], "kept");
}

TEST(BlockDisplayNames, MalformedTextOrMissingNamesIsRefused)
{
    for (const char* text : {"{", R"({"nombres": {}})", R"({"names": ["water"]})", "[]"}) {
        BlockDisplayNames names;
        EXPECT_FALSE(ParseBlockDisplayNames(text, names)) << text;
        EXPECT_TRUE(names[blocks::kWater].empty()) << text;
    }
}

}  // namespace
