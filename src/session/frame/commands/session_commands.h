#pragma once

#include <string>
#include <string_view>

#include "session/state/commands/chat_command.h"
#include "session/state/commands/chat_lines.h"

struct GameSession;

// Slash commands and chat in the session: the contexts built from the session's records,
// the chat input's and the wheel's calls, the received messages and operator flags each
// frame, the ranking milestones and the dedicated server's console orders.

ChatCommandContext SessionCommandContext(GameSession& session);
ChatLineContext SessionChatContext(GameSession& session);

// The chat input's slash command or line, from the local player.
void RunLocalChatCommand(GameSession& session, std::string_view line);
void SendLocalChatLine(GameSession& session, std::uint8_t kind, std::string_view text);
// The stickers the dance wheel offers after the dances: the session's sticker registry.
std::int32_t StickersOffered(const GameSession& session);
// The dance wheel's sticker by its place in the sticker registry; nothing for a place outside it.
void SendLocalSticker(GameSession& session, std::int32_t sticker);

// The before section's first step: received command texts and chat records are drained,
// operator flags go out, and the speech bubbles and stickers age by the real frame time.
void RunSessionCommands(GameSession& session);
// The ranking milestones: at the first call for a record started this session (with the
// seconds -1), then once per second of simulation time.
void RunRankingMilestones(GameSession& session);

// The console's orders that run as commands or chat.
void RunServerWorldCommand(GameSession& session, std::string_view line);
void RunServerOperatorCommand(GameSession& session, std::string_view line);
std::string RunServerSpawn(GameSession& session, std::string_view argument);
void SayFromServer(GameSession& session, std::string_view text);
