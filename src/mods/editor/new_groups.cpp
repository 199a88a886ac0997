/*
 * Builds the JSON of a new horde or dungeon in memory from fixed starting values and writes it as
 * a file of its own. Both creators take one path: stop if LacksDataFolder says so, choose an id
 * that is free both as an id and as a file name, take one reference from the pack's own content or
 * a fallback, then write. The caller's element is filled in last, once the file stands.
 */
#include "mods/editor/new_groups.h"

#include <initializer_list>
#include <set>
#include <utility>

#include "core/file_read.h"
#include "core/json_document.h"
#include "mods/editor/element_files.h"

namespace mods {
namespace {

// Both fallbacks are written into the new file without being looked up in the pick lists, so they
// have to match ids the game's data defines.
constexpr std::string_view kDefaultUnitCreature = "crypt_skeleton";
constexpr std::string_view kDefaultFaction = "undead";

// Used both for the test that a file name is free and for the write itself, so the path tested is
// the path written.
std::string ElementFilePath(std::string_view folder, const std::string& id)
{
    return std::string(folder) + "/" + id + ".json";
}

// The id of the first of the pack's own entries, else `fallback`.
std::string FirstOfPack(const std::vector<PickEntry>& entries, std::string_view fallback)
{
    // Lists made by SortedPicks hold the pack's entries first, ordered by label, so with those the
    // result is the pack's entry whose label sorts first, not the one added first.
    for (const PickEntry& entry : entries) {
        if (entry.inPack)
            return entry.id;
    }
    return std::string(fallback);
}

data::JsonNode Text(std::string_view text)
{
    return MakeTextNode(std::string(text));
}

data::JsonNode Number(double value)
{
    return data::JsonNode::MakeNumber(value);
}

data::JsonNode TextList(std::initializer_list<std::string_view> texts)
{
    data::JsonNode list = data::JsonNode::MakeArray();
    for (std::string_view text : texts)
        list.elements.push_back(Text(text));
    return list;
}

data::JsonNode MakeHorde(const std::string& id, const std::string& name, const std::string& unitCreature)
{
    data::JsonNode unit = data::JsonNode::MakeObject();
    unit.Member("mob") = Text(unitCreature);
    unit.Member("weight") = Number(100);
    data::JsonNode units = data::JsonNode::MakeArray();
    units.elements.push_back(std::move(unit));

    data::JsonNode horde = data::JsonNode::MakeObject();
    horde.Member("id") = Text(id);
    horde.Member("name") = Text(name);
    horde.Member("countScale") = Number(1);
    horde.Member("units") = std::move(units);
    return horde;
}

data::JsonNode DungeonTheme()
{
    static constexpr std::pair<std::string_view, std::string_view> kTheme[] = {
        {"wall", "mossy_stone"}, {"wallAlt", "cobblestone"}, {"floor", "cobblestone"},
        {"ceiling", "stone"},    {"pillar", "wood"},         {"light", "lantern"},
    };
    data::JsonNode theme = data::JsonNode::MakeObject();
    for (const auto& [part, block] : kTheme)
        theme.Member(part) = Text(block);
    return theme;
}

// Only the id, the name and the faction vary; the rest is the same for each new dungeon.
data::JsonNode MakeDungeon(const std::string& id, const std::string& name, const std::string& faction)
{
    data::JsonNode km = data::JsonNode::MakeArray();
    km.elements.push_back(Number(0.3));
    km.elements.push_back(Number(2));

    data::JsonNode dungeon = data::JsonNode::MakeObject();
    dungeon.Member("id") = Text(id);
    dungeon.Member("name") = Text(name);
    dungeon.Member("style") = Text("crypt");
    dungeon.Member("biomes") = TextList({"plains", "forest"});
    dungeon.Member("km") = std::move(km);
    dungeon.Member("level") = Number(5);
    dungeon.Member("floors") = Number(1);
    dungeon.Member("rooms") = Number(5);
    dungeon.Member("faction") = Text(faction);
    dungeon.Member("boss") = Text("torvald");
    dungeon.Member("weight") = Number(10);
    dungeon.Member("theme") = DungeonTheme();
    return dungeon;
}

// Writes a new element file of its own and describes it in `element`.
bool WriteNewElement(const ModInfo& pack, ElementKind kind, std::string_view folder, const std::string& id,
                     const std::string& name, const data::JsonNode& document, Element& element,
                     std::string& error)
{
    const std::string file = ElementFilePath(folder, id);
    // The write comes before any assignment, so a failure leaves `element` as the caller passed
    // it.
    if (!WriteJsonFile(pack, file, document, error))
        return false;
    element.kind = kind;
    element.file = file;
    element.id = id;
    element.label = name;
    return true;
}

}  // namespace

std::string MakeUniqueFileId(const ModInfo& pack, const PickLists& picks, const std::string& name,
                             std::string_view fallbackWord, std::string_view folder)
{
    const auto isFree = [&](const std::string& id) {
        return !FileExists(ModDataPath(pack, ElementFilePath(folder, id)));
    };
    std::string candidate = MakeUniqueId(pack, picks, name, fallbackWord);
    if (isFree(candidate))
        return candidate;
    // The base the id rule numbers: what it makes when nothing at all is taken yet.
    ModInfo bare;
    bare.id = pack.id;
    const std::string base = MakeUniqueId(bare, PickLists{}, name, fallbackWord);
    // Taken once, since the ids in use don't change while the loop counts; the file test is
    // repeated for each candidate.
    const std::set<std::string> used = UsedIds(pack, picks);
    // Both tests must pass. Say p_lobo is listed and p_lobo_2.json stands in the folder with no
    // listed id: MakeUniqueId gave p_lobo_2, the first pass builds that same name again, and the
    // second reaches p_lobo_3. Numbering from the base rather than from the candidate avoids
    // p_lobo_2_2.
    for (int n = 2; used.contains(candidate) || !isFree(candidate); ++n)
        candidate = base + "_" + std::to_string(n);
    return candidate;
}

bool NewHorde(const ModInfo& pack, const PickLists& picks, const std::string& name, Element& element,
              std::string& error)
{
    if (LacksDataFolder(pack, error))
        return false;
    const std::string id = MakeUniqueFileId(pack, picks, name, "horda", kHordesFolder);
    const std::string unitCreature = FirstOfPack(picks.creatures, kDefaultUnitCreature);
    return WriteNewElement(pack, ElementKind::Horde, kHordesFolder, id, name, MakeHorde(id, name, unitCreature),
                           element, error);
}

bool NewDungeon(const ModInfo& pack, const PickLists& picks, const std::string& name, Element& element,
                std::string& error)
{
    if (LacksDataFolder(pack, error))
        return false;
    const std::string id = MakeUniqueFileId(pack, picks, name, "mazmorra", kDungeonsFolder);
    // The faction of a dungeon is taken from the horde list, so a horde the pack already has is
    // preferred over "undead".
    const std::string faction = FirstOfPack(picks.hordes, kDefaultFaction);
    return WriteNewElement(pack, ElementKind::Dungeon, kDungeonsFolder, id, name, MakeDungeon(id, name, faction),
                           element, error);
}

}  // namespace mods
