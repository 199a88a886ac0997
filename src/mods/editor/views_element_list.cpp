// The two top views: the pack's elements and the menu of things to add.
#include <array>
#include <string>

#include "mods/editor/add_elements.h"
#include "mods/editor/element_list.h"
#include "mods/editor/element_open.h"
#include "mods/editor/pick_lists.h"
#include "mods/editor/views_build.h"

namespace screens {

namespace {

// A limit in bytes, not letters: an "ñ" takes two in UTF-8. It applies to the element's own label,
// and the kind name and ": " come on top of it.
constexpr std::size_t kElementLabelBytes = 40;

// Both languages are kept so that LocalText can choose when the view is built. The pointers refer
// to string literals, which lets the whole table be constexpr.
struct AddMenuRow {
    const char* labelEs;
    const char* labelEn;
    const char* hintEs;
    const char* hintEn;
};

// In the order of RunAddMenuEntry's entries.
constexpr std::array<AddMenuRow, kAddMenuKindCount> kAddMenuRows = {{
    {"Arma", "Weapon", "con su receta en el yunque", "with its anvil recipe"},
    {"Comida", "Food", "con su receta en la hoguera", "with its campfire recipe"},
    {"Material", "Material", "para recetas", "for recipes"},
    {"Receta", "Recipe", "de algo del juego o de tu mod", "for something from the game or your mod"},
    {"Criatura", "Creature", "copia el aspecto de una del juego", "copies the look of one from the game"},
    {"Horda", "Horde", "los enemigos de una mazmorra", "the enemies of a dungeon"},
    {"Mazmorra", "Dungeon", "el juego la construye sola bajo tierra", "the game builds it underground"},
    {"Raza", "Race", "jugable; copia una del juego con sus modelos y habilidades",
     "playable; copies one from the game with its models and skills"},
}};

}  // namespace

// The elements come first, so row i belongs to editor.elements[i]. With 3 elements, the add row is
// 3 and the closing row is 4.
void BuildElementListView(EditorState& editor, EntryList& list)
{
    editor.heading = editor.elements.empty()
                         ? mods::LocalText("Aún no tiene nada: añade algo", "Nothing yet: add something")
                         : std::to_string(editor.elements.size()) + mods::LocalText(" cosas", " things");
    for (const mods::Element& element : editor.elements) {
        // Joins the kind and the shortened label, while the full id goes in the hint, so two
        // elements whose labels are cut to the same text can still be told apart.
        std::string label = std::string(mods::ElementKindName(element.kind)) + ": " +
                            ShortenUtf8(element.label, kElementLabelBytes);
        // The action holds its own copy of the element. A reference into editor.elements would
        // dangle if that vector were refilled while the row is still on screen or its action is
        // running.
        AddEntry(list, std::move(label), element.id, true,
                 [&editor, element] { OpenElement(editor, element); });
    }
    AddEntry(list, mods::LocalText("+ Añadir algo", "+ Add something"),
             mods::LocalText("un arma, una comida, una criatura, una raza...", "a weapon, a food, a creature, a race..."),
             true, [&editor] { SwitchToViewAt(editor, View::AddMenu, 0); });
    // The screen ends the editor when this last entry is activated; the action has nothing to do.
    AddEntry(list, mods::LocalText("Listo", "Done"),
             editor.saved ? mods::LocalText("si el mod está activo, ponlo al día en su ficha",
                                            "if the mod is active, update it from its page")
                          : std::string(),
             true, [] {});
}

void BuildAddMenuView(EditorState& editor, EntryList& list)
{
    editor.heading = mods::LocalText("¿Qué quieres añadir?", "What do you want to add?");
    // The place in the table is the number given to RunAddMenuEntry: row 0 is the weapon and row 3
    // the recipe. Moving a row here without moving its counterpart there would make it start
    // another kind. A row beyond kAddMenuKindCount does not compile, but one too few does, and
    // leaves null texts at the end.
    for (std::size_t entry = 0; entry < kAddMenuRows.size(); ++entry) {
        const AddMenuRow& row = kAddMenuRows[entry];
        AddEntry(list, mods::LocalText(row.labelEs, row.labelEn), mods::LocalText(row.hintEs, row.hintEn), true,
                 [&editor, entry] { RunAddMenuEntry(editor, entry); });
    }
    // This row follows the table and has no kind number, so it carries its own action instead of
    // going through RunAddMenuEntry.
    AddEntry(list, mods::LocalText("Volver", "Back"), std::string(), true,
             [&editor] { SwitchToViewAt(editor, View::ElementList, 0); });
}

}  // namespace screens
