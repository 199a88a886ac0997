/*
 * Turns one parsed JSON object into an ItemDefinition, checking values against fixed ranges and
 * name tables. ParseItemDefinition runs the section readers in turn over one shared record and
 * message, and stops at the first that returns false. The order matters: identity comes first
 * because refusals quote the id, and later readers use fields that earlier ones filled, such as
 * category, maxStack, weaponKind and tension. Absent optional keys leave the record's defaults or
 * take a fallback given at the call, so the record must arrive freshly constructed.
 * ParseEquipBlock handles 'equip', and the slot it sets decides whether a backpack or pouch is
 * allowed.
 */
#include "content/item_definition.h"

#include <array>
#include <string_view>

#include "content/content_ids.h"
#include "content/item_reader_support.h"
#include "content/number_text.h"

namespace game {
namespace {

using item_reader::IsWholeWithin;
using item_reader::NumberMember;
using item_reader::ReadStatMembers;
using item_reader::Refuse;

// One row of a name table: the spelling used in the JSON and the enumerator it selects. The names
// are views of string literals, which last for the whole program, so the rows own nothing.
template <typename Enum>
struct NamedValue {
    std::string_view name;
    Enum value;
};

// LookUp searches by name, so the order of the rows does not matter. A new category needs both an
// enumerator and a row; without the row its name is refused as unknown.
constexpr std::array<NamedValue<ItemCategory>, 5> kCategories = {{
    {"material", ItemCategory::kMaterial},
    {"block", ItemCategory::kBlock},
    {"tool", ItemCategory::kTool},
    {"weapon", ItemCategory::kWeapon},
    {"equipment", ItemCategory::kEquipment},
}};

// There is no row for kNone: an item that shows no reading leaves 'info' out.
constexpr std::array<NamedValue<InfoKind>, 4> kInfoKinds = {{
    {"altitude", InfoKind::kAltitude},
    {"time", InfoKind::kTime},
    {"distance", InfoKind::kDistance},
    {"position", InfoKind::kPosition},
}};

// kNone has no row here either, so a weapon that passes ReadWeapon has some other kind.
// ReadEquipment relies on that to recognise weapons.
constexpr std::array<NamedValue<WeaponKind>, 5> kWeaponKinds = {{
    {"hitscan", WeaponKind::kHitscan},
    {"rocket", WeaponKind::kRocket},
    {"staff", WeaponKind::kStaff},
    {"melee", WeaponKind::kMelee},
    {"bow", WeaponKind::kBow},
}};

constexpr std::array<NamedValue<MeleeStyle>, 3> kWeaponStyles = {{
    {"slash", MeleeStyle::kSlash},
    {"heavy", MeleeStyle::kHeavy},
    {"thrust", MeleeStyle::kThrust},
}};

// Exact match of the whole name; false leaves `value` as it was.
template <typename Enum, std::size_t N>
bool LookUp(const std::array<NamedValue<Enum>, N>& table, std::string_view name, Enum& value)
{
    // The comparison is case-sensitive and takes no prefixes: "Tool" and "too" both miss the row
    // "tool".
    for (const NamedValue<Enum>& row : table) {
        if (row.name.size() == name.size() && row.name == name) {
            value = row.value;
            return true;
        }
    }
    return false;
}

// The limits are doubles because JSON numbers are checked as doubles and narrowed to the field
// types afterwards. That order must stay: converting a double that does not fit an integer type is
// undefined behaviour in C++.
constexpr double kMaxItemLevel = 500;
constexpr double kMaxZoneDamage = 1000000;
constexpr double kMaxShots = 7;
constexpr double kGripLimitVoxels = 64;
constexpr std::size_t kPointAxes = 3;

// Applies when 'fastOn' is given without 'slowFactor'. With a mineInterval of 0.4, a block outside
// the list then gets 0.4 * 2.5 = 1.0.
constexpr double kDefaultSlowFactor = 2.5;
// 256 is one more than 8 bits can hold, so the chain field and the cast in ReadTool need 16 bits.
constexpr double kMaxChainBlocks = 256;

constexpr double kMaxManaCost = 10000;

constexpr double kMaxFoodSeconds = 7200;

// An old rod was a tool of type "rod"; it fishes with these.
constexpr float kOldRodTension = 80.0f;
constexpr float kOldRodWindow = 0.7f;

constexpr double kMaxBaitBite = 5;
// Both slot limits must stay at or below 255, because ReadEquipment narrows the counts to 8 bits.
constexpr double kMaxBackpackSlots = 54;
constexpr double kMaxPouchSlots = 27;

// The view points into value->text, so the JSON value must outlive it. A missing value and one of
// another kind both give an empty view, which equals none of the names it is compared with, so
// callers need no kind check of their own.
std::string_view StringOrEmpty(const data::JsonValue* value)
{
    return value != nullptr && value->kind == data::kJsonString ? std::string_view(value->text) : std::string_view();
}

// Comparing doubles with == is exact here, since 1, 3 and 5 have exact representations. Anything
// between them, such as 2.5, fails, so the callers' casts to 8 bits lose nothing.
bool IsOneThreeOrFive(double number)
{
    return number == 1.0 || number == 3.0 || number == 5.0;
}

// Exactly three numbers, each from -64 to 64.
bool ReadModelPoint(const data::JsonValue& value, std::array<float, 3>& point)
{
    if (value.kind != data::kJsonArray || value.values.size() != kPointAxes) {
        return false;
    }
    // All three axes are checked before the first write, so a refused list leaves the point as it
    // was.
    for (const data::JsonValue& axis : value.values) {
        if (!IsNumberWithin(axis, -kGripLimitVoxels, kGripLimitVoxels)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < kPointAxes; ++i) {
        point[i] = static_cast<float>(value.values[i].number);
    }
    return true;
}

// Takes a list of exactly kZoneCount numbers and checks them all before storing the first.
// hasZoneDamage is set last; it tells a list that was read, even one of six zeros, from an item
// without the key.
bool ReadZoneDamage(const data::JsonValue& value, ItemDefinition& item)
{
    if (value.kind != data::kJsonArray || value.values.size() != kZoneCount) {
        return false;
    }
    for (const data::JsonValue& zone : value.values) {
        if (!IsNumberWithin(zone, 0, kMaxZoneDamage)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < kZoneCount; ++i) {
        item.zoneDamage[i] = static_cast<float>(value.values[i].number);
    }
    item.hasZoneDamage = true;
    return true;
}

// The top keys before the sections: id to level, jewel, branch, texts.
bool ReadIdentity(const data::JsonValue& object, ItemDefinition& item, std::string& message)
{
    const data::JsonValue* id = object.Find("id");
    // Refusals elsewhere quote item.id, which is not set yet, so this message is written directly.
    if (id == nullptr || id->kind != data::kJsonString || !IsValidContentId(id->text)) {
        message = "'id' ausente o inválido (sólo a-z, 0-9 y _, máx. 48)";
        return false;
    }
    item.id = id->text;
    const data::JsonValue* name = object.Find("name");
    item.name = name != nullptr && name->kind == data::kJsonString ? name->text : item.id;

    // Only a string that names no category is refused. A missing key or a value of another kind
    // skips the lookup and leaves the category at kMaterial.
    if (const data::JsonValue* category = object.Find("category");
        category != nullptr && category->kind == data::kJsonString &&
        !LookUp(kCategories, category->text, item.category)) {
        // Refusal texts begin by closing a quote, because the finished message has the form
        // '<id>': followed by the fault. New texts must keep that start.
        return Refuse(item, "': categoría desconocida", message);
    }
    if (!FindBlockByName(object.GetString("color", "stone"), item.color)) {
        return Refuse(item, "': 'color' debe nombrar un bloque", message);
    }
    const double maxStack = object.GetNumber("maxStack", kDefaultMaxStack);
    if (!IsWithin(maxStack, 1, kMaxStackLimit)) {
        return Refuse(item, "': 'maxStack' debe estar entre 1 y 999", message);
    }
    // The cast drops any fraction: 64.9 is stored as 64. The range check before it keeps the value
    // within 16 bits.
    item.maxStack = static_cast<std::uint16_t>(maxStack);
    const double level = object.GetNumber("level", 0);
    if (!IsWithin(level, 0, kMaxItemLevel)) {
        return Refuse(item, "': 'level' debe estar entre 0 y 500", message);
    }
    item.level = static_cast<std::int32_t>(level);
    const double jewel = object.GetNumber("jewel", 0);
    // The four accepted numbers are the values of JewelKind, so the cast below yields a named
    // enumerator. A plain range check would let 1.5 through and turn it into 1.
    if (jewel != 0.0 && jewel != 1.0 && jewel != 2.0 && jewel != 3.0) {
        return Refuse(item, "': 'jewel' debe ser 1 (Bendición), 2 (Alma) o 3 (Caos)", message);
    }
    item.jewel = static_cast<JewelKind>(static_cast<std::uint8_t>(jewel));

    item.branch = object.GetString("branch", "");
    const data::JsonValue* bound = object.Find("bound");
    // An explicit boolean wins over the branch: a branch weapon with 'bound' false stays unbound.
    // A 'bound' of another kind counts as absent.
    item.bound = bound != nullptr && bound->kind == data::kJsonBool ? bound->boolean : !item.branch.empty();
    item.awake = object.GetString("awake", "");
    item.branchText = object.GetString("branchText", "");

    if (const data::JsonValue* zoneDamage = object.Find("zoneDamage");
        zoneDamage != nullptr && !ReadZoneDamage(*zoneDamage, item)) {
        return Refuse(item, "': 'zoneDamage' debe ser una lista de 6 daños, uno por zona", message);
    }
    return true;
}

// Every member is optional, so an empty object is valid and still sets hasAffinity. Stats and
// effects go into fields of their own, apart from equipStats and effects, so they do not mix with
// the item's ordinary bonuses.
bool ReadAffinity(const data::JsonValue& affinity, ItemDefinition& item, std::string& message)
{
    if (affinity.kind != data::kJsonObject) {
        return Refuse(item, "': 'affinity' debe ser un {...}", message);
    }
    item.hasAffinity = true;
    if (const data::JsonValue* stats = affinity.Find("stats")) {
        if (stats->kind != data::kJsonObject) {
            return Refuse(item, "': 'affinity.stats' debe ser un {...}", message);
        }
        // The item, a text prefix and the message are passed along so that a bad stat can be
        // reported from inside; here only false is handed on.
        if (!ReadStatMembers(*stats, item.affinityStats, item, "': 'affinity.stats.", message)) {
            return false;
        }
    }
    if (const data::JsonValue* effects = affinity.Find("effects")) {
        // ParseEffectList is not given the item, so its message goes into a separate string and
        // gets the id and the section name here.
        std::string effectMessage;
        if (!ParseEffectList(*effects, item.affinityEffects, effectMessage)) {
            return Refuse(item, "': affinity: " + effectMessage, message);
        }
    }
    // A missing 'shots' counts as 1, the same as the record's default. An explicit 0 is refused;
    // it does not mean "no change".
    const double shots = affinity.GetNumber("shots", 1);
    if (!IsWithin(shots, 1, kMaxShots)) {
        return Refuse(item, "': 'affinity.shots' va de 1 a 7", message);
    }
    item.shots = static_cast<std::uint8_t>(shots);
    item.diveBonus = affinity.GetBool("diveBonus", false);
    return true;
}

// info, placesBlock, model, grip and tip.
bool ReadLooks(const data::JsonValue& object, ItemDefinition& item, std::string& message)
{
    // A value that is not a string becomes an empty view, finds no row and is refused like an
    // unknown name.
    if (const data::JsonValue* info = object.Find("info"); info != nullptr && !LookUp(kInfoKinds, StringOrEmpty(info), item.infoKind)) {
        return Refuse(item, "': 'info' debe ser \"altitude\", \"time\", \"distance\" o \"position\"", message);
    }
    if (const data::JsonValue* places = object.Find("placesBlock")) {
        BlockId block = 0;
        // Air is the record's mark for an item that places nothing, so accepting it would look the
        // same as leaving the key out. Water is ruled out by name as well.
        const bool placeable = places->kind == data::kJsonString && FindBlockByName(places->text, block) &&
                               block != blocks::kAir && block != blocks::kWater;
        if (!placeable) {
            return Refuse(item, "': 'placesBlock' no es un bloque colocable", message);
        }
        item.placesBlock = block;
    }
    if (const data::JsonValue* model = object.Find("model")) {
        // Checks only the form of the name, which must be non-empty and at most 64 bytes long.
        // Whether such a model exists is not asked here.
        if (model->kind != data::kJsonString || model->text.empty() || model->text.size() > kMaxModelNameBytes) {
            return Refuse(item, "': 'model' debe ser un nombre como \"weapons/rifle\"", message);
        }
        item.model = model->text;
    }
    if (const data::JsonValue* grip = object.Find("grip"); grip != nullptr && !ReadModelPoint(*grip, item.grip)) {
        return Refuse(item, "': 'grip' debe ser [x, y, z] en vóxeles del modelo", message);
    }
    // hasTip is needed because [0, 0, 0] is both a valid tip and the record's default. The grip
    // has no such flag, so a missing grip and an explicit origin are the same.
    if (const data::JsonValue* tip = object.Find("tip")) {
        if (!ReadModelPoint(*tip, item.tip)) {
            return Refuse(item, "': 'tip' debe ser [x, y, z] en vóxeles del modelo", message);
        }
        item.hasTip = true;
    }
    return true;
}

// Reads the tool section, in which mineInterval is the one required member. 'fastOn' must be read
// before 'area' and 'chain', because both test hasFastOn.
bool ReadTool(const data::JsonValue& tool, ItemDefinition& item, std::string& message)
{
    const data::JsonValue* interval = NumberMember(tool, "mineInterval");
    if (interval == nullptr || !IsWithin(interval->number, kMinMineInterval, kMaxMineInterval)) {
        return Refuse(item, "': 'tool.mineInterval' debe estar entre 0.05 y 5", message);
    }
    item.mineInterval = static_cast<float>(interval->number);

    if (const data::JsonValue* grade = tool.Find("grade")) {
        if (!IsWholeWithin(*grade, 0, kMaxItemToolGrade)) {
            return Refuse(item, "': 'tool.grade' debe ser un entero de 0 a 6", message);
        }
        item.grade = static_cast<std::uint8_t>(grade->number);
    }

    // An empty list is accepted and still sets hasFastOn, with no block marked. Without the key,
    // 'slowFactor' is not read and the record's factor of 1 stands.
    if (const data::JsonValue* fastOn = tool.Find("fastOn")) {
        if (fastOn->kind != data::kJsonArray) {
            return Refuse(item, "': 'tool.fastOn' debe ser una lista de bloques", message);
        }
        for (const data::JsonValue& name : fastOn->values) {
            BlockId block = 0;
            if (name.kind != data::kJsonString || !FindBlockByName(name.text, block)) {
                return Refuse(item, "': 'tool.fastOn' nombra un bloque que no existe", message);
            }
            // The table is indexed by block id, so naming the same block twice has no further
            // effect.
            item.fastOnBlocks[block] = true;
        }
        item.hasFastOn = true;
        const double slowFactor = tool.GetNumber("slowFactor", kDefaultSlowFactor);
        if (!IsWithin(slowFactor, 1, 10)) {
            return Refuse(item, "': 'tool.slowFactor' debe estar entre 1 y 10", message);
        }
        item.slowFactor = static_cast<float>(slowFactor);
    }

    if (const data::JsonValue* area = tool.Find("area")) {
        if (area->kind != data::kJsonNumber || !IsOneThreeOrFive(area->number)) {
            return Refuse(item, "': 'tool.area' debe ser 1, 3 o 5", message);
        }
        // An area of 1 is a single block and needs no list; 3 and 5 need one to say which blocks
        // break together.
        if (area->number > 1 && !item.hasFastOn) {
            return Refuse(item, "': 'tool.area' necesita 'fastOn' (los bloques que rompe en área)", message);
        }
        item.area = static_cast<std::uint8_t>(area->number);
    }

    if (const data::JsonValue* chain = tool.Find("chain")) {
        if (!IsWholeWithin(*chain, 0, kMaxChainBlocks)) {
            return Refuse(item, "': 'tool.chain' debe ser un entero de 0 a 256 (bloques de más)", message);
        }
        // A chain of 0 asks for no extra blocks, so it passes without 'fastOn'.
        if (chain->number > 0 && !item.hasFastOn) {
            return Refuse(item, "': 'tool.chain' necesita 'fastOn' (los bloques que sigue)", message);
        }
        item.chain = static_cast<std::uint16_t>(chain->number);
    }
    return true;
}

// Reads the weapon section. 'type' is required of every kind, and a staff also needs 'primary'.
// The checks on reach, arc, gravity and style do not depend on the kind: a bow with an arc of 400
// is refused just as a melee weapon is.
bool ReadWeapon(const data::JsonValue& weapon, ItemDefinition& item, std::string& message)
{
    const data::JsonValue* type = weapon.Find("type");
    if (type == nullptr || type->kind != data::kJsonString || !LookUp(kWeaponKinds, type->text, item.weaponKind)) {
        return Refuse(item, "': 'weapon.type' debe ser hitscan, rocket, staff, melee o bow", message);
    }
    const double reach = weapon.GetNumber("reach", 2.5);
    const double arc = weapon.GetNumber("arc", 90);
    if (!IsWithin(reach, kMinWeaponReach, kMaxWeaponReach) || !IsWithin(arc, kMinWeaponArc, kMaxWeaponArc)) {
        return Refuse(item, "': 'weapon.reach' va de 0.5 a 8 y 'weapon.arc' de 5 a 360", message);
    }
    item.reach = static_cast<float>(reach);
    item.arc = static_cast<float>(arc);
    // Keeps the style as written. When 'style' is missing this text is empty while item.style
    // becomes kSlash, so the pair tells a defaulted slash from an explicit one.
    item.styleText = weapon.GetString("style", "");

    const double gravity = weapon.GetNumber("gravity", 15);
    if (!IsWithin(gravity, 0, 60)) {
        return Refuse(item, "': 'weapon.gravity' debe estar entre 0 y 60", message);
    }
    item.gravity = static_cast<float>(gravity);

    // 'impactDamage' is read only together with an impact spell; without one the field stays 0,
    // whatever the object says.
    const std::string_view impactSpell = weapon.GetString("impactSpell", "");
    if (!impactSpell.empty()) {
        item.impactSpell = ParseSpellId(impactSpell);
        if (item.impactSpell == SpellId::kNone) {
            return Refuse(item, "': hechizo desconocido en 'weapon.impactSpell'", message);
        }
        const double impactDamage = weapon.GetNumber("impactDamage", 0);
        if (!IsWithin(impactDamage, 0, kMaxWeaponDamage)) {
            return Refuse(item, "': 'weapon.impactDamage' debe estar entre 0 y 1000000", message);
        }
        item.impactDamage = static_cast<float>(impactDamage);
    }

    if (!LookUp(kWeaponStyles, weapon.GetString("style", "slash"), item.style)) {
        return Refuse(item, "': 'weapon.style' debe ser slash, heavy o thrust", message);
    }

    // For other kinds 'primary' and 'secondary' are not read, so both spells stay kNone. The
    // secondary is optional, but once named it must resolve: a misspelt name refuses the item
    // instead of being dropped.
    if (item.weaponKind == WeaponKind::kStaff) {
        item.primarySpell = ParseSpellId(weapon.GetString("primary", ""));
        const std::string_view secondary = weapon.GetString("secondary", "");
        if (!secondary.empty()) {
            item.secondarySpell = ParseSpellId(secondary);
        }
        if (item.primarySpell == SpellId::kNone || (!secondary.empty() && item.secondarySpell == SpellId::kNone)) {
            return Refuse(item, "': hechizo desconocido en 'weapon.primary' o 'weapon.secondary'", message);
        }
    }

    const double cooldown = weapon.GetNumber("cooldown", 0.5);
    const double craterRadius = weapon.GetNumber("craterRadius", 1);
    const double projectileSpeed = weapon.GetNumber("projectileSpeed", 40);
    const double damage = weapon.GetNumber("damage", 0);
    const double secondaryDamage = weapon.GetNumber("secondaryDamage", 0);
    // The five values share one message, so it does not tell which of them failed. None is stored
    // until all have passed.
    if (!IsWithin(cooldown, kMinWeaponCooldown, kMaxWeaponCooldown) || !IsWithin(craterRadius, 0, 8) ||
        !IsWithin(projectileSpeed, 1, 200) ||
        !IsWithin(damage, 0, kMaxWeaponDamage) || !IsWithin(secondaryDamage, 0, kMaxWeaponDamage)) {
        return Refuse(item, "': parámetros de arma fuera de rango", message);
    }
    item.cooldown = static_cast<float>(cooldown);
    item.craterRadius = static_cast<float>(craterRadius);
    item.projectileSpeed = static_cast<float>(projectileSpeed);
    item.damage = static_cast<float>(damage);
    item.secondaryDamage = static_cast<float>(secondaryDamage);
    // Skipped at zero damage, which would mean dividing by zero; the ratio then stays 0 even if
    // secondaryDamage is set. With damage 40 and secondaryDamage 10 it is 0.25.
    if (item.damage > 0.0f) {
        item.secondaryRatio = item.secondaryDamage / item.damage;
    }

    const double manaCost = weapon.GetNumber("manaCost", 0);
    const double secondaryManaCost = weapon.GetNumber("secondaryManaCost", 0);
    if (!IsWithin(manaCost, 0, kMaxManaCost) || !IsWithin(secondaryManaCost, 0, kMaxManaCost)) {
        return Refuse(item, "': 'weapon.manaCost' y 'weapon.secondaryManaCost' deben estar entre 0 y 10000", message);
    }
    // Costs of 0 pass for every kind, so a bow may spell out a 'manaCost' of 0, but a positive
    // cost needs a staff.
    if ((manaCost > 0 || secondaryManaCost > 0) && item.weaponKind != WeaponKind::kStaff) {
        return Refuse(item, "': sólo un bastón gasta maná ('weapon.manaCost')", message);
    }
    item.manaCost = static_cast<float>(manaCost);
    item.secondaryManaCost = static_cast<float>(secondaryManaCost);
    return true;
}

// The amounts are read first because the checks on 'stats' and 'effects' depend on item.seconds.
// 'permanent' needs no duration.
bool ReadFood(const data::JsonValue& food, ItemDefinition& item, std::string& message)
{
    if (food.kind != data::kJsonObject) {
        return Refuse(item, "': 'food' debe ser un {...}", message);
    }
    item.isFood = true;
    // Ties a key to its upper limit and, through a pointer to member, to the field it fills. A
    // further amount that starts at 0 needs just one more row in kAmounts.
    struct Amount {
        std::string_view key;
        double max;
        float ItemDefinition::*field;
    };
    constexpr Amount kAmounts[] = {
        {"heal", kMaxFoodRestore, &ItemDefinition::heal},
        {"mana", kMaxFoodRestore, &ItemDefinition::mana},
        {"stamina", kMaxFoodRestore, &ItemDefinition::stamina},
        {"seconds", kMaxFoodSeconds, &ItemDefinition::seconds},
    };
    for (const Amount& amount : kAmounts) {
        // A missing key gives 0, which is in range, so each amount may be left out.
        const double value = food.GetNumber(amount.key, 0);
        if (!IsWithin(value, 0, amount.max)) {
            std::string text = "': 'food.";
            text += amount.key;
            text += "' fuera de rango";
            return Refuse(item, text, message);
        }
        item.*amount.field = static_cast<float>(value);
    }

    if (const data::JsonValue* stats = food.Find("stats")) {
        if (stats->kind != data::kJsonObject) {
            return Refuse(item, "': 'food.stats' debe ser un {...}", message);
        }
        if (!ReadStatMembers(*stats, item.foodStats, item, "': 'food.stats.", message)) {
            return false;
        }
        // Timed bonuses need a duration above 0. An empty 'stats' object needs it as well, since
        // the test does not look at what was read.
        if (!(item.seconds > 0.0f)) {
            return Refuse(item, "': 'food.stats' necesita 'seconds'", message);
        }
    }
    if (const data::JsonValue* permanent = food.Find("permanent")) {
        // An empty object would set hasPermanent with nothing to grant, so it is refused.
        if (permanent->kind != data::kJsonObject || permanent->keys.empty()) {
            return Refuse(item, "': 'food.permanent' debe ser un {...} con alguna estadística", message);
        }
        if (!ReadStatMembers(*permanent, item.permanentStats, item, "': 'food.permanent.", message)) {
            return false;
        }
        item.hasPermanent = true;
    }
    if (const data::JsonValue* effects = food.Find("effects")) {
        std::string effectMessage;
        if (!ParseEffectList(*effects, item.foodEffects, effectMessage)) {
            return Refuse(item, "': 'food.effects': " + effectMessage, message);
        }
        if (!(item.seconds > 0.0f)) {
            return Refuse(item, "': 'food.effects' necesita 'seconds'", message);
        }
    }
    return true;
}

// The fallback tension of 0 lies below the accepted minimum of 1, so 'tension' is in effect
// required, while the other members may be left out. A rod that passes therefore has a tension
// above 0, the mark of a rod in the record.
bool ReadRod(const data::JsonValue& rod, ItemDefinition& item, std::string& message)
{
    if (rod.kind != data::kJsonObject) {
        return Refuse(item, "': 'rod' debe ser un {...}", message);
    }
    const double tension = rod.GetNumber("tension", 0);
    const double window = rod.GetNumber("window", 0.8);
    const double lure = rod.GetNumber("lure", 0);
    const double treasure = rod.GetNumber("treasure", 0);
    const double castSpeed = rod.GetNumber("castSpeed", 1);
    if (!IsWithin(tension, 1, 100000) || !IsWithin(window, 0.1, 10) || !IsWithin(lure, 0, 5) ||
        !IsWithin(treasure, 0, 1) || !IsWithin(castSpeed, 0.1, 10)) {
        return Refuse(item,
                      "': 'rod' fuera de rango (tension 1-100000, window 0,1-10, lure 0-5, treasure 0-1, castSpeed "
                      "0,1-10)",
                      message);
    }
    item.tension = static_cast<float>(tension);
    item.window = static_cast<float>(window);
    item.lure = static_cast<float>(lure);
    item.treasure = static_cast<float>(treasure);
    item.castSpeed = static_cast<float>(castSpeed);
    item.lava = rod.GetBool("lava", false);
    return true;
}

// rod, the older tool rods, bait, plants, vehicle and till.
bool ReadFishingAndFarming(const data::JsonValue& object, ItemDefinition& item, std::string& message)
{
    if (const data::JsonValue* rod = object.Find("rod"); rod != nullptr && !ReadRod(*rod, item, message)) {
        return false;
    }
    const data::JsonValue* tool = object.Find("tool");
    // A 'rod' section wins: it leaves a tension of at least 1, so this branch is skipped. An old
    // rod has already gone through ReadTool, so it carries a checked mineInterval; its lure,
    // treasure, castSpeed and lava keep the record's defaults.
    if (item.tension <= 0.0f && tool != nullptr && tool->kind == data::kJsonObject &&
        StringOrEmpty(tool->Find("type")) == "rod") {
        item.tension = kOldRodTension;
        item.window = kOldRodWindow;
    }
    if (const data::JsonValue* bait = object.Find("bait")) {
        // -1 lies outside 0 to 5, so a 'bait' that is not an object fails the same check as a bad
        // number. An empty object gives 0, which still counts as bait because kNotBait is -1.
        const double bite = bait->kind == data::kJsonObject ? bait->GetNumber("bite", 0) : -1.0;
        if (!IsWithin(bite, 0, kMaxBaitBite)) {
            return Refuse(item, "': 'bait.bite' debe estar entre 0 y 5", message);
        }
        item.baitBite = static_cast<float>(bite);
    }
    if (const data::JsonValue* plants = object.Find("plants")) {
        // Only the form of the id is checked, not whether such a crop exists. The same holds for
        // 'vehicle' below.
        if (plants->kind != data::kJsonString || !IsValidContentId(plants->text)) {
            return Refuse(item, "': 'plants' debe ser el id de un cultivo", message);
        }
        item.plants = plants->text;
    }
    if (const data::JsonValue* vehicle = object.Find("vehicle")) {
        if (vehicle->kind != data::kJsonString || !IsValidContentId(vehicle->text)) {
            return Refuse(item, "': 'vehicle' debe ser el id de una barca o vagoneta de mods/vehicles", message);
        }
        item.vehicle = vehicle->text;
    }
    if (const data::JsonValue* till = object.Find("till")) {
        // An explicit 0 is refused although it is the stored value for items that do not till;
        // those leave the key out.
        if (till->kind != data::kJsonNumber || !IsOneThreeOrFive(till->number)) {
            return Refuse(item, "': 'till' debe ser 1, 3 o 5", message);
        }
        item.till = static_cast<std::uint8_t>(till->number);
    }
    return true;
}

// equip with its category rule, the bag sizes and the combat effects.
bool ReadEquipment(const data::JsonValue& object, ItemDefinition& item, std::string& message)
{
    const data::JsonValue* equip = object.Find("equip");
    // The one exception to the category rule below: a block may carry 'equip' for the off hand and
    // remain a block.
    const bool offhandBlock = item.category == ItemCategory::kBlock && equip != nullptr &&
                              equip->kind == data::kJsonObject && StringOrEmpty(equip->Find("slot")) == "offhand";
    const bool isEquipment = item.category == ItemCategory::kEquipment;
    // Otherwise the category and the 'equip' value must both be there or both be missing: a tool
    // with 'equip' fails, and so does equipment without it.
    if (!offhandBlock && isEquipment != (equip != nullptr)) {
        return Refuse(item, "': la categoría 'equipment' y el bloque 'equip' van juntos", message);
    }
    if (equip != nullptr) {
        // ParseEquipBlock sets maxStack to 1. A block for the off hand keeps its own limit, say
        // 99, so it is saved here and put back afterwards.
        const std::uint16_t ownStack = item.maxStack;
        if (!ParseEquipBlock(*equip, item, message)) {
            return false;
        }
        if (offhandBlock) {
            item.maxStack = ownStack;
        }
    }

    if (const data::JsonValue* backpack = object.Find("backpack")) {
        if (!IsWholeWithin(*backpack, 1, kMaxBackpackSlots)) {
            return Refuse(item, "': 'backpack' debe ser un número de huecos entre 1 y 54", message);
        }
        // The slot is set by ParseEquipBlock, so this test must come after it. An item without
        // 'equip' still has kNone and is refused too.
        if (item.slot != EquipSlot::kBack) {
            return Refuse(item, "': una mochila ('backpack') va en la ranura 'back'", message);
        }
        item.backpack = static_cast<std::uint8_t>(backpack->number);
    }
    if (const data::JsonValue* pouch = object.Find("pouch")) {
        if (!IsWholeWithin(*pouch, 1, kMaxPouchSlots)) {
            return Refuse(item, "': 'pouch' debe ser un número de huecos entre 1 y 27", message);
        }
        if (item.slot != EquipSlot::kBelt) {
            return Refuse(item, "': una bolsa ('pouch') va en la ranura 'belt'", message);
        }
        item.pouch = static_cast<std::uint8_t>(pouch->number);
    }

    if (const data::JsonValue* effects = object.Find("effects")) {
        // weaponKind is filled by ReadWeapon, so the weapon section must be read before this step.
        // Weapons and equipment share the one effects list.
        if (item.weaponKind == WeaponKind::kNone && equip == nullptr) {
            return Refuse(item, "': sólo las armas y el equipo tienen 'effects'", message);
        }
        std::string effectMessage;
        if (!ParseEffectList(*effects, item.effects, effectMessage)) {
            return Refuse(item, "': " + effectMessage, message);
        }
    }
    return true;
}

}  // namespace

// Reports one fault per call. Top-level keys that no reader asks for pass without a message,
// whereas each key inside 'equip' is examined.
bool ParseItemDefinition(const data::JsonValue& object, ItemDefinition& item, std::string& message)
{
    if (object.kind != data::kJsonObject) {
        message = "cada objeto debe ser un {...}";
        return false;
    }
    if (!ReadIdentity(object, item, message)) {
        return false;
    }
    if (const data::JsonValue* affinity = object.Find("affinity");
        affinity != nullptr && !ReadAffinity(*affinity, item, message)) {
        return false;
    }
    if (!ReadLooks(object, item, message)) {
        return false;
    }
    // The sections present decide what is read, not the category: a material with a 'weapon'
    // section still gets its weapon fields filled.
    if (const data::JsonValue* tool = object.Find("tool"); tool != nullptr && !ReadTool(*tool, item, message)) {
        return false;
    }
    if (const data::JsonValue* weapon = object.Find("weapon"); weapon != nullptr && !ReadWeapon(*weapon, item, message)) {
        return false;
    }
    if (const data::JsonValue* food = object.Find("food"); food != nullptr && !ReadFood(*food, item, message)) {
        return false;
    }
    // Equipment comes last because it needs the category, the item's own stack limit and
    // weaponKind. The && keeps it from running after a fault in the step before, so that fault's
    // message stays as written.
    return ReadFishingAndFarming(object, item, message) && ReadEquipment(object, item, message);
}

}  // namespace game
