/*
 * Tests the launcher from the inside out: first the path cutting, the launch plan and the failure
 * text as plain values, then RunServerLauncher called within the test process, and last the built
 * servidor binary run as a real child. Shell scripts take the place of the game program and leave
 * files in a temporary folder, which the tests read back to learn how they were started. The tests
 * of the built binary need Linux's /proc and a servidor file in the same folder as the test
 * binary.
 */
#include "launcher/server_launch.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the game program: once the file "go" exists beside it, writes where it runs,
// its own name and each argument in brackets, then the marker file last so a reader never
// sees half of it.
constexpr char kFakeGameProgram[] =
    "#!/bin/sh\n"
    "while [ ! -e go ]; do sleep 0.02; done\n"
    "{ pwd; printf '%s\\n' \"$0\"; for a in \"$@\"; do printf '[%s]' \"$a\"; done; } > seen.tmp\n"
    "mv seen.tmp seen\n";

// With goAtOnce false the script keeps looping until the test writes "go" itself, which lets a
// test decide when the game program moves on. The script looks for "go" in its working directory,
// so it only gets past the loop when started in this folder.
void WriteFakeGameProgram(const fs::path& folder, bool goAtOnce)
{
    const fs::path program = folder / kGameProgramName;
    ASSERT_TRUE(testing_support::WriteBytes(program, kFakeGameProgram));
    // The script is started as a program, so it needs the execute bit as well as its first line
    // naming the shell.
    fs::permissions(program, fs::perms::owner_all);
    if (goAtOnce)
        ASSERT_TRUE(testing_support::WriteBytes(folder / "go", ""));
}

// The script writes "seen" only after "go" exists, so the caller must have created that file
// first.
std::string WaitForSeen(const fs::path& folder)
{
    testing_support::WaitUntil([&folder] { return fs::exists(folder / "seen"); }, std::chrono::milliseconds(10));
    return testing_support::ReadBytes(folder / "seen");
}

TEST(LauncherFolder, CutsAtTheLastSeparatorOfEitherKind)
{
    struct Case {
        const char* ownPath;
        const char* folder;
    };
    // Both separators count on every platform and the later one wins, whichever kind it is. It
    // stays in the result, so a file name can be appended directly; a bare name has no folder and
    // gives an empty string.
    const Case cases[] = {
        {"/opt/velk/servidor", "/opt/velk/"},
        {"C:\\Juegos\\Servidor de prueba\\servidor", "C:\\Juegos\\Servidor de prueba\\"},
        {"/opt/velk\\sub/servidor", "/opt/velk\\sub/"},
        {"/opt/velk/sub\\servidor", "/opt/velk/sub\\"},
        {"servidor", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LauncherFolder(c.ownPath), c.folder) << c.ownPath;
}

TEST(PlanServerLaunch, PutsServerFirstAndPassesTheOwnArgumentsUnchanged)
{
    ServerLaunch launch;
    // Blanks and quotes are part of the arguments and must come out as they went in, neither
    // trimmed nor escaped.
    ASSERT_TRUE(PlanServerLaunch("/srv/mi juego/servidor", {"--lang", "en", "  dos  blancos ", "\"citado\""}, launch));
    EXPECT_EQ(launch.folder, "/srv/mi juego/");
    EXPECT_EQ(launch.program, "/srv/mi juego/VelkOrvane");
    const std::vector<std::string> expected = {"/srv/mi juego/VelkOrvane", "--server", "--lang", "en",
                                               "  dos  blancos ", "\"citado\""};
    EXPECT_EQ(launch.arguments, expected);

    // Reuses the filled launch on purpose: the six arguments from before must be replaced by these
    // two, not added to.
    ASSERT_TRUE(PlanServerLaunch("servidor", {}, launch));
    EXPECT_EQ(launch.folder, "");
    EXPECT_EQ(launch.program, "VelkOrvane");
    EXPECT_EQ(launch.arguments, (std::vector<std::string>{"VelkOrvane", "--server"}));
}

TEST(PlanServerLaunch, AnEmptyOrCutShortOwnPathStartsNothing)
{
    ServerLaunch launch;
    EXPECT_FALSE(PlanServerLaunch("", {}, launch));
    // One slash and limit - 2 letters make limit - 1 bytes, the longest path accepted. If the
    // limit were 100, 99 bytes would pass and 100 would be refused, since a path that fills the
    // limit may have been cut short.
    const std::string longest = "/" + std::string(kOwnPathLimitBytes - 2, 'a');
    EXPECT_TRUE(PlanServerLaunch(longest, {}, launch));
    EXPECT_FALSE(PlanServerLaunch(longest + "a", {}, launch));
    EXPECT_EQ(RunServerLauncher("", {"--lang", "en"}), 1);
}

TEST(LaunchFailureText, NamesThePathTriedOnTheFirstLine)
{
    EXPECT_EQ(LaunchFailureText("/opt/velk/VelkOrvane"),
              "No se encontró /opt/velk/VelkOrvane\nservidor tiene que estar junto a VelkOrvane.");
}

TEST(RunServerLauncher, StartsTheProgramBesideItsOwnFileInThatFolder)
{
    testing_support::TempFolder folder;
    const fs::path beside = folder.Path() / "con blancos";
    fs::create_directories(beside);
    WriteFakeGameProgram(beside, true);
    // No file exists at this path; only its folder matters for finding the game program.
    const std::string ownPath = (beside / "servidor").string();
    // The last argument would create a file named y if a shell ever read the command line. It has
    // to arrive as plain text, which the check for y below confirms.
    ASSERT_EQ(RunServerLauncher(ownPath, {"--save-dir", "a b", "x;touch y"}), 0);
    EXPECT_EQ(WaitForSeen(beside), beside.string() + "\n" + (beside / kGameProgramName).string() +
                                       "\n[--server][--save-dir][a b][x;touch y]");
    EXPECT_FALSE(fs::exists(beside / "y"));
}

TEST(RunServerLauncher, OnlyAProgramThatCannotStartIsReported)
{
    struct Case {
        const char* script;  // null: no game program beside the launcher
        fs::perms permissions;
        int exitCode;
    };
    // A missing or non-executable program gives 1. Once the program has started, the result is 0,
    // even though the script itself exits with 3.
    const Case cases[] = {
        {nullptr, fs::perms::owner_all, 1},
        {"#!/bin/sh\nexit 3\n", fs::perms::owner_read | fs::perms::owner_write, 1},  // not executable
        // Started, then failing at once: the launcher has already done its job.
        {"#!/bin/sh\nexit 3\n", fs::perms::owner_all, 0},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no program is left over from the one before.
        testing_support::TempFolder folder;
        if (c.script != nullptr) {
            ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / kGameProgramName, c.script));
            fs::permissions(folder.Path() / kGameProgramName, c.permissions);
        }
        EXPECT_EQ(RunServerLauncher((folder.Path() / "servidor").string(), {}), c.exitCode)
            << (c.script != nullptr ? c.script : "no program");
    }
}

// The built launcher, copied beside a fake game program and started from another folder.
TEST(ServidorProgram, StartsTheGameProgramBesideItAndDoesNotWait)
{
    testing_support::TempFolder folder;
    // The link names the running test binary, and the launcher is expected beside it.
    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path() / "servidor";
    ASSERT_TRUE(fs::exists(built)) << built;
    const fs::path launcher = folder.Path() / "servidor";
    // copy_file carries the permission bits over, so the copy can be executed.
    fs::copy_file(built, launcher);
    // The fake waits for "go", which is only written after the launcher has exited.
    WriteFakeGameProgram(folder.Path(), false);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Moves away from the launcher's folder, so the game program can only be found through the
        // launcher's own path.
        if (chdir("/") != 0)
            _exit(127);
        const std::string path = launcher.string();
        execl(path.c_str(), "servidor", "--lang", "en", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the clean-up and buffer flushing that belong to
        // the parent's test run.
        _exit(127);
    }
    int status = 0;
    // The script is still looping at this point, so this returns only if the launcher exits
    // without waiting for it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(fs::exists(folder.Path() / "seen"));
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "go", ""));
    EXPECT_EQ(WaitForSeen(folder.Path()),
              folder.Path().string() + "\n" + (folder.Path() / kGameProgramName).string() + "\n[--server][--lang][en]");
}

// From a terminal the launcher becomes the game program: the same process goes on, so the
// server keeps the terminal for its questions and orders.
TEST(ServidorProgram, FromATerminalBecomesTheGameProgram)
{
    testing_support::TempFolder folder;
    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path() / "servidor";
    ASSERT_TRUE(fs::exists(built)) << built;
    const fs::path launcher = folder.Path() / "servidor";
    fs::copy_file(built, launcher);
    const fs::path program = folder.Path() / kGameProgramName;
    // Writes its process id only when standard input is a terminal; the rename makes the file
    // appear complete.
    ASSERT_TRUE(testing_support::WriteBytes(program, "#!/bin/sh\n[ -t 0 ] && echo $$ > pid.tmp && mv pid.tmp pid\n"));
    fs::permissions(program, fs::perms::owner_all);

    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    // Access must be granted and the pair unlocked before the child can open the other side.
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    // ptsname returns a buffer that later calls may overwrite, so the name is copied into a
    // string.
    const std::string side = ptsname(terminal);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int input = open(side.c_str(), O_RDWR);
        if (input < 0 || dup2(input, STDIN_FILENO) < 0 || chdir("/") != 0)
            _exit(127);
        const std::string path = launcher.string();
        execl(path.c_str(), "servidor", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Closed only after the child has ended; closing this side earlier would hang up the child's
    // terminal.
    close(terminal);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(fs::exists(folder.Path() / "pid"));
    // exec keeps the process id, so the script's own id equals the forked child's. A launcher that
    // started a second process would leave a different number here.
    EXPECT_EQ(testing_support::ReadBytes(folder.Path() / "pid"), std::to_string(child) + "\n");
}

}  // namespace
