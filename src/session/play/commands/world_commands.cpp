/*
 * Answers the chat commands for help, position, seed, the cheats switch, kicking, saving and
 * operators. What a command may do depends on two things: the network role, which tells a joined
 * client from a host, and the sender's slot, where 0 is the host and another number is a player
 * whose command is carried out for him. Cheats and operators are changed directly in
 * context.world. Results and refusals go back through ReplyToCommand, and SaveWorldFor also
 * reports a failed save that way.
 */
#include "session/play/commands/world_commands.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/log.h"
#include "net/lan_hosting.h"
#include "session/play/commands/chat_dispatch.h"
#include "session/play/commands/command_players.h"
#include "session/play/commands/reply_texts.h"
#include "session/play/commands/teleport_command.h"
#include "session/state/commands/command_words.h"
#include "session/state/commands/player_command_records.h"
#include "session/state/commands/ranking_marks.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/world_clock.h"

namespace {

// Each entry is sent as a reply of its own. The two literals starting at "Con trucos" have no
// comma between them, so they form one entry and count once toward the eight.
constexpr std::array<std::string_view, 8> kHelpLines{
    "Comandos: /ayuda, /donde, /semilla, /trucos si|no, /evo",
    "Para todos: /bloquear jugador, /desbloquear [jugador], /reportar jugador motivo",
    "Con trucos: /tp x y z | cama | inicio, /dar objeto [n], /curar, /volar [si|no], /hora 0-24|dia|noche, "
    "/clima auto|despejado|lluvia|nieve|tormenta, /creativo",
    "Las coordenadas aceptan ~ (donde estás): /tp ~ ~10 ~",
    "Para probar mods: /spawn bicho [nivel] [cantidad], /rareza común|poco común|rara|épica|legendaria|mítica",
    "Para probar el fuego (con trucos): /fuego [x y z], /fuego apagar",
    "Del anfitrión: /op jugador [quitar] | lista, /echar jugador, /guardar, /tp jugador [jugador]",
    "Operadores (/op), sin /trucos: /volar, /tp, /dar, /creativo (sólo para ti), /hora, /clima, /echar, /guardar y /op",
};
// Sent to the player who gains the rights. It names the same commands as the last help line, so
// the two have to change together.
constexpr char kOperatorGranted[] =
    "Ahora eres operador: /volar, /tp, /dar, /creativo (sólo para ti), /hora, /clima, /echar, /guardar y /op";
constexpr char kOperatorUsage[] = "Uso: /op jugador [quitar] o /op lista";

// Tells the role alone, not whether the link is up; code that sends to the host tests clientState
// as well.
bool JoinedClient(const ChatCommandContext& context) { return context.network.role == LanRole::kClient; }

// The caller folds the word first and the list is written in lower case, as the comparison is
// exact.
bool IsOneOf(std::string_view folded, std::initializer_list<std::string_view> words)
{
    return std::find(words.begin(), words.end(), folded) != words.end();
}

// The connected player all the words name.
std::optional<std::int32_t> ConnectedPlayerNamedBy(const ChatCommandContext& context,
                                                   const std::vector<std::string>& words)
{
    return PlayerNamedBy(context, words, 0, words.size());
}

std::string JoinedWith(const std::vector<std::string>& names, std::string_view separator)
{
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty())
            joined += separator;
        joined += name;
    }
    return joined;
}

// True once the save's files are on the disk; a failed save answers with its failure line.
bool SaveWorldFor(ChatCommandContext& context, std::string_view reason)
{
    // With no save hook there is nothing to fail, so the caller goes on as after a good save.
    if (!context.player.saveSession)
        return true;
    // The hook returns the failure text itself, and an empty text means the save worked.
    const std::string failure = context.player.saveSession(reason);
    if (failure.empty())
        return true;
    ReplyToCommand(context, failure);
    return false;
}

}  // namespace

void RunHelpCommand(ChatCommandContext& context)
{
    for (const std::string_view line : kHelpLines)
        ReplyToCommand(context, line);
    if (JoinedClient(context) && context.clientOperator)
        ReplyToCommand(context, "Eres operador en esta partida");
}

void RunWhereCommand(ChatCommandContext& context)
{
    const Vector3 body = context.player.teleporter.player.playerBody.position;
    // The height is on the scale /tp reads, so world height 70 is shown as 6 and typing 6 leads
    // back to 70.
    ReplyToCommand(context, FillReply("Estás en {0}, {1}, {2} (día {3})",
                                      {ShownCoordinate(body.x), ShownCoordinate(body.y - kShownHeightOffset),
                                       ShownCoordinate(body.z), std::to_string(context.player.clock.Day())}));
}

void RunSeedCommand(ChatCommandContext& context)
{
    ReplyToCommand(context, FillReply("Semilla del mundo: {0}", {std::to_string(context.world.seed)}));
}

void RunCheatsSwitchCommand(ChatCommandContext& context, const CommandRun& run)
{
    // Tested before the arguments, so a joined client gets this answer even when it only asks for
    // the state.
    if (JoinedClient(context)) {
        ReplyToCommand(context, "Los trucos los activa el anfitrión");
        return;
    }
    if (run.arguments.empty()) {
        ReplyToCommand(context, context.world.cheats ? "Los trucos están activados (/trucos no para quitarlos)"
                                                     : "Los trucos están desactivados (/trucos si para activarlos)");
        return;
    }
    // Words outside this list switch the cheats off, not just "no".
    const bool on = IsOneOf(ToLowerAscii(run.arguments[0]), {"si", "on", "yes", "1"});
    // Only switching on can be refused; switching off goes through in a Dark Velk world too.
    if (on && context.darkVelkWorld && !DarkVelkTestCheatsAllowed(context.ranking)) {
        ReplyToCommand(context, "Dark Velk no permite trucos");
        return;
    }
    context.world.cheats = on;
    ReplyToCommand(context, on ? "Trucos activados en este mundo" : "Trucos desactivados");
}

void RunKickCommand(ChatCommandContext& context, const CommandRun& run)
{
    if (context.network.role != LanRole::kHost) {
        ReplyToCommand(context, "No hay nadie más en la partida");
        return;
    }
    if (run.arguments.empty()) {
        ReplyToCommand(context, "Uso: /echar jugador");
        return;
    }
    // The words are taken together as one name, so a name with spaces needs no quotes.
    const std::optional<std::int32_t> slot = ConnectedPlayerNamedBy(context, run.arguments);
    if (!slot) {
        ReplyToCommand(context, FillReply("No hay nadie que se llame «{0}»", {RemoveControlBytes(JoinArguments(run.arguments))}));
        return;
    }
    // Slot 0 is the host, who cannot be kicked; the sender's slot only chooses between the two
    // texts.
    if (*slot == 0) {
        ReplyToCommand(context, context.senderSlot != 0 ? "No puedes echar al anfitrión" : "No puedes echarte a ti");
        return;
    }
    // Reached by a player other than the host who names himself.
    if (*slot == context.senderSlot) {
        ReplyToCommand(context, "No puedes echarte a ti");
        return;
    }
    // Both names are read before the kick, while the slot still belongs to the player, because the
    // log and the reply need them afterwards.
    const std::string name = PlayerNameOf(context, *slot);
    const std::string sender = SenderName(context);
    if (context.network.lan != nullptr)
        LanKickPlayer(*context.network.lan, *slot);
    LogPrintf("Echado %s por %s", name.c_str(), sender.c_str());
    ReplyToCommand(context, FillReply("{0} sale de la partida (echado)", {name}));
}

void RunSaveCommand(ChatCommandContext& context, const CommandRun& run)
{
    // The command came from another player, so the save made here is the host's, and the reply and
    // save reason say an operator asked for it.
    if (context.senderSlot != 0) {
        if (SaveWorldFor(context, "Guardado con /guardar (operador)"))
            ReplyToCommand(context, "Mundo guardado (operador)");
        return;
    }
    // A failed local save has already been answered and does not stop the forwarding below.
    if (SaveWorldFor(context, "Guardado con /guardar"))
        ReplyToCommand(context, JoinedClient(context) ? "Tu personaje se ha guardado" : "Partida guardada");
    // An operator's save reaches the host, so the world is saved too.
    if (JoinedClient(context) && context.clientOperator && context.network.clientState == LanClientState::kConnected)
        ForwardCommandLine(context.network, run.line);
}

void RunOperatorCommand(ChatCommandContext& context, const CommandRun& run)
{
    // A copy, since a trailing "quitar" is cut off below to leave just the name.
    std::vector<std::string> words = run.arguments;
    std::vector<std::string>& operators = context.world.operators;
    if (words.empty() || (words.size() == 1 && IsOneOf(ToLowerAscii(words[0]), {"lista", "list"}))) {
        ReplyToCommand(context, operators.empty() ? std::string("No hay operadores en este mundo")
                                                  : FillReply("Operadores: {0}", {JoinedWith(operators, ", ")}));
        return;
    }
    // At least two words are needed, so "/op quitar" alone means a player called that, and the
    // name is not empty after the cut.
    const bool removing = words.size() >= 2 && IsOneOf(ToLowerAscii(words.back()), {"quitar", "no", "remove"});
    if (removing)
        words.pop_back();
    const std::optional<std::int32_t> slot = ConnectedPlayerNamedBy(context, words);
    // The one who rules this game needs no entry in the list, whether the command would add or
    // remove him.
    if (slot && *slot == OwnSlot(context)) {
        ReplyToCommand(context, context.dedicatedServer
                                    ? "La consola ya es la dueña del servidor"
                                    : "El anfitrión ya manda en su mundo: para volar o el creativo, /trucos si");
        return;
    }
    // An absent player can be named: the words are the name.
    const std::string target = slot ? MatchedPlayerName(context, *slot) : RemoveControlBytes(JoinArguments(words));
    // The length is in bytes, so accented letters in UTF-8 use up more than one each.
    if (target.empty() || target.size() > kCommandNameMaxBytes) {
        ReplyToCommand(context, kOperatorUsage);
        return;
    }
    const std::string folded = ToLowerAscii(target);
    // Done for granting too: the old entry goes first, so a name is not listed twice when only its
    // case differs. It also frees a place, so granting again to somebody in a full list succeeds,
    // while a newcomer to a full list finds it unchanged and is refused.
    std::erase_if(operators, [&folded](const std::string& entry) { return ToLowerAscii(entry) == folded; });
    if (!removing) {
        if (operators.size() >= kMaxOperators) {
            // The number is written out in the text and has to follow kMaxOperators.
            ReplyToCommand(context, "Ya hay 64 operadores");
            return;
        }
        operators.push_back(target);
    }
    const std::string sender = SenderName(context);
    LogPrintf("Operadores: %s %s (lo manda %s)", removing ? "quita a" : "da a", target.c_str(), sender.c_str());
    ReplyToCommand(context, FillReply(removing ? "{0} ya no es operador" : "{0} ya es operador", {target}));
    // Tells the player concerned when he is connected. A sender who changed his own entry has had
    // the reply already, and an absent player has no slot to send to.
    if (slot && *slot != context.senderSlot) {
        CommandTextMessage message;
        message.text = removing ? "Ya no eres operador" : kOperatorGranted;
        SendCommandText(context.network, *slot, message);
    }
    // The list in memory is already changed by now; if the save fails, the failure is reported and
    // the change stays.
    if (context.player.savesWorld)
        SaveWorldFor(context, "Operadores (/op)");
}
