// What a hosting session announces when it opens: the game's title, the port it hosts on,
// and the dedicated server's start report with its warnings.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

inline constexpr char kUntitledGameTitle[] = "Partida Velk Orvane";
inline constexpr char kNoPlayersFolderLine[] =
    "Servidor: sin carpeta de jugadores; los personajes se quedan en el PC de cada uno";
inline constexpr double kStaleWorldHours = 6.0;

// The world's display name, or "Partida Velk Orvane" when it has none.
std::string GameTitleOf(const std::string& worldName);
// The configured port; 0 means the game port 27015.
std::uint16_t HostPortOf(std::uint16_t configuredPort);
// The warning for hosting on the discovery port 27016; empty for any other port.
std::string DiscoveryPortWarning(std::uint16_t port);

// What the report tells of the server and its world.
struct ServerReportFacts {
    std::string address;  // this computer's LAN address; empty without a network
    std::string title;
    std::uint16_t port = 0;
    std::int32_t maxPlayers = 0;
    bool password = false;
    std::string difficulty;
    bool pvp = false;
    std::string worldFolder;
    std::string lastSaved;  // "Y-M-D h:m" local time; empty when the world was never saved
    std::int32_t sleepPercent = 100;
    std::time_t now = 0;
};

// The report lines in their order: the address, the game, the world, the last save with the
// warning of a world not saved for more than 6 hours, and the share of sleepers.
std::vector<std::string> ServerStartReport(const ServerReportFacts& facts);
