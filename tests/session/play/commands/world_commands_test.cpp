/*
 * Checks the world commands (position, seed, help, cheats, kick, save, operators) and the personal
 * ones (block list and reports). Each test sets up a CommandRig as solo player, host or joined
 * client, runs a line with RunCommandLine and reads the replies, saves and sent texts the rig
 * collected. The optional last argument is the sender's slot: without it the line is the local
 * player's, and with 3 it is a line the host runs for Bea. Who sends it often decides both the
 * answer and which state may change.
 */
#include "session/play/commands/world_commands.h"

#include <gtest/gtest.h>

#include "session/command_rig.h"
#include "core/log.h"
#include "session/panels_fixture.h"
#include "session/play/commands/player_reports.h"
#include "support/temp_folder.h"

namespace {

using testing_support::CommandRig;
using testing_support::RunCommandLine;

// Turns the rig into a host with two guests. The slots have gaps and one name has a space, so
// lookups cannot rely on neighbouring slots or one-word names.
void SeatHost(CommandRig& rig)
{
    rig.role = LanRole::kHost;
    rig.names[0] = "Aria";
    rig.names[3] = "Bea";
    rig.names[5] = "Ana Maria";
}

TEST(WorldCommands, WhereAndSeed)
{
    CommandRig rig;
    // The numbers show flooring, not truncation: -3.5 gives -4, and 63.5 minus 64 is -0.5, which
    // gives -1. Cutting off the decimals would answer -3 and 0.
    rig.body = {-3.5f, 63.5f, 12.9f};
    rig.clock.day = 4;
    // Larger than the greatest signed 32-bit value, 2147483647, so a seed printed as signed would
    // come out negative.
    rig.world.seed = 4'000'000'000u;
    RunCommandLine(rig, "/donde");
    EXPECT_EQ(rig.LastReply(), "Estás en -4, -1, 12 (día 4)");
    RunCommandLine(rig, "/seed");
    EXPECT_EQ(rig.LastReply(), "Semilla del mundo: 4000000000");
}

TEST(WorldCommands, HelpTellsAJoinedOperatorWhatHeIs)
{
    CommandRig solo;
    RunCommandLine(solo, "/ayuda");
    EXPECT_EQ(solo.chatLog.size(), 8u);
    EXPECT_EQ(solo.chatLog.front(), "Comandos: /ayuda, /donde, /semilla, /trucos si|no, /evo");

    CommandRig joined;
    joined.role = LanRole::kClient;
    joined.clientOperator = true;
    RunCommandLine(joined, "/help");
    EXPECT_EQ(joined.LastReply(), "Eres operador en esta partida");
}

TEST(WorldCommands, TheCheatsSwitch)
{
    // The bare command reports the state and changes nothing. "Sí" counts as yes despite its
    // capital and accent, and a word that is not a yes, such as "quizá", switches cheats off. Dark
    // Velk blocks switching on but not off.
    struct Case {
        const char* line;
        bool before, darkVelk, after;
        const char* reply;
    };
    const Case cases[] = {
        {"/trucos", false, false, false, "Los trucos están desactivados (/trucos si para activarlos)"},
        {"/trucos Sí", false, false, true, "Trucos activados en este mundo"},
        {"/cheats quizá", true, false, false, "Trucos desactivados"},
        {"/trucos si", false, true, false, "Dark Velk no permite trucos"},
        {"/trucos no", true, true, false, "Trucos desactivados"},
    };
    for (const Case& c : cases) {
        CommandRig rig;
        rig.world.cheats = c.before;
        rig.darkVelk = c.darkVelk;
        RunCommandLine(rig, c.line);
        EXPECT_EQ(rig.world.cheats, c.after) << c.line;
        EXPECT_EQ(rig.LastReply(), c.reply) << c.line;
    }
    CommandRig joined;
    joined.role = LanRole::kClient;
    RunCommandLine(joined, "/trucos si");
    EXPECT_EQ(joined.LastReply(), "Los trucos los activa el anfitrión");
}

TEST(WorldCommands, KickWhoIsThereButNeverTheHostOrOneself)
{
    struct Case {
        LanRole role;
        std::int32_t sender;
        const char* line;
        const char* reply;
    };
    // Sender 0 is the host and 3 is Bea, an operator. The same target gets a different refusal by
    // sender: "aria" is oneself for the host and the host for Bea. An unknown name is repeated
    // without its escape byte, while the printable "[2J" stays. "ANA maría" finds "Ana Maria"
    // because case and accents are ignored.
    const Case cases[] = {
        {LanRole::kNone, 0, "/echar", "No hay nadie más en la partida"},
        {LanRole::kHost, 0, "/echar", "Uso: /echar jugador"},
        {LanRole::kHost, 0, "/echar Nadie\x1b[2J", "No hay nadie que se llame «Nadie[2J»"},
        {LanRole::kHost, 0, "/echar aria", "No puedes echarte a ti"},
        {LanRole::kHost, 3, "/kick aria", "No puedes echar al anfitrión"},
        {LanRole::kHost, 3, "/kick bea", "No puedes echarte a ti"},
        {LanRole::kHost, 0, "/echar ANA maría", "Ana Maria sale de la partida (echado)"},
    };
    for (const Case& c : cases) {
        CommandRig rig;
        SeatHost(rig);
        // Replaces the host role set by SeatHost, so that the first case runs outside any shared
        // game even with names in the slots.
        rig.role = c.role;
        rig.world.operators = {"Bea"};
        RunCommandLine(rig, c.line, c.sender);
        EXPECT_EQ(rig.LastReply(), c.reply) << c.line;
    }
}

TEST(WorldCommands, SaveLocallyAndForAnOperator)
{
    CommandRig solo;
    RunCommandLine(solo, "/guardar");
    // The text passed with the save tells who asked for it; the operator's save below adds
    // "(operador)" to it.
    EXPECT_EQ(solo.saves, (std::vector<std::string>{"Guardado con /guardar"}));
    EXPECT_EQ(solo.LastReply(), "Partida guardada");

    CommandRig host;
    SeatHost(host);
    host.world.operators = {"bea"};
    RunCommandLine(host, "/save", 3);
    EXPECT_EQ(host.saves, (std::vector<std::string>{"Guardado con /guardar (operador)"}));
    EXPECT_EQ(host.LastReply(), "Mundo guardado (operador)");

    CommandRig joined;
    joined.role = LanRole::kClient;
    joined.clientState = LanClientState::kConnected;
    joined.clientOperator = true;
    joined.names[0] = "Aria";
    // /guardar is no world command: it saves the hero here, then the host saves the world.
    RunCommandLine(joined, "/guardar");
    EXPECT_EQ(joined.saves.size(), 1u);
    EXPECT_EQ(joined.chatLog.back(), "Tu personaje se ha guardado");
    EXPECT_EQ(joined.Forwarded(), (std::vector<std::string>{"/guardar"}));
}

// A save that did not reach the disk answers with its failure, never with a "guardado".
TEST(WorldCommands, AFailedSaveAnswersWithItsFailureOnly)
{
    constexpr char kFailure[] = "No se pudo guardar: no se pudo crear regions/r.0.0.bin.tmp (el disco es de solo lectura)";
    struct Case {
        int sender;
    };
    // The host's own save and one asked for by Bea take different replies on success, so the
    // failure is tried through both.
    for (const Case& c : {Case{0}, Case{3}}) {
        CommandRig rig;
        SeatHost(rig);
        rig.world.operators = {"bea"};
        rig.saveFailure = kFailure;
        RunCommandLine(rig, "/guardar", c.sender);
        // The rig counts the attempt even when it fails, which proves the save was tried and not
        // skipped.
        EXPECT_EQ(rig.saves.size(), 1u) << c.sender;
        EXPECT_EQ(rig.LastReply(), kFailure) << c.sender;
        // Goes through the whole log, since a success line written before the failure would not
        // show in LastReply. The failure text itself says "guardar", so it does not trip the
        // search.
        for (const std::string& line : rig.chatLog)
            EXPECT_EQ(line.find("guardado"), std::string::npos) << line;
    }
}

TEST(WorldCommands, OperatorsListedAddedRemovedAndTold)
{
    CommandRig rig;
    SeatHost(rig);
    rig.savesWorld = true;
    RunCommandLine(rig, "/op lista");
    EXPECT_EQ(rig.chatLog.back(), "No hay operadores en este mundo");
    RunCommandLine(rig, "/op bea");
    RunCommandLine(rig, "/op Luz");  // an absent player can be named
    // A present player is stored under the name in the slot, so "bea" becomes "Bea"; an absent one
    // is stored as typed.
    EXPECT_EQ(rig.world.operators, (std::vector<std::string>{"Bea", "Luz"}));
    EXPECT_EQ(rig.chatLog.back(), "Luz ya es operador");
    const auto sent = rig.SentTexts();
    // One message for two additions: Bea is told in slot 3, and Luz has no slot to be told in.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].slot, 3);
    EXPECT_EQ(sent[0].message.text.rfind("Ahora eres operador", 0), 0u);
    RunCommandLine(rig, "/op");
    EXPECT_EQ(rig.chatLog.back(), "Operadores: Bea, Luz");
    RunCommandLine(rig, "/op ana quitar");  // Ana is not one: the reply and the save still come
    EXPECT_EQ(rig.chatLog.back(), "ana ya no es operador");
    RunCommandLine(rig, "/op BEA no");
    EXPECT_EQ(rig.world.operators, (std::vector<std::string>{"Luz"}));
    // Two additions and two removals, the one of Ana included, make four saves. Listing the
    // operators saves nothing.
    EXPECT_EQ(rig.saves.size(), 4u);
    RunCommandLine(rig, "/op aria");
    EXPECT_EQ(rig.chatLog.back(), "El anfitrión ya manda en su mundo: para volar o el creativo, /trucos si");
    RunCommandLine(rig, "/op un nombre de veinticuatro");
    EXPECT_EQ(rig.chatLog.back(), "Uso: /op jugador [quitar] o /op lista");
}

TEST(WorldCommands, TheOperatorListHoldsSixtyFour)
{
    CommandRig rig;
    for (int i = 0; i < 64; ++i)
        rig.world.operators.push_back("op" + std::to_string(i));
    RunCommandLine(rig, "/op nuevo");
    EXPECT_EQ(rig.LastReply(), "Ya hay 64 operadores");
    EXPECT_EQ(rig.world.operators.size(), 64u);
    // The old entry has to come out before the limit is checked: with 64 names already there,
    // checking first would refuse a player who is on the list.
    RunCommandLine(rig, "/op OP7");  // already there: taken out and put back as written
    EXPECT_EQ(rig.world.operators.back(), "OP7");
    EXPECT_EQ(rig.world.operators.size(), 64u);
}

TEST(PersonalCommands, BlockAndUnblockByTheNormalisedName)
{
    CommandRig rig;
    // Names are compared without case or accents, so "ANA" removes "Ána". The reply repeats the
    // name as typed, not as stored.
    rig.blocked = {"Ána"};
    RunCommandLine(rig, "/desbloquear");
    EXPECT_EQ(rig.LastReply(), "Bloqueados: Ána");
    RunCommandLine(rig, "/desbloquear ANA");
    EXPECT_TRUE(rig.blocked.empty());
    EXPECT_EQ(rig.LastReply(), "Has desbloqueado a ANA");
    // The rig's own player is called Aria, so this is a block on oneself.
    RunCommandLine(rig, "/bloquear aria");
    EXPECT_EQ(rig.LastReply(), "No puedes bloquearte a ti");
    RunCommandLine(rig, "/bloquear abcdefghijklmnopqrstuvwx");  // 24 bytes
    EXPECT_EQ(rig.LastReply(), "Uso: /bloquear jugador");
    RunCommandLine(rig, "/bloquear Bea");
    EXPECT_EQ(rig.blocked, (std::vector<std::string>{"Bea"}));
    EXPECT_EQ(rig.LastReply(), "Has bloqueado a Bea: ya no verás su chat ni sus stickers (/desbloquear Bea)");

    CommandRig full;
    // Fills the list to its limit of 200; one more name is refused and the list is left as it was.
    for (int i = 0; i < 200; ++i)
        full.blocked.push_back("b" + std::to_string(i));
    RunCommandLine(full, "/bloquear otro");
    EXPECT_EQ(full.LastReply(), "Ya tienes 200 bloqueados");
    EXPECT_EQ(full.blocked.size(), 200u);

    CommandRig host;
    SeatHost(host);
    // Run by the host for slot 3. The block list in the rig belongs to the local player, so a
    // guest's line must not touch it.
    RunCommandLine(host, "/bloquear Aria", 3);  // another player's list is not ours to change
    EXPECT_TRUE(host.blocked.empty());
}

std::string ReportsIn(const testing_support::TempFolder& folder, const char* file)
{
    // Reads the bytes as stored, so the tests can tell a plain line feed from a carriage return
    // and line feed pair.
    return testing_support::ReadBytes(folder.Path() / file);
}

TEST(PersonalCommands, ReportsGoToBothFilesWithoutControlBytes)
{
    testing_support::TempFolder worldFolder;
    testing_support::TempFolder reportsFolder;
    CommandRig rig;
    SeatHost(rig);
    // The escape byte sits in the reporter's name and not just in the typed text, so the name has
    // to be cleaned as well before it is written.
    rig.names[3] = "Bea\x1b[31m";
    rig.world.name = "Mi mundo";
    rig.worldFolder = worldFolder.Path().string();
    rig.reportsFolder = reportsFolder.Path().string();
    rig.savesWorld = true;

    // The line break inside the reason must go, or one report would take two lines of the file.
    RunCommandLine(rig, "/reportar Ana Maria insultos\r\n en el chat");
    // The confirmation is second to last because the local player gets another line after it, the
    // notice about the saved copy. Bea's report below ends with the confirmation instead.
    EXPECT_EQ(rig.chatLog[rig.chatLog.size() - 2], "Reporte de Ana Maria apuntado. Gracias por avisar");
    EXPECT_EQ(rig.LastReply(), ReportSavedNotice());
    RunCommandLine(rig, "/report Nadie spam\x07", 3);
    EXPECT_EQ(rig.LastReply(), "Reporte de Nadie apuntado. Gracias por avisar");

    const std::string world = ReportsIn(worldFolder, kWorldReportsFile);
    // The world's file splits the target from the reason, which takes knowing the players: "Ana
    // Maria" is two words. The player's own file keeps both together as typed, under "jugador y
    // motivo".
    EXPECT_NE(world.find(" | reporta: Aria | a: Ana Maria | motivo: insultos en el chat\n"), std::string::npos) << world;
    EXPECT_NE(world.find(" | reporta: Bea[31m | a: Nadie | motivo: spam\n"), std::string::npos) << world;
    EXPECT_EQ(world.find('\x1b'), std::string::npos);
    EXPECT_EQ(world.find('\r'), std::string::npos);
    const std::string own = ReportsIn(reportsFolder, kPlayerReportsFile);
    EXPECT_NE(own.find(" | reporta: Aria | jugador y motivo: Ana Maria insultos en el chat | partida: Mi mundo | "
                       "versión: Alfa 0.2.5.2\r\n"),
              std::string::npos)
        << own;
    EXPECT_EQ(own.find("Nadie"), std::string::npos) << "a forwarded report is the host's only";

    RunCommandLine(rig, "/reportar Bea");
    EXPECT_EQ(rig.chatLog.back(), "Uso: /reportar jugador motivo");
}

TEST(PersonalCommands, AJoinedPlayersReportGoesToTheHostAndItsOwnFile)
{
    testing_support::TempFolder reportsFolder;
    CommandRig rig;
    rig.role = LanRole::kClient;
    rig.clientState = LanClientState::kConnected;
    rig.ownSlot = 3;
    rig.names[3] = "Bea";
    rig.reportsFolder = reportsFolder.Path().string();
    RunCommandLine(rig, "/reportar Cris trampas");
    // The host receives the line as typed, and the player's copy is written here without waiting
    // for an answer.
    EXPECT_EQ(rig.Forwarded(), (std::vector<std::string>{"/reportar Cris trampas"}));
    EXPECT_EQ(rig.LastReply(), ReportSavedNotice());
    EXPECT_NE(ReportsIn(reportsFolder, kPlayerReportsFile).find("jugador y motivo: Cris trampas"), std::string::npos);

    // A client whose state was never set to connected: the report cannot reach the host, and the
    // player is told so.
    CommandRig lost;
    lost.role = LanRole::kClient;
    RunCommandLine(lost, "/reportar Cris trampas");
    EXPECT_EQ(lost.LastReply(), "Sin conexión con el anfitrión");

    CommandRig noLog;  // the log is not open: nowhere to keep the player's copy
    RunCommandLine(noLog, "/reportar Cris trampas");
    EXPECT_EQ(noLog.LastReply(), kReportNotSavedReply);
}

}  // namespace
