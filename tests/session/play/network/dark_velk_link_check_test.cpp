/*
 * Steps StepDarkVelkLinkCheck through hand-filled LinkCheckFacts and compares both the step it
 * returns and the state left in DarkVelkLinkCheck. That object carries the decision from one call
 * to the next, so each scenario starts with a fresh one and the order of calls inside a test
 * matters. The tests cover a decision taken on the first call, one that waits for an answer, and
 * one held back by the connection or by an ending session.
 */
#include "session/play/network/dark_velk_link_check.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    bool linked;
    bool darkVelkWorld;
    LinkCheckStep step;
    DarkVelkLinkState state;
};

TEST(DarkVelkLinkCheck, TheLinkDecidesWhereTheCharacterPlays)
{
    const Case cases[] = {
        {"linked in another world", true, false, LinkCheckStep::kRefuse, DarkVelkLinkState::kRefused},
        {"linked in Dark Velk", true, true, LinkCheckStep::kNothing, DarkVelkLinkState::kSettled},
        {"unlinked elsewhere", false, false, LinkCheckStep::kNothing, DarkVelkLinkState::kSettled},
        {"unlinked in Dark Velk", false, true, LinkCheckStep::kAsk, DarkVelkLinkState::kAsking},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DarkVelkLinkCheck check;
        LinkCheckFacts facts;
        facts.linked = c.linked;
        facts.darkVelkWorld = c.darkVelkWorld;
        EXPECT_EQ(StepDarkVelkLinkCheck(check, facts, 0.016), c.step);
        EXPECT_EQ(check.state, c.state);
        // The facts have not changed, so a second kAsk or kRefuse here would mean the step repeats
        // every frame.
        EXPECT_EQ(StepDarkVelkLinkCheck(check, facts, 0.016), LinkCheckStep::kNothing) << "decided once";
    }
}

TEST(DarkVelkLinkCheck, TheAnswerSettlesOrRefuses)
{
    for (const bool linked : {true, false}) {
        DarkVelkLinkCheck check;
        LinkCheckFacts facts;
        facts.darkVelkWorld = true;
        ASSERT_EQ(StepDarkVelkLinkCheck(check, facts, 0.016), LinkCheckStep::kAsk);
        // While the question is open the state stays kAsking although linked is still false;
        // linked decides only after it closes.
        facts.questionOpen = true;
        StepDarkVelkLinkCheck(check, facts, 0.016);
        EXPECT_EQ(check.state, DarkVelkLinkState::kAsking);
        facts.questionOpen = false;
        facts.linked = linked;
        StepDarkVelkLinkCheck(check, facts, 0.016);
        EXPECT_EQ(check.state, linked ? DarkVelkLinkState::kSettled : DarkVelkLinkState::kRefused);
    }
}

TEST(DarkVelkLinkCheck, AJoinedClientWaitsASecondConnectedAndAnEndingSessionNothing)
{
    DarkVelkLinkCheck check;
    LinkCheckFacts facts;
    facts.joined = true;
    facts.darkVelkWorld = true;
    EXPECT_EQ(StepDarkVelkLinkCheck(check, facts, 5.0), LinkCheckStep::kNothing) << "not connected yet";
    facts.connected = true;
    EXPECT_EQ(StepDarkVelkLinkCheck(check, facts, 0.5), LinkCheckStep::kNothing);
    // The 5 s before connecting did not count. 0.5 + 0.5 is exactly 1.0 in floating point, so the
    // limit must be exceeded, and the next 0.1 s does that.
    EXPECT_EQ(StepDarkVelkLinkCheck(check, facts, 0.5), LinkCheckStep::kNothing) << "exactly 1 s";
    EXPECT_EQ(StepDarkVelkLinkCheck(check, facts, 0.1), LinkCheckStep::kAsk);

    DarkVelkLinkCheck ending;
    // connected and darkVelkWorld stay true from above, so only ending can hold the question back.
    facts.joined = false;
    facts.ending = true;
    EXPECT_EQ(StepDarkVelkLinkCheck(ending, facts, 0.1), LinkCheckStep::kNothing);
    EXPECT_EQ(ending.state, DarkVelkLinkState::kUnchecked);
}

}  // namespace
