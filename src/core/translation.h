// Translation of interface texts. The Spanish text is the key; the translations
// come from the JSON files of lang/<code>/ in the data folder. The table is used
// from the main thread only and takes no lock, but for the known outputs.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/hash.h"
#include "core/text_patterns.h"

// Bounds that keep the per-frame lookups cheap.
inline constexpr std::size_t kDrawCacheLimit = 20000;
inline constexpr std::size_t kMissShapeLimit = 20000;
inline constexpr std::size_t kKnownOutputLimit = 60000;

// Hashes of the table's string containers; both allow lookups by string_view.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};
struct ShapeHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return Fnv1a64(text); }
};

using TextMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
using TextSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

struct LanguageTable {
    // 0 Spanish (no translation), 1 English; another non-zero value loads the "es" files.
    std::uint8_t language = 0;
    // Read only by the data-file overlay; keeps its start-up value when the options reload.
    std::uint8_t dataFileLanguage = 0;
    // Without trailing separators.
    std::string dataFolder;
    TextMap exact;
    std::vector<TranslationPattern> patterns;
    // Source text -> translation; the values' storage is what TranslateText hands out.
    TextMap drawCache;
    // Digit shapes ("Mundo #") of drawn texts that had no translation.
    std::unordered_set<std::string, ShapeHash, std::equal_to<>> missShapes;
    // Texts that are already a translation, so drawing them is not a miss. The data-file
    // overlay records its strings on whichever thread reads a data file, so these two
    // are the one part of the table behind a lock.
    std::mutex knownOutputMutex;
    std::vector<std::string> knownOutputList;
    TextSet knownOutputSet;
    std::int32_t suspensionCount = 0;
    bool missingTextsMode = false;
    std::string missingTextsFile;
    std::vector<std::string> missingTextList;
    TextSet missingTextSet;
};

// The process-wide table, created on first use.
LanguageTable& GetLanguageTable();

// "es" -> false, "en" -> true, "auto" or empty -> true unless the user's interface
// language is Spanish; anything else -> false.
bool ParseLanguageChoice(std::string_view text);
// The primary language of the first non-empty of LANGUAGE, LC_ALL, LC_MESSAGES, LANG is "es".
bool UserInterfaceLanguageIsSpanish();

// Stores the language in both language bytes and the data folder, switches the
// missing-texts mode on when VELK_LANG_MISSING is set, then loads the language files.
void SetLanguage(bool english, const std::string& dataFolder, std::vector<std::string>& problems);
// (Re)loads the exact table and the patterns of the table's language; empties the caches.
void LoadLanguageFiles(LanguageTable& table, std::vector<std::string>& problems);
std::uint8_t GetLanguage();

// While one is alive, TranslateText and TranslateString return texts unchanged.
class NoTranslationScope {
public:
    NoTranslationScope();
    ~NoTranslationScope();
    NoTranslationScope(const NoTranslationScope&) = delete;
    NoTranslationScope& operator=(const NoTranslationScope&) = delete;
};

// Draw-time lookup. The result stays valid until the draw cache is emptied.
const char* TranslateText(const char* text);
// Empties the draw cache once it holds more than kDrawCacheLimit entries; called at the start of a frame.
void TrimTranslationDrawCache();
// One-off translation of a built string.
std::string TranslateString(std::string_view text);
// "@key:Plantilla {0}" and plain texts with numbered arguments; works in every language.
std::string TranslateKeyed(std::string_view text, const std::vector<std::string_view>& arguments = {});
// The core lookup: exact entries, patterns, pieces around separators, lines.
std::string TranslateTemplate(std::string_view text, int depth);
// Matches `text` against one pattern; the captures are translated below depth 3.
bool MatchTranslationPattern(const TranslationPattern& pattern, std::string_view text, int depth,
                             std::string& result);

// Known outputs: texts that are already a translation (at least 2 bytes; the list stops growing).
void RecordKnownOutput(std::string_view text);
void RecordKnownOutput(LanguageTable& table, std::string_view text);
// Exact, or (without trailing '.' and ' ' and leading spaces, at least 3 bytes) part of a known output.
bool IsKnownOutput(std::string_view text);
