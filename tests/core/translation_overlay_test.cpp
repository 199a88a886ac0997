/*
 * Checks that the Spanish strings of JSON data files are replaced by their English overlays while
 * everything else in the data stays as it is. The merge tests hand two JSON texts straight to
 * MergeTranslatedJson. The fixture tests lay out a mods folder on disk, with each overlay under
 * lang/en at the same relative path as its data file, and go through ReadTextFile or
 * ApplyTranslationOverlay. The chosen language and the known outputs are state shared by the whole
 * process, so the fixture returns to Spanish after each test.
 */
#include "core/translation_overlay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/file_read.h"
#include "core/json_value.h"
#include "core/json_writer.h"
#include "core/translation.h"
#include "support/json_text.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ParseJsonText;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Same kinds, values, member names and member order.
bool SameJson(const data::JsonValue& a, const data::JsonValue& b)
{
    // The size check must come before the loop, which indexes b.values with positions taken from
    // a.values.
    if (a.kind != b.kind || a.boolean != b.boolean || a.number != b.number || a.text != b.text ||
        a.keys != b.keys || a.values.size() != b.values.size())
        return false;
    // Values are paired by position. That is enough for objects too, because the keys have already
    // been found equal in the same order.
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        if (!SameJson(a.values[i], b.values[i]))
            return false;
    }
    return true;
}

// Parses both texts, merges them and returns the JSON written. The writer must end with no open
// frames, meaning each object or array it began was also closed. This is an EXPECT because gtest's
// ASSERT macros cannot be used in a function that returns a value.
std::string Merge(std::string_view dataText, std::string_view overlayText)
{
    const data::JsonValue value = ParseJsonText(dataText);
    const data::JsonValue overlay = ParseJsonText(overlayText);
    data::JsonTextWriter writer;
    MergeTranslatedJson(writer, value, &overlay);
    EXPECT_TRUE(writer.frames.empty());
    return writer.output;
}

// The data decides the structure and the overlay only offers strings. In the nested case the
// overlay's extra member "z" is dropped, "c" becomes "Y", and the string offered for "d" is
// refused because the data holds a list there. In the last case an overlay id of "" neither
// matches "a" nor falls back to matching by position.
TEST(TranslationMerge, StringsComeFromTheOverlayAtTheSamePlace)
{
    struct Case {
        const char* data;
        const char* overlay;
        const char* expected;
    };
    const Case cases[] = {
        // Elements with an id find their translation by id.
        {R"([{"id": "a", "name": "Espada"}, {"id": "b", "name": "Hacha"}])", R"([{"id": "b", "name": "Axe"}])",
         R"([{"id": "a", "name": "Espada"}, {"id": "b", "name": "Axe"}])"},
        // A list of strings is replaced whole, whatever the lengths.
        {R"(["uno", "dos", "tres"])", R"(["one"])", R"(["one"])"},
        {R"(["uno", "dos"])", R"([])", R"(["uno", "dos"])"},
        // Only strings are taken; the data's numbers and member order stay.
        {R"({"name": "Espada", "damage": 5})", R"({"damage": 9, "name": "Sword"})", R"({"name": "Sword", "damage": 5})"},
        {R"({"a": "x", "b": {"c": "y", "d": [1.5, true, null]}})", R"({"z": "q", "b": {"c": "Y", "d": "no"}})",
         R"({"a": "x", "b": {"c": "Y", "d": [1.5, true, null]}})"},
        {R"({"name": "Espada"})", R"({"name": 5})", R"({"name": "Espada"})"},
        // Elements without an id go by position; an overlay element with an id is no positional match.
        {R"([{"name": "Uno"}, {"name": "Dos"}])", R"([{"name": "One"}])", R"([{"name": "One"}, {"name": "Dos"}])"},
        {R"([{"name": "Uno"}])", R"([{"id": "x", "name": "One"}])", R"([{"name": "Uno"}])"},
        {R"(["uno", 2])", R"(["one", 3])", R"(["one", 2])"},
        {R"(["uno"])", R"({"0": "one"})", R"(["uno"])"},
        {R"({"lista": [{"id": "a", "nombre": "Uno"}]})", R"({"lista": [{"id": "", "nombre": "One"}]})",
         R"({"lista": [{"id": "a", "nombre": "Uno"}]})"},
    };
    for (const Case& c : cases) {
        const std::string merged = Merge(c.data, c.overlay);
        // Both sides are parsed again before comparing, so the writer's spacing does not matter,
        // while member order still does.
        EXPECT_TRUE(SameJson(ParseJsonText(merged), ParseJsonText(c.expected))) << c.data << "\n" << merged;
    }
}

// The merged text is ignored here. What counts is the side effect: a string taken from an overlay
// is recorded, so later code can tell it is already a translation.
TEST(TranslationMerge, OverlayStringsAreKnownOutputs)
{
    Merge(R"({"name": "Espada larga"})", R"({"name": "Long sword"})");
    EXPECT_TRUE(IsKnownOutput("Long sword"));
}

// Only ASCII letters fold. "Ñ" and "ñ" differ in their second UTF-8 byte (0x91 and 0xB1), so that
// pair does not match. A prefix longer than the text fails, and an empty one matches.
TEST(TranslationMerge, PrefixIgnoringAsciiCase)
{
    struct Case {
        const char* text;
        const char* prefix;
        bool starts;
    };
    const Case cases[] = {
        {"/Data/MODS/x.json", "/data/mods", true}, {"ab", "abc", false}, {"abc", "", true},
        {"Ñandú", "ñ", false},                     {"xyz", "xyw", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartsWithIgnoringAsciiCase(c.text, c.prefix), c.starts) << c.text;
}

// Gives each test a data file with two items and an overlay that names only "hacha". The overlay's
// damage of 99 is there to show that numbers are not taken from it.
class TranslationOverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataFolder_ = folder_.File("mods");
        Write("items/armas.json", R"({"formatVersion": 1, "items": [
  {"id": "espada", "name": "Espada", "damage": 5, "tags": ["filo"]},
  {"id": "hacha", "name": "Hacha", "damage": 7}
]})");
        Write("lang/en/items/armas.json", R"({"items": [{"id": "hacha", "name": "Axe", "damage": 99}]})");
        std::vector<std::string> problems;
        SetLanguage(true, dataFolder_, problems);
    }

    void TearDown() override
    {
        std::vector<std::string> ignored;
        SetLanguage(false, "", ignored);
    }

    // A failed ASSERT_TRUE leaves only this helper. The calling test is marked as failed but goes
    // on running.
    void Write(std::string_view name, std::string_view text)
    {
        ASSERT_TRUE(WriteBytes(folder_.Path() / "mods" / std::string(name), text));
    }

    TempFolder folder_;
    std::string dataFolder_;
};

// No overlay call appears here: ReadTextFile applies it by itself. "espada" has no overlay element
// and keeps its name, and "hacha" keeps damage 7.
TEST_F(TranslationOverlayTest, ReadingADataFileGivesTheTranslatedStrings)
{
    std::string text;
    ASSERT_TRUE(ReadTextFile(dataFolder_ + "/items/armas.json", text, kJsonFileCapBytes));
    const data::JsonValue expected = ParseJsonText(R"({"formatVersion": 1, "items": [
  {"id": "espada", "name": "Espada", "damage": 5, "tags": ["filo"]},
  {"id": "hacha", "name": "Axe", "damage": 7}
]})");
    EXPECT_TRUE(SameJson(ParseJsonText(text), expected)) << text;
}

TEST_F(TranslationOverlayTest, FilesThatAreNotOverlaid)
{
    // These files are written after SetUp has chosen the language, so the cases also rely on
    // overlays being looked up when a data file is read. The upper-case extension is the one case
    // here that is translated.
    Write("items/armas.JSON", R"({"name": "Espada"})");
    Write("lang/en/items/armas.JSON", R"({"name": "Sword"})");
    Write("items/notas.txt", "Espada");
    Write("lang/en/items/notas.txt", "Sword");
    // This data path lies in the language folder, spelled in another case. The overlay on the next
    // line would be picked up if the folder were compared case-sensitively.
    Write("LANG/en/x.json", R"({"name": "Espada"})");
    Write("lang/en/LANG/en/x.json", R"({"name": "Sword"})");
    Write("lang/en/sin_datos.json", R"({"name": "Sword"})");
    Write("lang/en/roto.json", R"({"name": )");
    Write("roto.json", R"({"name": "Espada"})");
    Write("lang/en/datos_rotos.json", R"({"name": "Sword"})");
    // "modsX" starts with the same characters as the data folder. Without a check for a separator
    // after the prefix, the rest of the path would be "X/x.json" and would find the overlay
    // written on the next line.
    ASSERT_TRUE(WriteBytes(folder_.Path() / "modsX" / "x.json", R"({"name": "Espada"})"));
    ASSERT_TRUE(WriteBytes(folder_.Path() / "mods" / "lang" / "en" / "X" / "x.json", R"({"name": "Sword"})"));

    struct Case {
        std::string path;
        std::string text;
        bool replaced;
    };
    const Case cases[] = {
        {dataFolder_ + "/items/armas.JSON", R"({"name": "Espada"})", true},
        {dataFolder_ + "/items/notas.txt", "Espada", false},
        {dataFolder_ + "/LANG/en/x.json", R"({"name": "Espada"})", false},
        {dataFolder_ + "/lang/en/sin_datos.json", R"({"name": "Espada"})", false},
        {dataFolder_ + "X/x.json", R"({"name": "Espada"})", false},
        {dataFolder_ + "/sin_traduccion.json", R"({"name": "Espada"})", false},
        // A broken overlay or a broken data file leaves the data text as it is.
        {dataFolder_ + "/roto.json", R"({"name": "Espada"})", false},
        {dataFolder_ + "/datos_rotos.json", R"({"name": "Espada")", false},
    };
    for (const Case& c : cases) {
        // The call rewrites its argument in place, so it gets a copy, and c.text stays available
        // to prove that a refused text is unchanged to the byte.
        std::string text = c.text;
        EXPECT_EQ(ApplyTranslationOverlay(c.path, text), c.replaced) << c.path;
        if (c.replaced)
            EXPECT_TRUE(SameJson(ParseJsonText(text), ParseJsonText(R"({"name": "Sword"})"))) << text;
        else
            EXPECT_EQ(text, c.text) << c.path;
    }
}

TEST_F(TranslationOverlayTest, DataFilesReadOnAnotherThreadWhileTheMainThreadTranslates)
{
    // Loaders may read data files on a worker thread; the overlay then records its
    // strings as known outputs while the main thread records its own.
    std::string data = "[";
    std::string overlay = "[";
    // The elements have no id and share one Spanish name, so they are matched by position, and
    // each pass yields 200 different outputs, "Name 0" to "Name 199".
    constexpr int kStrings = 200;
    for (int i = 0; i < kStrings; ++i) {
        data += std::string(i > 0 ? ", " : "") + "{\"name\": \"Nombre\"}";
        overlay += std::string(i > 0 ? ", " : "") + "{\"name\": \"Name " + std::to_string(i) + "\"}";
    }
    Write("muchos.json", data + "]");
    Write("lang/en/muchos.json", overlay + "]");

    // The main thread starts once the reader reads, and the reader goes on until the main
    // thread is done: the two overlap however they are scheduled.
    std::atomic<bool> reading{false};
    std::atomic<bool> mainDone{false};
    std::thread reader([&] {
        for (int pass = 0; pass < 20 || !mainDone.load(); ++pass) {
            std::string text;
            // EXPECT rather than ASSERT: an early return from the lambda would leave the flag
            // below unset, and the main thread would wait for ever.
            EXPECT_TRUE(ReadTextFile(dataFolder_ + "/muchos.json", text, kJsonFileCapBytes));
            reading.store(true);
        }
    });
    while (!reading.load())
        std::this_thread::yield();
    constexpr int kMainTexts = 4000;
    for (int i = 0; i < kMainTexts; ++i)
        RecordKnownOutput("Texto principal " + std::to_string(i));
    // Must come before join, since the reader loops until it sees this flag.
    mainDone.store(true);
    reader.join();

    // The table is read directly only after join, when no other thread is writing to it. Equal
    // sizes mean the list and the set were kept in step, with no text listed twice.
    const LanguageTable& table = GetLanguageTable();
    EXPECT_EQ(table.knownOutputList.size(), table.knownOutputSet.size());
    for (int i = 0; i < kMainTexts; i += 97)
        EXPECT_TRUE(IsKnownOutput("Texto principal " + std::to_string(i))) << i;
    EXPECT_TRUE(IsKnownOutput("Name " + std::to_string(kStrings - 1)));
}

TEST_F(TranslationOverlayTest, SpanishOverlaysNothing)
{
    std::vector<std::string> problems;
    SetLanguage(false, dataFolder_, problems);
    std::string text = R"({"items": [{"id": "hacha", "name": "Hacha"}]})";
    EXPECT_FALSE(ApplyTranslationOverlay(dataFolder_ + "/items/armas.json", text));
    EXPECT_EQ(text, R"({"items": [{"id": "hacha", "name": "Hacha"}]})");
}

}  // namespace
