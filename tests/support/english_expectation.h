#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/text_patterns.h"
#include "core/translation.h"
#include "support/temp_folder.h"

namespace testing_support {

// Loads the game's own English files for each test and goes back to Spanish after it.
class ShippedEnglishTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::string> problems;
        SetLanguage(true, (SourceFolder() / "mods").string(), problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    void TearDown() override
    {
        std::vector<std::string> problems;
        SetLanguage(false, std::string(), problems);
    }

    // A text has English when the files name it or it translates into a text
    // that no longer reads as Spanish (file values in double quotes aside).
    static void ExpectEnglish(const std::string& text)
    {
        const std::string shown = TranslateString(text);
        std::string words;
        bool quoted = false;
        for (char c : shown) {
            quoted = c == '"' ? !quoted : quoted;
            if (!quoted && c != '"')
                words += c;
        }
        EXPECT_TRUE(GetLanguageTable().exact.count(text) != 0 || (shown != text && !LooksSpanish(words)))
            << "«" << text << "» shows as «" << shown << "»";
    }
};

}  // namespace testing_support
