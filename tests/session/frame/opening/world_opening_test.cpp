/*
 * Opens worlds through OpenWorldRecord and checks who may save them, what is reported and what
 * stays untouched on disk. An opening reads the record, decides whether the generator is accepted,
 * and takes the folder's lock if the session is to save. SessionWorld carries the outcome: the
 * record, the lock, `mayBeSaved` and a load result that is 0 when no record was read, 1 when it
 * was read and 2 when it is damaged. LoadOpeningClock runs afterwards on that same SessionWorld.
 * Snapshots of the folder's bytes show that refused and damaged worlds are not written to.
 */
#include "session/frame/opening/world_opening.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

#include "core/log.h"
#include "net/join_client.h"
#include "net/join_messages.h"
#include "net/lan_announcement.h"
#include "net/lan_session.h"
#include "saves/world_folders.h"
#include "saves/world_info.h"
#include "session/state/opening/game_start.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Compared as a whole line, so a change to the wording in the opening has to be made here too.
constexpr char kLockRefused[] =
    "Mundo: ya está abierto en otra ventana del juego o en el servidor; desde aquí no se guarda";

// A world folder holding only world.json, of the given generator.
std::string MakeWorld(const TempFolder& temp, std::int32_t generator, const std::string& name = "Valle")
{
    WorldInfo info;
    info.name = name;
    info.seed = 42;
    info.generatorVersion = generator;
    // 13.25 is a quarter past one in the afternoon. The clock test expects this hour and day 9
    // back, so neither may equal what a new world starts with (7.5 and day 0).
    info.timeOfDay = 13.25f;
    info.day = 9;
    std::string folder;
    std::string error;
    EXPECT_TRUE(CreateWorld(temp.Path().string(), info, folder, error)) << error;
    return folder;
}

// The mode keeps its default, which the opening logs as the player's own world ("mundo propio").
WorldOpeningRequest SoloRequest(const std::string& folder)
{
    WorldOpeningRequest request;
    request.worldFolder = folder;
    request.playerName = "Aria";
    return request;
}

// Looks through the recent log of the process, so it can be asked after a loop about lines written
// by any of its cases.
bool LoggedLine(const std::string& text)
{
    for (const std::string& line : GetRecentLogLines())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// Every file below a folder with its bytes, to tell that nothing was written.
std::vector<std::pair<std::string, std::string>> FolderContents(const std::filesystem::path& folder)
{
    // Directories are listed too, so a new empty folder or a leftover lock file would also make
    // two snapshots differ. Sorting is needed because the iterator gives no fixed order.
    std::vector<std::pair<std::string, std::string>> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        contents.emplace_back(entry.path().string(), entry.is_regular_file() ? ReadBytes(entry.path()) : "<dir>");
    std::sort(contents.begin(), contents.end());
    return contents;
}

TEST(WorldOpening, GeneratorDecidesOpeningSurfaceAndRefusal)
{
    // `classicSurface` is compared only for worlds that open; in the refused rows its value has no
    // effect.
    struct Case {
        std::int32_t generator;
        WorldOpenResult result;
        bool classicSurface;
    };
    // 125 is the current generator and 124 the one before it, which still opens but with the
    // classic surface. 200 is newer and 7 too old, and both are refused with the same notice.
    const Case cases[] = {
        {125, WorldOpenResult::Open, false},
        {124, WorldOpenResult::Open, true},
        {200, WorldOpenResult::Refused, false},
        {7, WorldOpenResult::Refused, false},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string folder = MakeWorld(temp, c.generator);
        // Taken before the opening, so that a lock file left behind by a refusal would be noticed
        // as well.
        const auto before = FolderContents(folder);
        SessionWorld world;
        std::vector<std::string> problems;
        std::string notice;
        EXPECT_EQ(OpenWorldRecord(SoloRequest(folder), world, problems, notice), c.result) << c.generator;
        // The load result is 1 even for a refused world: the record has to be read before its
        // generator can be judged.
        EXPECT_EQ(world.opening.worldLoadResult, 1) << c.generator;
        if (c.result == WorldOpenResult::Open) {
            EXPECT_TRUE(world.mayBeSaved) << c.generator;
            EXPECT_TRUE(world.lock.Held()) << c.generator;
            EXPECT_EQ(world.opening.classicSurface, c.classicSurface) << c.generator;
            EXPECT_TRUE(problems.empty()) << c.generator;
            EXPECT_EQ(world.info.name, "Valle");
        } else {
            EXPECT_FALSE(world.mayBeSaved);
            EXPECT_FALSE(world.lock.Held());
            EXPECT_EQ(notice, "«Valle»: De otra versión del juego: no se abre en ésta");
            EXPECT_EQ(FolderContents(folder), before) << "a refused world is not written to";
        }
    }
    EXPECT_TRUE(LoggedLine("Mundo «Valle»: de otra versión (generador 200; éste es el 125): no se abre"));
    EXPECT_TRUE(LoggedLine("Partida: personaje «Aria», mundo propio, mundo «Valle», semilla 42"));
    EXPECT_TRUE(LoggedLine("Terreno: superficie clásica (generador 124)"));
}

TEST(WorldOpening, SecondOpeningOfTheSameWorldPlaysWithoutSaving)
{
    TempFolder temp;
    const std::string folder = MakeWorld(temp, 125);
    // Holds the lock for as long as it lives, so it must outlast the second opening.
    SessionWorld first;
    std::vector<std::string> problems;
    std::string notice;
    ASSERT_EQ(OpenWorldRecord(SoloRequest(folder), first, problems, notice), WorldOpenResult::Open);
    ASSERT_TRUE(first.mayBeSaved);

    SessionWorld second;
    EXPECT_EQ(OpenWorldRecord(SoloRequest(folder), second, problems, notice), WorldOpenResult::Open);
    EXPECT_FALSE(second.mayBeSaved);
    EXPECT_FALSE(second.lock.Held());
    // Both openings add to the same list. Finding exactly one line therefore also shows that the
    // first opening reported nothing.
    EXPECT_EQ(problems, std::vector<std::string>{kLockRefused});
}

TEST(WorldOpening, NewWorldFolderIsCreatedAndLockedBeforeAnythingIsWritten)
{
    TempFolder temp;
    // Neither "mundos" nor "Nuevo" exists yet, so the opening has to create the parent as well.
    const std::string folder = temp.File("mundos/Nuevo");
    SessionWorld first;
    std::vector<std::string> problems;
    std::string notice;
    ASSERT_EQ(OpenWorldRecord(SoloRequest(folder), first, problems, notice), WorldOpenResult::Open);
    // 0 means there was no record to read. That is a new world and not a damaged one, so it may be
    // saved and gets the default name, seed and current generator.
    EXPECT_EQ(first.opening.worldLoadResult, 0);
    EXPECT_TRUE(first.mayBeSaved);
    EXPECT_TRUE(first.lock.Held());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(first.info.name, "Mundo");
    EXPECT_EQ(first.info.seed, kDefaultWorldSeed);
    EXPECT_EQ(first.info.generatorVersion, kGeneratorVersionCurrent);

    // A second instance on the world the first is creating does not save it too.
    SessionWorld second;
    // The return value is not checked because only the refusal to save matters here. The lock must
    // already be held although the first session has saved nothing.
    OpenWorldRecord(SoloRequest(folder), second, problems, notice);
    EXPECT_FALSE(second.mayBeSaved);
    EXPECT_EQ(problems, std::vector<std::string>{kLockRefused});
}

TEST(WorldOpening, DamagedWorldJsonPlaysButIsNeverSaved)
{
    TempFolder temp;
    const std::string folder = MakeWorld(temp, 125);
    // The text breaks off after a key, so it cannot be parsed. The same bytes are expected at the
    // end, since writing over them would destroy what could still be recovered by hand.
    ASSERT_TRUE(WriteBytes(std::filesystem::path(folder) / "world.json", "{ \"name\": "));
    SessionWorld world;
    std::vector<std::string> problems;
    std::string notice;
    EXPECT_EQ(OpenWorldRecord(SoloRequest(folder), world, problems, notice), WorldOpenResult::Open);
    EXPECT_EQ(world.opening.worldLoadResult, 2);
    EXPECT_FALSE(world.mayBeSaved);
    ASSERT_EQ(problems.size(), 1u);
    // A search backwards from position 0 can only match at the start, which makes this a test of
    // the prefix. The part between prefix and ending describes the parse failure and is left free.
    EXPECT_EQ(problems[0].rfind("Mundo: ", 0), 0u) << problems[0];
    const std::string ending = ". No se guardará encima; esta sesión no se guarda";
    // Has to stop the test before the subtraction below: with a shorter line the unsigned result
    // would wrap around and substr would throw.
    ASSERT_GE(problems[0].size(), ending.size());
    EXPECT_EQ(problems[0].substr(problems[0].size() - ending.size()), ending);
    EXPECT_EQ(ReadBytes(std::filesystem::path(folder) / "world.json"), "{ \"name\": ");
}

TEST(WorldOpening, DefaultRecordsByMode)
{
    struct Case {
        WorldOpeningRequest request;
        const char* name;
        std::uint32_t seed;
    };
    // A joined game takes its name and seed from the host's fields of the request, not from the
    // defaults.
    WorldOpeningRequest join;
    join.mode = 2;
    join.hostName = "Casa de Bo";
    join.hostSeed = 99;
    // An unsaved session gets its own world name but shares seed 1337 with the other worlds that
    // have no host.
    WorldOpeningRequest test;
    test.noSave = true;
    WorldOpeningRequest server;
    server.mode = 1;
    server.dedicatedServer = true;
    server.serverWorldName = "Servidor";
    const Case cases[] = {{join, "Casa de Bo", 99}, {test, "Mundo de prueba", 1337}, {server, "Servidor", 1337},
                          {WorldOpeningRequest{}, "Mundo", 1337}};
    for (const Case& c : cases) {
        const WorldInfo info = DefaultWorldInfo(c.request);
        EXPECT_EQ(info.name, c.name);
        EXPECT_EQ(info.seed, c.seed) << c.name;
        EXPECT_EQ(info.generatorVersion, 125) << c.name;
    }
}

TEST(WorldOpening, JoinedAndUnsavedSessionsNeitherReadNorLock)
{
    TempFolder temp;
    const std::string folder = MakeWorld(temp, 125);
    for (bool joinNotNoSave : {true, false}) {
        WorldOpeningRequest request = SoloRequest(folder);
        // One pass joins a host, the other is a solo session that does not save. The folder is
        // filled in both times, to show that a usable path is not enough to make either of them
        // read or lock it.
        request.mode = joinNotNoSave ? 2 : 0;
        request.noSave = !joinNotNoSave;
        // Set in both passes on purpose: the unsaved solo session must ignore the host's surface
        // and come out with false.
        request.hostClassicSurface = 1;
        SessionWorld world;
        std::vector<std::string> problems;
        std::string notice;
        EXPECT_EQ(OpenWorldRecord(request, world, problems, notice), WorldOpenResult::Open);
        EXPECT_EQ(world.opening.worldLoadResult, 0);
        EXPECT_FALSE(world.mayBeSaved);
        EXPECT_FALSE(world.lock.Held());
        EXPECT_EQ(world.opening.classicSurface, joinNotNoSave) << "a joined world takes the host's surface";
        EXPECT_TRUE(world.folder.empty()) << "nothing of this session reaches the folder";
    }
    // The lock file's absence shows that no lock was attempted, which `Held()` being false could
    // not tell apart from a refused one.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / "sesion.lock"));
}

TEST(WorldOpening, ClockTakesTheDayLengthAndTheSavedHour)
{
    struct Case {
        const char* timeJson;
        float secondsPerDay;
        bool dayMinutesLine;
    };
    // Lengths from 1 to 1440 minutes are accepted. 0 and 2000 fall outside and give 20 minutes, 20
    // * 60 = 1200 s, with a line for the player; 30 gives 30 * 60 = 1800 s without one.
    const Case cases[] = {
        {"{\"dayMinutes\": 0}", 1200.0f, true},
        {"{\"dayMinutes\": 2000}", 1200.0f, true},
        {"{\"dayMinutes\": 30}", 1800.0f, false},
    };
    const std::string line = "world/time.json: 'dayMinutes' debe ser un número de 1 a 1440; se usan 20";
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string folder = MakeWorld(temp, 125);
        ASSERT_TRUE(WriteBytes(temp.Path() / "data" / "world" / "time.json", c.timeJson));
        SessionWorld world;
        std::vector<std::string> problems;
        std::string notice;
        // Has to come before LoadOpeningClock, which takes the saved hour and day from the record
        // read here.
        ASSERT_EQ(OpenWorldRecord(SoloRequest(folder), world, problems, notice), WorldOpenResult::Open);
        game::SleepRules sleep;
        LoadOpeningClock(temp.File("data"), world, sleep, problems);
        EXPECT_FLOAT_EQ(world.clock.SecondsPerDay(), c.secondsPerDay) << c.timeJson;
        // Counts this one line instead of comparing the list, so other reports from the data
        // folder do not disturb the case.
        EXPECT_EQ(std::count(problems.begin(), problems.end(), line), c.dayMinutesLine ? 1 : 0) << c.timeJson;
        EXPECT_FLOAT_EQ(world.clock.Hour(), 13.25f);
        EXPECT_EQ(world.clock.Day(), 9u);
    }
}

TEST(WorldOpening, NewWorldKeepsTheMorningClock)
{
    TempFolder temp;
    SessionWorld world;
    std::vector<std::string> problems;
    std::string notice;
    ASSERT_EQ(OpenWorldRecord(SoloRequest(temp.File("nuevo")), world, problems, notice), WorldOpenResult::Open);
    game::SleepRules sleep;
    LoadOpeningClock("", world, sleep, problems);
    // With no saved record the clock keeps its own start, half past seven on day 0, and must not
    // be set from a saved hour.
    EXPECT_FLOAT_EQ(world.clock.Hour(), 7.5f);
    EXPECT_EQ(world.clock.Day(), 0u);
    EXPECT_FLOAT_EQ(world.clock.SecondsPerDay(), 1200.0f);
    EXPECT_TRUE(problems.empty());
}

// The folder of a saved world that the game cannot write: the session says that, not that
// the world is open elsewhere, and plays without saving. Permission bits do not stop root,
// so the opening runs in a child that gives up root for "nobody" first.
TEST(WorldOpening, AReadOnlyWorldFolderIsSaidSoAndNotSaved)
{
    constexpr uid_t kNobody = 65534;
    constexpr int kCannotTest = 2;
    TempFolder temp;
    const std::string folder = MakeWorld(temp, 125);
    namespace fs = std::filesystem;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    // The child runs as another user and must be able to pass through the parent folder to reach
    // the world. The owner keeps write access there, while the world folder itself loses it for
    // everybody.
    fs::permissions(temp.Path(), readOnly | fs::perms::owner_write);
    fs::permissions(folder, readOnly);
    const auto outcome = testing_support::RunInChild([&] {
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. A run that is not root skips the change, as permission bits already hold for it.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            return kCannotTest;
        // If a write still succeeds the permissions are not in force here, and the opening could
        // not show anything. The parent then skips the test instead of failing it.
        if (WriteBytes(fs::path(folder) / "probe", "x"))
            return kCannotTest;
        SessionWorld world;
        std::vector<std::string> problems;
        std::string notice;
        if (OpenWorldRecord(SoloRequest(folder), world, problems, notice) != WorldOpenResult::Open)
            return 1;
        const std::string expected = "Mundo: no se pudo crear " + folder + "/sesion.lock (no hay permiso para escribir ahí); esta sesión no se guarda";
        // The child reports through its exit code, 0 for success and 1 for failure, so the lines
        // it got are printed to stderr to explain a failure.
        if (world.mayBeSaved || problems != std::vector<std::string>{expected}) {
            for (const std::string& line : problems)
                std::fprintf(stderr, "%s\n", line.c_str());
            return 1;
        }
        return world.opening.unsavedReason.find("sesion.lock (no hay permiso para escribir ahí)") != std::string::npos ? 0 : 1;
    });
    // Done before the assertions, because a failing ASSERT leaves the function at once and the
    // temporary folder could then not be removed.
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_TRUE(outcome.exited);
    if (outcome.exitCode == kCannotTest)
        GTEST_SKIP() << "no unprivileged user to drop to here";
    EXPECT_EQ(outcome.exitCode, 0);
}

TEST(WorldOpening, AFolderOfSavedFilesWithoutItsRecordIsADamagedWorld)
{
    // `lineStart` follows the folder's path in the reported line, so it begins with the file name.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& world)> damage;
        const char* lineStart;
    };
    const Case cases[] = {
        {"world.json missing", [](const std::filesystem::path& world) { std::filesystem::remove(world / "world.json"); },
         "world.json: no está, pero la carpeta tiene archivos de un mundo guardado"},
        {"a folder in its place",
         [](const std::filesystem::path& world) {
             std::filesystem::remove(world / "world.json");
             // A directory with the record's name exists but cannot be read as a file. That must
             // give the reading error and not the line for a missing record.
             std::filesystem::create_directory(world / "world.json");
         },
         "world.json: no se pudo leer"},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string folder = MakeWorld(temp, 125);
        // This file is what makes the folder one of a saved world. Its content is not JSON, but
        // only its presence counts for the line expected.
        ASSERT_TRUE(WriteBytes(std::filesystem::path(folder) / "drops.json", "lo que había en el suelo"));
        c.damage(folder);
        // Taken after the damage, so the comparison covers only what the opening itself does: no
        // new record and no lock file.
        const auto before = FolderContents(folder);
        SessionWorld world;
        std::vector<std::string> problems;
        std::string notice;
        ASSERT_EQ(OpenWorldRecord(SoloRequest(folder), world, problems, notice), WorldOpenResult::Open) << c.what;
        EXPECT_EQ(world.opening.worldLoadResult, 2) << c.what;
        EXPECT_FALSE(world.mayBeSaved) << c.what;
        EXPECT_FALSE(world.opening.unsavedReason.empty()) << c.what;
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_EQ(problems[0], "Mundo: " + folder + "/" + c.lineStart + ". No se guardará encima; esta sesión no se guarda");
        EXPECT_EQ(FolderContents(folder), before) << c.what;
    }
}

// A guest that joined by address expected no seed: its world is still the host's, with the
// seed and surface the host answered, so both stand on the same terrain.
TEST(WorldOpening, AJoinedWorldIsTheHostsSeedAndSurface)
{
    LanSession lan;
    // No seed expected, as after joining by address. The 12345 checked below can therefore only
    // come from the answer.
    lan.worldSeed = 0;
    JoinAnswerMessage answer;
    answer.protocol = kLanProtocolNumber;
    answer.worldSeed = 12345;
    answer.slot = 2;
    answer.flags = kAnswerTerrainVariant;
    // The answer is built as a real datagram and read back by the client, so the seed and the
    // surface flag pass through the message format too.
    const auto datagram = BuildJoinAnswer(answer);
    ASSERT_TRUE(ClientTakeJoinAnswer(lan, datagram));
    const char name[] = "Mundo de Ana";
    // The range of the literal includes its terminating zero, which ends the name inside the
    // fixed-size array.
    std::copy(std::begin(name), std::end(name), lan.gameName.begin());

    WorldOpeningRequest request;
    request.mode = kGameModeJoin;
    request.playerName = "Bea";
    // Copies the host's world from the LAN session into the request, so it must run after the
    // answer was taken and before the opening.
    TakeHostWorld(lan, request);
    SessionWorld world;
    std::vector<std::string> problems;
    std::string notice;
    ASSERT_EQ(OpenWorldRecord(request, world, problems, notice), WorldOpenResult::Open);
    EXPECT_EQ(world.info.seed, 12345u);
    EXPECT_EQ(world.info.name, "Mundo de Ana");
    EXPECT_TRUE(world.opening.classicSurface);
    EXPECT_FALSE(world.mayBeSaved);
}

}  // namespace
