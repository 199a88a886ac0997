#include "session/play/server/server_orders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/log.h"
#include "net/lan_session.h"
#include "net/server_config.h"
#include "session/log_marker.h"
#include "session/panels_fixture.h"
#include "saves/world_info.h"
#include "session/state/commands/session_commands_state.h"
#include "session/state/loop/frame_state.h"
#include "creatures/pet/pet.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/world_clock.h"
#include "session/state/use/session_use.h"
#include "support/english_expectation.h"
#include "support/temp_folder.h"

namespace {

constexpr char kStopUnknown[] = "No conozco «Stop». Escribe help.\n";
constexpr char kVolarUnknown[] = "No conozco «volar». Escribe help.\n";

// A dedicated server's records as the orders reach them: the commands and chat, the flow,
// and a save that answers as told and keeps the reasons it was asked for.
struct ServerRig {
    SessionCommands commands;
    SessionCharacter character;
    LanSession lan;
    WorldInfo info;
    SessionPlayer player;
    Vector3& body = player.playerBody.position;
    SessionUse use;
    creatures::Pet pet;
    WorldClock clock;
    SessionFlow flow;
    std::string saveFailure;  // what the save answers; empty: it was written
    std::vector<std::string> saves;
    std::uint32_t sleepPercent = 100;
    ServerConfig config;
    testing_support::TempFolder folder;
    std::string configPath = folder.File("servidor.json");

    std::string Run(std::string_view line)
    {
        const PlayerCommandRecords records{Teleporter{player, use, pet, nullptr, {}, nullptr}, clock,
                                           character.hero.blocked, "", "", false, {}, std::nullopt};
        const ServerOrderWorld world{CommandWorld{commands, character, lan, info, body, true, false, false, records},
                                     flow,
                                     [this](std::string_view reason) {
                                         saves.emplace_back(reason);
                                         return saveFailure;
                                     },
                                     ServerSleepSetting{sleepPercent, config, configPath}};
        return RunServerOrder(line, world);
    }

    std::vector<std::string> ChatShown() const
    {
        std::vector<std::string> shown;
        for (const ChatLogLine& line : commands.chat.log)
            shown.push_back(line.name + ": " + line.text);
        return shown;
    }
};

TEST(ServerOrders, SaveAndStopAndUnknownWords)
{
    struct Case {
        const char* line;
        const char* saveFailure;
        int saves, stops;
        const char* reply;
    };
    const Case cases[] = {
        {"save", "", 1, 0, "Guardado.\n"},
        {"save ya mismo", "", 1, 0, "Guardado.\n"},  // the argument is ignored
        // A save that did not reach the disk is never answered as done.
        {"save", "No se pudo guardar: disco lleno", 1, 0, "No se pudo guardar: disco lleno\n"},
        {"stop", "", 0, 1, ""},
        {"Stop", "", 0, 0, kStopUnknown},  // words are compared exactly
        {"volar alto", "", 0, 0, kVolarUnknown},
        {"help", "", 0, 0, kServerOrdersHelp},
        {"ayuda", "", 0, 0, kServerOrdersHelp},
        {"help me", "", 0, 0, kServerOrdersHelp},
    };
    for (const Case& c : cases) {
        ServerRig rig;
        rig.saveFailure = c.saveFailure;
        EXPECT_EQ(rig.Run(c.line), c.reply) << c.line;
        EXPECT_EQ(static_cast<int>(rig.saves.size()), c.saves) << c.line;
        EXPECT_EQ(rig.flow.quitRequested, c.stops == 1) << c.line;
        EXPECT_EQ(rig.flow.leaveRequested, c.stops == 1) << c.line;
        for (const std::string& reason : rig.saves)
            EXPECT_EQ(reason, "orden save del servidor");
    }
}

TEST(ServerOrders, OrdersThatRunAsCommandsAndChat)
{
    ServerRig rig;
    const testing_support::LogMarker mark;
    std::string replies;
    for (const char* line : {"say hola a todos", "say", "hora 12", "time noche", "clima lluvia", "weather auto",
                             "invocar Ana lobo 3", "spawn nadie lobo", "op Bea", "operador Bea quitar", "Hora 3"})
        replies += rig.Run(line);
    // The chat line goes out from "Servidor"; the world commands pass the cheat gate, which
    // the console opens only for their call.
    std::vector<std::string> spoken = rig.ChatShown();
    std::erase_if(spoken, [](const std::string& line) { return line.rfind(": ", 0) == 0; });  // command replies
    EXPECT_EQ(spoken, std::vector<std::string>{"Servidor: hola a todos"});
    for (const char* command : {"/hora 12", "/time noche", "/clima lluvia", "/weather auto", "/op Bea",
                                "/operador Bea quitar"})
        EXPECT_EQ(mark.Count(std::string("Comando: ") + command), 1) << command;
    EXPECT_FALSE(rig.info.cheats);
    // Nobody is connected, so the spawn names nobody it could find.
    EXPECT_EQ(replies, "Uso: say <texto>\nNo hay nadie que se llame «Ana». Mira con list.\n"
                       "No hay nadie que se llame «nadie». Mira con list.\nNo conozco «Hora». Escribe help.\n");
    EXPECT_TRUE(rig.character.hero.ranking.commands.empty());  // the console marks no character
}

TEST(ServerOrders, EveryOrderTheHelpNamesIsAnswered)
{
    for (const char* word : {"list", "say", "save", "kick", "stop", "hora", "clima", "invocar", "dormir", "op"}) {
        ServerRig rig;
        EXPECT_EQ(rig.Run(std::string(word) + " Ana lobo").find("No conozco"), std::string::npos) << word;
        EXPECT_NE(std::string(kServerOrdersHelp).find(std::string(word) + " "), std::string::npos) << word;
    }
}

// An operator who drives the orders file from a script reads the answers in the log, each
// line of a long answer as a line of its own.
TEST(ServerOrders, AnswersGoToTheLogLineByLine)
{
    ServerRig rig;
    for (const char* order : {"help", "list", "volar"}) {
        const std::string answer = rig.Run(order);
        ASSERT_FALSE(answer.empty()) << order;
        testing_support::LogMarker marker;
        LogServerOrderAnswer(answer);
        std::size_t lines = 0;
        for (std::size_t start = 0; start < answer.size();) {
            const std::size_t end = std::min(answer.find('\n', start), answer.size());
            const std::string line = answer.substr(start, end - start);
            if (!line.empty()) {
                ++lines;
                EXPECT_EQ(marker.Count(line), 1) << order << ": " << line;
            }
            start = end + 1;
        }
        EXPECT_EQ(marker.Count(""), static_cast<int>(lines)) << order;
    }
}

TEST(ServerOrders, AQuitEndsTheLoopToo)
{
    SessionFlow flow;
    RequestQuit(flow);
    EXPECT_TRUE(flow.quitRequested);
    EXPECT_TRUE(flow.leaveRequested);
}

// A host's slot taken by a named player, as the pump lists it.
void SeatPlayer(LanSession& lan, std::size_t slot, const char* name)
{
    lan.role = LanRole::kHost;
    lan.slots[slot].used = true;
    std::strncpy(lan.slots[slot].name.data(), name, lan.slots[slot].name.size() - 1);
    lan.playerList[slot].used = true;
    lan.playerList[slot].slot = static_cast<std::uint8_t>(slot);
}

TEST(ServerOrders, SleepShareOrder)
{
    constexpr char kUsage[] = "Uso: dormir <1-100> (100 = todos los conectados en la cama)\n";
    struct Case {
        const char* line;
        std::uint32_t percent;  // in force afterwards, from 100
        const char* reply;
    };
    const Case cases[] = {
        {"dormir 50%", 50, ""},
        {"sleep 1", 1, ""},
        {"dormir 100", 100, ""},
        {"dormir 0", 100, kUsage},
        {"dormir 101", 100, kUsage},
        {"dormir 5x", 100, kUsage},
        {"dormir %", 100, kUsage},
        {"dormir 50%%", 100, kUsage},
        {"dormir -5", 100, kUsage},
        {"dormir +5", 100, kUsage},
        {"dormir  50", 100, kUsage},
        {"dormir 99999999999999999999", 100, kUsage},
        {"dormir", 100,
         "Para pasar la noche hace falta el 100 % de los conectados en la cama (mínimo uno). Para cambiarlo: "
         "dormir <1-100>\n"},
    };
    for (const Case& c : cases) {
        ServerRig rig;
        const testing_support::LogMarker log;
        EXPECT_EQ(rig.Run(c.line), c.reply) << c.line;
        EXPECT_EQ(rig.sleepPercent, c.percent) << c.line;
        const bool changed = c.reply[0] == '\0';
        EXPECT_EQ(log.Count("Servidor: para pasar la noche, ahora hace falta el " + std::to_string(c.percent) +
                            " % de los conectados en la cama"),
                  changed ? 1 : 0)
            << c.line;
        // Only a new share is written to the file.
        EXPECT_EQ(std::filesystem::exists(rig.configPath), changed) << c.line;
    }
}

TEST(ServerOrders, ANewSleepShareIsKeptInTheFileWithThePasswordStillAKey)
{
    ServerRig rig;
    // The configuration as loaded: the typed password turned into its key at the first read.
    ASSERT_TRUE(testing_support::WriteBytes(
        rig.configPath, R"({"world": "Mi mundo", "maxPlayers": 12, "password": "sesamo", "sleepPercent": 100})"));
    std::string error;
    ServerConfig loaded;
    ASSERT_TRUE(ValidateServerConfig(rig.configPath, loaded, error, 1)) << error;
    rig.config = loaded;
    const std::string key = loaded.password;
    ASSERT_NE(key, "sesamo");

    EXPECT_EQ(rig.Run("dormir 34"), "");
    ServerConfig reread;
    ASSERT_TRUE(ValidateServerConfig(rig.configPath, reread, error, 1)) << error;
    EXPECT_EQ(reread.sleepPercent, 34);
    EXPECT_EQ(reread.password, key);  // never the typed password, never a new key
    EXPECT_EQ(reread.world, "Mi mundo");
    EXPECT_EQ(reread.maxPlayers, 12);
    const auto permissions = std::filesystem::status(rig.configPath).permissions();
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    EXPECT_EQ(testing_support::ReadBytes(rig.configPath).find("sesamo"), std::string::npos);
}

TEST(ServerOrders, ASleepShareTheFileRefusesStaysInForceForThisRun)
{
    ServerRig rig;
    rig.configPath = rig.folder.File("no/hay/carpeta/servidor.json");
    ASSERT_TRUE(testing_support::WriteBytes(rig.folder.Path() / "no", "un fichero, no una carpeta"));
    const std::string reply = rig.Run("dormir 60");
    EXPECT_EQ(reply.rfind("No se pudo guardar en servidor.json: ", 0), 0u) << reply;
    EXPECT_GT(reply.size(), std::string("No se pudo guardar en servidor.json: \n").size());
    EXPECT_EQ(reply.back(), '\n');
    EXPECT_EQ(rig.sleepPercent, 60u);
}

TEST(ServerOrders, ListShowsWhoIsOnOutOfTheMaximum)
{
    ServerRig rig;
    rig.lan.maxRemotePlayers = 7;
    EXPECT_EQ(rig.Run("list"), "0/7 jugadores\n");
    SeatPlayer(rig.lan, 1, "Ana");
    SeatPlayer(rig.lan, 3, "Roble Viejo");
    EXPECT_EQ(rig.Run("list todo"), "2/7 jugadores: Ana, Roble Viejo\n");
}

TEST(ServerOrders, KickSendsAwayTheNamedPlayerInAnyCase)
{
    struct Case {
        const char* line;
        int kicked;  // the slot sent away; 0 for none
        const char* reply;
    };
    const Case cases[] = {
        {"kick nadie", 0, "No hay nadie que se llame «nadie». Mira con list.\n"},
        {"kick", 0, "No hay nadie que se llame «». Mira con list.\n"},
        {"kick ROBLE", 4, ""},
        {"kick ana", 2, ""},
        {"kick An", 0, "No hay nadie que se llame «An». Mira con list.\n"},
    };
    for (const Case& c : cases) {
        ServerRig rig;
        SeatPlayer(rig.lan, 2, "Ana");
        SeatPlayer(rig.lan, 4, "Roble");
        const testing_support::LogMarker log;
        EXPECT_EQ(rig.Run(c.line), c.reply) << c.line;
        for (int slot : {2, 4})
            EXPECT_EQ(rig.lan.slots[static_cast<std::size_t>(slot)].used, slot != c.kicked) << c.line;
        EXPECT_EQ(log.Count("Servidor: echado "), c.kicked != 0 ? 1 : 0) << c.line;
    }
    ServerRig twice;  // two of one name in another case: the later slot goes
    SeatPlayer(twice.lan, 2, "bea");
    SeatPlayer(twice.lan, 6, "Bea");
    EXPECT_EQ(twice.Run("kick BEA"), "");
    EXPECT_TRUE(twice.lan.slots[2].used);
    EXPECT_FALSE(twice.lan.slots[6].used);
}

class ServerOrderTextsInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(ServerOrderTextsInEnglish, EveryReplyHasEnglish)
{
    for (const char* text : {kUnknownOrderPattern, kServerOrdersHelp, kSleepOrderUsage,
                             "Para pasar la noche hace falta el {0} % de los conectados en la cama (mínimo uno). Para "
                             "cambiarlo: dormir <1-100>\n",
                             "No se pudo guardar en servidor.json: {0}\n", "{0}/{1} jugadores",
                             "No hay nadie que se llame «{0}». Mira con list.\n"})
        ExpectEnglish(text);
}

}  // namespace
