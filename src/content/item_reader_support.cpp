/*
 * Gives the item parsers their shared number tests and refusal wording. ReadStatMembers sends each
 * member to ReadStatBlock and passes the first failure to Refuse, which puts the item's id in
 * front.
 */
#include "content/item_reader_support.h"

#include <cmath>

#include "content/number_text.h"

namespace game::item_reader {

bool Refuse(const ItemDefinition& item, std::string_view text, std::string& message)
{
    message = "'";
    message += item.id;
    message += text;
    return false;
}

const data::JsonValue* NumberMember(const data::JsonValue& object, std::string_view key)
{
    const data::JsonValue* member = object.Find(key);
    return member != nullptr && member->kind == data::kJsonNumber ? member : nullptr;
}

bool IsWholeWithin(const data::JsonValue& value, double min, double max)
{
    // Truncation must leave the number unchanged: 3.0 passes, 3.5 does not.
    return IsNumberWithin(value, min, max) && std::trunc(value.number) == value.number;
}

bool ReadStatMembers(const data::JsonValue& object, StatBlock& stats, const ItemDefinition& item,
                     std::string_view prefix, std::string& message)
{
    // Keys and values are parallel lists. Reading stops at the first failure, and stats stored
    // before it remain in `stats`.
    for (std::size_t i = 0; i < object.keys.size(); ++i) {
        std::string statMessage;
        if (!ReadStatBlock(stats, object.keys[i], object.values[i], statMessage)) {
            std::string text(prefix);
            text += statMessage;
            return Refuse(item, text, message);
        }
    }
    return true;
}

}  // namespace game::item_reader
