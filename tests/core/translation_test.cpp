/*
 * Checks the translation of Spanish interface texts into English: exact entries, placeholder
 * patterns, keyed texts, the draw cache, the choice of language and the record of missing texts.
 * Most tests write JSON files into a temporary mods/lang/en folder, load them with SetLanguage and
 * then look texts up, so the files must be in place before the load. Lookups work on one language
 * table shared by the whole process, and the fixture resets it after each test.
 */
#include "core/translation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/file_read.h"
#include "support/temp_folder.h"
#include "support/environment_value.h"

namespace {

using testing_support::EnvironmentValue;

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// The English file most tests load.
constexpr std::string_view kEnglishStrings = R"json({"strings": {
  "Jugar": "Play",
  "Espada": "Sword",
  "Hierro": "Iron",
  "Oro": "Gold",
  "Mundo 2": "World 2",
  "Nivel {0} de {1}": "Level {0} of {1}",
  "Daño: {0}": "Damage: {0}",
  "Daño: {0} ({1})": "Damage: {0} (critical {1})",
  "Peso {0} kg": "Weight {0} kg",
  "{1} hecha de {0}": "{0} {1}",
  "Mal {x}": "Bad {x}",
  "@menu.jugar:Jugar": "Play",
  "Te quedan {0} vidas": "{0} lives left",
  "Vacío": "",
  "Número": 5
}})json";


// Holds the temporary data folder and loads English on request. SetUp does not choose a language,
// so a test can write its files or set environment variables first.
class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override { dataFolder_ = folder_.File("mods"); }

    // The missing-text fields are reset by hand, so that a test which turned that mode on does not
    // leave its mode, file or list to the next one.
    void TearDown() override
    {
        std::vector<std::string> ignored;
        SetLanguage(false, "", ignored);
        LanguageTable& table = GetLanguageTable();
        table.missingTextsMode = false;
        table.missingTextsFile.clear();
        table.missingTextList.clear();
        table.missingTextSet.clear();
    }

    void WriteLanguageFile(std::string_view name, std::string_view text)
    {
        ASSERT_TRUE(WriteBytes(folder_.Path() / "mods" / "lang" / "en" / std::string(name), text));
    }

    // Writes base.json, loads English and returns the problems found, so an empty result means a
    // clean load. Other files already in the folder are loaded too.
    std::vector<std::string> LoadEnglish(std::string_view strings = kEnglishStrings)
    {
        WriteLanguageFile("base.json", strings);
        std::vector<std::string> problems;
        // A trailing separator is dropped from the stored folder.
        SetLanguage(true, dataFolder_ + "/", problems);
        return problems;
    }

    TempFolder folder_;
    std::string dataFolder_;
};

// In Spanish nothing is looked up. EXPECT_EQ on two char pointers compares addresses, so
// TranslateText must hand back the very pointer it was given. Keyed texts still lose their key and
// get their arguments filled in.
TEST_F(TranslationTest, SpanishReturnsTextsUnchanged)
{
    std::vector<std::string> problems;
    SetLanguage(false, dataFolder_, problems);
    const char* text = "Jugar";
    EXPECT_EQ(TranslateText(text), text);
    EXPECT_EQ(TranslateString("Jugar"), "Jugar");
    EXPECT_EQ(TranslateKeyed("@menu.jugar:Jugar"), "Jugar");
    EXPECT_EQ(TranslateKeyed("@saludo:Hola, {0}", {"Ana"}), "Hola, Ana");
    EXPECT_EQ(GetLanguage(), 0);
}

// "Espada hecha de Hierro" matches the key "{1} hecha de {0}": capture 1 is "Espada", which
// becomes "Sword", and capture 0 is "Hierro", which becomes "Iron". The template "{0} {1}" then
// gives "Iron Sword". A decimal comma turns into a point only between digits, so "1,5" changes and
// "a,b" does not. Texts with separators or line breaks are translated piece by piece, and the
// spacing around the pieces is kept.
TEST_F(TranslationTest, TranslatesExactTextsPatternsAndPieces)
{
    ASSERT_TRUE(LoadEnglish().empty());
    EXPECT_EQ(GetLanguageTable().dataFolder, dataFolder_);
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"Jugar", "Play"},
        {"Nivel 3 de 10", "Level 3 of 10"},
        // An empty capture does not match.
        {"Nivel  de 10", "Nivel  de 10"},
        // The pattern with more literal text is tried first.
        {"Daño: 5 (3)", "Damage: 5 (critical 3)"},
        {"Daño: 7", "Damage: 7"},
        // Captures are translated and may change places.
        {"Espada hecha de Hierro", "Iron Sword"},
        {"Peso 1,5 kg", "Weight 1.5 kg"},
        {"Peso a,b kg", "Weight a,b kg"},
        {"Espada · Hierro", "Sword · Iron"},
        {"Madera · Piedra", "Madera · Piedra"},
        {"  Oro: Espada ", "  Gold: Sword "},
        {"Oro\nEspada", "Gold\nSword"},
        {"12:30", "12:30"},
        // A malformed placeholder is still an exact entry.
        {"Mal {x}", "Bad {x}"},
        // Empty and non-string translations are ignored.
        {"Vacío", "Vacío"},
        {"Número", "Número"},
    };
    for (const Case& c : cases) {
        // Both entry points must agree. TranslateText returns a char pointer, so its result is
        // compared by content with EXPECT_STREQ.
        EXPECT_EQ(TranslateString(c.text), c.expected) << c.text;
        EXPECT_STREQ(TranslateText(c.text), c.expected) << c.text;
    }
}

// A key is a pattern only if it has well-formed numbered placeholders and literal text to anchor
// them. A single space between two placeholders is not enough, but " puntos" is.
TEST_F(TranslationTest, PatternKeys)
{
    struct Case {
        const char* key;
        bool accepted;
    };
    const Case cases[] = {
        {"Nivel {0} de {1}", true}, {"{0} puntos", true}, {"{0}{1}", false}, {"{0} {1}", false},
        {"Sin llaves", false},      {"Mal {x}", false},   {"Mal {0", false}, {"Mal {}", false},
    };
    for (const Case& c : cases) {
        TranslationPattern pattern;
        EXPECT_EQ(ParseTranslationPattern(c.key, pattern), c.accepted) << c.key;
    }
    TranslationPattern pattern;
    ASSERT_TRUE(ParseTranslationPattern("Nivel {0} de {12}", pattern));
    // There is one more piece than there are placeholders: literal text before, between and after
    // them. The last piece is empty here because the key ends with a placeholder.
    EXPECT_EQ(pattern.pieces, (std::vector<std::string>{"Nivel ", " de ", ""}));
    EXPECT_EQ(pattern.argumentNumbers, (std::vector<std::int32_t>{0, 12}));
}

TEST_F(TranslationTest, KeyedTexts)
{
    ASSERT_TRUE(LoadEnglish().empty());
    // The entry is found under the whole string, key and colon included.
    EXPECT_EQ(TranslateKeyed("@menu.jugar:Jugar"), "Play");
    EXPECT_EQ(TranslateKeyed("Te quedan {0} vidas", {"3"}), "3 lives left");
    // Without an entry the text after the key is the template; a missing argument vanishes.
    EXPECT_EQ(TranslateKeyed("@saludo:Hola {0}, tienes {1}", {"Ana"}), "Hola Ana, tienes ");
    // With no colon there is no template, so the key without its "@" is shown.
    EXPECT_EQ(TranslateKeyed("@solo.clave"), "solo.clave");
    // The numbers choose the arguments, whatever their order in the text, and "{x}" is not a
    // placeholder, so it stays.
    EXPECT_EQ(TranslateKeyed("{1}-{0}-{x}", {"a", "b"}), "b-a-{x}");
    EXPECT_TRUE(IsKnownOutput("3 lives left"));
}

// Callers may hold the returned pointer between calls, so a repeated lookup must give the same
// address and add no second entry. A trim above the limit or a reload empties the cache, and
// pointers taken earlier must not be used after that.
TEST_F(TranslationTest, DrawCacheKeepsPointersUntilReloadOrTrim)
{
    ASSERT_TRUE(LoadEnglish().empty());
    const char* first = TranslateText("Jugar");
    EXPECT_STREQ(first, "Play");
    EXPECT_EQ(TranslateText("Jugar"), first);
    EXPECT_EQ(GetLanguageTable().drawCache.size(), 1u);

    // Below the bound a trim keeps the cache; above it the cache is emptied.
    for (std::size_t i = 0; GetLanguageTable().drawCache.size() < kDrawCacheLimit; ++i) {
        // Writes i in base 26 with letters, lowest digit first: 1 gives "tb" and 26 gives "tab".
        // Digits would not do, because texts that differ only in their numbers share one miss
        // shape and would stop filling the cache.
        std::string text = "t";
        for (std::size_t n = i; n > 0; n /= 26)
            text += static_cast<char>('a' + n % 26);
        TranslateText(text.c_str());
    }
    TrimTranslationDrawCache();
    // Exactly at the limit still counts as within it; the one extra text below tips it over.
    EXPECT_EQ(GetLanguageTable().drawCache.size(), kDrawCacheLimit);
    TranslateText("zzzz extra");
    TrimTranslationDrawCache();
    EXPECT_TRUE(GetLanguageTable().drawCache.empty());

    // Puts an entry back first, so that the empty cache after the reload is the reload's doing and
    // not left over from the trim.
    TranslateText("Jugar");
    std::vector<std::string> problems;
    LoadLanguageFiles(GetLanguageTable(), problems);
    EXPECT_TRUE(GetLanguageTable().drawCache.empty());
    EXPECT_STREQ(TranslateText("Jugar"), "Play");
}

TEST_F(TranslationTest, MissShapesSkipChangingNumbersButNotExactEntries)
{
    ASSERT_TRUE(LoadEnglish().empty());
    EXPECT_STREQ(TranslateText("Mundo 1"), "Mundo 1");
    // The shape "Mundo #" is now a known miss: the next number is not looked up nor cached.
    const char* seven = "Mundo 7";
    // Getting the same pointer back shows that the text was returned directly and not copied into
    // the cache.
    EXPECT_EQ(TranslateText(seven), seven);
    EXPECT_EQ(GetLanguageTable().drawCache.count("Mundo 7"), 0u);
    // An exact entry still wins over the known miss shape.
    EXPECT_STREQ(TranslateText("Mundo 2"), "World 2");
}

TEST_F(TranslationTest, NoTranslationScopeSuspendsTranslation)
{
    ASSERT_TRUE(LoadEnglish().empty());
    {
        NoTranslationScope outer;
        {
            NoTranslationScope inner;
            const char* text = "Jugar";
            EXPECT_EQ(TranslateText(text), text);
        }
        // The inner scope has ended but the outer one has not. Suspension is a count, so it is
        // still 1 here; a plain flag would already have switched translation back on.
        EXPECT_EQ(TranslateString("Jugar"), "Jugar");
    }
    EXPECT_EQ(GetLanguageTable().suspensionCount, 0);
    EXPECT_STREQ(TranslateText("Jugar"), "Play");
}

TEST_F(TranslationTest, LanguageChoice)
{
    // Sets a Spanish environment with an empty LC_ALL, which must be passed over. The blocks below
    // rely on each value being put back at the end of its scope: a LANGUAGE of "en_GB:es" left
    // behind would decide the next block as well.
    EnvironmentValue language("LANGUAGE", nullptr);
    EnvironmentValue all("LC_ALL", "");
    EnvironmentValue messages("LC_MESSAGES", nullptr);
    EnvironmentValue lang("LANG", "es_ES.UTF-8");
    struct Case {
        const char* text;
        bool english;
    };
    // With a Spanish environment only the exact text "en" gives English; "EN" does not.
    const Case cases[] = {{"es", false}, {"en", true}, {"EN", false}, {"fr", false}, {"auto", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseLanguageChoice(c.text), c.english) << c.text;

    {
        // The first non-empty variable decides.
        EnvironmentValue first("LANGUAGE", "en_GB:es");
        EXPECT_TRUE(ParseLanguageChoice("auto"));
    }
    {
        // LC_MESSAGES comes before LANG, so Spanish wins although LANG is English.
        EnvironmentValue first("LC_MESSAGES", "es_MX");
        EnvironmentValue last("LANG", "en_US.UTF-8");
        EXPECT_FALSE(ParseLanguageChoice(""));
    }
    // The "C" locale names no language and counts as English.
    EnvironmentValue english("LANG", "C.UTF-8");
    EXPECT_TRUE(ParseLanguageChoice("auto"));
}

TEST_F(TranslationTest, LoadingProblemsAndFileOrder)
{
    WriteLanguageFile("a.json", R"({"strings": {"Oro": "Gold", "Plata": "Silver", "Fila {0}": "Row {0}"}})");
    // A later file replaces an earlier translation, of a pattern key too.
    WriteLanguageFile("b.json", R"({"strings": {"Oro": "Golden", "Fila {0}": "Line {0}"}})");
    WriteLanguageFile("c.json", "{\"strings\": {\n  \"Hierro\" \"Iron\"}}");
    WriteLanguageFile("d.json", R"({"otro": 1, "strings": ["no es un objeto"]})");
    WriteLanguageFile("notas.txt", R"({"strings": {"Cobre": "Copper"}})");
    std::vector<std::string> problems;
    SetLanguage(true, dataFolder_, problems);

    // An ASSERT, because problems[0] is read next and must exist.
    ASSERT_EQ(problems.size(), 1u);
    // Only the start of the message is fixed; the parser's own wording may change as long as there
    // is some.
    const std::string prefix = "lang/en: " + dataFolder_ + "/lang/en/c.json línea 2: ";
    EXPECT_EQ(problems[0].substr(0, prefix.size()), prefix) << problems[0];
    EXPECT_GT(problems[0].size(), prefix.size());
    EXPECT_EQ(TranslateString("Oro"), "Golden");
    EXPECT_EQ(TranslateString("Plata"), "Silver");
    EXPECT_EQ(TranslateString("Fila 7"), "Line 7");
    // "Fila {0}" appears in two files but leaves one pattern: the later file replaced its
    // translation and did not add a second one.
    EXPECT_EQ(GetLanguageTable().patterns.size(), 1u);
    EXPECT_EQ(TranslateString("Cobre"), "Cobre");
}

// A missing folder is not a problem. The language still becomes English, and texts come back
// unchanged.
TEST_F(TranslationTest, MissingLanguageFolderLoadsNothing)
{
    std::vector<std::string> problems;
    SetLanguage(true, dataFolder_, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(GetLanguage(), 1);
    EXPECT_TRUE(GetLanguageTable().exact.empty());
    EXPECT_EQ(TranslateString("Jugar"), "Jugar");
}

TEST_F(TranslationTest, MissingTextsModeWritesEachMissOnce)
{
    const std::string missingFile = folder_.File("faltan.txt");
    // Must be set before LoadEnglish, because the mode is already expected to be on right after
    // the load.
    EnvironmentValue mode("VELK_LANG_MISSING", missingFile.c_str());
    ASSERT_TRUE(LoadEnglish().empty());
    ASSERT_TRUE(GetLanguageTable().missingTextsMode);

    TranslateText("Hola\nmundo");
    TranslateText("Sin conexión");
    TranslateString("Sin conexión");
    // Digits and punctuation only, and texts that are already translations, are no misses.
    TranslateText("12:30");
    TranslateText("Play");
    TranslateText("Daño: 5");
    TranslateText("Damage: 5");
    EXPECT_EQ(ReadBytes(missingFile), "[??] Hola|mundo\n[es] Sin conexión\n");
    EXPECT_EQ(GetLanguageTable().missingTextList, (std::vector<std::string>{"Hola\nmundo", "Sin conexión"}));
}

// An accent, an opening question mark or a small Spanish word is enough, in any case. Words are
// compared whole, so "Delete" does not pass for "de", while the "y" in "x y z" does count.
TEST_F(TranslationTest, SpanishTest)
{
    struct Case {
        const char* text;
        bool spanish;
    };
    const Case cases[] = {
        {"¿Seguro?", true}, {"canción", true}, {"Espada DE hierro", true}, {"Hola mundo", false},
        {"Delete", false},  {"Play", false},   {"x y z", true},            {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LooksSpanish(c.text), c.spanish) << c.text;
}

// A part of a recorded output is known too, once the spaces and punctuation around it are dropped.
// Very short texts are not, even when recorded themselves, as "x" shows.
TEST_F(TranslationTest, KnownOutputs)
{
    RecordKnownOutput("Level up reached");
    RecordKnownOutput("x");
    struct Case {
        const char* text;
        bool known;
    };
    const Case cases[] = {
        {"Level up reached", true}, {"  up reached. ", true}, {"up", false},
        {"Level down", false},      {"x", false},             {"...", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsKnownOutput(c.text), c.known) << c.text;
}

TEST_F(TranslationTest, ALanguageFileOverItsCapIsReportedNotDroppedInSilence)
{
    // Spaces up to one byte past the cap: the file would parse, but it is not read.
    std::string big = "{\"strings\": {\"Salir\": \"Quit\"}}";
    big.resize(kLanguageFileCapBytes + 1, ' ');
    WriteLanguageFile("grande.json", big);
    // Loads base.json beside the oversized file. Comparing the whole vector shows that the big
    // file is the only problem.
    const std::vector<std::string> problems = LoadEnglish();
    const std::string path = folder_.File("mods") + "/lang/en/grande.json";
    EXPECT_EQ(problems, std::vector<std::string>{"lang/en: " + path + ": no se pudo leer (¿más de 8 MB?)"});
    EXPECT_STREQ(TranslateText("Jugar"), "Play") << "the other files still load";
    EXPECT_STREQ(TranslateText("Salir"), "Salir");
}

}  // namespace
