/*
 * Checks the readers that copy one bounded number out of a parsed JSON object, and the loader that
 * turns a rule file into such an object. Each number test parses a short text, calls a reader on a
 * field that already holds a default, then compares the field and the problem list. The expected
 * results fix one contract: a refused value leaves the field untouched, and reports are appended
 * to the list. The last test starts from bytes on disk and ends at the parsed root or at the
 * single line reported.
 */
#include "rules/rule_values.h"

#include <gtest/gtest.h>

#include <string>

#include "core/json_value.h"
#include "support/json_text.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ParseJsonText;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// The bounds are inclusive, so 0 and 10 pass for 0 to 10. A missing key keeps the default
// silently, while a wrong type, null included, is reported. With a repeated key the first one
// counts: 2 then 99 reads 2, and 99 then 2 is refused.
TEST(RuleValues, NumbersKeepTheirDefaultAndReportEveryFault)
{
    struct Case {
        const char* json;
        double lower;
        double upper;
        // A value of 4 means the reader wrote nothing, since the loop sets the field to 4 before
        // every read.
        float expected;
        const char* problem;  // empty: no line
    };
    const Case cases[] = {
        {R"({"k": 7})", 0, 10, 7.0f, ""},
        {R"({"k": 0})", 0, 10, 0.0f, ""},
        {R"({"k": 10})", 0, 10, 10.0f, ""},
        {R"({"k": 0.1})", 0, 1, 0.1f, ""},
        {R"({"other": 7})", 0, 10, 4.0f, ""},
        {R"({"k": "5"})", 0, 10, 4.0f, "p: 'k' debe ser un número entre 0 y 10"},
        {R"({"k": true})", 0, 10, 4.0f, "p: 'k' debe ser un número entre 0 y 10"},
        {R"({"k": null})", 0, 10, 4.0f, "p: 'k' debe ser un número entre 0 y 10"},
        {R"({"k": [1]})", 0, 10, 4.0f, "p: 'k' debe ser un número entre 0 y 10"},
        {R"({"k": 0.96})", 0, 0.95, 4.0f, "p: 'k' debe ser un número entre 0 y 0.95"},
        {R"({"k": -1})", 0.01, 1000000, 4.0f, "p: 'k' debe ser un número entre 0.01 y 1000000"},
        {R"({"k": 1e300})", 0, 1, 4.0f, "p: 'k' debe ser un número entre 0 y 1"},
        {R"({"k": 2, "k": 99})", 0, 10, 2.0f, ""},
        {R"({"k": 99, "k": 2})", 0, 10, 4.0f, "p: 'k' debe ser un número entre 0 y 10"},
    };
    for (const Case& c : cases) {
        const data::JsonValue root = ParseJsonText(c.json);
        float field = 4.0f;
        // Starting with one line proves that the reader appends: clearing or overwriting the list
        // would break the size or the first entry.
        game::ProblemList problems{"earlier"};
        game::ReadRuleNumber(root, "k", c.lower, c.upper, field, "p", problems);
        // Exact comparison is intended: 0.1 must arrive as the same float as 0.1f, not merely
        // close to it.
        EXPECT_EQ(field, c.expected) << c.json;
        const std::string problem = c.problem;
        // Has to be an ASSERT, because problems[1] is read below and must exist.
        ASSERT_EQ(problems.size(), problem.empty() ? 1u : 2u) << c.json;
        EXPECT_EQ(problems[0], "earlier");
        if (!problem.empty()) {
            EXPECT_EQ(problems[1], problem) << c.json;
        }
    }
}

// 1e300 and 4e9 do not fit in 32 bits, and converting such a double to std::int32_t is undefined
// behaviour, so the range has to be tested on the double. 2.5 lies within 0 to 100 but is refused
// for not being whole.
TEST(RuleValues, IntegersAreRangeTestedBeforeConversion)
{
    struct Case {
        const char* json;
        std::int32_t expected;
        bool reported;
    };
    const Case cases[] = {
        {R"({"k": 0})", 0, false},      {R"({"k": 100})", 100, false}, {R"({"k": 2.5})", 3, true},
        {R"({"k": 101})", 3, true},     {R"({"k": -1})", 3, true},     {R"({"k": 1e300})", 3, true},
        {R"({"k": -1e300})", 3, true},  {R"({"k": "5"})", 3, true},    {R"({"k": 4e9})", 3, true},
    };
    for (const Case& c : cases) {
        const data::JsonValue root = ParseJsonText(c.json);
        std::int32_t field = 3;
        game::ProblemList problems;
        game::ReadRuleInteger(root, "k", 0, 100, field, "p: effects", problems);
        EXPECT_EQ(field, c.expected) << c.json;
        ASSERT_EQ(problems.size(), c.reported ? 1u : 0u) << c.json;
        if (c.reported) {
            EXPECT_EQ(problems[0], "p: effects: 'k' debe ser un entero entre 0 y 100");
        }
    }
}

// One root and one problem list serve all the calls, so the order of the calls is also the order
// of the expected lines.
TEST(RuleValues, OtherFormsOfTheFamily)
{
    const data::JsonValue root = ParseJsonText(R"({"a": 12.9, "b": -12.9, "c": 1e300, "d": 3.5, "e": 2e6, "f": 7})");
    game::ProblemList problems;

    std::int32_t truncated = 1;
    game::ReadRuleTruncated(root, "a", 0, 100, truncated, "p", problems);
    EXPECT_EQ(truncated, 12);
    // Truncation goes towards zero: -12.9 gives -12, where rounding down would give -13.
    game::ReadRuleTruncated(root, "b", -100, 100, truncated, "p", problems);
    EXPECT_EQ(truncated, -12);
    // 1e300 is inside these bounds but cannot be held in 32 bits, so it is still refused: the
    // field keeps -12 from the call before, and the first expected line comes from here.
    game::ReadRuleTruncated(root, "c", 0, 1e308, truncated, "p", problems);
    EXPECT_EQ(truncated, -12);

    double wide = 0;
    // Same key and bounds as the refused call above; a double can hold the value, so it is
    // accepted without a line.
    game::ReadRuleDouble(root, "c", 0, 1e308, wide, "p", problems);
    EXPECT_EQ(wide, 1e300);

    std::int32_t word = 5;
    // 3.5 is in range but not whole, so the 5 stays. The upper bound 0.5e1 appears in the message
    // as plain 5.
    game::ReadRuleWordInteger(root, "d", 0, 0.5e1, word, "p", problems);
    EXPECT_EQ(word, 5);

    float printed = 1.0f;
    // The printf forms return whether the value was taken, and their prefix brings its own colon
    // and space. They also print bounds differently: 1000000 appears as 1e+06 here, but in full
    // from FormatRuleBound.
    EXPECT_FALSE(game::ReadRulePrintfNumber(root, "e", 0, 1000000, printed, "p: ", problems));
    EXPECT_TRUE(game::ReadRulePrintfNumber(root, "f", 0, 1000000, printed, "p: ", problems));
    EXPECT_EQ(printed, 7.0f);

    std::int32_t whole = 2;
    EXPECT_TRUE(game::ReadRulePrintfTruncated(root, "a", 0, 36, whole, "p: ", problems));
    EXPECT_EQ(whole, 12);
    EXPECT_FALSE(game::ReadRulePrintfTruncated(root, "c", 0, 36, whole, "p: ", problems));
    EXPECT_EQ(whole, 12);

    const game::ProblemList expected = {
        "p: 'c' debe ser un número entre 0 y 1e+308",
        "p: 'd' debe ser un entero entre 0 y 5",
        "p: 'e' debe estar entre 0 y 1e+06; se usa el valor por defecto",
        "p: 'c' debe estar entre 0 y 36; se usa el valor por defecto",
    };
    // Comparing the whole list also proves that the accepted reads added nothing.
    EXPECT_EQ(problems, expected);
}

// Whole bounds print all their digits, as 1000000 does, and fractions print the shortest form,
// 0.95. 1e300 is whole too, yet it keeps its exponent.
TEST(RuleValues, BoundsPrintWholeOrShortest)
{
    EXPECT_EQ(game::FormatRuleBound(0), "0");
    EXPECT_EQ(game::FormatRuleBound(1), "1");
    EXPECT_EQ(game::FormatRuleBound(-40), "-40");
    EXPECT_EQ(game::FormatRuleBound(1000000), "1000000");
    EXPECT_EQ(game::FormatRuleBound(0.95), "0.95");
    EXPECT_EQ(game::FormatRuleBound(0.01), "0.01");
    EXPECT_EQ(game::FormatRuleBound(0.5), "0.5");
    EXPECT_EQ(game::FormatRuleBound(1e300), "1e+300");
}

TEST(RuleValues, FileSkeletonReportsOneLineWithTheFallback)
{
    TempFolder folder;
    const std::string fallback = "; reglas de combate por defecto";
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
        std::string problem;  // after the display name
    };
    // An opening brace, spaces and a closing brace make a valid empty object of exactly the cap's
    // size. One more trailing space is still valid JSON, so only the size can cause the refusal.
    std::string atCap(game::kRuleFileCapBytes, ' ');
    atCap.front() = '{';
    atCap.back() = '}';
    std::string overCap = atCap + " ";
    const Case cases[] = {
        {"ok.json", R"({"a": 1})", true, ""},
        {"cap.json", atCap, true, ""},
        {"over.json", overCap, false, ": no se pudo leer" + fallback},
        {"array.json", "[1, 2]", false, ": se esperaba un objeto" + fallback},
        {"broken.json", "{\n  \"a\": 1,\n}", false, ""},
        {"huge.json", R"({"a": 1e400})", false, ""},
    };
    for (const Case& c : cases) {
        const std::string path = folder.File(c.name);
        ASSERT_TRUE(WriteBytes(path, c.bytes));
        data::JsonValue root;
        game::ProblemList problems;
        // The path is passed twice, as the file to open and as the name shown, which is why the
        // expected lines begin with it.
        EXPECT_EQ(game::LoadRuleFileObject(path, path, fallback, root, problems), c.read) << c.name;
        if (c.read) {
            EXPECT_TRUE(problems.empty()) << c.name;
            EXPECT_EQ(root.kind, data::kJsonObject);
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.name;
        if (!c.problem.empty()) {
            EXPECT_EQ(problems[0], path + c.problem);
        } else {
            // A parse failure names the reader's line and column, then its message.
            data::JsonValue again;
            data::JsonError error;
            // The position and message are not written into the table; a second read through
            // ReadRuleFile supplies them. 1e400, too large for a double, counts as a parse failure
            // just like the trailing comma.
            EXPECT_EQ(game::ReadRuleFile(path, again, error), game::RuleFileRead::kUnparsable);
            EXPECT_GE(error.line, 1);
            EXPECT_EQ(problems[0], path + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) +
                                       ": " + error.message + fallback);
        }
    }

    data::JsonValue root;
    game::ProblemList problems;
    // A missing file and a folder in place of a file both return false without a line, so the
    // return value is the only sign of them.
    EXPECT_FALSE(game::LoadRuleFileObject(folder.File("missing.json"), "x", fallback, root, problems));
    EXPECT_FALSE(game::LoadRuleFileObject(folder.Path().string(), "x", fallback, root, problems));
    EXPECT_TRUE(problems.empty());
}

}  // namespace
