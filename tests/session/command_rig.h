#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "creatures/pet/pet.h"
#include "saves/ranking_record.h"
#include "saves/world_info.h"
#include "session/play/commands/chat_dispatch.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/world_clock.h"
#include "session/state/use/session_use.h"
#include "world/world.h"
#include "support/lan_loopback.h"

namespace testing_support {

// A network session of 32 slots with names and positions, keeping what commands send,
// forward and show, and the runs the dispatch handed to the command rooms; the player in an
// empty world (air everywhere, no section ready), its clock, blocked names and folders.
struct CommandRig {
    CommandRig() { player.playerBody.position = {1.0f, 70.0f, 2.0f}; }
    CommandRig(const CommandRig&) = delete;
    CommandRig& operator=(const CommandRig&) = delete;

    struct SentText {
        std::int32_t slot;
        CommandTextMessage message;
    };
    struct Handled {
        CommandRoom room;
        CommandGroup group;
        std::vector<std::string> arguments;
    };

    LanRole role = LanRole::kNone;
    LanClientState clientState = LanClientState::kIdle;
    std::uint8_t ownSlot = 0;
    std::array<std::string, kLanPlayerSlots> names{};
    std::array<bool, kLanPlayerSlots> positionKnown{};
    std::array<Vector3, kLanPlayerSlots> positions{};
    WorldInfo world;
    RankingRecord ranking;
    SessionPlayer player;
    Vector3& body = player.playerBody.position;
    SessionUse use;
    creatures::Pet pet;
    World terrain;
    WorldClock clock;
    std::vector<std::string> blocked;
    std::string worldFolder;
    std::string reportsFolder;
    bool savesWorld = false;
    std::vector<std::string> saves;      // the reasons the commands saved for
    std::string saveFailure;             // what each save answers; empty: it held
    std::vector<Vector3> columnWaits;    // where the teleport waited for columns
    bool clientOperator = false;
    bool dedicated = false;
    bool darkVelk = false;

    LanSession lan;
    LanListeners listeners;  // what the commands sent, as the peers receive it
    std::vector<std::string> chatLog;  // the command replies and lines shown here
    std::string console;
    std::vector<Handled> handled;
    std::deque<PlayerCommandRecords> records;  // one per Context(), alive with the rig

    ChatCommandContext Context()
    {
        CommandNetwork network;
        network.role = role;
        network.clientState = clientState;
        network.ownSlot = ownSlot;
        network.playerNames = names;
        network.lan = &lan;
        listeners.Listen(lan, role, clientState);
        for (std::size_t slot = 0; slot < kLanPlayerSlots; ++slot) ListPlayer(lan, slot, positionKnown[slot], positions[slot]);
        CommandOutput output;
        output.addChatLogLine = [this](std::string_view, std::string_view text, std::uint32_t) {
            chatLog.emplace_back(text);
        };
        output.consoleWrite = [this](std::string_view text) { console += text; };
        const std::string ownName = role == LanRole::kNone ? std::string("Aria") : names[ownSlot];
        records.push_back(PlayerCommandRecords{
            Teleporter{player, use, pet, &terrain, [this](const Vector3& centre) { columnWaits.push_back(centre); },
                       nullptr},
            clock, blocked, worldFolder, reportsFolder, savesWorld,
            [this](std::string_view reason) {
                saves.emplace_back(reason);
                return saveFailure;
            },
            std::nullopt});
        return ChatCommandContext{network, output,   world, ranking, body,  clientOperator, ownName, 0, dedicated,
                                  darkVelk, false, records.back()};
    }

    // Notes the run a command handed to its room, if any.
    void Note(const std::optional<CommandRun>& run)
    {
        if (run)
            handled.push_back({run->room, run->group, run->arguments});
    }

    // The command texts sent (every kind but a forwarded line), decoded as a peer reads them.
    std::vector<SentText> SentTexts() { return Decoded(false); }

    // The command lines forwarded to the host, as typed.
    std::vector<std::string> Forwarded()
    {
        std::vector<std::string> typed;
        for (const SentText& line : Decoded(true))
            typed.push_back(line.message.text);
        return typed;
    }

    void ClearSent() { listeners.Forget(); }

    // The last reply to the sender: shown here or sent as a kind-1 text.
    std::string LastReply()
    {
        const std::vector<SentText> sent = SentTexts();
        if (!sent.empty() && sent.back().message.kind == CommandTextKind::kReply)
            return sent.back().message.text;
        return chatLog.empty() ? std::string() : chatLog.back();
    }

private:
    std::vector<SentText> Decoded(bool forwardedLines)
    {
        std::vector<SentText> texts;
        for (const HeardRecord& record : listeners.Heard()) {
            const std::optional<CommandTextMessage> message = DecodeCommandText(record.bytes);
            if (message && (message->kind == CommandTextKind::kCommandLine) == forwardedLines)
                texts.push_back({record.toSlot, *message});
        }
        return texts;
    }
};

// Runs one line as the slot's player typed it (0: the local player) and notes its run.
inline void RunCommandLine(CommandRig& rig, std::string_view line, std::int32_t slot = 0)
{
    ChatCommandContext context = rig.Context();
    context.senderSlot = slot;
    rig.Note(RunChatCommand(context, line));
}

}  // namespace testing_support
