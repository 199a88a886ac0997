/*
 * Checks ParseJson through its results: the message and position of a failure, or the tree after a
 * success. Lines and columns count from 1 and columns count bytes; a success resets the error to
 * 0, 0 and no message. An object keeps its names in keys and its children at the same indexes in
 * values, while an array is read through values alone. Numbers are compared bit by bit with
 * strtod, and the depth limit, large documents, reuse of the output and moves have tests of their
 * own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"
#include "core/random.h"

namespace {

using data::JsonError;
using data::JsonValue;
using data::ParseJson;

using namespace std::string_literals;

// One failing text with the position expected for it. The column counts bytes: in ["é" 1] the é
// takes two, so the 1 is at column 7.
struct ErrorCase {
    std::string text;
    std::string message;
    int line;
    int column;
};

// The case as test names and failures show it: its text, bytes outside printable ASCII as
// \xNN, and the expected position, so the names stay the same from run to run.
void PrintTo(const ErrorCase& c, std::ostream* out)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : c.text) {
        // Through unsigned char, since a negative char would give a wrong shift and a negative
        // index into kHex. 0xEF becomes E and F.
        const auto byte = static_cast<unsigned char>(ch);
        // The range starts above the space, which is therefore written as \x20 too.
        if (byte >= 0x21 && byte <= 0x7E) {
            *out << ch;
        } else {
            *out << "\\x" << kHex[byte >> 4] << kHex[byte & 15];
        }
    }
    *out << " en " << c.line << ':' << c.column;
}

class JsonParserErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(JsonParserErrorTest, ReportsMessageAtPosition)
{
    const ErrorCase& c = GetParam();
    JsonValue out;
    JsonError error;
    EXPECT_FALSE(ParseJson(c.text, out, error));
    EXPECT_EQ(error.message, c.message);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
}

// The byte order mark counts as three columns, so the end of a text holding nothing else is at
// column 4. It is accepted at the very start alone; after a space it is an unknown value.
const std::string kBom = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    Messages, JsonParserErrorTest,
    testing::Values(
        ErrorCase{"", "fin de archivo inesperado", 1, 1},
        ErrorCase{"   \n  ", "fin de archivo inesperado", 2, 3},
        ErrorCase{kBom, "fin de archivo inesperado", 1, 4},
        ErrorCase{kBom + " 1 x", "contenido sobrante tras el valor raíz", 1, 7},
        ErrorCase{" " + kBom + "1", "valor no reconocido", 1, 2},
        ErrorCase{"01", "contenido sobrante tras el valor raíz", 1, 2},
        ErrorCase{"-01", "contenido sobrante tras el valor raíz", 1, 3},
        ErrorCase{"{\"a\":1}}", "contenido sobrante tras el valor raíz", 1, 8},
        ErrorCase{"1\0"s, "contenido sobrante tras el valor raíz", 1, 2},
        ErrorCase{"1.", "faltan decimales tras el punto", 1, 3},
        ErrorCase{"1.e5", "faltan decimales tras el punto", 1, 3},
        ErrorCase{"1e", "exponente mal formado", 1, 3},
        ErrorCase{"1E+", "exponente mal formado", 1, 4},
        ErrorCase{"1e-x", "exponente mal formado", 1, 4},
        ErrorCase{"-", "número mal formado", 1, 2},
        ErrorCase{"-a", "número mal formado", 1, 2},
        ErrorCase{"-Infinity", "número mal formado", 1, 2},
        ErrorCase{".5", "valor no reconocido", 1, 1},
        ErrorCase{"+1", "valor no reconocido", 1, 1},
        ErrorCase{"NaN", "valor no reconocido", 1, 1},
        ErrorCase{"True", "valor no reconocido", 1, 1},
        ErrorCase{"'a'", "valor no reconocido", 1, 1},
        ErrorCase{"\f1", "valor no reconocido", 1, 1},
        ErrorCase{"\x80", "valor no reconocido", 1, 1},
        ErrorCase{"[1,]", "valor no reconocido", 1, 4},
        ErrorCase{"[1,\n\t\r x]", "valor no reconocido", 2, 4},
        ErrorCase{"1e400", "número fuera de rango", 1, 1},
        ErrorCase{"-1e400", "número fuera de rango", 1, 1},
        ErrorCase{"[1e-400]", "número fuera de rango", 1, 2},
        ErrorCase{"2.47e-324", "número fuera de rango", 1, 1},
        ErrorCase{"trueX", "contenido sobrante tras el valor raíz", 1, 5},
        ErrorCase{"tru", "literal no reconocido", 1, 1},
        ErrorCase{"[nul]", "literal no reconocido", 1, 2},
        ErrorCase{"fals", "literal no reconocido", 1, 1},
        ErrorCase{"\"abc", "cadena sin cerrar", 1, 5},
        ErrorCase{"\"a\tb\"", "carácter de control dentro de una cadena", 1, 3},
        ErrorCase{"\"a\nb\"", "carácter de control dentro de una cadena", 1, 3},
        ErrorCase{"\"a\\", "escape incompleto", 1, 4},
        ErrorCase{"\"\\x\"", "secuencia de escape desconocida", 1, 3},
        ErrorCase{"\"\\U0041\"", "secuencia de escape desconocida", 1, 3},
        ErrorCase{"\"\\u12\"", "escape \\u incompleto", 1, 4},
        ErrorCase{"\"\\u12G4\"", "escape \\u con dígito no hexadecimal", 1, 4},
        ErrorCase{"\"\\uD800\\u12\"", "escape \\u incompleto", 1, 10},
        ErrorCase{"\"\\uD800\\uZZZZ\"", "escape \\u con dígito no hexadecimal", 1, 10},
        ErrorCase{"[", "fin de archivo inesperado", 1, 2},
        ErrorCase{"[1 2]", "se esperaba ',' o ']' en el array", 1, 4},
        ErrorCase{"[1", "se esperaba ',' o ']' en el array", 1, 3},
        ErrorCase{"[\"é\" 1]", "se esperaba ',' o ']' en el array", 1, 7},
        ErrorCase{"{\"a\":1,}", "se esperaba el nombre de una clave entre comillas", 1, 8},
        ErrorCase{"{1:2}", "se esperaba el nombre de una clave entre comillas", 1, 2},
        ErrorCase{"{", "se esperaba el nombre de una clave entre comillas", 1, 2},
        ErrorCase{"{\n]", "se esperaba el nombre de una clave entre comillas", 2, 1},
        ErrorCase{"{\"a\" 1}", "se esperaba ':' tras la clave", 1, 6},
        ErrorCase{"{\"a\"", "se esperaba ':' tras la clave", 1, 5},
        ErrorCase{"{\"a\":", "fin de archivo inesperado", 1, 6},
        ErrorCase{"{\"a\":1 \"b\":2}", "se esperaba ',' o '}' en el objeto", 1, 8},
        ErrorCase{"{\"a\":1", "se esperaba ',' o '}' en el objeto", 1, 7},
        ErrorCase{"{\"a\":1]", "se esperaba ',' o '}' en el objeto", 1, 7}));

TEST(JsonParserTest, NestingLimitCountsContainerLevels)
{
    struct DepthCase {
        std::string text;
        bool accepted;
        int column;  // of the error when refused
    };
    // Repeats open, inserts inner and closes as many times, so the columns can be worked out from
    // the length of open.
    const auto nested = [](int levels, std::string_view open, std::string_view inner, std::string_view close) {
        std::string text;
        for (int i = 0; i < levels; ++i) {
            text += open;
        }
        text += inner;
        for (int i = 0; i < levels; ++i) {
            text += close;
        }
        return text;
    };
    // The value inside counts as a level: 65 arrays around nothing pass, but around a 1 the limit
    // is 64, and 65 fail at column 66, where the 1 stands. One {"a": is 5 bytes, so 65 of them put
    // the refused value at 65 * 5 + 1 = 326.
    const DepthCase cases[] = {
        {nested(65, "[", "", "]"), true, 0},
        {nested(66, "[", "", "]"), false, 66},
        {nested(64, "[", "1", "]"), true, 0},
        {nested(65, "[", "1", "]"), false, 66},
        {nested(64, "{\"a\":", "1", "}"), true, 0},
        {nested(65, "{\"a\":", "1", "}"), false, 65 * 5 + 1},
        // The depth test comes before the end-of-text test.
        {std::string(65, '['), false, 66},
    };
    for (const DepthCase& c : cases) {
        JsonValue out;
        JsonError error;
        EXPECT_EQ(ParseJson(c.text, out, error), c.accepted) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(error.message, "anidamiento demasiado profundo");
            EXPECT_EQ(error.line, 1);
            EXPECT_EQ(error.column, c.column);
        }
    }
}

TEST(JsonParserTest, HostileInputFailsCleanly)
{
    // Deep nesting must be refused before the call stack runs out, and a huge exponent must not
    // wrap into a small one. The last text fails because of its 0x01 byte; \xFF and \xFE alone are
    // accepted in strings.
    const std::string cases[] = {
        std::string(200000, '['),
        [] {
            std::string text;
            for (int i = 0; i < 100000; ++i) {
                text += "{\"a\":";
            }
            return text;
        }(),
        "[" + std::string(100000, '1') + "e99999999999999999999]",
        std::string(1000, '\0'),
        "\"" + std::string(300000, 'x'),
        "[\"\xFF\xFE\x01\"]",
    };
    for (const std::string& text : cases) {
        JsonValue out;
        JsonError error;
        EXPECT_FALSE(ParseJson(text, out, error));
        EXPECT_FALSE(error.message.empty());
        EXPECT_GE(error.line, 1);
        EXPECT_GE(error.column, 1);
    }
}

TEST(JsonParserTest, NumbersConvertToNearestDouble)
{
    struct NumberCase {
        std::string text;
        double expected;
    };
    // A zero stays in range whatever its exponent, so 0e99999 is accepted although 1e400 is not.
    // 9007199254740993 is 2^53 + 1, halfway between two doubles; the tie goes to the even one,
    // 9007199254740992.
    const NumberCase cases[] = {
        {"0", 0.0},
        {"-7", -7.0},
        {"1.5E+2", 150.0},
        {"2e-3", 0.002},
        {"0.1", 0.1},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0e99999", 0.0},
        {"0.000e-999", 0.0},
        {"4e-320", 4e-320},
        {"2.2250738585072014e-308", 2.2250738585072014e-308},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"  [ 9007199254740993 ] ", 9007199254740992.0},
    };
    for (const NumberCase& c : cases) {
        JsonValue out;
        JsonError error;
        ASSERT_TRUE(ParseJson(c.text, out, error)) << c.text << ": " << error.message;
        // One case wraps its number in an array; the reference then points at the element inside
        // out.
        const JsonValue& number = out.kind == data::kJsonArray ? out.values.at(0) : out;
        EXPECT_EQ(number.kind, data::kJsonNumber) << c.text;
        EXPECT_EQ(number.number, c.expected) << c.text;
    }
    JsonValue out;
    JsonError error;
    ASSERT_TRUE(ParseJson("-0", out, error));
    // -0.0 == 0.0 is true, so the sign has to be read from the bit.
    EXPECT_TRUE(std::signbit(out.number));
    ASSERT_TRUE(ParseJson("4e-320", out, error));
    EXPECT_EQ(std::fpclassify(out.number), FP_SUBNORMAL);
}

// Stricter than ==, which takes 0.0 and -0.0 for equal.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// Number texts around the edges of the short conversion (53-bit digits,
// powers of ten up to 1e22) and past them, which take the long one.
TEST(JsonParserTest, NumbersMatchStrtod)
{
    // Hand-picked edges: 2^53 and its neighbours, 2^64 - 1 and 2^64, powers of ten on both sides
    // of 1e22, and the point exactly halfway between 1 and the next double (ending in 3125) with a
    // text just below it.
    std::vector<std::string> texts = {
        "0", "-0", "0.000", "-0.000e5", "0e99999", "-0e-99999", "1", "-1", "12.345", "-12.345", "3.250", "0.001",
        "9007199254740991", "9007199254740992", "9007199254740993", "-9007199254740993", "9007199254740992.5",
        "900719925474099.25", "18446744073709551615", "18446744073709551616", "1844674407370955161.5",
        "1e22", "1e23", "1e-22", "1e-23", "123456789e22", "123456789e-22", "4.5e15", "0.1", "0.2", "0.3",
        "0.30000000000000004", "1.00000000000000011102230246251565404236316680908203125",
        "1.00000000000000011102230246251565404236316680908203124", "2.2250738585072011e-308",
        "2.2250738585072014e-308", "4.9e-324", "1.7976931348623157e308", "8.98846567431158e307",
        "0.0000000000000000000001", "7.038531e-26", "89255e-22",
    };
    XorShift32 random;
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    random.Seed(2024);
    for (int i = 0; i < 20000; ++i) {
        std::string text = random.Range(0, 3) == 0 ? "-" : "";
        const std::uint32_t digits = random.Range(1, 22);
        for (std::uint32_t d = 0; d < digits; ++d) {
            // The first digit starts from 1, because a leading 0 followed by more digits would not
            // parse.
            text.push_back(static_cast<char>('0' + random.Range(d == 0 ? 1 : 0, 9)));
        }
        if (random.Range(0, 2) != 0) {
            text.push_back('.');
            const std::uint32_t decimals = random.Range(1, 25);
            for (std::uint32_t d = 0; d < decimals; ++d) {
                text.push_back(static_cast<char>('0' + random.Range(0, 9)));
            }
        }
        if (random.Range(0, 2) == 0) {
            // The cast keeps the subtraction signed. Exponents of about -40 to 40 stay far from
            // the limits of double, so each text must parse.
            text += "e" + std::to_string(static_cast<int>(random.Range(0, 80)) - 40);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        JsonValue out;
        JsonError error;
        ASSERT_TRUE(ParseJson(text, out, error)) << text << ": " << error.message;
        ASSERT_EQ(out.kind, data::kJsonNumber) << text;
        // strtod takes its decimal point from the current locale, so this needs the default "C"
        // locale or one that also uses a point.
        const double expected = std::strtod(text.c_str(), nullptr);
        ASSERT_TRUE(SameBits(out.number, expected)) << text << " gave " << out.number;
    }
}

// Arrays and objects far larger than the arena's first chunks, with the
// depths interleaved so elements move to larger chunks while siblings and
// children are being added.
TEST(JsonParserTest, LargeAndDeepDocumentsKeepEveryElement)
{
    constexpr int kItems = 30000;
    std::string text = "{\"items\": [";
    for (int i = 0; i < kItems; ++i) {
        text += i == 0 ? "" : ", ";
        // Items whose index is a multiple of 4 get an empty tags list; the checks below rebuild
        // the same values from i.
        text += "{\"id\": " + std::to_string(i) + ", \"name\": \"elemento número " + std::to_string(i) +
                "\", \"tags\": [" + std::string(i % 4 == 0 ? "" : "\"a\", \"b\"") + "], \"n\": {\"x\": " +
                std::to_string(i % 7) + "}}";
    }
    text += "], \"wide\": {";
    for (int i = 0; i < kItems; ++i) {
        text += (i == 0 ? "\"k" : ", \"k") + std::to_string(i) + "\": " + std::to_string(i);
    }
    text += "}, \"deep\": ";
    // The root object, 63 arrays and the string inside make 65 levels, the deepest that still
    // parses. The text reads [0, [1, ... [62, "fondo"]].
    for (int level = 0; level < 63; ++level) {
        text += "[" + std::to_string(level) + ", ";
    }
    text += "\"fondo\"" + std::string(63, ']') + "}";

    JsonValue root;
    JsonError error;
    ASSERT_TRUE(ParseJson(text, root, error)) << error.message;
    const JsonValue* items = root.Find("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->values.size(), static_cast<std::size_t>(kItems));
    for (int i = 0; i < kItems; ++i) {
        const JsonValue& item = items->values[static_cast<std::size_t>(i)];
        ASSERT_EQ(item.keys.size(), 4u);
        ASSERT_EQ(item.GetNumber("id", -1.0), i);
        ASSERT_EQ(item.GetString("name", ""), "elemento número " + std::to_string(i));
        ASSERT_EQ(item.Find("tags")->values.size(), i % 4 == 0 ? 0u : 2u);
        ASSERT_EQ(item.Find("n")->GetNumber("x", -1.0), i % 7);
    }
    const JsonValue* wide = root.Find("wide");
    ASSERT_NE(wide, nullptr);
    ASSERT_EQ(wide->keys.size(), static_cast<std::size_t>(kItems));
    ASSERT_EQ(wide->values.size(), static_cast<std::size_t>(kItems));
    for (int i = 0; i < kItems; ++i) {
        ASSERT_EQ(wide->keys[static_cast<std::size_t>(i)], "k" + std::to_string(i));
        ASSERT_EQ(wide->values[static_cast<std::size_t>(i)].number, i);
    }
    // Each array holds its depth and then the next array, so 63 steps to the last element end at
    // the string.
    const JsonValue* level = root.Find("deep");
    for (int depth = 0; depth < 63; ++depth) {
        ASSERT_EQ(level->values.size(), 2u);
        ASSERT_EQ(level->values.front().number, depth);
        level = &level->values.back();
    }
    EXPECT_EQ(level->text, "fondo");
}

TEST(JsonParserTest, PartialTreeOfAFailedParseHoldsWhatWasRead)
{
    JsonValue out;
    JsonError error;
    // Parsing stops at x inside c. c already has a slot for the value being read, which stays
    // null, so its size is 2; d comes later and is missing. The long text exceeds the 15 bytes
    // that a common std::string stores in place.
    EXPECT_FALSE(ParseJson(R"({"a": [1, {"b": "texto largo de más de quince bytes", "c": [2, x]}], "d": 3})", out,
                           error));
    EXPECT_EQ(error.message, "valor no reconocido");
    ASSERT_EQ(out.keys.size(), 1u);
    const JsonValue& a = out.values.at(0);
    ASSERT_EQ(a.values.size(), 2u);
    const JsonValue& inner = a.values[1];
    EXPECT_EQ(inner.GetString("b", ""), "texto largo de más de quince bytes");
    const JsonValue* c = inner.Find("c");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->values.size(), 2u);
    EXPECT_EQ(c->values[0].number, 2.0);
    EXPECT_EQ(c->values[1].kind, data::kJsonNull);

    // A name without its value is left out, so names and values stay paired.
    EXPECT_FALSE(ParseJson(R"({"a": 1, "b" 2})", out, error));
    EXPECT_EQ(out.keys.size(), 1u);
    EXPECT_EQ(out.values.size(), 1u);
}

TEST(JsonParserTest, StringEscapesAndSurrogates)
{
    struct StringCase {
        std::string text;
        std::string expected;
    };
    const StringCase cases[] = {
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u00e9\u20AC")", "\xC3\xA9\xE2\x82\xAC"},
        {R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
        {R"("\uD800x")", "\xEF\xBF\xBDx"},
        {R"("\uD800\u0041")", "\xEF\xBF\xBD"},
        {R"("\uD800\uD800")", "\xEF\xBF\xBD"},
        {R"("\uDFFF")", "\xEF\xBF\xBD"},
        {R"("a\u0000b")", "a\0b"s},
        {R"("\u007F\u0080\u07FF\u0800\uFFFF")", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        // Raw bytes from 0x7F up are kept, valid UTF-8 or not; so is a mark inside a string.
        {"\"\x7F\x80\xFF\xC3\xA9\xEF\xBB\xBF\"", "\x7F\x80\xFF\xC3\xA9\xEF\xBB\xBF"},
    };
    for (const StringCase& c : cases) {
        JsonValue out;
        JsonError error;
        ASSERT_TRUE(ParseJson(c.text, out, error)) << c.text << ": " << error.message;
        EXPECT_EQ(out.kind, data::kJsonString);
        EXPECT_EQ(out.text, c.expected) << c.text;
    }
}

TEST(JsonParserTest, BuildsTreeInFileOrder)
{
    const std::string text = kBom + "\r\n{ \"nombre\": \"Espada\", \"daño\": 12.5, \"lista\": [true, false, null, {}],\n"
                                    "  \"vacío\": [], \"a\": 1, \"a\": 2 }\t";
    JsonValue root;
    JsonError error;
    ASSERT_TRUE(ParseJson(text, root, error)) << error.message;
    ASSERT_EQ(root.kind, data::kJsonObject);
    // Names stay in file order, with the repeated a listed twice.
    const std::vector<std::string> keys = {"nombre", "daño", "lista", "vacío", "a", "a"};
    EXPECT_EQ(root.keys, keys);
    ASSERT_EQ(root.values.size(), keys.size());
    EXPECT_EQ(root.GetString("nombre", "x"), "Espada");
    EXPECT_EQ(root.GetNumber("daño", 0.0), 12.5);
    const JsonValue* list = root.Find("lista");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->values.size(), 4u);
    EXPECT_EQ(list->values[0].kind, data::kJsonBool);
    EXPECT_TRUE(list->values[0].boolean);
    EXPECT_FALSE(list->values[1].boolean);
    EXPECT_EQ(list->values[2].kind, data::kJsonNull);
    EXPECT_EQ(list->values[3].kind, data::kJsonObject);
    EXPECT_TRUE(list->values[3].keys.empty());
    EXPECT_EQ(root.Find("vacío")->kind, data::kJsonArray);
    // Duplicates are kept; lookups see the first.
    EXPECT_EQ(root.GetNumber("a", 0.0), 1.0);
    EXPECT_EQ(root.values[5].number, 2.0);
    // Case-sensitive, exact bytes.
    EXPECT_EQ(root.Find("Nombre"), nullptr);
    // Seven bytes with the null included; a comparison that stopped at the null would wrongly
    // match nombre.
    EXPECT_EQ(root.Find("nombre\0"s), nullptr);
}

TEST(JsonParserTest, AccessorsFallBackOnWrongKinds)
{
    JsonValue root;
    JsonError error;
    ASSERT_TRUE(ParseJson(R"({"s": "5", "n": 1, "b": true, "z": null})", root, error));
    // No conversion between kinds: the text "5" is not a number and 1 is not true. null counts as
    // no number, so NumberOr gives its fallback.
    EXPECT_EQ(root.GetNumber("s", -1.0), -1.0);
    EXPECT_EQ(root.GetBool("n", false), false);
    EXPECT_EQ(root.GetString("n", "fb"), "fb");
    EXPECT_EQ(root.GetBool("b", false), true);
    EXPECT_EQ(root.GetNumber("missing", 3.0), 3.0);
    EXPECT_EQ(root.Find("z")->NumberOr(4.0), 4.0);
    EXPECT_EQ(root.Find("n")->NumberOr(4.0), 1.0);

    JsonValue array;
    ASSERT_TRUE(ParseJson(R"([{"a": 1}])", array, error));
    // Names are not searched for inside an array's elements; a lookup on an array finds nothing
    // and the fallback is returned.
    EXPECT_EQ(array.Find("a"), nullptr);
    EXPECT_EQ(array.GetNumber("a", 9.0), 9.0);
}

TEST(JsonParserTest, EachCallStartsFresh)
{
    JsonValue out;
    JsonError error;
    // Two bad values follow the 1, and the first one stops the parse, at column 5.
    EXPECT_FALSE(ParseJson("[1, x, y", out, error));
    EXPECT_EQ(error.message, "valor no reconocido");
    EXPECT_EQ(error.column, 5);

    // out and error are reused here: nothing of the failed array or its message may remain. The
    // same goes below for the text "x" and the true read earlier.
    ASSERT_TRUE(ParseJson("true", out, error));
    EXPECT_EQ(error.line, 0);
    EXPECT_EQ(error.column, 0);
    EXPECT_TRUE(error.message.empty());
    EXPECT_EQ(out.kind, data::kJsonBool);
    EXPECT_TRUE(out.values.empty());

    ASSERT_TRUE(ParseJson("\"x\"", out, error));
    ASSERT_TRUE(ParseJson("3", out, error));
    EXPECT_TRUE(out.text.empty());
    EXPECT_FALSE(out.boolean);
}

TEST(JsonValueTest, MoveTakesChildrenAndEmptiesSource)
{
    JsonValue source;
    JsonError error;
    ASSERT_TRUE(ParseJson(R"({"a": [1, 2], "b": "texto"})", source, error));
    // Names and values have to leave the source together, or it would keep one without the other.
    JsonValue moved(std::move(source));
    EXPECT_EQ(moved.kind, data::kJsonObject);
    EXPECT_EQ(moved.keys.size(), 2u);
    EXPECT_EQ(moved.Find("a")->values.size(), 2u);
    EXPECT_TRUE(source.keys.empty());
    EXPECT_TRUE(source.values.empty());

    JsonValue target;
    target = std::move(moved);
    EXPECT_EQ(target.GetString("b", ""), "texto");
    EXPECT_TRUE(moved.values.empty());
    // A value added after two moves is null by default and shows that the taken list can still
    // grow; keys is not touched by it.
    EXPECT_EQ(target.values.emplace_back().kind, data::kJsonNull);
    EXPECT_EQ(target.values.size(), 3u);
}

}  // namespace
