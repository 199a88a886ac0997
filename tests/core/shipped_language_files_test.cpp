// The game's own data folder must load its language files with no problem line,
// and its translations must reach the texts the core shows.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"
#include "core/translation.h"
#include "core/translation_overlay.h"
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

// Calls that translate a text they are given: the translation functions, and the
// drawing and loading calls that hand their text to them.
const std::set<std::string> kTranslatingCalls = {
    "TranslateText", "TranslateString", "TranslateKeyed", "DrawText",       "DrawTextShadowed", "DrawFooterBar",
    "FitTextToWidth", "DrawCentred",    "DrawCentredText", "BeginStep",      "SetNote",       "SetLoadingHint",
    // Window titles: a screen's name and the titles built before they reach the window.
    "RunScreenFrame", "ScreenWindowTitle",
};

bool IsNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The source with comments blanked, string and character literals kept.
std::string WithoutComments(const std::string& source)
{
    std::string out = source;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i];
            for (++i; i < out.size() && out[i] != quote; ++i) {
                if (out[i] == '\\')
                    ++i;
            }
        } else if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n')
                out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const std::size_t end = out.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                out[i] = out[i] == '\n' ? '\n' : ' ';
            --i;
        }
    }
    return out;
}

// Reads the literal starting at `at` (a '"'), decoding the escapes the sources use.
std::string ReadLiteral(const std::string& source, std::size_t& at)
{
    std::string text;
    for (++at; at < source.size() && source[at] != '"'; ++at) {
        if (source[at] != '\\') {
            text += source[at];
            continue;
        }
        const char escaped = source[++at];
        if (escaped == 'n') {
            text += '\n';
        } else if (escaped == 'x') {
            text += static_cast<char>(std::stoi(source.substr(at + 1, 2), nullptr, 16));
            at += 2;
        } else {
            text += escaped;
        }
    }
    ++at;
    return text;
}

struct FoundLiteral {
    std::string text;
    bool joined = false;  // part of a text built with '+'
};

// The literals of a span outside any bracket opened within it, adjacent literals
// joined as the compiler joins them (a call's own arguments, not those of calls
// or lists nested in them).
std::vector<FoundLiteral> LiteralsIn(const std::string& source, std::size_t from, std::size_t to)
{
    std::vector<FoundLiteral> found;
    int depth = 0;
    for (std::size_t at = from; at < to;) {
        if (source[at] == '(' || source[at] == '{' || source[at] == '[')
            ++depth;
        if (source[at] == ')' || source[at] == '}' || source[at] == ']')
            --depth;
        if (source[at] == '\'') {
            at = source.find('\'', at + (source[at + 1] == '\\' ? 3 : 2)) + 1;
            continue;
        }
        if (source[at] != '"') {
            ++at;
            continue;
        }
        std::size_t before = at;
        while (before > from && std::isspace(static_cast<unsigned char>(source[before - 1])))
            --before;
        FoundLiteral literal;
        literal.joined = before > from && source[before - 1] == '+';
        const bool outside = depth <= (source[from] == '(' ? 1 : 0);
        literal.text = ReadLiteral(source, at);
        for (;;) {
            std::size_t next = at;
            while (next < to && std::isspace(static_cast<unsigned char>(source[next])))
                ++next;
            if (next >= to || source[next] != '"')
                break;
            at = next;
            literal.text += ReadLiteral(source, at);
        }
        std::size_t after = at;
        while (after < to && std::isspace(static_cast<unsigned char>(source[after])))
            ++after;
        literal.joined = literal.joined || (after < to && source[after] == '+');
        if (outside)
            found.push_back(std::move(literal));
    }
    return found;
}

// Named text constants of a file: `kName[] = "..."` and `kName = "..."`.
std::map<std::string, std::string> TextConstants(const std::string& source)
{
    std::map<std::string, std::string> constants;
    for (std::size_t at = source.find(" k"); at != std::string::npos; at = source.find(" k", at + 1)) {
        std::size_t end = at + 1;
        while (end < source.size() && IsNameCharacter(source[end]))
            ++end;
        std::size_t next = source.compare(end, 2, "[]") == 0 ? end + 2 : end;
        if (source.compare(next, 3, " = ") != 0 || source[next + 3] != '"')
            continue;
        const std::size_t close = source.find(';', next);
        const std::vector<FoundLiteral> literals = LiteralsIn(source, next + 3, close);
        if (literals.size() == 1 && !literals.front().joined)
            constants[source.substr(at + 1, end - at - 1)] = literals.front().text;
    }
    return constants;
}

// Every whole text a source file hands to a translating call, directly or
// through one of its named constants, with the file it came from.
std::map<std::string, std::string> TranslatedSourceTexts()
{
    std::map<std::string, std::string> texts;
    const std::filesystem::path sources = testing_support::SourceFolder() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h")
            continue;
        const std::string source = WithoutComments(testing_support::ReadBytes(entry.path()));
        const std::map<std::string, std::string> constants = TextConstants(source);
        const std::string file = entry.path().lexically_relative(sources).string();
        for (std::size_t at = 0; at < source.size(); ++at) {
            if (source[at] == '"') {
                ReadLiteral(source, at);
                --at;
                continue;
            }
            if (!IsNameCharacter(source[at]) || (at > 0 && IsNameCharacter(source[at - 1])))
                continue;
            std::size_t end = at;
            while (end < source.size() && IsNameCharacter(source[end]))
                ++end;
            const std::string name = source.substr(at, end - at);
            if (end >= source.size() || source[end] != '(' || kTranslatingCalls.count(name) == 0)
                continue;
            // The argument list, up to its closing parenthesis.
            std::size_t close = end;
            for (int depth = 0; close < source.size(); ++close) {
                if (source[close] == '"') {
                    ReadLiteral(source, close);
                    --close;
                } else if (source[close] == '(') {
                    ++depth;
                } else if (source[close] == ')' && --depth == 0) {
                    break;
                }
            }
            for (const FoundLiteral& literal : LiteralsIn(source, end, close)) {
                if (!literal.joined)
                    texts.emplace(literal.text, file);
            }
            for (const auto& [constant, text] : constants) {
                for (std::size_t use = source.find(constant, end); use < close; use = source.find(constant, use + 1)) {
                    if (!IsNameCharacter(source[use - 1]) && !IsNameCharacter(source[use + constant.size()]))
                        texts.emplace(text, file);
                }
            }
            at = end;
        }
    }
    return texts;
}

bool HasLetter(std::string_view text)
{
    for (char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

TEST(ShippedLanguageFiles, EveryTextTheSourcesHandToTheTranslationHasEnglish)
{
    std::vector<std::string> problems;
    SetLanguage(true, (testing_support::SourceFolder() / "mods").string(), problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    const std::map<std::string, std::string> texts = TranslatedSourceTexts();
    // The scan must see the calls it is meant to guard.
    ASSERT_EQ(texts.count("Leyendo los datos"), 1u);
    ASSERT_EQ(texts.count("En el menú"), 1u);
    ASSERT_EQ(texts.count("La primera vez tarda un poco más"), 1u);
    ASSERT_EQ(texts.count("Opciones"), 1u);
    for (const auto& [text, file] : texts) {
        if (!HasLetter(text))
            continue;
        const bool entry = GetLanguageTable().exact.count(text) != 0;
        EXPECT_TRUE(entry || TranslateString(text) != text) << "«" << text << "» (" << file << ") has no English";
    }
    SetLanguage(false, std::string(), problems);
}

// The members of the data files a player reads: names, descriptions, lines said, titles, tips.
const std::set<std::string> kDisplayMembers = {"name",  "description", "desc",  "say",        "title",
                                               "text",  "tips",        "caption", "hint",     "greet",
                                               "greet_first", "bye",    "branchText", "note"};

// Ids name parts and models ("wheel_fl", "vehicles/boat_hull"); a player never reads them.
bool IsIdentifier(std::string_view text)
{
    return text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_/.") == std::string_view::npos;
}

// Walks a data file and its English form side by side (the overlay keeps the structure) and
// names each display text the English play would still show in Spanish.
void CollectUntranslated(const data::JsonValue& spanish, const data::JsonValue& shown, bool display,
                         const std::string& file, std::vector<std::string>& untranslated)
{
    if (spanish.kind == data::kJsonString) {
        const LanguageTable& table = GetLanguageTable();
        const bool english = shown.text != spanish.text || table.exact.count(spanish.text) != 0 ||
                             table.knownOutputSet.count(spanish.text) != 0 || TranslateString(spanish.text) != spanish.text;
        if (display && HasLetter(spanish.text) && !IsIdentifier(spanish.text) && !english)
            untranslated.push_back(file + ": «" + spanish.text + "»");
        return;
    }
    const bool sameShape = shown.kind == spanish.kind && shown.values.size() == spanish.values.size();
    for (std::size_t i = 0; i < spanish.values.size(); ++i) {
        const bool member = spanish.kind == data::kJsonObject && i < spanish.keys.size();
        const bool memberShown = member && kDisplayMembers.count(spanish.keys[i]) != 0;
        // A translated list of lines may be longer or shorter: then it is English as a whole.
        if (!sameShape) {
            if (shown.kind == data::kJsonArray && !shown.values.empty())
                return;
            CollectUntranslated(spanish.values[i], spanish.values[i], member ? memberShown : display, file, untranslated);
            continue;
        }
        CollectUntranslated(spanish.values[i], shown.values[i], member ? memberShown : display, file, untranslated);
    }
}

TEST(ShippedLanguageFiles, EveryDisplayTextOfTheDataFilesHasEnglish)
{
    std::vector<std::string> problems;
    const std::filesystem::path data = testing_support::SourceFolder() / "mods";
    SetLanguage(true, data.string(), problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    std::vector<std::string> untranslated;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        const std::filesystem::path relative = entry.path().lexically_relative(data);
        if (entry.path().extension() != ".json" || *relative.begin() == "lang")
            continue;
        const std::string bytes = testing_support::ReadBytes(entry.path());
        std::string merged = bytes;
        ApplyTranslationOverlay(entry.path().string(), merged);
        data::JsonValue spanish;
        data::JsonValue shown;
        data::JsonError error;
        ASSERT_TRUE(data::ParseJson(bytes, spanish, error)) << relative;
        ASSERT_TRUE(data::ParseJson(merged, shown, error)) << relative;
        CollectUntranslated(spanish, shown, false, relative.string(), untranslated);
        ++files;
    }
    EXPECT_GT(files, 100);
    for (const std::string& text : untranslated)
        ADD_FAILURE() << text << " has no English";
    SetLanguage(false, std::string(), problems);
}

}  // namespace
