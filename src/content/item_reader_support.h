// What the item reader and the equip-block reader share: the message form and the
// number tests. Internal to the two readers.
#pragma once

#include <string>
#include <string_view>

#include "content/item_definition.h"
#include "core/json_value.h"

namespace game::item_reader {

// Sets the message to a single quote, the item's id and `text` (which begins with the
// closing quote) and gives false, so a reader can `return Refuse(...)`.
bool Refuse(const ItemDefinition& item, std::string_view text, std::string& message);

// The member as a number, or null when it is absent or of another kind.
const data::JsonValue* NumberMember(const data::JsonValue& object, std::string_view key);

// True for a number with no fractional part within [min, max].
bool IsWholeWithin(const data::JsonValue& value, double min, double max);

// A whole stats object: every member through ReadStatBlock, in file order. On a failure
// the message is `prefix` followed by the stat reader's message.
bool ReadStatMembers(const data::JsonValue& object, StatBlock& stats, const ItemDefinition& item,
                     std::string_view prefix, std::string& message);

}  // namespace game::item_reader
