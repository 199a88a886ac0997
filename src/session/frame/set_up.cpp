#include "session/frame/set_up.h"

#include "core/log.h"
#include "net/server_config.h"
#include "session/game_session.h"
#include "session/opening/world_opening.h"
#include "session/rules/rule_set_up.h"

namespace {

WorldOpeningRequest OpeningRequestOf(const GameSession& session)
{
    WorldOpeningRequest request;
    request.mode = session.start.mode;
    request.worldFolder = session.start.worldFolder;
    request.noSave = session.flow.noSave;
    request.dedicatedServer = session.server.config != nullptr;
    if (session.server.config != nullptr)
        request.serverWorldName = session.server.config->world;
    request.playerName = session.character.playerName;
    return request;
}

}  // namespace

bool RunSetUpPhases(GameSession& session)
{
    std::vector<std::string>& problems = session.rules.problems;
    // The world: its record, lock and clock; the World itself, the placement and the
    // wait for the columns come with the opening.
    if (OpenWorldRecord(OpeningRequestOf(session), session.world, problems, session.app.notice) ==
        WorldOpenResult::Refused)
        return false;
    const std::string dataFolder = session.app.dataFolder != nullptr ? *session.app.dataFolder : std::string();
    LoadOpeningClock(dataFolder, session.world, session.rules.sleep, problems);
    session.world.worldPlaySeconds = session.world.info.playSeconds;

    // The rules: the character's session state, the world's rules with the challenge, the
    // rule files with the item book, then the progress the character brought back. The
    // character load, the World, the placement and the column wait come with the opening.
    RunCharacterStatePhase(session);
    RunWorldRulesPhase(session);
    RunRuleFilesPhase(session);
    RunRestoredProgressPhase(session);

    for (const std::string& line : problems)
        LogPrintf("%s", line.c_str());
    return true;
}
