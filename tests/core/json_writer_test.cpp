/*
 * Pins the exact text JsonTextWriter produces: separators, indentation, number forms and string
 * escapes. Each case drives a fresh writer through the data:: functions and compares its output
 * buffer, which also holds the text of containers still open. The writer carries state between
 * calls: the open containers with their compact or pretty mode, and afterKey, which tells the next
 * value that it follows a name. Two further tests feed the output back to ParseJson and require
 * the same double bits or the same string bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "core/json_value.h"
#include "core/json_writer.h"
#include "core/random.h"

namespace {

using data::JsonTextWriter;

// The member steps savers use before a container value.
void WriteName(JsonTextWriter& w, std::string_view name)
{
    // The separator goes before the name. WriteJsonQuoted adds none of its own, and afterKey makes
    // the next separator call write nothing, so the value lands right after ": ".
    data::WriteJsonSeparator(w);
    data::WriteJsonQuoted(w, name);
    w.output.append(": ");
    w.afterKey = true;
}

// One table row: write issues the calls on a new writer, expected is the complete output, and name
// labels a failure.
struct LayoutCase {
    const char* name;
    std::function<void(JsonTextWriter&)> write;
    std::string expected;
};

TEST(JsonWriterTest, Layouts)
{
    const LayoutCase cases[] = {
        {"pretty object with compact list",
         [](JsonTextWriter& w) {
             data::BeginJsonObject(w, false);
             data::WriteJsonKeyInteger(w, "a", 1);
             WriteName(w, "b");
             // Compactness belongs to the container, not the writer: the list stays on one line,
             // yet the closing brace of the pretty object still gets its own. The final line feed
             // comes only when the outermost container closes.
             data::BeginJsonArray(w, true);
             data::WriteJsonInteger(w, 1);
             data::WriteJsonInteger(w, 2);
             data::EndJsonContainer(w, ']');
             data::EndJsonContainer(w, '}');
         },
         "{\n  \"a\": 1,\n  \"b\": [1, 2]\n}\n"},
        {"compact object",
         [](JsonTextWriter& w) {
             // A compact object has a space inside each brace; a compact array has none inside its
             // brackets.
             data::BeginJsonObject(w, true);
             data::WriteJsonKeyInteger(w, "x", 1);
             data::WriteJsonKeyInteger(w, "y", 2);
             data::EndJsonContainer(w, '}');
         },
         "{ \"x\": 1, \"y\": 2 }\n"},
        {"empty containers",
         [](JsonTextWriter& w) {
             // An empty container closes directly as {} or [] in both modes, without the inner
             // spaces or line breaks. The pretty outer array still puts each of the four on its
             // own line.
             data::BeginJsonArray(w, false);
             data::BeginJsonObject(w, false);
             data::EndJsonContainer(w, '}');
             data::BeginJsonObject(w, true);
             data::EndJsonContainer(w, '}');
             data::BeginJsonArray(w, false);
             data::EndJsonContainer(w, ']');
             data::BeginJsonArray(w, true);
             data::EndJsonContainer(w, ']');
             data::EndJsonContainer(w, ']');
         },
         "[\n  {},\n  {},\n  [],\n  []\n]\n"},
        {"member holding an empty array",
         [](JsonTextWriter& w) {
             data::BeginJsonObject(w, false);
             WriteName(w, "list");
             // Opening a container uses up afterKey just as a plain value does, so the bracket
             // follows the name on the same line.
             data::BeginJsonArray(w, false);
             data::EndJsonContainer(w, ']');
             data::EndJsonContainer(w, '}');
         },
         "{\n  \"list\": []\n}\n"},
        {"pretty objects in a list",
         [](JsonTextWriter& w) {
             data::BeginJsonObject(w, false);
             WriteName(w, "items");
             data::BeginJsonArray(w, false);
             for (int i = 0; i < 3; ++i) {
                 // Indentation is two spaces per open container: two containers are open here, so
                 // the brace sits at column 4 and its members at 6.
                 data::BeginJsonObject(w, false);
                 data::WriteJsonKeyInteger(w, "id", i);
                 data::WriteJsonKeyBool(w, "ok", i == 1);
                 data::EndJsonContainer(w, '}');
             }
             data::EndJsonContainer(w, ']');
             data::EndJsonContainer(w, '}');
         },
         "{\n  \"items\": [\n    {\n      \"id\": 0,\n      \"ok\": false\n    },\n    {\n      \"id\": 1,\n"
         "      \"ok\": true\n    },\n    {\n      \"id\": 2,\n      \"ok\": false\n    }\n  ]\n}\n"},
        {"compact objects in a compact array",
         [](JsonTextWriter& w) {
             data::BeginJsonArray(w, true);
             for (int i = 1; i <= 2; ++i) {
                 data::BeginJsonObject(w, true);
                 data::WriteJsonKeyInteger(w, "a", i);
                 data::EndJsonContainer(w, '}');
             }
             data::EndJsonContainer(w, ']');
         },
         "[{ \"a\": 1 }, { \"a\": 2 }]\n"},
        {"every member writer separates the next member",
         [](JsonTextWriter& w) {
             data::BeginJsonObject(w, false);
             data::WriteJsonKeyString(w, "s", "texto");
             data::WriteJsonKeyBool(w, "b", true);
             data::WriteJsonKeyInteger(w, "i", -5);
             // The expected text is 4294967295, so the top bit must not be read as a sign and give
             // -1.
             data::WriteJsonKeyInt(w, "u", 0xFFFFFFFFu);
             WriteName(w, "d");
             data::WriteJsonDouble(w, 0.5);
             WriteName(w, "n");
             // Text appended by hand needs this call first. After a name it adds nothing but uses
             // up afterKey, which is why the next member gets its comma.
             data::WriteJsonSeparator(w);
             w.output.append("null");
             data::WriteJsonKeyString(w, "t", "");
             data::EndJsonContainer(w, '}');
         },
         "{\n  \"s\": \"texto\",\n  \"b\": true,\n  \"i\": -5,\n  \"u\": 4294967295,\n  \"d\": 0.5,\n"
         "  \"n\": null,\n  \"t\": \"\"\n}\n"},
        {"a string member goes on past a NUL character",
         [](JsonTextWriter& w) {
             data::BeginJsonObject(w, true);
             // The explicit length of 3 matters: a view built from the bare literal would end at
             // the NUL and hold only "a".
             data::WriteJsonKeyString(w, "s", std::string_view("a\0b", 3));
             data::EndJsonContainer(w, '}');
         },
         "{ \"s\": \"a\\u0000b\" }\n"},
        {"values of a compact array",
         [](JsonTextWriter& w) {
             data::BeginJsonArray(w, true);
             // For the first element the separator is empty; the later ones get ", ". The Bool and
             // Float writers call for it themselves, while null and the quoted string need it from
             // the caller.
             data::WriteJsonSeparator(w);
             w.output.append("null");
             data::WriteJsonBool(w, false);
             data::WriteJsonSeparator(w);
             data::WriteJsonQuoted(w, "x");
             data::WriteJsonFloat(w, 0.25f);
             data::EndJsonContainer(w, ']');
         },
         "[null, false, \"x\", 0.25]\n"},
        {"closing with nothing open writes nothing",
         [](JsonTextWriter& w) {
             // The surplus calls come both before a container opens and after the outermost
             // closes, and neither may add a bracket or a line feed.
             data::EndJsonContainer(w, '}');
             data::BeginJsonArray(w, true);
             data::EndJsonContainer(w, ']');
             data::EndJsonContainer(w, ']');
         },
         "[]\n"},
        {"open containers stay open",
         [](JsonTextWriter& w) {
             data::BeginJsonObject(w, false);
             data::WriteJsonKeyInteger(w, "a", 1);
         },
         "{\n  \"a\": 1"},
        {"a bare value needs no separator", [](JsonTextWriter& w) { data::WriteJsonInteger(w, 7); }, "7"},
    };
    for (const LayoutCase& c : cases) {
        JsonTextWriter writer;
        c.write(writer);
        EXPECT_EQ(writer.output, c.expected) << c.name;
    }
}

TEST(JsonWriterTest, NumberForms)
{
    struct DoubleCase {
        double value;
        const char* expected;
    };
    // The shorter of plain and exponent form wins, and plain wins a tie: 10000 and 1e+04 both take
    // five characters, while 100000 takes six against five for 1e+05. Infinity and NaN have no
    // JSON form and become 0, but negative zero keeps its sign.
    const DoubleCase doubles[] = {
        {0.1, "0.1"},
        {10000.0, "10000"},
        {100000.0, "1e+05"},
        {0.00001, "1e-05"},
        {-0.0, "-0"},
        {1e300, "1e+300"},
        {123.456, "123.456"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const DoubleCase& c : doubles) {
        JsonTextWriter writer;
        data::WriteJsonDouble(writer, c.value);
        EXPECT_EQ(writer.output, c.expected) << c.expected;
    }

    struct FloatCase {
        float value;
        const char* expected;
    };
    // Floats need their own path: 0.1f widened to double would print as 0.10000000149011612.
    const FloatCase floats[] = {
        {0.1f, "0.1"},
        {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235e+38"},
        {std::numeric_limits<float>::infinity(), "0"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const FloatCase& c : floats) {
        JsonTextWriter writer;
        data::WriteJsonFloat(writer, c.value);
        EXPECT_EQ(writer.output, c.expected) << c.expected;
    }

    struct IntegerCase {
        std::int64_t value;
        const char* expected;
    };
    // The minimum has no positive counterpart in 64 bits, so its digits can't come from simply
    // negating it.
    const IntegerCase integers[] = {
        {0, "0"},
        {-1, "-1"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const IntegerCase& c : integers) {
        JsonTextWriter writer;
        data::WriteJsonInteger(writer, c.value);
        EXPECT_EQ(writer.output, c.expected);
    }
}

TEST(JsonWriterTest, NumberMembersTakeTheShortestFormAfterTheKey)
{
    data::JsonTextWriter writer;
    data::BeginJsonObject(writer, true);
    data::WriteJsonKeyDouble(writer, "d", 0.1);
    data::WriteJsonKeyFloat(writer, "f", 0.1f);
    data::WriteJsonKeyDouble(writer, "n", std::nan(""));
    data::EndJsonContainer(writer, '}');
    EXPECT_EQ(writer.output, "{ \"d\": 0.1, \"f\": 0.1, \"n\": 0 }\n");
}

TEST(JsonWriterTest, DoublesReadBackExactly)
{
    XorShift32 random;
    // A fixed seed repeats the same values on each run, so a failure can be reproduced.
    random.Seed(12345);
    for (int i = 0; i < 20000; ++i) {
        // Two 32-bit draws fill the whole bit pattern, which reaches tiny, huge and subnormal
        // values that a uniform range would hardly touch.
        const std::uint64_t bits = (static_cast<std::uint64_t>(random.Next()) << 32) | random.Next();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof(value));
        // Infinities and NaNs are written as 0 and so can't read back.
        if (!std::isfinite(value)) {
            continue;
        }
        JsonTextWriter writer;
        data::WriteJsonDouble(writer, value);
        data::JsonValue parsed;
        data::JsonError error;
        ASSERT_TRUE(data::ParseJson(writer.output, parsed, error)) << writer.output << ": " << error.message;
        // Comparing bytes is stricter than ==, which would accept 0 for -0. ASSERT_ stops at the
        // first mismatch instead of reporting thousands.
        ASSERT_EQ(std::memcmp(&parsed.number, &value, sizeof(value)), 0) << writer.output;
    }
}

TEST(JsonWriterTest, QuotedStringEscapes)
{
    JsonTextWriter writer;
    data::WriteJsonQuoted(writer, "\t\"\\\x01/\xC3\xA9\x7F\b\f\n\r\x1F");
    EXPECT_EQ(writer.output, "\"\\t\\\"\\\\\\u0001/\xC3\xA9\x7F\\b\\f\\n\\r\\u001F\"");

    // Every byte survives a write and a parse, NUL and invalid UTF-8 included.
    std::string all;
    // The counter is an int because an 8-bit one could not reach 256 to end the loop.
    for (int c = 0; c < 256; ++c) {
        all.push_back(static_cast<char>(c));
    }
    JsonTextWriter round;
    data::WriteJsonQuoted(round, all);
    data::JsonValue parsed;
    data::JsonError error;
    ASSERT_TRUE(data::ParseJson(round.output, parsed, error)) << error.message;
    EXPECT_EQ(parsed.text, all);
}

}  // namespace
