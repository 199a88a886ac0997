/*
 * Checks which bytes EscapeJsonString escapes, and that the text writer and the document
 * serializer give the same result for a string of all 256 byte values, which must also survive
 * being parsed back.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/json_document.h"
#include "core/json_escape.h"
#include "core/json_value.h"
#include "core/json_writer.h"

namespace {

using namespace std::string_literals;

TEST(JsonEscapeTest, EscapesExactlyTheBytesJsonRequires)
{
    struct EscapeCase {
        std::string text;
        std::string expected;
    };
    // The s suffix keeps the leading zero byte; as a plain literal the text would end there.
    const EscapeCase cases[] = {
        {"", R"("")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {"a\rb", R"("a\rb")"},
        {"\"\\", R"("\"\\")"},
        {"\0\x01\x0B\x0E\x1A\x1F"s, R"("\u0000\u0001\u000B\u000E\u001A\u001F")"},
        // The slash, DEL, UTF-8 and bytes that are not UTF-8 stay as they are.
        {"/\x7F", "\"/\x7F\""},
        {"Espada rúnica «€» \xF0\x9F\x98\x80", "\"Espada rúnica «€» \xF0\x9F\x98\x80\""},
        {"\xFF\xC3", "\"\xFF\xC3\""},
        {"línea\tuno\ndos", R"("línea\tuno\ndos")"},
    };
    for (const EscapeCase& c : cases) {
        // Starts non-empty to show that the escaped text is appended.
        std::string out = "x";
        data::EscapeJsonString(c.text, out);
        EXPECT_EQ(out, "x" + c.expected) << c.expected;
    }
}

TEST(JsonEscapeTest, TheWriterAndTheDocumentWriteStringsTheSameWay)
{
    std::string every;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int c = 0; c < 256; ++c) {
        every.push_back(static_cast<char>(c));
    }
    std::string escaped;
    data::EscapeJsonString(every, escaped);

    data::JsonTextWriter writer;
    data::WriteJsonQuoted(writer, every);
    EXPECT_EQ(writer.output, escaped);

    data::JsonNode node;
    node.kind = data::kJsonString;
    node.text = every;
    // A root string is its escaped text plus the closing line end.
    EXPECT_EQ(data::SerializeJsonDocument(node), escaped + "\r\n");

    // A carriage return inside a text survives a save and a load of the document.
    data::JsonNode reloaded;
    data::JsonError error;
    ASSERT_TRUE(data::ParseJsonNode(data::SerializeJsonDocument(node), reloaded, error)) << error.message;
    EXPECT_EQ(reloaded.text, every);
}

}  // namespace
