// The `dormir` order: shows or changes the share of the connected players that must lie in
// bed to pass the night, and keeps a new share in servidor.json.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ServerConfig;

// The least share of the connected players that passes the night; the most is everyone.
inline constexpr std::uint32_t kLeastSleepPercent = 1;

inline constexpr char kSleepOrderUsage[] = "Uso: dormir <1-100> (100 = todos los conectados en la cama)\n";

// What `dormir` changes: the share in force and the file it is kept in.
struct ServerSleepSetting {
    std::uint32_t& percent;
    const ServerConfig& loaded;  // the configuration read at the start; written back with the new share
    std::string configPath;      // servidor.json in the data root
};

// A share of 1 to 100 written as a whole decimal number, with or without one "%" after it;
// none for anything else.
std::optional<std::uint32_t> ParseSleepPercent(std::string_view argument);

// The order with its argument: the share in force when it is empty, else the new one set,
// logged and written to the file. The console's answer; empty when the share was kept.
std::string RunSleepOrder(std::string_view argument, const ServerSleepSetting& setting);
