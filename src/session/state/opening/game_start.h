#pragma once

#include <cstdint>
#include <string>

#include "core/mods_print.h"
#include "net/lan_identity.h"
#include "net/server_browser.h"

// The record with which `main` asks for one session: alone, hosting or joining, which
// world folder, which host, under which name and password.

inline constexpr std::uint8_t kGameModeAlone = 0;
inline constexpr std::uint8_t kGameModeHost = 1;  // also the dedicated server
inline constexpr std::uint8_t kGameModeJoin = 2;

inline constexpr char kDefaultPlayerName[] = "Jugador";
inline constexpr char kServerPlayerName[] = "Servidor";

// How a session ended.
enum class GameExit : std::uint8_t {
    BackToMenu = 0,
    Quit = 1,
    HostLost = 2,  // lost the host while joined: run again at once with the restart flag
};

struct GameStart {
    std::uint8_t mode = kGameModeAlone;
    std::string worldFolder;  // empty when joining and in a run that does not save
    DiscoveredServer host;    // the host to join
    std::string playerName = kDefaultPlayerName;
    std::uint8_t restart = 0;  // set when re-run at once after the host was lost
    std::string password;      // offered to the host when joining
};

// Run before hosting starts and before every attempt to join: writes the name (cut to
// 31 bytes) and the password (cut to 15) into the identity; the first time in a session
// (`packsTaken` clear, then set) it also stores the content-pack summary, at most 40 rows.
// Hosting and joining call it (network_start.cpp, join_phase.cpp). Without a fingerprint
// (`modsPrint` null) no summary is stored.
void PrepareLanIdentity(const GameStart& start, const data::ModsPrint* modsPrint, bool& packsTaken,
                        LanIdentity& identity);
