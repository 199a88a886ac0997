/*
 * Fills an IncursionGroupTuning from one JSON file; a key whose value is not taken leaves its
 * field as the caller passed it. The loader runs a table of ranged float keys, then the slot count
 * with its own truncation, then passes the reward object to a helper that turns item names into
 * ids. Bad values add a line to the caller's problem list and the load goes on with the next key.
 */
#include "content/incursion_groups.h"

#include <array>
#include <cmath>
#include <limits>

#include "content/item_registry.h"
#include "content/tuning_file.h"
#include "core/file_read.h"

namespace game {

namespace {

constexpr std::string_view kIncursionFile = "world/incursions.json";

// The pointer to member ties a JSON key to the float it fills, so one loop serves the whole table
// and another ranged float needs only its field and a row.
struct GroupKey {
    const char* key;
    float IncursionGroupTuning::*number;
    double low;
    double high;
};

constexpr std::array<GroupKey, 3> kGroupKeys = {{
    {"groupHealth", &IncursionGroupTuning::groupHealth, 0, 10},
    {"groupHealthMax", &IncursionGroupTuning::groupHealthMax, 1, 50},
    {"groupRadius", &IncursionGroupTuning::groupRadius, 8, 1024},
}};

constexpr double kMaxRelicSlots = 27.0;
// Given as both bounds of the slot count, it leaves the range decision to the test that follows
// the truncation.
constexpr double kAnyNumber = std::numeric_limits<double>::max();

void ReadRewards(const data::JsonValue& rewards, const ItemRegistry& items, IncursionGroupTuning& tuning,
                 std::vector<std::string>& problems)
{
    for (std::size_t i = 0; i < rewards.keys.size(); ++i) {
        const data::JsonValue& list = rewards.values[i];
        // A value that is not a list is passed over without a problem line.
        if (list.kind != data::kJsonArray) {
            continue;
        }
        const std::string& name = rewards.keys[i];
        for (const data::JsonValue& element : list.values) {
            const std::string id = element.kind == data::kJsonString ? element.text : std::string();
            const std::uint16_t item = items.FindByName(id);
            if (item == kNoItem) {
                problems.push_back(std::string(kIncursionFile) + ": el botín de '" + name + "' nombra '" + id +
                                   "', que no existe");
                continue;
            }
            // The list is created by its first known item, so a name whose items are all unknown
            // gets no entry here. Ids are appended: repeats stay, and loading twice into the same
            // tuning lengthens the lists.
            tuning.rewards[name].push_back(item);
        }
    }
}

}  // namespace

void LoadIncursionGroups(const std::string& dataFolder, const ItemRegistry& items, IncursionGroupTuning& tuning,
                         std::vector<std::string>& problems)
{
    if (dataFolder.empty()) {
        return;
    }
    data::JsonValue root;
    data::JsonError error;
    if (ReadTuningFile(JoinPath(dataFolder, kIncursionFile), root, error) != TuningFileRead::kRead) {
        return;
    }
    const auto report = [&problems](std::string_view key) {
        problems.push_back(TuningKeyProblem(kIncursionFile, key, " fuera de rango"));
    };
    for (const GroupKey& key : kGroupKeys) {
        double number = 0.0;
        const TuningValue taken = TakeTuningNumber(root, key.key, key.low, key.high, number);
        if (taken == TuningValue::kTaken) {
            tuning.*key.number = static_cast<float>(number);
        } else if (taken == TuningValue::kBad) {
            report(key.key);
        }
    }
    // The slot count is truncated before its range test, so 27.8 still gives 27 slots.
    double slots = 0.0;
    TuningValue taken = TakeTuningNumber(root, "relicSlots", -kAnyNumber, kAnyNumber, slots);
    if (taken == TuningValue::kTaken) {
        // Truncation goes toward zero, so -0.5 also passes and gives 0 slots, while 28 is refused
        // and leaves the field unchanged.
        slots = std::trunc(slots);
        taken = slots >= 0.0 && slots <= kMaxRelicSlots ? taken : TuningValue::kBad;
    }
    if (taken == TuningValue::kTaken) {
        tuning.relicSlots = static_cast<std::int32_t>(slots);
    } else if (taken == TuningValue::kBad) {
        report("relicSlots");
    }
    const data::JsonValue* rewards = root.Find("rewards");
    if (rewards != nullptr && rewards->kind == data::kJsonObject) {
        ReadRewards(*rewards, items, tuning, problems);
    }
}

}  // namespace game
