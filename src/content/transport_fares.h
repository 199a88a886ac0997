// The fares, in copper, of boarding a carriage at its stop and a moored airship.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

inline constexpr std::uint64_t kMaxTransportFare = 1000000;

struct TransportFares {
    std::uint64_t carriageFare = 15;
    std::uint64_t airshipFare = 40;
};

// Reads economy/transport.json under `dataFolder` (nothing when the folder is empty or
// the file cannot be read); a bad fare keeps its value and adds one line.
void LoadTransportFares(const std::string& dataFolder, TransportFares& fares, std::vector<std::string>& problems);

}  // namespace game
