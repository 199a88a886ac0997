// The dedicated server's configuration file servidor.json in the data root.
#pragma once

#include <cstdint>
#include <string>

#include "net/password_key.h"

inline constexpr std::uint16_t kDefaultGamePort = 27015;
inline constexpr std::int32_t kDefaultMaxPlayers = 7;
inline constexpr std::int32_t kDefaultSleepPercent = 100;
inline constexpr char kDefaultServerDifficulty[] = "normal";

// In the file's key order.
struct ServerConfig {
    std::string world;  // `world`: the world's folder name under saves (UTF-8)
    std::int32_t maxPlayers = kDefaultMaxPlayers;
    std::string password;  // empty: no password
    std::string difficulty = kDefaultServerDifficulty;  // the least difficulty players get
    std::string challenge;
    bool pvp = false;
    bool bossesBreakBlocks = true;
    std::int32_t sleepPercent = kDefaultSleepPercent;  // sleepers needed to pass the night
    std::uint16_t port = kDefaultGamePort;
    std::uint64_t startCoins = 0;
};

// Reads and checks servidor.json at `path` into `config`: numbers are clamped to their
// ranges, a key of another type gives its default. False with the reason in `error` when the
// file is missing, over 1 MiB, not JSON, not an object or names no world; a file that parses
// has set every field by then. The world must be a plain folder name, so that it never leads
// outside the saves folder. A password typed into the file is stretched with `passwordRounds`
// and the file rewritten with its key.
bool ValidateServerConfig(const std::string& path, ServerConfig& config, std::string& error,
                          std::uint32_t passwordRounds = kPasswordKeyRounds);
// Writes servidor.json at `path`; false with the reason in `error`.
bool SaveServerConfig(const std::string& path, const ServerConfig& config, std::string& error);
