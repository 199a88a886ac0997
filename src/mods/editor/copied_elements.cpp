#include "mods/editor/copied_elements.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_document.h"
#include "mods/editor/element_files.h"
#include "mods/editor/new_groups.h"
#include "mods/mod_paths.h"
#include "models/model_library.h"

namespace mods {
namespace {

// A model copied for a race is read whole; larger files are refused.
constexpr std::uint64_t kModelCopyCapBytes = 67108864;
// The longest model name the model library loads.
constexpr std::size_t kModelNameMaxBytes = 64;

constexpr std::array<std::string_view, 3> kCreatureFolders = {kMobsFolder, kFactionsFolder, kVillagersFolder};
constexpr std::array<std::string_view, 1> kRaceFolders = {kRacesFolder};
constexpr std::array<std::string_view, 1> kSkillFolders = {kSkillsFolder};

// Where a definition to copy is looked for, in order: the pack's "mods" folder, then the game's.
std::vector<std::string> DefinitionRoots(const std::string& gameDataFolder, const ModInfo& pack)
{
    std::vector<std::string> roots;
    if (!pack.folder.empty())
        roots.push_back(JoinPath(pack.folder, "mods"));
    if (!gameDataFolder.empty())
        roots.push_back(gameDataFolder);
    return roots;
}

bool StringMemberIs(const data::JsonNode& node, std::string_view key, std::string_view value)
{
    const data::JsonNode* member = node.Find(key);
    return member != nullptr && member->kind == data::kJsonString && member->text == value;
}

// The first object document, root by root and folder by folder (sub-folders included), whose
// first `key` member is the string `value`. Files that do not read are passed over.
bool FindDefinition(std::span<const std::string> roots, std::span<const std::string_view> folders,
                    std::string_view key, std::string_view value, data::JsonNode& found)
{
    for (const std::string& root : roots) {
        for (const std::string_view folder : folders) {
            for (const std::string& path : ListJsonFiles(JoinPath(root, folder))) {
                data::JsonNode document;
                if (LoadJsonDocument(path, document) && document.kind == data::kJsonObject &&
                    StringMemberIs(document, key, value)) {
                    found = std::move(document);
                    return true;
                }
            }
        }
    }
    return false;
}

void SetText(data::JsonNode& object, std::string_view key, std::string text)
{
    object.Member(key) = MakeTextNode(std::move(text));
}

std::string FileIn(std::string_view folder, const std::string& id) { return std::string(folder) + "/" + id + ".json"; }

// The copy keeps its source's look and numbers; what made the source one of a kind goes, and
// it gets a spawn rule the game can place it by.
void MakeCreatureCopy(data::JsonNode& creature, const std::string& id, const std::string& name)
{
    SetText(creature, "id", id);
    SetText(creature, "name", name);
    creature.Erase("unique");
    if (creature.Find("boss") != nullptr) {
        for (const std::string_view key : {"boss", "loot", "level"})
            creature.Erase(key);
    }
    creature.Erase("appearance");
    if (creature.Find("description") == nullptr)
        SetText(creature, "description", "");

    data::JsonNode& spawn = creature.Member("spawn");
    if (spawn.kind != data::kJsonObject)
        spawn = data::JsonNode::MakeObject();
    data::JsonNode& count = spawn.Member("count");
    if (count.kind != data::kJsonNumber || !(count.number > 0))
        count = data::JsonNode::MakeNumber(2);
    if (spawn.Find("biomes") == nullptr) {
        data::JsonNode biomes = data::JsonNode::MakeArray();
        biomes.elements.push_back(MakeTextNode("plains"));
        spawn.Member("biomes") = std::move(biomes);
    }
}

// One model of the race's parts that gets a copy of its own in the pack.
struct ModelCopy {
    std::string source;      // the model name the parts gave
    std::string sourceFile;  // its .vox file, the pack's before the game's
    std::string newName;
};

// What each model the race's parts name becomes: a copy under the pack and race (numbered when
// two sources end alike), or itself when it has no .vox file to copy (a built-in or a missing
// model, or a name the library would refuse).
struct ModelPlan {
    std::map<std::string, std::string> newNames;
    std::vector<ModelCopy> copies;
};

std::string LastSegment(const std::string& model)
{
    const std::size_t slash = model.rfind('/');
    return slash == std::string::npos ? model : model.substr(slash + 1);
}

std::string FirstModelFile(std::span<const std::string> roots, const std::string& model)
{
    for (const std::string& root : roots) {
        const std::string file = JoinPath(root, "models/" + model + ".vox");
        if (FileExists(file))
            return file;
    }
    return std::string();
}

// A name under "<pack>/<race>/" that no other copy of this race took yet.
std::string FreeCopyName(const std::string& folder, const std::string& segment, const std::set<std::string>& taken)
{
    std::string name = folder + segment;
    for (int n = 2; taken.contains(name); ++n)
        name = folder + segment + "_" + std::to_string(n);
    return name;
}

const data::JsonNode* PartModel(const data::JsonNode& part)
{
    const data::JsonNode* model = part.Find("model");
    return model != nullptr && model->kind == data::kJsonString ? model : nullptr;
}

// False with the error when a copy's name would be too long to load; nothing is written here.
bool PlanModelCopies(const data::JsonNode& race, std::span<const std::string> roots, const std::string& packId,
                     const std::string& raceId, ModelPlan& plan, std::string& error)
{
    const data::JsonNode* parts = race.Find("parts");
    if (parts == nullptr || parts->kind != data::kJsonArray)
        return true;
    const std::string folder = packId + "/" + raceId + "/";
    std::set<std::string> taken;
    for (const data::JsonNode& part : parts->elements) {
        const data::JsonNode* model = PartModel(part);
        if (model == nullptr || model->text.empty() || plan.newNames.contains(model->text))
            continue;
        const std::string& source = model->text;
        const std::string sourceFile = IsValidModelName(source) ? FirstModelFile(roots, source) : std::string();
        if (sourceFile.empty()) {
            plan.newNames[source] = source;
            continue;
        }
        const std::string newName = FreeCopyName(folder, LastSegment(source), taken);
        if (newName.size() > kModelNameMaxBytes) {
            error = LocalText("el nombre es demasiado largo para sus modelos", "the name is too long for its models");
            return false;
        }
        taken.insert(newName);
        plan.newNames[source] = newName;
        plan.copies.push_back({source, sourceFile, newName});
    }
    return true;
}

bool CopyModelFile(const ModInfo& pack, const ModelCopy& copy, std::string& error)
{
    const std::string target = ModDataPath(pack, "models/" + copy.newName + ".vox");
    std::vector<std::uint8_t> bytes;
    std::string writeMessage;
    if (ReadBinaryFile(copy.sourceFile, bytes, kModelCopyCapBytes) && CreateFolders(ParentPath(target)) &&
        WriteFileAtomicOrQueue(target, bytes.data(), bytes.size(), writeMessage))
        return true;
    error = LocalText("no se pudo copiar el modelo ", "couldn't copy the model ") + copy.source;
    return false;
}

void RenameModels(data::JsonNode& race, const std::map<std::string, std::string>& newNames)
{
    data::JsonNode* parts = race.Find("parts");
    if (parts == nullptr || parts->kind != data::kJsonArray)
        return;
    for (data::JsonNode& part : parts->elements) {
        const data::JsonNode* model = PartModel(part);
        if (model == nullptr)
            continue;
        const auto renamed = newNames.find(model->text);
        if (renamed != newNames.end())
            SetText(part, "model", renamed->second);
    }
}

// An id for the race whose race file and skill tree file are both still free in the pack, so
// no file of the player's is written over.
std::string NewRaceId(const ModInfo& pack, const PickLists& picks, const std::string& name)
{
    PickLists taken = picks;
    std::string id = MakeUniqueFileId(pack, taken, name, "raza", kRacesFolder);
    while (FileExists(ModDataPath(pack, FileIn(kSkillsFolder, id)))) {
        taken.races.push_back({id, id, true});
        id = MakeUniqueFileId(pack, taken, name, "raza", kRacesFolder);
    }
    return id;
}

void SetElement(Element& element, ElementKind kind, std::string file, const std::string& id, const std::string& name)
{
    element.kind = kind;
    element.file = std::move(file);
    element.id = id;
    element.label = name;
}

}  // namespace

bool NewCreature(const std::string& gameDataFolder, const ModInfo& pack, const PickLists& picks,
                 const std::string& sourceId, const std::string& name, Element& element, std::string& error)
{
    if (LacksDataFolder(pack, error))
        return false;
    data::JsonNode creature;
    if (!FindDefinition(DefinitionRoots(gameDataFolder, pack), kCreatureFolders, "id", sourceId, creature)) {
        error = LocalText("no encuentro la criatura ", "can't find the creature ") + sourceId;
        return false;
    }
    const std::string id = MakeUniqueFileId(pack, picks, name, "criatura", kMobsFolder);
    MakeCreatureCopy(creature, id, name);
    std::string file = FileIn(kMobsFolder, id);
    if (!WriteJsonFile(pack, file, creature, error))
        return false;
    SetElement(element, ElementKind::Creature, std::move(file), id, name);
    return true;
}

bool NewRace(const std::string& gameDataFolder, const ModInfo& pack, const PickLists& picks,
             const std::string& sourceId, const std::string& name, Element& element, std::string& error)
{
    if (LacksDataFolder(pack, error))
        return false;
    const std::vector<std::string> roots = DefinitionRoots(gameDataFolder, pack);
    data::JsonNode race;
    if (!FindDefinition(roots, kRaceFolders, "id", sourceId, race)) {
        error = LocalText("no encuentro la raza ", "can't find the race ") + sourceId;
        return false;
    }
    data::JsonNode skillTree;
    const bool hasSkillTree = FindDefinition(roots, kSkillFolders, "race", sourceId, skillTree);

    const std::string id = NewRaceId(pack, picks, name);
    SetText(race, "id", id);
    SetText(race, "name", name);
    SetText(race, "description", "");

    // Models go first, so the race file never names a model that is not there.
    ModelPlan plan;
    if (!PlanModelCopies(race, roots, pack.id, id, plan, error))
        return false;
    for (const ModelCopy& copy : plan.copies) {
        if (!CopyModelFile(pack, copy, error))
            return false;
    }
    RenameModels(race, plan.newNames);

    std::string raceFile = FileIn(kRacesFolder, id);
    if (!WriteJsonFile(pack, raceFile, race, error))
        return false;
    if (hasSkillTree) {
        SetText(skillTree, "race", id);
        if (!WriteJsonFile(pack, FileIn(kSkillsFolder, id), skillTree, error))
            return false;
    }
    SetElement(element, ElementKind::Race, std::move(raceFile), id, name);
    return true;
}

}  // namespace mods
