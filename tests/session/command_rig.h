#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "saves/ranking_record.h"
#include "saves/world_info.h"
#include "session/play/commands/chat_dispatch.h"

namespace testing_support {

// A fake network session of 32 slots with names and positions, recording what commands
// send, forward and show, and the runs the dispatch handed to the command rooms.
struct CommandRig {
    struct Sent {
        std::int32_t slot;
        CommandTextMessage message;
    };
    struct Handled {
        CommandRoom room;
        CommandGroup group;
        std::vector<std::string> arguments;
    };

    std::uint8_t role = kLanRoleNone;
    std::uint8_t clientState = 0;
    std::uint8_t ownSlot = 0;
    std::array<std::string, kLanPlayerSlots> names{};
    std::array<bool, kLanPlayerSlots> positionKnown{};
    std::array<Vector3, kLanPlayerSlots> positions{};
    WorldInfo world;
    RankingRecord ranking;
    Vector3 body{1.0f, 70.0f, 2.0f};
    bool clientOperator = false;
    bool dedicated = false;

    std::vector<Sent> sent;
    std::vector<std::string> forwarded;
    std::vector<std::string> chatLog;  // the command replies and lines shown here
    std::string console;
    std::vector<Handled> handled;

    ChatCommandContext Context()
    {
        CommandNetwork network;
        network.role = role;
        network.clientState = clientState;
        network.ownSlot = ownSlot;
        network.playerName = [this](std::int32_t slot) { return names[static_cast<std::size_t>(slot)]; };
        network.remotePosition = [this](std::int32_t slot, Vector3& position) {
            if (!positionKnown[static_cast<std::size_t>(slot)])
                return false;
            position = positions[static_cast<std::size_t>(slot)];
            return true;
        };
        network.sendCommandText = [this](std::int32_t slot, const CommandTextMessage& message) {
            sent.push_back({slot, message});
        };
        network.forwardCommand = [this](std::string_view line) { forwarded.emplace_back(line); };
        CommandOutput output;
        output.addChatLogLine = [this](std::string_view, std::string_view text, std::uint32_t) {
            chatLog.emplace_back(text);
        };
        output.consoleWrite = [this](std::string_view text) { console += text; };
        const std::string ownName = role == kLanRoleNone ? std::string("Aria") : names[ownSlot];
        return ChatCommandContext{network, output, world, ranking, body, clientOperator, ownName, 0, dedicated, false, false};
    }

    // Notes the run a command handed to its room, if any.
    void Note(const std::optional<CommandRun>& run)
    {
        if (run)
            handled.push_back({run->room, run->group, run->arguments});
    }

    // The last reply to the sender: shown here or sent as a kind-1 text.
    std::string LastReply() const
    {
        if (!sent.empty() && sent.back().message.kind == CommandTextKind::kReply)
            return sent.back().message.text;
        return chatLog.empty() ? std::string() : chatLog.back();
    }
};

}  // namespace testing_support
