/*
 * Runs the networked part of a frame that concerns commands and records: the traffic log, the
 * command lines, the play time, the loss of the host and the question whether a character may play
 * in this world. The link check's state ties the last parts together, since play time counts only
 * once it is settled. A refused character leaves through the shared flow, with a notice for the
 * menu.
 */
#include "session/frame/network/guest_commands_frame.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/log.h"
#include "creatures/autopilot.h"
#include "creatures/world/creature_world.h"
#include "net/udp_transport.h"
#include "platform/app_window.h"
#include "rules/difficulty.h"
#include "session/frame/game_session.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/commands/session_commands.h"
#include "session/play/network/dark_velk_link_check.h"
#include "session/play/network/guest_command_texts.h"
#include "session/play/network/host_loss.h"
#include "session/play/network/net_log.h"
#include "session/play/network/play_record.h"
#include "session/view/panels/session_dialog.h"

namespace {

std::uint32_t ListedPlayers(const LanSession& lan)
{
    // The list also holds unused entries, so its size would count too many players.
    const auto& list = lan.PlayerList();
    return static_cast<std::uint32_t>(
        std::count_if(list.begin(), list.end(), [](const LanPlayerListEntry& entry) { return entry.used; }));
}

}  // namespace

// Every 10 s with VELK_NET_LOG set: the traffic, the players and the creatures, with the bot's
// state and position when this program is the test bot.
void RunNetworkLogFrame(GameSession& session)
{
    NetLogFacts facts;
    facts.bytesSent = LanBytesSent();
    facts.bytesReceived = LanBytesReceived();
    facts.players = ListedPlayers(session.lanSession);
    // Before a creature world exists both counts keep their defaults, and the line can still be
    // written.
    if (const creatures::CreatureWorld* creatureWorld = session.world.creatureWorld.get()) {
        facts.awakeCreatures = creatureWorld->aiCount;
        facts.sleepingCreatures = creatureWorld->frozenCount;
    }
    if (session.app.autopilot != nullptr)
        facts.bot = NetLogBot{std::string(AutopilotStateName(*session.app.autopilot)),
                              session.player.playerBody.position};
    const std::optional<std::string> line =
        StepNetLog(session.network.guestCommands.netLog, facts, session.timing.frameDt, NetLogWanted());
    if (line)
        LogPrintf("%s", line->c_str());
}

namespace {

bool DedicatedServer(const GameSession& session) { return session.server.config != nullptr; }

void AddFramePlayTime(GameSession& session)
{
    // Play time is added before this frame's link check, so a check that settles now starts
    // counting with the next frame.
    if (session.network.guestCommands.link.state != DarkVelkLinkState::kSettled || DedicatedServer(session))
        return;
    RankingRecord& ranking = session.character.hero.ranking;
    const bool joined = session.flow.joinedAsClient;
    const PlayPlace place{session.rules.challenge.challenge, session.hosting.worldId, joined};
    // When the record does not take the time, the milestones still run, but with zero seconds.
    const double counted = AddPlayTime(ranking, place, session.timing.simDt) ? session.timing.simDt : 0.0;
    // Only the world's own session marks its record; for a guest the world belongs to the host.
    if (RunRankingMilestones(session.commands, session.character.hero, counted) && !joined)
        MarkWorldCheats(ranking, session.world.info.cheats, session.world.info.creative);
}

void RefuseLinkedCharacter(GameSession& session)
{
    const std::string& name = session.character.playerName;
    session.app.notice = "«" + name + "» está enlazado a Dark Velk: solo puede jugar en mundos Dark Velk";
    const std::string world(game::ChallengeDisplayName(session.rules.challenge.challenge));
    LogPrintf("Dark Velk: %s está enlazado y este mundo es %s: al menú", name.c_str(), world.c_str());
    // The character is not written on the way out, so this short visit leaves no trace in its
    // file. The leave request is read back as the ending fact by the next link check.
    session.character.load.saveCharacterAtExit = false;
    session.flow.leaveRequested = true;
}

void AskForTheLink(GameSession& session)
{
    std::vector<MenuEntry> entries;
    entries.push_back({"Enlazar a Dark Velk",
                       "Desde ahora este personaje solo podrá jugar en mundos Dark Velk, también en servidores, y sin "
                       "trucos ni creativo. Cuenta para el ranking de Dark Velk",
                       true});
    entries.push_back({"Salir", "Vuelve al menú sin enlazarlo", true});
    OpenSessionDialog(session.menus.dialog, DialogPurpose::kDarkVelkLink, "Dark Velk: enlazar el personaje",
                      std::move(entries));
    // Input is reset as the question opens, so that keys or buttons held in play do not answer it.
    if (session.window != nullptr)
        session.window->ResetInput();
    LogPrintf("Dark Velk: aviso de enlace para %s", session.character.playerName.c_str());
}

void RunLinkCheck(GameSession& session)
{
    DarkVelkLinkCheck& check = session.network.guestCommands.link;
    // A dedicated server plays no character of its own.
    if (DedicatedServer(session)) {
        check.state = DarkVelkLinkState::kSettled;
        return;
    }
    const SessionDialog& dialog = session.menus.dialog;
    LinkCheckFacts facts;
    facts.joined = session.flow.joinedAsClient;
    facts.connected = session.lanSession.ClientState() == LanClientState::kConnected;
    facts.ending = session.flow.leaveRequested;
    facts.linked = session.character.hero.ranking.hardLinkPresent;
    facts.darkVelkWorld = session.rules.challenge.challenge == game::kHardChallenge;
    // Another open dialog does not count as the question, so the purpose is compared as well.
    facts.questionOpen = dialog.open && dialog.purpose == DialogPurpose::kDarkVelkLink;
    switch (StepDarkVelkLinkCheck(check, facts, session.timing.frameDt)) {
    case LinkCheckStep::kRefuse: RefuseLinkedCharacter(session); break;
    case LinkCheckStep::kAsk: AskForTheLink(session); break;
    case LinkCheckStep::kNothing: break;
    }
    // The state is read after the step, so a question opened in this frame already protects the
    // player. While it stands the grace is topped up every frame; the max keeps a longer grace
    // from being cut short.
    if (check.state == DarkVelkLinkState::kAsking) {
        float& grace = session.player.playerCombat.graceTimer;
        grace = std::max(grace, kLinkQuestionGraceSeconds);
    }
}

}  // namespace

void RunGuestCommandsFrame(GameSession& session)
{
    // The received lines are taken first, so the guests' commands run in the frame in which they
    // are picked up.
    TakeReceivedCommandTexts(session.lanSession.queues, session.commands.received.commandTexts);
    RunSessionCommands(CommandsOf(session), static_cast<float>(session.timing.frameDt));
}

void RunPlayRecordAndHostLossFrame(GameSession& session)
{
    // The order is kept on purpose: a host loss seen here can already request the leave that the
    // link check reads as ending.
    AddFramePlayTime(session);
    WatchForHostLoss({session.lanSession, session.flow, session.app.notice});
    RunLinkCheck(session);
}
