/*
 * Checks that ParseBiomeName gives a biome's id for its exact name and refuses a capital, a
 * trailing space, a cut name or empty text.
 */
#include "content/biome_names.h"

#include <gtest/gtest.h>

namespace {

TEST(BiomeNames, LookupIsExact)
{
    struct Case {
        const char* text;
        bool found;
        BiomeId id;
    };
    const Case cases[] = {{"ocean", true, 0},          {"jungle", true, 10},    {"flower_meadow", true, 11},
                          {"abyssal_trench", true, 30}, {"worlds_edge", true, 39}, {"Ocean", false, 0},
                          {"ocean ", false, 0},         {"", false, 0},           {"worlds_edg", false, 0}};
    for (const Case& c : cases) {
        // Starts at an id no case expects; 0 would hide an unwritten ocean.
        BiomeId id = 255;
        EXPECT_EQ(ParseBiomeName(c.text, id), c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(id, c.id) << c.text;
        }
    }
}

}  // namespace
