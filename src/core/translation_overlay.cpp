/*
 * Puts the strings of a translated JSON file in place of those in a data file.
 * ApplyTranslationOverlay picks the overlay by path and parses both texts; MergeTranslatedJson
 * then walks the two trees in step, with MergeArray pairing the elements of arrays, and writes the
 * merged text. The data tree sets the structure and the overlay gives only strings, though a list
 * of strings may change its length. Where the overlay has no counterpart, a null pointer is passed
 * down and the data's own values are written.
 */
#include "core/translation_overlay.h"

#include <algorithm>

#include "core/file_read.h"
#include "core/json_value.h"
#include "core/json_writer.h"
#include "core/text_case.h"
#include "core/translation.h"

namespace {

constexpr std::string_view kJsonExtension = ".json";
// Shorter paths cannot hold a separator and a ".json" name.
constexpr std::size_t kShortestOverlaidPathBytes = 6;

// Language files live under lang/ (either separator, any letter case); they are never overlaid.
bool IsUnderLanguageFolder(std::string_view rel)
{
    constexpr std::string_view kLang = "/lang/";
    if (rel.size() < kLang.size())
        return false;
    for (std::size_t i = 0; i < kLang.size(); ++i) {
        // `rel` still begins with the separator after the data folder, so both start at the same
        // place. The closing separator in kLang keeps a folder such as "/language/" out of the
        // match.
        const bool same = IsPathSeparator(kLang[i]) ? IsPathSeparator(rel[i]) : LowerAsciiChar(rel[i]) == kLang[i];
        if (!same)
            return false;
    }
    return true;
}

bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view suffix)
{
    // The size test must come first: the subtraction is unsigned and would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && StartsWithIgnoringAsciiCase(text.substr(text.size() - suffix.size()), suffix);
}

// Also true for an empty array, so an empty data list takes over the lines of a filled overlay
// list.
bool AllStrings(const data::JsonValue& array)
{
    return std::all_of(array.values.begin(), array.values.end(),
                       [](const data::JsonValue& v) { return v.kind == data::kJsonString; });
}

// The non-empty string "id" of an object element, or empty.
std::string_view ElementId(const data::JsonValue& element)
{
    if (element.kind != data::kJsonObject)
        return {};
    const data::JsonValue* id = element.Find("id");
    return (id != nullptr && id->kind == data::kJsonString) ? std::string_view(id->text) : std::string_view();
}

void WriteMemberName(data::JsonTextWriter& writer, std::string_view name)
{
    data::WriteJsonSeparator(writer);
    data::WriteJsonQuoted(writer, name);
    writer.output += ": ";
    writer.afterKey = true;
}

void WriteString(data::JsonTextWriter& writer, std::string_view text)
{
    data::WriteJsonSeparator(writer);
    data::WriteJsonQuoted(writer, text);
}

// The overlay element that translates data element `index`: the one with the same
// "id" for elements that carry one, else the element at the same position.
const data::JsonValue* MatchingElement(const data::JsonValue& dataArray, std::size_t index,
                                       const data::JsonValue& overlayArray)
{
    const std::string_view id = ElementId(dataArray.values[index]);
    if (!id.empty()) {
        for (const data::JsonValue& candidate : overlayArray.values) {
            if (candidate.kind == data::kJsonObject) {
                const data::JsonValue* candidateId = candidate.Find("id");
                if (candidateId != nullptr && candidateId->kind == data::kJsonString && candidateId->text == id)
                    return &candidate;
            }
        }
        // No fallback to the position: once elements are added or reordered in the data, the same
        // index could hold the translation of another element.
        return nullptr;
    }
    // An overlay element with an id of its own belongs to the data element of that id, so it is
    // not used by position.
    if (index < overlayArray.values.size() && ElementId(overlayArray.values[index]).empty())
        return &overlayArray.values[index];
    return nullptr;
}

void MergeArray(data::JsonTextWriter& writer, const data::JsonValue& value, const data::JsonValue* overlay)
{
    data::BeginJsonArray(writer, false);
    const bool overlayIsArray = overlay != nullptr && overlay->kind == data::kJsonArray;
    // The overlay list replaces the data list as a whole, and only if both hold nothing but
    // strings: three Spanish lines may become two. An empty overlay list leaves the data's lines
    // in place.
    if (overlayIsArray && !overlay->values.empty() && AllStrings(*overlay) && AllStrings(value)) {
        // A translated list of lines may have another length than the Spanish one.
        for (const data::JsonValue& line : overlay->values)
            WriteString(writer, line.text);
    } else {
        // Counts along the data, so surplus overlay elements are ignored.
        for (std::size_t i = 0; i < value.values.size(); ++i)
            MergeTranslatedJson(writer, value.values[i], overlayIsArray ? MatchingElement(value, i, *overlay) : nullptr);
    }
    data::EndJsonContainer(writer, ']');
}

}  // namespace

bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix)
{
    if (prefix.size() > text.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (LowerAsciiChar(text[i]) != LowerAsciiChar(prefix[i]))
            return false;
    }
    return true;
}

// `overlay` may be null or of another kind than `value`; both mean that there is no translation at
// this place. Each call writes exactly one value, which the loops over members and elements rely
// on.
void MergeTranslatedJson(data::JsonTextWriter& writer, const data::JsonValue& value, const data::JsonValue* overlay)
{
    switch (value.kind) {
    case data::kJsonBool:
        data::WriteJsonBool(writer, value.boolean);
        return;
    case data::kJsonNumber:
        data::WriteJsonDouble(writer, value.number);
        return;
    case data::kJsonString:
        if (overlay != nullptr && overlay->kind == data::kJsonString) {
            WriteString(writer, overlay->text);
            // The string now comes out of the data already translated; recording it keeps it from
            // being noted as a missing text when it is drawn.
            RecordKnownOutput(overlay->text);
        } else {
            WriteString(writer, value.text);
        }
        return;
    case data::kJsonObject: {
        const bool overlayIsObject = overlay != nullptr && overlay->kind == data::kJsonObject;
        data::BeginJsonObject(writer, false);
        // Keys and values are parallel lists, and the shorter one ends the loop. Members found
        // only in the overlay are not added.
        for (std::size_t i = 0; i < value.keys.size() && i < value.values.size(); ++i) {
            WriteMemberName(writer, value.keys[i]);
            MergeTranslatedJson(writer, value.values[i], overlayIsObject ? overlay->Find(value.keys[i]) : nullptr);
        }
        data::EndJsonContainer(writer, '}');
        return;
    }
    case data::kJsonArray:
        MergeArray(writer, value, overlay);
        return;
    default:
        data::WriteJsonSeparator(writer);
        writer.output += "null";
        return;
    }
}

bool ApplyTranslationOverlay(const std::string& path, std::string& text)
{
    const LanguageTable& table = GetLanguageTable();
    const std::string& folder = table.dataFolder;
    if (table.dataFileLanguage == 0 || folder.empty() || path.size() < kShortestOverlaidPathBytes)
        return false;
    // The folder must be followed by a separator, or "data" would also accept "database/x.json".
    // The size comparison before it keeps the index inside the path.
    if (!StartsWithIgnoringAsciiCase(path, folder) || path.size() <= folder.size() || !IsPathSeparator(path[folder.size()]))
        return false;
    // Keeps the leading separator for the language folder test; substr(1) drops it below.
    // "/ui/menu.json" thus leads to ui/menu.json under lang/en.
    const std::string_view rel = std::string_view(path).substr(folder.size());
    if (IsUnderLanguageFolder(rel) || !EndsWithIgnoringAsciiCase(path, kJsonExtension))
        return false;

    const std::string_view code = table.dataFileLanguage == 1 ? "en" : "es";
    const std::string overlayPath = JoinPath(JoinPath(JoinPath(folder, "lang"), code), rel.substr(1));
    if (!FileExists(overlayPath))
        return false;
    std::string overlayText;
    if (!ReadTextFile(overlayPath, overlayText, kLanguageFileCapBytes))
        return false;
    data::JsonValue dataValue;
    data::JsonValue overlayValue;
    data::JsonError error;
    // Both texts must parse; if either fails, the caller keeps the data as it was read.
    if (!data::ParseJson(text, dataValue, error) || !data::ParseJson(overlayText, overlayValue, error))
        return false;

    data::JsonTextWriter writer;
    MergeTranslatedJson(writer, dataValue, &overlayValue);
    // A frame still open would mean an unfinished container, so such output is dropped.
    if (!writer.frames.empty() || writer.output.empty())
        return false;
    // The only place where the caller's text changes, so a false return leaves it untouched.
    text = std::move(writer.output);
    return true;
}
