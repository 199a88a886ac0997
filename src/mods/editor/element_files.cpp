/*
 * Moves one element between its pack JSON file and memory, with its English texts kept in a
 * parallel file under "lang/en". LoadElement copies the entry and its translation out, and
 * SaveElement reads the file again, swaps in the edited entry, writes it, and then rewrites the
 * translation. The creators' functions append an entry or write a whole file. Every write gets its
 * path from WritablePackPath, which checks the relative name first. Items and recipes are looked
 * up by id inside a shared file, while the other kinds take the whole document.
 */
#include "mods/editor/element_files.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/file_read.h"
#include "core/file_write.h"
#include "mods/check/check_findings.h"
#include "mods/mod_files.h"
#include "mods/mod_paths.h"

namespace mods {

namespace {

// Both the load and the save walk this list, so a key added here is read from the translation and
// written back. Translation entries are rebuilt from "id" plus these keys, and no other member is
// carried over.
constexpr std::array<std::string_view, 2> kEnglishTextKeys = {"name", "description"};

// Items and recipes share a file, one entry per element, found by id.
bool IsSharedFileKind(ElementKind kind)
{
    return kind == ElementKind::Item || kind == ElementKind::Recipe;
}

// A numeric id never matches, even when its digits are the same: 7 is not "7".
bool IdIs(const data::JsonNode& entry, std::string_view id)
{
    const data::JsonNode* member = entry.Find("id");
    return member != nullptr && member->kind == data::kJsonString && member->text == id;
}

std::string CouldNotWrite(std::string_view relativeFile)
{
    return PickText("no se pudo escribir ", "couldn't write ") + ShownPath(relativeFile);
}

std::string NoLongerIn(std::string_view relativeFile)
{
    return PickText("ya no está en ", "it's no longer in ") + ShownPath(relativeFile);
}

std::string ReaderFailure(std::string_view relativeFile, const std::string& message)
{
    return ShownPath(relativeFile) + ": " + message;
}

// The full path of a pack file, each part spelled as it is on disk when it exists there, so a
// file made on Windows is read and replaced rather than shadowed by a second spelling.
std::string OnDiskPath(const ModInfo& mod, std::string_view relativeFile)
{
    return ModDataPath(mod, ResolvePathCase(JoinPath(mod.folder, "mods"), std::string(relativeFile)));
}

// The same for a file that is written to; a name that could leave the pack's "mods" folder is refused.
bool WritablePackPath(const ModInfo& mod, std::string_view relativeFile, std::string& path, std::string& error)
{
    // The name is checked before any path is built from it, and a refused name gives the same text
    // as a failed write. On refusal `path` is left untouched.
    if (!IsSafeRelativeName(relativeFile)) {
        error = CouldNotWrite(relativeFile);
        return false;
    }
    path = OnDiskPath(mod, relativeFile);
    return true;
}

// The element's entry in a document read from its file or its translation file.
const data::JsonNode* EntryOfElement(const data::JsonNode& document, const Element& element)
{
    // A whole-file kind needs an object as its root. An array there gives null, which LoadElement
    // reports as the element no longer being in the file.
    if (IsSharedFileKind(element.kind))
        return FindEntryById(document, element.id);
    return document.kind == data::kJsonObject ? &document : nullptr;
}

// Translations are optional: a missing file, one that does not read or one without this element
// leaves `english` as it came, and the load still succeeds. Values are copied whatever their type;
// EnglishEntry drops those that are not strings when saving.
void CopyEnglishTexts(const ModInfo& mod, const Element& element, data::JsonNode& english)
{
    const std::string path = OnDiskPath(mod, EnglishPath(element.file));
    data::JsonNode translation;
    if (!FileExists(path) || !data::LoadJsonDocument(path, translation))
        return;
    const data::JsonNode* entry = EntryOfElement(translation, element);
    if (entry == nullptr)
        return;
    for (std::string_view key : kEnglishTextKeys)
        if (const data::JsonNode* text = entry->Find(key))
            english.Member(key) = *text;
}

// {"id", then "name" and "description" when they are non-empty strings}; `carriesText` tells
// whether either was.
data::JsonNode EnglishEntry(const Element& element, const data::JsonNode& english, bool& carriesText)
{
    data::JsonNode entry = data::JsonNode::MakeObject();
    entry.Member("id") = MakeTextNode(element.id);
    carriesText = false;
    for (std::string_view key : kEnglishTextKeys) {
        const data::JsonNode* text = english.Find(key);
        if (text != nullptr && text->kind == data::kJsonString && !text->text.empty()) {
            entry.Member(key) = *text;
            carriesText = true;
        }
    }
    return entry;
}

// An object becomes the only element of an array; anything else that is not an array, nothing.
data::JsonNode AsEntryArray(data::JsonNode document)
{
    // An array passes through unchanged, while {"id":"a"} becomes [{"id":"a"}], so callers can
    // append to `elements` without looking at the root again.
    if (document.kind == data::kJsonArray)
        return document;
    data::JsonNode array = data::JsonNode::MakeArray();
    if (document.kind == data::kJsonObject)
        array.elements.push_back(std::move(document));
    return array;
}

// Item translations share an array, so only this item's entry may change; for other kinds the
// translation file is this one entry and is replaced whole. With entries a and b, clearing the
// texts of b leaves [a], and clearing those of a as well empties the array and deletes the file.
bool SaveEnglishEntry(const ModInfo& mod, const Element& element, const data::JsonNode& english, std::string& error)
{
    const std::string englishFile = EnglishPath(element.file);
    std::string path;
    if (!WritablePackPath(mod, englishFile, path, error))
        return false;
    bool carriesText = false;
    data::JsonNode entry = EnglishEntry(element, english, carriesText);

    data::JsonNode document;
    if (element.kind == ElementKind::Item) {
        data::JsonNode existing;
        if (FileExists(path) && data::LoadJsonDocument(path, existing))
            document = AsEntryArray(std::move(existing));
        else
            document = data::JsonNode::MakeArray();
        // Every old entry with the id goes, duplicates included, so at most one remains after the
        // push. The new entry therefore lands at the end of the array, not in its old place.
        std::erase_if(document.elements, [&](const data::JsonNode& old) {
            return old.kind == data::kJsonObject && IdIs(old, element.id);
        });
        if (carriesText)
            document.elements.push_back(std::move(entry));
        if (document.elements.empty()) {
            DeleteFileOrQueue(path);
            return true;
        }
    } else {
        // An entry with only an "id" translates nothing, so no file is kept for it.
        if (!carriesText) {
            DeleteFileOrQueue(path);
            return true;
        }
        document = std::move(entry);
    }
    if (!data::SaveJsonDocument(path, document)) {
        error = CouldNotWrite(englishFile);
        return false;
    }
    return true;
}

// One body serves both public overloads: a const document selects the const DocumentEntries and
// yields a const pointer. With duplicate ids the first entry wins, and later ones cannot be
// reached by id.
template <typename Node>
Node* FindIn(Node& document, std::string_view id)
{
    for (Node* entry : DocumentEntries(document))
        if (IdIs(*entry, id))
            return entry;
    return nullptr;
}

}  // namespace

data::JsonNode* FindEntryById(data::JsonNode& document, std::string_view id)
{
    return FindIn(document, id);
}

const data::JsonNode* FindEntryById(const data::JsonNode& document, std::string_view id)
{
    return FindIn(document, id);
}

// `object` and `english` are assigned only once the entry is found, so a failed load leaves the
// caller's nodes as they were.
bool LoadElement(const ModInfo& mod, const Element& element, data::JsonNode& object, data::JsonNode& english,
                 std::string& error)
{
    data::JsonNode document;
    std::string message;
    if (!data::LoadJsonDocument(ModDataPath(mod, element.file), document, &message)) {
        error = ReaderFailure(element.file, message);
        return false;
    }
    const data::JsonNode* entry = EntryOfElement(document, element);
    if (entry == nullptr) {
        error = NoLongerIn(element.file);
        return false;
    }
    object = *entry;
    // Starts from an empty object so that texts of a previously loaded element cannot remain when
    // this one has no translation.
    english = data::JsonNode::MakeObject();
    CopyEnglishTexts(mod, element, english);
    return true;
}

bool SaveElement(const ModInfo& mod, const Element& element, const data::JsonNode& object,
                 const data::JsonNode& english, std::string& error)
{
    if (LacksDataFolder(mod, error))
        return false;
    std::string path;
    if (!WritablePackPath(mod, element.file, path, error))
        return false;
    data::JsonNode document;
    std::string message;
    // The file is read again instead of reusing what LoadElement saw, so other entries changed
    // since then are kept. The read must succeed even for whole-file kinds, whose old content is
    // then discarded.
    if (!data::LoadJsonDocument(path, document, &message)) {
        error = ReaderFailure(element.file, message);
        return false;
    }
    if (IsSharedFileKind(element.kind)) {
        // The lookup uses the id the element was opened with, not the one in `object`, so an
        // edited "id" still replaces the right entry. The entry is overwritten in place: saving b
        // in [a, b, c] keeps the order.
        data::JsonNode* entry = FindEntryById(document, element.id);
        if (entry == nullptr) {
            error = NoLongerIn(element.file);
            return false;
        }
        *entry = object;
    } else {
        document = object;
    }
    if (!data::SaveJsonDocument(path, document)) {
        error = CouldNotWrite(element.file);
        return false;
    }
    // Recipes have no English texts to save, so `english` is ignored for them.
    if (element.kind == ElementKind::Recipe)
        return true;
    // The element's file is already written here, so a false from this call means that only the
    // translation failed.
    return SaveEnglishEntry(mod, element, english, error);
}

std::string AppendTargetFile(const ModInfo& mod, std::string_view folder)
{
    // For pack id "p" and folder "items" the first choice is "items/p.json". This only picks a
    // name: nothing is created, and AppendElementJson starts an array if the file does not exist.
    const std::string byPackId = std::string(folder) + "/" + mod.id + ".json";
    if (FileExists(ModDataPath(mod, byPackId)))
        return ResolvePathCase(JoinPath(mod.folder, "mods"), byPackId);
    for (const std::string& file : mod.files)
        if (IsJsonFileIn(file, folder))
            return file;
    return byPackId;
}

bool AppendElementJson(const ModInfo& mod, const std::string& relativeFile, const data::JsonNode& entry,
                       std::string& error)
{
    std::string path;
    if (!WritablePackPath(mod, relativeFile, path, error))
        return false;
    data::JsonNode document = data::JsonNode::MakeArray();
    if (FileExists(path)) {
        std::string message;
        // Stopping here matters because the save below replaces the whole file, and entries that
        // could not be read would be lost.
        if (!data::LoadJsonDocument(path, document, &message)) {
            error = ReaderFailure(relativeFile, message) +
                    PickText(" (arréglalo antes de añadir cosas)", " (fix it before adding things)");
            return false;
        }
        document = AsEntryArray(std::move(document));
    }
    // Ids are not compared, so an entry with an id already in the file is added as a second one,
    // and FindEntryById keeps returning the first.
    document.elements.push_back(entry);
    if (!data::SaveJsonDocument(path, document)) {
        error = CouldNotWrite(relativeFile);
        return false;
    }
    return true;
}

// Unlike SaveElement, this never reads the old file, so the previous content need not be valid
// JSON.
bool WriteJsonFile(const ModInfo& mod, const std::string& relativeFile, const data::JsonNode& document,
                   std::string& error)
{
    std::string path;
    if (!WritablePackPath(mod, relativeFile, path, error))
        return false;
    if (!data::SaveJsonDocument(path, document)) {
        error = CouldNotWrite(relativeFile);
        return false;
    }
    return true;
}

}  // namespace mods
