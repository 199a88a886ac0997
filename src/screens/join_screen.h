// The join screen of the front end, for now a stand-in that goes straight back, and the line
// the main menu shows for it. The menu loop calls it when the player chooses to join.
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

// The main menu's line on coming back from the join screen while the screen is not built, so
// the choice does not look as if it did nothing. Goes with «Multiplayer I: protocol, hosting
// and joining», which builds the screen.
std::string JoinScreenNotReadyNotice();

}  // namespace screens
