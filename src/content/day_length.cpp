/*
 * Reads the day length and the sleep rules from one optional JSON file. LoadWorldTime handles
 * `dayMinutes` first, then the ranged sleep keys through a table, then the storm switch. Ranged
 * values that are absent or bad leave the caller's fields as they were, so those must hold their
 * defaults before the call.
 */
#include "content/day_length.h"

#include <array>

#include "content/tuning_file.h"
#include "core/file_read.h"

namespace game {

namespace {

constexpr std::string_view kTimeFile = "world/time.json";
constexpr double kMinDayMinutes = 1.0;
constexpr double kMaxDayMinutes = 1440.0;
constexpr float kSecondsPerMinute = 60.0f;

struct SleepKey {
    const char* key;
    float SleepRules::*field;
    double low;
    double high;
};

constexpr std::array<SleepKey, 3> kSleepKeys = {{
    {"sleepFrom", &SleepRules::sleepFrom, 0, 24},
    {"wakeAt", &SleepRules::wakeAt, 0, 24},
    {"sleepFadeSeconds", &SleepRules::sleepFadeSeconds, 0.2, 10},
}};

}  // namespace

void LoadWorldTime(const std::string& dataFolder, float& daySeconds, SleepRules& sleep,
                   std::vector<std::string>& problems)
{
    if (dataFolder.empty()) {
        return;
    }
    data::JsonValue root;
    data::JsonError error;
    const TuningFileRead read = ReadTuningFile(JoinPath(dataFolder, kTimeFile), root, error);
    if (read == TuningFileRead::kSkipped) {
        return;
    }
    // A file that is no object is told once, with the day length's own line.
    const bool isObject = read == TuningFileRead::kRead;
    double minutes = 0.0;
    // `isObject` is tested first, so a file that is no object falls to the same message as an
    // absent or out-of-range `dayMinutes`.
    if (isObject && TakeTuningNumber(root, "dayMinutes", kMinDayMinutes, kMaxDayMinutes, minutes) ==
                        TuningValue::kTaken) {
        // 20 minutes become 20 * 60 = 1200 seconds.
        daySeconds = static_cast<float>(minutes) * kSecondsPerMinute;
    } else {
        problems.push_back(
            TuningKeyProblem(kTimeFile, "dayMinutes", " debe ser un número de 1 a 1440; se usan 20"));
    }
    if (!isObject) {
        return;
    }
    for (const SleepKey& key : kSleepKeys) {
        double number = 0.0;
        const TuningValue taken = TakeTuningNumber(root, key.key, key.low, key.high, number);
        // Unlike `dayMinutes`, an absent sleep key adds no message.
        if (taken == TuningValue::kTaken) {
            sleep.*key.field = static_cast<float>(number);
        } else if (taken == TuningValue::kBad) {
            problems.push_back(TuningKeyProblem(kTimeFile, key.key, " fuera de rango; se usa el de siempre"));
        }
    }
    if (const data::JsonValue* storm = root.Find("sleepInStorm")) {
        // Only a literal false turns this off: a number or a string counts as true, and an absent
        // key changes nothing.
        sleep.sleepInStorm = storm->kind != data::kJsonBool || storm->boolean;
    }
}

}  // namespace game
