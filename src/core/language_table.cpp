/*
 * Decides between Spanish and the other interface language and works on one process-wide table.
 * The environment is read only when the setting is "auto" or empty. Texts stored by
 * RecordKnownOutput are later recognised by IsKnownOutput, whole or as a fragment, both under the
 * table's mutex.
 */
#include <array>
#include <cstdlib>

#include "core/translation.h"

namespace {

// Where the user's interface language is found, in order of precedence.
constexpr std::array<const char*, 4> kLocaleVariables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// "es_ES.UTF-8", "es:en", "es@euro" -> "es".
std::string_view PrimaryLanguage(std::string_view locale)
{
    const std::size_t end = locale.find_first_of(":_.@-");
    return end == std::string_view::npos ? locale : locale.substr(0, end);
}

}  // namespace

LanguageTable& GetLanguageTable()
{
    // Process-wide: the interface language and its texts, loaded at start-up for every screen.
    static LanguageTable table;
    return table;
}

std::uint8_t GetLanguage() { return GetLanguageTable().language; }

bool UserInterfaceLanguageIsSpanish()
{
    for (const char* name : kLocaleVariables) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides, even against Spanish: LANGUAGE="en" with
        // LANG="es_ES.UTF-8" gives false. An empty one counts as unset.
        if (value != nullptr && value[0] != '\0')
            return PrimaryLanguage(value) == "es";
    }
    return false;
}

// False stands for Spanish, and unrecognised text gives it too; the match is exact, so "EN" is
// false.
bool ParseLanguageChoice(std::string_view text)
{
    if (text == "es")
        return false;
    if (text == "en")
        return true;
    if (text == "auto" || text.empty())
        return !UserInterfaceLanguageIsSpanish();
    return false;
}

NoTranslationScope::NoTranslationScope() { ++GetLanguageTable().suspensionCount; }

NoTranslationScope::~NoTranslationScope() { --GetLanguageTable().suspensionCount; }

void TrimTranslationDrawCache()
{
    LanguageTable& table = GetLanguageTable();
    if (table.drawCache.size() > kDrawCacheLimit)
        table.drawCache.clear();
}

void RecordKnownOutput(std::string_view text) { RecordKnownOutput(GetLanguageTable(), text); }

void RecordKnownOutput(LanguageTable& table, std::string_view text)
{
    if (text.size() < 2)
        return;
    std::lock_guard<std::mutex> lock(table.knownOutputMutex);
    if (table.knownOutputList.size() > kKnownOutputLimit)
        return;
    // The set filters duplicates, so the list that IsKnownOutput scans holds each text once.
    if (table.knownOutputSet.emplace(text).second)
        table.knownOutputList.emplace_back(text);
}

bool IsKnownOutput(std::string_view text)
{
    LanguageTable& table = GetLanguageTable();
    std::lock_guard<std::mutex> lock(table.knownOutputMutex);
    if (table.knownOutputSet.find(text) != table.knownOutputSet.end())
        return true;
    // "Guardado." or "  Nivel " are known when they are part of a known translation.
    const std::size_t last = text.find_last_not_of(". ");
    if (last == std::string_view::npos)
        return false;
    text = text.substr(0, last + 1);
    // A character other than a space is certain to remain here, so the search cannot return npos:
    // "  Nivel " was cut to "  Nivel" and now becomes "Nivel".
    text.remove_prefix(text.find_first_not_of(' '));
    constexpr std::size_t kShortestSubstringBytes = 3;
    if (text.size() < kShortestSubstringBytes)
        return false;
    for (const std::string& output : table.knownOutputList) {
        if (output.size() >= text.size() && output.find(text) != std::string::npos)
            return true;
    }
    return false;
}
