/*
 * Reads the kit file and adds its items to an inventory one entry at a time, in file order. A file
 * that cannot be read or parsed, or that has no "items" list, is reported and leaves the inventory
 * untouched. After that point faults are per entry, so the entries around a bad one still arrive.
 */
#include "content/starting_kit.h"

#include <cstdio>

#include "content/number_text.h"
#include "core/file_read.h"
#include "core/json_value.h"

namespace game {

namespace {

constexpr std::string_view kKitFile = "player/starting_kit.json";
constexpr double kMaxKitCount = 9999.0;

// Adds no separator, so each message brings its own; that lets a position follow the path
// directly, as in "player/starting_kit.json:3:5: ".
std::string KitProblem(std::string_view message)
{
    std::string line(kKitFile);
    line += message;
    return line;
}

}  // namespace

void LoadStartingKit(const std::string& path, const ItemRegistry& registry, Inventory& inventory,
                     std::vector<std::string>& problems)
{
    std::string text;
    // A missing file is a problem here, reported like an unreadable one.
    if (!FileExists(path) || !ReadTextFile(path, text, kJsonFileCapBytes)) {
        problems.push_back(KitProblem(": no se pudo leer"));
        return;
    }
    data::JsonValue root;
    data::JsonError error;
    if (!data::ParseJson(text, root, error)) {
        char place[32];
        std::snprintf(place, sizeof place, ":%d:%d: ", static_cast<int>(error.line), static_cast<int>(error.column));
        problems.push_back(KitProblem(place + error.message));
        return;
    }
    const data::JsonValue* items = root.Find("items");
    if (items == nullptr || items->kind != data::kJsonArray) {
        problems.push_back(KitProblem(": falta la lista 'items'"));
        return;
    }
    for (const data::JsonValue& element : items->values) {
        const data::JsonValue* idValue = element.Find("id");
        const std::string id = idValue != nullptr && idValue->kind == data::kJsonString ? idValue->text : std::string();
        const std::uint16_t item = registry.FindByName(id);
        if (item == kNoItem) {
            problems.push_back(KitProblem(": objeto desconocido '" + id + "'"));
            continue;
        }
        const data::JsonValue* countValue = element.Find("count");
        // A count that is absent or not a number means one item; only a number outside the range
        // is refused.
        const double count = countValue != nullptr && countValue->kind == data::kJsonNumber ? countValue->number : 1.0;
        // Range first: NaN and infinities fail here, before the count becomes an integer.
        if (!IsWithin(count, 1.0, kMaxKitCount)) {
            problems.push_back(KitProblem(": cantidad fuera de rango para '" + id + "'"));
            continue;
        }
        // The cast drops a fraction, so 2.9 adds 2. Nothing clears the inventory first: the kit,
        // including an id listed twice, goes on top of what is there.
        inventory.AddItems(item, static_cast<std::uint32_t>(count), registry);
    }
}

}  // namespace game
