/*
 * Fills the language table with the translations found in the JSON files of the chosen language's
 * folder. SetLanguage stores the language and folder in the shared table, then LoadLanguageFiles
 * empties the old texts and reads each file in turn. Plain texts and patterns both go into the
 * exact table, and patterns also into a list that is sorted once all files are in. Language 0
 * loads nothing, and a file that fails is reported while the others still load.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "core/file_read.h"
#include "core/json_value.h"
#include "core/translation.h"

namespace {

std::string_view LanguageCode(std::uint8_t language) { return language == 1 ? "en" : "es"; }

// Leaves the language, folder and missing-text settings alone. The known-output list and set are
// emptied under one lock, so a thread holding the mutex never finds just one of them cleared.
void ClearLoadedTexts(LanguageTable& table)
{
    table.exact.clear();
    table.patterns.clear();
    table.drawCache.clear();
    table.missShapes.clear();
    std::lock_guard<std::mutex> lock(table.knownOutputMutex);
    table.knownOutputList.clear();
    table.knownOutputSet.clear();
}

// Where each pattern key of this load sits in the pattern list.
using PatternPositions = std::unordered_map<std::string, std::size_t>;

// Takes every usable member of one file's "strings" object into the table. A key
// seen before replaces its translation, patterns included: the pattern keeps its
// place in the list and takes the later translation.
void TakeStrings(LanguageTable& table, const data::JsonValue& strings, PatternPositions& patternPositions)
{
    for (std::size_t i = 0; i < strings.keys.size() && i < strings.values.size(); ++i) {
        const std::string& source = strings.keys[i];
        const data::JsonValue& value = strings.values[i];
        // A skipped member does not erase an earlier translation: a later file with an empty text
        // for a key leaves the previous one in force.
        if (source.empty() || value.kind != data::kJsonString || value.text.empty())
            continue;
        TranslationPattern pattern;
        // A key starting with '@' is plain even if it contains a brace, and so is one that fails
        // to parse as a pattern.
        if (source[0] != '@' && source.find('{') != std::string::npos && ParseTranslationPattern(source, pattern)) {
            // The current size is the index push_back will use, so the third pattern is stored
            // with 2. For a known key emplace changes nothing and returns the old position.
            const auto [position, added] = patternPositions.emplace(source, table.patterns.size());
            if (added) {
                pattern.translation = value.text;
                table.patterns.push_back(std::move(pattern));
            } else {
                table.patterns[position->second].translation = value.text;
            }
        } else {
            RecordKnownOutput(table, value.text);
        }
        table.exact[source] = value.text;
    }
}

// Counts bytes, not characters: pieces of 5 and 4 bytes give 9.
std::size_t LiteralBytes(const TranslationPattern& pattern)
{
    std::size_t total = 0;
    for (const std::string& piece : pattern.pieces)
        total += piece.size();
    return total;
}

}  // namespace

void LoadLanguageFiles(LanguageTable& table, std::vector<std::string>& problems)
{
    ClearLoadedTexts(table);
    if (table.language == 0 || table.dataFolder.empty())
        return;

    const std::string_view code = LanguageCode(table.language);
    const std::string folder = JoinPath(JoinPath(table.dataFolder, "lang"), code);
    // Shared by all files, so a later one can replace an earlier one's pattern. The positions hold
    // only until the sort below.
    PatternPositions patternPositions;
    for (const std::string& path : ListFiles(folder, "*.json")) {
        std::string text;
        if (!ReadTextFile(path, text, kLanguageFileCapBytes)) {
            problems.push_back("lang/" + std::string(code) + ": " + path + ": no se pudo leer (¿más de 8 MB?)");
            continue;
        }
        data::JsonValue document;
        data::JsonError error;
        if (!data::ParseJson(text, document, error)) {
            problems.push_back("lang/" + std::string(code) + ": " + path + " línea " + std::to_string(error.line) +
                               ": " + error.message);
            continue;
        }
        const data::JsonValue* strings = document.Find("strings");
        if (strings == nullptr || strings->kind != data::kJsonObject)
            continue;
        TakeStrings(table, *strings, patternPositions);
    }

    // Patterns with more literal text are more specific, so they are tried first.
    std::stable_sort(table.patterns.begin(), table.patterns.end(),
                     [](const TranslationPattern& a, const TranslationPattern& b) {
                         // Equal lengths compare as equivalent, and the stable sort keeps those
                         // patterns in load order.
                         return LiteralBytes(a) > LiteralBytes(b);
                     });
}

void SetLanguage(bool english, const std::string& dataFolder, std::vector<std::string>& problems)
{
    LanguageTable& table = GetLanguageTable();
    table.language = english ? 1 : 0;
    table.dataFileLanguage = table.language;
    // Trailing separators are cut: "data//" becomes "data". A path made only of separators becomes
    // empty, and then no files are loaded.
    const std::size_t end = dataFolder.find_last_not_of("\\/");
    table.dataFolder = end == std::string::npos ? std::string() : dataFolder.substr(0, end + 1);
    // When the variable is not set, both fields keep their earlier values.
    if (const char* missingFile = std::getenv("VELK_LANG_MISSING")) {
        table.missingTextsFile = missingFile;
        table.missingTextsMode = true;
    }
    // Comes last because it reads the language and folder from the table.
    LoadLanguageFiles(table, problems);
}
