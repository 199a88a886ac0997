/*
 * Starts real programs through the spawn functions and judges them by the files they create in a
 * temporary folder. A successful call does not mean that the program has finished, so the tests
 * poll for the file before they look at the folder.
 */
#include "platform/process_spawn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace {

bool WaitForFile(const std::filesystem::path& file)
{
    return testing_support::WaitUntil([&file] { return std::filesystem::exists(file); },
                                      std::chrono::milliseconds(10));
}

TEST(SpawnDetachedProcess, ArgumentsReachTheProgramUninterpreted)
{
    testing_support::TempFolder folder;
    // Through a shell this name would run a second command and make two files.
    const std::string name = folder.File("a b;touch c $(x)");
    ASSERT_TRUE(platform::SpawnDetachedProcess("/usr/bin/touch", {"touch", name}));
    ASSERT_TRUE(WaitForFile(name));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "c"));
    // The count catches stray files under any name, not only the one looked for above.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()),
              1);
}

TEST(SpawnDetachedProcessIn, TheProgramRunsInTheGivenFolder)
{
    testing_support::TempFolder folder;
    // A relative name lands in the working folder of the new process.
    ASSERT_TRUE(platform::SpawnDetachedProcessIn("/usr/bin/touch", {"touch", "aqui"}, folder.Path().string() + "/"));
    EXPECT_TRUE(WaitForFile(folder.Path() / "aqui"));
    // A missing working folder must make the call itself fail, so the caller learns of it at once.
    EXPECT_FALSE(platform::SpawnDetachedProcessIn("/usr/bin/touch", {"touch", "x"}, folder.File("no_existe")));
}

TEST(SpawnDetachedProcess, AProgramThatCannotStartIsReported)
{
    EXPECT_FALSE(platform::SpawnDetachedProcess("/no/such/program", {"program"}));
    EXPECT_FALSE(platform::SpawnDetachedProcess("", {"program"}));
    // The explicit length of 16 keeps the null byte and the x after the 14 characters of the path.
    // Read as a C string, the path would end early and name a real program.
    EXPECT_FALSE(platform::SpawnDetachedProcess(std::string("/usr/bin/touch\0x", 16), {"touch"}));
}

}  // namespace
