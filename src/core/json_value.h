#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// Kinds of a parsed JSON value; the numbering is shared with the editable document.
enum JsonKind : std::uint8_t {
    kJsonNull = 0,
    kJsonBool = 1,
    kJsonNumber = 2,
    kJsonString = 3,
    kJsonArray = 4,
    kJsonObject = 5,
};

// The deepest value the parser accepts: the root has depth 0, every array
// element and member value one more than its container.
inline constexpr int kJsonMaxDepth = 64;

// A parsed JSON value. Objects keep their keys in file order, duplicates
// included; lookups see the first. Read-only once parsed.
class JsonValue {
public:
    std::uint8_t kind = kJsonNull;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<JsonValue> values;
    std::vector<std::string> keys;

    JsonValue() = default;
    JsonValue(const JsonValue&) = default;
    JsonValue& operator=(const JsonValue&) = default;
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(JsonValue&& other) noexcept;

    // First member named key (exact bytes), or null when absent or not an object.
    const JsonValue* Find(std::string_view key) const;
    std::string_view GetString(std::string_view key, std::string_view fallback) const;
    double GetNumber(std::string_view key, double fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;
    double NumberOr(double fallback) const;
    // Appends a null value to `values` and returns it.
    JsonValue& PushBack();
};

// The first error of a parse: line and column from 1 (column in bytes), or 0 and empty.
struct JsonError {
    std::int32_t line = 0;
    std::int32_t column = 0;
    std::string message;
};

// Strict JSON parse of `text` into `out`. Returns false and fills `error` on the
// first error; `out` then holds the partial tree, which callers discard.
bool ParseJson(std::string_view text, JsonValue& out, JsonError& error);

}  // namespace data
