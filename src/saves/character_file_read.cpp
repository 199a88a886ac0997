/*
 * Rebuilds a hero from the JSON text of its character file, checking kinds and ranges before
 * values are stored. LoadCharacterFile gets the text from disk and ReadCharacterText parses it,
 * then runs the section readers in a fixed order over one local Character that replaces the
 * caller's at the very end. A simple member that is absent or of the wrong kind leaves its default
 * standing, while a file broken as a whole is refused with `error`. Items land in the inventory or
 * equipment, leftovers in `setAside`, and entries that cannot be placed yet stay as raw JSON in
 * `keptEntries`. Repairs are reported through `problems`.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "core/file_read.h"
#include "core/json_value.h"
#include "core/json_writer.h"
#include "saves/character_files.h"
#include "saves/character_signature.h"
#include "saves/item_stack_file.h"
#include "saves/json_members.h"
#include "saves/save_files.h"

namespace {

constexpr std::uint64_t kCharacterFileCapBytes = 1048576;
constexpr std::size_t kMaxGuideRead = 64;
constexpr std::size_t kMaxBlocked = 200;
constexpr std::size_t kMaxEvoTiers = 5;
constexpr double kMaxLevel = 100000.0;
constexpr double kMaxXp = 1e15;
// Just under 2^53 (about 9.007e15), so whole amounts below it are exact as doubles.
constexpr double kMaxWallet = 9e15;
constexpr double kMaxPetHealth = 1e12;
constexpr double kMaxBuffSeconds = 86400.0;
constexpr double kMaxPotionSickness = 600.0;
constexpr double kMaxInventoryCount = 1000000.0;
constexpr double kMaxQuestCount = 1000000.0;
constexpr double kMaxSkillRank = 1000.0;
// Below 2^64, so a counter cut to 64 bits never overflows.
constexpr double kMaxJournalCounter = 18446744073709549568.0;
// 2^63 - 1024, the largest double below 2^63, so a number clamped to it still fits a signed 64-bit
// integer.
constexpr double kMaxInt64Double = 9223372036854774784.0;
constexpr const char* kProblemPrefix = "Personaje: ";

// Gives null for an absent member and for one of the wrong kind alike, so to the callers a level
// written as the text "7" is no level at all and the default stays.
const data::JsonValue* FindKind(const data::JsonValue& object, std::string_view key, std::uint8_t kind)
{
    const data::JsonValue* value = object.Find(key);
    return (value != nullptr && value->kind == kind) ? value : nullptr;
}

void ReadText(const data::JsonValue& object, std::string_view key, std::string& out)
{
    if (const data::JsonValue* value = FindKind(object, key, data::kJsonString))
        out = value->text;
}

void ReadBool(const data::JsonValue& object, std::string_view key, bool& out)
{
    if (const data::JsonValue* value = FindKind(object, key, data::kJsonBool))
        out = value->boolean;
}

// Any finite number brought into [min, max] in double before it is stored.
bool ClampedNumber(const data::JsonValue& object, std::string_view key, double min, double max, double& out)
{
    const data::JsonValue* value = FindKind(object, key, data::kJsonNumber);
    // std::clamp would hand a NaN back unchanged, and casting one to an integer is undefined.
    if (value == nullptr || std::isnan(value->number))
        return false;
    out = std::clamp(value->number, min, max);
    return true;
}

// Clamps first and cuts the fraction after, so the cast gets a number within the range: with 0 to
// 20, 25 gives 20, 2.9 gives 2 and -3 gives 0. The bounds passed in must fit `Integer`. An
// unusable value leaves `out` as it was.
template <typename Integer>
void ReadClampedInteger(const data::JsonValue& object, std::string_view key, double min, double max, Integer& out)
{
    double number = 0.0;
    if (ClampedNumber(object, key, min, max, number))
        out = static_cast<Integer>(std::trunc(number));
}

void ReadClampedFloat(const data::JsonValue& object, std::string_view key, double min, double max, float& out)
{
    double number = 0.0;
    if (ClampedNumber(object, key, min, max, number))
        out = static_cast<float>(number);
}

// Refuses where ReadClampedInteger adjusts: a number that GetWholeNumber turns down leaves `out`
// at its default instead of being moved to the nearest bound.
template <typename Integer>
void ReadWholeInteger(const data::JsonValue& object, std::string_view key, double min, double max, Integer& out)
{
    double number = 0.0;
    if (GetWholeNumber(object, key, min, max, number))
        out = static_cast<Integer>(number);
}

// Appends to `out`, and `limit` counts what `out` holds, so elements of another kind and skipped
// empty texts do not use up the limit. Callers pass SIZE_MAX for no limit.
void ReadTextList(const data::JsonValue& object, std::string_view key, std::size_t limit, bool skipEmpty,
                  std::vector<std::string>& out)
{
    const data::JsonValue* array = FindKind(object, key, data::kJsonArray);
    if (array == nullptr)
        return;
    for (const data::JsonValue& element : array->values) {
        if (out.size() >= limit)
            break;
        if (element.kind == data::kJsonString && !(skipEmpty && element.text.empty()))
            out.push_back(element.text);
    }
}

std::string ProblemLine(std::string_view text)
{
    return std::string(kProblemPrefix) + std::string(text);
}

// hairColor has to be read before `appearance`, since it is the fallback for a file without that
// list.
void ReadLooks(const data::JsonValue& root, Character& hero)
{
    ReadWholeInteger(root, "hairColor", 0.0, 255.0, hero.hairColor);
    if (const data::JsonValue* appearance = FindKind(root, "appearance", data::kJsonArray)) {
        for (const data::JsonValue& element : appearance->values) {
            const bool valid = element.kind == data::kJsonNumber && std::floor(element.number) == element.number &&
                               element.number >= 0.0 && element.number <= 255.0;
            // A bad element becomes 0 instead of being skipped, so the values after it keep their
            // positions: [3, 300, 7] is read as 3, 0, 7.
            hero.appearance.push_back(valid ? static_cast<std::uint8_t>(element.number) : 0);
        }
    } else if (hero.hairColor != 0) {
        // Reached when there is no `appearance` array at all; an empty array stays empty.
        hero.appearance.push_back(hero.hairColor);
    }
    if (const data::JsonValue* body = FindKind(root, "body", data::kJsonString))
        hero.female = body->text == "female";
}

// A pet exists by its species: without a non-empty `species` the rest of the object is ignored and
// hasPet is left alone.
void ReadPet(const data::JsonValue& root, Character& hero)
{
    const data::JsonValue* pet = FindKind(root, "pet", data::kJsonObject);
    const data::JsonValue* species = pet != nullptr ? FindKind(*pet, "species", data::kJsonString) : nullptr;
    if (species == nullptr || species->text.empty())
        return;
    hero.hasPet = true;
    hero.pet.species = species->text;
    ReadText(*pet, "name", hero.pet.name);
    ReadWholeInteger(*pet, "level", 1.0, kMaxLevel, hero.pet.level);
    ReadWholeInteger(*pet, "xp", 0.0, kMaxXp, hero.pet.xp);
    ReadWholeInteger(*pet, "variant", 0.0, 255.0, hero.pet.variant);
    const data::JsonValue* health = FindKind(*pet, "health", data::kJsonNumber);
    // Absent, negative and too large values all become -1, and so does NaN, which fails both
    // comparisons. The writer stores the number as it is, so -1 comes back as -1.
    hero.pet.storedHealth = (health != nullptr && health->number >= 0.0 && health->number < kMaxPetHealth)
                                ? static_cast<float>(health->number)
                                : -1.0f;
    ReadBool(*pet, "stored", hero.petStored);
}

void ReadQuests(const data::JsonValue& root, Character& hero)
{
    const data::JsonValue* quests = FindKind(root, "quests", data::kJsonArray);
    if (quests == nullptr)
        return;
    for (const data::JsonValue& element : quests->values) {
        if (element.kind != data::kJsonObject)
            continue;
        // Built in a local and added at the end if its kind is one of the three accepted below;
        // other quests are dropped without a message. Numbers are clamped, so a count of 0 becomes
        // 1.
        CharacterQuest quest;
        ReadText(element, "kind", quest.kind);
        ReadText(element, "target", quest.target);
        ReadText(element, "name", quest.name);
        ReadClampedInteger(element, "count", 1.0, kMaxQuestCount, quest.count);
        ReadClampedInteger(element, "level", 1.0, kMaxLevel, quest.level);
        ReadClampedInteger(element, "copper", 0.0, kMaxJournalCounter, quest.copper);
        ReadClampedInteger(element, "xp", 0.0, kMaxJournalCounter, quest.xp);
        ReadClampedInteger(element, "base", 0.0, kMaxJournalCounter, quest.base);
        ReadClampedInteger(element, "day", 0.0, 4294967295.0, quest.day);
        ReadBool(element, "zoned", quest.zoned);
        if (quest.kind == "gather" || quest.kind == "hunt" || quest.kind == "explore")
            hero.quests.push_back(std::move(quest));
    }
}

void ReadProgress(const data::JsonValue& root, Character& hero)
{
    if (const data::JsonValue* journal = FindKind(root, "journal", data::kJsonObject)) {
        // Keys and values are parallel lists; the shorter one bounds the loop so that neither is
        // read past its end.
        const std::size_t count = std::min(journal->keys.size(), journal->values.size());
        for (std::size_t i = 0; i < count; ++i) {
            const data::JsonValue& value = journal->values[i];
            // A journal key without a ':' is skipped. The negated comparison turns away NaN as
            // well as negative numbers, which `value.number < 0.0` would not.
            if (journal->keys[i].find(':') == std::string::npos || value.kind != data::kJsonNumber ||
                !(value.number >= 0.0))
                continue;
            // Capped before the cast, because a double of 2^64 or more cannot be converted to 64
            // bits.
            hero.goals.journal[journal->keys[i]] =
                static_cast<std::uint64_t>(std::trunc(std::min(value.number, kMaxJournalCounter)));
        }
    }
    if (const data::JsonValue* guide = FindKind(root, "guide", data::kJsonObject)) {
        ReadTextList(*guide, "done", SIZE_MAX, false, hero.guide.done);
        ReadBool(*guide, "hidden", hero.guide.hidden);
    }
    ReadTextList(root, "achievements", SIZE_MAX, false, hero.achievements);
    ReadText(root, "title", hero.title);
    ReadQuests(root, hero);
    if (const data::JsonValue* skills = FindKind(root, "skills", data::kJsonObject)) {
        const std::size_t count = std::min(skills->keys.size(), skills->values.size());
        for (std::size_t i = 0; i < count; ++i) {
            const data::JsonValue& tree = skills->values[i];
            if (tree.kind != data::kJsonObject)
                continue;
            CharacterSkillTree entry;
            entry.tree = skills->keys[i];
            const std::size_t nodes = std::min(tree.keys.size(), tree.values.size());
            for (std::size_t n = 0; n < nodes; ++n) {
                const data::JsonValue& rank = tree.values[n];
                // Ranks are dropped, not clamped: 2.5, 0 and 1001 all leave the node out.
                if (rank.kind == data::kJsonNumber && std::floor(rank.number) == rank.number && rank.number >= 1.0 &&
                    rank.number <= kMaxSkillRank)
                    entry.ranks.emplace_back(tree.keys[n], static_cast<std::uint32_t>(rank.number));
            }
            hero.skills.push_back(std::move(entry));
        }
    }
}

void ReadMembers(const data::JsonValue& root, const std::string& name, Character& hero)
{
    // The caller's name stands in until the file's own `name`, if it has one, replaces it;
    // SaveCharacterFile later builds its path from the result.
    hero.name = name;
    ReadText(root, "name", hero.name);
    ReadText(root, "race", hero.race);
    ReadLooks(root, hero);
    ReadClampedInteger(root, "highestLevel", 0.0, kMaxLevel, hero.highestLevel);
    ReadClampedInteger(root, "lastTravel", 0.0, kMaxInt64Double, hero.lastTravel);
    ReadTextList(root, "guideRead", kMaxGuideRead, false, hero.guideRead);
    ReadBool(root, "guideGreeted", hero.guideGreeted);
    ReadClampedInteger(root, "hideArmor", 0.0, 15.0, hero.hideArmor);
    ReadBool(root, "evoSkin", hero.evoSkin);
    ReadBool(root, "chatRules", hero.chatRules);
    ReadTextList(root, "blocked", kMaxBlocked, false, hero.blocked);
    ReadWholeInteger(root, "selectedSlot", 0.0, game::kHotbarSlots - 1.0, hero.inventory.selectedSlot);
    // An out-of-range wallet is ignored, not clamped, so 9e15 leaves the default purse; a fraction
    // is cut, 12.7 to 12.
    if (const data::JsonValue* wallet = FindKind(root, "wallet", data::kJsonNumber);
        wallet != nullptr && wallet->number >= 0.0 && wallet->number < kMaxWallet)
        hero.inventory.purse = static_cast<std::uint64_t>(wallet->number);
    ReadWholeInteger(root, "level", 1.0, kMaxLevel, hero.level);
    ReadWholeInteger(root, "xp", 0.0, kMaxXp, hero.xp);
    ReadPet(root, hero);
    ReadTextList(root, "biomes", SIZE_MAX, true, hero.biomes);
    // Stops at the first bad entry instead of skipping it, so a later tier never moves up into an
    // earlier position.
    if (const data::JsonValue* tiers = FindKind(root, "evoTiers", data::kJsonArray))
        for (const data::JsonValue& element : tiers->values) {
            if (hero.evoTiers.size() >= kMaxEvoTiers || element.kind != data::kJsonString || element.text.empty())
                break;
            hero.evoTiers.push_back(element.text);
        }
    ReadText(root, "difficulty", hero.difficulty);
    ReadBool(root, "fallen", hero.fallen);
    // The ranges reach below zero because a negative ratio means that none was saved: the writer
    // leaves those members out.
    ReadClampedFloat(root, "healthRatio", -1.0, 1.0, hero.healthRatio);
    ReadClampedFloat(root, "manaRatio", -1.0, 1.0, hero.manaRatio);
    ReadClampedFloat(root, "staminaRatio", -1.0, 1.0, hero.staminaRatio);
    ReadText(root, "foodBuff", hero.foodBuff);
    ReadText(root, "potionBuff", hero.potionBuff);
    ReadClampedFloat(root, "foodBuffSeconds", 0.0, kMaxBuffSeconds, hero.foodBuffSeconds);
    ReadClampedFloat(root, "potionBuffSeconds", 0.0, kMaxBuffSeconds, hero.potionBuffSeconds);
    ReadClampedFloat(root, "potionSickness", 0.0, kMaxPotionSickness, hero.potionSickness);
    ReadClampedFloat(root, "hiddenSeconds", 0.0, kMaxBuffSeconds, hero.hiddenSeconds);
    ReadTextList(root, "eaten", SIZE_MAX, true, hero.eaten);
    ReadProgress(root, hero);
    ReadText(root, "lastSaved", hero.lastSaved);
    ReadRankingRecord(root, hero.ranking);
}

// A bad signature, or none on a file with a ranking record, marks the record tampered.
void CheckTampering(const std::string& text, const data::JsonValue& root, Character& hero)
{
    const bool hasRanking = FindKind(root, "ranking", data::kJsonObject) != nullptr;
    const int signature = CheckCharacterSignature(text);
    // Below 0 is a bad signature and 0 is none, so an unsigned file without a `ranking` object
    // stays unmarked. The hero is loaded either way; the mark sits on the ranking record alone.
    if (signature < 0 || (signature == 0 && hasRanking))
        hero.ranking.tampered = true;
}

// Reads the stacks that had no room when the hero was saved. ReadItemStackSlots is given
// keptEntries as well, and its count of missing items makes one message. Empty slots are dropped,
// so the stacks close up and lose their old slot numbers.
void ReadSetAside(const data::JsonValue& root, const game::ItemRegistry& registry, Character& hero,
                  std::vector<std::string>& problems)
{
    const data::JsonValue* overflow = FindKind(root, "overflow", data::kJsonArray);
    if (overflow == nullptr)
        return;
    std::vector<game::ItemStack> scratch;
    int missing = 0;
    ReadItemStackSlots(*overflow, registry, scratch, missing, &hero.keptEntries);
    for (game::ItemStack& stack : scratch)
        if (!stack.IsEmpty())
            hero.setAside.push_back(std::move(stack));
    if (missing > 0)
        problems.push_back(ProblemLine(std::to_string(missing) +
                                       " objetos guardados aparte son de mods que no están"));
}

void NoteDroppedExtras(int dropped, std::string_view item, std::vector<std::string>& problems)
{
    if (dropped > 0)
        problems.push_back(ProblemLine("'" + std::string(item) +
                                       "' tenía una rareza o propiedad que ya no existe; se quita"));
}

void NoteMissingItem(std::string_view item, std::vector<std::string>& problems)
{
    problems.push_back(ProblemLine("el objeto '" + std::string(item) +
                                   "' ya no existe en los mods; se guarda aparte hasta que vuelva su mod"));
}

// False, which refuses the whole file, comes from one case: an `inventory` that is not a list. A
// file without the member is accepted, and a bad entry inside the list is skipped with a message
// while the rest are read.
bool ReadInventory(const data::JsonValue& root, const std::string& path, const game::ItemRegistry& registry,
                   Character& hero, std::vector<std::string>& problems, std::string& error)
{
    const data::JsonValue* inventory = root.Find("inventory");
    if (inventory == nullptr)
        return true;
    if (inventory->kind != data::kJsonArray) {
        error = path + ": 'inventory' debe ser una lista";
        return false;
    }
    std::array<bool, game::kInventorySlots> taken{};
    for (const data::JsonValue& element : inventory->values) {
        double slot = 0.0;
        double count = 0.0;
        const data::JsonValue* itemValue =
            element.kind == data::kJsonObject ? FindKind(element, "item", data::kJsonString) : nullptr;
        if (itemValue == nullptr || itemValue->text.empty() ||
            !GetWholeNumber(element, "slot", 0.0, game::kInventorySlots - 1.0, slot) ||
            !GetWholeNumber(element, "count", 1.0, kMaxInventoryCount, count)) {
            problems.push_back(ProblemLine("una ranura del inventario está mal escrita; se ignora"));
            continue;
        }
        const std::string& itemText = itemValue->text;
        const auto index = static_cast<std::size_t>(slot);
        if (taken[index]) {
            problems.push_back(ProblemLine("la ranura " + std::to_string(index) +
                                           " aparece dos veces; se queda la primera"));
            continue;
        }
        const std::uint16_t item = registry.FindByName(itemText);
        if (item == game::kNoItem) {
            NoteMissingItem(itemText, problems);
            // The whole element is kept, with its level and extras, so that WriteDormant can write
            // it back and ReadDormant can try it on a later load. Its slot is not marked as taken,
            // so another entry with the same number may still use it.
            hero.keptEntries.push_back(element);
            continue;
        }
        const game::ItemDefinition* definition = registry.Get(item);
        const std::uint32_t maxStack = definition != nullptr ? definition->maxStack : 1u;
        // Compared and cut while 32 bits wide: cast straight to the slot's 16 bits, 70000 would
        // turn into 4464.
        auto stackCount = static_cast<std::uint32_t>(count);
        if (stackCount > maxStack) {
            problems.push_back(ProblemLine(std::to_string(stackCount) + " de '" + itemText +
                                           "' superan su apilado máximo; se recortan a " + std::to_string(maxStack)));
            stackCount = maxStack;
        }
        std::uint8_t level = 0;
        ReadClampedInteger(element, "level", 0.0, 20.0, level);
        taken[index] = true;
        game::ItemStack& stack = hero.inventory.slots[index];
        stack.Clear();
        stack.item = item;
        stack.count = static_cast<std::uint16_t>(stackCount);
        stack.level = level;
        NoteDroppedExtras(ReadItemStackExtras(element, registry, stack), itemText, problems);
    }
    return true;
}

// The kept entry of an equipped item saved by its id alone: {"item": id, "count": 1}.
data::JsonValue KeptEquipmentEntry(std::string_view itemText)
{
    // ReadDormant skips elements that are not objects, so a bare id has to be wrapped or the item
    // would be lost on the next load. Going through the writer and the parser leaves the quoting
    // of unusual characters to them.
    data::JsonTextWriter writer;
    data::BeginJsonObject(writer, true);
    WriteMemberText(writer, "item", itemText);
    data::WriteJsonKeyInteger(writer, "count", 1);
    data::EndJsonContainer(writer, '}');
    data::JsonValue entry;
    data::JsonError parseError;
    data::ParseJson(writer.output, entry, parseError);
    return entry;
}

// The index serves both kEquipmentSlotNames and inventory.equipment, which must share their order;
// -1 means the name is unknown.
std::int32_t EquipmentSlotIndex(std::string_view key)
{
    for (std::size_t i = 0; i < game::kEquipmentPositions; ++i)
        if (key == kEquipmentSlotNames[i].name)
            return static_cast<std::int32_t>(i);
    return -1;
}

// Takes both forms that WriteEquipment produces: a bare id, or an object with level and extras. An
// item with a known slot name is then equipped, kept as raw JSON if its content is missing, or
// moved to the backpack if it no longer fits its position.
void ReadEquipment(const data::JsonValue& root, const game::ItemRegistry& registry, Character& hero,
                   std::vector<std::string>& problems)
{
    const data::JsonValue* equipment = FindKind(root, "equipment", data::kJsonObject);
    if (equipment == nullptr)
        return;
    const std::size_t members = std::min(equipment->keys.size(), equipment->values.size());
    for (std::size_t m = 0; m < members; ++m) {
        const std::string& key = equipment->keys[m];
        const data::JsonValue& value = equipment->values[m];
        std::string itemText;
        game::ItemStack scratch;
        if (value.kind == data::kJsonString) {
            itemText = value.text;
        } else if (value.kind == data::kJsonObject) {
            ReadText(value, "item", itemText);
            ReadClampedInteger(value, "level", 0.0, 20.0, scratch.level);
            NoteDroppedExtras(ReadItemStackExtras(value, registry, scratch), itemText, problems);
        }
        const std::int32_t position = EquipmentSlotIndex(key);
        // itemText is still empty here for a value of another kind or an object without an `item`
        // text.
        if (position < 0 || itemText.empty()) {
            problems.push_back(ProblemLine("la ranura de equipo '" + key + "' no existe o está mal escrita; se ignora"));
            continue;
        }
        const std::uint16_t item = registry.FindByName(itemText);
        if (item == game::kNoItem) {
            NoteMissingItem(itemText, problems);
            if (value.kind == data::kJsonObject) {
                hero.keptEntries.push_back(value);
            } else {
                hero.keptEntries.push_back(KeptEquipmentEntry(itemText));
            }
            continue;
        }
        scratch.item = item;
        scratch.count = 1;
        const game::ItemDefinition* definition = registry.Get(item);
        // Checked against the current definition, since content can move an item to another slot
        // kind between two loads.
        if (definition != nullptr && static_cast<std::uint8_t>(definition->slot) == kEquipmentSlotNames[position].kind) {
            hero.inventory.equipment[static_cast<std::size_t>(position)] = std::move(scratch);
            continue;
        }
        problems.push_back(ProblemLine("'" + itemText + "' ya no va en la ranura '" + key + "'; se pasa a la mochila"));
        // AddStack returns what found no room. ReadInventory has to have run by now, so that the
        // stack takes room that is really free.
        if (const std::uint32_t left = hero.inventory.AddStack(scratch, registry); left > 0) {
            // No hero item vanishes: what the backpack cannot take is set aside.
            problems.push_back(ProblemLine("no cabe en la mochila; se guarda aparte"));
            scratch.count = static_cast<std::uint16_t>(left);
            hero.setAside.push_back(std::move(scratch));
        }
    }
}

// Gives kept entries another try, now that their content may be back. An entry that still cannot
// be read, or that finds the backpack full, is kept as it is and goes into the file again on the
// next save, so it waits for a later load.
void ReadDormant(const data::JsonValue& root, const game::ItemRegistry& registry, Character& hero,
                 std::vector<std::string>& problems)
{
    const data::JsonValue* dormant = FindKind(root, "dormant", data::kJsonArray);
    if (dormant == nullptr)
        return;
    for (const data::JsonValue& element : dormant->values) {
        if (element.kind != data::kJsonObject)
            continue;
        game::ItemStack stack;
        if (!ReadItemStack(element, registry, stack)) {
            hero.keptEntries.push_back(element);
            continue;
        }
        auto freeSlot = std::find_if(hero.inventory.slots.begin(), hero.inventory.slots.end(),
                                     [](const game::ItemStack& slot) { return slot.IsEmpty(); });
        if (freeSlot == hero.inventory.slots.end()) {
            hero.keptEntries.push_back(element);
            continue;
        }
        *freeSlot = std::move(stack);
        const data::JsonValue* item = element.Find("item");
        problems.push_back(ProblemLine("'" + (item != nullptr ? item->text : std::string()) +
                                       "' vuelve a existir: está en la mochila"));
    }
}

}  // namespace

// Loading and saving both come here, so the same name leads to the same file.
std::string CharacterFilePath(const std::string& charactersFolder, const std::string& name)
{
    return JoinPath(charactersFolder, SanitizeFileName(name) + ".json");
}

// Returns 1 when loaded and 2 when refused with `error` set. On 2 `hero` is untouched, though
// `problems` may already hold lines by then. `path` serves the messages; the file is not opened
// here.
std::uint8_t ReadCharacterText(const std::string& text, const std::string& path, const std::string& name,
                               const game::ItemRegistry& registry, Character& hero,
                               std::vector<std::string>& problems, std::string& error)
{
    data::JsonValue root;
    data::JsonError parseError;
    if (!data::ParseJson(text, root, parseError)) {
        error = path + ":" + std::to_string(parseError.line) + ":" + std::to_string(parseError.column) + ": " +
                parseError.message;
        return 2;
    }
    if (root.kind != data::kJsonObject) {
        error = path + ": se esperaba un objeto {...}";
        return 2;
    }
    if (CheckFormatVersion(root, kCharacterFormatVersion, error, path))
        return 2;
    // The order of the readers matters. CheckTampering marks the ranking record that ReadMembers
    // has just read. ReadInventory clears and fills slots by number, so it could wipe a stack that
    // ReadEquipment or ReadDormant had put there before; those two run after it and use the room
    // left free.
    Character read;
    ReadMembers(root, name, read);
    CheckTampering(text, root, read);
    ReadSetAside(root, registry, read, problems);
    if (!ReadInventory(root, path, registry, read, problems, error))
        return 2;
    ReadEquipment(root, registry, read, problems);
    ReadDormant(root, registry, read, problems);
    hero = std::move(read);
    return 1;
}

// Adds 0 to ReadCharacterText's results: there is no file. It sets no error, so the caller can
// tell an absent character from an unreadable one.
std::uint8_t LoadCharacterFile(const std::string& charactersFolder, const std::string& name,
                               const game::ItemRegistry& registry, Character& hero,
                               std::vector<std::string>& problems, std::string& error)
{
    const std::string path = CharacterFilePath(charactersFolder, name);
    if (!FileExists(path))
        return 0;
    std::string text;
    if (!ReadTextFile(path, text, kCharacterFileCapBytes)) {
        error = path + ": no se pudo leer";
        return 2;
    }
    return ReadCharacterText(text, path, name, registry, hero, problems, error);
}
