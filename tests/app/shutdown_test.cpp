/*
 * Checks what a client shutdown does with a pending restart request. Each test runs the request
 * and the shutdown in a child process, then watches from the parent for a report file in a
 * temporary folder. That file is the sign that a program was started again with the given
 * arguments.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/program_paths.h"
#include "mods/restart_request.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace {

// Looks for the file every 20 ms until it exists or the wait is over.
bool AppearsWithin(const std::filesystem::path& file, std::chrono::steady_clock::duration wait)
{
    return testing_support::WaitUntil([&file] { return std::filesystem::exists(file); },
                                      std::chrono::milliseconds(20), wait);
}

// The restarted program is this test program: asked for no test, it only writes its report.
std::vector<std::string> RestartArguments(const std::string& report)
{
    return {"tests_app", "--gtest_filter=Ninguna.Prueba", "--gtest_output=json:" + report};
}

TEST(ShutDownClient, ARequestedRestartStartsTheProgramAgainWithItsArguments)
{
    testing_support::TempFolder folder;
    const std::string report = folder.File("reinicio.json");
    // The child's result is 1 if a request is still pending after the shutdown, which the exit
    // code check below would catch.
    const testing_support::ChildOutcome outcome = testing_support::RunInChild([&] {
        RequestProgramRestart();
        ShutDownClient(ShutdownTargets{}, true, RestartArguments(report));
        // The request is taken at shutdown.
        return TakeProgramRestartRequest() ? 1 : 0;
    });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(AppearsWithin(report, testing_support::kHangBound));
}

// Differs from the test above in the second argument, false here, with the request made just the
// same.
TEST(ShutDownClient, TheBotNeverRestarts)
{
    testing_support::TempFolder folder;
    const std::string report = folder.File("reinicio.json");
    const testing_support::ChildOutcome outcome = testing_support::RunInChild([&] {
        RequestProgramRestart();
        ShutDownClient(ShutdownTargets{}, false, RestartArguments(report));
        return 0;
    });
    // Without a normal exit, a missing report would prove nothing.
    ASSERT_TRUE(outcome.exited);
    // When this passes it uses up the whole wait, hence two seconds instead of the longer bound.
    EXPECT_FALSE(AppearsWithin(report, std::chrono::seconds(2)));
}

}  // namespace
