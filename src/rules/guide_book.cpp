/*
 * Loads the guide books and their optional pixel portraits from JSON. LoadGuideBooks builds the
 * two paths of each slot and collects the error lines; LoadGuideBook parses the book file and
 * passes the tree to ReadBook, then lets ReadPortrait add the picture. Reading is lenient: once
 * the file parses as an object, members that are missing or of another type are passed over
 * without an error. A missing book file counts as success with a default book, and a faulty
 * portrait only leaves the picture out.
 */
#include "rules/guide_book.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/file_read.h"
#include "core/json_value.h"

namespace screens {

namespace {

constexpr std::size_t kProblemPrefixMaxBytes = 95;
// A cell is six colour digits and one character that is skipped, so the last cell of a row may
// lack its seventh: a row of 13 characters holds two cells.
constexpr std::size_t kPortraitCellChars = 7;
constexpr std::size_t kPortraitColourChars = 6;

struct BookFile {
    const char* stem;
    const char* speakerEnding;
};

// Indexed by GuideBookSlot, so the rows must follow the order of that enum.
constexpr std::array<BookFile, kGuideBookCount> kBookFiles = {{
    {"guia_rana", ""},
    {"guia_tabernero", "_innkeeper"},
    {"guia_caballerizo", "_stablemaster"},
}};

// A member of the wanted type, or null: a value of another type counts as absent.
const data::JsonValue* MemberOf(const data::JsonValue& object, const char* key, std::uint8_t kind)
{
    const data::JsonValue* member = object.Find(key);
    return member != nullptr && member->kind == kind ? member : nullptr;
}

std::string TextOf(const data::JsonValue& object, const char* key)
{
    const data::JsonValue* member = MemberOf(object, key, data::kJsonString);
    // Missing, wrongly typed and empty text all come back empty, so callers need a single test.
    return member != nullptr ? member->Text() : std::string();
}

std::vector<std::string> TextsOf(const data::JsonValue& object, const char* key)
{
    std::vector<std::string> texts;
    const data::JsonValue* list = MemberOf(object, key, data::kJsonArray);
    if (list == nullptr) return texts;
    for (const data::JsonValue& element : list->Items())
        if (element.IsString()) texts.push_back(element.Text());
    return texts;
}

std::vector<GuidePage> PagesOf(const data::JsonValue& topic)
{
    std::vector<GuidePage> pages;
    const data::JsonValue* list = MemberOf(topic, "pages", data::kJsonArray);
    if (list == nullptr) return pages;
    for (const data::JsonValue& element : list->Items()) {
        if (!element.IsObject()) continue;
        GuidePage page;
        page.text = TextOf(element, "text");
        // The main text is required: a page that has only "android" text is dropped.
        if (page.text.empty()) continue;
        page.androidText = TextOf(element, "android");
        // Only the exact text "pc" sets the flag.
        page.pcOnly = TextOf(element, "platform") == "pc";
        page.requirement = TextOf(element, "requires");
        pages.push_back(std::move(page));
    }
    return pages;
}

void ReadTopics(const data::JsonValue& root, std::vector<GuideTopic>& topics)
{
    const data::JsonValue* list = MemberOf(root, "topics", data::kJsonArray);
    if (list == nullptr) return;
    for (const data::JsonValue& element : list->Items()) {
        // The limit is on topics kept; skipped ones do not use up a place.
        if (topics.size() >= kGuideMaxTopics) return;
        if (!element.IsObject()) continue;
        GuideTopic topic;
        topic.title = TextOf(element, "title");
        topic.pages = PagesOf(element);
        // A title and at least one usable page are required, while the id and the requirement read
        // below may stay empty.
        if (topic.title.empty() || topic.pages.empty()) continue;
        topic.id = TextOf(element, "id");
        topic.requirement = TextOf(element, "requires");
        topics.push_back(std::move(topic));
    }
}

void ReadBook(const data::JsonValue& root, GuideBook& book)
{
    const std::string name = TextOf(root, "name");
    // An empty or missing name keeps the default of GuideBook.
    if (!name.empty()) book.name = name;
    if (const data::JsonValue* touch = MemberOf(root, "touch", data::kJsonObject)) {
        // Relies on Keys() and Items() of an object running in parallel, so that index i pairs a
        // key with its value.
        for (std::size_t i = 0; i < touch->Items().size(); ++i)
            if (touch->Items()[i].IsString()) book.touchLines.emplace_back(touch->Keys()[i], touch->Items()[i].Text());
    }
    book.firstGreetings = TextsOf(root, "greet_first");
    book.greetings = TextsOf(root, "greet");
    book.farewells = TextsOf(root, "bye");
    ReadTopics(root, book.topics);
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The colour read as a hexadecimal number that stops at the first other character.
std::uint32_t HexColour(std::string_view digits)
{
    std::uint32_t value = 0;
    for (const char c : digits) {
        if (!IsHexDigit(c)) break;
        // Digits come before letters in ASCII, so the comparison tells them apart. Setting bit
        // 0x20 makes a letter lower case: 'B' and 'b' both give 11.
        const std::uint32_t digit = c <= '9' ? static_cast<std::uint32_t>(c - '0')
                                             : static_cast<std::uint32_t>((c | 0x20) - 'a' + 10);
        value = value * 16u + digit;
    }
    return value;
}

std::uint32_t PortraitCell(std::string_view row, std::uint32_t cell)
{
    const std::size_t start = static_cast<std::size_t>(cell) * kPortraitCellChars;
    // `start` is checked first because row.size() - start would wrap for a cell beyond the row. A
    // cell that is past the end, cut short or begins with '.' gives 0, without the opaque bits.
    if (start >= row.size() || row.size() - start < kPortraitColourChars || row[start] == '.') return 0;
    return kGuideOpaquePixel | HexColour(row.substr(start, kPortraitColourChars));
}

bool ReadJsonObject(const std::string& path, data::JsonValue& root, data::JsonError& error)
{
    std::string text;
    // A file that cannot be read leaves `error` untouched, so ProblemLine finds no message and
    // uses its general text.
    if (!ReadTextFile(path, text, kJsonFileCapBytes)) return false;
    return data::ParseJson(text, root, error) && root.IsObject();
}

void ReadPortrait(const std::string& portraitPath, GuideBook& book)
{
    data::JsonValue root;
    data::JsonError error;
    // Each fault in the portrait ends quietly; `error` is not passed on.
    if (portraitPath.empty() || !FileExists(portraitPath) || !ReadJsonObject(portraitPath, root, error)) return;
    const data::JsonValue* widthValue = MemberOf(root, "w", data::kJsonNumber);
    const data::JsonValue* rows = MemberOf(root, "rows", data::kJsonArray);
    if (widthValue == nullptr || rows == nullptr || rows->Items().size() > kGuidePortraitMaxCells) return;
    // Clamped as a double so the conversion stays in range. A width of 0.5 is cut to 0 and refused
    // below.
    const double clamped = std::clamp(widthValue->number, 0.0, static_cast<double>(kGuidePortraitMaxCells));
    const auto width = static_cast<std::uint32_t>(std::trunc(clamped));
    if (width == 0) return;
    for (const data::JsonValue& row : rows->Items()) {
        // Each row adds exactly `width` pixels, even when it is short or not text, so the pixel at
        // column x of row y lies at y * width + x.
        for (std::uint32_t cell = 0; cell < width; ++cell)
            book.portraitPixels.push_back(row.IsString() ? PortraitCell(row.Text(), cell) : 0u);
    }
    book.portraitWidth = width;
    book.portraitRows = static_cast<std::uint32_t>(rows->Items().size());
}

// "guide/<file>": the book's place in the data folder, written with forward slashes.
std::string RelativeBookName(const std::string& bookPath)
{
    std::size_t cut = bookPath.size();
    // Walks back to just after the second separator from the end: "data/guide/a.json" gives
    // "guide/a.json". With fewer than two separators the whole path is kept.
    for (int separators = 0; cut > 0; --cut) {
        if (IsPathSeparator(bookPath[cut - 1]) && ++separators == 2) break;
    }
    std::string name = bookPath.substr(cut);
    for (char& c : name)
        if (c == '\\') c = '/';
    return name;
}

std::string ProblemLine(const std::string& bookPath, const data::JsonError& error)
{
    std::string prefix = RelativeBookName(bookPath) + ":" + std::to_string(error.line) + ":" +
                         std::to_string(error.column) + ": ";
    // Only the place is shortened; the message after it stays whole.
    if (prefix.size() > kProblemPrefixMaxBytes) prefix.resize(kProblemPrefixMaxBytes);
    return prefix + (error.message.empty() ? std::string("no se pudo leer") : error.message);
}

}  // namespace

bool LoadGuideBook(const std::string& bookPath, const std::string& portraitPath, GuideBook& book,
                   std::string& errorText)
{
    // A reused book loses its old content even when the load then fails.
    book = GuideBook{};
    if (!FileExists(bookPath)) return true;
    data::JsonValue root;
    data::JsonError error;
    if (!ReadJsonObject(bookPath, root, error)) {
        errorText = ProblemLine(bookPath, error);
        return false;
    }
    ReadBook(root, book);
    ReadPortrait(portraitPath, book);
    return true;
}

// `slot` is not checked here and must be below kGuideBookCount.
const char* GuideBookSpeakerEnding(GuideBookSlot slot) { return kBookFiles[slot].speakerEnding; }

void LoadGuideBooks(const std::string& dataFolder, GuideBooks& books, game::ProblemList& problems)
{
    for (std::uint8_t slot = 0; slot < kGuideBookCount; ++slot) {
        const std::string stem = JoinPath(JoinPath(dataFolder, "guide"), kBookFiles[slot].stem);
        std::string errorText;
        // A faulty book adds its line and the loop goes on, so the other slots still load.
        if (!LoadGuideBook(stem + ".json", stem + "_retrato.json", books[slot], errorText))
            problems.push_back(std::move(errorText));
    }
}

}  // namespace screens
