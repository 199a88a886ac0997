#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "content/item_registry.h"

// A small item registry for the loot and fishing tests: each item by id, with its
// largest stack and its bait bite (below 0 for no bait).
namespace catch_items {

struct Item {
    const char* id;
    std::uint16_t maxStack = 99;
    float baitBite = game::kNotBait;
};

inline game::ItemRegistry MakeRegistry(std::initializer_list<Item> items)
{
    game::ItemRegistry registry;
    for (const Item& item : items) {
        game::ItemDefinition definition;
        definition.id = item.id;
        definition.maxStack = item.maxStack;
        definition.baitBite = item.baitBite;
        std::string message;
        EXPECT_NE(registry.Register(std::move(definition), message), game::kNoItem) << item.id << ": " << message;
    }
    return registry;
}

}  // namespace catch_items
