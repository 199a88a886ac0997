/*
 * Takes four travel numbers from an object nested in the experience file. A table pairs each key
 * with a struct member and an upper limit, and one loop looks the key up, clamps it and stores it
 * through the member pointer.
 */
#include "content/travel_values.h"

#include <algorithm>
#include <array>

#include "content/tuning_file.h"

namespace game {

namespace {

struct TravelKey {
    const char* key;
    float TravelRules::*field;
    float high;
};

// Each clamped to [0, high].
constexpr std::array<TravelKey, 4> kTravelKeys = {{
    {"base", &TravelRules::base, 5.0f},
    {"per100", &TravelRules::per100, 5.0f},
    {"max", &TravelRules::max, 50.0f},
    {"cooldownSeconds", &TravelRules::cooldownSeconds, 86400.0f},
}};

}  // namespace

void LoadTravelValues(const std::string& path, TravelRules& travel)
{
    data::JsonValue root;
    data::JsonError error;
    if (ReadTuningFile(path, root, error) != TuningFileRead::kRead) {
        return;
    }
    const data::JsonValue* values = root.Find("travel");
    if (values == nullptr || values->kind != data::kJsonObject) {
        return;
    }
    for (const TravelKey& key : kTravelKeys) {
        const data::JsonValue* value = values->Find(key.key);
        float number = travel.*key.field;
        // The self-comparison is false for not-a-number, which std::clamp would pass through
        // unchanged.
        if (value != nullptr && value->kind == data::kJsonNumber && value->number == value->number) {
            // Clamping as a double comes first, so 1e300 becomes the limit before it is narrowed
            // to float.
            number = static_cast<float>(std::clamp(value->number, 0.0, static_cast<double>(key.high)));
        }
        // Also runs for an absent or non-numeric key, so a value the caller passed in is brought
        // into range too.
        travel.*key.field = std::clamp(number, 0.0f, key.high);
    }
}

}  // namespace game
