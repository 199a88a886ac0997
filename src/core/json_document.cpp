/*
 * Keeps an editable JSON tree that is read and changed by member name or dotted path, and converts
 * it from and to text. Parsed text arrives as a JsonValue and is copied into nodes; on the way out
 * the pretty writer tries each nested value on one line and expands it when that is refused. A
 * node's kind decides which of its fields counts, and ResetNode clears the others when a node is
 * turned into something else. Children live in vectors, so a pointer or reference to one lasts
 * only until its container grows, shrinks or is reset.
 */
#include "core/json_document.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "core/json_escape.h"

namespace data {

namespace {

// One-line forms are held to this many columns minus their indentation.
constexpr std::size_t kDocumentLineColumns = 110;
// The width left to a one-line form indented at or past the line width.
constexpr std::size_t kDocumentMinimumWidth = 20;
// Objects directly under the root with this many members are always expanded.
constexpr std::size_t kExpandedMemberCount = 7;
constexpr int kDocumentIndentStep = 2;
// Whole numbers below this magnitude are written as integers.
constexpr double kWholeNumberLimit = 1e15;
constexpr int kShortestPrecision = 6;
constexpr int kRoundTripPrecision = 17;
// The longest text is a sign, 17 digits, a point and an exponent such as "e-308": 24 characters.
constexpr std::size_t kNumberBufferBytes = 40;

bool IsContainer(const JsonNode& node)
{
    return node.kind == kJsonArray || node.kind == kJsonObject;
}

// Resets a node to an empty container or null, dropping whatever it held.
void ResetNode(JsonNode& node, std::int32_t kind)
{
    node.kind = kind;
    node.boolean = false;
    node.number = 0.0;
    node.text.clear();
    node.elements.clear();
    node.members.clear();
}

// An empty segment is no index, so "a..b" looks for a member with an empty name.
bool IsIndexSegment(std::string_view segment)
{
    if (segment.empty()) {
        return false;
    }
    for (const char c : segment) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Decimal value of a digit-only segment, saturating instead of wrapping so a
// long number never lands on a small index.
std::size_t ParseIndex(std::string_view segment)
{
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
    std::size_t value = 0;
    for (const char c : segment) {
        const auto digit = static_cast<std::size_t>(c - '0');
        // Tests before multiplying, as the product itself could wrap. With a 64-bit size,
        // "18446744073709551616" reaches 1844674407370955161 with digit 6 left; the bound is
        // 1844674407370955160, so the result is kMax, which StepPath finds in no array and refuses
        // to create.
        if (value > (kMax - digit) / 10) {
            return kMax;
        }
        value = value * 10 + digit;
    }
    return value;
}

// One step of a path walk: the child named by `segment`, or null.
JsonNode* StepPath(JsonNode& node, std::string_view segment, bool create)
{
    // Digits mean a position only in an array, or in a null node that a creating walk may turn
    // into one. In an object "0" is an ordinary member name.
    if (IsIndexSegment(segment) && (node.kind == kJsonArray || (create && node.kind == kJsonNull))) {
        const std::size_t index = ParseIndex(segment);
        if (index < node.elements.size()) {
            return &node.elements[index];
        }
        // The limit keeps a large number in a path from filling memory with placeholder elements.
        if (!create || index >= kJsonPathMaxCreatedIndex) {
            return nullptr;
        }
        if (node.kind == kJsonNull) {
            ResetNode(node, kJsonArray);
        }
        node.elements.reserve(index + 1);
        // Fills the gap and the wanted place with zeros: index 2 on [7] gives [7, 0, 0]. Growing
        // may move the earlier elements, so pointers to them do not survive this.
        while (node.elements.size() <= index) {
            node.elements.push_back(JsonNode::MakeNumber(0.0));
        }
        return &node.elements[index];
    }
    if (JsonNode* member = node.Find(segment)) {
        return member;
    }
    // Member turns any other kind into an object and drops its content: creating "a.b" in {"a": 5}
    // leaves {"a": {"b": null}}.
    return create ? &node.Member(segment) : nullptr;
}

bool WithinLimit(const std::string& out, std::size_t start, std::size_t limit)
{
    return out.size() - start <= limit;
}

// Writes the one-line form and returns false once the value is unsuitable or too long, leaving the
// partial text in `out` for the caller to cut off. `start` is where the outermost value began, so
// nested values share one width budget.
bool AppendCompact(const JsonNode& node, std::string& out, std::size_t start, std::size_t limit)
{
    switch (node.kind) {
    case kJsonBool:
        out.append(node.boolean ? "true" : "false");
        break;
    case kJsonNumber:
        FormatJsonNumber(node.number, out);
        break;
    case kJsonString:
        EscapeJsonString(node.text, out);
        break;
    case kJsonArray:
        out.push_back('[');
        for (std::size_t i = 0; i < node.elements.size(); ++i) {
            const JsonNode& element = node.elements[i];
            // An array holding any array or object, even an empty one, is refused a single line.
            if (IsContainer(element)) {
                return false;
            }
            if (i > 0) {
                out.append(", ");
            }
            if (!AppendCompact(element, out, start, limit)) {
                return false;
            }
        }
        out.push_back(']');
        break;
    case kJsonObject:
        out.push_back('{');
        for (std::size_t i = 0; i < node.members.size(); ++i) {
            const JsonNode& value = node.members[i].value;
            // An object may hold flat, non-empty arrays: {"a": [1, 2]} passes, {"a": {}} and {"a":
            // []} do not. Only the first element is looked at here; a container further on is
            // refused by the recursive call.
            if (value.kind == kJsonObject ||
                (value.kind == kJsonArray && (value.elements.empty() || IsContainer(value.elements[0])))) {
                return false;
            }
            if (i > 0) {
                out.append(", ");
            }
            EscapeJsonString(node.members[i].name, out);
            out.append(": ");
            if (!AppendCompact(value, out, start, limit)) {
                return false;
            }
        }
        out.push_back('}');
        break;
    default:
        out.append("null");
        break;
    }
    // Nested calls check too, so a long list stops at the first element that crosses the limit
    // instead of being written out whole.
    return WithinLimit(out, start, limit);
}

void AppendLineEnd(std::string& out, bool last)
{
    out.append(last ? "\n" : ",\n");
}

}  // namespace

JsonNode::JsonNode(const JsonNode& other) = default;
JsonNode& JsonNode::operator=(const JsonNode& other) = default;

JsonNode::JsonNode(JsonNode&& other) noexcept
    : kind(other.kind),
      boolean(other.boolean),
      number(other.number),
      text(std::move(other.text)),
      elements(std::move(other.elements)),
      members(std::move(other.members))
{
    // Without this the source would keep its kind and number after its content had gone.
    ResetNode(other, kJsonNull);
}

JsonNode& JsonNode::operator=(JsonNode&& other) noexcept
{
    if (this != &other) {
        // Take the children out first: `other` may live inside this node.
        std::vector<JsonNode> takenElements = std::move(other.elements);
        std::vector<JsonMember> takenMembers = std::move(other.members);
        std::string takenText = std::move(other.text);
        const std::int32_t takenKind = other.kind;
        const bool takenBoolean = other.boolean;
        const double takenNumber = other.number;
        // `other` must not be used after this line: replacing `elements` or `members` below
        // destroys the old children, and it may be one of them.
        ResetNode(other, kJsonNull);
        kind = takenKind;
        boolean = takenBoolean;
        number = takenNumber;
        text = std::move(takenText);
        elements = std::move(takenElements);
        members = std::move(takenMembers);
    }
    return *this;
}

JsonNode::~JsonNode() = default;

JsonNode JsonNode::MakeNull()
{
    return JsonNode();
}

JsonNode JsonNode::MakeNumber(double value)
{
    JsonNode node;
    node.kind = kJsonNumber;
    node.number = value;
    return node;
}

JsonNode JsonNode::MakeArray()
{
    JsonNode node;
    node.kind = kJsonArray;
    return node;
}

JsonNode JsonNode::MakeObject()
{
    JsonNode node;
    node.kind = kJsonObject;
    return node;
}

JsonNode JsonNode::MoveFrom(JsonNode& other)
{
    return JsonNode(std::move(other));
}

void JsonNode::MoveAssign(JsonNode& other)
{
    *this = std::move(other);
}

JsonMember::JsonMember(std::string_view memberName, JsonNode&& memberValue)
    : name(memberName), value(std::move(memberValue))
{
}

JsonNode* JsonNode::Find(std::string_view name)
{
    return const_cast<JsonNode*>(static_cast<const JsonNode*>(this)->Find(name));
}

const JsonNode* JsonNode::Find(std::string_view name) const
{
    if (kind != kJsonObject) {
        return nullptr;
    }
    // Linear search; with duplicate names the first one wins.
    for (const JsonMember& member : members) {
        if (member.name == name) {
            return &member.value;
        }
    }
    return nullptr;
}

// Finds or adds, so it never fails. A new member is null and goes last, which keeps the order of
// the others. Adding may move the existing members, so references taken earlier become invalid.
JsonNode& JsonNode::Member(std::string_view name)
{
    if (kind != kJsonObject) {
        ResetNode(*this, kJsonObject);
    }
    if (JsonNode* existing = Find(name)) {
        return *existing;
    }
    return members.emplace_back(name, MakeNull()).value;
}

void JsonNode::Erase(std::string_view name)
{
    if (kind != kJsonObject) {
        return;
    }
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it->name == name) {
            // Removes the first match only; a later duplicate would then be the one Find returns.
            // The remaining members keep their order.
            members.erase(it);
            return;
        }
    }
}

// Takes one segment per round: "list.2.name" goes to member "list", its element 2, then member
// "name". An empty path is one empty segment and so does not mean this node. A creating walk that
// ends in null keeps what it made on the way.
JsonNode* JsonNode::AtPath(std::string_view path, bool create)
{
    JsonNode* current = this;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = path.find('.', start);
        const std::string_view segment =
            path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        current = StepPath(*current, segment, create);
        if (current == nullptr || dot == std::string_view::npos) {
            return current;
        }
        start = dot + 1;
    }
}

JsonNode* JsonNode::FindPath(std::string_view path)
{
    return AtPath(path, false);
}

const JsonNode* JsonNode::FindPath(std::string_view path) const
{
    // A walk without create changes nothing.
    return const_cast<JsonNode*>(this)->AtPath(path, false);
}

// Walks to the part before the last dot and erases the rest there: "a.b.c" erases "c" from "a.b".
// Without a dot the root is the parent. A missing parent is ignored, and array elements are not
// removed, since their parent is no object.
void JsonNode::RemovePath(JsonNode& root, std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    JsonNode* parent = &root;
    std::string_view name = path;
    if (dot != std::string_view::npos) {
        parent = root.AtPath(path.substr(0, dot), false);
        name = path.substr(dot + 1);
    }
    if (parent != nullptr && parent->kind == kJsonObject) {
        parent->Erase(name);
    }
}

JsonNode JsonNodeFromValue(const JsonValue& value)
{
    JsonNode node;
    node.kind = value.kind;
    switch (value.kind) {
    case kJsonBool:
        node.boolean = value.boolean;
        break;
    case kJsonNumber:
        node.number = value.number;
        break;
    case kJsonString:
        node.text = value.text;
        break;
    case kJsonArray:
        node.elements.reserve(value.values.size());
        for (const JsonValue& element : value.values) {
            node.elements.push_back(JsonNodeFromValue(element));
        }
        break;
    case kJsonObject: {
        // Names and values are two parallel lists; the shorter one sets the count, so neither is
        // read past its end.
        const std::size_t count = value.keys.size() < value.values.size() ? value.keys.size() : value.values.size();
        node.members.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            node.members.emplace_back(value.keys[i], JsonNodeFromValue(value.values[i]));
        }
        break;
    }
    default:
        break;
    }
    return node;
}

bool ParseJsonNode(std::string_view text, JsonNode& node, JsonError& error)
{
    // Parsing goes into a separate value, so `node` keeps its old content when the text is
    // refused.
    JsonValue parsed;
    if (!ParseJson(text, parsed, error)) {
        return false;
    }
    node = JsonNodeFromValue(parsed);
    return true;
}

std::string SerializeJsonDocument(const JsonNode& node)
{
    std::string pretty;
    WriteJsonNodePretty(node, pretty, 0, 0);
    pretty.push_back('\n');
    std::string result;
    // Allows for one line break in 16 characters; with more of them the string just grows again.
    result.reserve(pretty.size() + pretty.size() / 16);
    for (const char c : pretty) {
        // The writers put out a bare '\n'; each one becomes "\r\n" here, the final one included.
        if (c == '\n') {
            result.push_back('\r');
        }
        result.push_back(c);
    }
    return result;
}

// The caller has already written the indentation of the first line, and any member name;
// `indentSpaces` serves the lines after it and the closing bracket. At depth 0 no one-line form is
// tried, so a root with children is always expanded.
void WriteJsonNodePretty(const JsonNode& node, std::string& out, int indentSpaces, int depth)
{
    const auto indent = static_cast<std::size_t>(indentSpaces < 0 ? 0 : indentSpaces);
    if (depth > 0) {
        // An indentation of 4 leaves 106 columns, one of 110 or more leaves 20. A member name
        // before the value and the comma after it are not counted.
        const std::size_t limit = indent >= kDocumentLineColumns ? kDocumentMinimumWidth : kDocumentLineColumns - indent;
        const bool alwaysExpanded =
            node.kind == kJsonObject && depth == 1 && node.members.size() >= kExpandedMemberCount;
        if (!alwaysExpanded) {
            // A refused attempt has already appended text, which is cut back to this mark before
            // the expanded form starts.
            const std::size_t mark = out.size();
            if (WriteJsonNodeCompact(node, out, limit)) {
                return;
            }
            out.resize(mark);
        }
    }
    const int childIndent = indentSpaces + kDocumentIndentStep;
    if (node.kind == kJsonArray) {
        if (node.elements.empty()) {
            out.append("[]");
            return;
        }
        out.append("[\n");
        for (std::size_t i = 0; i < node.elements.size(); ++i) {
            out.append(indent + kDocumentIndentStep, ' ');
            WriteJsonNodePretty(node.elements[i], out, childIndent, depth + 1);
            AppendLineEnd(out, i + 1 == node.elements.size());
        }
        out.append(indent, ' ');
        out.push_back(']');
        return;
    }
    if (node.kind == kJsonObject) {
        if (node.members.empty()) {
            out.append("{}");
            return;
        }
        out.append("{\n");
        for (std::size_t i = 0; i < node.members.size(); ++i) {
            out.append(indent + kDocumentIndentStep, ' ');
            EscapeJsonString(node.members[i].name, out);
            out.append(": ");
            WriteJsonNodePretty(node.members[i].value, out, childIndent, depth + 1);
            AppendLineEnd(out, i + 1 == node.members.size());
        }
        out.append(indent, ' ');
        out.push_back('}');
        return;
    }
    // Reached by a plain value at the root or one too long for its line. It cannot be split, so it
    // is written without a limit; containers have all returned above, so the result needs no
    // check.
    WriteJsonNodeCompact(node, out, std::numeric_limits<std::size_t>::max());
}

bool WriteJsonNodeCompact(const JsonNode& node, std::string& out, std::size_t widthLimit)
{
    return AppendCompact(node, out, out.size(), widthLimit);
}

void FormatJsonNumber(double value, std::string& out)
{
    // JSON has no form for infinity or NaN, so both are written as 0.
    if (!std::isfinite(value)) {
        out.push_back('0');
        return;
    }
    char buffer[kNumberBufferBytes];
    // Below the limit the cast to a 64-bit integer is exact. It also avoids exponents for common
    // numbers: 1000000 would come out of the loop below as "1e+06".
    if (value == std::trunc(value) && std::fabs(value) < kWholeNumberLimit) {
        // Negative zero becomes the integer 0.
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<std::int64_t>(value));
        out.append(buffer, result.ptr);
        return;
    }
    // to_chars with a precision is printf's "%.*g" in the C locale.
    for (int precision = kShortestPrecision; precision <= kRoundTripPrecision; ++precision) {
        // Adds digits until the text reads back as the same double: 0.1234567 gives "0.123457" at
        // 6 digits, which differs, and "0.1234567" at 7, which is kept. 17 digits are enough for
        // any double, so the last round is accepted as it is.
        const auto result =
            std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, precision);
        double readBack = 0.0;
        std::from_chars(buffer, result.ptr, readBack);
        if (readBack == value || precision == kRoundTripPrecision) {
            out.append(buffer, result.ptr);
            return;
        }
    }
}

}  // namespace data
