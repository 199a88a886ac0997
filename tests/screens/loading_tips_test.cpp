/*
 * Writes small tips files into temporary folders, loads them and compares both the tips kept and
 * the problem lines added. A missing file is accepted silently, while a file that is present but
 * broken or too large adds one line. The last test loads the tips that ship with the game and asks
 * for English for each of them.
 */
#include "screens/loading_tips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/english_expectation.h"
#include "support/temp_folder.h"

namespace {

// One file content with its expected outcome. The name appears in failure messages, as all cases
// share one loop.
struct TipsCase {
    const char* name;
    std::string file;  // the whole of ui/tips.json
    std::vector<std::string> tips;
    std::string problemStart;  // empty: no problem line
};

TEST(LoadingTips, KeepsStringsOfOneTo300BytesAndReportsEachBrokenFileOnce)
{
    // The two lengths sit on either side of the limit: 300 bytes is kept, 301 is skipped without a
    // problem line.
    const std::string longest(300, 'a');
    const std::string tooLong(301, 'b');
    // Unsuitable elements are skipped silently, but a missing or wrongly typed list is reported.
    // In the malformed case the comma before the bracket is on the second line, hence the 2 in the
    // expected start.
    const std::vector<TipsCase> cases = {
        {"in order, others skipped", "{\"tips\": [\"uno\", 7, \"\", {\"a\": 1}, \"" + longest + "\", \"" + tooLong +
                                         "\", \"dos\"], \"otra\": 1}",
         {"uno", longest, "dos"}, ""},
        {"empty list", "{\"tips\": []}", {}, ""},
        {"first key counts", "{\"tips\": [\"primero\"], \"tips\": [\"segundo\"]}", {"primero"}, ""},
        {"list is an object", "{\"tips\": {\"a\": \"b\"}}", {}, "tips.json: falta la lista \"tips\""},
        {"list is a string", "{\"tips\": \"uno\"}", {}, "tips.json: falta la lista \"tips\""},
        {"no list", "{\"consejos\": [\"uno\"]}", {}, "tips.json: falta la lista \"tips\""},
        {"top level is a list", "[\"uno\"]", {}, "tips.json: falta la lista \"tips\""},
        {"malformed", "{\n  \"tips\": [\"uno\",]\n}", {}, "tips.json:2:"},
    };
    for (const TipsCase& c : cases) {
        testing_support::TempFolder data;
        ASSERT_TRUE(testing_support::WriteBytes(data.Path() / "ui" / "tips.json", c.file));
        // The entry already present shows that loading appends: a size of 1 means nothing was
        // reported, and a new line lands at index 1.
        std::vector<std::string> problems = {"antes"};
        EXPECT_EQ(screens::LoadTips(data.Path().string(), problems), c.tips) << c.name;
        if (c.problemStart.empty()) {
            EXPECT_EQ(problems.size(), 1u) << c.name;
        } else {
            ASSERT_EQ(problems.size(), 2u) << c.name;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(problems[1].rfind(c.problemStart, 0), 0u) << c.name << ": " << problems[1];
        }
    }
}

TEST(LoadingTips, AMissingFileOrNoFolderIsNoProblem)
{
    testing_support::TempFolder data;
    std::vector<std::string> problems;
    EXPECT_TRUE(screens::LoadTips(data.Path().string(), problems).empty());
    EXPECT_TRUE(screens::LoadTips(std::string(), problems).empty());
    EXPECT_TRUE(problems.empty());
}

TEST(LoadingTips, AFileOverTheCapIsOneProblem)
{
    testing_support::TempFolder data;
    std::string big = "{\"tips\": [\"uno\"]}";
    // Trailing spaces are valid JSON, so size is the only reason to refuse: 17 bytes of text plus
    // 1048576 spaces.
    big.append(1048576, ' ');
    ASSERT_TRUE(testing_support::WriteBytes(data.Path() / "ui" / "tips.json", big));
    std::vector<std::string> problems;
    EXPECT_TRUE(screens::LoadTips(data.Path().string(), problems).empty());
    EXPECT_EQ(problems, std::vector<std::string>{"tips.json: no se pudo leer"});
}

using ShippedTips = testing_support::ShippedEnglishTest;

TEST_F(ShippedTips, EveryShippedTipIsKeptAndHasEnglish)
{
    std::vector<std::string> problems;
    const std::vector<std::string> tips =
        screens::LoadTips((testing_support::SourceFolder() / "mods").string(), problems);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_GE(tips.size(), 5u);
    const std::string raw = testing_support::ReadBytes(testing_support::SourceFolder() / "mods" / "ui" / "tips.json");
    std::size_t listed = 0;
    // Every tip but the last ends in quote, comma and newline, so five tips give four matches and
    // one is added below. This needs one tip per line and plain newline endings in the shipped
    // file.
    for (std::size_t at = raw.find("\",\n"); at != std::string::npos; at = raw.find("\",\n", at + 1))
        ++listed;
    EXPECT_EQ(tips.size(), listed + 1) << "every line of the list is a tip of 1 to 300 bytes";
    for (const std::string& tip : tips)
        ExpectEnglish(tip);
}

}  // namespace
