/*
 * Turns a hero into the signed JSON text that ReadCharacterText reads back, and saves it.
 * SaveCharacterFile makes the folder, has CharacterFileText build the text and hands it to the
 * file writer. One JsonTextWriter goes through the section writers, which append to the still open
 * root object, so each has to close what it opens. Many members are left out at their default
 * value and rely on the reader leaving that default in place. Stacks are split between numbered
 * slots, `overflow` and `dormant`, and the split has to match what the reader expects.
 */
#include <string>

#include "content/item_registry.h"
#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_writer.h"
#include "saves/character_files.h"
#include "saves/character_signature.h"
#include "saves/item_stack_file.h"
#include "saves/json_members.h"
#include "saves/save_files.h"

namespace {

// The shared test for whether a stack goes into the file. An index at or past the registry's count
// has no definition to take an id from, and WriteEquipment dereferences registry.Get on the
// strength of this test.
bool IsWritable(const game::ItemStack& stack, const game::ItemRegistry& registry)
{
    return !stack.IsEmpty() && stack.item < registry.Count();
}

void WriteTextArray(data::JsonTextWriter& writer, std::string_view key, const std::vector<std::string>& texts)
{
    WriteMemberKey(writer, key);
    data::BeginJsonArray(writer, true);
    for (const std::string& text : texts) {
        data::WriteJsonSeparator(writer);
        data::WriteJsonQuoted(writer, text);
    }
    data::EndJsonContainer(writer, ']');
}

// A set-aside stack past the slot numbers the file holds, written as a kept entry
// so that the reader puts it back into the inventory.
void WriteDormantStack(data::JsonTextWriter& writer, const game::ItemStack& stack, const game::ItemRegistry& registry)
{
    data::BeginJsonObject(writer, true);
    WriteItemStackMembers(writer, stack, registry);
    data::EndJsonContainer(writer, '}');
}

// Empty slots are left out and the others carry their number, so a hero with items in slots 0 and
// 7 gets two entries that return to the same places.
void WriteStacks(data::JsonTextWriter& writer, const Character& hero, const game::ItemRegistry& registry)
{
    WriteMemberKey(writer, "inventory");
    data::BeginJsonArray(writer, false);
    for (std::size_t slot = 0; slot < hero.inventory.slots.size(); ++slot)
        if (IsWritable(hero.inventory.slots[slot], registry))
            WriteItemStackSlot(writer, slot, hero.inventory.slots[slot], registry);
    data::EndJsonContainer(writer, ']');
    if (!hero.setAside.empty()) {
        WriteMemberKey(writer, "overflow");
        data::BeginJsonArray(writer, false);
        // Here the number is the index in setAside. Stacks from kSetAsideSlots on are left to
        // WriteDormant, whose loops have to start at the same limit, or stacks would be lost or
        // written twice.
        for (std::size_t slot = 0; slot < hero.setAside.size() && slot < kSetAsideSlots; ++slot)
            if (IsWritable(hero.setAside[slot], registry))
                WriteItemStackSlot(writer, slot, hero.setAside[slot], registry);
        data::EndJsonContainer(writer, ']');
    }
}

// A plain stack is written as its bare id and others as an object, the two forms ReadEquipment
// accepts. No count is stored, since the reader sets it to 1.
void WriteEquipment(data::JsonTextWriter& writer, const Character& hero, const game::ItemRegistry& registry)
{
    WriteMemberKey(writer, "equipment");
    data::BeginJsonObject(writer, false);
    for (std::size_t position = 0; position < hero.inventory.equipment.size(); ++position) {
        const game::ItemStack& stack = hero.inventory.equipment[position];
        if (!IsWritable(stack, registry))
            continue;
        const std::string& id = registry.Get(stack.item)->id;
        if (stack.IsPlain()) {
            WriteMemberText(writer, kEquipmentSlotNames[position].name, id);
            continue;
        }
        WriteMemberKey(writer, kEquipmentSlotNames[position].name);
        data::BeginJsonObject(writer, true);
        WriteMemberText(writer, "item", id);
        if (stack.level != 0)
            data::WriteJsonKeyInteger(writer, "level", stack.level);
        WriteItemStackExtras(writer, stack, registry);
        data::EndJsonContainer(writer, '}');
    }
    data::EndJsonContainer(writer, '}');
}

void WriteDormant(data::JsonTextWriter& writer, const Character& hero, const game::ItemRegistry& registry)
{
    // Worked out beforehand, so that a tail of setAside with nothing writable in it does not
    // produce an empty `dormant` list.
    bool anyOverflowBeyondSlots = false;
    for (std::size_t i = kSetAsideSlots; i < hero.setAside.size(); ++i)
        anyOverflowBeyondSlots = anyOverflowBeyondSlots || IsWritable(hero.setAside[i], registry);
    if (hero.keptEntries.empty() && !anyOverflowBeyondSlots)
        return;
    WriteMemberKey(writer, "dormant");
    data::BeginJsonArray(writer, false);
    // Kept entries go first and ReadDormant works in list order, so on the next load they get the
    // free slots before the stacks past the limit do. They are written from their raw JSON because
    // their item may have no registry entry to write from.
    for (const data::JsonValue& entry : hero.keptEntries)
        WriteJsonValue(writer, entry);
    for (std::size_t i = kSetAsideSlots; i < hero.setAside.size(); ++i)
        if (IsWritable(hero.setAside[i], registry))
            WriteDormantStack(writer, hero.setAside[i], registry);
    data::EndJsonContainer(writer, ']');
}

// Sections without content are left out, and the readers then leave the hero's defaults as they
// are.
void WriteProgress(data::JsonTextWriter& writer, const Character& hero)
{
    if (!hero.eaten.empty())
        WriteTextArray(writer, "eaten", hero.eaten);
    if (!hero.goals.journal.empty()) {
        WriteMemberKey(writer, "journal");
        data::BeginJsonObject(writer, false);
        for (const auto& [key, count] : hero.goals.journal)
            data::WriteJsonKeyInteger(writer, key, static_cast<std::int64_t>(count));
        data::EndJsonContainer(writer, '}');
    }
    // A hidden guide is written even with nothing done, since `hidden` needs the object to sit in.
    if (!hero.guide.done.empty() || hero.guide.hidden) {
        WriteMemberKey(writer, "guide");
        data::BeginJsonObject(writer, true);
        WriteTextArray(writer, "done", hero.guide.done);
        if (hero.guide.hidden)
            data::WriteJsonKeyBool(writer, "hidden", true);
        data::EndJsonContainer(writer, '}');
    }
    if (!hero.achievements.empty())
        WriteTextArray(writer, "achievements", hero.achievements);
    if (!hero.title.empty())
        WriteMemberText(writer, "title", hero.title);
    if (!hero.quests.empty()) {
        WriteMemberKey(writer, "quests");
        data::BeginJsonArray(writer, false);
        for (const CharacterQuest& quest : hero.quests) {
            data::BeginJsonObject(writer, true);
            WriteMemberText(writer, "kind", quest.kind);
            WriteMemberText(writer, "target", quest.target);
            WriteMemberText(writer, "name", quest.name);
            data::WriteJsonKeyInteger(writer, "count", quest.count);
            data::WriteJsonKeyInteger(writer, "level", quest.level);
            data::WriteJsonKeyInteger(writer, "copper", static_cast<std::int64_t>(quest.copper));
            data::WriteJsonKeyInteger(writer, "xp", static_cast<std::int64_t>(quest.xp));
            data::WriteJsonKeyInteger(writer, "base", static_cast<std::int64_t>(quest.base));
            data::WriteJsonKeyInteger(writer, "day", quest.day);
            data::WriteJsonKeyBool(writer, "zoned", quest.zoned);
            data::EndJsonContainer(writer, '}');
        }
        data::EndJsonContainer(writer, ']');
    }
    if (hero.hasPet) {
        WriteMemberKey(writer, "pet");
        data::BeginJsonObject(writer, false);
        WriteMemberText(writer, "species", hero.pet.species);
        WriteMemberText(writer, "name", hero.pet.name);
        data::WriteJsonKeyInteger(writer, "level", hero.pet.level);
        data::WriteJsonKeyInteger(writer, "xp", hero.pet.xp);
        // Written even when it is -1, which ReadPet turns back into -1.
        data::WriteJsonKeyFloat(writer, "health", hero.pet.storedHealth);
        data::WriteJsonKeyInteger(writer, "variant", hero.pet.variant);
        if (hero.petStored)
            data::WriteJsonKeyBool(writer, "stored", true);
        data::EndJsonContainer(writer, '}');
    }
}

}  // namespace

std::string CharacterFileText(const Character& hero, const game::ItemRegistry& registry, const std::string& savedAt)
{
    data::JsonTextWriter writer;
    data::BeginJsonObject(writer, false);
    data::WriteJsonKeyInteger(writer, "formatVersion", kCharacterFormatVersion);
    WriteMemberText(writer, "name", hero.name);
    WriteMemberText(writer, "race", hero.race);
    data::WriteJsonKeyInteger(writer, "hairColor", hero.hairColor);
    // Written even when empty: the reader falls back to hairColor when the list is absent, so an
    // empty one has to be there to stay empty.
    WriteMemberKey(writer, "appearance");
    data::BeginJsonArray(writer, true);
    for (const std::uint8_t value : hero.appearance)
        data::WriteJsonInteger(writer, value);
    data::EndJsonContainer(writer, ']');
    if (hero.female)
        WriteMemberText(writer, "body", "female");
    if (hero.highestLevel > 0)
        data::WriteJsonKeyInteger(writer, "highestLevel", hero.highestLevel);
    if (hero.lastTravel > 0)
        data::WriteJsonKeyInteger(writer, "lastTravel", hero.lastTravel);
    if (!hero.guideRead.empty())
        WriteTextArray(writer, "guideRead", hero.guideRead);
    if (hero.guideGreeted)
        data::WriteJsonKeyBool(writer, "guideGreeted", true);
    if (hero.hideArmor != 0)
        data::WriteJsonKeyInteger(writer, "hideArmor", hero.hideArmor);
    // Written only when false, the reverse of `guideGreeted` and `chatRules`, so a missing
    // `evoSkin` has to mean true; the reader then keeps the Character's own default.
    if (!hero.evoSkin)
        data::WriteJsonKeyBool(writer, "evoSkin", false);
    if (hero.chatRules)
        data::WriteJsonKeyBool(writer, "chatRules", true);
    if (!hero.blocked.empty())
        WriteTextArray(writer, "blocked", hero.blocked);
    data::WriteJsonKeyInteger(writer, "selectedSlot", hero.inventory.selectedSlot);
    data::WriteJsonKeyInteger(writer, "wallet", static_cast<std::int64_t>(hero.inventory.purse));
    data::WriteJsonKeyInteger(writer, "level", hero.level);
    data::WriteJsonKeyInteger(writer, "xp", static_cast<std::int64_t>(hero.xp));
    // The stamp comes from the caller; hero.lastSaved, which the reader fills, is not written
    // back.
    WriteMemberText(writer, "lastSaved", savedAt);
    WriteTextArray(writer, "biomes", hero.biomes);
    WriteTextArray(writer, "evoTiers", hero.evoTiers);
    WriteMemberKey(writer, "skills");
    data::BeginJsonObject(writer, false);
    for (const CharacterSkillTree& tree : hero.skills) {
        // The reader can add a tree with no valid rank in it; such trees are dropped here.
        if (tree.ranks.empty())
            continue;
        WriteMemberKey(writer, tree.tree);
        data::BeginJsonObject(writer, true);
        for (const auto& [node, rank] : tree.ranks)
            data::WriteJsonKeyInteger(writer, node, rank);
        data::EndJsonContainer(writer, '}');
    }
    data::EndJsonContainer(writer, '}');
    WriteStacks(writer, hero, registry);
    if (!hero.difficulty.empty())
        WriteMemberText(writer, "difficulty", hero.difficulty);
    if (hero.fallen)
        data::WriteJsonKeyBool(writer, "fallen", true);
    // 0 is a real ratio and is written; a negative one means there is none and is left out.
    if (hero.healthRatio >= 0.0f)
        data::WriteJsonKeyFloat(writer, "healthRatio", hero.healthRatio);
    if (hero.manaRatio >= 0.0f)
        data::WriteJsonKeyFloat(writer, "manaRatio", hero.manaRatio);
    if (hero.staminaRatio >= 0.0f)
        data::WriteJsonKeyFloat(writer, "staminaRatio", hero.staminaRatio);
    // A buff needs both its name and time left, so one that has run out leaves neither member
    // behind.
    if (!hero.foodBuff.empty() && hero.foodBuffSeconds > 0.0f) {
        WriteMemberText(writer, "foodBuff", hero.foodBuff);
        data::WriteJsonKeyFloat(writer, "foodBuffSeconds", hero.foodBuffSeconds);
    }
    if (!hero.potionBuff.empty() && hero.potionBuffSeconds > 0.0f) {
        WriteMemberText(writer, "potionBuff", hero.potionBuff);
        data::WriteJsonKeyFloat(writer, "potionBuffSeconds", hero.potionBuffSeconds);
    }
    if (hero.potionSickness > 0.0f)
        data::WriteJsonKeyFloat(writer, "potionSickness", hero.potionSickness);
    if (hero.hiddenSeconds > 0.0f)
        data::WriteJsonKeyFloat(writer, "hiddenSeconds", hero.hiddenSeconds);
    WriteProgress(writer, hero);
    WriteEquipment(writer, hero, registry);
    WriteDormant(writer, hero, registry);
    WriteRankingRecord(writer, hero.ranking);
    data::EndJsonContainer(writer, '}');
    // Signing comes last because CheckCharacterSignature is given the file's whole text: a change
    // made to the text after this step could get the ranking record marked as tampered on the next
    // load.
    return SignCharacterText(writer.output, CurrentSignatureKey());
}

// The path comes from hero.name, so a hero whose name has changed is saved to another file and the
// old one is not removed here. The hero itself is not changed, and its lastSaved keeps the earlier
// value.
bool SaveCharacterFile(const std::string& charactersFolder, const Character& hero, const game::ItemRegistry& registry,
                       std::string& error)
{
    if (!CreateFolders(charactersFolder)) {
        error = "no se pudo crear " + charactersFolder;
        return false;
    }
    const std::string text = CharacterFileText(hero, registry, LocalDateTimeText());
    const std::string path = CharacterFilePath(charactersFolder, hero.name);
    return WriteFileAtomicOrQueue(path, text.data(), text.size(), error);
}
