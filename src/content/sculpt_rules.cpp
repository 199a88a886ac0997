/*
 * Reads what each forge material gives into a table indexed by material row. LoadSculptRules walks
 * the members of "materials", finds the row of each key with FindForgeMaterial and replaces that
 * row with what ReadMaterial builds. Rows the file does not name keep what the caller's table
 * already held. A fault is reported and costs only the part it concerns, so the other members are
 * still read.
 */
#include "content/sculpt_rules.h"

#include "content/tuning_file.h"

namespace game {

namespace {

constexpr std::string_view kSculptFile = "equipment/sculpt.json";

// The item id of each forge material by number; their names and colours are the sculpt
// table's (models/draw/sculpt_cuts.h), which the forge shows and pastes with.
constexpr std::array<std::string_view, kForgeMaterialRows> kForgeMaterialItems = {
    "", "iron_velk", "wood_velk", "steel_velk", "gold_velk",
    "fire_spirit", "ice_spirit", "wind_spirit", "poison_spirit",
};

std::string MaterialProblem(std::string_view material, std::string_view message)
{
    std::string line(kSculptFile);
    line += ": '";
    line += material;
    line += "': ";
    line += message;
    return line;
}

// One member of "materials": a fresh slot from the defaults, then what the entry gives.
SculptMaterialRules ReadMaterial(std::string_view material, const data::JsonValue& entry,
                                 std::vector<std::string>& problems)
{
    // Starting from a new slot means that a part the entry leaves out returns to its default
    // instead of keeping an earlier value.
    SculptMaterialRules slot;
    const data::JsonValue* stats = entry.Find("stats");
    if (stats != nullptr && stats->kind == data::kJsonObject) {
        // Keys and values are parallel lists, so one index reads a pair. A refused stat is
        // reported and the loop goes on to the next.
        for (std::size_t i = 0; i < stats->keys.size(); ++i) {
            std::string message;
            if (!ReadStatBlock(slot.stats, stats->keys[i], stats->values[i], message)) {
                problems.push_back(MaterialProblem(material, "'" + message));
            }
        }
    }
    const data::JsonValue* effects = entry.Find("effects");
    if (effects != nullptr && effects->kind == data::kJsonArray) {
        std::string message;
        if (!ParseEffectList(*effects, slot.effects, message)) {
            problems.push_back(MaterialProblem(material, message));
        }
    }
    const data::JsonValue* scale = entry.Find("scaleValue");
    if (scale != nullptr && scale->kind == data::kJsonBool) {
        slot.scaleValue = scale->boolean;
    }
    return slot;
}

}  // namespace

// The scan starts at row 1, which leaves 0 free to mean no match: "gold_velk" gives 4. The row
// also indexes the rules table, so the order of the names fixes which slot a material fills.
std::size_t FindForgeMaterial(std::string_view itemId)
{
    for (std::size_t row = 1; row < kForgeMaterialRows; ++row) {
        if (kForgeMaterialItems[row] == itemId) {
            return row;
        }
    }
    return 0;
}

void LoadSculptRules(const std::string& path, SculptRules& rules, std::vector<std::string>& problems)
{
    data::JsonValue root;
    if (!ReadTuningObject(path, kSculptFile, root, problems)) {
        return;
    }
    const data::JsonValue* materials = root.Find("materials");
    if (materials == nullptr || materials->kind != data::kJsonObject) {
        problems.push_back(std::string(kSculptFile) + ": falta 'materials'");
        return;
    }
    for (std::size_t i = 0; i < materials->keys.size(); ++i) {
        const std::string& key = materials->keys[i];
        const data::JsonValue& entry = materials->values[i];
        const std::size_t row = FindForgeMaterial(key);
        // An unknown name and a known name whose value is not an object share one message. Row 0
        // is refused here, so the file can never write to the slot that stands for no material.
        if (row == 0 || entry.kind != data::kJsonObject) {
            problems.push_back(TuningKeyProblem(kSculptFile, key, " no es un material de la forja"));
            continue;
        }
        // A material named twice ends with its last entry alone.
        rules.materials[row] = ReadMaterial(key, entry, problems);
    }
}

}  // namespace game
