#pragma once

#include <array>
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
#include "session/state/commands/player_command_records.h"

// What one slash command runs with: who this instance is on the network, where replies
// show, and the records the command reads and changes. The running itself is the rules of
// play's (session/play/commands/chat_dispatch.h).

struct CheatWorld;

// Who this instance is on the network and where its command texts and chat records go.
// No network session: nobody else is there and nothing is sent.
struct CommandNetwork {
    LanRole role = LanRole::kNone;
    LanClientState clientState = LanClientState::kIdle;
    std::uint8_t ownSlot = 0;
    std::array<std::string, kLanPlayerSlots> playerNames{};  // empty for a free slot
    LanSession* lan = nullptr;
};

// The last known position of another player whose record is active.
bool RemotePlayerPosition(const CommandNetwork& network, std::int32_t slot, Vector3& position);
// The host's command text to one client.
void SendCommandText(const CommandNetwork& network, std::int32_t slot, const CommandTextMessage& message);
// A connected client's command line, to the host.
void ForwardCommandLine(const CommandNetwork& network, std::string_view line);
void SendChatRecord(const CommandNetwork& network, const ChatRecord& record);

// Where this instance shows replies and chat: the chat log and, on the dedicated server,
// the console.
struct CommandOutput {
    std::function<void(std::string_view name, std::string_view text, std::uint32_t colour)> addChatLogLine;
    std::function<void(std::string_view text)> consoleWrite;
};

// One command as it runs: its room and group, the folded word, the arguments as typed and
// the whole line.
struct CommandRun {
    CommandRoom room = CommandRoom::kPlayerAndWorld;
    CommandGroup group = CommandGroup::kHelp;
    std::string word;
    std::vector<std::string> arguments;
    std::string line;
};

struct ChatCommandContext {
    CommandNetwork network;
    CommandOutput output;
    WorldInfo& world;
    RankingRecord& ranking;
    Vector3& bodyPosition;
    bool& clientOperator;  // on a joined client: the host's last word on this player
    std::string ownName;
    std::int32_t senderSlot = 0;  // 0 the local player or the console; 1-31 a client the host runs for
    bool dedicatedServer = false;
    bool darkVelkWorld = false;
    bool joinedAtStart = false;
    const PlayerCommandRecords& player;  // the teleports, the clock, the blocked names, reports and saving
    const CheatWorld* cheatWorld = nullptr;  // the cheat and evolution commands' records; none: they do nothing
};
