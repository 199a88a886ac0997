/*
 * Checks the whole pack check from the outside, together with the version comparison it uses.
 * CheckModFolder gets the paths and the pack and returns errors, warnings and notes as three
 * lists, whose order is part of what is tested. WriteMixedPack prepares one pack that puts
 * something in each list, and two tests share it: one for the order, the other for repeated runs
 * and the language.
 */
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
    // Reading stops at the first thing that is neither a digit nor a dot with a digit after it:
    // "1.2beta.3" ends at the 'b' and "1..2" at the second dot. A number too big for 64 bits stays
    // at the highest value instead of wrapping, and reading goes on with the next one. The short
    // form needs two numbers, so "2." gives an empty text.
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
    // Only the first two numbers are compared: 0.3 is above 0.2, while 0.2.9 counts as 0.2. "3"
    // has no second number, so it gives no warning although 3 is greater than 0.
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
    // The pack lists no files, so the check ends before the load. The broken game file above would
    // otherwise have a chance to show up in the findings.
    const mods::ModCheckFindings findings = mods::CheckModFolder(folders.paths, folders.pack);
    EXPECT_EQ(findings.errors,
              std::vector<std::string>{"La carpeta mods del mod está vacía: no hay nada que poner en el juego."});
    EXPECT_TRUE(findings.warnings.empty());
    EXPECT_TRUE(findings.notes.empty());
}

}  // namespace

namespace {

// A pack with something in every list of the first pass, whose files the loaders never read.
void WriteMixedPack(CheckFolders& folders)
{
    // The same path is in the game and in the pack, which gives the note about a changed game
    // file.
    folders.GameFile("otros/viejo.txt", "juego");
    // Another pack's record claims the file this pack brings next, which gives the clash error.
    folders.Record("otro", "nombre\tOtro\nnuevo\tsitio/uno.json\n");
    folders.PackFile("sitio/uno.json");
    // One file with two findings: the missing comma is an error and the misspelled folder a
    // warning.
    folders.PackFile("itmes/dos.json", "{\"a\": 1 \"b\": 2}");
    folders.PackFile("otros/viejo.txt", "pack");
    // Gives the version warning for as long as the game itself is below 9.9.
    folders.pack.madeFor = "9.9";
}

TEST(CheckModFolder, FindingsComeInTheOrderOfTheSteps)
{
    CheckFolders folders;
    WriteMixedPack(folders);
    const mods::ModCheckFindings findings = mods::CheckModFolder(folders.paths, folders.pack);
    ASSERT_GE(findings.errors.size(), 2u);
    // Column 9 is the quote that opens "b", where the parser expected a comma. rfind from position
    // 0 tests only the start of the text.
    EXPECT_EQ(findings.errors[0].rfind("mods/itmes/dos.json, línea 1, columna 9: ", 0), 0u) << findings.errors[0];
    EXPECT_EQ(findings.errors[1].rfind("mods/sitio/uno.json: ya lo puso el mod «Otro", 0), 0u) << findings.errors[1];
    ASSERT_EQ(findings.warnings.size(), 3u);
    // The version warning comes before those about files. The file warnings follow by path, itmes
    // before sitio, although sitio was written first.
    EXPECT_EQ(findings.warnings[0].rfind("mod.json: ", 0), 0u) << findings.warnings[0];
    EXPECT_EQ(findings.warnings[1], "mods/itmes/dos.json: el juego no lee este archivo en esa carpeta (¿quisiste decir mods/items?)");
    EXPECT_EQ(findings.warnings[2], "mods/sitio/uno.json: el juego no lee este archivo en esa carpeta");
    EXPECT_EQ(findings.notes, std::vector<std::string>{"mods/otros/viejo.txt: cambia el archivo del juego (se guarda una copia y "
                                                        "vuelve al quitar el mod)"});
}

TEST(CheckModFolder, TheLanguageChangesTheTextsNeverTheFindingsAndARunRepeats)
{
    CheckFolders folders;
    WriteMixedPack(folders);
    const mods::ModCheckFindings first = mods::CheckModFolder(folders.paths, folders.pack);
    // A second run over the same folders must find the same, so the check may leave nothing behind
    // that changes its own result.
    const mods::ModCheckFindings again = mods::CheckModFolder(folders.paths, folders.pack);
    EXPECT_EQ(again.errors, first.errors);
    EXPECT_EQ(again.warnings, first.warnings);
    EXPECT_EQ(again.notes, first.notes);
    check_testing::EnglishInterface english;
    const mods::ModCheckFindings inEnglish = mods::CheckModFolder(folders.paths, folders.pack);
    EXPECT_EQ(inEnglish.errors.size(), first.errors.size());
    EXPECT_EQ(inEnglish.warnings.size(), first.warnings.size());
    EXPECT_EQ(inEnglish.notes.size(), first.notes.size());
    // Equal counts would also hold if the language had never changed, so this makes sure that it
    // did.
    EXPECT_NE(inEnglish.warnings, first.warnings);
    EXPECT_EQ(inEnglish.notes, std::vector<std::string>{"mods/otros/viejo.txt: changes the game's file (a copy is kept and comes "
                                                         "back when the mod is removed)"});
}

}  // namespace
