/*
 * Builds the set of pouch items in two steps: the drops of graded blocks first, then the extra
 * names looked up in the registry. The file only adjusts the two settings that drive those steps,
 * so when it is absent or cannot be parsed both steps still run with the defaults: ores on, no
 * extras. Parse errors and unknown names are appended to the problem list and do not stop the
 * load.
 */
#include "content/pouch_rules.h"

#include "core/file_read.h"
#include "core/json_value.h"

namespace game {

namespace {

constexpr std::string_view kPouchFile = "equipment/pouch.json";

std::string PouchProblem(std::string_view message)
{
    std::string line(kPouchFile);
    line += ": ";
    line += message;
    return line;
}

}  // namespace

PouchItemSet LoadPouchRules(const std::string& path, const ItemRegistry& registry, const MiningGradeTable* grades,
                            std::vector<std::string>& problems)
{
    PouchItemSet set;
    // One flag per registry item, all off; the lookups below use this same registry.
    set.bits.assign(registry.Count(), false);
    bool ores = true;
    std::vector<std::string> extra;

    std::string text;
    if (FileExists(path) && ReadTextFile(path, text, kJsonFileCapBytes)) {
        data::JsonValue root;
        data::JsonError error;
        if (!data::ParseJson(text, root, error)) {
            problems.push_back(PouchProblem(error.message));
        } else if (root.kind == data::kJsonObject) {
            const data::JsonValue* oresValue = root.Find("ores");
            if (oresValue != nullptr && oresValue->kind == data::kJsonBool) {
                ores = oresValue->boolean;
            }
            const data::JsonValue* extraValue = root.Find("extra");
            if (extraValue != nullptr && extraValue->kind == data::kJsonArray) {
                for (const data::JsonValue& element : extraValue->values) {
                    // An element that is not a string becomes an empty name and meets the same
                    // lookup as the others.
                    extra.push_back(element.kind == data::kJsonString ? element.text : std::string());
                }
            }
        }
    }

    if (ores && grades != nullptr) {
        for (std::uint32_t block = 0; block < grades->size(); ++block) {
            if ((*grades)[block] != 0) {
                set.Set(registry.ItemForBlock(block));
            }
        }
    }
    for (const std::string& name : extra) {
        const std::uint16_t item = registry.FindByName(name);
        if (item == kNoItem) {
            problems.push_back(PouchProblem("objeto desconocido '" + name + "'"));
            continue;
        }
        set.Set(item);
    }
    return set;
}

}  // namespace game
