/*
 * Looks up a graphics card's name in a JSON rules file, once for a starting preset and once for a
 * backend text. Both lookups parse the file afresh, share no state, lower-case the card name and
 * take the first entry in file order that fits, so specific entries have to stand before general
 * ones. The preset lookup adds its problems to the caller's list, while the backend lookup turns a
 * failure into an empty text.
 */
#include "saves/gpu_tiers.h"

#include <string_view>

#include "core/file_read.h"
#include "core/json_value.h"
#include "core/text_case.h"

namespace {

// The same number as "low", so only `matched` tells a card that no rule fitted from one that a
// rule put there.
constexpr std::uint8_t kUnmatchedPreset = 1;

struct PresetWord {
    const char* word;
    std::uint8_t preset;
};
constexpr PresetWord kPresetWords[] = {
    {"minimal", 0},
    {"low", 1},
    {"medium", 2},
    {"high", 3},
};

// The text brings its own colon: ":3:14: ..." becomes "world/gpu_tiers.json:3:14: ...".
void AddProblem(std::vector<std::string>& problems, std::string_view text)
{
    std::string line(kGpuTiersFileName);
    line.append(text);
    problems.push_back(std::move(line));
}

// "any" and "pc" let an entry apply; a missing or non-text value counts as one of them.
bool PlatformApplies(const data::JsonValue& entry)
{
    const data::JsonValue* platform = entry.Find("platform");
    if (platform == nullptr || platform->kind != data::kJsonString) {
        return true;
    }
    return platform->text == "any" || platform->text == "pc";
}

// Whether the lower-case card name contains one of the non-empty texts of `list`.
bool ContainsAnyOf(const data::JsonValue* list, const std::string& lowerCard)
{
    if (list == nullptr || list->kind != data::kJsonArray) {
        return false;
    }
    for (const data::JsonValue& item : list->values) {
        // An empty text would be found at position 0 of any name and match every card, so it is
        // passed over.
        if (item.kind == data::kJsonString && !item.text.empty() &&
            lowerCard.find(LowerAscii(item.text)) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Compares whole names. An empty text cannot match, because LoadGpuTiers returns earlier for an
// empty card name.
bool EqualsAnyOf(const data::JsonValue* list, const std::string& lowerCard)
{
    if (list == nullptr || list->kind != data::kJsonArray) {
        return false;
    }
    for (const data::JsonValue& item : list->values) {
        if (item.kind == data::kJsonString && LowerAscii(item.text) == lowerCard) {
            return true;
        }
    }
    return false;
}

// Compares case exactly, so "High" finds no row. The pointer goes into the static table and stays
// valid.
const PresetWord* FindPresetWord(const data::JsonValue* preset)
{
    if (preset == nullptr || preset->kind != data::kJsonString) {
        return nullptr;
    }
    for (const PresetWord& word : kPresetWords) {
        if (preset->text == word.word) {
            return &word;
        }
    }
    return nullptr;
}

}  // namespace

std::uint8_t LoadGpuTiers(const std::string& path, const std::string& cardName, bool& matched,
                          std::vector<std::string>& problems)
{
    matched = false;
    // Asking for existence first keeps a missing file silent; a file that exists but cannot be
    // read is reported below.
    if (cardName.empty() || !FileExists(path)) {
        return kUnmatchedPreset;
    }
    std::string text;
    if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
        AddProblem(problems, ": no se pudo leer");
        return kUnmatchedPreset;
    }
    data::JsonValue document;
    data::JsonError error;
    if (!data::ParseJson(text, document, error)) {
        AddProblem(problems, ":" + std::to_string(static_cast<std::uint32_t>(error.line)) + ":" +
                                 std::to_string(static_cast<std::uint32_t>(error.column)) + ": " + error.message);
        return kUnmatchedPreset;
    }
    const data::JsonValue* rules = document.Find("rules");
    if (rules == nullptr || rules->kind != data::kJsonArray) {
        AddProblem(problems, ": falta la lista 'rules'");
        return kUnmatchedPreset;
    }
    const std::string lowerCard = LowerAscii(cardName);
    for (const data::JsonValue& rule : rules->values) {
        if (!PlatformApplies(rule)) {
            continue;
        }
        // The preset is checked before the card, so a bad word is reported even in a rule about
        // other cards, up to the rule that matches.
        const PresetWord* preset = FindPresetWord(rule.Find("preset"));
        if (preset == nullptr) {
            AddProblem(problems, ": 'preset' debe ser minimal, low, medium o high");
            continue;
        }
        if (ContainsAnyOf(rule.Find("match"), lowerCard) || EqualsAnyOf(rule.Find("exact"), lowerCard)) {
            matched = true;
            return preset->preset;
        }
    }
    return kUnmatchedPreset;
}

std::string ChooseGpuBackend(const std::string& path, const std::string& cardName)
{
    std::string text;
    if (cardName.empty() || !ReadTextFile(path, text, kJsonFileCapBytes)) {
        return {};
    }
    data::JsonValue document;
    data::JsonError error;
    if (!data::ParseJson(text, document, error)) {
        return {};
    }
    const data::JsonValue* backends = document.Find("backends");
    if (backends == nullptr || backends->kind != data::kJsonArray) {
        return {};
    }
    const std::string lowerCard = LowerAscii(cardName);
    for (const data::JsonValue& entry : backends->values) {
        if (!PlatformApplies(entry)) {
            continue;
        }
        // Unlike the preset rules, an entry here is matched by `match` alone; an `exact` list is
        // not looked at.
        const data::JsonValue* match = entry.Find("match");
        if (match == nullptr || match->kind != data::kJsonArray) {
            continue;
        }
        if (ContainsAnyOf(match, lowerCard)) {
            // The first match ends the search even when its entry has no backend text; the caller
            // then gets an empty text.
            return std::string(entry.GetString("backend", ""));
        }
    }
    return {};
}
