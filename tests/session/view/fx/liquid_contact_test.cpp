/*
 * Checks the Spanish names that HardenedBlockName gives four blocks; std::string makes the
 * comparison one of text, and a failing row prints its block as a number.
 */
#include "session/view/fx/liquid_contact.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LiquidContact, TheProbeNamesTheBlockTheMeetingLeft)
{
    struct Case {
        BlockId block;
        const char* name;
    };
    const Case cases[] = {
        {blocks::kObsidian, "obsidiana"},
        {blocks::kCobblestone, "adoquín"},
        {blocks::kStone, "piedra"},
        {blocks::kDuskObsidian, "piedra"},  // anything else reads as stone
    };
    for (const Case& c : cases) EXPECT_EQ(std::string(HardenedBlockName(c.block)), c.name) << int(c.block);
}

}  // namespace
