#include "content/item_definition.h"

namespace game {

bool ParseItemDefinition(const data::JsonValue&, ItemDefinition&, std::string& message)
{
    message = "cada objeto debe ser un {...}";
    return false;
}

bool ParseEquipBlock(const data::JsonValue&, ItemDefinition&, std::string& message)
{
    message = "'equip' debe ser un {...}";
    return false;
}

}  // namespace game
