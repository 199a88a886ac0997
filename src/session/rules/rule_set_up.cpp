/*
 * Runs the rule phases on a whole session, handing each the parts it works on. Problems found
 * while setting up the character go into the same list as the rules' own.
 */
#include "session/rules/rule_set_up.h"

#include "session/game_session.h"
#include "session/rules/rule_phases.h"

namespace {

constexpr int kWorldJsonRead = 1;

}  // namespace

void RunCharacterStatePhase(GameSession& session)
{
    SetUpCharacterState(session.character, session.app, session.rules.problems);
}

void RunWorldRulesPhase(GameSession& session)
{
    // Any other load result counts as a world that wasn't read.
    const bool worldWasRead = session.world.opening.worldLoadResult == kWorldJsonRead;
    SetUpWorldRules(session.rules, session.world, session.character, session.app, session.start,
                    session.flow.joinedAsClient, worldWasRead);
}

void RunRuleFilesPhase(GameSession& session)
{
    LoadSessionRuleFiles(session.rules, session.app);
    BuildSessionItemBook(session.rules, session.character, session.app, {}, {});
}

void RunRestoredProgressPhase(GameSession& session)
{
    RestoreSavedProgress(session.character, session.rules, session.world, session.app);
}
