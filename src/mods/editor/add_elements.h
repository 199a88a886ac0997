// What the add menu's entries do: each asks for what its creator needs (a name in the text
// prompt; for creatures and races first the one to copy, in the picker), runs the creator that
// writes the new element into the pack and hands its result to OnElementCreated.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "mods/editor/editor_state.h"
#include "mods/editor/element_list.h"

namespace screens {

// Writes a new element named by the typed text into the pack and fills the element; false with
// the message set to the reason.
using ElementCreator = std::function<bool(const std::string& name, mods::Element& element, std::string& message)>;

// The add menu's entries before "Volver", in menu order: "Arma", "Comida", "Material",
// "Receta", "Criatura", "Horda", "Mazmorra", "Raza".
inline constexpr std::size_t kAddMenuKindCount = 8;
// Runs the action of the add menu's entry `entry` (below kAddMenuKindCount).
void RunAddMenuEntry(EditorState& editor, std::size_t entry);

// Opens the name prompt "Nombre de " + word ("Name of the " + word); accepting runs
// CreateNamedElement with the creator, leaving goes back to the add menu.
void PromptForName(EditorState& editor, const std::string& word, ElementCreator creator);
// Refuses an empty name; otherwise runs the creator on a fresh element and hands the result
// to OnElementCreated (the prompt stays open when it failed).
void CreateNamedElement(EditorState& editor, const std::string& name, const ElementCreator& creator);
// Creates a recipe at once, with no name asked.
void AddRecipe(EditorState& editor);
// The picker of the creature (race) to copy; choosing one asks for the copy's name.
void PickCreatureToCopy(EditorState& editor);
void NameCopiedCreature(EditorState& editor, const std::string& sourceId);
void PickRaceToCopy(EditorState& editor);
void NameCopiedRace(EditorState& editor, const std::string& sourceId);

}  // namespace screens
