// What the session keeps of its own network role: the title and id it hosts under, the
// players' folder of a dedicated server that keeps characters, and this installation's key
// from which every host gets its own identity value.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct SessionHosting {
    std::string gameTitle;       // names the game in announcements and the server report
    std::uint32_t worldId = 0;   // the world's seed, handed to the host and client start
    std::string playersFolder;   // empty: this host keeps no characters
    std::array<std::uint8_t, 32> installationKey{};
    bool installationKeyLoaded = false;
};
