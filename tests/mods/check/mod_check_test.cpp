#include "mods/check/mod_check.h"

#include <gtest/gtest.h>

#include "check_fixture.h"

namespace {

using check_testing::CheckFolders;

TEST(ParseVersionNumber, ReadsTheNumbersFromTheFirstDigitOn)
{
    struct VersionCase {
        std::string_view text;
        std::vector<unsigned long long> numbers;
        std::string_view majorMinor;
    };
    const VersionCase cases[] = {
        {"Alfa 0.2.5.2", {0, 2, 5, 2}, "0.2"},
        {"v1.10", {1, 10}, "1.10"},
        {"1.2beta.3", {1, 2}, "1.2"},
        {"1..2", {1}, ""},
        {"2.", {2}, ""},
        {"sin número", {}, ""},
        {"99999999999999999999999.1", {18446744073709551615ull, 1}, "18446744073709551615.1"},
    };
    for (const VersionCase& c : cases) {
        EXPECT_EQ(mods::ParseVersionNumber(c.text), c.numbers) << c.text;
        EXPECT_EQ(mods::MajorMinorText(c.text), c.majorMinor) << c.text;
    }
}

TEST(GameVersionWarning, OnlyAPackForANewerMajorOrMinorIsWarned)
{
    EXPECT_EQ(mods::GameVersionWarning("0.3", "Alfa 0.2.5.2"),
              "mod.json: el mod es para la versión 0.3 del juego y este juego es la 0.2; puede usar cosas que este juego aún no "
              "tiene");
    EXPECT_FALSE(mods::GameVersionWarning("1.0", "Alfa 0.2.5.2").empty());
    EXPECT_EQ(mods::GameVersionWarning("0.2.9", "Alfa 0.2.5.2"), "");
    EXPECT_EQ(mods::GameVersionWarning("0.1", "Alfa 0.2.5.2"), "");
    EXPECT_EQ(mods::GameVersionWarning("3", "Alfa 0.2.5.2"), "");
    EXPECT_EQ(mods::GameVersionWarning("", "Alfa 0.2.5.2"), "");
}

TEST(CheckModFolder, AnEmptyPackGetsOneErrorAndNothingIsLoaded)
{
    CheckFolders folders;
    folders.GameFile("items/tools.json", "[");  // a load would complain about it
    const mods::ModCheckFindings findings = mods::CheckModFolder(folders.paths, folders.pack);
    EXPECT_EQ(findings.errors,
              std::vector<std::string>{"La carpeta mods del mod está vacía: no hay nada que poner en el juego."});
    EXPECT_TRUE(findings.warnings.empty());
    EXPECT_TRUE(findings.notes.empty());
}

}  // namespace
