#include "mods/editor/element_delete.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_document.h"
#include "mods/mod_paths.h"

namespace mods {
namespace {

// The first member named `key` when it is a string, else null.
const std::string* StringMember(const data::JsonNode& object, std::string_view key)
{
    const data::JsonNode* value = object.Find(key);
    return value != nullptr && value->kind == data::kJsonString ? &value->text : nullptr;
}

bool MemberEquals(const data::JsonNode& object, std::string_view key, std::string_view id)
{
    const std::string* text = StringMember(object, key);
    return text != nullptr && *text == id;
}

// True when an object of the array at `listKey` names `id` in its member `key`.
bool RowListNames(const data::JsonNode& object, std::string_view listKey, std::string_view key,
                  std::string_view id)
{
    const data::JsonNode* list = object.Find(listKey);
    if (list == nullptr || list->kind != data::kJsonArray)
        return false;
    for (const data::JsonNode& row : list->elements) {
        if (row.kind == data::kJsonObject && MemberEquals(row, key, id))
            return true;
    }
    return false;
}

// Where the game follows an id of the deleted element's kind into another element: the
// folder of the naming element and whether one of its entries names the id.
struct Reference {
    ElementKind target;
    std::string_view folder;
    bool (*names)(const data::JsonNode& entry, std::string_view id);
};

bool IngredientNames(const data::JsonNode& entry, std::string_view id)
{
    // A recipe that makes the item goes with it, so it is no user of it.
    return !MemberEquals(entry, "result", id) && RowListNames(entry, "ingredients", "item", id);
}
bool LootNames(const data::JsonNode& entry, std::string_view id)
{
    return RowListNames(entry, "loot", "item", id);
}
bool UnitNames(const data::JsonNode& entry, std::string_view id)
{
    return RowListNames(entry, "units", "mob", id);
}
bool BossNames(const data::JsonNode& entry, std::string_view id)
{
    return MemberEquals(entry, "boss", id);
}
bool FactionNames(const data::JsonNode& entry, std::string_view id)
{
    return MemberEquals(entry, "faction", id);
}

constexpr Reference kReferences[] = {
    {ElementKind::Item, kRecipesFolder, IngredientNames},    {ElementKind::Item, kMobsFolder, LootNames},
    {ElementKind::Item, kFactionsFolder, LootNames},         {ElementKind::Item, kVillagersFolder, LootNames},
    {ElementKind::Creature, kHordesFolder, UnitNames},       {ElementKind::Creature, kDungeonsFolder, BossNames},
    {ElementKind::Horde, kDungeonsFolder, FactionNames},
};

// Ids that may form a path: the pack's and a race's, never empty nor leaving their folder.
bool IsPlainId(std::string_view id)
{
    if (id.empty())
        return false;
    for (char c : id) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

void DeleteRelativeFile(const ModInfo& pack, const std::string& relativeFile)
{
    DeleteFileOrQueue(ModDataPath(pack, relativeFile));
}

// Removes from the file every entry whose first `key` member is the string `id`.
bool RemoveEntriesWhere(const ModInfo& pack, const std::string& relativeFile, std::string_view key,
                        std::string_view id, std::string& message)
{
    const std::string path = ModDataPath(pack, relativeFile);
    if (!FileExists(path))
        return true;
    data::JsonNode document;
    std::string reason;
    if (!data::LoadJsonDocument(path, document, &reason)) {
        message = ShownPath(relativeFile) + ": " + reason;
        return false;
    }
    if (document.kind == data::kJsonObject) {
        data::JsonNode array = data::JsonNode::MakeArray();
        array.elements.push_back(data::JsonNode::MoveFrom(document));
        document.MoveAssign(array);
    }
    std::vector<data::JsonNode> kept;
    for (data::JsonNode& entry : document.elements) {
        if (!(entry.kind == data::kJsonObject && MemberEquals(entry, key, id)))
            kept.push_back(data::JsonNode::MoveFrom(entry));
    }
    if (kept.empty()) {
        DeleteFileOrQueue(path);
        return !FileExists(path);
    }
    data::JsonNode array = data::JsonNode::MakeArray();
    array.elements = std::move(kept);
    return data::SaveJsonDocument(path, array);
}

bool DeleteListedEntries(const ModInfo& pack, const Element& element, std::string& message)
{
    if (element.kind == ElementKind::Item) {
        // Recipes first: a recipe must never outlive the item it makes.
        for (const std::string& file : pack.files) {
            if (IsJsonFileIn(file, kRecipesFolder) && !RemoveRecipesMaking(pack, file, element, message))
                return false;
        }
    }
    return RemoveEntriesById(pack, element.file, element, message) &&
           RemoveEntriesById(pack, EnglishPath(element.file), element, message);
}

// A skill tree directly in "skills" whose first "race" is the race's id.
bool IsSkillTreeOf(const ModInfo& pack, const std::string& file, std::string_view raceId)
{
    if (!IsJsonFileIn(file, kSkillsFolder))
        return false;
    data::JsonNode document;
    return data::LoadJsonDocument(ModDataPath(pack, file), document) && document.kind == data::kJsonObject &&
           MemberEquals(document, "race", raceId);
}

void DeleteRaceParts(const ModInfo& pack, const Element& race)
{
    if (!IsPlainId(pack.id) || !IsPlainId(race.id))
        return;
    const std::string modelFolder = "models/" + pack.id + "/" + race.id;
    const std::string modelPrefix = NormalizeElementPath(modelFolder + "/");
    for (const std::string& file : pack.files) {
        if (IsSkillTreeOf(pack, file, race.id)) {
            DeleteRelativeFile(pack, file);
            DeleteRelativeFile(pack, EnglishPath(file));
        }
        if (NormalizeElementPath(file).starts_with(modelPrefix))
            DeleteRelativeFile(pack, file);
    }
    // Removes the folder only when nothing is left in it.
    const std::string folder = ModDataPath(pack, modelFolder);
    if (FolderExists(folder)) {
        std::error_code ignored;
        std::filesystem::remove(std::filesystem::path(folder), ignored);
    }
}

}  // namespace

bool RemoveEntriesById(const ModInfo& pack, const std::string& relativeFile, const Element& element,
                       std::string& message)
{
    return RemoveEntriesWhere(pack, relativeFile, "id", element.id, message);
}

bool RemoveRecipesMaking(const ModInfo& pack, const std::string& relativeFile, const Element& element,
                         std::string& message)
{
    return RemoveEntriesWhere(pack, relativeFile, "result", element.id, message);
}

std::string FindElementUser(const ModInfo& pack, const Element& element)
{
    for (const Reference& reference : kReferences) {
        if (reference.target != element.kind)
            continue;
        for (const std::string& file : pack.files) {
            if (!IsJsonFileIn(file, reference.folder))
                continue;
            data::JsonNode document;
            if (!data::LoadJsonDocument(ModDataPath(pack, file), document))
                continue;
            for (const data::JsonNode* entry : DocumentEntries(document)) {
                if (reference.names(*entry, element.id)) {
                    const std::string* userId = StringMember(*entry, "id");
                    return userId != nullptr && !userId->empty() ? *userId : ShownPath(file);
                }
            }
        }
    }
    return {};
}

bool DeleteElement(const ModInfo& pack, const Element& element, std::string& message)
{
    if (LacksDataFolder(pack, message))
        return false;
    // The editor opens only elements with an id; an empty one would match every entry without one.
    if (element.id.empty())
        return false;
    const std::string user = FindElementUser(pack, element);
    if (!user.empty()) {
        message = LocalText("«" + element.label + "» lo usa «" + user + "»: quítalo de ahí antes",
                            "'" + element.label + "' is used by '" + user + "': remove it there first");
        return false;
    }
    if (element.kind == ElementKind::Item || element.kind == ElementKind::Recipe)
        return DeleteListedEntries(pack, element, message);
    DeleteRelativeFile(pack, element.file);
    DeleteRelativeFile(pack, EnglishPath(element.file));
    if (element.kind == ElementKind::Race)
        DeleteRaceParts(pack, element);
    return true;
}

}  // namespace mods
