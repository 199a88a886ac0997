#pragma once

#include <string>
#include <vector>

#include "session/rules/rule_records.h"

// The rules of one session: the rule records read at set-up and the load problems.
// The day length goes into the world's clock (SessionWorld::clock).

struct SessionRuleState {
    game::SessionRules files;  // vitals, stall, the challenge table and the other loaded rules
    game::SessionTuning tuning;
    game::TravelRules travel;
    game::SleepRules sleep;
    game::SessionChallenge challenge;
    std::vector<std::string> problems;  // the load problem lines
};
