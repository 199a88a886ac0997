// Translation of whole data files: a translator puts a file with the same structure
// at the same relative path under lang/<code>/ of the data folder, and its strings
// replace the data file's strings at the same places. Loaders never see the difference.
#pragma once

#include <string>
#include <string_view>

namespace data {
class JsonValue;
struct JsonTextWriter;
}  // namespace data

// Called by ReadTextFile: replaces `text` (the data file at `path`) by its merge with
// the overlay file and returns true, or leaves it as it is and returns false.
bool ApplyTranslationOverlay(const std::string& path, std::string& text);

// Writes `value` into the writer, taking strings from `overlay` (may be null) at the same places.
void MergeTranslatedJson(data::JsonTextWriter& writer, const data::JsonValue& value, const data::JsonValue* overlay);

// False when the prefix is longer; else equal byte by byte after mapping A-Z to a-z.
bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix);
