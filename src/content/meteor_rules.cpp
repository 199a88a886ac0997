/*
 * Reads the meteor file over rules that already hold usable values. One table ties each JSON key
 * to its field and its range, and a single loop applies it, so a key that is absent or refused
 * leaves its field as it was. The list of core blocks is handled apart, after the numbers, and
 * replaces the old list as a whole.
 */
#include "content/meteor_rules.h"

#include <array>

#include "content/content_ids.h"
#include "content/tuning_file.h"
#include "core/file_read.h"

namespace game {

namespace {

// Serves both as the path below the data folder and as the start of the problem lines.
constexpr std::string_view kMeteorFile = "world/meteors.json";

// A float field, or the one integer field, in the order of the record.
struct MeteorKey {
    const char* key;
    // Exactly one of the two member pointers is set in each row; the loader picks the field's type
    // by testing `integer` for null.
    float MeteorRules::*number;
    std::int32_t MeteorRules::*integer;
    double low;
    double high;
};

constexpr MeteorKey Number(const char* key, float MeteorRules::*field, double low, double high)
{
    return {key, field, nullptr, low, high};
}

const std::array<MeteorKey, 12> kMeteorKeys = {{
    Number("checkMinutes", &MeteorRules::checkMinutes, 0.1, 600),
    Number("chance", &MeteorRules::chance, 0, 1),
    {"minDanger", nullptr, &MeteorRules::minDanger, 1, 500},
    Number("showerSeconds", &MeteorRules::showerSeconds, 1, 600),
    Number("perShower", &MeteorRules::perShower, 1, 100),
    Number("furySeconds", &MeteorRules::furySeconds, 0, 120),
    Number("warnSeconds", &MeteorRules::warnSeconds, 0.5, 10),
    Number("distanceMin", &MeteorRules::distanceMin, 0, 200),
    Number("distanceMax", &MeteorRules::distanceMax, 1, 200),
    Number("craterRadius", &MeteorRules::craterRadius, 0.5, 6),
    Number("damage", &MeteorRules::damage, 0, 100000),
    Number("hitRadius", &MeteorRules::hitRadius, 0.5, 12),
}};

}  // namespace

void LoadMeteorRules(const std::string& dataFolder, MeteorRules& rules, std::vector<std::string>& problems)
{
    data::JsonValue root;
    // The empty folder is tested first, so no path is built from it. Either failure leaves `rules`
    // untouched.
    if (dataFolder.empty() || !ReadTuningObject(JoinPath(dataFolder, kMeteorFile), kMeteorFile, root, problems)) {
        return;
    }
    for (const MeteorKey& key : kMeteorKeys) {
        double number = 0.0;
        const TuningValue taken = TakeTuningNumber(root, key.key, key.low, key.high, number);
        // A refused number adds its line and the loop goes on, so one bad key does not stop the
        // others.
        if (taken == TuningValue::kBad) {
            problems.push_back(TuningKeyProblem(kMeteorFile, key.key, " fuera de rango"));
        } else if (taken == TuningValue::kTaken && key.integer != nullptr) {
            // The fraction is dropped: 220.9 is stored as 220. The row's range of 1 to 500 keeps
            // the cast within 32 bits.
            rules.*key.integer = static_cast<std::int32_t>(number);
        } else if (taken == TuningValue::kTaken) {
            rules.*key.number = static_cast<float>(number);
        }
    }
    const data::JsonValue* cores = root.Find("cores");
    if (cores == nullptr || cores->kind != data::kJsonArray) {
        return;
    }
    // From here the file's list wins: an empty one, or one with only unknown names, leaves no
    // cores, and the previous blocks do not come back.
    rules.cores.clear();
    for (const data::JsonValue& element : cores->values) {
        const std::string name = element.kind == data::kJsonString ? element.text : std::string();
        BlockId block = 0;
        if (FindBlockByName(name, block)) {
            rules.cores.push_back(block);
        } else {
            problems.push_back(std::string(kMeteorFile) + ": 'cores' nombra '" + name + "', que no es un bloque");
        }
    }
}

}  // namespace game
