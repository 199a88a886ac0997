#pragma once

#include <string>

// The pause menu and the one-line status notice.

struct SessionPanels {
    bool pauseMenuOpen = false;
    bool pausedByFocusLoss = false;
    bool wasFocused = true;
    bool optionsOpen = false;
    std::string statusText;
    float statusTimer = 0.0f;
};
