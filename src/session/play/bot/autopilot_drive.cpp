/*
 * Adapts the session to the autopilot: the window's input, three key bindings and the lan player
 * list are repacked into the autopilot's own types, then one AutopilotStep runs on them.
 */
#include "session/play/bot/autopilot_drive.h"

#include <algorithm>
#include <array>

#include "creatures/autopilot.h"
#include "net/lan_session.h"
#include "platform/app_window.h"
#include "saves/key_bindings.h"

namespace {

std::array<AutopilotPlayer, kLanPlayerSlots> PlayersOf(const LanSession& lan)
{
    std::array<AutopilotPlayer, kLanPlayerSlots> players{};
    for (std::size_t i = 0; i < kLanPlayerSlots; ++i) {
        const LanPlayerListEntry& entry = lan.playerList[i];
        // Unused slots are copied too, so index i here stays index i of the list and the used flag
        // tells them apart.
        players[i] = {entry.used, entry.slot, entry.position};
    }
    return players;
}

}  // namespace

void DriveAutopilot(AutopilotState& state, const AutopilotWorld& where, double frameSeconds)
{
    const AutopilotKeys keys{BoundKey(where.settings, "move_forward"), BoundKey(where.settings, "jump"),
                             BoundKey(where.settings, "sprint")};
    AutopilotInput input{where.window.keyDown, where.window.keyPressed, &where.window.leftButtonDown,
                         &where.window.leftClicked};
    const std::array<AutopilotPlayer, kLanPlayerSlots> players = PlayersOf(where.lan);
    const AutopilotView view{where.world, where.position, where.dead, players, where.lan.mySlot};
    // A frame of 2 s advances the bot by 0.25 s; the cut is made in double, before narrowing.
    const float dt = static_cast<float>(std::min(frameSeconds, static_cast<double>(kAutopilotLongestFrameSeconds)));
    AutopilotStep(state, dt, input, where.camera, keys, view);
}
