/*
 * Turns the rules JSON into a HordeRules value by filling a working copy that starts from the
 * defaults and moving it to the caller only when all checks passed. The numeric keys run through
 * one table of ranges and member pointers, the size curve through its own reader. A bad value does
 * not stop the run, so one load can report several faults, while an unreadable or unparsable file
 * ends it at once.
 */
#include "creatures/hordes/horde_rules.h"

#include <cstdio>

#include "core/file_read.h"
#include "core/json_value.h"

namespace creatures {

namespace {

constexpr std::size_t kProblemTextCap = 159;
constexpr double kLowestCurveLevel = 1.0;
constexpr double kHighestCurveLevel = 500.0;
constexpr double kFewestCurveUnits = 1.0;
constexpr double kMostCurveUnits = 4000.0;

// The numeric keys in the order they are checked, with their ranges. The three whole-number
// fields are read as numbers and truncated toward zero.
struct RuleKey {
    std::string_view key;
    double low;
    double high;
    // Each row sets exactly one of the two member pointers. LoadHordeRules takes a null `number`
    // to mean that `whole` is valid, so a row with both null would dereference a null member
    // pointer.
    float HordeRules::*number;
    std::int32_t HordeRules::*whole;
};

constexpr RuleKey kRuleKeys[] = {
    {"maxUnits", 1, 16000, nullptr, &HordeRules::maxUnits},
    {"rangedInterval", 0.2, 30, &HordeRules::rangedInterval, nullptr},
    {"rangedWindup", 0, 5, &HordeRules::rangedWindup, nullptr},
    {"rangeFactor", 0.2, 1, &HordeRules::rangeFactor, nullptr},
    {"spawnDistance", 2, 120, &HordeRules::spawnDistance, nullptr},
    {"spawnSpread", 1, 64, &HordeRules::spawnSpread, nullptr},
    {"speedJitter", 0, 0.9, &HordeRules::speedJitter, nullptr},
    {"veteranChance", 0, 1, &HordeRules::veteranChance, nullptr},
    {"reach", 0.5, 8, &HordeRules::reach, nullptr},
    {"attackInterval", 0.1, 30, &HordeRules::attackInterval, nullptr},
    {"windup", 0, 5, &HordeRules::windup, nullptr},
    {"separation", 0.1, 4, &HordeRules::separation, nullptr},
    {"pushStrength", 0, 50, &HordeRules::pushStrength, nullptr},
    {"fieldRadius", 8, 128, nullptr, &HordeRules::fieldRadius},
    {"fieldRefresh", 0.05, 5, &HordeRules::fieldRefresh, nullptr},
    {"floorRefresh", 0.2, 30, &HordeRules::floorRefresh, nullptr},
    {"seekDistance", 0, 16, nullptr, &HordeRules::seekDistance},
    {"farDistance", 4, 256, &HordeRules::farDistance, nullptr},
    {"farStep", 0, 1, &HordeRules::farStep, nullptr},
    {"drawDistance", 8, 512, &HordeRules::drawDistance, nullptr},
    {"animDistance", 0, 512, &HordeRules::animDistance, nullptr},
    {"roomCap", 1, 4000, &HordeRules::roomCap, nullptr},
    {"bossEscort", 0, 1, &HordeRules::bossEscort, nullptr},
    {"spawnClearance", 0, 32, &HordeRules::spawnClearance, nullptr},
};

bool ReadCountCurve(const data::JsonValue& value, std::vector<HordeCountPoint>& out)
{
    // An empty array is refused, so a curve that was read holds at least one point.
    if (!value.IsArray() || value.Items().size() == 0) return false;
    std::vector<HordeCountPoint> curve;
    for (const data::JsonValue& point : value.Items()) {
        if (!point.IsArray() || point.Items().size() != 2) return false;
        const data::JsonValue& level = point.Items()[0];
        const data::JsonValue& units = point.Items()[1];
        if (!level.IsNumber() || !units.IsNumber()) return false;
        if (level.number < kLowestCurveLevel || level.number > kHighestCurveLevel) return false;
        if (units.number < kFewestCurveUnits || units.number > kMostCurveUnits) return false;
        // Levels must rise strictly: [[10, 50], [10, 80]] is refused at its second point.
        if (!curve.empty() && !(level.number > static_cast<double>(curve.back().level))) return false;
        curve.push_back({static_cast<std::int32_t>(level.number), static_cast<float>(units.number)});
    }
    // Written only after the last point passed, so a refused curve leaves `out` as it was.
    out = std::move(curve);
    return true;
}

}  // namespace

void InitHordeRules(HordeRules& rules) { rules = HordeRules{}; }

bool ReadCheckedNumber(const data::JsonValue& object, std::string_view key, double low, double high,
                       float& destination, std::string_view label, std::vector<std::string>& problems)
{
    const data::JsonValue* value = object.Find(key);
    if (value == nullptr) return true;
    // Both ends of the range are allowed, and the test runs on the double before it is narrowed to
    // float.
    if (value->IsNumber() && value->number >= low && value->number <= high) {
        destination = static_cast<float>(value->number);
        return true;
    }
    char line[kProblemTextCap + 1];
    // The views need not end in a zero byte, hence the explicit lengths; snprintf cuts a longer
    // message to the buffer and still terminates it.
    std::snprintf(line, sizeof line, "%.*s: '%.*s' debe ser un número entre %g y %g", static_cast<int>(label.size()),
                  label.data(), static_cast<int>(key.size()), key.data(), low, high);
    problems.emplace_back(line);
    return false;
}

bool LoadHordeRules(const std::string& path, HordeRules& rules, std::vector<std::string>& problems)
{
    const std::string label(kHordeRulesLabel);
    std::string text;
    if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
        problems.push_back(label + ": no se pudo leer");
        return false;
    }
    data::JsonValue root;
    data::JsonError error;
    if (!data::ParseJson(text, root, error)) {
        problems.push_back(label + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
                           error.message);
        return false;
    }
    // A key missing from the file therefore ends at its default, not at the value `rules` held
    // before the call.
    HordeRules working;
    InitHordeRules(working);
    bool allPassed = true;
    if (const data::JsonValue* curve = root.Find("countByLevel"); curve != nullptr) {
        if (!ReadCountCurve(*curve, working.countByLevel)) {
            problems.push_back(label +
                               ": 'countByLevel' debe ser [[nivel, unidades], ...] con niveles 1-500 en orden "
                               "creciente y entre 1 y 4000 unidades");
            allPassed = false;
        }
    }
    for (const RuleKey& entry : kRuleKeys) {
        if (entry.number != nullptr) {
            // The call stands left of && so that it runs even after an earlier failure; the other
            // way round, later faults would go unreported.
            allPassed = ReadCheckedNumber(root, entry.key, entry.low, entry.high, working.*entry.number, label,
                                          problems) && allPassed;
            continue;
        }
        // Whole fields pass through a float to share the same check. It starts with the current
        // value, so an absent key writes the same number back, and 12.9 is stored as 12.
        float number = static_cast<float>(working.*entry.whole);
        if (ReadCheckedNumber(root, entry.key, entry.low, entry.high, number, label, problems))
            working.*entry.whole = static_cast<std::int32_t>(number);
        else
            allPassed = false;
    }
    if (!allPassed) return false;
    rules = std::move(working);
    return true;
}

}  // namespace creatures
