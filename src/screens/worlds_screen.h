#pragma once

#include <cstdint>
#include <string>

#include "render/screen_kit.h"
#include "screens/join_screen.h"

namespace screens {

struct WorldsResult {
    std::uint8_t result = kScreenBack;  // kScreenBack, kScreenChosen or kScreenQuit
    std::string worldFolder;
};

// Choosing or creating a world of the saves folder. Least form: the screen
// comes with later work, so it goes back at once.
WorldsResult RunWorldsScreen(const ScreenKit& kit, const std::string& savesFolder, const std::string& title);

}  // namespace screens
