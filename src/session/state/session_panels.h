#pragma once

#include <string>

#include "session/state/hud/hud_messages.h"

// The pause menu, the one-line status notice and the messages in the middle of the screen.

struct SessionPanels {
    bool pauseMenuOpen = false;
    bool pausedByFocusLoss = false;
    bool wasFocused = true;
    bool optionsOpen = false;
    std::string statusText;
    float statusTimer = 0.0f;
    HudMessageList hudMessages;  // aged by the real frame time, drawn with the HUD
};
