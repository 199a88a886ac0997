/*
 * Keeps the player's block list and writes player reports. Blocking edits the context's list in
 * place and compares names in their normalised form, while the entry keeps the name as resolved. A
 * report from a joined client is forwarded to the host and also noted locally; elsewhere it is
 * logged, may go to the console and the world's file, and gets a personal copy when the sender is
 * local.
 */
#include "session/play/commands/personal_commands.h"

#include <optional>

#include "core/log.h"
#include "saves/save_files.h"
#include "session/play/commands/chat_dispatch.h"
#include "session/play/commands/command_players.h"
#include "session/play/commands/player_reports.h"
#include "session/play/commands/reply_texts.h"
#include "session/play/commands/world_commands.h"
#include "session/state/commands/command_words.h"
#include "session/state/commands/player_command_records.h"

namespace {

constexpr char kReportUsage[] = "Uso: /reportar jugador motivo";

// The connected player all the words name, else the words themselves.
std::string NamedPlayer(const ChatCommandContext& context, const std::vector<std::string>& words)
{
    // Falling back to the typed words lets a player who is not connected be blocked or unblocked
    // too.
    if (const std::optional<std::int32_t> slot = PlayerNamedBy(context, words, 0, words.size()))
        return MatchedPlayerName(context, *slot);
    return RemoveControlBytes(JoinArguments(words));
}

void ReplyWhetherReportSaved(ChatCommandContext& context, bool saved)
{
    ReplyToCommand(context, saved ? ReportSavedNotice() : std::string(kReportNotSavedReply));
}

void ReportToHost(ChatCommandContext& context, const CommandRun& run)
{
    // Without a connection nothing is forwarded and no local copy is written either, so the player
    // has to repeat the report.
    if (context.network.clientState != LanClientState::kConnected) {
        ReplyToCommand(context, kNoHostReply);
        return;
    }
    ForwardCommandLine(context.network, run.line);
    ReplyToCommand(context, "Tu reporte queda apuntado en el servidor");
    // The arguments are noted as one text here, without splitting the player from the reason as
    // RunReportCommand does for its own line.
    const std::string line = PlayerReportLine(LocalDateTimeText(), context.ownName, JoinArguments(run.arguments),
                                              context.world.name);
    ReplyWhetherReportSaved(context, AppendReportLine(context.player.reportsFolder, kPlayerReportsFile, line));
}

}  // namespace

void RunBlockCommand(ChatCommandContext& context, const CommandRun& run, bool blocking)
{
    // Blocking is personal: what another player asks of this list is not run.
    if (context.senderSlot != 0)
        return;
    std::vector<std::string>& blocked = context.player.blocked;
    const char* usage = blocking ? "Uso: /bloquear jugador" : "Uso: /desbloquear [jugador]";
    if (run.arguments.empty()) {
        // A bare /desbloquear shows the list, while a bare /bloquear has nothing to act on and
        // gets the usage.
        if (blocking)
            ReplyToCommand(context, usage);
        else
            ReplyToCommand(context, blocked.empty() ? std::string("No tienes a nadie bloqueado")
                                                    : FillReply("Bloqueados: {0}", {JoinArguments(blocked)}));
        return;
    }
    const std::string target = NamedPlayer(context, run.arguments);
    const std::string normalised = NormalizeName(target);
    // The resolved name is measured, not the typed words, and a name that normalises to nothing is
    // refused because it could not be told apart from others like it.
    if (normalised.empty() || target.size() > kCommandNameMaxBytes) {
        ReplyToCommand(context, usage);
        return;
    }
    if (normalised == NormalizeName(context.ownName)) {
        ReplyToCommand(context, "No puedes bloquearte a ti");
        return;
    }
    // Erasing first serves both directions. When blocking, it prevents duplicates and frees the
    // old entry before the limit is checked, so blocking a listed name again works even with a
    // full list; the entry just moves to the end.
    std::erase_if(blocked, [&normalised](const std::string& entry) { return NormalizeName(entry) == normalised; });
    if (blocking) {
        if (blocked.size() >= kMaxBlockedNames) {
            ReplyToCommand(context, "Ya tienes 200 bloqueados");
            return;
        }
        blocked.push_back(target);
        ReplyToCommand(context, FillReply("Has bloqueado a {0}: ya no verás su chat ni sus stickers (/desbloquear {0})",
                                          {target}));
    } else {
        ReplyToCommand(context, FillReply("Has desbloqueado a {0}", {target}));
    }
    LogPrintf("Bloqueo: %s %s", blocking ? "bloquea a" : "desbloquea a", target.c_str());
}

void RunReportCommand(ChatCommandContext& context, const CommandRun& run)
{
    const std::vector<std::string>& words = run.arguments;
    if (words.size() < 2) {
        ReplyToCommand(context, kReportUsage);
        return;
    }
    if (context.network.role == LanRole::kClient) {
        ReportToHost(context, run);
        return;
    }
    std::int32_t slot = -1;
    // The search stops before the last word, so at least one word is left as the reason even if
    // every word could belong to a name.
    const std::size_t named = MatchPlayerName(context, words, 0, words.size() - 1, slot);
    const std::string target = named > 0 ? MatchedPlayerName(context, slot) : RemoveControlBytes(words[0]);
    // For "Ana Luz insulta mucho" with "Ana Luz" connected, two words match and the reason is
    // "insulta mucho". If nobody matches, the target is "Ana" and the reason "Luz insulta mucho".
    const std::string reason = RemoveControlBytes(JoinArguments(words, named > 0 ? named : 1));
    const std::string time = LocalDateTimeText();
    const std::string line = WorldReportLine(time, SenderName(context), target, reason);
    // The log gets the line without its last character, while the console and the file get it
    // whole.
    const std::string logged = line.substr(0, line.size() - 1);
    LogPrintf("Reporte: %s", logged.c_str());
    if (context.dedicatedServer && context.output.consoleWrite)
        context.output.consoleWrite("[reporte] " + line);
    // The result of this write is not reported; the notice at the end speaks of the personal copy
    // alone.
    if (context.player.savesWorld)
        AppendReportLine(context.player.worldFolder, kWorldReportsFile, line);
    ReplyToCommand(context, FillReply("Reporte de {0} apuntado. Gracias por avisar", {target}));
    // The personal file belongs to the local player, so a remote sender's report ends with the
    // reply above.
    if (context.senderSlot != 0)
        return;
    const std::string typed = target + " " + reason;
    ReplyWhetherReportSaved(context, AppendReportLine(context.player.reportsFolder, kPlayerReportsFile,
                                                      PlayerReportLine(time, context.ownName, typed, context.world.name)));
}
