#include "session/frame/network/guest_commands_frame.h"

#include "session/frame/game_session.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/commands/session_commands.h"

// Until its room is built this frame only empties the queues it drains.
void RunGuestCommandsFrame(GameSession& session)
{
    session.lanSession.queues.commandTexts.clear();
    RunSessionCommands(CommandsOf(session), static_cast<float>(session.timing.frameDt));
}

// Until its room is built this frame only empties the queues it drains.
void RunPlayRecordAndHostLossFrame(GameSession& session)
{
    RunRankingMilestones(session.commands, session.character.hero, session.timing.simDt);
}
