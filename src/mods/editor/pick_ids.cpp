/*
 * Gathers the ids the editor can offer by reading the definitions of the game, then those of the
 * pack, into maps keyed by id, and flattens the maps into sorted lists. Because the pack is read
 * second, its definition replaces the game's one with the same id. A file that can't be loaded is
 * passed over and costs only its own entries. New ids are then checked against these lists
 * together with the pack's own elements.
 */
#include "mods/editor/pick_ids.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "core/file_read.h"
#include "mods/editor/element_list.h"
#include "world/block_ids.h"

namespace mods {
namespace {

// The longest id base before the numbering, in characters (ids are ASCII).
constexpr std::size_t kIdBaseMaxChars = 44;
constexpr std::string_view kCreatureFolders[] = {"mobs", "factions", "villagers"};
constexpr std::string_view kUnlistedBlocks[] = {"air", "water"};

// The maps one gathering fills, one per list of definitions.
struct PickMaps {
    // A boss is stored in `creatures` as well as in `bosses`, since both are filled from the same
    // file.
    PickMap items;
    PickMap creatures;
    PickMap bosses;
    PickMap hordes;
    PickMap races;
};

std::set<std::string> PackElementIds(const ModInfo& pack)
{
    // Rows without an id are left out, so an empty string never counts as one of the pack's ids.
    std::set<std::string> ids;
    for (const Element& element : ListElements(pack))
        if (!element.id.empty())
            ids.insert(element.id);
    return ids;
}

// Definitions whose file holds one object; other shapes and unreadable files give nothing.
void AddObjectFile(PickMap& picks, const std::string& path, const std::set<std::string>& packIds,
                   PickMap* bosses)
{
    data::JsonNode document;
    if (!data::LoadJsonDocument(path, document) || document.kind != data::kJsonObject)
        return;
    AddPick(picks, document, packIds);
    // Only the presence of "boss" counts, whatever its value.
    if (bosses != nullptr && document.Find("boss") != nullptr)
        AddPick(*bosses, document, packIds);
}

void CollectFromRoot(const std::string& root, const std::set<std::string>& packIds, PickMaps& maps)
{
    for (const std::string& path : ListFiles(JoinPath(root, "items"), "*.json")) {
        data::JsonNode document;
        if (!data::LoadJsonDocument(path, document))
            continue;
        // An items file can hold several definitions, unlike the other folders, where one file is
        // one object.
        for (const data::JsonNode* entry : DocumentEntries(std::as_const(document)))
            AddPick(maps.items, *entry, packIds);
    }
    for (std::string_view folder : kCreatureFolders)
        for (const std::string& path : ListJsonFiles(JoinPath(root, folder)))
            AddObjectFile(maps.creatures, path, packIds, &maps.bosses);
    for (const std::string& path : ListFiles(JoinPath(root, "horde/hordes"), "*.json"))
        AddObjectFile(maps.hordes, path, packIds, nullptr);
    for (const std::string& path : ListFiles(JoinPath(root, "races"), "*.json"))
        AddObjectFile(maps.races, path, packIds, nullptr);
}

std::vector<PickEntry> BlockPicks()
{
    std::vector<PickEntry> blocks;
    for (const BlockNameRow& row : BlockNameTable()) {
        if (row.name.empty() || std::ranges::find(kUnlistedBlocks, row.name) != std::end(kUnlistedBlocks))
            continue;
        blocks.push_back({std::string(row.name), std::string(row.name), false});
    }
    std::ranges::sort(blocks, {}, &PickEntry::id);
    return blocks;
}

// The pointer leads into `node` and is valid only as long as it is. A member of another kind is
// treated like a missing one.
const std::string* StringMember(const data::JsonNode& node, std::string_view name)
{
    const data::JsonNode* member = node.Find(name);
    return member != nullptr && member->kind == data::kJsonString ? &member->text : nullptr;
}

void DropTrailingUnderscores(std::string& text)
{
    while (!text.empty() && text.back() == '_')
        text.pop_back();
}

}  // namespace

void AddPick(PickMap& picks, const data::JsonNode& definition, const std::set<std::string>& packIds)
{
    const std::string* id = StringMember(definition, "id");
    if (id == nullptr || id->empty())
        return;
    const std::string* name = StringMember(definition, "name");
    // Assigning instead of inserting lets the later definition win. `inPack` depends on the id and
    // not on the folder being read, so a game definition whose id the pack also uses is marked as
    // the pack's too.
    picks.insert_or_assign(*id, PickEntry{*id, name != nullptr ? *name : *id, packIds.contains(*id)});
}

// Entries with equal labels keep the order they had in the map, as the sort is stable.
std::vector<PickEntry> SortedPicks(const PickMap& picks)
{
    std::vector<PickEntry> sorted;
    sorted.reserve(picks.size());
    for (const auto& [id, entry] : picks)
        sorted.push_back(entry);
    // std::string compares bytes as unsigned values, a prefix first: UTF-8 byte order.
    std::ranges::stable_sort(sorted, [](const PickEntry& a, const PickEntry& b) {
        if (a.inPack != b.inPack)
            return a.inPack;
        return a.label < b.label;
    });
    return sorted;
}

PickLists CollectPickIds(const std::string& gameDataFolder, const ModInfo& pack)
{
    const std::set<std::string> packIds = PackElementIds(pack);
    PickMaps maps;
    if (!gameDataFolder.empty())
        CollectFromRoot(gameDataFolder, packIds, maps);
    // Has to follow the game's pass, or the game's names would replace those the pack gives to the
    // same ids.
    if (!pack.folder.empty())
        CollectFromRoot(JoinPath(pack.folder, "mods"), packIds, maps);

    PickLists lists;
    lists.items = SortedPicks(maps.items);
    lists.creatures = SortedPicks(maps.creatures);
    lists.bosses = SortedPicks(maps.bosses);
    lists.hordes = SortedPicks(maps.hordes);
    lists.races = SortedPicks(maps.races);
    for (const PickEntry& item : lists.items)
        if (item.inPack)
            lists.packItemIds.push_back(item.id);
    lists.blocks = BlockPicks();
    return lists;
}

std::set<std::string> UsedIds(const ModInfo& pack, const PickLists& picks)
{
    std::set<std::string> used = PackElementIds(pack);
    // Bosses need no pass of their own, as their ids are in the creature list already.
    for (const std::vector<PickEntry>* list : {&picks.items, &picks.creatures, &picks.hordes, &picks.races})
        for (const PickEntry& entry : *list)
            used.insert(entry.id);
    return used;
}

std::string MakeUniqueId(const ModInfo& pack, const PickLists& picks, const std::string& name,
                         std::string_view fallbackWord)
{
    std::string slug = MakeModId(name);
    if (slug.empty())
        slug = fallbackWord;
    std::string base = pack.id + "_" + slug;
    // The cut comes before the trimming because it can itself end on an underscore, which would
    // give "__2" once numbered. A pack id of 10 characters and a slug of 40 make 51, cut to 44;
    // the number is added afterwards, so "_2" may bring the id to 46.
    if (base.size() > kIdBaseMaxChars)
        base.resize(kIdBaseMaxChars);
    DropTrailingUnderscores(base);

    const std::set<std::string> used = UsedIds(pack, picks);
    std::string candidate = base;
    // The plain base is tried first and numbering starts at 2: with p_lobo and p_lobo_2 taken, the
    // result is p_lobo_3.
    for (int number = 2; used.contains(candidate); ++number)
        candidate = base + "_" + std::to_string(number);
    return candidate;
}

}  // namespace mods
