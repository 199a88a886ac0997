#pragma once

#include <cstdint>
#include <string>

#include "net/server_browser.h"

struct AppContext;

// One game session from opening or joining a world to leaving it. This is the
// least form the program paths need: the session itself comes with later work.

inline constexpr std::uint8_t kGameModeAlone = 0;
inline constexpr std::uint8_t kGameModeHost = 1;  // also the dedicated server
inline constexpr std::uint8_t kGameModeJoin = 2;

// How a session ended.
enum class GameExit : std::uint8_t {
    BackToMenu = 0,
    Quit = 1,
    HostLost = 2,  // lost the host while joined: run again at once with the restart flag
};

// The start parameters of one session.
struct GameStart {
    std::uint8_t mode = kGameModeAlone;
    std::string worldFolder;  // empty when joining and in a run that does not save
    LanServerEntry host;      // the host to join
    std::string playerName = "Jugador";
    std::uint8_t restart = 0;  // set when re-run at once after the host was lost
    std::string password;      // offered to the host when joining
};

// Runs one whole session. Least form: logs that the session is not built yet
// and returns to the menu.
GameExit RunGame(AppContext& context, const GameStart& start);
