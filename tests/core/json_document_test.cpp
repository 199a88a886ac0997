/*
 * Checks the JSON node tree: reading text into nodes, writing them back in a fixed layout, number
 * forms, dotted paths, moves and files. Many tests parse a text, change the tree and compare
 * serialized text. Expected trees are often given as JSON that is parsed and serialized too, so
 * those cases do not depend on layout. The exact bytes are pinned in the layout test, with CR LF
 * line ends.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "core/json_document.h"
#include "support/temp_folder.h"

namespace {

using data::JsonNode;

// A failed parse is recorded without stopping the test, because the fatal assertions of GoogleTest
// cannot be used in a function that returns a value. The node then comes back as the parser left
// it.
JsonNode Parse(std::string_view text)
{
    JsonNode node;
    data::JsonError error;
    EXPECT_TRUE(data::ParseJsonNode(text, node, error)) << text << ": " << error.message;
    return node;
}

// Expected document text written with "\n"; the document uses CR LF.
std::string Crlf(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        // The input must hold bare line feeds: "5\n" becomes "5\r\n", but a carriage return
        // already present would be doubled.
        if (c == '\n') {
            result.push_back('\r');
        }
        result.push_back(c);
    }
    return result;
}

std::string Repeat(char c, std::size_t count)
{
    return std::string(count, c);
}

TEST(JsonDocumentTest, SerializeLayouts)
{
    struct LayoutCase {
        std::string json;
        std::string expected;
    };
    // A root with content is spread over lines even when short. A short array of numbers inside it
    // stays on one line, while one holding an object is expanded. Directly under the root, seven
    // members expand an object where six do not. In the width cases, brackets, quotes and 104
    // letters make 108 bytes and just fit; 105 letters make 109 and do not. The member name before
    // them is not counted.
    const LayoutCase cases[] = {
        {"5", "5\n"},
        {"{}", "{}\n"},
        {"[]", "[]\n"},
        {"[1, 2]", "[\n  1,\n  2\n]\n"},
        {R"({"tags": [1, 2, 3], "name": "Espada", "ok": true, "none": null})",
         "{\n  \"tags\": [1, 2, 3],\n  \"name\": \"Espada\",\n  \"ok\": true,\n  \"none\": null\n}\n"},
        {R"({"items": [{"a": 1}, {"a": 2}]})", "{\n  \"items\": [\n    {\"a\": 1},\n    {\"a\": 2}\n  ]\n}\n"},
        {R"({"list": []})", "{\n  \"list\": []\n}\n"},
        {R"({"o": {"a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6}})",
         "{\n  \"o\": {\"a\": 1, \"b\": 2, \"c\": 3, \"d\": 4, \"e\": 5, \"f\": 6}\n}\n"},
        {R"({"o": {"a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6, "g": 7}})",
         "{\n  \"o\": {\n    \"a\": 1,\n    \"b\": 2,\n    \"c\": 3,\n    \"d\": 4,\n    \"e\": 5,\n    \"f\": 6,\n"
         "    \"g\": 7\n  }\n}\n"},
        // Only objects directly under the root are expanded for their member count.
        {R"({"a": {"b": {"a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6, "g": 7}}})",
         "{\n  \"a\": {\n    \"b\": {\"a\": 1, \"b\": 2, \"c\": 3, \"d\": 4, \"e\": 5, \"f\": 6, \"g\": 7}\n  }\n}\n"},
        {R"({"o": {"l": [1, 2]}})", "{\n  \"o\": {\"l\": [1, 2]}\n}\n"},
        {R"({"o": {"l": []}})", "{\n  \"o\": {\n    \"l\": []\n  }\n}\n"},
        {R"({"o": {"l": [[1]]}})", "{\n  \"o\": {\n    \"l\": [\n      [1]\n    ]\n  }\n}\n"},
        {R"({"o": {"l": [1, {}]}})", "{\n  \"o\": {\n    \"l\": [\n      1,\n      {}\n    ]\n  }\n}\n"},
        // One-line forms are held to 110 columns minus the indentation (108 here).
        {"{\"l\": [\"" + Repeat('x', 104) + "\"]}", "{\n  \"l\": [\"" + Repeat('x', 104) + "\"]\n}\n"},
        {"{\"l\": [\"" + Repeat('x', 105) + "\"]}",
         "{\n  \"l\": [\n    \"" + Repeat('x', 105) + "\"\n  ]\n}\n"},
        // A scalar too long for its line is still written on one line.
        {"{\"s\": \"" + Repeat('y', 200) + "\"}", "{\n  \"s\": \"" + Repeat('y', 200) + "\"\n}\n"},
        // Repeated names are all written.
        {R"({"a": 1, "a": 2})", "{\n  \"a\": 1,\n  \"a\": 2\n}\n"},
    };
    for (const LayoutCase& c : cases) {
        EXPECT_EQ(data::SerializeJsonDocument(Parse(c.json)), Crlf(c.expected)) << c.json;
    }
}

TEST(JsonDocumentTest, DeepIndentKeepsMinimumWidth)
{
    // Arrays of arrays never fit on one line, so each level is expanded down
    // to the innermost list, indented past the line width.
    constexpr int kLevels = 56;  // the innermost list sits at indentation 110
    // Builds 56 nested arrays with one string in the innermost. The pointer to the current array
    // stays good because each array gets a single element, so no later push moves it.
    const auto build = [](std::size_t textLength) {
        JsonNode root = JsonNode::MakeArray();
        JsonNode* current = &root;
        for (int i = 1; i < kLevels; ++i) {
            current->elements.push_back(JsonNode::MakeArray());
            current = &current->elements.back();
        }
        JsonNode text;
        text.kind = data::kJsonString;
        text.text = std::string(textLength, 'z');
        current->elements.push_back(std::move(text));
        return root;
    };
    // 55 levels of two spaces give 110, which leaves 110 - 110 = 0 columns; the minimum of 20
    // takes over.
    const std::string innerIndent(2 * (kLevels - 1), ' ');
    // ["z" * 16] is 20 bytes: fits the 20-column minimum; one more byte does not.
    EXPECT_NE(data::SerializeJsonDocument(build(16)).find(innerIndent + "[\"" + Repeat('z', 16) + "\"]\r\n"),
              std::string::npos);
    const std::string expanded = data::SerializeJsonDocument(build(17));
    EXPECT_EQ(expanded.find("[\"z"), std::string::npos);
    EXPECT_NE(expanded.find(innerIndent + "  \"" + Repeat('z', 17) + "\"\r\n"), std::string::npos);
}

TEST(JsonDocumentTest, NumberForms)
{
    struct NumberCase {
        double value;
        const char* expected;
    };
    // Whole numbers are written in full up to 999999999999999, and 1e15 switches to exponent form.
    // Negative zero loses its sign, and infinity and NaN become 0 because JSON has no form for
    // them. 0.1 + 0.2 needs 17 digits to read back as the same double.
    const NumberCase numbers[] = {
        {3.0, "3"},
        {-42.0, "-42"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {1.5, "1.5"},
        {123456.7, "123456.7"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1e+15"},
        {2.5e-7, "2.5e-07"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-2.5e-300, "-2.5e-300"},
        {std::numeric_limits<double>::infinity(), "0"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const NumberCase& c : numbers) {
        std::string out;
        data::FormatJsonNumber(c.value, out);
        EXPECT_EQ(out, c.expected) << c.expected;
    }
}

TEST(JsonDocumentTest, SerializedTextReparsesToTheSameDocument)
{
    const JsonNode document = Parse(R"({
        "id": "espada_rúnica", "nombre": "Espada rúnica", "daño": 12.75, "nivel": 3,
        "etiquetas": ["arma", "metal"], "efectos": [{"tipo": "fuego", "valor": 0.3}, {"tipo": "hielo"}],
        "receta": {"hierro": 4, "madera": 1}, "notas": "línea\tuno\u0001", "vacío": {}, "nada": null,
        "grande": 1e300, "pequeño": -4e-320})");
    const std::string text = data::SerializeJsonDocument(document);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at " << i;
        }
    }
    EXPECT_EQ(data::SerializeJsonDocument(Parse(text)), text);
}

TEST(JsonDocumentTest, ParseFailureLeavesNodeUnchanged)
{
    // The value 7 serves as a marker: a failed parse must leave both kind and number alone. The
    // error is at the closing brace, byte 7 of the text.
    JsonNode node = JsonNode::MakeNumber(7.0);
    data::JsonError error;
    EXPECT_FALSE(data::ParseJsonNode("{\"a\": }", node, error));
    EXPECT_EQ(error.message, "valor no reconocido");
    EXPECT_EQ(error.column, 7);
    EXPECT_EQ(node.kind, data::kJsonNumber);
    EXPECT_EQ(node.number, 7.0);
}

TEST(JsonDocumentTest, RepeatedNamesKeepBothMembersAndLookupsSeeTheFirst)
{
    JsonNode root = Parse(R"({"a": {"b": 1, "b": 2}, "a": 3})");
    ASSERT_EQ(root.members.size(), 2u);
    EXPECT_EQ(root.Find("a")->kind, data::kJsonObject);
    EXPECT_EQ(root.FindPath("a.b")->number, 1.0);
    EXPECT_EQ(root.Member("a").kind, data::kJsonObject);

    // Removal takes the first match, as the lookups do: the b holding 1 goes and 2 stays. The
    // Erase below likewise drops the object and keeps the a holding 3.
    JsonNode::RemovePath(root, "a.b");
    // Fetched after the removal, and not used past the Erase below, which removes the node it
    // points to.
    const JsonNode* a = root.Find("a");
    ASSERT_EQ(a->members.size(), 1u);
    EXPECT_EQ(a->members[0].value.number, 2.0);

    root.Erase("a");
    ASSERT_EQ(root.members.size(), 1u);
    EXPECT_EQ(root.members[0].value.number, 3.0);
}

TEST(JsonDocumentTest, AtPathCreatesMembersAndElements)
{
    JsonNode root = JsonNode::MakeObject();
    // Creating "list.3.name" in an empty object makes list an array, because the next segment is
    // digits, fills indexes 0 to 2 with the number 0, turns element 3 into an object for name, and
    // leaves name null.
    JsonNode* name = root.AtPath("list.3.name", true);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->kind, data::kJsonNull);
    EXPECT_EQ(data::SerializeJsonDocument(root), Crlf("{\n  \"list\": [\n    0,\n    0,\n    0,\n    {\"name\": null}\n  ]\n}\n"));
    EXPECT_EQ(root.FindPath("list.3.name"), name);

    struct CreateCase {
        std::string json;
        std::string path;
        std::string expected;
    };
    // What is created depends on what is there: null accepts an index and becomes an array, but 4
    // or "t" is replaced by an object whose member is named by the digits. "01" reads as index 1,
    // so [1] grows to [1, 0], while a new member at the end of a path is null.
    const CreateCase cases[] = {
        // A null becomes an array; the element reached is a new number 0.
        {R"({"x": null})", "x.1", R"({"x": [0, 0]})"},
        // Digit segments on objects and scalars are member names.
        {R"({"x": {"0": 5}})", "x.0", R"({"x": {"0": 5}})"},
        {R"({"x": 4})", "x.0", R"({"x": {"0": null}})"},
        {R"({"x": "t"})", "x.2.y", R"({"x": {"2": {"y": null}}})"},
        // A name on an array turns it into an object, dropping its elements.
        {R"({"x": [1, 2]})", "x.y", R"({"x": {"y": null}})"},
        // Empty segments are the empty name.
        {R"({})", "a..b", R"({"a": {"": {"b": null}}})"},
        {R"({"x": [1]})", "x.01", R"({"x": [1, 0]})"},
    };
    for (const CreateCase& c : cases) {
        JsonNode node = Parse(c.json);
        EXPECT_NE(node.AtPath(c.path, true), nullptr) << c.path;
        EXPECT_EQ(data::SerializeJsonDocument(node), data::SerializeJsonDocument(Parse(c.expected))) << c.path;
    }
}

TEST(JsonDocumentTest, PathsThatLeadNowhereChangeNothing)
{
    const std::string json = R"({"list": [1, 2], "o": {"a": 1}, "n": 3})";
    // 18446744073709551617 is 2^64 + 1: in a 64-bit index it would wrap to 1 and wrongly find the
    // second element. The empty path finds nothing either, since no member here has an empty name.
    const char* paths[] = {"list.9", "list.x", "o.b", "o.a.b", "n.0", "missing.0", "", "list.18446744073709551617",
                           "list.99999999999999999999999999"};
    for (const char* path : paths) {
        JsonNode node = Parse(json);
        EXPECT_EQ(node.AtPath(path, false), nullptr) << path;
        EXPECT_EQ(static_cast<const JsonNode&>(node).FindPath(path), nullptr) << path;
        EXPECT_EQ(data::SerializeJsonDocument(node), data::SerializeJsonDocument(Parse(json))) << path;
    }
    // An index past the creation cap (or one too large to read) is refused rather
    // than filled with millions of zeros.
    for (const char* path : {"list.1048576", "list.18446744073709551617"}) {
        JsonNode node = Parse(json);
        EXPECT_EQ(node.AtPath(path, true), nullptr) << path;
        EXPECT_EQ(node.FindPath("list")->elements.size(), 2u) << path;
    }
}

TEST(JsonDocumentTest, RemovePathRemovesOnlyMembers)
{
    struct RemoveCase {
        std::string path;
        std::string expected;
    };
    const std::string json = R"({"a": {"b": 1, "c": 2, "b": 3}, "list": [{"x": 1}], "n": 5})";
    // Array elements are not removed by path, so list.0 changes nothing, though a path may go
    // through one, as list.0.x does. Of the two b members the first goes and the later one keeps
    // its place.
    const RemoveCase cases[] = {
        {"a.b", R"({"a": {"c": 2, "b": 3}, "list": [{"x": 1}], "n": 5})"},
        {"n", R"({"a": {"b": 1, "c": 2, "b": 3}, "list": [{"x": 1}]})"},
        {"list.0", json},
        {"list.0.x", R"({"a": {"b": 1, "c": 2, "b": 3}, "list": [{}], "n": 5})"},
        {"missing.b", json},
        {"n.x", json},
        {"", json},
    };
    for (const RemoveCase& c : cases) {
        JsonNode node = Parse(json);
        JsonNode::RemovePath(node, c.path);
        EXPECT_EQ(data::SerializeJsonDocument(node), data::SerializeJsonDocument(Parse(c.expected))) << c.path;
    }
}

TEST(JsonDocumentTest, MemberAndMoves)
{
    // Member turns the array into an object and drops 1 and 2. It creates a missing name as null
    // and returns the existing node otherwise, so a ends as 2 after two calls and b stays null.
    JsonNode node = Parse("[1, 2]");
    node.Member("a") = JsonNode::MakeNumber(1.0);
    node.Member("b");
    node.Member("a").number = 2.0;
    EXPECT_EQ(data::SerializeJsonDocument(node), Crlf("{\n  \"a\": 2,\n  \"b\": null\n}\n"));
    node.Erase("missing");
    EXPECT_EQ(node.members.size(), 2u);

    JsonNode taken = JsonNode::MoveFrom(node);
    EXPECT_EQ(taken.members.size(), 2u);
    EXPECT_EQ(node.kind, data::kJsonNull);
    EXPECT_TRUE(node.members.empty());

    // Replacing a node by one of its own children.
    JsonNode tree = Parse(R"({"inner": {"keep": [1, 2, 3]}, "other": "x"})");
    // The source lives inside the node it replaces. Its content has to be taken out before the old
    // members are destroyed, or the assignment would read freed memory.
    tree.MoveAssign(tree.members[0].value);
    EXPECT_EQ(data::SerializeJsonDocument(tree), Crlf("{\n  \"keep\": [1, 2, 3]\n}\n"));
}

TEST(JsonDocumentTest, SaveAndLoadFiles)
{
    testing_support::TempFolder folder;
    const JsonNode document = Parse(R"({"nombre": "Poción", "a": 1, "a": 2, "lista": [1, 2]})");
    const std::string path = folder.File("pack/items/pocion.json");
    ASSERT_TRUE(data::SaveJsonDocument(path, document));
    const std::string saved = testing_support::ReadBytes(path);
    EXPECT_EQ(saved, data::SerializeJsonDocument(document));

    JsonNode loaded;
    std::string message;
    ASSERT_TRUE(data::LoadJsonDocument(path, loaded, &message)) << message;
    EXPECT_EQ(loaded.members.size(), 4u);
    EXPECT_EQ(data::SerializeJsonDocument(loaded), saved);

    struct LoadFailure {
        std::string name;
        std::string bytes;  // empty: no file
        std::string message;
    };
    const LoadFailure failures[] = {
        {"missing.json", "", "no se puede leer"},
        {"bad.json", "{\n  \"a\": x}", "línea 2, columna 8: valor no reconocido"},
        {"huge.json", "[" + std::string(1048576, ' ') + "]", "no se puede leer"},
    };
    for (const LoadFailure& failure : failures) {
        if (!failure.bytes.empty()) {
            ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / failure.name, failure.bytes));
        }
        // A marker again: a failed load must not touch the node. The last call leaves out the
        // message argument, which is optional.
        JsonNode node = JsonNode::MakeNumber(1.0);
        std::string text;
        EXPECT_FALSE(data::LoadJsonDocument(folder.File(failure.name), node, &text));
        EXPECT_EQ(text, failure.message);
        EXPECT_EQ(node.kind, data::kJsonNumber);
        EXPECT_FALSE(data::LoadJsonDocument(folder.File(failure.name), node));
    }
}

}  // namespace
