#include "platform/open_in_browser.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "support/environment_value.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace {

bool WaitForFile(const std::filesystem::path& file)
{
    return testing_support::WaitUntil(
        [&file] { return std::filesystem::exists(file) && std::filesystem::file_size(file) != 0; },
        std::chrono::milliseconds(10));
}

// A stand-in opener "xdg-open" in the folder that writes how many arguments it got and the
// first one into the file it answers.
std::filesystem::path InstallRecordingOpener(const std::filesystem::path& folder)
{
    const std::filesystem::path record = folder / "record";
    const std::string script = "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > '" + record.string() + ".tmp'\nmv '" +
                               record.string() + ".tmp' '" + record.string() + "'\n";
    const std::filesystem::path opener = folder / "xdg-open";
    EXPECT_TRUE(testing_support::WriteBytes(opener, script));
    EXPECT_EQ(chmod(opener.c_str(), 0755), 0);
    return record;
}

TEST(OpenUrlInBrowser, TheOpenerGetsTheAddressAsItsOneUninterpretedArgument)
{
    testing_support::TempFolder folder;
    const std::filesystem::path record = InstallRecordingOpener(folder.Path());
    testing_support::EnvironmentValue path("PATH", ("relative:" + folder.Path().string() + ":/usr/bin:/bin").c_str());

    // Through a shell the ";" and "$(...)" would run a command and make a file.
    const std::string url = "https://velkorvane.net/wiki/?a=1&b=2;touch${IFS}" + (folder.Path() / "x").string() +
                            "$(touch)";
    ASSERT_TRUE(platform::OpenUrlInBrowser(url));
    ASSERT_TRUE(WaitForFile(record));
    EXPECT_EQ(testing_support::ReadBytes(record), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x"));
}

TEST(OpenFolderInFileBrowser, TheOpenerGetsTheFoldersAbsolutePathAsItsOneArgument)
{
    testing_support::TempFolder folder;
    const std::filesystem::path record = InstallRecordingOpener(folder.Path());
    testing_support::EnvironmentValue path("PATH", (folder.Path().string() + ":/usr/bin:/bin").c_str());

    // A name that starts like an option, with blanks and shell syntax, given relative to the
    // current folder: the opener sees one absolute path, and nothing is run.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    const std::string name = "-mis mods;touch x$(touch y)";
    std::filesystem::create_directories(folder.Path() / name);
    const std::string expected = (std::filesystem::current_path() / name).string();
    const bool started = platform::OpenFolderInFileBrowser(name);
    std::filesystem::current_path(previous);
    ASSERT_TRUE(started);
    ASSERT_TRUE(WaitForFile(record));
    EXPECT_EQ(testing_support::ReadBytes(record), "1\n" + expected + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "y"));
}

TEST(OpenUrlInBrowser, WithoutAnOpenerOrWithAnUnsafeAddressNothingStarts)
{
    testing_support::TempFolder folder;
    testing_support::EnvironmentValue path("PATH", folder.Path().c_str());
    EXPECT_FALSE(platform::OpenUrlInBrowser("https://velkorvane.net/wiki/"));

    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://velkorvane.net/wiki/", true},
        {"https://velkorvane.net/a?b=c#d", true},
        {"", false},
        {"--help", false},  // the opener would read it as an option
        {"https://velkorvane.net/a b", false},
        {"https://velkorvane.net/a\nb", false},
        {"https://velkorvane.net/\xC3\xB1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::IsOpenableUrl(c.url), c.openable) << c.url;
}

}  // namespace
