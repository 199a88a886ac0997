/*
 * Turns an optional JSON rule file into checked values, with every fault worded in Spanish for the
 * caller's list. A load passes through ReadRuleFile, which sorts the outcome into a RuleFileRead,
 * and one of two wrappers then gives that outcome its message wording. With the root object in
 * hand, a loader calls one reader per key. The readers share two private cores that report absent,
 * stored or refused, so they differ only in accepted numbers, field type and message form. No
 * state is kept between calls; results go into the caller's root, fields and problem list.
 */
#include "rules/rule_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/file_read.h"

namespace game {
namespace {

// The kind is tested first, so a string or boolean is refused whatever its number member holds.
// NaN fails both comparisons and is refused too.
bool IsNumberBetween(const data::JsonValue& value, double lower, double upper)
{
    return value.kind == data::kJsonNumber && value.number >= lower && value.number <= upper;
}

// What a reader found under its key: nothing, a value it stored, or a value it refused.
enum class KeyRead { kAbsent, kStored, kRefused };

// Both limits are exactly representable as doubles, so comparing against them involves no
// rounding.
constexpr double kInt32Lowest = std::numeric_limits<std::int32_t>::min();
constexpr double kInt32Highest = std::numeric_limits<std::int32_t>::max();

// A number inside [lower, upper], stored as the field's type.
template <typename Field>
KeyRead ReadNumberWithin(const data::JsonValue& object, const char* key, double lower, double upper, Field& field)
{
    // A null result covers the absent key, which must stay apart from a refused value: only the
    // latter earns a problem line.
    const data::JsonValue* value = object.Find(key);
    if (value == nullptr) {
        return KeyRead::kAbsent;
    }
    if (!IsNumberBetween(*value, lower, upper)) {
        return KeyRead::kRefused;
    }
    // Reached only after the range test, so a refused value leaves the default in the field
    // untouched.
    field = static_cast<Field>(value->number);
    return KeyRead::kStored;
}

// A number inside the range cut to the 32-bit range (and whole, when `wholeOnly`),
// truncated toward zero. The range test runs first, so the conversion is always defined.
KeyRead ReadInt32Within(const data::JsonValue& object, const char* key, double lower, double upper, bool wholeOnly,
                        std::int32_t& field)
{
    const data::JsonValue* value = object.Find(key);
    if (value == nullptr) {
        return KeyRead::kAbsent;
    }
    // Narrowing the bounds here means a caller's wider range still cannot let through a number
    // that the cast below could not hold.
    const double low = std::max(lower, kInt32Lowest);
    const double high = std::min(upper, kInt32Highest);
    // The test sees the number before truncation: with bounds 0 to 10, 10.5 is refused although it
    // would truncate to 10, and -0.5 is refused although it would become 0. A value of 2.9 is
    // stored as 2, or refused when wholeOnly is set.
    if (!(wholeOnly ? IsRuleIntegerWithin(*value, low, high) : IsNumberBetween(*value, low, high))) {
        return KeyRead::kRefused;
    }
    field = static_cast<std::int32_t>(std::trunc(value->number));
    return KeyRead::kStored;
}

// The prefix comes without punctuation because the colon is added here. Prefix "a", key "b", word
// "entero" and bounds 0 and 5 give "a: 'b' debe ser un entero entre 0 y 5".
void AddBraceProblem(std::string_view prefix, const char* key, std::string_view kindWord, double lower, double upper,
                     ProblemList& problems)
{
    std::string line(prefix);
    line += ": '";
    line += key;
    line += "' debe ser un ";
    line += kindWord;
    line += " entre ";
    line += FormatRuleBound(lower);
    line += " y ";
    line += FormatRuleBound(upper);
    problems.push_back(std::move(line));
}

// Unlike the brace form, this adds no colon after the prefix, so the caller's prefix must already
// end with its separator. Bounds are cut to six significant digits, and the line itself says that
// the default is used.
void AddPrintfProblem(std::string_view prefix, const char* key, double lower, double upper, ProblemList& problems)
{
    std::string line(prefix);
    line += '\'';
    line += key;
    line += "' debe estar entre ";
    line += FormatRuleGeneral(lower);
    line += " y ";
    line += FormatRuleGeneral(upper);
    line += "; se usa el valor por defecto";
    problems.push_back(std::move(line));
}

}  // namespace

RuleFileRead ReadRuleFile(const std::string& path, data::JsonValue& root, data::JsonError& error)
{
    // Both outputs are cleared before any early return, so a caller reusing them never sees the
    // root or error of a previous file.
    root = data::JsonValue();
    error = data::JsonError();
    // Checked apart from the read so that an optional file that is simply absent is not reported
    // as unreadable.
    if (!FileExists(path)) {
        return RuleFileRead::kMissing;
    }
    std::string text;
    if (!ReadTextFile(path, text, kRuleFileCapBytes)) {
        return RuleFileRead::kUnreadable;
    }
    if (!data::ParseJson(text, root, error)) {
        // Drops whatever the parser had built before it failed; the error is kept for the caller's
        // message.
        root = data::JsonValue();
        return RuleFileRead::kUnparsable;
    }
    return root.kind == data::kJsonObject ? RuleFileRead::kRead : RuleFileRead::kNotObject;
}

std::string FormatRuleParseProblem(std::string_view displayName, const data::JsonError& error,
                                   std::string_view fallbackPhrase)
{
    std::string line(displayName);
    line += ':';
    line += std::to_string(error.line);
    line += ':';
    line += std::to_string(error.column);
    line += ": ";
    line += error.message;
    line += fallbackPhrase;
    return line;
}

// Folds the five outcomes into one bool. False therefore covers both a missing file and a faulty
// one, and only the problem list tells them apart: a missing file adds no line.
bool LoadRuleFileObject(const std::string& path, std::string_view displayName, std::string_view fallbackPhrase,
                        data::JsonValue& root, ProblemList& problems)
{
    data::JsonError error;
    switch (ReadRuleFile(path, root, error)) {
    case RuleFileRead::kMissing:
        return false;
    case RuleFileRead::kUnreadable:
        problems.push_back(std::string(displayName) + ": no se pudo leer" + std::string(fallbackPhrase));
        return false;
    case RuleFileRead::kUnparsable:
        problems.push_back(FormatRuleParseProblem(displayName, error, fallbackPhrase));
        return false;
    case RuleFileRead::kNotObject:
        problems.push_back(std::string(displayName) + ": se esperaba un objeto" + std::string(fallbackPhrase));
        return false;
    case RuleFileRead::kRead:
        return true;
    }
    return false;
}

// Returns the outcome itself, so the caller can still tell a missing file from a faulty one after
// the line has been added.
RuleFileRead LoadPositionedRuleFile(const std::string& path, std::string_view displayName, data::JsonValue& root,
                                    ProblemList& problems)
{
    data::JsonError error;
    const RuleFileRead read = ReadRuleFile(path, root, error);
    switch (read) {
    case RuleFileRead::kMissing:
    case RuleFileRead::kRead:
        break;
    case RuleFileRead::kUnreadable:
        problems.push_back(std::string(displayName) + ": no se pudo leer");
        break;
    case RuleFileRead::kUnparsable:
        // The empty fallback ends the line at the parser's message; this wording has no closing
        // phrase.
        problems.push_back(FormatRuleParseProblem(displayName, error, ""));
        break;
    case RuleFileRead::kNotObject:
        // There is no parse error to take a position from, so zeros keep the name:line:column
        // shape of the parse message.
        problems.push_back(std::string(displayName) + ":0:0: se esperaba un objeto");
        break;
    }
    return read;
}

std::string FormatRuleBound(double bound)
{
    char buffer[64];
    // Whole values print as integers; those past the 64-bit range (never a bound
    // of the rule files) keep the shortest form rather than overflow.
    constexpr double kInt64Limit = 9223372036854775808.0;
    // The integer path is needed because the shortest form of 1000000 is "1e+06". The upper limit
    // is exclusive since 2 to the 63rd itself does not fit in a signed 64-bit integer.
    if (std::isfinite(bound) && bound == std::floor(bound) && bound > -kInt64Limit && bound < kInt64Limit) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(bound));
        return std::string(buffer, result.ptr);
    }
    // Takes fractions and huge values. to_chars writes no terminator, so the string is built from
    // the returned end pointer; 64 characters are ample for the shortest form of a double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, bound);
    return std::string(buffer, result.ptr);
}

std::string FormatRuleGeneral(double number)
{
    char buffer[64];
    // Six significant digits make this differ from FormatRuleBound: 1000000 becomes "1e+06" and
    // 1234567 becomes "1.23457e+06", while 0.95 stays "0.95".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

bool IsRuleIntegerWithin(const data::JsonValue& value, double lower, double upper)
{
    // A number written as 3.0 passes and 3.5 does not, since only the value is compared, not how
    // the file spelled it.
    return IsNumberBetween(value, lower, upper) && value.number == std::floor(value.number);
}

void ReadRuleNumber(const data::JsonValue& object, const char* key, double lower, double upper, float& field,
                    std::string_view prefix, ProblemList& problems)
{
    if (ReadNumberWithin(object, key, lower, upper, field) == KeyRead::kRefused) {
        AddBraceProblem(prefix, key, "número", lower, upper, problems);
    }
}

void ReadRuleDouble(const data::JsonValue& object, const char* key, double lower, double upper, double& field,
                    std::string_view prefix, ProblemList& problems)
{
    if (ReadNumberWithin(object, key, lower, upper, field) == KeyRead::kRefused) {
        AddBraceProblem(prefix, key, "número", lower, upper, problems);
    }
}

void ReadRuleTruncated(const data::JsonValue& object, const char* key, double lower, double upper,
                       std::int32_t& field, std::string_view prefix, ProblemList& problems)
{
    if (ReadInt32Within(object, key, lower, upper, false, field) == KeyRead::kRefused) {
        AddBraceProblem(prefix, key, "número", lower, upper, problems);
    }
}

void ReadRuleInteger(const data::JsonValue& object, const char* key, std::int32_t lower, std::int32_t upper,
                     std::int32_t& field, std::string_view prefix, ProblemList& problems)
{
    // An absent key leaves here as well, silently and with the default kept.
    if (ReadInt32Within(object, key, lower, upper, true, field) != KeyRead::kRefused) {
        return;
    }
    // Built here rather than by AddBraceProblem because the bounds are already 32-bit integers and
    // print directly; the text has the same shape.
    std::string line(prefix);
    line += ": '";
    line += key;
    line += "' debe ser un entero entre ";
    line += std::to_string(lower);
    line += " y ";
    line += std::to_string(upper);
    problems.push_back(std::move(line));
}

void ReadRuleWordNumber(const data::JsonValue& object, const char* key, double lower, double upper, float& field,
                        std::string_view prefix, ProblemList& problems)
{
    ReadRuleNumber(object, key, lower, upper, field, prefix, problems);
}

// Takes double bounds where ReadRuleInteger takes 32-bit ones; the shared core cuts them to the
// 32-bit range, but the message shows them as given.
void ReadRuleWordInteger(const data::JsonValue& object, const char* key, double lower, double upper,
                         std::int32_t& field, std::string_view prefix, ProblemList& problems)
{
    if (ReadInt32Within(object, key, lower, upper, true, field) == KeyRead::kRefused) {
        AddBraceProblem(prefix, key, "entero", lower, upper, problems);
    }
}

bool ReadRulePrintfTruncated(const data::JsonValue& object, const char* key, double lower, double upper,
                             std::int32_t& field, std::string_view prefix, ProblemList& problems)
{
    // An absent key counts as success, so false means exactly that a value was present and
    // refused, and that one line was added.
    if (ReadInt32Within(object, key, lower, upper, false, field) != KeyRead::kRefused) {
        return true;
    }
    AddPrintfProblem(prefix, key, lower, upper, problems);
    return false;
}

bool ReadRulePrintfNumber(const data::JsonValue& object, const char* key, double lower, double upper, float& field,
                          std::string_view prefix, ProblemList& problems)
{
    if (ReadNumberWithin(object, key, lower, upper, field) != KeyRead::kRefused) {
        return true;
    }
    AddPrintfProblem(prefix, key, lower, upper, problems);
    return false;
}

}  // namespace game
