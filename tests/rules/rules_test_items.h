#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "content/item_definition.h"
#include "content/item_registry.h"

namespace rules_testing {

// A registry holding the named items in order, so the first has id 0.
inline game::ItemRegistry MakeRegistry(std::initializer_list<const char*> ids)
{
    game::ItemRegistry registry;
    for (const char* id : ids) {
        game::ItemDefinition item;
        item.id = id;
        std::string message;
        registry.Register(std::move(item), message);
    }
    return registry;
}

}  // namespace rules_testing
