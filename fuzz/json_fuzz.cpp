// Parses arbitrary bytes; a text that parses is written back with the
// streaming writer and must parse again into the very same tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/json_value.h"
#include "core/json_writer.h"

namespace {

// Recurses once per nested value, with depth serving only to pick the layout: for {"a":[1]} the
// object at depth 0 is not compact and the array at depth 1 is. Relies on keys running parallel to
// values in an object, which the caller checks first.
void WriteValue(data::JsonTextWriter& writer, const data::JsonValue& value, int depth)
{
    // Alternate the layouts so both separators and closings are exercised.
    const bool compact = depth % 2 == 1;
    switch (value.kind) {
    case data::kJsonBool:
        data::WriteJsonBool(writer, value.boolean);
        break;
    case data::kJsonNumber:
        data::WriteJsonDouble(writer, value.number);
        break;
    case data::kJsonString:
        data::WriteJsonSeparator(writer);
        data::WriteJsonQuoted(writer, value.text);
        break;
    case data::kJsonArray:
        data::BeginJsonArray(writer, compact);
        for (const data::JsonValue& element : value.values) {
            WriteValue(writer, element, depth + 1);
        }
        data::EndJsonContainer(writer, ']');
        break;
    case data::kJsonObject:
        data::BeginJsonObject(writer, compact);
        for (std::size_t i = 0; i < value.values.size(); ++i) {
            data::WriteJsonSeparator(writer);
            data::WriteJsonQuoted(writer, value.keys[i]);
            writer.output.append(": ");
            // The ": " was appended straight to the output, so this flag is what tells the writer
            // that the next value belongs to a key; a string value, for one, calls
            // WriteJsonSeparator again before its text.
            writer.afterKey = true;
            WriteValue(writer, value.values[i], depth + 1);
        }
        data::EndJsonContainer(writer, '}');
        break;
    // Null lands here, as would any kind without a case above.
    default:
        data::WriteJsonSeparator(writer);
        writer.output.append("null");
        break;
    }
}

bool SameValue(const data::JsonValue& a, const data::JsonValue& b)
{
    // Numbers are compared by their bytes, so 0.0 and -0.0 differ and a lost sign is caught. Keys
    // must match in order too, and the equal sizes keep b.values[i] in range below.
    if (a.kind != b.kind || a.boolean != b.boolean || std::memcmp(&a.number, &b.number, sizeof(a.number)) != 0 ||
        a.text != b.text || a.keys != b.keys || a.values.size() != b.values.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        if (!SameValue(a.values[i], b.values[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    data::JsonValue value;
    data::JsonError error;
    if (!data::ParseJson(text, value, error)) {
        // A refusal must carry a message and a position counted from 1.
        if (error.message.empty() || error.line < 1 || error.column < 1) {
            std::abort();
        }
        return 0;
    }
    // Success must leave the error blank, and only objects may hold keys, one per value.
    if (error.line != 0 || !error.message.empty() || value.keys.size() != (value.kind == data::kJsonObject ? value.values.size() : 0)) {
        std::abort();
    }
    data::JsonTextWriter writer;
    WriteValue(writer, value, 0);
    data::JsonValue reparsed;
    if (!data::ParseJson(writer.output, reparsed, error) || !SameValue(value, reparsed)) {
        std::abort();
    }
    return 0;
}
