/*
 * Checks the Spanish start-up lines that ServerStartReport builds from a ServerReportFacts value,
 * along with the title and port helpers. The report tests start from the same filled-in facts,
 * change the fields they are about and compare the returned lines by position, so line order is
 * part of what they fix: address, game, world, then whatever optional lines apply. The last save
 * travels as local-time text, which is why the tests format it from the same clock value they hand
 * over as the current time.
 */
#include "session/play/server/server_start_report.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

// The local time `secondsAgo` before `now` as the world records its last save.
std::string SavedAgo(std::time_t now, long secondsAgo)
{
    const std::time_t then = now - secondsAgo;
    std::tm local{};
    localtime_r(&then, &local);
    char text[32];
    // The text stops at the minute, so the save reads up to 59 seconds older than asked. The cases
    // leave room for that: 5 hours becomes at most 5:00:59, still under six.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// Password, PvP, sleep percentage and last save keep their defaults here, which gives the bare
// three-line report; a test that sets one of them sees what it adds.
ServerReportFacts ServerFacts()
{
    ServerReportFacts facts;
    facts.address = "192.168.1.20";
    facts.title = "Valle";
    facts.port = 27017;
    facts.maxPlayers = 7;
    facts.difficulty = "normal";
    facts.worldFolder = "/srv/saves/Valle";
    facts.now = std::time(nullptr);
    return facts;
}

TEST(ServerStartReport, TellsTheAddressTheGameAndTheWorldInOrder)
{
    ServerReportFacts facts = ServerFacts();
    facts.password = true;
    facts.pvp = true;
    facts.sleepPercent = 50;
    const std::vector<std::string> expected = {
        "Servidor: la IP de este equipo en la red local es 192.168.1.20 (los teléfonos y PCs la escriben en «Unirse»)",
        "Servidor: «Valle» abierto en el puerto 27017, hasta 7 jugadores, con contraseña, dificultad normal, PvP aceptado",
        "Servidor: mundo «Valle» en /srv/saves/Valle",
        "Servidor: para pasar la noche basta con el 50 % de los conectados en la cama",
    };
    EXPECT_EQ(ServerStartReport(facts), expected);

    // Starting again from the base facts drops the password, PvP and sleep settings, so the night
    // line goes and four lines become three.
    facts = ServerFacts();
    facts.address.clear();
    const std::vector<std::string> plain = ServerStartReport(facts);
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_NE(plain[0].find("es (sin red) ("), std::string::npos);
    EXPECT_EQ(plain[1], "Servidor: «Valle» abierto en el puerto 27017, hasta 7 jugadores, dificultad normal");
}

TEST(ServerStartReport, WarnsOfAWorldNotSavedForMoreThanSixHours)
{
    struct Case {
        long secondsAgo;
        const char* warning;  // null: none
    };
    // The warning names whole hours: 6 * 3600 + 5 * 60 is 21900 seconds, reported as 6. The five
    // extra minutes keep the first case clear of the limit itself.
    const Case cases[] = {
        {6 * 3600 + 5 * 60, "Servidor: AVISO: este mundo no se guarda desde hace 6 horas. ¿Es el servidor que querías? "
                            "Mira la carpeta de arriba: si es una copia vieja, ciérralo antes de que entre nadie"},
        {5 * 3600, nullptr},
        {30 * 3600, "Servidor: AVISO: este mundo no se guarda desde hace 30 horas."},
    };
    for (const Case& c : cases) {
        ServerReportFacts facts = ServerFacts();
        facts.lastSaved = SavedAgo(facts.now, c.secondsAgo);
        const std::vector<std::string> lines = ServerStartReport(facts);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[3], "Servidor: guardado por última vez el " + facts.lastSaved);
        if (c.warning == nullptr) {
            EXPECT_EQ(lines.size(), 4u) << c.secondsAgo;
        } else {
            ASSERT_EQ(lines.size(), 5u) << c.secondsAgo;
            // rfind with position 0 matches only at the start, so this is a prefix test; the
            // 30-hour case can list just the first sentence.
            EXPECT_EQ(lines[4].rfind(c.warning, 0), 0u) << lines[4];
        }
    }
    ServerReportFacts unreadable = ServerFacts();
    // Text that is no date still brings the last-saved line, hence four lines, but no age can be
    // worked out for a fifth.
    unreadable.lastSaved = "ayer por la tarde";
    EXPECT_EQ(ServerStartReport(unreadable).size(), 4u) << "an unreadable time gives no warning";
}

TEST(HostStart, TitleAndPortRules)
{
    EXPECT_EQ(GameTitleOf(""), "Partida Velk Orvane");
    EXPECT_EQ(GameTitleOf("Valle"), "Valle");
    // Port 0 stands for the default port, while other values pass unchanged, even 27016, for which
    // DiscoveryPortWarning has text. An empty result from that function means there is nothing to
    // warn about.
    EXPECT_EQ(HostPortOf(0), 27015);
    EXPECT_EQ(HostPortOf(27016), 27016);
    EXPECT_EQ(HostPortOf(30000), 30000);
    EXPECT_EQ(DiscoveryPortWarning(27016),
              "Servidor: AVISO: el puerto 27016 es el que usa el juego para buscar partidas en la red local; en la "
              "misma máquina que un jugador o un bot puede fallar. Mejor 27017 o más en servidor.json («port»)");
    EXPECT_EQ(DiscoveryPortWarning(27015), "");
}

}  // namespace
