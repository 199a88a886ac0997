// The first-steps panel's rows: the guide steps still to do that are shown at once, each with
// its progress, and how many of all the steps are done.
#pragma once

#include "session/view/hud/hud_status.h"

struct Settings;
struct SessionCharacter;
struct SessionRuleState;

GuidePanelView GuideGoals(const SessionCharacter& character, const SessionRuleState& rules, const Settings* settings);
