/*
 * Applies the overrides of a JSON object to a CombatJuice record by walking a table of keys, each
 * tied to one member. Switches are looked up and checked here, while numbers go through
 * TakeTuningNumber with the row's range. A bad value leaves its field alone and adds a line, and
 * the remaining keys are still read.
 */
#include "content/combat_juice.h"

#include <array>

#include "content/tuning_file.h"

namespace game {

namespace {

constexpr std::string_view kJuiceFile = "combat/juice.json";

// A switch (`flag`) or a ranged float (`number`), in the order of the record.
struct JuiceKey {
    const char* key;
    // Each row sets either `flag` or `number` and leaves the other null; a non-null `flag` decides
    // how the loader reads the key.
    bool CombatJuice::*flag;
    float CombatJuice::*number;
    // The range counts only for numbers; switch rows carry 0 and 0, which are not read.
    double low;
    double high;
};

const std::array<JuiceKey, 9> kJuiceKeys = {{
    {"enabled", &CombatJuice::enabled, nullptr, 0, 0},
    {"hitstopSeconds", nullptr, &CombatJuice::hitstopSeconds, 0, 0.3},
    {"heavyCooldown", nullptr, &CombatJuice::heavyCooldown, 0, 10},
    {"hitstopOnCrit", &CombatJuice::hitstopOnCrit, nullptr, 0, 0},
    {"shakeSeconds", nullptr, &CombatJuice::shakeSeconds, 0, 2},
    {"shakeHit", nullptr, &CombatJuice::shakeHit, 0, 1},
    {"shakeHeavy", nullptr, &CombatJuice::shakeHeavy, 0, 1},
    {"shakeHurt", nullptr, &CombatJuice::shakeHurt, 0, 1},
    {"shakeExplosion", nullptr, &CombatJuice::shakeExplosion, 0, 1},
}};

}  // namespace

void LoadCombatJuice(const std::string& path, CombatJuice& juice, std::vector<std::string>& problems)
{
    data::JsonValue root;
    if (!ReadTuningObject(path, kJuiceFile, root, problems)) {
        return;
    }
    for (const JuiceKey& key : kJuiceKeys) {
        if (key.flag != nullptr) {
            const data::JsonValue* value = root.Find(key.key);
            if (value == nullptr) {
                continue;
            }
            // Only a JSON true or false is accepted: 1 or "true" adds a problem line and the
            // switch keeps its value.
            if (value->kind == data::kJsonBool) {
                juice.*key.flag = value->boolean;
            } else {
                problems.push_back(TuningKeyProblem(kJuiceFile, key.key, " debe ser true o false"));
            }
            continue;
        }
        double number = 0.0;
        const TuningValue taken = TakeTuningNumber(root, key.key, key.low, key.high, number);
        if (taken == TuningValue::kTaken) {
            juice.*key.number = static_cast<float>(number);
        } else if (taken == TuningValue::kBad) {
            problems.push_back(TuningKeyProblem(kJuiceFile, key.key, " fuera de rango; se usa el de siempre"));
        }
    }
}

}  // namespace game
