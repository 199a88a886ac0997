// What a character wears, and the network slots' copies of what their players sent: the
// appearance (type 41) and pet-state (type 42) messages, kept until the slot empties.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "content/item_stack.h"
#include "content/stack_values.h"
#include "models/draw/character_state.h"
#include "models/draw/gear_appearance.h"

struct ModelAssets;
namespace game {
struct Inventory;
struct ItemRegistry;
}  // namespace game

// Worn gear from the inventory's equipment and its selected stack.
GearAppearance BuildGearAppearance(const ModelAssets& assets, const game::Inventory& inventory,
                                   const game::ItemRegistry& items);

// A stack from four message bytes (u16 item, level, rarity): empty unless the item is known;
// the level is capped at 20, a rarity beyond the known tiers becomes 0 and is capped at 5.
void ReadRemoteHeldStack(const game::ItemRegistry& items, game::ItemStack& stack, std::span<const std::uint8_t, 4> bytes);

// Stores a slot's appearance message and rebuilds its gear. A message whose length is not
// 131 bytes or whose slot is 32 or more is dropped; false then.
bool SetRemoteAppearance(ModelAssets& assets, std::uint32_t slot, std::span<const std::uint8_t> message,
                         const game::ItemRegistry& items);
// Stores a slot's pet-state message; the same refusals.
bool SetRemotePetState(ModelAssets& assets, std::uint32_t slot, std::span<const std::uint8_t> message);
// Forgets what the slot's player sent and releases its model set.
void ClearRemoteCharacter(ModelAssets& assets, std::uint32_t slot);

// The slot's title text (empty without an appearance).
std::string_view RemoteTitle(const ModelAssets& assets, std::uint32_t slot);
// The titles above the drawn characters' heads, appended in slot order after the local one;
// the HUD gathers them once a frame, after the characters are drawn, and shows them.
void CollectTitleTags(const ModelAssets& assets, std::string_view localTitle, std::vector<TitleTag>& tags);

// The pet fields of an appearance message.
struct AppearancePet {
    std::uint16_t species = 0xFFFF;  // index into the creature definitions, 0xFFFF none
    std::uint8_t variant = 0;
    std::uint8_t flags = 0;          // appearance_bytes::kPetOut, kPetRidden
    float scale = 1.0f;
    float riderLift = 0.0f;
};

// The appearance message this player sends the others, from byte 4 on (the sender writes
// the datagram magic): up to 16 colour choices, the worn and held stacks, the pet and the
// title, cut to 47 bytes so that it always ends.
AppearanceMessage WriteAppearanceMessage(std::uint8_t slot, std::span<const std::uint8_t> colours,
                                         const game::Inventory& inventory, const AppearancePet& pet,
                                         std::string_view title);

// Writes a worn or held piece's gear key (item, level, rarity) at a stack position of the
// appearance message.
void PutGearKey(AppearanceMessage& m, std::size_t at, const game::ItemGearKey& key);

// Little-endian fields of the messages.
std::uint16_t MessageU16(std::span<const std::uint8_t> bytes, std::size_t at);
float MessageFloat(std::span<const std::uint8_t> bytes, std::size_t at);
