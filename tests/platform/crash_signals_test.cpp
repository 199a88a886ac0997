/*
 * Crashes child processes on purpose and checks what the crash callback saw and how the child
 * ended. The parent chooses a file path, the child copies it into a global buffer and installs the
 * handlers, and the callback writes a short record there for the parent to read. The other tests
 * compare the crash clock with the normal local time and look up the module that owns a code
 * address.
 */
#include "platform/crash_signals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "platform/unbuffered_file.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace {

using testing_support::ReadBytes;
using testing_support::RunInChild;
using testing_support::TempFolder;

// Where the child's callback leaves what it was given.
char gEventFile[4096];

void SaveCode(const platform::CrashEvent& event)
{
    // This can run inside a signal handler, so the text is built by hand on the stack, without
    // stdio or allocation. Hex digits go out from the highest: 0xc0000005 shifted by 28 gives "c",
    // by 0 gives "5".
    char text[16];
    for (int i = 0; i < 8; ++i)
        text[i] = "0123456789abcdef"[(event.code >> (28 - 4 * i)) & 15];
    text[8] = event.accessKnown ? 'A' : '-';
    text[9] = event.frameCount > 0 ? 'F' : '-';
    const int file = platform::OpenUnbufferedFile(gEventFile);
    platform::WriteUnbufferedFile(file, text, 10);
    platform::CloseUnbufferedFile(file);
}

TEST(CrashSignals, SignalsMapToTheirCausesAndStillEndTheProcess)
{
    struct Case {
        int signal;
        const char* saved;  // code, access known, frames walked
    };
    const Case cases[] = {
        {SIGILL, "c000001d-F"},
        {SIGBUS, "c0000006-F"},
        {SIGABRT, "e0000001-F"},
        {SIGSEGV, "c0000005-F"},  // sent, not a fault: no access to describe
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        TempFolder temp;
        const std::string path = temp.File("event.txt");
        ASSERT_LT(path.size(), sizeof gEventFile);
        const auto outcome = RunInChild([&] {
            // The path must be in place before the signal is raised, since the callback takes no
            // other argument for it. std::string::copy adds no terminator, hence the next line.
            path.copy(gEventFile, path.size());
            gEventFile[path.size()] = '\0';
            platform::InstallCrashSignals(&SaveCode);
            std::raise(c.signal);
            return 0;
        });
        // The child must die from the same signal, not exit normally after the callback.
        EXPECT_EQ(outcome.signal, c.signal);
        EXPECT_EQ(ReadBytes(path), c.saved);
    }
}

TEST(CrashSignals, FatalCrashRunsTheCallbackThenAborts)
{
    TempFolder temp;
    const std::string path = temp.File("event.txt");
    // The body has no return statement, so without the explicit int the lambda would return void.
    const auto outcome = RunInChild([&]() -> int {
        path.copy(gEventFile, path.size());
        gEventFile[path.size()] = '\0';
        platform::InstallCrashSignals(&SaveCode);
        platform::EndProcessWithCrash(platform::kCrashUncaughtException);
    });
    EXPECT_EQ(outcome.signal, SIGABRT);
    EXPECT_EQ(ReadBytes(path), "e06d7363-F");  // the abort that ends it writes nothing more
}

TEST(CrashSignals, CrashTimeFollowsTheLocalTimeZone)
{
    // POSIX offsets count westward: EST5 is five hours behind UTC and -9:30 is nine and a half
    // ahead, which also shifts the minutes.
    for (const char* zone : {"UTC0", "EST5", "<+0930>-9:30"}) {
        SCOPED_TRACE(zone);
        const auto outcome = RunInChild([&] {
            // Changed in the child, so the zone of the test process stays as it was.
            setenv("TZ", zone, 1);
            tzset();
            platform::InstallCrashSignals(nullptr);
            // The crash time comes from the coarse clock, which may still show the last second
            // for a tick after the fine one has turned: readings that disagree on the second
            // are taken again a little later, once both show the same one.
            int result = 2;
            // The exit code tells the cases apart: 0 when the times match, 1 when another field
            // differs, 2 when the seconds did not agree before the wait gave up.
            testing_support::WaitUntil(
                [&result] {
                    const platform::LocalDateTime local = platform::LocalDateTimeNow();
                    const platform::LocalDateTime crash = platform::CrashLocalTime();
                    if (local.second != crash.second)
                        return false;
                    const bool same = local.year == crash.year && local.month == crash.month &&
                                      local.day == crash.day && local.hour == crash.hour && local.minute == crash.minute;
                    result = same ? 0 : 1;
                    return true;
                },
                std::chrono::milliseconds(20));
            return result;
        });
        EXPECT_TRUE(outcome.exited);
        EXPECT_EQ(outcome.exitCode, 0);
    }
}

TEST(CrashSignals, FindCodeModuleNamesThisProgram)
{
    platform::CodeModule module;
    // SaveCode is linked into this executable, so its address must lead to the file name behind
    // /proc/self/exe, without folders.
    ASSERT_TRUE(platform::FindCodeModule(reinterpret_cast<std::uintptr_t>(&SaveCode), module));
    EXPECT_EQ(module.fileName, std::filesystem::read_symlink("/proc/self/exe").filename().string());
    EXPECT_FALSE(platform::FindCodeModule(0x10, module));
}

}  // namespace
