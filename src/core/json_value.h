// The read-only JSON value and the strict parser that every loader of a data file reads through:
// lookups with fallbacks, member order kept, no editing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json_list.h"

namespace data {

struct JsonArena;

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

using JsonValueList = JsonList<JsonValue>;
using JsonKeyList = JsonList<std::string>;

// A parsed JSON value. Objects keep their keys in file order, duplicates
// included; lookups see the first. Read-only once parsed.
//
// A parse keeps every element array and member name of the document in one
// arena owned by the value parsed into, so moving that value is cheap and a
// document is freed in a few steps. A copy gets an arena of its own. Moving a
// value out of a tree takes its children along, so it outlives the tree.
class JsonValue {
public:
    std::uint8_t kind = kJsonNull;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    JsonValueList values;
    JsonKeyList keys;

    JsonValue() = default;
    JsonValue(const JsonValue& other);
    JsonValue& operator=(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue()
    {
        if (values.data_ != nullptr || keys.data_ != nullptr || arena_ != nullptr) {
            ReleaseStorage();
        }
    }

    // First member named key (exact bytes), or null when absent or not an object.
    const JsonValue* Find(std::string_view key) const;
    std::string_view GetString(std::string_view key, std::string_view fallback) const;
    double GetNumber(std::string_view key, double fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;
    double NumberOr(double fallback) const;
    bool IsNumber() const { return kind == kJsonNumber; }
    bool IsString() const { return kind == kJsonString; }
    bool IsArray() const { return kind == kJsonArray; }
    bool IsObject() const { return kind == kJsonObject; }
    bool BoolOr(bool fallback) const { return kind == kJsonBool ? boolean : fallback; }
    // The string of a string value; empty for the other kinds.
    const std::string& Text() const { return text; }
    // The elements of an array, or the member values of an object.
    const JsonValueList& Items() const { return values; }
    // The member names of an object, parallel to Items().
    const JsonKeyList& Keys() const { return keys; }

private:
    friend struct JsonParser;
    struct RelocationTag {};

    friend void RelocateJsonElement(JsonValue* from, JsonValue* to) noexcept;

    // The arena this value's subtree was parsed or copied into, or null. A
    // value without one may keep its lists in the arena of a value above it;
    // moving it then gives those lists buffers of their own (OwnStorage).
    JsonArena* arena_ = nullptr;

    // Builds a value from other's contents as they are; other's lifetime then
    // ends without its destructor (see RelocateJsonElement).
    JsonValue(RelocationTag, JsonValue& other) noexcept;
    // Takes other's text, lists and arena as they are and copies its kind,
    // boolean and number; this value must be empty.
    void TakeContents(JsonValue& other) noexcept;
    // Gives every list of the subtree that lives in an arena owned above it a
    // buffer of its own.
    void OwnStorage();
    // Destroys the children and frees the arena; the value is left empty.
    void ReleaseStorage() noexcept;
    // Copies the children of `from` into `to`, whose lists are empty, all into `arena`.
    static void CopyChildren(const JsonValue& from, JsonValue& to, JsonArena& arena);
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
