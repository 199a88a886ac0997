/*
 * Reads an item's 'equip' value and enforces what each slot may do. ParseEquipBlock settles the
 * slot, walks the remaining keys in file order into the glider, set or stat fields, and ends with
 * CheckSlotRules. Those rules run last because a stat or 'hangGlider' may appear anywhere in the
 * object. The readers write straight into the caller's item, so a refusal leaves it partly filled.
 */
#include <array>
#include <string_view>

#include "content/content_ids.h"
#include "content/item_definition.h"
#include "content/item_reader_support.h"
#include "content/number_text.h"

namespace game {
namespace {

using item_reader::Refuse;

// Matched in this order; a slot's value is its position from 1.
constexpr std::array<std::string_view, kEquipSlotCount> kSlotNames = {
    "helmet", "chest", "legs", "boots", "ring", "wings", "offhand", "amulet", "back", "belt",
};

// A numeric glider key, its accepted range and, as a pointer to member, the field it fills.
// Checking and storing are both driven by this table.
struct GliderKey {
    std::string_view name;
    double min;
    double max;
    float ItemDefinition::*field;
};

constexpr std::array<GliderKey, 4> kGliderKeys = {{
    {"ratio", 1, 20, &ItemDefinition::gliderRatio},
    {"speed", 2, 60, &ItemDefinition::gliderSpeed},
    {"maxSpeed", 2, 120, &ItemDefinition::gliderMaxSpeed},
    {"stamina", 0, 100, &ItemDefinition::gliderStamina},
}};

// The arc an off-hand piece covers when it blocks but names no arc, in degrees.
constexpr float kDefaultBlockArcDegrees = 120.0f;

// The index is shifted by one because 0 is kNone: "ring" at index 4 becomes 5, kRing. A missing,
// non-string or unknown slot gives kNone, which the caller refuses.
EquipSlot ParseSlot(const data::JsonValue* slot)
{
    if (slot == nullptr || slot->kind != data::kJsonString) {
        return EquipSlot::kNone;
    }
    for (std::size_t i = 0; i < kSlotNames.size(); ++i) {
        if (kSlotNames[i].size() == slot->text.size() && kSlotNames[i] == slot->text) {
            return static_cast<EquipSlot>(i + 1);
        }
    }
    return EquipSlot::kNone;
}

bool IsGliderKey(std::string_view name)
{
    for (const GliderKey& key : kGliderKeys) {
        if (key.name == name) {
            return true;
        }
    }
    return false;
}

bool ReadHangGlider(const data::JsonValue& glider, ItemDefinition& item, std::string& message)
{
    if (glider.kind != data::kJsonObject) {
        return Refuse(item, "': 'equip.hangGlider' debe ser un {...}", message);
    }
    item.hasHangGlider = true;
    // Unknown names are refused before any number is read, so a misspelt key is reported instead
    // of leaving a default in place unnoticed.
    for (const std::string& name : glider.keys) {
        if (!IsGliderKey(name)) {
            return Refuse(item, "': 'equip.hangGlider." + name + "' no existe (ratio, speed, maxSpeed, stamina)",
                          message);
        }
    }
    for (const GliderKey& key : kGliderKeys) {
        const data::JsonValue* value = glider.Find(key.name);
        if (value == nullptr) {
            continue;
        }
        if (!IsNumberWithin(*value, key.min, key.max)) {
            std::string text = "': 'equip.hangGlider.";
            text += key.name;
            text += "' debe estar entre " + FormatGeneral(key.min) + " y " + FormatGeneral(key.max);
            return Refuse(item, text, message);
        }
        item.*key.field = static_cast<float>(value->number);
    }
    // Compares the final values, defaults included. A 'speed' of 40 without 'maxSpeed' is refused,
    // because the default maximum is 32; a 'maxSpeed' of 10 alone fails against the default speed
    // of 12.
    if (item.gliderSpeed > item.gliderMaxSpeed) {
        return Refuse(item, "': 'equip.hangGlider.maxSpeed' no puede ser menor que 'speed'", message);
    }
    return true;
}

// Which slot may glide and block, on the stats read.
bool CheckSlotRules(ItemDefinition& item, std::string& message)
{
    // Either stat alone counts as gliding here, which is enough to refuse a hang glider or a piece
    // outside the wings slot. Ordinary wings must have both, so 'glideFall' without 'glideSpeed'
    // is refused below.
    const bool glides = item.equipStats[StatId::kGlideFall] > 0.0f || item.equipStats[StatId::kGlideSpeed] > 0.0f;
    const bool wings = item.slot == EquipSlot::kWings;
    if (item.hasHangGlider) {
        if (!wings) {
            return Refuse(item, "': el ala delta ('hangGlider') va en la ranura de alas", message);
        }
        if (glides) {
            return Refuse(item, "': un ala delta no lleva 'glideFall' ni 'glideSpeed' (vuela con 'hangGlider')", message);
        }
    } else if (wings) {
        if (!(item.equipStats[StatId::kGlideFall] > 0.0f && item.equipStats[StatId::kGlideSpeed] > 0.0f)) {
            return Refuse(item,
                          "': las alas necesitan 'glideFall' y 'glideSpeed' (o 'hangGlider' si es un ala delta)",
                          message);
        }
    }
    if (!wings && glides) {
        return Refuse(item, "': sólo las alas planean ('glideFall', 'glideSpeed')", message);
    }
    if (item.equipStats[StatId::kBlock] > 0.0f) {
        if (item.slot != EquipSlot::kOffhand) {
            return Refuse(item, "': sólo la mano secundaria bloquea ('block')", message);
        }
        // Runs only for a piece that blocks, so an off-hand item without 'block' gets no arc
        // added.
        if (item.equipStats[StatId::kBlockArc] <= 0.0f) {
            item.equipStats[StatId::kBlockArc] = kDefaultBlockArcDegrees;
        }
    }
    return true;
}

}  // namespace

bool ParseEquipBlock(const data::JsonValue& equip, ItemDefinition& item, std::string& message)
{
    if (equip.kind != data::kJsonObject) {
        return Refuse(item, "': 'equip' debe ser un {...}", message);
    }
    item.slot = ParseSlot(equip.Find("slot"));
    if (item.slot == EquipSlot::kNone) {
        // Back and belt are accepted although the message does not name them.
        return Refuse(item, "': 'equip.slot' debe ser helmet, chest, legs, boots, amulet, ring, wings u offhand",
                      message);
    }
    // Worn pieces do not stack, so this replaces any 'maxStack' read earlier. The caller puts the
    // old value back for off-hand blocks.
    item.maxStack = 1;

    // keys and values run in parallel, so one index serves both. The slot was handled above and
    // must be skipped, or it would be taken for a stat.
    for (std::size_t i = 0; i < equip.keys.size(); ++i) {
        const std::string& key = equip.keys[i];
        const data::JsonValue& value = equip.values[i];
        if (key == "slot") {
            continue;
        }
        if (key == "hangGlider") {
            if (!ReadHangGlider(value, item, message)) {
                return false;
            }
        } else if (key == "set") {
            if (value.kind != data::kJsonString || !IsValidContentId(value.text)) {
                return Refuse(item, "': 'equip.set' debe ser un id (minúsculas, cifras y _)", message);
            }
            item.setId = value.text;
        } else {
            // Any other key is tried as a stat, and one that ReadStatBlock turns down refuses the
            // item. Its message completes the quoted name opened by the prefix.
            std::string statMessage;
            if (!ReadStatBlock(item.equipStats, key, value, statMessage)) {
                return Refuse(item, "': 'equip." + statMessage, message);
            }
        }
    }
    return CheckSlotRules(item, message);
}

}  // namespace game
