/*
 * Checks the path from an announced version to the notice the game can show: numbers are read from
 * a text, a JSON notice is compared with the own version, and a run publishes the result into an
 * UpdateNotice that is read by copy. Environment variables steer the run: they name a local file,
 * replace the own version or stop the check. The last test does this on a detached thread, so its
 * notice and its variables must last until the result is out.
 */
#include "net/update_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/environment_value.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace {

using testing_support::EnvironmentValue;

constexpr char kOwnVersion[] = "Alfa 0.2.5.2";

std::string Notice(const std::string& version, const std::string& url = "https://velkorvane.net/descargas/nueva")
{
    return R"({"windows": {"version": "9.9", "url": "https://velkorvane.net/w"}, "linux": {"version": ")" + version +
           R"(", "url": ")" + url + R"("}})";
}

TEST(ParseVersionNumbers, DigitRunsLeftToRightAndNothingPastTheLimit)
{
    struct Case {
        const char* text;
        std::vector<std::uint32_t> numbers;
    };
    // Letters and signs merely separate the numbers, and 007 is 7. The largest number allowed is
    // 100000; one above it empties the whole result, the 1 before it included.
    const Case cases[] = {
        {"Alfa 0.2.5.2", {0, 2, 5, 2}},
        {"v12-b007x", {12, 7}},
        {"100000", {100000}},
        {"1.100001", {}},
        {"Beta", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseVersionNumbers(c.text), c.numbers) << c.text;
}

TEST(ReadVersionNotice, OnlyANewerVersionGivesAnUpdate)
{
    struct Case {
        const char* announced;
        bool newer;
    };
    const Case cases[] = {
        {"Alfa 0.2.5.3", true}, {"0.2.6", true}, {"0.3", true}, {"1", true}, {"0.2.5.2.1", true},
        {"0.2.5.2", false},     {"0.2.5", false}, {"Alfa", false}, {"0.2.5.200000", false},
    };
    for (const Case& c : cases) {
        const std::optional<AnnouncedUpdate> update = ReadVersionNotice(Notice(c.announced), kOwnVersion);
        EXPECT_EQ(update.has_value(), c.newer) << c.announced;
        if (update) {
            EXPECT_EQ(update->version, c.announced);
            EXPECT_EQ(update->downloadUrl, "https://velkorvane.net/descargas/nueva");
        }
    }
    // An own version with a number past the limit reads as all zeros.
    EXPECT_TRUE(ReadVersionNotice(Notice("0.0.1"), "Alfa 200000").has_value());
    // Equal is not newer: with the own version read as zeros, 0.0.1 gives an update and 0.0.0
    // gives none.
    EXPECT_FALSE(ReadVersionNotice(Notice("0.0.0"), "Alfa 200000").has_value());
}

TEST(ReadVersionNotice, ABrokenNoticeOrAnAddressOffTheSiteGivesNothing)
{
    // The site's address with its slash has 23 characters, and 23 + 278 = 301 is one more than is
    // accepted.
    const std::string longAddress = "https://velkorvane.net/" + std::string(278, 'a');
    ASSERT_EQ(longAddress.size(), 301u);
    // First the addresses: too long, with a blank, on other hosts, without https, with a letter
    // outside ASCII, and empty. Then the notices: no Linux part, wrong types, a list instead of an
    // object, and a missing last brace.
    const std::string notices[] = {
        Notice("1.0", longAddress),
        Notice("1.0", "https://velkorvane.net/a b"),
        Notice("1.0", "https://otro.example/velkorvane.net/"),
        Notice("1.0", "https://velkorvane.net.example/"),
        Notice("1.0", "http://velkorvane.net/"),
        Notice("1.0", "https://velkorvane.net/\\u00f1"),
        Notice("1.0", ""),
        R"({"windows": {"version": "9.9", "url": "https://velkorvane.net/w"}})",
        R"({"linux": "1.0"})",
        R"({"linux": {"version": 3, "url": "https://velkorvane.net/"}})",
        R"(["linux"])",
        R"({"linux": {"version": "1.0", "url": "https://velkorvane.net/"})",
    };
    for (const std::string& notice : notices)
        EXPECT_FALSE(ReadVersionNotice(notice, kOwnVersion).has_value()) << notice;
    // The same address cut to 300 characters passes, so the first notice above failed for its
    // length alone.
    EXPECT_TRUE(ReadVersionNotice(Notice("1.0", longAddress.substr(0, 300)), kOwnVersion).has_value());
}

// GoogleTest builds a new fixture for each test, so each starts with an empty folder and an
// unpublished notice.
class UpdateCheckRun : public testing::Test {
protected:
    std::string WriteNotice(const std::string& text)
    {
        const std::string path = folder_.File("version.json");
        // EXPECT and not ASSERT, which can stand only in a function returning void.
        EXPECT_TRUE(testing_support::WriteBytes(path, text));
        return path;
    }
    testing_support::TempFolder folder_;
    UpdateNotice notice_;
};

TEST_F(UpdateCheckRun, TheLocalNoticeIsPublishedAgainstTheOwnVersionOverride)
{
    EnvironmentValue file("VELK_VERSION_JSON", WriteNotice(Notice("Alfa 0.2.5.2")).c_str());
    EnvironmentValue own("VELK_VERSION_PROPIA", "0.1");
    RunUpdateCheck(notice_);
    const UpdateNoticeCopy copy = CopyUpdateNotice(notice_);
    EXPECT_TRUE(copy.available);
    EXPECT_EQ(copy.version, "Alfa 0.2.5.2");
    EXPECT_EQ(copy.downloadUrl, "https://velkorvane.net/descargas/nueva");

    // Without the override the built-in version is as new: nothing.
    UpdateNotice same;
    // An empty value counts as no override. A second notice is used because the first one already
    // holds an update.
    EnvironmentValue noOwn("VELK_VERSION_PROPIA", "");
    RunUpdateCheck(same);
    EXPECT_FALSE(CopyUpdateNotice(same).available);
}

TEST_F(UpdateCheckRun, AMissingFileOrABodyCutAtTheLimitPublishesNothing)
{
    EnvironmentValue missing("VELK_VERSION_JSON", folder_.File("no_existe.json").c_str());
    std::string text;
    EXPECT_FALSE(ReadVersionFile(folder_.File("no_existe.json"), text));
    RunUpdateCheck(notice_);
    EXPECT_FALSE(CopyUpdateNotice(notice_).available);

    // 20,000 bytes: four pieces of 4,096 are read, which cuts the closing brace off.
    std::string big = Notice("9.0");
    // Puts a filler entry behind the opening brace. Its quotes, name and separators take 15
    // characters, so the x's fill exactly what is missing to 20,000.
    big.insert(1, R"("relleno": ")" + std::string(20000 - big.size() - 15, 'x') + R"(", )");
    ASSERT_EQ(big.size(), 20000u);
    const std::string path = WriteNotice(big);
    text.clear();
    ASSERT_TRUE(ReadVersionFile(path, text));
    // 4 × 4,096 = 16,384: the read succeeds although the text is cut, and it is the JSON reader
    // that then refuses it.
    EXPECT_EQ(text.size(), 16384u);
    EnvironmentValue cut("VELK_VERSION_JSON", path.c_str());
    RunUpdateCheck(notice_);
    EXPECT_FALSE(CopyUpdateNotice(notice_).available);
}

TEST(UpdateCheckStart, TheVariableStopsTheCheckAndItStartsOncePerProcess)
{
    struct Case {
        const char* value;
        bool suppressed;
    };
    // Zeros, an empty value and an unset variable let the check run; the other values stop it.
    const Case cases[] = {{"1", true}, {"yes", true}, {"0", false}, {"00", false}, {"", false}, {nullptr, false}};
    for (const Case& c : cases)
        EXPECT_EQ(UpdateCheckSuppressed(c.value), c.suppressed) << (c.value ? c.value : "(unset)");

    UpdateNotice suppressed;
    {
        EnvironmentValue stop("VELK_SIN_AVISO_VERSION", "1");
        EXPECT_FALSE(StartUpdateCheckOnce(suppressed));
    }
    EXPECT_TRUE(suppressed.started);
    // The suppressed start counts as the one start.
    EnvironmentValue file("VELK_VERSION_JSON", "/nonexistent/version.json");
    EnvironmentValue run("VELK_SIN_AVISO_VERSION", "0");
    // The variable would allow the check now, but this notice is already marked as started.
    EXPECT_FALSE(StartUpdateCheckOnce(suppressed));
}

TEST(UpdateCheckStart, TheStartedThreadPublishesTheNotice)
{
    testing_support::TempFolder folder;
    const std::string path = folder.File("version.json");
    ASSERT_TRUE(testing_support::WriteBytes(path, Notice("Alfa 0.3")));
    EnvironmentValue file("VELK_VERSION_JSON", path.c_str());
    EnvironmentValue run("VELK_SIN_AVISO_VERSION", "0");
    static UpdateNotice notice;  // the detached thread may outlive the test's frame
    // The mark of a start is kept in the notice, so this one can start although another test has
    // used up its own.
    ASSERT_TRUE(StartUpdateCheckOnce(notice));
    EXPECT_FALSE(StartUpdateCheckOnce(notice));
    // The thread reads the environment: the test keeps its values until the notice is out.
    ASSERT_TRUE(testing_support::WaitUntil([] { return CopyUpdateNotice(notice).available; }));
    EXPECT_EQ(CopyUpdateNotice(notice).version, "Alfa 0.3");
}

}  // namespace
