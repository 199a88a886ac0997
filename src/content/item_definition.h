// The in-memory record of one item of the folder "items" (blocks in hand, materials,
// tools, weapons, armour, jewels, food, rods and bait, seeds, vehicles, bags) and the
// reader of one item object. Furniture items start from the same defaults.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "content/effect_list.h"
#include "content/item_stats.h"
#include "content/spell_names.h"
#include "core/json_value.h"
#include "world/block_ids.h"

namespace game {

enum class ItemCategory : std::uint8_t {
    kMaterial = 0,
    kBlock = 1,
    kTool = 2,
    kWeapon = 3,
    kEquipment = 4,
};

enum class EquipSlot : std::uint8_t {
    kNone = 0,
    kHelmet = 1,
    kChest = 2,
    kLegs = 3,
    kBoots = 4,
    kRing = 5,
    kWings = 6,
    kOffhand = 7,
    kAmulet = 8,
    kBack = 9,  // its items carry a backpack size
    kBelt = 10, // its items carry a pouch size
};

// The number of equipment positions, "none" not counted.
inline constexpr std::size_t kEquipSlotCount = 10;

enum class WeaponKind : std::uint8_t {
    kNone = 0,  // not a weapon
    kHitscan = 1,
    kRocket = 2,
    kStaff = 3,
    kMelee = 4,
    kBow = 5,
};

// How a melee weapon swings (its "style"); the hold styles of the model side are another enumeration.
enum class MeleeStyle : std::uint8_t {
    kSlash = 0,
    kHeavy = 1,
    kThrust = 2,
};

// The reading an item shows while held.
enum class InfoKind : std::uint8_t {
    kNone = 0,
    kAltitude = 1,
    kTime = 2,
    kDistance = 3,
    kPosition = 4,
};

// Upgrade jewels: "Bendición", "Alma", "Caos".
enum class JewelKind : std::uint8_t {
    kNone = 0,
    kBlessing = 1,
    kSoul = 2,
    kChaos = 3,
};

inline constexpr std::uint16_t kDefaultMaxStack = 99;
inline constexpr std::uint16_t kMaxStackLimit = 999;
inline constexpr std::size_t kZoneCount = 6;
inline constexpr std::size_t kMaxModelNameBytes = 64;
// The ranges the reader takes; a value outside them refuses the item.
inline constexpr double kMinWeaponReach = 0.5;
inline constexpr double kMaxWeaponReach = 8;
inline constexpr double kMinWeaponArc = 5;
inline constexpr double kMaxWeaponArc = 360;
inline constexpr double kMinWeaponCooldown = 0.05;
inline constexpr double kMaxWeaponCooldown = 10;
inline constexpr double kMaxWeaponDamage = 1000000;
inline constexpr double kMaxFoodRestore = 10000;
inline constexpr double kMinMineInterval = 0.05;
inline constexpr double kMaxMineInterval = 5;
inline constexpr double kMaxItemToolGrade = 6;
// baitBite of an item that is no bait.
inline constexpr float kNotBait = -1.0f;

// One item. A plain value: copied and moved whole, owning its texts and effect lists.
struct ItemDefinition {
    std::string id;
    // The display name; the reader makes it the id when the file gives none.
    std::string name;
    ItemCategory category = ItemCategory::kMaterial;
    // The block whose colour stands for the item.
    BlockId color = blocks::kStone;
    std::uint16_t maxStack = kDefaultMaxStack;
    std::int32_t level = 0;
    JewelKind jewel = JewelKind::kNone;
    // The skill branch whose weapon this is.
    std::string branch;
    // Stays bound to its owner; the reader defaults it to "branch is non-empty".
    bool bound = false;
    std::string awake;
    std::string branchText;
    // Damage in each danger zone, zone 1 first.
    std::array<float, kZoneCount> zoneDamage{};
    bool hasZoneDamage = false;
    // secondaryDamage / damage, set only when damage > 0.
    float secondaryRatio = 0.0f;

    bool hasAffinity = false;
    StatBlock affinityStats;
    EffectList affinityEffects;
    std::uint8_t shots = 1;
    bool diveBonus = false;

    // The block the item places; 0 for none.
    BlockId placesBlock = blocks::kAir;
    // A model name such as "weapons/rifle", resolved by the model library.
    std::string model;
    // Where the hand holds the model and the model's tip, in voxels of the model.
    std::array<float, 3> grip{};
    std::array<float, 3> tip{};
    bool hasTip = false;

    // Tool.
    float mineInterval = 0.0f;
    bool hasFastOn = false;
    std::array<bool, 256> fastOnBlocks{};
    // Factor on mineInterval for blocks outside fastOnBlocks, when hasFastOn.
    float slowFactor = 1.0f;
    std::uint8_t grade = 0;
    std::uint8_t area = 1;
    std::uint16_t chain = 0;

    InfoKind infoKind = InfoKind::kNone;

    // Weapon.
    WeaponKind weaponKind = WeaponKind::kNone;
    float cooldown = 0.5f;
    float craterRadius = 1.0f;
    float projectileSpeed = 40.0f;
    float damage = 0.0f;
    float secondaryDamage = 0.0f;
    float reach = 2.5f;
    float arc = 90.0f;
    MeleeStyle style = MeleeStyle::kSlash;
    std::string styleText;
    float gravity = 15.0f;
    SpellId impactSpell = SpellId::kNone;
    float impactDamage = 0.0f;
    SpellId primarySpell = SpellId::kNone;
    SpellId secondarySpell = SpellId::kNone;
    float manaCost = 0.0f;
    float secondaryManaCost = 0.0f;

    // Equipment.
    EquipSlot slot = EquipSlot::kNone;
    StatBlock equipStats;
    bool hasHangGlider = false;
    float gliderRatio = 3.5f;
    float gliderSpeed = 12.0f;
    float gliderMaxSpeed = 32.0f;
    float gliderStamina = 3.0f;
    // The equipment set the piece belongs to.
    std::string setId;
    // Combat effects of a weapon or a piece of equipment.
    EffectList effects;

    // Food.
    bool isFood = false;
    float heal = 0.0f;
    float mana = 0.0f;
    float stamina = 0.0f;
    float seconds = 0.0f;
    StatBlock foodStats;
    EffectList foodEffects;
    bool hasPermanent = false;
    StatBlock permanentStats;

    // Fishing rod: a tension above 0 marks a rod.
    float tension = 0.0f;
    float window = 0.8f;
    float lure = 0.0f;
    float treasure = 0.0f;
    float castSpeed = 1.0f;
    bool lava = false;
    // Bait: shortens the wait for a bite; kNotBait for items that are no bait.
    float baitBite = kNotBait;

    // The crop the item plants.
    std::string plants;
    // The boat or cart of mods/vehicles the item stands for.
    std::string vehicle;
    // Slots a back item adds to the backpack (1-54), a belt item to the pouch (1-27).
    std::uint8_t backpack = 0;
    std::uint8_t pouch = 0;
    // Tills an area 1, 3 or 5 blocks across; 0 for items that do not till.
    std::uint8_t till = 0;
};

// Fills a freshly constructed record from one item object. False at the first fault,
// with one message ("'<id>': ..." once the id is known); the record is then half filled
// and the caller throws it away.
bool ParseItemDefinition(const data::JsonValue& object, ItemDefinition& item, std::string& message);

// Reads the "equip" value into the slot, maxStack, equipStats, the glider fields and
// setId, then checks the slot rules. Called by ParseItemDefinition once the rest of
// the item is read.
bool ParseEquipBlock(const data::JsonValue& equip, ItemDefinition& item, std::string& message);

}  // namespace game
