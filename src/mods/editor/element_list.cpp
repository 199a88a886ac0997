/*
 * Turns a pack's file list into the sorted rows the editor shows, and holds the path rules the
 * other editor code shares. ListElements takes each path in `mod.files`, finds its kind from its
 * folder, reads the file and adds a row per entry or one for the whole file, then sorts. Nothing
 * is cached, so each call reads the files again. Path comparisons go through NormalizeElementPath,
 * while rows keep the path as the pack's list spells it.
 */
#include "mods/editor/element_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/file_read.h"
#include "mods/check/check_findings.h"
#include "mods/mod_paths.h"

namespace mods {

namespace {

// In small letters because it is compared with an already normalised path.
constexpr std::string_view kJsonSuffix = ".json";

struct KindFolder {
    std::string_view folder;
    ElementKind kind;
};

// Which kind a file directly in each folder holds.
constexpr std::array<KindFolder, 8> kKindFolders = {{
    {kItemsFolder, ElementKind::Item},
    {kRecipesFolder, ElementKind::Recipe},
    {kMobsFolder, ElementKind::Creature},
    {kFactionsFolder, ElementKind::Creature},
    {kVillagersFolder, ElementKind::Creature},
    {kHordesFolder, ElementKind::Horde},
    {kDungeonsFolder, ElementKind::Dungeon},
    {kRacesFolder, ElementKind::Race},
}};

// Null means the file holds no listed element. A translation such as "lang/en/items/a.json" gets
// null because the folder must start the path, so it never appears as an item. The pointer refers
// to the constant table and stays valid.
const KindFolder* KindFolderOf(std::string_view relativePath)
{
    for (const KindFolder& entry : kKindFolders)
        if (IsJsonFileIn(relativePath, entry.folder))
            return &entry;
    return nullptr;
}

// The first member with that key when it is a string, else null.
const std::string* StringMember(const data::JsonNode& object, std::string_view key)
{
    const data::JsonNode* member = object.Find(key);
    if (member == nullptr || member->kind != data::kJsonString)
        return nullptr;
    return &member->text;
}

// A recipe {"id":"r1","result":"axe"} is labelled "axe", and its "name" is not looked at. An entry
// with neither a label nor a string id still gets a row, with both fields empty.
Element RowOf(ElementKind kind, const std::string& file, const data::JsonNode& entry)
{
    Element row;
    row.kind = kind;
    row.file = file;
    if (const std::string* id = StringMember(entry, "id"))
        row.id = *id;
    const std::string* label = StringMember(entry, kind == ElementKind::Recipe ? "result" : "name");
    row.label = label != nullptr ? *label : row.id;
    return row;
}

void AppendRowsOfFile(const ModInfo& mod, const std::string& file, ElementKind kind, std::vector<Element>& rows)
{
    data::JsonNode document;
    if (!data::LoadJsonDocument(ModDataPath(mod, file), document)) {
        // A file that does not read still gets a row, so the user can see it. Its id stays empty,
        // which OpenElement takes as the sign not to load it.
        Element broken;
        broken.kind = kind;
        broken.file = file;
        broken.label = ShownPath(file) + PickText(" (mal escrito)", " (broken)");
        rows.push_back(std::move(broken));
        return;
    }
    if (kind == ElementKind::Item || kind == ElementKind::Recipe) {
        for (const data::JsonNode* entry : DocumentEntries(std::as_const(document)))
            rows.push_back(RowOf(kind, file, *entry));
        return;
    }
    // Here the file is the element, so a root that is not an object adds no row.
    if (document.kind == data::kJsonObject)
        rows.push_back(RowOf(kind, file, document));
}

// Templated so that const and non-const documents share one rule: [1, {"id":"a"}] gives one entry,
// as elements that are not objects are skipped. The pointers aim into `document.elements`, so
// adding or removing elements there can invalidate them.
template <typename Node>
std::vector<Node*> EntriesOf(Node& document)
{
    std::vector<Node*> entries;
    if (document.kind == data::kJsonObject) {
        entries.push_back(&document);
    } else if (document.kind == data::kJsonArray) {
        for (Node& element : document.elements)
            if (element.kind == data::kJsonObject)
                entries.push_back(&element);
    }
    return entries;
}

}  // namespace

std::string ModDataPath(const ModInfo& mod, std::string_view relativePath)
{
    return JoinPath(JoinPath(mod.folder, "mods"), relativePath);
}

std::string EnglishPath(std::string_view relativePath)
{
    return JoinPath("lang/en", relativePath);
}

std::string NormalizeElementPath(std::string path)
{
    // Only ASCII letters change. Bytes of multi-byte UTF-8 characters fall outside A-Z and stay
    // intact, so "Ñ" and "ñ" remain different.
    for (char& c : path) {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return path;
}

bool IsJsonFileIn(std::string_view relativePath, std::string_view folder)
{
    const std::string path = NormalizeElementPath(std::string(relativePath));
    const std::string prefix = std::string(folder) + "/";
    // Demands at least one character between folder and suffix: for "items" the limit is 6 + 5 =
    // 11, so "items/.json" (11) fails and "items/a.json" (12) goes on.
    if (path.size() <= prefix.size() + kJsonSuffix.size())
        return false;
    if (!path.starts_with(prefix))
        return false;
    // A further '/' means a sub-folder: "items/x/a.json" is refused. The '/' at the end of the
    // prefix likewise keeps "items2/a.json" out.
    if (path.find('/', prefix.size()) != std::string::npos)
        return false;
    return path.ends_with(kJsonSuffix);
}

bool LacksDataFolder(const ModInfo& mod, std::string& error)
{
    // FolderExists also answers for a folder of this thread's redirected view of the game data.
    if (!mod.folder.empty() && FolderExists(JoinPath(mod.folder, "mods")))
        return false;
    error = PickText("el mod no tiene carpeta", "the mod has no folder");
    return true;
}

std::vector<std::string> ListJsonFiles(const std::string& folder)
{
    std::vector<std::string> files;
    // A list of folders still to visit takes the place of recursion. Folders come off the back, so
    // files are gathered in no useful order until the sort at the end.
    std::vector<std::string> pending = {folder};
    while (!pending.empty()) {
        // Moved out before pop_back, which destroys the last string.
        const std::string current = std::move(pending.back());
        pending.pop_back();
        for (std::string& file : ListFiles(current, "*.json"))
            files.push_back(std::move(file));
        for (std::string& subFolder : ListFolders(current))
            pending.push_back(std::move(subFolder));
    }
    SortByUtf16CodeUnits(files);
    return files;
}

std::vector<data::JsonNode*> DocumentEntries(data::JsonNode& document)
{
    return EntriesOf(document);
}

std::vector<const data::JsonNode*> DocumentEntries(const data::JsonNode& document)
{
    return EntriesOf(document);
}

std::vector<Element> ListElements(const ModInfo& mod)
{
    std::vector<Element> rows;
    for (const std::string& file : mod.files) {
        const KindFolder* kindFolder = KindFolderOf(file);
        if (kindFolder != nullptr)
            AppendRowsOfFile(mod, file, kindFolder->kind, rows);
    }
    // std::string compares bytes as unsigned values, a prefix first.
    std::stable_sort(rows.begin(), rows.end(), [](const Element& a, const Element& b) {
        // Kinds compare by enum value, so renumbering ElementKind reorders the list.
        if (a.kind != b.kind)
            return a.kind < b.kind;
        // Rows with equal kind and label keep the order of the pack's file list and, within a
        // file, of its entries, because the sort is stable.
        return a.label < b.label;
    });
    return rows;
}

std::string LocalText(std::string_view spanish, std::string_view english)
{
    return PickText(spanish, english);
}

data::JsonNode MakeTextNode(std::string text)
{
    data::JsonNode node;
    node.kind = data::kJsonString;
    node.text = std::move(text);
    return node;
}

}  // namespace mods
