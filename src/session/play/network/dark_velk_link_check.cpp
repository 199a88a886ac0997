/*
 * Runs the link check as a small state machine, stepped once per frame. The unchecked state leads
 * to settled, refused or asking, and only asking moves on again. The returned step is for the
 * caller to carry out.
 */
#include "session/play/network/dark_velk_link_check.h"

namespace {

constexpr double kJoinedWaitSeconds = 1.0;

}  // namespace

LinkCheckStep StepDarkVelkLinkCheck(DarkVelkLinkCheck& check, const LinkCheckFacts& facts, double frameSeconds)
{
    if (check.state == DarkVelkLinkState::kAsking) {
        // Once the question is closed, the link alone decides the outcome.
        if (!facts.questionOpen)
            check.state = facts.linked ? DarkVelkLinkState::kSettled : DarkVelkLinkState::kRefused;
        return LinkCheckStep::kNothing;
    }
    if (check.state != DarkVelkLinkState::kUnchecked || facts.ending)
        return LinkCheckStep::kNothing;
    if (facts.joined) {
        if (!facts.connected)
            return LinkCheckStep::kNothing;
        // Only connected frames add up; a break pauses the wait without resetting it.
        check.connectedSeconds += frameSeconds;
        if (check.connectedSeconds <= kJoinedWaitSeconds)
            return LinkCheckStep::kNothing;
    }
    if (facts.linked && !facts.darkVelkWorld) {
        check.state = DarkVelkLinkState::kRefused;
        return LinkCheckStep::kRefuse;
    }
    if (facts.linked || !facts.darkVelkWorld) {
        check.state = DarkVelkLinkState::kSettled;
        return LinkCheckStep::kNothing;
    }
    check.state = DarkVelkLinkState::kAsking;
    return LinkCheckStep::kAsk;
}
