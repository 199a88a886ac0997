/*
 * Builds JSON text by appending to one output string. The stack of frames records the open
 * containers, and WriteJsonSeparator reads the innermost one to choose the comma, line break or
 * space before a value. Writing a member name uses up that separator, so afterKey tells the value
 * that follows to add none. Containers must be closed in reverse order of opening, and closing the
 * outermost one ends the text with a line feed.
 */
#include "core/json_writer.h"

#include <charconv>
#include <cmath>

#include "core/json_escape.h"

namespace data {

namespace {

constexpr std::size_t kIndentSpacesPerLevel = 2;
// Room for the longest shortest-form double ("-2.2250738585072014e-308") and any int64.
constexpr std::size_t kNumberBufferBytes = 32;

// The depth is the number of open frames at the time of the call. A member of the root object is
// indented by 2 spaces; its closing bracket gets 0, because EndJsonContainer pops the frame first.
void AppendNewLineAndIndent(JsonTextWriter& writer)
{
    writer.output.push_back('\n');
    writer.output.append(kIndentSpacesPerLevel * writer.frames.size(), ' ');
}

void BeginContainer(JsonTextWriter& writer, bool isObject, bool compact, char opening)
{
    // Must come before the push: the separator belongs to the parent container, not the one being
    // opened.
    WriteJsonSeparator(writer);
    writer.output.push_back(opening);
    writer.frames.push_back(JsonWriterFrame{isObject, compact, true});
}

// The member steps before a value: separator, quoted name, ": ".
void WriteMemberName(JsonTextWriter& writer, std::string_view name)
{
    WriteJsonSeparator(writer);
    WriteJsonQuoted(writer, name);
    writer.output.append(": ");
}

template <typename Number>
void AppendShortest(JsonTextWriter& writer, Number value)
{
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value)) {
        writer.output.push_back('0');
        return;
    }
    char buffer[kNumberBufferBytes];
    // The overload follows Number, so a float 0.1f gives 0.1, where widening it to double first
    // would give 0.10000000149011612. Whole values carry no decimal point: 5.0 gives 5.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    writer.output.append(buffer, result.ptr);
}

}  // namespace

void WriteJsonSeparator(JsonTextWriter& writer)
{
    if (writer.afterKey) {
        writer.afterKey = false;
        return;
    }
    if (writer.frames.empty()) {
        return;
    }
    JsonWriterFrame& frame = writer.frames.back();
    if (!frame.empty) {
        writer.output.push_back(',');
    }
    // Compact objects are padded inside the braces and compact arrays are not: { "a": 1, "b": 2 }
    // but [1, 2]. The first array element therefore gets no space.
    if (!frame.compact) {
        AppendNewLineAndIndent(writer);
    } else if (!frame.empty || frame.isObject) {
        writer.output.push_back(' ');
    }
    frame.empty = false;
}

void BeginJsonObject(JsonTextWriter& writer, bool compact)
{
    BeginContainer(writer, true, compact, '{');
}

void BeginJsonArray(JsonTextWriter& writer, bool compact)
{
    BeginContainer(writer, false, compact, '[');
}

void EndJsonContainer(JsonTextWriter& writer, char closing)
{
    if (writer.frames.empty()) {
        return;
    }
    const JsonWriterFrame frame = writer.frames.back();
    writer.frames.pop_back();
    // An empty container closes directly after its opening bracket, giving {} or [] in either
    // layout.
    if (!frame.empty) {
        if (!frame.compact) {
            AppendNewLineAndIndent(writer);
        } else if (frame.isObject) {
            writer.output.push_back(' ');
        }
    }
    writer.output.push_back(closing);
    if (writer.frames.empty()) {
        writer.output.push_back('\n');
    }
}

void WriteJsonInteger(JsonTextWriter& writer, std::int64_t value)
{
    WriteJsonSeparator(writer);
    char buffer[kNumberBufferBytes];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    writer.output.append(buffer, result.ptr);
}

void WriteJsonDouble(JsonTextWriter& writer, double value)
{
    WriteJsonSeparator(writer);
    AppendShortest(writer, value);
}

void WriteJsonFloat(JsonTextWriter& writer, float value)
{
    WriteJsonSeparator(writer);
    AppendShortest(writer, value);
}

void WriteJsonBool(JsonTextWriter& writer, bool value)
{
    WriteJsonSeparator(writer);
    writer.output.append(value ? "true" : "false");
}

void WriteJsonQuoted(JsonTextWriter& writer, std::string_view text)
{
    EscapeJsonString(text, writer.output);
}

void WriteJsonKeyString(JsonTextWriter& writer, std::string_view name, std::string_view value)
{
    WriteMemberName(writer, name);
    WriteJsonQuoted(writer, value);
}

void WriteJsonKeyInteger(JsonTextWriter& writer, std::string_view name, std::int64_t value)
{
    WriteMemberName(writer, name);
    // WriteJsonInteger calls WriteJsonSeparator itself; without this flag it would put a comma
    // between the colon and the number.
    writer.afterKey = true;
    WriteJsonInteger(writer, value);
}

void WriteJsonKeyInt(JsonTextWriter& writer, std::string_view name, std::uint32_t value)
{
    // Widening to 64 bits keeps large values positive: 4294967295 is not written as -1.
    WriteJsonKeyInteger(writer, name, static_cast<std::int64_t>(value));
}

void WriteJsonKeyBool(JsonTextWriter& writer, std::string_view name, bool value)
{
    WriteMemberName(writer, name);
    writer.output.append(value ? "true" : "false");
}

void WriteJsonKeyDouble(JsonTextWriter& writer, std::string_view name, double value)
{
    WriteMemberName(writer, name);
    writer.afterKey = true;
    WriteJsonDouble(writer, value);
}

void WriteJsonKeyFloat(JsonTextWriter& writer, std::string_view name, float value)
{
    WriteMemberName(writer, name);
    writer.afterKey = true;
    WriteJsonFloat(writer, value);
}

}  // namespace data
