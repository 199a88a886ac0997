/*
 * Gathers the session's parts into the records that teleporting and the slash commands work on.
 * TeleporterOf supplies the loading wait as a callback, PlayerCommandRecordsOf wraps that
 * teleporter together with the clock, folders, save callback and evolution records, and
 * TeleportPlayer builds a teleporter for a single move. The callbacks capture the session by
 * reference, so the records must not outlive it.
 */
#include "session/frame/use/teleport_player.h"

#include "core/log.h"
#include "session/frame/game_session.h"
#include "session/frame/session_device.h"
#include "session/frame/opening/loading_wait.h"
#include "session/frame/saving/save_session.h"
#include "session/frame/saving/session_saving.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/commands/teleporting.h"

namespace {

constexpr char kTeleportWaitTitle[] = "Teletransporte";

void WaitForColumnsAround(GameSession& session, const Vector3& centre)
{
    IRenderDevice* device = Device(session);
    // Without a world or a render device the wait is skipped and the caller carries on at once.
    if (session.world.world == nullptr || device == nullptr)
        return;
    std::int64_t lastPump = 0;
    LoadingWaitContext context{*session.world.world, session.world.drawing, device, session.lanSession, lastPump, {}};
    WaitForColumnsLoaded(context, centre, 0.0f, 1.0f, kTeleportWaitTitle);
}

}  // namespace

Teleporter TeleporterOf(GameSession& session)
{
    return Teleporter{session.player,
                      session.use,
                      session.pet.pet,
                      session.world.world.get(),
                      [&session](const Vector3& centre) { WaitForColumnsAround(session, centre); },
                      session.window,
                      &session.upkeep.sounds};
}

PlayerCommandRecords PlayerCommandRecordsOf(GameSession& session)
{
    return PlayerCommandRecords{TeleporterOf(session),
                                session.world.clock,
                                session.character.hero.blocked,
                                session.world.folder,
                                GetLogFolder(),
                                session.world.mayBeSaved && !session.world.folder.empty(),
                                [&session](std::string_view reason) {
                                    // The saving records are built when the save is asked for, not
                                    // when these records are made, so they reflect the session at
                                    // that time.
                                    return SaveAndWaitForTheDisk(SavingOf(session), reason);
                                },
                                EvolutionCommandRecords{session.app, session.items, session.device, session.character,
                                                        session.progression, session.player, session.rules,
                                                        session.farming, session.inventory, session.panels.hudMessages,
                                                        session.panelKeys}};
}

bool TeleportPlayer(GameSession& session, const Vector3& point, bool surfaceSearch)
{
    // Picks the overload that takes a Teleporter, so this is not a call to itself.
    return TeleportPlayer(TeleporterOf(session), point, surfaceSearch);
}
