/*
 * Reads economy rule files and their numbers, turning each failure into a problem line that starts
 * with the file's display name. A loader first gets its root object from ReadEconomyFile, then
 * passes one EconomyFileContext through the number readers, which clear its all-valid flag on a
 * bad value and leave the field alone. Two conversion helpers clamp a double before narrowing it.
 */
#include "rules/economy_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

bool ReadEconomyFile(std::string_view displayName, const std::string& path, data::JsonValue& root,
                     ProblemList& problems)
{
    data::JsonError error;
    switch (ReadRuleFile(path, root, error)) {
    case RuleFileRead::kRead:
        return true;
    // A missing file is a failure here, with the same line as an unreadable one.
    case RuleFileRead::kMissing:
    case RuleFileRead::kUnreadable:
        problems.push_back(std::string(displayName) + ": no se pudo leer");
        return false;
    case RuleFileRead::kUnparsable:
        problems.push_back(FormatRuleParseProblem(displayName, error, {}));
        return false;
    case RuleFileRead::kNotObject:
        break;
    }
    data::JsonError notObject;
    notObject.message = "se esperaba un objeto";
    problems.push_back(FormatRuleParseProblem(displayName, notObject, {}));
    // Drops the parsed value, so the caller is not left with a root of the wrong kind.
    root = data::JsonValue();
    return false;
}

void ReportEconomyProblem(EconomyFileContext& context, std::string_view text)
{
    std::string line(context.displayName);
    line += ": ";
    line += text;
    context.problems.push_back(std::move(line));
    context.allValid = false;
}

void ReadEconomyNumber(EconomyFileContext& context, const data::JsonValue& object, const char* key, float& field,
                       double lower, double upper, std::string_view prefix)
{
    std::string fullPrefix(context.displayName);
    fullPrefix += ": ";
    fullPrefix += prefix;
    if (!ReadRulePrintfNumber(object, key, lower, upper, field, fullPrefix, context.problems)) {
        context.allValid = false;
    }
}

void ReadEconomyWholeNumber(EconomyFileContext& context, const data::JsonValue& object, const char* key,
                            std::int32_t& field, double lower, double upper, std::string_view prefix)
{
    // An absent key adds no line, so without this early return the test below would take it for a
    // success and overwrite the field with 0.
    if (object.Find(key) == nullptr) {
        return;
    }
    float value = 0.0f;
    const std::size_t linesBefore = context.problems.size();
    ReadEconomyNumber(context, object, key, value, lower, upper, prefix);
    if (context.problems.size() == linesBefore) {
        field = TruncateToInt32(value);  // within the bounds, so within 32 bits
    }
}

float NarrowToFloat(double value)
{
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    if (std::isnan(value)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // Clamped first, because converting a double beyond the float range is undefined.
    return static_cast<float>(std::clamp(value, -kFloatMax, kFloatMax));
}

std::int32_t TruncateToInt32(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // Both limits are exact as doubles, so the cast cannot overflow: 3e9 gives 2147483647, and
    // -2.9 gives -2.
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, kLow, kHigh)));
}

}  // namespace game
