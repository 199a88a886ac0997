/*
 * Builds the console lines a dedicated server prints at its start, along with the title, port and
 * port warning that go with them. ServerStartReport works from the facts it is handed and prints
 * nothing itself: it returns finished lines, in order, for the caller to show. FormatText makes
 * the variable lines, and HoursSince turns the saved time into an age that decides on the
 * stale-world warning.
 */
#include "session/play/server/server_start_report.h"

#include <cstdarg>
#include <cstdio>

namespace {

// The attribute lets the compiler check the arguments against the format, so a std::string must be
// passed through c_str().
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatText(const char* format, ...)
{
    char buffer[512];
    va_list arguments;
    va_start(arguments, format);
    // Bounded by the buffer: a text longer than 511 bytes is cut there and still ends in a null.
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}

constexpr std::uint16_t kGamePort = 27015;
constexpr std::uint16_t kDiscoveryPort = 27016;
constexpr double kSecondsPerHour = 3600.0;
constexpr std::int32_t kEverySleeperPercent = 100;

// Hours since a "Y-M-D h:m" local time; negative when the text is not such a time.
double HoursSince(const std::string& lastSaved, std::time_t now)
{
    std::tm saved{};
    // All five numbers must be read; text after the minutes is ignored, so a time with seconds
    // still counts.
    if (std::sscanf(lastSaved.c_str(), "%d-%d-%d %d:%d", &saved.tm_year, &saved.tm_mon, &saved.tm_mday,
                    &saved.tm_hour, &saved.tm_min) != 5)
        return -1.0;
    // std::tm counts years from 1900 and months from 0: year 2000 becomes 100 and month 3 becomes
    // 2.
    saved.tm_year -= 1900;
    saved.tm_mon -= 1;
    // Minus one lets mktime work out whether daylight saving was in force at that local time.
    saved.tm_isdst = -1;
    const std::time_t then = std::mktime(&saved);
    if (then == static_cast<std::time_t>(-1)) return -1.0;
    return std::difftime(now, then) / kSecondsPerHour;
}

}  // namespace

std::string GameTitleOf(const std::string& worldName) { return worldName.empty() ? kUntitledGameTitle : worldName; }

std::uint16_t HostPortOf(std::uint16_t configuredPort) { return configuredPort == 0 ? kGamePort : configuredPort; }

std::string DiscoveryPortWarning(std::uint16_t port)
{
    if (port != kDiscoveryPort) return {};
    return FormatText("Servidor: AVISO: el puerto %u es el que usa el juego para buscar partidas en la red local; en "
                      "la misma máquina que un jugador o un bot puede fallar. Mejor 27017 o más en servidor.json "
                      "(«port»)",
                      static_cast<unsigned>(port));
}

std::vector<std::string> ServerStartReport(const ServerReportFacts& facts)
{
    std::vector<std::string> lines;
    lines.push_back(FormatText("Servidor: la IP de este equipo en la red local es %s (los teléfonos y PCs la escriben "
                               "en «Unirse»)",
                               facts.address.empty() ? "(sin red)" : facts.address.c_str()));
    lines.push_back(FormatText("Servidor: «%s» abierto en el puerto %u, hasta %u jugadores%s, dificultad %s%s",
                               facts.title.c_str(), static_cast<unsigned>(facts.port),
                               static_cast<unsigned>(facts.maxPlayers), facts.password ? ", con contraseña" : "",
                               facts.difficulty.c_str(), facts.pvp ? ", PvP aceptado" : ""));
    lines.push_back(FormatText("Servidor: mundo «%s» en %s", facts.title.c_str(), facts.worldFolder.c_str()));
    if (!facts.lastSaved.empty()) {
        lines.push_back(FormatText("Servidor: guardado por última vez el %s", facts.lastSaved.c_str()));
        const double hours = HoursSince(facts.lastSaved, facts.now);
        // An unreadable time gives -1 and a save in the future a negative age, so neither warns;
        // 7.4 hours does, and is shown as 7.
        if (hours > kStaleWorldHours)
            lines.push_back(FormatText("Servidor: AVISO: este mundo no se guarda desde hace %.0f horas. ¿Es el servidor "
                                       "que querías? Mira la carpeta de arriba: si es una copia vieja, ciérralo antes "
                                       "de que entre nadie",
                                       hours));
    }
    if (facts.sleepPercent < kEverySleeperPercent)
        lines.push_back(FormatText("Servidor: para pasar la noche basta con el %u %% de los conectados en la cama",
                                   static_cast<unsigned>(facts.sleepPercent)));
    return lines;
}
