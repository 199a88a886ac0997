/*
 * Turns a creature's tame object into a TameDefinition, checking the food first, then the bites,
 * then the optional mount. Each fault writes one message and returns at once. Since present is set
 * only on the two successful exits, a caller can tell a complete definition from one left half
 * filled.
 */
#include "models/definitions/tame_section.h"

#include <cmath>

#include "content/item_registry.h"
#include "models/definitions/section_reading.h"

namespace game {

bool ReadTameNumber(const data::JsonValue& object, std::string_view key, double min, double max, float& out,
                    std::string& error)
{
    const data::JsonValue* value = object.Find(key);
    if (value == nullptr) {
        return true;
    }
    // The range test is a negated "inside", so a NaN fails it too.
    if (value->kind != data::kJsonNumber || !(value->number >= min && value->number <= max)) {
        error = RangeMessage("tame", key, min, max);
        return false;
    }
    out = static_cast<float>(value->number);
    return true;
}

bool ParseTameSection(const data::JsonValue& tame, const ItemRegistry* items, TameDefinition& out,
                      std::string& error)
{
    out = TameDefinition{};
    if (tame.kind != data::kJsonObject) {
        error = "'tame' debe ser un objeto {...}";
        return false;
    }
    if (const std::string* key = FirstUnknownKey(tame, {"food", "bites", "mount"})) {
        error = "'tame." + *key + "' no existe";
        return false;
    }
    const data::JsonValue* food = tame.Find("food");
    out.food = food != nullptr && food->kind == data::kJsonString ? food->text : std::string();
    if (out.food.empty()) {
        error = "'tame' necesita 'food' (el objeto que la doma)";
        return false;
    }
    // 0xFFFF means the name was not found, and it is also the field's default, so without a
    // registry foodItem stays 0xFFFF.
    if (items != nullptr) {
        out.foodItem = items->FindByName(out.food);
        if (out.foodItem == 0xFFFF) {
            error = "'tame.food': el objeto '" + out.food + "' no existe";
            return false;
        }
    }
    float bites = 1.0f;
    if (!ReadTameNumber(tame, "bites", 1.0, 10.0, bites, error)) {
        return false;
    }
    // The range check lets 2.5 through and the cast below would cut it to 2; comparing with the
    // floor refuses it.
    if (bites != std::floor(bites)) {
        error = "'tame.bites' debe ser un entero de 1 a 10";
        return false;
    }
    out.bites = static_cast<std::uint8_t>(bites);
    const data::JsonValue* mount = tame.Find("mount");
    if (mount == nullptr) {
        out.present = true;
        return true;
    }
    if (mount->kind != data::kJsonObject) {
        error = "'tame.mount' debe ser un objeto {...}";
        return false;
    }
    if (const std::string* key = FirstUnknownKey(*mount, {"speed", "jump", "seat"})) {
        error = "'tame.mount." + *key + "' no existe";
        return false;
    }
    // Reading stops at the first bad key, and absent keys keep 1.8, 1.0 and 1.0. The prefix marks
    // the fault as the mount's, since ReadTameNumber names the key only as "tame.speed".
    if (!ReadTameNumber(*mount, "speed", 0.5, 5.0, out.speed, error) ||
        !ReadTameNumber(*mount, "jump", 0.5, 3.0, out.jump, error) ||
        !ReadTameNumber(*mount, "seat", 0.3, 5.0, out.seat, error)) {
        error = "montura: " + error;
        return false;
    }
    out.mount = true;
    out.present = true;
    return true;
}

}  // namespace game
