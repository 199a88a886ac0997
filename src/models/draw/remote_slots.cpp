/*
 * Packs the local player's look into a fixed-size message and turns the messages received for
 * network slots into drawable gear. WriteAppearanceMessage and SetRemoteAppearance share the
 * offsets in appearance_bytes, so a layout change has to reach both. A received message is
 * unpacked into a temporary inventory and run through BuildGearAppearance, so remote gear follows
 * the rules of an ordinary inventory. The results live per slot in CharacterDrawState behind
 * has-flags, which the title functions respect and ClearRemoteCharacter lowers.
 */
#include "models/draw/remote_slots.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "content/stack_values.h"
#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "models/assets/model_assets.h"
#include "models/races/model_sets.h"
#include "rules/rarity_rules.h"

namespace {

constexpr std::uint8_t kMaxRemoteLevel = 20;
constexpr std::uint8_t kMaxRemoteRarity = 5;
constexpr std::size_t kWingsPosition = 7;
constexpr std::size_t kShieldPosition = 8;
constexpr float kTitleHeight = 2.15f;

// The equipment position of each model field of the gear record.
struct ModelField {
    std::size_t position;
    std::uint16_t GearAppearance::*field;
};
// Position 8 has no row because the shield takes a whole HeldModel in BuildGearAppearance, not
// just a model number; positions 5 and 6 fill no model field.
constexpr std::array<ModelField, 8> kModelFields{{
    {0, &GearAppearance::helmetModel},
    {1, &GearAppearance::chestModel},
    {2, &GearAppearance::legsModel},
    {3, &GearAppearance::bootsModel},
    {4, &GearAppearance::amuletModel},
    {kWingsPosition, &GearAppearance::wingsModel},
    {9, &GearAppearance::backpackModel},
    {10, &GearAppearance::pouchModel},
}};

// Has to pass before a slot indexes the per-slot arrays. The argument is unsigned, so a negative
// number converted by a caller turns huge and is refused too.
bool ValidSlot(std::uint32_t slot) { return slot < game::kRemoteSlotCount; }

// Low byte first: 0x1234 is stored as 0x34, 0x12, the order MessageU16 reads back.
void PutU16(AppearanceMessage& m, std::size_t at, std::uint16_t value)
{
    m[at] = static_cast<std::uint8_t>(value & 0xFFu);
    m[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Works on the float's bits, so the message's byte order doesn't depend on the machine: 1.0f has
// the bits 0x3F800000 and goes out as 00 00 80 3F.
void PutFloat(AppearanceMessage& m, std::size_t at, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (std::size_t b = 0; b < 4; ++b)
        m[at + b] = static_cast<std::uint8_t>(bits >> (8 * b));
}

}  // namespace

// Fills the four bytes ReadRemoteHeldStack takes apart. The stack's count isn't sent; the reader
// sets it to 1.
void PutGearKey(AppearanceMessage& m, std::size_t at, const game::ItemGearKey& key)
{
    PutU16(m, at, key.item);
    m[at + 2] = key.level;
    m[at + 3] = key.rarity;
}

// Checks no bounds: the caller makes sure that at + 1 lies inside the span.
std::uint16_t MessageU16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

float MessageFloat(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // Each byte is widened to 32 unsigned bits first; as a plain int, a top byte of 0x80 or more
    // shifted by 24 would reach the sign bit.
    const std::uint32_t bits = static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
                               (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
                               (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

AppearanceMessage WriteAppearanceMessage(std::uint8_t slot, std::span<const std::uint8_t> colours,
                                         const game::Inventory& inventory, const AppearancePet& pet,
                                         std::string_view title)
{
    namespace at = appearance_bytes;
    // Starting from zeros matters: unused colours, the bytes before the type and the space after a
    // short title are never written below.
    AppearanceMessage m{};
    m[4] = kAppearanceMessageType;
    m[at::kSlot] = slot;
    // The count byte and the copy use the same clamped number, so 20 colours are announced and
    // sent as 16.
    const std::size_t count = std::min(colours.size(), at::kMaxColours);
    m[at::kColourCount] = static_cast<std::uint8_t>(count);
    std::copy_n(colours.begin(), count, m.begin() + at::kColours);
    for (std::size_t i = 0; i < game::kEquipmentPositions; ++i)
        PutGearKey(m, at::kWorn + i * at::kStackBytes, game::GearKey(inventory.equipment[i]));
    PutGearKey(m, at::kHeld, game::GearKey(inventory.slots[inventory.selectedSlot % game::kHotbarSlots]));
    PutU16(m, at::kPetSpecies, pet.species);
    m[at::kPetVariant] = pet.variant;
    m[at::kPetFlags] = pet.flags;
    PutFloat(m, at::kPetScale, pet.scale);
    PutFloat(m, at::kRiderLift, pet.riderLift);
    // One byte is held back for the closing zero that m already contains: a 60-byte title sends
    // its first 47 bytes.
    const std::size_t titleBytes = std::min(title.size(), kAppearanceMessageBytes - 1 - at::kTitle);
    std::copy_n(title.begin(), titleBytes, m.begin() + at::kTitle);
    return m;
}

GearAppearance BuildGearAppearance(const ModelAssets& assets, const game::Inventory& inventory,
                                   const game::ItemRegistry& items)
{
    GearAppearance gear;
    // Null for an empty stack or an item number past the end of the model table, so the table is
    // never indexed out of range.
    const auto heldEntry = [&](const game::ItemStack& stack) -> const HeldModel* {
        return !stack.IsEmpty() && stack.item < assets.heldModels.size() ? &assets.heldModels[stack.item] : nullptr;
    };
    for (const ModelField& f : kModelFields) {
        const game::ItemStack& stack = inventory.equipment[f.position];
        const game::ItemDefinition* item = stack.IsEmpty() ? nullptr : items.Get(stack.item);
        const HeldModel* held = heldEntry(stack);
        gear.*f.field = item != nullptr && !item->model.empty() && held != nullptr ? held->model : kNoModel;
    }
    if (const HeldModel* shield = heldEntry(inventory.equipment[kShieldPosition]))
        gear.shield = *shield;
    const game::ItemStack& wings = inventory.equipment[kWingsPosition];
    if (const game::ItemDefinition* item = wings.IsEmpty() ? nullptr : items.Get(wings.item)) {
        // Needs the loop above to have filled wingsModel. A hang glider's model moves to its own
        // field, so the two are never set together.
        if (item->hasHangGlider) {
            gear.gliderModel = gear.wingsModel;
            gear.wingsModel = kNoModel;
        }
        gear.isCape = item->model.size() >= 4 && item->model.find("cape") != std::string::npos ? 1 : 0;
        gear.wingsLevel = wings.level;
    }
    // The two maxima are independent and may come from different pieces: level 12 with rarity 1
    // and level 3 with rarity 4 count as 12 and 4. The selected stack is left out.
    for (const game::ItemStack& stack : inventory.equipment) {
        if (stack.IsEmpty())
            continue;
        gear.topLevel = std::max(gear.topLevel, stack.level);
        gear.topRarity = std::max(gear.topRarity, stack.rarity);
    }
    const game::ItemStack& selected = inventory.slots[inventory.selectedSlot % game::kHotbarSlots];
    gear.heldRarity = selected.IsEmpty() ? 0 : selected.rarity;
    return gear;
}

void ReadRemoteHeldStack(const game::ItemRegistry& items, game::ItemStack& stack, std::span<const std::uint8_t, 4> bytes)
{
    // Emptied first, so the early return for an unknown item can't leave earlier contents behind.
    stack = game::EmptyItemStack();
    const std::uint16_t item = MessageU16(bytes, 0);
    if (item == game::kNoItem || items.Get(item) == nullptr)
        return;
    // Without a rarity table there are no tiers, and every rarity below becomes 0. With 8 tiers, a
    // sent 7 is capped to 5 and a sent 8 becomes 0.
    const std::size_t tiers = items.rarity != nullptr ? items.rarity->rarities.size() : 0;
    stack.item = item;
    stack.count = 1;
    stack.level = std::min(bytes[2], kMaxRemoteLevel);
    stack.rarity = bytes[3] < tiers ? std::min(bytes[3], kMaxRemoteRarity) : 0;
}

bool SetRemoteAppearance(ModelAssets& assets, std::uint32_t slot, std::span<const std::uint8_t> message,
                         const game::ItemRegistry& items)
{
    namespace at = appearance_bytes;
    // The exact length is what lets the fixed offsets below be read without further checks.
    if (!ValidSlot(slot) || message.size() != kAppearanceMessageBytes)
        return false;
    CharacterDrawState& c = assets.characters;
    game::Inventory worn;
    for (std::size_t i = 0; i < game::kEquipmentPositions; ++i)
        ReadRemoteHeldStack(items, worn.equipment[i], message.subspan(at::kWorn + i * at::kStackBytes).first<4>());
    worn.selectedSlot = 0;
    ReadRemoteHeldStack(items, worn.slots[0], message.subspan(at::kHeld).first<4>());

    AppearanceMessage& stored = c.remoteAppearance[slot];
    const std::uint8_t colourCount = std::min<std::uint8_t>(message[at::kColourCount], at::kMaxColours);
    // Compared before the copy overwrites the old bytes. Only a first message or different colours
    // mark the model set dirty; a gear change alone just rebuilds remoteGear.
    const bool changed = c.hasRemoteAppearance[slot] == 0 || stored[at::kColourCount] != colourCount ||
                         !std::equal(message.begin() + at::kColours, message.begin() + at::kWorn,
                                     stored.begin() + at::kColours);
    std::copy(message.begin(), message.end(), stored.begin());
    stored[kAppearanceMessageBytes - 1] = 0;  // the title always ends
    // Stores the clamped count, because the next comparison is made against a clamped one.
    stored[at::kColourCount] = colourCount;
    if (changed)
        assets.raceModelSetDirty[slot] = true;
    c.remoteGear[slot] = BuildGearAppearance(assets, worn, items);
    c.hasRemoteAppearance[slot] = 1;
    return true;
}

bool SetRemotePetState(ModelAssets& assets, std::uint32_t slot, std::span<const std::uint8_t> message)
{
    if (!ValidSlot(slot) || message.size() != kPetStateMessageBytes)
        return false;
    std::copy(message.begin(), message.end(), assets.characters.remotePet[slot].begin());
    assets.characters.hasRemotePet[slot] = 1;
    return true;
}

// Lowers the flags but leaves the stored bytes, which are then no longer read as current. With the
// flag down, the next appearance counts as changed even if its colours are the same.
void ClearRemoteCharacter(ModelAssets& assets, std::uint32_t slot)
{
    if (!ValidSlot(slot))
        return;
    CharacterDrawState& c = assets.characters;
    c.hasRemoteAppearance[slot] = 0;
    c.hasRemotePet[slot] = 0;
    c.remoteGear[slot] = GearAppearance{};
    c.raceModelSet[slot] = 0;
    assets.raceModelSetDirty[slot] = true;
    game::ReleaseSlotModelSet(assets, static_cast<std::int32_t>(slot));
    c.petDrawn[slot].drawn = 0;
    c.petSmoother[slot].started = 0;
}

// The view points into the stored message, so it changes with the slot's next appearance. strlen
// finds its end because SetRemoteAppearance zeroes the last byte.
std::string_view RemoteTitle(const ModelAssets& assets, std::uint32_t slot)
{
    if (!ValidSlot(slot) || assets.characters.hasRemoteAppearance[slot] == 0)
        return {};
    const AppearanceMessage& m = assets.characters.remoteAppearance[slot];
    const char* text = reinterpret_cast<const char*>(m.data() + appearance_bytes::kTitle);
    return {text, std::strlen(text)};
}

// Copies each title into its tag, so the tags don't depend on the stored messages. The last field
// is 1 for the local player and 0 for a slot.
void CollectTitleTags(const ModelAssets& assets, std::string_view localTitle, std::vector<TitleTag>& tags)
{
    const CharacterDrawState& c = assets.characters;
    const Vector3 above{0.0f, kTitleHeight, 0.0f};
    if (!localTitle.empty() && c.localBodyVisible != 0 && c.localDrawn.drawn != 0)
        tags.push_back({c.localDrawn.position + above, std::string(localTitle), 1});
    for (std::uint32_t slot = 0; slot < game::kRemoteSlotCount; ++slot) {
        const std::string_view title = RemoteTitle(assets, slot);
        if (c.remoteDrawn[slot].drawn != 0 && !title.empty())
            tags.push_back({c.remoteDrawn[slot].position + above, std::string(title), 0});
    }
}
