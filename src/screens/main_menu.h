#pragma once

#include <cstdint>
#include <string>

#include "render/screen_kit.h"

namespace screens {

// What the main menu is given by the menu loop.
struct MainMenuArgs {
    ScreenKit kit;
    std::string worldsLine;  // the worlds summary
    std::string heroLine;    // the current hero, with level and fall
    std::int64_t problemCount = 0;
    bool noSave = false;
    ScreenshotSaver saveScreenshot;
    std::string notice;        // a one-time text, moved in by the menu loop
    std::string readyMessage;  // from the front-end readiness check
};

// What the player chose; when `quit` is set nothing else counts.
struct MainMenuChoice {
    std::uint8_t quit = 0;
    std::uint8_t options = 0;
    std::uint8_t mods = 0;
    std::uint8_t heroes = 0;
    std::uint8_t playMode = 0;  // 0 alone, 1 host on the LAN, 2 join
};

// Runs the main menu until the player chooses. Least form: the menu itself
// comes with later work, so it answers "quit" at once.
MainMenuChoice RunMainMenu(const MainMenuArgs& args);

}  // namespace screens
