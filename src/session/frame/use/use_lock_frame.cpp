#include "session/frame/use/use_lock_frame.h"

#include "session/frame/game_session.h"
#include "session/play/combat/combat_context.h"
#include "session/play/use/use_locks.h"

void RunUseLocks(GameSession& session)
{
    KeepUseLocks(session.use.locks, session.lanSession, session.use.panels,
                 static_cast<float>(session.timing.frameDt), session.panels.hudMessages,
                 OwnPlayerSlot(session.lanSession));
}
