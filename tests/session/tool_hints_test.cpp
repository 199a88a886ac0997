/*
 * Checks which hint wins for a seated or standing player, and how far the hint line drops as boxes
 * appear above it.
 */
#include "session/play/tools/tool_hints.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolHints, SittingComesBeforeTheAimedThingsVerb)
{
    struct Case {
        bool seated;
        const char* verb;
        const char* hint;
    };
    const Case cases[] = {
        {true, "abrir", "E o moverse: levantarse"},
        {false, "abrir", "E abrir"},
        {false, "", ""},
    };
    for (const Case& c : cases) {
        HintFacts facts;
        facts.seated = c.seated;
        facts.useVerb = c.verb;
        facts.placeKey = "E";
        EXPECT_EQ(SituationHint(facts), c.hint) << c.verb;
    }
}

TEST(ToolHints, TheHintLineStandsUnderTheNameBoxAndTheCropLine)
{
    constexpr float kLine = 20.0f;
    EXPECT_FLOAT_EQ(HintLineDrop(false, false, kLine), 22.0f);
    EXPECT_FLOAT_EQ(HintLineDrop(true, false, kLine), 0.85f * kLine + 32.0f);
    // With a line of 20 the drops are 22 with nothing above, 17 + 32 = 49 under the name box, and
    // 49 + 15 + 6 = 70 with the crop line as well.
    EXPECT_FLOAT_EQ(HintLineDrop(true, true, kLine), 0.85f * kLine + 32.0f + 0.75f * kLine + 6.0f);
}

}  // namespace
