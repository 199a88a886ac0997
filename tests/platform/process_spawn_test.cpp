#include "platform/process_spawn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/temp_folder.h"

namespace {

bool WaitForFile(const std::filesystem::path& file)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(SpawnDetachedProcess, ArgumentsReachTheProgramUninterpreted)
{
    testing_support::TempFolder folder;
    // Through a shell this name would run a second command and make two files.
    const std::string name = folder.File("a b;touch c $(x)");
    ASSERT_TRUE(platform::SpawnDetachedProcess("/usr/bin/touch", {"touch", name}));
    ASSERT_TRUE(WaitForFile(name));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "c"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()),
              1);
}

TEST(SpawnDetachedProcessIn, TheProgramRunsInTheGivenFolder)
{
    testing_support::TempFolder folder;
    // A relative name lands in the working folder of the new process.
    ASSERT_TRUE(platform::SpawnDetachedProcessIn("/usr/bin/touch", {"touch", "aqui"}, folder.Path().string() + "/"));
    EXPECT_TRUE(WaitForFile(folder.Path() / "aqui"));
    EXPECT_FALSE(platform::SpawnDetachedProcessIn("/usr/bin/touch", {"touch", "x"}, folder.File("no_existe")));
}

TEST(SpawnDetachedProcess, AProgramThatCannotStartIsReported)
{
    EXPECT_FALSE(platform::SpawnDetachedProcess("/no/such/program", {"program"}));
    EXPECT_FALSE(platform::SpawnDetachedProcess("", {"program"}));
    EXPECT_FALSE(platform::SpawnDetachedProcess(std::string("/usr/bin/touch\0x", 16), {"touch"}));
}

}  // namespace
