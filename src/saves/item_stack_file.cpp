/*
 * Converts item stacks to and from JSON objects, checking whole numbers against ranges and item
 * names against the registry. ReadItemStack and ReadItemStackSlots clear the target stack and set
 * item, count and level before ReadItemStackExtras adds the rest, because the extras depend on the
 * stack's item. Writing mirrors this: WriteItemStackSlot opens the object and goes through
 * WriteItemStackMembers to WriteItemStackExtras. Entries of unknown items can be kept as parsed
 * values, which WriteJsonValue can write out again. Rarity and affixes are translated by id text
 * through the registry's rules, so without those rules they are neither applied nor written.
 */
#include "saves/item_stack_file.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "content/item_registry.h"
#include "core/json_value.h"
#include "core/json_writer.h"
#include "saves/json_members.h"
#include "rules/rarity_rolls.h"
#include "rules/rarity_rules.h"
#include "saves/save_files.h"

namespace {

// The largest value that fits the std::uint16_t returned by CapToMaxStack.
constexpr double kMaxStackCount = 65535.0;
constexpr double kMaxUpgradeLevel = 20.0;
constexpr double kMaxWear = 7.0;
// Slots start at 0, so ReadItemStackSlots grows a vector to 64 stacks at most.
constexpr double kMaxSlotArraySlot = 63.0;
constexpr std::size_t kMaxSculptDigits = 2048;
// A whole number whose magnitude is below this is written as an integer.
constexpr double kLargestWrittenInteger = 9e15;

// The view points into the text held by `object` and must not outlive it; a missing or non-text
// member gives an empty view.
std::string_view ItemText(const data::JsonValue& object)
{
    const data::JsonValue* item = object.Find("item");
    return (item != nullptr && item->kind == data::kJsonString) ? std::string_view(item->text) : std::string_view();
}

// Accepts hex digits in groups of 8, at most 2048 / 8 = 256 groups: 16 digits pass, 12 fail
// because 12 % 8 is 4.
bool IsValidSculpt(std::string_view sculpt)
{
    if (sculpt.empty() || sculpt.size() % 8 != 0 || sculpt.size() > kMaxSculptDigits)
        return false;
    return std::all_of(sculpt.begin(), sculpt.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

// An item without a definition is capped at 1. A saved count of 500 with a maxStack of 99 becomes
// 99. The result is never above `count`, so a count within kMaxStackCount fits the cast.
std::uint16_t CapToMaxStack(const game::ItemRegistry& registry, std::uint16_t item, double count)
{
    const game::ItemDefinition* definition = registry.Get(item);
    const double maxStack = definition != nullptr ? static_cast<double>(definition->maxStack) : 1.0;
    return static_cast<std::uint16_t>(std::min(count, maxStack));
}

}  // namespace

int ReadItemStackExtras(const data::JsonValue& object, const game::ItemRegistry& registry, game::ItemStack& stack)
{
    double wear = 0.0;
    // Wear is overwritten on every call, with 0 when it is absent or out of range, but the sculpt
    // is set only when valid. The stack therefore has to be cleared beforehand, or an old sculpt
    // stays.
    stack.wear = GetWholeNumber(object, "wear", 0.0, kMaxWear, wear) ? static_cast<std::uint8_t>(wear) : 0;
    if (const data::JsonValue* sculpt = object.Find("sculpt");
        sculpt != nullptr && sculpt->kind == data::kJsonString && IsValidSculpt(sculpt->text))
        stack.sculpt = sculpt->text;

    const data::JsonValue* rarityValue = object.Find("rarity");
    const std::string_view rarity =
        (rarityValue != nullptr && rarityValue->kind == data::kJsonString) ? std::string_view(rarityValue->text)
                                                                           : std::string_view();
    std::vector<game::SavedAffix> pairs;
    if (const data::JsonValue* affixes = object.Find("affixes"); affixes != nullptr && affixes->kind == data::kJsonArray)
        for (const data::JsonValue& element : affixes->values) {
            if (element.kind != data::kJsonObject)
                continue;
            const data::JsonValue* stat = element.Find("stat");
            const data::JsonValue* roll = element.Find("roll");
            const double rollValue = (roll != nullptr && roll->kind == data::kJsonNumber) ? roll->number : 0.0;
            // std::clamp hands a NaN back unchanged, so it is turned into 0 first; a roll of 1.7
            // becomes 1. An element without a stat text still joins the list, with an empty name.
            pairs.emplace_back((stat != nullptr && stat->kind == data::kJsonString) ? std::string_view(stat->text)
                                                                                    : std::string_view(),
                               static_cast<float>(std::isnan(rollValue) ? 0.0 : std::clamp(rollValue, 0.0, 1.0)));
        }
    if (rarity.empty() && pairs.empty())
        return 0;
    // A known item without an equip class drops its saved rarity and affixes, and they do not
    // count as unplaced.
    if (const game::ItemDefinition* definition = registry.Get(stack.item);
        definition != nullptr && !game::HasEquipClass(*definition))
        return 0;
    // Without rules nothing can be placed, so everything saved counts: a rarity and two affixes
    // return 3.
    if (registry.rarity == nullptr)
        return static_cast<int>(pairs.size()) + (rarity.empty() ? 0 : 1);
    std::uint32_t unplaced = 0;
    game::ApplySavedRarity(*registry.rarity, rarity, pairs, stack, unplaced);
    return static_cast<int>(unplaced);
}

bool ReadItemStack(const data::JsonValue& object, const game::ItemRegistry& registry, game::ItemStack& stack)
{
    // The lookup comes before any write, which keeps the stack untouched when the result is false.
    const std::uint16_t item = registry.FindByName(ItemText(object));
    if (item == game::kNoItem)
        return false;
    double count = 1.0;
    // A count that is missing or outside 1 to 65535 becomes 1 here, while ReadItemStackSlots skips
    // such an entry.
    if (!GetWholeNumber(object, "count", 1.0, kMaxStackCount, count))
        count = 1.0;
    double level = 0.0;
    if (!GetWholeNumber(object, "level", 0.0, kMaxUpgradeLevel, level))
        level = 0.0;
    stack.Clear();
    stack.item = item;
    stack.count = CapToMaxStack(registry, item, count);
    stack.level = static_cast<std::uint8_t>(level);
    ReadItemStackExtras(object, registry, stack);
    return true;
}

// Adds to what the caller passes in: `missingItems` is not reset, and stacks whose slot no entry
// names keep their contents.
void ReadItemStackSlots(const data::JsonValue& array, const game::ItemRegistry& registry,
                        std::vector<game::ItemStack>& stacks, int& missingItems,
                        std::vector<data::JsonValue>* keptEntries)
{
    if (array.kind != data::kJsonArray)
        return;
    for (const data::JsonValue& element : array.values) {
        if (element.kind != data::kJsonObject)
            continue;
        double slot = 0.0;
        double count = 0.0;
        // These checks come before the item lookup, so an entry with a bad slot or count is
        // neither counted as missing nor kept.
        if (!GetWholeNumber(element, "slot", 0.0, kMaxSlotArraySlot, slot) ||
            !GetWholeNumber(element, "count", 1.0, kMaxStackCount, count))
            continue;
        double level = 0.0;
        if (!GetWholeNumber(element, "level", 0.0, kMaxUpgradeLevel, level))
            level = 0.0;
        const std::uint16_t item = registry.FindByName(ItemText(element));
        if (item == game::kNoItem) {
            ++missingItems;
            if (keptEntries != nullptr)
                keptEntries->push_back(element);
            continue;
        }
        // Slot 5 on an empty vector resizes it to 6 stacks. The reference below is taken only
        // after that, since resizing can move the stacks.
        const auto index = static_cast<std::size_t>(slot);
        if (stacks.size() <= index)
            stacks.resize(index + 1);
        // A repeated slot starts from an empty stack, so nothing of the earlier entry stays.
        game::ItemStack& stack = stacks[index];
        stack.Clear();
        stack.item = item;
        stack.count = CapToMaxStack(registry, item, count);
        stack.level = static_cast<std::uint8_t>(level);
        ReadItemStackExtras(element, registry, stack);
    }
}

void WriteItemStackExtras(data::JsonTextWriter& writer, const game::ItemStack& stack,
                          const game::ItemRegistry& registry)
{
    if (!stack.sculpt.empty())
        WriteMemberText(writer, "sculpt", stack.sculpt);
    if (stack.wear != 0)
        data::WriteJsonKeyInteger(writer, "wear", stack.wear);
    // The stack holds rarity and affixes as numbers into the rules' tables; without the tables
    // there is no id to write. Sculpt and wear need no rules and are already written.
    const game::RarityRules* rules = registry.rarity;
    if (rules == nullptr)
        return;
    if (stack.rarity != 0 && stack.rarity < rules->rarities.size())
        WriteMemberText(writer, "rarity", rules->rarities[stack.rarity].id);
    // The array is opened at the first affix that can be written, so a stack with none gets no
    // empty "affixes" member.
    bool opened = false;
    for (std::size_t place = 0; place < game::kAffixPositions; ++place) {
        const std::uint8_t stat = stack.affixes[place];
        // Affix numbers count from 1, with 0 for an empty place: stat 1 is affixes[0], and a stat
        // equal to the table's size is its last row.
        if (stat == 0 || stat > rules->affixes.size())
            continue;
        if (!opened) {
            WriteMemberKey(writer, "affixes");
            data::BeginJsonArray(writer, true);
            opened = true;
        }
        data::BeginJsonObject(writer, true);
        WriteMemberText(writer, "stat", rules->affixes[stat - 1u].id);
        // Scales the stored roll so that 255 becomes 1, the top of the range the reader clamps to;
        // 51 is written as 0.2.
        data::WriteJsonKeyFloat(writer, "roll", static_cast<float>(stack.affixRolls[place]) / 255.0f);
        data::EndJsonContainer(writer, '}');
    }
    if (opened)
        data::EndJsonContainer(writer, ']');
}

void WriteItemStackMembers(data::JsonTextWriter& writer, const game::ItemStack& stack,
                           const game::ItemRegistry& registry)
{
    WriteMemberText(writer, "item", registry.Get(stack.item)->id);
    data::WriteJsonKeyInteger(writer, "count", stack.count);
    // A level of 0 can be left out because both readers take a missing level as 0.
    if (stack.level != 0)
        data::WriteJsonKeyInteger(writer, "level", stack.level);
    WriteItemStackExtras(writer, stack, registry);
}

// The slot is written as given. ReadItemStackSlots skips anything above 63, so callers have to
// stay within that range.
void WriteItemStackSlot(data::JsonTextWriter& writer, std::size_t slot, const game::ItemStack& stack,
                        const game::ItemRegistry& registry)
{
    data::BeginJsonObject(writer, true);
    data::WriteJsonKeyInteger(writer, "slot", static_cast<std::int64_t>(slot));
    WriteItemStackMembers(writer, stack, registry);
    data::EndJsonContainer(writer, '}');
}

// Calls itself for the elements of arrays and objects, so the depth of the calls follows the
// nesting of the value.
void WriteJsonValue(data::JsonTextWriter& writer, const data::JsonValue& value)
{
    switch (value.kind) {
    case data::kJsonBool:
        data::WriteJsonBool(writer, value.boolean);
        return;
    case data::kJsonNumber:
        // Below 9e15 every whole double is exact and fits std::int64_t, so 3.0 comes out as 3.
        // Fractions, larger values, infinities and NaN fail this test and go to WriteJsonDouble.
        if (std::floor(value.number) == value.number && std::fabs(value.number) < kLargestWrittenInteger)
            data::WriteJsonInteger(writer, static_cast<std::int64_t>(value.number));
        else
            data::WriteJsonDouble(writer, value.number);
        return;
    case data::kJsonString:
        data::WriteJsonSeparator(writer);
        data::WriteJsonQuoted(writer, value.text);
        return;
    case data::kJsonArray:
        data::BeginJsonArray(writer, true);
        for (const data::JsonValue& element : value.values)
            WriteJsonValue(writer, element);
        data::EndJsonContainer(writer, ']');
        return;
    case data::kJsonObject: {
        data::BeginJsonObject(writer, true);
        // Keys and values are parallel lists; stopping at the shorter one keeps the index valid in
        // both.
        const std::size_t count = std::min(value.keys.size(), value.values.size());
        for (std::size_t i = 0; i < count; ++i) {
            WriteMemberKey(writer, value.keys[i]);
            WriteJsonValue(writer, value.values[i]);
        }
        data::EndJsonContainer(writer, '}');
        return;
    }
    default:
        data::WriteJsonSeparator(writer);
        writer.output += "null";
        return;
    }
}
