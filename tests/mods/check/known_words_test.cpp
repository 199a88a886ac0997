/*
 * Checks the table of words the program knows, first by itself and then against the game's shipped
 * JSON files. The second test walks those files, parses each one and lets CheckRecordKeys collect
 * the keys that look like field names but aren't in the table. A new field in the shipped data can
 * therefore fail here until the table has its word.
 */
#include "mods/check/known_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/json_value.h"
#include "support/temp_folder.h"

namespace {

TEST(KnownWordTable, HoldsTheLoadersKeysAndNoSentences)
{
    const std::span<const std::string_view> table = mods::KnownWordTable();
    ASSERT_FALSE(table.empty());
    // The comparison goes byte by byte, so capitals sort before small letters. A word added to the
    // table has to go in its sorted place.
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));
    for (std::string_view word : {"maxStack", "dayMinutes", "structures", "boss", "faction"}) {
        EXPECT_TRUE(mods::IsKnownWord(word)) << word;
    }
    for (std::string_view word : table) {
        // The length limit and the ban on blanks keep messages and other prose out of the table.
        EXPECT_LE(word.size(), 29u) << word;
        EXPECT_EQ(word.find_first_of(" \t\n"), std::string_view::npos) << word;
    }
    // Case counts: "maxStack" is known and "maxstack" is not.
    EXPECT_FALSE(mods::IsKnownWord("maxstack"));
    EXPECT_FALSE(mods::IsKnownWord(""));
}

// The keys of an object whose keys are nearly all words the program knows are field names:
// then every one of them must be, or a loader would skip it without a word.
void CheckRecordKeys(const data::JsonValue& value, const std::string& where, std::vector<std::string>& unknown)
{
    if (value.IsObject()) {
        std::set<std::string> keys;
        for (const std::string& key : value.Keys()) {
            // The empty test has to come first, since front() needs at least one character. Keys
            // starting with '_' and "comment" are left out of the count.
            if (!key.empty() && key.front() != '_' && key != "comment") keys.insert(key);
        }
        const auto known = static_cast<std::size_t>(std::count_if(keys.begin(), keys.end(), mods::IsKnownWord));
        // At least nine tenths must be known, in whole numbers. With 9 of 10 known, 90 >= 90 holds
        // and the tenth key is reported. With 8 of 9, 80 < 81, so the object passes for a map with
        // free names as its keys.
        if (!keys.empty() && known * 10 >= keys.size() * 9) {
            for (const std::string& key : keys) {
                if (!mods::IsKnownWord(key)) unknown.push_back(where + ": " + key);
            }
        }
    }
    // Runs for lists as well as objects, so records inside a top-level array are reached too.
    for (const data::JsonValue& item : value.Items()) CheckRecordKeys(item, where, unknown);
}

TEST(KnownWordTable, EveryRecordKeyOfTheShippedDataIsAKnownWord)
{
    const std::filesystem::path data = testing_support::SourceFolder() / "mods";
    std::vector<std::string> unknown;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        // The generic form has forward slashes on every platform, which the folder tests below
        // rely on.
        const std::string relative = std::filesystem::relative(entry.path(), data).generic_string();
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        if (relative.starts_with("lang/") || relative.find("/meta/") != std::string::npos) continue;
        data::JsonValue value;
        data::JsonError error;
        ASSERT_TRUE(data::ParseJson(testing_support::ReadBytes(entry.path()), value, error)) << relative;
        CheckRecordKeys(value, relative, unknown);
        ++files;
    }
    // A walk that found no file would otherwise pass without having checked anything.
    EXPECT_GT(files, 0u);
    std::string listed;
    // Gathers all the keys in one message, so a single run shows the whole list.
    for (const std::string& key : unknown) listed += "\n  " + key;
    EXPECT_TRUE(unknown.empty()) << "record keys no code of src/ names:" << listed;
}

}  // namespace
