/*
 * Checks the helpers that read, name and set aside save files, using real files in a temporary
 * folder where the disk matters and plain strings elsewhere. The JSON tests go from loading an
 * object, through the format version gate, to reading one bounded number. The others pin the date
 * text and the rules for damaged, region and world file names. Each test builds its own input, so
 * the tests can run in any order.
 */
#include "saves/save_files.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/json_value.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// A parse fault is recorded as a test failure but does not stop the caller, which still gets the
// value object back.
data::JsonValue Parse(std::string_view text)
{
    data::JsonValue value;
    data::JsonError error;
    EXPECT_TRUE(data::ParseJson(text, value, error)) << text;
    return value;
}

TEST(LoadJsonFile, ReadsUpToTheCapAndNamesEachFault)
{
    TempFolder folder;
    const std::string atCap = folder.File("cap.json");
    // The fixed characters take 9 bytes, 7 before the filler and 2 after it, so the text is
    // exactly as long as the cap.
    std::string text = "{\"a\": \"" + std::string(kSaveFileCapBytes - 9, 'x') + "\"}";
    ASSERT_EQ(text.size(), kSaveFileCapBytes);
    ASSERT_TRUE(WriteBytes(atCap, text));
    data::JsonValue out;
    std::string error;
    EXPECT_TRUE(LoadJsonFile(atCap, out, error)) << error;

    // A trailing space is valid JSON whitespace, so only the size can make this load fail.
    ASSERT_TRUE(WriteBytes(atCap, text + " "));
    EXPECT_FALSE(LoadJsonFile(atCap, out, error));
    EXPECT_EQ(error, atCap + ": no se pudo leer");

    const std::string missing = folder.File("missing.json");
    EXPECT_FALSE(LoadJsonFile(missing, out, error));
    EXPECT_EQ(error, missing + ": no se pudo leer");

    const std::string array = folder.File("array.json");
    ASSERT_TRUE(WriteBytes(array, "[1, 2]"));
    EXPECT_FALSE(LoadJsonFile(array, out, error));
    EXPECT_EQ(error, array + ": se esperaba un objeto {...}");

    const std::string broken = folder.File("broken.json");
    // The colon after "b" is missing on the third line, hence the ":3:" expected after the path.
    // Only that prefix is compared, which leaves the parser free to word the rest.
    ASSERT_TRUE(WriteBytes(broken, "{\n  \"a\": 1,\n  \"b\" 2\n}"));
    EXPECT_FALSE(LoadJsonFile(broken, out, error));
    EXPECT_EQ(error.rfind(broken + ":3:", 0), 0u) << error;

    const std::string empty = folder.File("empty.json");
    ASSERT_TRUE(WriteBytes(empty, ""));
    EXPECT_FALSE(LoadJsonFile(empty, out, error));
    EXPECT_EQ(error.rfind(empty + ":1:", 0), 0u) << error;
}

TEST(CheckFormatVersion, GatesOnlyNewerNumbers)
{
    struct Case {
        const char* text;
        bool refused;
    };
    // With 1 as the newest known format, a missing, textual or zero version is let through here;
    // only numbers above 1 are refused.
    const Case cases[] = {
        {"{}", false},
        {"{\"formatVersion\": \"7\"}", false},
        {"{\"formatVersion\": 0}", false},
        {"{\"formatVersion\": 1}", false},
        {"{\"formatVersion\": 1.5}", true},
        {"{\"formatVersion\": 1e300}", true},
    };
    for (const Case& c : cases) {
        std::string error = "untouched";
        EXPECT_EQ(CheckFormatVersion(Parse(c.text), 1, error, "/w/world.json"), c.refused) << c.text;
        if (!c.refused) {
            EXPECT_EQ(error, "untouched");
        }
    }
    // The fraction counts in the comparison but not in the message: 1.5 is refused and shown as 1.
    // 1e300 does not fit the printed integer and is shown as 4294967295.
    std::string error;
    ASSERT_TRUE(CheckFormatVersion(Parse("{\"formatVersion\": 1.5}"), 1, error, "/w/a.json"));
    EXPECT_EQ(error, "/w/a.json: guardado con una versión más nueva del juego (formato 1)");
    ASSERT_TRUE(CheckFormatVersion(Parse("{\"formatVersion\": 1e300}"), 1, error, "/w/a.json"));
    EXPECT_EQ(error, "/w/a.json: guardado con una versión más nueva del juego (formato 4294967295)");
}

TEST(GetWholeNumber, AcceptsWholeNumbersWithinBothBounds)
{
    const data::JsonValue object = Parse(R"({"low": 3, "high": 9, "half": 2.5, "text": "3", "below": 2, "above": 10})");
    double out = -1.0;
    EXPECT_TRUE(GetWholeNumber(object, "low", 3, 9, out));
    EXPECT_EQ(out, 3.0);
    EXPECT_TRUE(GetWholeNumber(object, "high", 3, 9, out));
    EXPECT_EQ(out, 9.0);
    // The marker value has to survive all five refusals, so a caller's default stays in place when
    // a member is missing, fractional, textual or out of range.
    out = -1.0;
    for (const char* key : {"half", "text", "below", "above", "missing"})
        EXPECT_FALSE(GetWholeNumber(object, key, 3, 9, out)) << key;
    EXPECT_EQ(out, -1.0);
}

TEST(LocalDateTimeText, HasTheSavedForm)
{
    EXPECT_TRUE(std::regex_match(LocalDateTimeText(), std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2})")));
}

TEST(SetAsideDamagedFile, MovesOnceAndNeverReplaces)
{
    TempFolder folder;
    const std::string path = folder.File("r.1.2.bin");
    ASSERT_TRUE(WriteBytes(path, "first"));
    const std::string aside = SetAsideDamagedFile(path);
    ASSERT_FALSE(aside.empty());
    // The path goes into a pattern, so its special characters are escaped first; otherwise the
    // dots in "r.1.2.bin" would match any character.
    EXPECT_TRUE(std::regex_match(aside, std::regex(std::regex_replace(path, std::regex(R"([.^$|()\[\]{}*+?\\])"),
                                                                      R"(\$&)") +
                                                   R"(\.damaged-\d{8}-\d{6})")))
        << aside;
    EXPECT_EQ(testing_support::ReadBytes(aside), "first");

    // A second damaged file within the same second cannot take the name.
    ASSERT_TRUE(WriteBytes(path, "second"));
    // If the clock has moved on to the next second, the move may succeed and return a name.
    // Contents are therefore compared only when the result is empty.
    const std::string again = SetAsideDamagedFile(path);
    if (again.empty()) {
        EXPECT_EQ(testing_support::ReadBytes(path), "second");
        EXPECT_EQ(testing_support::ReadBytes(aside), "first");
    }
    EXPECT_EQ(SetAsideDamagedFile(folder.File("missing")), "");
}

TEST(RegionFileNames, RoundTripAndRefuseLookAlikes)
{
    EXPECT_EQ(RegionFileName(-1, 0), "r.-1.0.bin");
    EXPECT_EQ(RegionFileName(0, 0), "r.0.0.bin");
    EXPECT_EQ(RegionFileName(-3, 12), "r.-3.12.bin");
    struct Case {
        const char* path;
        bool accepted;
        std::int32_t x;
        std::int32_t z;
    };
    // Either slash may end the folder part and leading zeros are accepted, so "r.007.-2.bin" gives
    // 7 and -2. One past INT32_MAX is refused rather than wrapped, as are a plus sign, other
    // letter case and a missing or extra number.
    const Case cases[] = {
        {"saves/w/regions\\r.-1.0.bin", true, -1, 0},
        {"/w/regions/r.007.-2.bin", true, 7, -2},
        {"r.-2147483648.2147483647.bin", true, INT32_MIN, INT32_MAX},
        {"r.2147483648.0.bin", false, 0, 0},
        {"r.5.bin", false, 0, 0},
        {"r.1.2.3.bin", false, 0, 0},
        {"r.+1.2.bin", false, 0, 0},
        {"R.1.2.bin", false, 0, 0},
        {"r.1.2.BIN", false, 0, 0},
        {"r.1..bin", false, 0, 0},
        {"r.-.1.bin", false, 0, 0},
    };
    for (const Case& c : cases) {
        std::int32_t x = 99;
        std::int32_t z = 99;
        EXPECT_EQ(ParseRegionFileName(c.path, x, z), c.accepted) << c.path;
        if (c.accepted) {
            EXPECT_EQ(x, c.x) << c.path;
            EXPECT_EQ(z, c.z) << c.path;
        }
    }
}

TEST(SanitizeFileName, Table)
{
    const std::string twoByte35 = [] {
        std::string s;
        for (int i = 0; i < 35; ++i)
            s += "\xC3\xB1";
        return s;
    }();
    // Reserved device names get an underscore in any letter case and with an extension, but
    // "auxiliar" only starts like one and stays. In the row with 63 letters and a two-byte
    // character, a cut at 64 bytes would split that character, so it is dropped whole.
    const struct {
        std::string name;
        std::string expected;
    } cases[] = {
        {"  Mi mundo. ", "Mi mundo"},
        {"a/b:c", "a_b_c"},
        {"...", "sin_nombre"},
        {"", "sin_nombre"},
        {"aux", "_aux"},
        {"con.txt", "_con.txt"},
        {"Lpt1", "_Lpt1"},
        {"auxiliar", "auxiliar"},
        {".oculto", ".oculto"},
        {"tab\there", "tab_here"},
        {twoByte35, twoByte35.substr(0, 62)},
        {std::string(63, 'a') + "\xC3\xA9", std::string(63, 'a')},
        {std::string(70, 'b'), std::string(64, 'b')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SanitizeFileName(c.name), c.expected) << c.name;
}

}  // namespace
