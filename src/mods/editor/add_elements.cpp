/*
 * Carries out the editor's add menu, from the chosen entry to the new element in the pack.
 * RunAddMenuEntry calls the entry's action, which mostly opens a name prompt; creatures and races
 * first open a picker for the one to copy, and a recipe is created at once without a name. Typed
 * names go through CreateNamedElement to the creator given with the prompt, and every creator's
 * outcome ends in OnElementCreated. The prompts and pickers keep callbacks that refer to the
 * EditorState, so it must outlive them.
 */
#include "mods/editor/add_elements.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "mods/editor/copied_elements.h"
#include "mods/editor/element_open.h"
#include "mods/editor/new_groups.h"
#include "mods/editor/new_items.h"
#include "mods/editor/pick_ids.h"

namespace screens {
namespace {

constexpr std::uint64_t kNewNameMaxBytes = 60;

// Every creator takes the pick lists as they are when it runs, not when its prompt opened.
void PromptForItem(EditorState& editor, const std::string& word, mods::ItemTemplate itemTemplate)
{
    PromptForName(editor, word,
                  [&editor, itemTemplate](const std::string& name, mods::Element& element, std::string& message) {
                      return mods::NewItem(editor.pack, GetPickLists(editor), itemTemplate, name, element, message);
                  });
}

void AddWeapon(EditorState& editor)
{
    PromptForItem(editor, mods::LocalText("el arma", "weapon"), mods::ItemTemplate::Weapon);
}

void AddFood(EditorState& editor)
{
    PromptForItem(editor, mods::LocalText("la comida", "food"), mods::ItemTemplate::Food);
}

void AddMaterial(EditorState& editor)
{
    PromptForItem(editor, mods::LocalText("el material", "material"), mods::ItemTemplate::Material);
}

void AddHorde(EditorState& editor)
{
    PromptForName(editor, mods::LocalText("la horda", "horde"),
                  [&editor](const std::string& name, mods::Element& element, std::string& message) {
                      return mods::NewHorde(editor.pack, GetPickLists(editor), name, element, message);
                  });
}

void AddDungeon(EditorState& editor)
{
    PromptForName(editor, mods::LocalText("la mazmorra", "dungeon"),
                  [&editor](const std::string& name, mods::Element& element, std::string& message) {
                      return mods::NewDungeon(editor.pack, GetPickLists(editor), name, element, message);
                  });
}

// The add menu's entries before "Volver", in menu order.
using AddAction = void (*)(EditorState&);
// The position is the menu index: 0 adds a weapon, 3 a recipe, 4 a creature. A new kind needs its
// action at the same position as its menu entry and a matching kAddMenuKindCount; with too few
// actions the rest would be null pointers that RunAddMenuEntry calls.
constexpr std::array<AddAction, kAddMenuKindCount> kAddActions = {
    AddWeapon, AddFood, AddMaterial, AddRecipe, PickCreatureToCopy, AddHorde, AddDungeon, PickRaceToCopy,
};

// Each entry as its label, two spaces and its id in parentheses, in the list's order.
std::vector<std::pair<std::string, std::string>> CopySourceOptions(const std::vector<mods::PickEntry>& entries)
{
    std::vector<std::pair<std::string, std::string>> options;
    options.reserve(entries.size());
    // The id comes first and the shown text second, as the picker callbacks below take an id to
    // copy from. For id "wolf" and label "Wolf" the pair is "wolf" and "Wolf  (wolf)".
    for (const mods::PickEntry& entry : entries)
        options.emplace_back(entry.id, entry.label + "  (" + entry.id + ")");
    return options;
}

}  // namespace

// An index past the table does nothing, which covers "Volver", the entry after the last action.
void RunAddMenuEntry(EditorState& editor, std::size_t entry)
{
    if (entry < kAddActions.size())
        kAddActions[entry](editor);
}

// The creator is moved into the prompt's callback because it runs only once a name has been typed,
// after this function has returned.
void PromptForName(EditorState& editor, const std::string& word, ElementCreator creator)
{
    // A plain concatenation: the weapon's prompt reads "Nombre de el arma".
    OpenTextPrompt(editor, mods::LocalText("Nombre de ", "Name of the ") + word, std::string(), std::string(), false,
                   kNewNameMaxBytes, View::AddMenu,
                   [&editor, creator = std::move(creator)](const std::string& typed) {
                       CreateNamedElement(editor, typed, creator);
                   });
}

// An empty name stops here with an error status: the creator isn't called, so the pack stays as it
// was. Only the empty string is caught; a name of spaces reaches the creator.
void CreateNamedElement(EditorState& editor, const std::string& name, const ElementCreator& creator)
{
    if (name.empty()) {
        ShowStatus(editor.status, mods::LocalText("Escribe un nombre", "Type a name"), StatusErrorColour);
        return;
    }
    mods::Element element;
    std::string message;
    const bool ok = creator(name, element, message);
    // Called on failure too, with ok false and the creator's message, so creators needn't show
    // anything themselves.
    OnElementCreated(editor, ok, element, message);
}

// Has no prompt to wait for, so it does the work of CreateNamedElement directly, with no name to
// test.
void AddRecipe(EditorState& editor)
{
    mods::Element element;
    std::string message;
    const bool ok = mods::NewRecipe(editor.pack, GetPickLists(editor), element, message);
    OnElementCreated(editor, ok, element, message);
}

// First of two steps: the chosen id goes to NameCopiedCreature, which asks for the name. Nothing
// is created until that second prompt is confirmed, so leaving either step changes nothing in the
// pack.
void PickCreatureToCopy(EditorState& editor)
{
    OpenPicker(editor,
               mods::LocalText("¿De qué criatura copia el aspecto?", "Which creature does it copy the look of?"),
               CopySourceOptions(GetPickLists(editor).creatures), false, View::AddMenu,
               [&editor](const std::string& id) { NameCopiedCreature(editor, id); }, std::string());
}

void NameCopiedCreature(EditorState& editor, const std::string& sourceId)
{
    // The source id is captured by copy, because the callback runs later, when the picker's string
    // may be gone. The editor is captured by reference so that the creator works on the current
    // pack.
    PromptForName(editor, mods::LocalText("la criatura", "creature"),
                  [&editor, sourceId](const std::string& name, mods::Element& element, std::string& message) {
                      return mods::NewCreature(editor.folders.gameDataFolder, editor.pack, GetPickLists(editor),
                                               sourceId, name, element, message);
                  });
}

// The same two steps as for a creature, with the race list as source and NameCopiedRace as the
// second step.
void PickRaceToCopy(EditorState& editor)
{
    OpenPicker(editor, mods::LocalText("¿De qué raza parte?", "Which race does it start from?"),
               CopySourceOptions(GetPickLists(editor).races), false, View::AddMenu,
               [&editor](const std::string& id) { NameCopiedRace(editor, id); }, std::string());
}

void NameCopiedRace(EditorState& editor, const std::string& sourceId)
{
    PromptForName(editor, mods::LocalText("la raza", "race"),
                  [&editor, sourceId](const std::string& name, mods::Element& element, std::string& message) {
                      // Unlike the item, horde and dungeon creators, the two copying ones also
                      // receive the game's data folder along with the source id.
                      return mods::NewRace(editor.folders.gameDataFolder, editor.pack, GetPickLists(editor), sourceId,
                                           name, element, message);
                  });
}

}  // namespace screens
