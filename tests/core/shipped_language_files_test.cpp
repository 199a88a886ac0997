// The game's own data folder must load its language files with no problem line,
// and its translations must reach the texts the core shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/translation.h"
#include "support/temp_folder.h"

namespace {

TEST(ShippedLanguageFiles, EnglishLoadsWithoutProblems)
{
    std::vector<std::string> problems;
    SetLanguage(true, (testing_support::SourceFolder() / "mods").string(), problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_FALSE(GetLanguageTable().exact.empty());
}

TEST(ShippedLanguageFiles, ParserMessagesAreTranslatedWithTheirPosition)
{
    std::vector<std::string> problems;
    SetLanguage(true, (testing_support::SourceFolder() / "mods").string(), problems);
    EXPECT_EQ(TranslateString("valor no reconocido"), "unrecognised value");
    EXPECT_EQ(TranslateString("línea 3, columna 14: se esperaba ':' tras la clave"),
              "line 3, column 14: expected ':' after the key");
}

}  // namespace
