#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "net/lan_session.h"
#include "saves/ranking_record.h"
#include "saves/world_info.h"
#include "session/state/commands/command_messages.h"
#include "session/state/commands/command_table.h"

// Running one slash command: parsing, the rights of host, operators and cheats, the
// forwarding of a joined client's world commands to the host, and the reply to whoever
// typed it. The commands' own work is in the rooms the handlers reach.

// Who this instance is on the network and how it talks to the others. Empty function
// objects: nobody else is there and nothing is sent.
struct CommandNetwork {
    std::uint8_t role = kLanRoleNone;
    std::uint8_t clientState = 0;
    std::uint8_t ownSlot = 0;
    std::function<std::string(std::int32_t slot)> playerName;  // empty for a free slot
    // The last known position of another player whose record is active.
    std::function<bool(std::int32_t slot, Vector3& position)> remotePosition;
    // The host to one client.
    std::function<void(std::int32_t slot, const CommandTextMessage& message)> sendCommandText;
    // A connected client's command line to the host.
    std::function<void(std::string_view line)> forwardCommand;
    std::function<void(const ChatRecord& record)> sendChatRecord;
};

// Where this instance shows replies and chat: the chat log and, on the dedicated server,
// the console.
struct CommandOutput {
    std::function<void(std::string_view name, std::string_view text, std::uint32_t colour)> addChatLogLine;
    std::function<void(std::string_view text)> consoleWrite;
};

// One command as it runs: its group, the folded word, the arguments as typed and the whole
// line.
struct CommandRun {
    CommandGroup group = CommandGroup::kHelp;
    std::string word;
    std::vector<std::string> arguments;
    std::string line;
};

struct ChatCommandContext;
using CommandHandler = std::function<void(ChatCommandContext& context, const CommandRun& run)>;

// The rooms that do the commands' work; each is reached once the rights have passed (and,
// for a cheat group, CheatsAllowed). Empty: the command does nothing yet.
struct CommandHandlers {
    CommandHandler teleport;        // /tp
    CommandHandler playerAndWorld;  // help, position, seed, evolution, cheats, kick, save, op, block, report
    CommandHandler cheat;           // spawn, rarity, fire, give, heal, fly, time, weather, creative
    // The local player moves there (the host's teleport of a client).
    std::function<void(const Vector3& target, bool toSurface)> teleportPlayer;
};

struct ChatCommandContext {
    CommandNetwork network;
    CommandOutput output;
    CommandHandlers handlers;
    WorldInfo& world;
    RankingRecord& ranking;
    Vector3& bodyPosition;
    bool& clientOperator;  // on a joined client: the host's last word on this player
    std::string ownName;
    std::int32_t senderSlot = 0;  // 0 the local player or the console; 1-31 a client the host runs for
    bool dedicatedServer = false;
    bool darkVelkWorld = false;
    bool joinedAtStart = false;
};

inline constexpr char kNoRightsReply[] = "Eso sólo lo pueden hacer el anfitrión y los operadores (/op)";
inline constexpr char kNoHostReply[] = "Sin conexión con el anfitrión";
inline constexpr char kLanCheatsReply[] = "En LAN, de momento los comandos de trucos sólo los usa el anfitrión";
inline constexpr char kCheatsOffReply[] = "Los trucos están desactivados en este mundo: actívalos con /trucos si";
inline constexpr char kUnknownCommandReply[] = "Comando desconocido: /{0}. Escribe /ayuda";

// Processes one line (UTF-8, starting with "/").
void RunChatCommand(ChatCommandContext& context, std::string_view line);
// Answers the sender of the command being run.
void ReplyToCommand(ChatCommandContext& context, std::string_view text);
// The cheat gate of the command word being run; it replies itself when it refuses.
bool CheatsAllowed(ChatCommandContext& context, std::string_view word);
bool IsOperator(const WorldInfo& world, std::string_view name);
// The player of a slot, without control bytes; empty for none.
std::string PlayerNameOf(const ChatCommandContext& context, std::int32_t slot);
// The number of words from `from` (below `to`) that name a player, 0 for none, and that
// player's slot.
// The player-name commands call it once «Session surface: commands, chat, map, codex, goals and the skill tree» lands.
std::size_t MatchPlayerName(const ChatCommandContext& context, const std::vector<std::string>& words,
                            std::size_t from, std::size_t to, std::int32_t& slot);
bool PlayerPositionBySlot(const ChatCommandContext& context, std::int32_t slot, Vector3& position);
