#pragma once

#include <cstdint>
#include <string>

#include "core/mods_print.h"
#include "net/server_browser.h"
#include "render/screen_kit.h"

namespace screens {

inline constexpr std::uint8_t kScreenBack = 0;
inline constexpr std::uint8_t kScreenChosen = 1;
inline constexpr std::uint8_t kScreenQuit = 2;

struct JoinResult {
    std::uint8_t result = kScreenBack;
    LanServerEntry server;
    std::string password;
};

// Choosing a host to join. Least form: the screen comes with later work, so
// it goes back at once.
JoinResult RunJoinScreen(const ScreenKit& kit, const data::ModsPrint& modsPrint);

}  // namespace screens
