// The streaming writer that lays out every JSON file the game saves: indentation, separators and
// shortest number forms. It only builds text; the caller writes the file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// One open container of a JsonTextWriter.
struct JsonWriterFrame {
    bool isObject = false;
    // Members or elements are written on one line.
    bool compact = false;
    // Nothing has been written into the container yet.
    bool empty = true;
};

// Streaming writer of the game's JSON files: two spaces of indentation per
// level, one member or element per line, compact containers on one line, and
// a line feed after the outermost closing bracket. Lives for one file.
//
// A member: WriteJsonSeparator, WriteJsonQuoted(name), append ": ", set
// afterKey, then exactly one value. A null value: WriteJsonSeparator, then
// append "null". The WriteJsonKey* functions write a whole member in one call.
struct JsonTextWriter {
    std::string output;
    std::vector<JsonWriterFrame> frames;
    // A member name and its colon were just written; the next value needs no separator.
    bool afterKey = false;
};

// Writes what must come before the next value: a comma, a line break and
// indentation, or a space, depending on the innermost container.
void WriteJsonSeparator(JsonTextWriter& writer);
void BeginJsonObject(JsonTextWriter& writer, bool compact);
void BeginJsonArray(JsonTextWriter& writer, bool compact);
// Closes the innermost container with `closing` ('}' or ']'); nothing when none is open.
void EndJsonContainer(JsonTextWriter& writer, char closing);

void WriteJsonInteger(JsonTextWriter& writer, std::int64_t value);
// Shortest text that reads back as the same double; non-finite values give 0.
void WriteJsonDouble(JsonTextWriter& writer, double value);
// Shortest text that reads back as the same float; non-finite values give 0.
void WriteJsonFloat(JsonTextWriter& writer, float value);
void WriteJsonBool(JsonTextWriter& writer, bool value);
// The text as a JSON string literal (EscapeJsonString), without a separator.
void WriteJsonQuoted(JsonTextWriter& writer, std::string_view text);

// Whole members. The string member is written whole, also past a NUL character.
void WriteJsonKeyString(JsonTextWriter& writer, std::string_view name, std::string_view value);
void WriteJsonKeyInteger(JsonTextWriter& writer, std::string_view name, std::int64_t value);
// Written as the unsigned value.
void WriteJsonKeyInt(JsonTextWriter& writer, std::string_view name, std::uint32_t value);
void WriteJsonKeyBool(JsonTextWriter& writer, std::string_view name, bool value);
// The number in its shortest round-trip form (non-finite values give 0).
void WriteJsonKeyDouble(JsonTextWriter& writer, std::string_view name, double value);
void WriteJsonKeyFloat(JsonTextWriter& writer, std::string_view name, float value);


}  // namespace data
