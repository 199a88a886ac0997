#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/state/commands/chat_command.h"

// Running one slash command: parsing, the rights of host, operators and cheats, the
// forwarding of a joined client's world commands to the host, the reply to whoever typed
// it, and the call into the room that does the command's work (command_rooms.h).
inline constexpr char kNoRightsReply[] = "Eso sólo lo pueden hacer el anfitrión y los operadores (/op)";
inline constexpr char kNoHostReply[] = "Sin conexión con el anfitrión";
inline constexpr char kLanCheatsReply[] = "En LAN, de momento los comandos de trucos sólo los usa el anfitrión";
inline constexpr char kCheatsOffReply[] = "Los trucos están desactivados en este mundo: actívalos con /trucos si";
inline constexpr char kUnknownCommandReply[] = "Comando desconocido: /{0}. Escribe /ayuda";

// Processes one line (UTF-8, starting with "/"). The run handed to its room once the
// rights passed; none when the line was refused, unknown or forwarded to the host.
std::optional<CommandRun> RunChatCommand(ChatCommandContext& context, std::string_view line);
// Answers the sender of the command being run.
void ReplyToCommand(ChatCommandContext& context, std::string_view text);
// The cheat gate of the command word being run; it replies itself when it refuses.
bool CheatsAllowed(ChatCommandContext& context, std::string_view word);
bool IsOperator(const WorldInfo& world, std::string_view name);
// The player of a slot, without control bytes; empty for none.
std::string PlayerNameOf(const ChatCommandContext& context, std::int32_t slot);
// The number of words from `from` (below `to`) that name a player, 0 for none, and that
// player's slot. /tp, /echar, /op, /bloquear and /reportar find their players with it.
std::size_t MatchPlayerName(const ChatCommandContext& context, const std::vector<std::string>& words,
                            std::size_t from, std::size_t to, std::int32_t& slot);
bool PlayerPositionBySlot(const ChatCommandContext& context, std::int32_t slot, Vector3& position);
