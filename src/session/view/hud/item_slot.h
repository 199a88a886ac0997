// One 44 x 44 item slot as the hotbar, the inventory, the chests and the trade panels draw
// it: the dark box and its outline (a lime one when marked), then for a stack its rarity
// tint, the glow of a high upgrade, the icon, the wear bar, "+N" and the count.
#pragma once

#include <cstdint>

namespace game {
struct ItemRegistry;
struct ItemStack;
struct RarityRules;
}  // namespace game
struct ItemIconTable;
struct UiBatch;

inline constexpr float kItemSlotSize = 44.0f;

// What a slot reads besides its stack; any table may be missing (nothing of it is drawn).
struct ItemSlotLook {
    const game::ItemRegistry* items = nullptr;
    const game::RarityRules* rarity = nullptr;
    const ItemIconTable* icons = nullptr;
    float clockSeconds = 0.0f;  // the session clock: the high-upgrade glow pulses with it
};

// The colour of "+N" and of an upgraded item's name: white for 0, then by pairs of levels.
std::uint32_t UpgradeLevelColour(std::uint8_t level);

// The rarity's colour at this alpha; false for the common rarity (index 0) or an unknown one.
bool RarityColour(const game::RarityRules& rules, std::uint8_t rarity, std::uint8_t alpha, std::uint32_t& colour);

void DrawItemSlot(UiBatch& batch, const ItemSlotLook& look, float x, float y, const game::ItemStack& stack,
                  bool marked);
