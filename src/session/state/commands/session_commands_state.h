#pragma once

#include <string>
#include <vector>

#include "session/state/commands/chat_lines.h"
#include "session/state/commands/received_commands.h"

// What the session keeps for slash commands and chat between frames.
struct SessionCommands {
    // The chat log, the stickers and the speech bubbles, aged every frame and drawn over the HUD.
    ChatShowState chat;
    // The game's stickers, loaded when the game starts; empty in a game without them.
    screens::StickerList stickers;
    OperatorStatusState operatorStatus;
    ReceivedCommandQueues received;  // filled by the network session once it carries them
    bool clientOperator = false;     // on a joined client: the host says this player is an operator
    bool personalCreative = false;   // on a joined client: this operator's own creative mode
    double milestoneSeconds = 0.0;   // simulation time since the last milestone check
    bool startMilestonesChecked = false;
};
