// The editable JSON tree (members in order, dotted paths) with its file load, save and text layout;
// loaders that only read a data file use JsonValue instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"

// The server sets a kept hero copy's "serverSaves" through it, and the pack editor works on it.
namespace data {

struct JsonMember;

// A node of the editable JSON document of the mod editor. Kinds are numbered as
// in JsonValue. Members keep their order and names may repeat; every lookup,
// insertion and removal acts on the first member with a name.
class JsonNode {
public:
    std::int32_t kind = kJsonNull;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<JsonNode> elements;
    std::vector<JsonMember> members;

    JsonNode() = default;
    JsonNode(const JsonNode& other);
    JsonNode& operator=(const JsonNode& other);
    JsonNode(JsonNode&& other) noexcept;
    JsonNode& operator=(JsonNode&& other) noexcept;
    ~JsonNode();

    static JsonNode MakeNull();
    static JsonNode MakeNumber(double value);
    static JsonNode MakeArray();
    static JsonNode MakeObject();
    // A node holding what `other` held; `other` is left empty.
    static JsonNode MoveFrom(JsonNode& other);
    // Replaces this node's contents by `other`'s; the old children are destroyed.
    void MoveAssign(JsonNode& other);

    // The first member with exactly this name, or null (also when not an object).
    JsonNode* Find(std::string_view name);
    const JsonNode* Find(std::string_view name) const;
    // The first member with this name, appended as null when missing. A node that
    // is not an object first becomes an empty object. The reference lasts until
    // the next change of this node's members.
    JsonNode& Member(std::string_view name);
    // Removes the first member with this name; later members keep their order.
    void Erase(std::string_view name);

    // Walks a dotted path of member names and array indexes ("list.3.name").
    // Without create, null when the path leads nowhere; with create, missing
    // members and elements are made on the way (nodes change kind as needed).
    JsonNode* AtPath(std::string_view path, bool create);
    JsonNode* FindPath(std::string_view path);
    const JsonNode* FindPath(std::string_view path) const;
    // Removes the member a dotted path names; array elements are never removed.
    static void RemovePath(JsonNode& root, std::string_view path);
};

struct JsonMember {
    std::string name;
    JsonNode value;

    JsonMember(std::string_view memberName, JsonNode&& memberValue);
};

// With create, an array index at or above this refuses the path (null): a loaded
// document is at most 1 MiB, so no real array is that long, and filling one
// would only exhaust memory.
inline constexpr std::size_t kJsonPathMaxCreatedIndex = 1048576;

// Deep copy of a parsed value; objects keep every member in file order.
JsonNode JsonNodeFromValue(const JsonValue& value);
// Parses text into `node`. On failure `node` is unchanged and `error` holds the parser's error.
bool ParseJsonNode(std::string_view text, JsonNode& node, JsonError& error);

// Reads and parses a document file of at most 1 MiB. On failure `message`, when
// given, becomes "no se puede leer" or "línea L, columna C: <parser message>".
bool LoadJsonDocument(const std::string& path, JsonNode& node, std::string* message = nullptr);
// Writes the document with the now-or-queued atomic write, creating its folder first.
bool SaveJsonDocument(const std::string& path, const JsonNode& node);

// The document text: the root expanded, short lists and small objects on one
// line within 110 columns, CR LF line ends (the last line too), no byte-order
// mark; strings and names as EscapeJsonString writes them.
std::string SerializeJsonDocument(const JsonNode& node);
// Appends `node` at `indentSpaces`; nodes below the root go on one line when they fit.
void WriteJsonNodePretty(const JsonNode& node, std::string& out, int indentSpaces, int depth);
// Appends the one-line form of `node`; returns whether it is at most `widthLimit`
// bytes long. Containers inside arrays, and objects or nested arrays inside
// objects, never fit. On false the appended text is incomplete.
bool WriteJsonNodeCompact(const JsonNode& node, std::string& out, std::size_t widthLimit);
// Appends a number: whole numbers below 1e15 as integers, else the shortest
// "%g" form that reads back exactly; non-finite values as 0.
void FormatJsonNumber(double value, std::string& out);

}  // namespace data
