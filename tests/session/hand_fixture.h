/*
 * Provides a small world, rules, items and message list for testing the hand without a whole
 * session, plus helpers that build aims and picks. A test puts blocks, takes a HandWorld from the
 * fixture and passes it to the hand's functions with an aim and a tool, then reads the blocks,
 * drops and messages back. The HandWorld works on the fixture's own members, so the fixture must
 * outlive it.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "rules/mining_rules.h"
#include "saves/drops_file.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/input/hand_state.h"
#include "session/play/hand/hand_world.h"
#include "world/block_ids.h"
#include "world/liquid_simulation.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace hand_testing {

// One column of air around (0..31, 0..31) with blocks put in by the test; a stone
// item that stone drops and places, and the mining rules the test sets.
struct HandFixture {
    World world;
    game::MiningRules mining;
    game::ItemRegistry items;
    ContainerMap<game::ItemStack> containers;
    LavaSimulation lava;
    std::vector<DropRecord> drops;
    HudMessageList messages;
    SessionHand hand;
    std::uint16_t stoneItem = game::kNoItem;

    HandFixture()
    {
        // The column is added before any block is put, so every cell a test leaves alone reads as
        // air.
        world_testing::AddColumn(world, 0, 0, [](std::int32_t, std::int32_t, std::int32_t) { return blocks::kAir; });
        game::ItemDefinition stone;
        stone.id = "stone";
        stone.name = "Piedra";
        stone.placesBlock = blocks::kStone;
        std::string message;
        stoneItem = items.Register(stone, message);
        // Together with placesBlock this closes the circle: a broken stone gives the item that
        // places stone again.
        items.SetBlockDrop(blocks::kStone, stoneItem);
        mining.hardness[blocks::kStone] = 6.0f;
    }

    void Put(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id) { world_testing::PutBlock(world, x, y, z, id); }
    BlockId At(std::int32_t x, std::int32_t y, std::int32_t z) const { return world.GetBlock(x, y, z); }

    // The SessionHand is not part of it; tests pass that separately, so the hand's state can last
    // over several of these views.
    HandWorld Hand()
    {
        return HandWorld{world, mining, &items, &containers, &lava, drops, messages, {}};
    }

    // The messages in list order, as plain strings that are easy to compare.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const HudMessage& message : messages.entries) texts.push_back(message.text);
        return texts;
    }
};

// A ray from an eye with the camera at the eye.
inline HandAim Looking(const Vector3& eye, const Vector3& direction)
{
    HandAim aim;
    aim.origin = eye;
    aim.eye = eye;
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    // Scaled to length 1, so callers may give any direction but zero: (3, 0, 4) has length 5 and
    // becomes (0.6, 0, 0.8).
    aim.direction = direction * (1.0f / length);
    aim.rayLength = kBlockReach;
    return aim;
}

inline HandAim LookingDownAt(std::int32_t x, std::int32_t y, std::int32_t z, float height = 1.5f)
{
    // The eye is above the middle of the block's top face. For block (10, 70, 10) and the default
    // height it is at (10.5, 72.5, 10.5).
    return Looking({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 1.0f + height, static_cast<float>(z) + 0.5f},
                   {0.0f, -1.0f, 0.0f});
}

// A pick of this grade, fast on every block.
inline game::ItemDefinition Pick(std::uint8_t grade, std::uint8_t area = 1, std::uint16_t chain = 0)
{
    game::ItemDefinition pick;
    pick.id = "pick";
    pick.name = "Pico";
    pick.mineInterval = 0.3f;
    pick.grade = grade;
    pick.area = area;
    pick.chain = chain;
    pick.hasFastOn = true;
    pick.fastOnBlocks.fill(true);
    return pick;
}

}  // namespace hand_testing
