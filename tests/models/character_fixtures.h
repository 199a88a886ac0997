/*
 * Sets up the content a drawn player needs and writes the messages that describe one. Constructing
 * the rig fills the library, the race, the pet species and the items, and leaves the item and
 * creature indices in its fields. A test then starts from a blank appearance message, puts those
 * indices into its stacks and pet bytes, and pairs it with a player state and, for a pet, a pet
 * message. The rig comes first, because the indices are known only once it has registered
 * everything.
 */
#pragma once

// A small player setup for the character-drawing tests: one biped race with a colour option,
// a handful of items with held models, ten rarity tiers and appearance messages made byte
// by byte as a peer would send them.

#include <cstdint>
#include <cstring>
#include <string>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "models/assets/model_assets.h"
#include "models/draw/character_state.h"
#include "pose_fixtures.h"
#include "rules/rarity_rules.h"

namespace character_test {

inline constexpr std::size_t kHeldStack = 11;  // after the 11 worn stacks

// The registry points at this rig's own rarity rules and the library reference names its own
// assets, so use a rig in place: a copy would keep pointing into the first one.
struct Rig {
    ModelAssets assets;
    game::ItemRegistry items;
    game::RarityRules rarity;
    library_test::RecordingDevice device;
    // 0xFFFF until the constructor registers the item; a blank message carries the same value in
    // its stacks.
    std::uint16_t sword = 0xFFFF;
    std::uint16_t helmet = 0xFFFF;
    std::uint16_t glider = 0xFFFF;
    std::uint16_t cape = 0xFFFF;
    std::uint16_t staff = 0xFFFF;
    std::uint16_t wolf = 0xFFFF;  // creature index of the pet

    Rig()
    {
        rarity.rarities.resize(10);
        items.rarity = &rarity;
        game::CreatureSpecies race = pose_test::FixtureBiped(assets.library);
        game::AppearanceOption skin;
        skin.id = "skin";
        skin.indices = {1};
        // Three colours to choose from for the single palette index 1.
        skin.choiceColours = {0xFF3050C0u, 0xFF10A010u, 0xFFA01010u};
        race.appearance.push_back(skin);
        assets.raceDefinitions.push_back(race);
        assets.baseRaceCount = 1;
        assets.creatureDefinitions.push_back(pose_test::FixtureWolf(assets.library));
        // The wolf is the first creature definition pushed, hence index 0.
        wolf = 0;
        sword = Add("sword", game::ItemCategory::kWeapon, "weapons/sword", [](game::ItemDefinition& d) {
            d.weaponKind = game::WeaponKind::kMelee;
        });
        helmet = Add("iron_helmet", game::ItemCategory::kEquipment, "armor/iron_helmet",
                     [](game::ItemDefinition& d) { d.slot = game::EquipSlot::kHelmet; });
        glider = Add("hang_glider", game::ItemCategory::kEquipment, "wings/hang_glider",
                     [](game::ItemDefinition& d) { d.hasHangGlider = true; });
        cape = Add("red_cape", game::ItemCategory::kEquipment, "capes/red", [](game::ItemDefinition& d) {
            d.slot = game::EquipSlot::kWings;
        });
        staff = Add("fire_staff", game::ItemCategory::kWeapon, "weapons/staff", [](game::ItemDefinition& d) {
            d.weaponKind = game::WeaponKind::kStaff;
        });
        // Comes after the race, the wolf and all the items, so their models are in the library
        // when the upload runs.
        library.UploadPending(&device);
    }

    // Registers an item and gives it a small solid held model. The callback runs after the common
    // fields are set, so it states just what sets this item apart and may override them.
    template <typename Fill>
    std::uint16_t Add(const std::string& id, game::ItemCategory category, const std::string& model, Fill fill)
    {
        game::ItemDefinition d;
        d.id = id;
        d.name = id;
        d.category = category;
        d.model = model;
        fill(d);
        std::string message;
        const std::uint16_t index = items.Register(std::move(d), message);
        // Held models are looked up by item index, so the list grows to the registry's count
        // before the new index is used.
        assets.heldModels.resize(items.Count());
        // Adding the index to the grey gives each item its own colour: item 0 gets 0xFF808080,
        // item 4 gets 0xFF808084.
        assets.heldModels[index].model = pose_test::Solid(assets.library, id, 2, 8, 2, 0xFF808080u + index);
        return index;
    }

    // Declared after assets, so it is bound by the time the constructor body uses it.
    ModelLibrary& library = assets.library;
};

// An appearance message of the slot with nothing worn, held or out and an empty title.
inline AppearanceMessage Looks(std::uint8_t slot)
{
    AppearanceMessage m{};
    m[0] = 'V';
    m[1] = 'E';
    m[2] = 'L';
    m[3] = 'K';
    m[4] = kAppearanceMessageType;
    m[appearance_bytes::kSlot] = slot;
    m[appearance_bytes::kColourCount] = 1;
    // The bound is inclusive: 11 worn stacks and the held one make 12. Item 0xFFFF means none;
    // level and rarity keep the zeros of the cleared message.
    for (std::size_t i = 0; i <= kHeldStack; ++i) {
        m[appearance_bytes::kWorn + i * 4] = 0xFF;
        m[appearance_bytes::kWorn + i * 4 + 1] = 0xFF;
    }
    m[appearance_bytes::kPetSpecies] = 0xFF;
    m[appearance_bytes::kPetSpecies + 1] = 0xFF;
    return m;
}

// Worn stack 0..10, or kHeldStack for the held one.
inline void PutStack(AppearanceMessage& m, std::size_t stack, std::uint16_t item, std::uint8_t level, std::uint8_t rarity)
{
    // Four bytes per stack: item low byte, item high byte, level, rarity. The held stack, 11,
    // starts 44 bytes after the first.
    const std::size_t at = appearance_bytes::kWorn + stack * 4;
    m[at] = static_cast<std::uint8_t>(item & 0xFF);
    m[at + 1] = static_cast<std::uint8_t>(item >> 8);
    m[at + 2] = level;
    m[at + 3] = rarity;
}

// Copies the bytes because a float's place in the message need not be aligned.
inline void PutFloat(std::uint8_t* at, float value) { std::memcpy(at, &value, sizeof value); }

// The pet out (ridden or not) with its scale and the rider's lift.
inline void PutPet(AppearanceMessage& m, std::uint16_t species, bool ridden, float scale, float lift,
                   std::uint8_t variant = 0)
{
    m[appearance_bytes::kPetSpecies] = static_cast<std::uint8_t>(species & 0xFF);
    m[appearance_bytes::kPetSpecies + 1] = static_cast<std::uint8_t>(species >> 8);
    m[appearance_bytes::kPetVariant] = variant;
    // Ridden is set on top of out, so a ridden pet carries both flags.
    m[appearance_bytes::kPetFlags] = static_cast<std::uint8_t>(appearance_bytes::kPetOut | (ridden ? appearance_bytes::kPetRidden : 0));
    PutFloat(m.data() + appearance_bytes::kPetScale, scale);
    PutFloat(m.data() + appearance_bytes::kRiderLift, lift);
}

inline PetStateMessage PetAt(std::uint8_t slot, const Vector3& p, bool still = false)
{
    PetStateMessage m{};
    m[4] = kPetStateMessageType;
    m[pet_bytes::kSlot] = slot;
    m[pet_bytes::kFlags] = still ? pet_bytes::kStandsStill : 0;
    // Three floats of 4 bytes each, hence the steps of 4 and 8.
    PutFloat(m.data() + pet_bytes::kPosition, p.x);
    PutFloat(m.data() + pet_bytes::kPosition + 4, p.y);
    PutFloat(m.data() + pet_bytes::kPosition + 8, p.z);
    return m;
}

inline RemotePlayerState Player(const Vector3& feet, std::uint8_t flags = 0)
{
    RemotePlayerState p;
    p.active = 1;
    p.position = feet;
    p.flags = flags;
    return p;
}

}  // namespace character_test
