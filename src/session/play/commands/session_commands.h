// Slash commands and chat in the session: the contexts built from the session's records,
// the chat input's and the wheel's calls, the received messages and operator flags each
// frame, the ranking milestones and the dedicated server's console orders. Touches the
// commands' and chat's records, the character's ranking and the network session.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/play/commands/cheat_world.h"
#include "session/state/commands/chat_command.h"
#include "session/state/commands/chat_lines.h"

class LanSession;
struct Character;
struct SessionCharacter;
struct SessionCommands;

// What the commands and the chat read and change in the session; the frame builds it.
struct CommandWorld {
    SessionCommands& commands;
    SessionCharacter& character;  // the name, the blocked names and the ranking
    LanSession& lan;
    WorldInfo& worldInfo;         // the cheats, creative and operator lists
    Vector3& bodyPosition;        // where the local player stands
    bool dedicatedServer = false;
    bool darkVelkWorld = false;   // the hard challenge
    bool joinedAtStart = false;   // the session began as a joined client
    PlayerCommandRecords player;  // what the teleport, player and moderation commands touch
    std::optional<CheatWorld> cheats;  // what the cheat and evolution commands change; none: they do nothing
};

ChatCommandContext SessionCommandContext(const CommandWorld& world);
ChatLineContext SessionChatContext(const CommandWorld& world);

// The chat input's slash command or line, from the local player.
void RunLocalChatCommand(const CommandWorld& world, std::string_view line);
void SendLocalChatLine(const CommandWorld& world, std::uint8_t kind, std::string_view text);
// The stickers the dance wheel offers after the dances: the session's sticker registry.
std::int32_t StickersOffered(const SessionCommands& commands);
// The dance wheel's sticker by its place in the sticker registry; nothing for a place outside it.
void SendLocalSticker(const CommandWorld& world, std::int32_t sticker);

// The before section's first step: received command texts and chat records are drained,
// operator flags go out, and the speech bubbles and stickers age by the real frame time.
void RunSessionCommands(const CommandWorld& world, float frameSeconds);
// The ranking milestones: at the first call for a record started this session (with the
// seconds -1), then once per second of simulation time; true in the frame of that check.
bool RunRankingMilestones(SessionCommands& commands, Character& hero, double simulationSeconds);

// The console's orders that run as commands or chat.
void RunServerWorldCommand(const CommandWorld& world, std::string_view line);
void RunServerOperatorCommand(const CommandWorld& world, std::string_view line);
std::string RunServerSpawn(const CommandWorld& world, std::string_view argument);
void SayFromServer(const CommandWorld& world, std::string_view text);
