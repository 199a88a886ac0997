// The built game program run as a player or a script would run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/json_value.h"
#include "program_runner.h"
#include "support/joined_lines.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace {

using testing_support::JoinedLines;

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::RunGameProgram;
using testing_support::TempFolder;

// The name decides the world's folder, saves/Prueba, and the port comes back in the start-up text
// that the first server test looks for.
constexpr char kServerConfig[] = "{\"world\": \"Prueba\", \"port\": 27020}";

// The log's lines without their time prefix and without the header line.
std::vector<std::string> LogLines(const fs::path& root)
{
    const std::string text = testing_support::ReadBytes(root / "informes/registro.txt");
    std::vector<std::string> lines;
    // `start` is the position of a line break and the line begins two characters after it, so the
    // first break skips the header. For "H\r\nab\r\n" it is 1, the next break is at 5, and
    // substr(3, 2) gives "ab". Then 5 + 2 reaches the size and the loop ends.
    std::size_t start = text.find("\r\n");
    while (start != std::string::npos && start + 2 < text.size()) {
        const std::size_t end = text.find("\r\n", start + 2);
        // A last line without its break leaves `end` at npos. The length is then huge, substr
        // takes what is left, and the loop stops. That matters when the log is read while the
        // program is still writing it.
        const std::string line = text.substr(start + 2, end - start - 2);
        // The time prefix is eleven characters long. A line no longer than that is kept whole.
        lines.push_back(line.size() > 11 ? line.substr(11) : line);
        start = end;
    }
    return lines;
}

// True when each part is found in a line after the line of the part before it.
bool HasLinesInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& parts)
{
    // `next` moves past the line that matched, so two parts cannot be met by the same line: the
    // line "a b" alone does not satisfy "a" then "b". Other lines may stand between two matches,
    // and an empty list of parts is true.
    std::size_t next = 0;
    for (const std::string& part : parts) {
        while (next < lines.size() && lines[next].find(part) == std::string::npos)
            ++next;
        if (next == lines.size())
            return false;
        ++next;
    }
    return true;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A copy of the program in a folder of its own, so that the data folder beside
// it (or in its parent) is whatever the test makes.
fs::path CopyProgramTo(const fs::path& folder)
{
    fs::create_directories(folder);
    const fs::path copy = folder / "VelkOrvane";
    fs::copy_file(testing_support::GameProgramPath(), copy, fs::copy_options::overwrite_existing);
    return copy;
}

ProgramRun RunServer(const fs::path& root, std::vector<std::string> more = {})
{
    // The save folder keeps the run's settings, log, orders and worlds inside the test's own root.
    // The data folder is still the one that belongs to the built program.
    std::vector<std::string> arguments{"--server", "--save-dir", root.string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return RunGameProgram(testing_support::GameProgramPath(), arguments);
}

// The orders the server takes from its orders file a second after it starts.
void WriteServerOrders(const fs::path& root, const std::string& orders)
{
    // A failed ASSERT leaves this function, not the test that called it. The test goes on and is
    // marked as failed.
    ASSERT_TRUE(testing_support::WriteBytes(root / "servidor_ordenes.txt", orders));
}

// Every file of a folder with its bytes, to compare a folder before and after a run.
std::vector<std::pair<std::string, std::string>> FolderBytes(const fs::path& folder)
{
    std::vector<std::pair<std::string, std::string>> files;
    // Paths are stored relative to the folder, so copies in different places can be compared.
    // Folders are not listed, so an empty one does not show in the result.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.emplace_back(fs::relative(entry.path(), folder).string(), testing_support::ReadBytes(entry.path()));
    // Directory iteration has no fixed order. Without the sort, two lists of an unchanged folder
    // could differ.
    std::sort(files.begin(), files.end());
    return files;
}

// The world "Prueba" as a first run of the server leaves it in `root`.
fs::path SavedServerWorld(const fs::path& root)
{
    // ASSERT cannot be used in a function that returns a value, so the steps here are EXPECTs.
    EXPECT_TRUE(testing_support::WriteBytes(root / "servidor.json", kServerConfig));
    WriteServerOrders(root, "stop\n");
    EXPECT_EQ(RunServer(root).exitCode, 0);
    return root / "saves" / "Prueba";
}

TEST(GameProgram, TheServerCreatesItsWorldObeysSaveAndStopAndLeavesNoLock)
{
    TempFolder root;
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "servidor.json", kServerConfig));
    // The orders mix line endings and hold a blank line, which has to pass without an answer. The
    // same bytes are expected at the end in the file of orders done.
    WriteServerOrders(root.Path(), "save\r\n\r\nstop\n");
    const ProgramRun run = RunServer(root.Path(), {"--lang", "es"});
    // A run that did not end by itself has no exit code worth reading, so the test stops here and
    // shows what the program wrote to standard error.
    ASSERT_TRUE(run.exited) << run.standardError;
    EXPECT_FALSE(run.sanitizerReport) << run.standardError;
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(Contains(run.standardOutput, "Arrancando el servidor con el mundo «Prueba»"));
    EXPECT_TRUE(Contains(run.standardOutput, "(ip -4 addr, «inet») y el puerto 27020."));
    EXPECT_TRUE(Contains(run.standardOutput, "Guardado.\n"));
    const std::vector<std::string> lines = LogLines(root.Path());
    // The list fixes the order of start-up and of closing: the last save comes after the notice
    // that the server closes. The seed 1337 is not in the configuration file, so it is the
    // default.
    EXPECT_TRUE(HasLinesInOrder(lines, {"Primer arranque: ", "Gráficos: sin gráficos (servidor o bot)",
                                        "Idioma: Español", "Mods: ",
                                        "Partida: personaje «Servidor», mundo propio, mundo «Prueba», semilla 1337",
                                        "Guardar: orden save del servidor", "Servidor: se cierra (orden stop)",
                                        "Guardar: Partida guardada"}))
        << JoinedLines(lines);
    EXPECT_FALSE(Contains(JoinedLines(lines), "Arranque: "));  // the server loads without a loading screen
    EXPECT_TRUE(fs::exists(root.Path() / "settings.json"));
    const fs::path world = root.Path() / "saves" / "Prueba";
    // rfind with position 0 can match nowhere but at the start, so this asks whether the file
    // begins with the version field.
    EXPECT_EQ(testing_support::ReadBytes(world / "world.json").rfind("{\n  \"formatVersion\"", 0), 0u);
    EXPECT_FALSE(fs::exists(world / "sesion.lock"));
    // The orders file is gone once it has been taken, and its contents are kept under the other
    // name, byte for byte.
    EXPECT_FALSE(fs::exists(root.Path() / "servidor_ordenes.txt"));
    EXPECT_EQ(testing_support::ReadBytes(root.Path() / "servidor_ordenes_hechas.txt"), "save\r\n\r\nstop\n");
}

TEST(GameProgram, TheServerConsoleTalksInTheChatAndRunsCommands)
{
    TempFolder root;
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "servidor.json", kServerConfig));
    // One order for each kind of answer: a chat line, `say` without a text, a command without its
    // slash, a command naming a player who is not there, and the stop that ends the run.
    WriteServerOrders(root.Path(), "say hola a todos\nsay\nhora 12\ninvocar nadie lobo\nstop\n");
    const ProgramRun run = RunServer(root.Path(), {"--lang", "es"});
    ASSERT_TRUE(run.exited) << run.standardError;
    EXPECT_FALSE(run.sanitizerReport) << run.standardError;
    EXPECT_TRUE(Contains(run.standardOutput, "<Servidor> hola a todos\n"));
    EXPECT_TRUE(Contains(run.standardOutput, "Uso: say <texto>\n"));
    EXPECT_TRUE(Contains(run.standardOutput, "No hay nadie que se llame «nadie». Mira con list.\n"));
    // The log shows the order "hora 12" with a slash in front, as the command it was run as.
    EXPECT_TRUE(HasLinesInOrder(LogLines(root.Path()),
                                {"Chat: <Servidor> hola a todos", "Comando: /hora 12", "Servidor: se cierra (orden stop)"}))
        << JoinedLines(LogLines(root.Path()));
}

TEST(GameProgram, ASecondServerOnAnOpenWorldGetsNoLockAndWritesNothing)
{
    TempFolder root;
    // The run that made this world has ended, so the folder holds a complete world and no lock.
    const fs::path world = SavedServerWorld(root.Path());
    const auto before = FolderBytes(world);

    // The first server holds the world (its orders wait), the second finds it locked.
    TempFolder secondRoot;
    ASSERT_TRUE(testing_support::WriteBytes(secondRoot.Path() / "servidor.json", kServerConfig));
    fs::create_directories(secondRoot.Path() / "saves");
    // Each server has its own root, and so its own log and orders file, while the link makes both
    // open the same world folder.
    fs::create_directory_symlink(world, secondRoot.Path() / "saves" / "Prueba");
    // This starts the program without waiting for it. The orders file of the earlier run has been
    // taken, so with no new orders the server stays up until the stop written near the end.
    testing_support::RunningProgram first(testing_support::GameProgramPath(),
                                          {"--server", "--save-dir", root.Path().string()});
    // It holds the world once it has logged the opening, which follows the lock; its log of
    // the run before was put aside when it started, long before it made the lock file.
    ASSERT_TRUE(testing_support::WaitUntil(
        [&] { return fs::exists(world / "sesion.lock") && HasLinesInOrder(LogLines(root.Path()), {"Partida: "}); },
        std::chrono::milliseconds(50)))
        << JoinedLines(LogLines(root.Path()));
    // Taken with the lock file in place. Comparing against it after the second run shows that the
    // second server also left the first one's lock alone.
    const auto locked = FolderBytes(world);
    WriteServerOrders(secondRoot.Path(), "save\nstop\n");
    // This waits for the second server to end while the first is still running, so the world stays
    // locked for the whole of the second run.
    const ProgramRun second = RunServer(secondRoot.Path(), {"--lang", "es"});
    // It kept nothing of the world, and a script is told so.
    EXPECT_EQ(second.exitCode, 1) << second.standardError;
    EXPECT_FALSE(second.sanitizerReport) << second.standardError;
    EXPECT_TRUE(HasLinesInOrder(LogLines(secondRoot.Path()),
                                {"Mundo: ya está abierto en otra ventana del juego o en el servidor; desde aquí no se "
                                 "guarda",
                                 "No se pudo guardar: esta sesión no guarda el mundo ("}))
        << JoinedLines(LogLines(secondRoot.Path()));
    EXPECT_EQ(FolderBytes(world), locked);

    // The file is written while the first server is already running, so the server has to look for
    // orders again and again, not once at start-up.
    WriteServerOrders(root.Path(), "stop\n");
    const ProgramRun firstRun = first.Wait(testing_support::kHangBound);
    EXPECT_EQ(firstRun.exitCode, 0) << firstRun.standardError;
    EXPECT_FALSE(fs::exists(world / "sesion.lock"));
    // The counts are compared and not the bytes, because a server saves when it closes and may
    // write other contents into the same files. An extra file or a lost one would still show.
    EXPECT_EQ(FolderBytes(world).size(), before.size());
}

// A world the server saved, with something on the ground, damaged in one of the ways that
// leave the server nothing it may write: each server plays it unsaved, says why in one
// line, answers `save` with the failure, writes nothing and ends with 1.
TEST(GameProgram, AServerOnADamagedWorldWritesNothingAndEndsWithOne)
{
    TempFolder saved;
    const fs::path savedWorld = SavedServerWorld(saved.Path());
    ASSERT_TRUE(testing_support::WriteBytes(
        savedWorld / "drops.json",
        "{\n  \"formatVersion\": 1,\n  \"drops\": [\n    { \"position\": [5000.5, 70, 5000.5], \"item\": "
        "\"copper_sword\", \"count\": 1, \"seconds\": 3000 }\n  ]\n}\n"));

    // `damage` is given the world folder of this case's own copy, and `line` is the part of the
    // log that has to explain why the world is not saved.
    struct Case {
        const char* what;
        std::function<void(const fs::path& world)> damage;
        const char* line;
    };
    const Case cases[] = {
        {"world.json missing", [](const fs::path& world) { fs::remove(world / "world.json"); },
         "world.json: no está, pero la carpeta tiene archivos de un mundo guardado. No se guardará encima"},
        {"world.json damaged",
         [](const fs::path& world) { testing_support::WriteBytes(world / "world.json", "{ \"seed\": "); },
         "world.json:1:11: fin de archivo inesperado. No se guardará encima"},
        {"a folder in world.json's place",
         [](const fs::path& world) {
             // The file has to go first, since a folder cannot take the name while it is there.
             // Writing a file below that path then makes the folder.
             fs::remove(world / "world.json");
             testing_support::WriteBytes(world / "world.json" / "dentro.txt", "algo");
         },
         "world.json: no se pudo leer. No se guardará encima"},
        {"no lock file can be made",
         [](const fs::path& world) { testing_support::WriteBytes(world / "sesion.lock" / "dentro.txt", "algo"); },
         "sesion.lock (hay una carpeta con ese nombre); esta sesión no se guarda"},
    };
    // The lists run in step with `cases`: the same index is one case. Locals are destroyed in
    // reverse order, so the programs go before the folders they work in.
    std::vector<std::unique_ptr<TempFolder>> roots;
    std::vector<std::unique_ptr<testing_support::RunningProgram>> servers;
    std::vector<std::vector<std::pair<std::string, std::string>>> befores;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        roots.push_back(std::make_unique<TempFolder>());
        const fs::path root = roots.back()->Path();
        // A fresh copy for each case, so that the damage done for one does not reach the others or
        // the saved world.
        fs::copy(saved.Path() / "saves", root / "saves", fs::copy_options::recursive);
        cases[i].damage(root / "saves" / "Prueba");
        // The servers run at the same time, so each gets a port of its own, 27040 to 27043.
        const std::string config = "{\"world\": \"Prueba\", \"port\": " + std::to_string(27040 + i) + "}";
        ASSERT_TRUE(testing_support::WriteBytes(root / "servidor.json", config));
        WriteServerOrders(root, "save\nstop\n");
        // Taken after the damage and before the server starts, so it is the state the server has
        // to leave as it found it.
        befores.push_back(FolderBytes(root / "saves" / "Prueba"));
        // Starting a server does not wait for it. The second loop collects the results, so the
        // runs overlap and the test does not last as long as four runs in a row.
        servers.push_back(std::make_unique<testing_support::RunningProgram>(
            testing_support::GameProgramPath(), std::vector<std::string>{"--server", "--save-dir", root.string(),
                                                                          "--lang", "es"}));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const fs::path root = roots[i]->Path();
        const ProgramRun run = servers[i]->Wait();
        ASSERT_TRUE(run.exited) << run.standardError;
        EXPECT_FALSE(run.sanitizerReport) << run.standardError;
        EXPECT_EQ(run.exitCode, 1);
        const std::vector<std::string> lines = LogLines(root);
        // Two saves fail in turn: the one asked for by the `save` order and the one made when the
        // server closes.
        EXPECT_TRUE(HasLinesInOrder(lines, {cases[i].line, "No se pudo guardar: esta sesión no guarda el mundo (",
                                            "Servidor: el guardado final falló (No se pudo guardar: "}))
            << JoinedLines(lines);
        // A save that failed never says it was made.
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("Guardar: "), std::string::npos) << line;
        // The order's answer reaches the console as a log line, after its time.
        EXPECT_TRUE(Contains(run.standardOutput, "] No se pudo guardar: esta sesión no guarda el mundo ("));
        EXPECT_FALSE(Contains(run.standardOutput, "Guardado.\n"));
        EXPECT_EQ(FolderBytes(root / "saves" / "Prueba"), befores[i]) << "nothing of the world was written";
    }
}

TEST(GameProgram, TheServerWithoutItsConfigurationStopsBeforeTheSettings)
{
    TempFolder root;
    // With no servidor.json the server asks for its settings on the console, finds its input ended
    // and gives up with 1.
    const ProgramRun run = RunServer(root.Path());
    ASSERT_TRUE(run.exited);
    EXPECT_FALSE(run.sanitizerReport) << run.standardError;
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.standardOutput, "\nFalta servidor.json o no vale: escríbelo en la carpeta de datos"));
    // Neither the settings nor the worlds folder exists yet, and the log has no graphics line,
    // which places the stop before those steps of start-up.
    EXPECT_FALSE(fs::exists(root.Path() / "settings.json"));
    EXPECT_FALSE(fs::exists(root.Path() / "saves")) << "an ended input creates no world";
    EXPECT_FALSE(fs::exists(root.Path() / "servidor.json"));
    EXPECT_FALSE(Contains(JoinedLines(LogLines(root.Path())), "Gráficos:"));

    // A damaged file is kept aside, whatever becomes of the questions.
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "servidor.json", "{\"world\": 5}"));
    const ProgramRun damaged = RunServer(root.Path());
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(Contains(damaged.standardOutput, "servidor.json no vale (falta 'world'); queda guardado como "
                                                 "servidor.roto-"))
        << damaged.standardOutput;
    // Collecting the contents of the matching files checks two things in one comparison: there is
    // one such file, and it still holds the refused text.
    std::vector<std::string> kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(root.Path()))
        if (entry.path().filename().string().starts_with("servidor.roto-"))
            kept.push_back(testing_support::ReadBytes(entry.path()));
    EXPECT_EQ(kept, std::vector<std::string>{"{\"world\": 5}"});
}

TEST(GameProgram, SixRunsLeaveTheLogAndItsFourPredecessors)
{
    TempFolder root;
    // Without servidor.json each run stops early with 1 but still makes its log, which makes six
    // logs cheap to get.
    for (int count = 0; count < 6; ++count) {
        const ProgramRun run = RunServer(root.Path());
        ASSERT_EQ(run.exitCode, 1);
        ASSERT_FALSE(run.sanitizerReport) << run.standardError;
    }
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(root.Path() / "informes"))
        names.insert(entry.path().filename().string());
    // Six runs make six logs and five names remain, the current one and four before it, so the
    // oldest was dropped. Comparing whole sets also refuses a stray file in the folder.
    EXPECT_EQ(names, (std::set<std::string>{"registro.txt", "registro_anterior.txt", "registro_anterior_2.txt",
                                            "registro_anterior_3.txt", "registro_anterior_4.txt"}));
}

TEST(GameProgram, ADamagedSettingsFileIsMovedAsideNotOverwritten)
{
    TempFolder root;
    // Not valid JSON in more than one way: commas in a row, a bare word and no closing brace.
    const std::string damaged = "{\"viewDistance\": 8,,, roto";
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "servidor.json", kServerConfig));
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "settings.json", damaged));
    WriteServerOrders(root.Path(), "stop\n");
    const ProgramRun run = RunServer(root.Path());
    ASSERT_TRUE(run.exited);
    EXPECT_FALSE(run.sanitizerReport) << run.standardError;
    std::vector<fs::path> asides;
    for (const fs::directory_entry& entry : fs::directory_iterator(root.Path())) {
        if (entry.path().filename().string().starts_with("settings.json.damaged-"))
            asides.push_back(entry.path());
    }
    // The name ends in a part that the test cannot know, so the file is found by its prefix. There
    // has to be one before front() is used.
    ASSERT_EQ(asides.size(), 1u);
    EXPECT_EQ(testing_support::ReadBytes(asides.front()), damaged);
    data::JsonValue written;
    data::JsonError error;
    // A new settings file has taken the old one's place, and it has to be readable JSON.
    EXPECT_TRUE(data::ParseJson(testing_support::ReadBytes(root.Path() / "settings.json"), written, error))
        << error.message;
    const std::vector<std::string> lines = LogLines(root.Path());
    // Two lines are needed: one with the problem found in the file, and after it the one that says
    // where the file was put, with its full path.
    EXPECT_TRUE(HasLinesInOrder(lines, {"settings.json: ", "settings.json: no se podía leer; apartado como " +
                                                               asides.front().string()}));
    // The problem belongs to the settings and must not be listed as one of the data folder's as
    // well.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("mods: settings.json"), std::string::npos) << line;
}

// The log is the only place a dedicated server shows its load problems: all of them.
TEST(GameProgram, EveryLoadProblemReachesTheServersLog)
{
    constexpr int kProblems = 45;
    TempFolder root;
    std::string keys;
    // Builds `"accion0": "F1", "accion1": "F1"` and so on up to 44. The comma goes in front of
    // each entry but the first. None of the names is a known action, so each one gives a problem
    // line.
    for (int i = 0; i < kProblems; ++i)
        keys += (i == 0 ? "" : ", ") + std::string("\"accion") + std::to_string(i) + "\": \"F1\"";
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "servidor.json", kServerConfig));
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "settings.json",
                                            "{\"formatVersion\": 1, \"keys\": {" + keys + "}}"));
    WriteServerOrders(root.Path(), "stop\n");
    const ProgramRun run = RunServer(root.Path());
    ASSERT_TRUE(run.exited);
    EXPECT_FALSE(run.sanitizerReport) << run.standardError;
    const std::vector<std::string> lines = LogLines(root.Path());
    std::size_t unknownActions = 0;
    for (const std::string& line : lines)
        unknownActions += line.starts_with("settings.json: la acción «accion") ? 1 : 0;
    // An exact count shows both that the list is not cut short and that no problem is written
    // twice.
    EXPECT_EQ(unknownActions, static_cast<std::size_t>(kProblems)) << JoinedLines(lines);
}

TEST(GameProgram, UnknownAndRepeatedOptionsAreReportedAndTheLastValueWins)
{
    TempFolder root;
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "servidor.json", kServerConfig));
    WriteServerOrders(root.Path(), "stop\n");
    // --bot-name stands last so that no word is left for its value. The language line in the log
    // then shows that "es", the later of the two, is the one in use.
    const ProgramRun run = RunServer(root.Path(), {"--frobnicar", "--lang", "en", "--lang", "es", "--bot-name"});
    ASSERT_TRUE(run.exited);
    EXPECT_FALSE(run.sanitizerReport) << run.standardError;
    EXPECT_EQ(run.exitCode, 0);  // the options are only reported; the server runs and stops
    const std::vector<std::string> lines = LogLines(root.Path());
    EXPECT_TRUE(HasLinesInOrder(lines, {"Opción desconocida, se ignora: «--frobnicar»",
                                        "La opción --lang se repite; vale la última",
                                        "La opción --bot-name necesita un valor detrás; se ignora",
                                        "Idioma: Español"}))
        << JoinedLines(lines);
    // The warning is expected on standard error besides the log.
    EXPECT_TRUE(Contains(run.standardError, "Opción desconocida, se ignora: «--frobnicar»"));
}

TEST(GameProgram, WithoutADataFolderItExplainsAndEndsWithOne)
{
    TempFolder folder;
    // The copy lies two folders deep, and neither bin nor juego holds a "mods" folder yet, so both
    // places where the program looks are empty.
    const fs::path program = CopyProgramTo(folder.Path() / "juego" / "bin");
    const fs::path root = folder.Path() / "datos";

    const ProgramRun desktop = RunGameProgram(program, {"--save-dir", root.string()});
    ASSERT_TRUE(desktop.exited);
    EXPECT_FALSE(desktop.sanitizerReport) << desktop.standardError;
    EXPECT_EQ(desktop.exitCode, 1);
    // VELK_SIN_DIALOGOS is set for the tests: the box text goes to standard error.
    EXPECT_TRUE(Contains(desktop.standardError, "No encuentro la carpeta «mods» junto a VelkOrvane"))
        << desktop.standardError;
    // The log goes to the given save folder, so it is written even though no data folder was
    // found.
    EXPECT_TRUE(HasLinesInOrder(LogLines(root), {"Falta mods: no está junto a " + program.string()}));

    // The server tells the console through standard output, where the desktop run put the same
    // text on standard error.
    const ProgramRun server = RunGameProgram(program, {"--server", "--save-dir", root.string()});
    ASSERT_TRUE(server.exited);
    EXPECT_FALSE(server.sanitizerReport) << server.standardError;
    EXPECT_EQ(server.exitCode, 1);
    EXPECT_TRUE(Contains(server.standardOutput, "No encuentro la carpeta «mods» junto a VelkOrvane"));

    const ProgramRun exportRun = RunGameProgram(program, {"--export-models"});
    ASSERT_TRUE(exportRun.exited);
    EXPECT_FALSE(exportRun.sanitizerReport) << exportRun.standardError;
    EXPECT_EQ(exportRun.exitCode, 1);
    // The whole output is compared and not a part of it: the export prints this one line and
    // nothing else.
    EXPECT_EQ(exportRun.standardOutput,
              "No se encontró la carpeta 'mods' junto al ejecutable ni en la carpeta padre\n");

    // With "mods" in the parent of the program's folder, that parent is the data root.
    fs::create_directories(folder.Path() / "juego" / "mods");
    // No save folder is given this time, so the place of the log shows which folder was taken as
    // the root. The exit code is not checked, because this root has no servidor.json.
    const ProgramRun found = RunGameProgram(program, {"--server"});
    ASSERT_TRUE(found.exited);
    EXPECT_FALSE(found.sanitizerReport) << found.standardError;
    EXPECT_TRUE(fs::exists(folder.Path() / "juego" / "informes" / "registro.txt"));
    EXPECT_FALSE(fs::exists(folder.Path() / "juego" / "bin" / "informes"));
}

TEST(GameProgram, TheCardNameChoosesTheFirstPresetAndOnceTheBackend)
{
    TempFolder folder;
    const fs::path program = CopyProgramTo(folder.Path() / "bin");
    // The program lies in bin and "mods" beside bin, so the root is the folder itself. The rules,
    // the server's configuration, the settings and the log are all found from there.
    ASSERT_TRUE(testing_support::WriteBytes(
        folder.Path() / "mods/world/gpu_tiers.json",
        "{\"rules\": [{\"match\": [\"radeon\"], \"preset\": \"high\"}],"
        " \"backends\": [{\"platform\": \"pc\", \"match\": [\"radeon\"], \"backend\": \"opengl\"}]}"));
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "servidor.json", kServerConfig));
    testing_support::Environment environment = testing_support::HeadlessEnvironment();
    // Gives the run a fixed card name, so the result does not depend on the machine. The rules say
    // "radeon" in small letters and still match, so case does not count.
    environment.emplace_back("VELK_GPU_NAME", "AMD Radeon HD 7770");

    WriteServerOrders(folder.Path(), "stop\n");
    const ProgramRun first = RunGameProgram(program, {"--server"}, environment);
    ASSERT_TRUE(first.exited);
    EXPECT_FALSE(first.sanitizerReport) << first.standardError;
    EXPECT_TRUE(HasLinesInOrder(LogLines(folder.Path()), {"Primer arranque: "}));
    // The rule names the preset "high"; the log shows it by its Spanish name.
    EXPECT_TRUE(Contains(JoinedLines(LogLines(folder.Path())), "-> preset Alta"))
        << JoinedLines(LogLines(folder.Path()));

    // Settings that still start on Direct3D 11 and never asked the backend rule.
    std::string settings = testing_support::ReadBytes(folder.Path() / "settings.json");
    // Both texts have to be found, so this loop also checks that the first run saved the rule's
    // backend and marked it as asked. Putting the old values back gives the second run settings
    // that already exist but have yet to go through the rule.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"opengl\"", "\"d3d11\""},
                                  {"\"gpuBackendChecked\": true", "\"gpuBackendChecked\": false"}}) {
        const std::size_t at = settings.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        settings.replace(at, from.size(), to);
    }
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "settings.json", settings));
    // The first run took its orders file, so the second needs a new one or it would not stop.
    WriteServerOrders(folder.Path(), "stop\n");
    const ProgramRun second = RunGameProgram(program, {"--server"}, environment);
    ASSERT_TRUE(second.exited);
    const std::vector<std::string> lines = LogLines(folder.Path());
    EXPECT_TRUE(HasLinesInOrder(lines, {"Gráfica AMD Radeon HD 7770: arranca con OpenGL (gpu_tiers.json, backends)"}))
        << JoinedLines(lines);
    // With settings on disk this is not a first start, so the preset is not chosen again.
    EXPECT_FALSE(Contains(JoinedLines(lines), "Primer arranque"));
    const std::string saved = testing_support::ReadBytes(folder.Path() / "settings.json");
    // The change and the mark are both saved, so that a later start does not apply the rule over
    // what the player has chosen since.
    EXPECT_TRUE(Contains(saved, "\"backend\": \"opengl\""));
    EXPECT_TRUE(Contains(saved, "\"gpuBackendChecked\": true"));
}

TEST(GameProgram, ARunWithoutSavingNeitherReadsNorWritesTheSettings)
{
    TempFolder root;
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "servidor.json", kServerConfig));
    WriteServerOrders(root.Path(), "stop\n");
    const ProgramRun run = RunServer(root.Path(), {"--no-save"});
    ASSERT_TRUE(run.exited);
    EXPECT_FALSE(run.sanitizerReport) << run.standardError;
    // A normal run would have left this file, as the first server test shows.
    EXPECT_FALSE(fs::exists(root.Path() / "settings.json"));
    const std::vector<std::string> lines = LogLines(root.Path());
    // There are no settings in this root, yet the run does not call itself a first start, since it
    // did not look for them. The log is still written.
    EXPECT_FALSE(Contains(JoinedLines(lines), "Primer arranque"));
    EXPECT_TRUE(HasLinesInOrder(lines, {"Gráficos: ", "Mods: "})) << JoinedLines(lines);
}

TEST(GameProgram, ACrashOfTheLastRunIsAnnouncedOnce)
{
    TempFolder root;
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "servidor.json", kServerConfig));
    // The file holds the name of the crash report and stands for a crash that has not been told
    // yet. Its being there is what makes the next start announce it.
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "informes/ultimo_fallo.txt", "fallo_20260101_101010.txt"));
    WriteServerOrders(root.Path(), "stop\n");
    const ProgramRun announced = RunServer(root.Path());
    ASSERT_TRUE(announced.exited);
    EXPECT_TRUE(HasLinesInOrder(LogLines(root.Path()),
                                {"Mods: ",
                                 "Hubo un cierre de golpe en la sesión anterior: fallo_20260101_101010.txt"}))
        << JoinedLines(LogLines(root.Path()));
    // The note is removed once announced. That is why the run below, on the same root, says
    // nothing about a crash.
    EXPECT_FALSE(fs::exists(root.Path() / "informes/ultimo_fallo.txt"));

    WriteServerOrders(root.Path(), "stop\n");
    const ProgramRun after = RunServer(root.Path());
    ASSERT_TRUE(after.exited);
    EXPECT_FALSE(Contains(JoinedLines(LogLines(root.Path())), "Hubo un cierre de golpe"));
}

// The lines of a run's standard output that begin with `prefix`.
std::size_t LinesStartingWith(const std::string& output, const std::string& prefix)
{
    // A line break at the end does not add an empty line: "a\nb\n" with an empty prefix gives 2. A
    // last line without its break is counted. An empty prefix matches any line, which the tests
    // use to get the total.
    std::size_t count = 0;
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        if (output.compare(start, prefix.size(), prefix) == 0)
            ++count;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return count;
}

TEST(GameProgram, ExportingModelsRunsNothingElse)
{
    // A scratch data folder beside a copy of the program: the export writes into it.
    TempFolder folder;
    const fs::path program = CopyProgramTo(folder.Path() / "juego");
    const fs::path models = folder.Path() / "juego" / "mods" / "models";
    fs::create_directories(folder.Path() / "juego" / "mods");
    TempFolder root;
    // --server comes first on the line and still starts no server: the export takes the whole run,
    // and the save folder is left without even a log.
    const ProgramRun run = RunGameProgram(program, {"--server", "--save-dir", root.Path().string(), "--export-models"});
    ASSERT_TRUE(run.exited);
    EXPECT_FALSE(run.sanitizerReport) << run.standardError;
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(fs::exists(root.Path() / "informes"));
    EXPECT_EQ(LinesStartingWith(run.standardOutput, "exportado: " + models.string() + "/"), 79u) << run.standardOutput;
    // As many lines in total as there are exported files, so nothing else was printed.
    EXPECT_EQ(LinesStartingWith(run.standardOutput, ""), 79u);
    EXPECT_TRUE(fs::is_directory(models / "armor"));
    EXPECT_TRUE(fs::is_directory(models / "fx"));
    EXPECT_TRUE(fs::is_regular_file(models / "armor" / "dragon_helmet.vox"));

    // The files are there now. The second export leaves them as they are, reports each one and
    // still ends with 0, so models edited by hand are not lost.
    const ProgramRun again = RunGameProgram(program, {"--export-models"});
    ASSERT_TRUE(again.exited);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(LinesStartingWith(again.standardOutput, "ya existe, no se toca: " + models.string() + "/"), 79u)
        << again.standardOutput;
}

TEST(GameProgram, AModelsFolderThatCannotBeWrittenEndsTheExportWithOne)
{
    // A file in the way of the models folder stops every write, also for a run as root,
    // where a read-only folder would not.
    TempFolder folder;
    const fs::path program = CopyProgramTo(folder.Path() / "juego");
    // The path of the models folder is taken by a plain file, so no folder can be made there and
    // nothing can be put below it.
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "juego" / "mods" / "models", "no es una carpeta"));
    const ProgramRun run = RunGameProgram(program, {"--export-models"});
    ASSERT_TRUE(run.exited);
    EXPECT_FALSE(run.sanitizerReport) << run.standardError;
    EXPECT_EQ(run.exitCode, 1);
    // One error line for each model: the export goes on after the first failure and gives its
    // verdict in the exit code at the end.
    EXPECT_EQ(LinesStartingWith(run.standardOutput, "ERROR al escribir: "), 79u) << run.standardOutput;
    EXPECT_EQ(LinesStartingWith(run.standardOutput, ""), 79u);
}

TEST(GameProgram, TheBotWithARefusedAddressEndsWithTwoAndNeverLogsItsPassword)
{
    TempFolder root;
    // The port is a word and not a number, so the address is refused without a search on the
    // network. The bot's code for this is 2, apart from the 1 that other failed starts give.
    const ProgramRun run = RunGameProgram(testing_support::GameProgramPath(),
                                          {"--bot", "10.0.0.5:puerto", "--bot-pass", "s3creto-Clave", "--save-dir",
                                           root.Path().string(), "--lang", "es"});
    ASSERT_TRUE(run.exited) << run.standardError;
    EXPECT_FALSE(run.sanitizerReport) << run.standardError;
    EXPECT_EQ(run.exitCode, 2);
    const std::vector<std::string> lines = LogLines(root.Path());
    // The bot logs its loading steps, which the server does not. The address is refused after the
    // loading has begun.
    EXPECT_TRUE(HasLinesInOrder(lines, {"Gráficos: sin gráficos (servidor o bot)", "Arranque: Leyendo los datos",
                                        "Bot: dirección no válida «10.0.0.5:puerto»",
                                        "Bot «Kaelen»: 10.0.0.5:puerto no contesta"}))
        << JoinedLines(lines);
    // The raw file is read here, header included, which LogLines would leave out. The search is
    // for the first part of the password, so a shortened copy of it would be found too.
    EXPECT_FALSE(Contains(testing_support::ReadBytes(root.Path() / "informes/registro.txt"), "s3creto"));
    EXPECT_FALSE(Contains(run.standardOutput + run.standardError, "s3creto"));
}

TEST(GameProgram, TheBotPasswordDoesNotStayInTheArgumentMemory)
{
    TempFolder root;
    // A well-formed address nobody answers: the bot searches for a minute, long enough to look.
    testing_support::RunningProgram bot(testing_support::GameProgramPath(),
                                        {"--bot", "127.0.0.1:27999", "--bot-pass", "s3creto-Clave", "--save-dir",
                                         root.Path().string()});
    // The number goes into the path under /proc below, so it has to belong to a running process.
    ASSERT_GT(bot.Pid(), 0);
    // Past the loading of the content, the arguments have long been read and wiped.
    ASSERT_TRUE(testing_support::WaitUntil([&root] { return Contains(JoinedLines(LogLines(root.Path())), "Mods: "); },
                                           std::chrono::milliseconds(50)))
        << JoinedLines(LogLines(root.Path()));
    // On Linux this file shows the argument memory of the running process as it is now, so what
    // the program has overwritten since its start shows as overwritten. The arguments are
    // separated by zero bytes, which a std::string holds and searches like other characters.
    const std::string arguments =
        testing_support::ReadBytes("/proc/" + std::to_string(bot.Pid()) + "/cmdline");
    // The bot is ended as soon as its memory has been read, ahead of the checks, since the rest of
    // its search is of no use here.
    bot.Kill();
    // An empty or failed read would not contain the password either. Finding the option's name
    // shows that the arguments were really read.
    ASSERT_TRUE(Contains(arguments, "--bot-pass"));
    EXPECT_FALSE(Contains(arguments, "s3creto"));
}

TEST(GameProgram, WithoutADisplayTheMenuPathSaysTheWindowCannotOpenAndEndsWithOne)
{
    // With dialogs silenced (as in tests) and as a player runs it: no display means
    // no box either, so the text goes to standard error in both.
    for (const char* silenced : {"1", ""}) {
        // A new root for each round, so that both are first starts and both logs hold the line
        // checked below.
        TempFolder root;
        testing_support::Environment environment = testing_support::HeadlessEnvironment();
        environment.emplace_back("SDL_VIDEODRIVER", "");
        environment.emplace_back("VELK_SIN_DIALOGOS", silenced);
        const ProgramRun run = RunGameProgram(testing_support::GameProgramPath(),
                                              {"--save-dir", root.Path().string(), "--lang", "es"}, environment);
        ASSERT_TRUE(run.exited) << run.standardError;
        EXPECT_FALSE(run.sanitizerReport) << run.standardError;
        EXPECT_EQ(run.exitCode, 1) << run.standardError;
        // The title of the box and its text, one after the other, as standard error gets them when
        // no box can be shown.
        EXPECT_TRUE(Contains(run.standardError, "Velk Orvane Error\nError al inicializar la ventana Win32.\n"))
            << run.standardError;
        // It stops at the window: no device, no loading.
        const std::string log = JoinedLines(LogLines(root.Path()));
        // The settings come before the window, so the first-start line is there while the later
        // steps are missing.
        EXPECT_TRUE(Contains(log, "Primer arranque: ")) << log;
        EXPECT_FALSE(Contains(log, "Gráficos: ")) << log;
        EXPECT_FALSE(Contains(log, "Mods: ")) << log;
    }
}

TEST(GameProgram, OnADisplayTheMenuPathLoadsUnderTheLoadingScreen)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "needs a display";
    TempFolder root;
    // The software GL driver leaks from code it compiles at run time, where no
    // suppression can name it, and the slow unwinder that could see further
    // deadlocks inside that compiler: this run does not check for leaks.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The option goes last because a later value overrides an earlier one. Options already set for
    // the test run are kept in front of it, so its other checks go on as before.
    const std::string asanOptions = std::string(asan != nullptr ? asan : "") + ":detect_leaks=0";
    // VELK_SONDA_ARRANQUE brings the line with the time of the first frame. Nothing in the test
    // closes the window, so it counts on the program ending by itself with this set.
    const ProgramRun run =
        RunGameProgram(testing_support::GameProgramPath(), {"--save-dir", root.Path().string(), "--lang", "es"},
                       {{"ASAN_OPTIONS", asanOptions}, {"VELK_SONDA_ARRANQUE", "1"}});
    ASSERT_TRUE(run.exited) << run.standardError;
    EXPECT_FALSE(run.sanitizerReport) << run.standardError;
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    const std::vector<std::string> lines = LogLines(root.Path());
    // The line of the first frame has to stand between the start of the reading and the "Mods: "
    // line, which shows that the screen was drawn before the loading was over.
    EXPECT_TRUE(HasLinesInOrder(lines, {"Primer arranque: ", "Gráficos: OpenGL 3.3", "Idioma: Español",
                                        "Arranque: Leyendo los datos", "SONDA ARRANQUE primer fotograma a los ",
                                        "Mods: "}))
        << JoinedLines(lines);
}

}  // namespace
