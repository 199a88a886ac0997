/*
 * Writes guide books and portraits as JSON into temporary folders, loads them and checks which
 * parts survive. Bad values inside a readable book are dropped quietly, whereas a book that cannot
 * be read gives one problem line and a book left at its defaults. The portrait lives in a second
 * file, and the broken or absent ones tried here leave the topics intact. The last test runs the
 * same loader over the books in the source tree's mods folder.
 */
#include "rules/guide_book.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// A data folder with the main book (and its portrait when given) in its guide folder.
struct BookFolder {
    TempFolder folder;

    std::string Book() const { return folder.File("guide/guia_rana.json"); }
    std::string Portrait() const { return folder.File("guide/guia_rana_retrato.json"); }

    // An empty portrait text means that no portrait file is written, though its path is still
    // handed to the loader. The book comes back by value, so it can be used after the folder
    // object is gone.
    screens::GuideBook Load(const std::string& book, const std::string& portrait = {})
    {
        WriteBytes(Book(), book);
        if (!portrait.empty()) WriteBytes(Portrait(), portrait);
        screens::GuideBook loaded;
        std::string error;
        // EXPECT and not ASSERT: the fatal form returns without a value and cannot be used in a
        // function that returns a book.
        EXPECT_TRUE(screens::LoadGuideBook(Book(), Portrait(), loaded, error)) << error;
        return loaded;
    }
};

// The title doubles as the id. Both texts are pasted into the JSON without escaping, so a quote or
// backslash in them would break the book.
std::string Topic(const std::string& title, const std::string& text)
{
    return R"({"id": ")" + title + R"(", "title": ")" + title + R"(", "pages": [{"text": ")" + text + R"("}]})";
}

TEST(GuideBook, TheNameStaysVelkLordUnlessTheFileGivesANonEmptyText)
{
    // An empty text and a number are treated like a missing member, so the built-in name stays.
    const struct {
        const char* book;
        const char* name;
    } cases[] = {
        {R"({"name": ""})", "VelkLord"},
        {R"({"name": 7})", "VelkLord"},
        {R"({})", "VelkLord"},
        {R"({"name": "Tabernero"})", "Tabernero"},
    };
    for (const auto& c : cases) {
        BookFolder folder;
        EXPECT_EQ(folder.Load(c.book).name, c.name) << c.book;
    }
}

TEST(GuideBook, NineTopicsAreKeptAndTopicsWithoutTitleOrTextDoNotCount)
{
    // The unusable entries come first on purpose: an empty title, a topic whose only page has no
    // text, and a bare number. If they used up places in the limit, the last kept topic would be
    // T6 instead of T9.
    std::string topics = R"({"title": "", "pages": [{"text": "sin titulo"}]}, {"title": "Vacio", "pages": [{"text": ""}]}, 7)";
    for (int i = 1; i <= 12; ++i) topics += ", " + Topic("T" + std::to_string(i), "texto");
    BookFolder folder;
    const screens::GuideBook book = folder.Load(R"({"topics": [)" + topics + "]}");
    ASSERT_EQ(book.topics.size(), screens::kGuideMaxTopics);
    EXPECT_EQ(book.topics.front().title, "T1");
    EXPECT_EQ(book.topics.back().title, "T9");
}

TEST(GuideBook, ListsSkipWhatIsNotTextAndPagesKeepTheirFields)
{
    BookFolder folder;
    const screens::GuideBook book = folder.Load(R"({
        "greet": ["hola", 3, "buenas"], "bye": "adios", "touch": {"a": "uno", "b": 2},
        "topics": [{"id": "t", "title": "T", "requires": "clans", "pages": [
            {"text": "pc", "platform": "pc", "android": "movil"}, {"text": "PC", "platform": "PC", "requires": "clans"}]}]})");
    // The 3 is skipped without ending the list, so the text after it is kept.
    EXPECT_EQ(book.greetings, (std::vector<std::string>{"hola", "buenas"}));
    EXPECT_TRUE(book.farewells.empty()) << "a text where a list belongs counts as absent";
    ASSERT_EQ(book.touchLines.size(), 1u);
    // The touch object turns into key and text pairs; "b" is left out because its value is a
    // number.
    EXPECT_EQ(book.touchLines[0].second, "uno");
    ASSERT_EQ(book.topics.size(), 1u);
    const screens::GuideTopic& topic = book.topics[0];
    EXPECT_EQ(topic.requirement, "clans");
    ASSERT_EQ(topic.pages.size(), 2u);
    EXPECT_TRUE(topic.pages[0].pcOnly);
    EXPECT_EQ(topic.pages[0].androidText, "movil");
    EXPECT_FALSE(topic.pages[1].pcOnly) << "compared with \"pc\" exactly";
    EXPECT_EQ(topic.pages[1].requirement, "clans");
}

TEST(GuideBook, ABookThatCannotBeUsedGivesOneProblemLineAndStaysEmpty)
{
    // The first text is valid JSON of the wrong shape, so the position is 0:0. The second has a
    // syntax error on its second line, and the message must carry that line number.
    const struct {
        const char* stem;
        const char* text;
        const char* expectedStart;
    } cases[] = {
        {"guia_rana", "[1, 2]", "guide/guia_rana.json:0:0: no se pudo leer"},
        {"guia_tabernero", "{\n  \"name\": ,\n}", "guide/guia_tabernero.json:2:"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string path = folder.File(std::string("guide/") + c.stem + ".json");
        WriteBytes(path, c.text);
        screens::GuideBook book;
        // A name from before the call; the failed load must put the default back instead of
        // leaving a half-old book.
        book.name = "otro";
        std::string error;
        EXPECT_FALSE(screens::LoadGuideBook(path, "", book, error)) << c.stem;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The message begins with the path relative to the data folder, although the full
        // path was passed in.
        EXPECT_EQ(error.rfind(c.expectedStart, 0), 0u) << error;
        EXPECT_EQ(book.name, "VelkLord");
        EXPECT_TRUE(book.topics.empty());
    }
}

TEST(GuideBook, TheThreeBooksLoadInOrderAndAMissingBookIsNoProblem)
{
    TempFolder folder;
    // This text is not JSON, so it accounts for the single problem. The main book is not written
    // at all and must add none, and the stablemaster's book must load in spite of the other two.
    WriteBytes(folder.File("guide/guia_tabernero.json"), "nada");
    WriteBytes(folder.File("guide/guia_caballerizo.json"), R"({"topics": [)" + Topic("Monturas", "texto") + "]}");
    screens::GuideBooks books;
    std::vector<std::string> problems;
    screens::LoadGuideBooks(folder.Path().string(), books, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("guide/guia_tabernero.json:", 0), 0u) << problems[0];
    EXPECT_TRUE(books[screens::kMainGuideBook].topics.empty());
    EXPECT_EQ(books[screens::kStablemasterBook].topics.size(), 1u);
}

TEST(GuideBookPortrait, WidthAndRowsDecideWhetherThereIsAPortrait)
{
    // One row more than the 64 that are allowed; with a valid width of 1, only the row count can
    // be what rejects it.
    std::string rows65;
    for (int i = 0; i < 65; ++i) rows65 += std::string(i ? "," : "") + "\"ff0000\"";
    const struct {
        std::string portrait;
        std::uint32_t width;
        std::uint32_t rows;
    } cases[] = {
        {R"({"w": 64.9, "rows": ["ff0000"]})", 64, 1},
        {R"({"w": -3, "rows": ["ff0000"]})", 0, 0},
        {R"({"rows": ["ff0000"]})", 0, 0},
        {R"({"w": 1, "rows": [)" + rows65 + "]}", 0, 0},
        {R"({"w": 2, "rows": ["ff0000", 5]})", 2, 2},
    };
    for (const auto& c : cases) {
        BookFolder folder;
        const screens::GuideBook book = folder.Load(R"({"topics": [)" + Topic("T", "x") + "]}", c.portrait);
        EXPECT_EQ(book.portraitWidth, c.width) << c.portrait;
        EXPECT_EQ(book.portraitRows, c.rows) << c.portrait;
        // Short rows are filled up: one colour in a row 64 wide still gives 64 pixels.
        EXPECT_EQ(book.portraitPixels.size(), static_cast<std::size_t>(c.width) * c.rows);
        EXPECT_EQ(book.topics.size(), 1u);
    }
}

TEST(GuideBookPortrait, CellsAreSevenCharactersAndReadAsHexUpToTheFirstOtherCharacter)
{
    // Cell i starts at character 7 * i: six for the colour and one separator. A painted cell has
    // 0x01 in its top byte, which keeps black (0x01000000, from "zzzzzz") apart from an empty
    // cell, 0. Reading stops at the first character that is not hex, so "12zzzz" gives 0x12. Dots,
    // a cell cut to five characters and cells beyond the end of the row are empty.
    const struct {
        const char* portrait;
        std::vector<std::uint32_t> pixels;
    } cases[] = {
        {R"({"w": 3, "rows": ["ff0000 ...... 00ff00"]})", {0x01FF0000u, 0u, 0x0100FF00u}},
        {R"({"w": 1, "rows": ["zzzzzz"]})", {0x01000000u}},
        {R"({"w": 1, "rows": ["12zzzz"]})", {0x01000012u}},
        {R"({"w": 2, "rows": ["ff0000 0000ff"]})", {0x01FF0000u, 0x010000FFu}},
        {R"({"w": 2, "rows": ["ff0000 0000f"]})", {0x01FF0000u, 0u}},
        {R"({"w": 3, "rows": ["ff0000"]})", {0x01FF0000u, 0u, 0u}},
    };
    for (const auto& c : cases) {
        BookFolder folder;
        EXPECT_EQ(folder.Load(R"({"topics": [)" + Topic("T", "x") + "]}", c.portrait).portraitPixels, c.pixels)
            << c.portrait;
    }
}

TEST(GuideBookPortrait, AMissingPortraitLeavesTheBookWithTopics)
{
    BookFolder folder;
    // Load also expects success here, so a missing portrait must not turn into an error.
    const screens::GuideBook book = folder.Load(R"({"topics": [)" + Topic("T", "x") + "]}");
    EXPECT_FALSE(book.HasPortrait());
    EXPECT_EQ(book.topics.size(), 1u);
}

TEST(GuideBook, TheShippedBooksLoadWithoutProblemsAndEachHasTopicsAndAPortrait)
{
    screens::GuideBooks books;
    std::vector<std::string> problems;
    screens::LoadGuideBooks((testing_support::SourceFolder() / "mods").string(), books, problems);
    // The front element is read only when the check fails, and then the list is not empty;
    // googletest does not evaluate the streamed text on success.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(books[screens::kMainGuideBook].name, "VelkLord");
    // A missing book is not listed as a problem, so only the checks on its contents reveal one
    // that is absent.
    for (const screens::GuideBook& book : books) {
        EXPECT_FALSE(book.topics.empty()) << book.name;
        EXPECT_FALSE(book.greetings.empty()) << book.name;
        EXPECT_FALSE(book.farewells.empty()) << book.name;
        EXPECT_EQ(book.portraitWidth, 24u) << book.name;
        EXPECT_EQ(book.portraitRows, 24u) << book.name;
    }
}

}  // namespace
