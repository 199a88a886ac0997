// The editor driven frame by frame as a player would: entries chosen by their label, names and
// values typed, Esc to leave. After the run the pack must load as the game loads it, without a
// problem the game alone does not have, and its check must find nothing wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_document.h"
#include "mods/check/check_report.h"
#include "mods/editor/field_sheets.h"
#include "mods/check/load_check.h"
#include "mods/editor/mod_editor.h"
#include "render/menu_input.h"
#include "render/menu_list.h"
#include "support/temp_folder.h"

namespace {

using screens::View;

// Holds a pack in a temporary folder and an editor on it, and gives the tests a player's moves.
// The moves end in Frame, which runs one step of the editor and returns false once the editor has
// ended. Entries are found by their Spanish labels, so the tests need the language to be Spanish.
class ModEditorPlayerRun : public ::testing::Test {
protected:
    ModEditorPlayerRun()
    {
        // The game's data comes from the source tree, so the packs are loaded against the real
        // items and creatures. What the test creates goes into the temporary folder.
        paths.gameFolder = temp.File("juego");
        paths.gameDataFolder = (testing_support::SourceFolder() / "mods").string();
        paths.userModsFolder = temp.File("juego/mis_mods");
        paths.installedFolder = temp.File("juego/mods_instalados");
    }

    // The start as the Mods screen's "Nuevo mod" makes it, with the player's folders of this test.
    void BeginNewPack()
    {
        // The start is told the game data folder and nothing of the player's folders, so these are
        // set after it and before the first frame that could create the pack.
        screens::BeginModEditor(editor, paths.gameDataFolder, true);
        editor.folders = paths;
    }

    bool Frame(const MenuInput& input = {}, std::u16string_view typed = {})
    {
        // The layout is computed anew each time because the frame before may have switched to
        // another view.
        const screens::EditorLayout layout = screens::ComputeEditorLayout(editor.nav.view, 1280.0f, 720.0f, 16.0f);
        return screens::StepModEditor(editor, input, typed, layout);
    }
    // Moves to the first entry whose label starts with `label` and presses Enter.
    bool Choose(std::string_view label)
    {
        const std::vector<MenuEntry>& entries = editor.nav.menu.entries;
        // The first match wins. A value row shows its value after the label, so the start of the
        // text is compared, not the whole.
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [label](const MenuEntry& entry) { return entry.text.starts_with(label); });
        // A missing label is reported here and the function answers true, as if the editor went
        // on, so the caller's own check of the return value adds no second failure.
        EXPECT_NE(found, entries.end()) << "no entry " << label << " in view " << static_cast<int>(editor.nav.view);
        if (found == entries.end())
            return true;
        SelectMenuEntry(editor.nav.menu, static_cast<std::int32_t>(found - entries.begin()));
        MenuInput enter;
        enter.confirm = true;
        return Frame(enter);
    }
    // An element of the list, shown as its kind's name, ": " and its label.
    bool ChooseElement(std::string_view label)
    {
        const std::vector<MenuEntry>& entries = editor.nav.menu.entries;
        // Matching from the colon on keeps "Lobos" from taking an element whose longer name merely
        // ends in that word.
        const auto found = std::find_if(entries.begin(), entries.end(), [label](const MenuEntry& entry) {
            return entry.text.ends_with(": " + std::string(label));
        });
        EXPECT_NE(found, entries.end()) << "no element " << label;
        if (found == entries.end())
            return true;
        SelectAndEnter(static_cast<std::size_t>(found - entries.begin()));
        return true;
    }
    // Empties the prompt's field with backspaces, then types the text.
    bool Type(std::string_view text)
    {
        // One backspace per byte of the field, which is never fewer than its characters, so the
        // old text is gone before the new one arrives in the same frame.
        std::u16string typed(editor.promptField.text.size(), u'\b');
        // Each char is widened by itself, so the text must be plain ASCII. An accented letter
        // would arrive as two wrong characters.
        typed.append(text.begin(), text.end());
        return Frame({}, typed);
    }
    bool EnterOnSelection()
    {
        MenuInput enter;
        enter.confirm = true;
        return Frame(enter);
    }
    // From the element list: the add menu's entry, the first option when a picker asks what to
    // copy or make, the name when a prompt asks for one; then back to the list.
    void Add(std::string_view kind, std::string_view name)
    {
        // The Esc at the end of the previous Add has to have led back here, or the labels below
        // would be looked up in the wrong menu.
        ASSERT_EQ(editor.nav.view, View::ElementList);
        Choose("+ Añadir algo");
        Choose(kind);
        if (editor.nav.view == View::Picker)
            EnterOnSelection();
        // Tested after the picker, not as its alternative, because choosing in the picker can lead
        // on to the prompt for a name.
        if (editor.nav.view == View::TextPrompt) {
            Type(name);
            Choose("Aceptar");
        }
        EXPECT_TRUE(editor.status.text.starts_with("Creado")) << kind << ": " << editor.status.text;
        // Stops as soon as the list is reached, since one more Esc there would end the editor. The
        // limit of three keeps a view that doesn't react from looping for ever.
        for (int back = 0; back < 3 && editor.nav.view != View::ElementList; ++back)
            Escape();
    }
    void NamePack(std::string_view name)
    {
        BeginNewPack();
        Type(name);
        Choose("Aceptar");
    }
    // Gives an empty string when the check counts no errors and no warnings, even if the report
    // has lines. Otherwise it gives the counts and all the lines, so a failed comparison with ""
    // shows what was found.
    std::string CheckText()
    {
        const mods::CheckReport report = mods::RunModCheck(paths, pack);
        std::string shown = std::to_string(report.errorCount) + " errors, " + std::to_string(report.warningCount) +
                            " warnings\n";
        for (const mods::CheckReportLine& line : report.lines)
            shown += line.text + "\n";
        return report.errorCount + report.warningCount == 0 ? std::string() : shown;
    }
    // On the open element's sheet: every value row is opened and accepted as it stands (a
    // picker on its selected option), a biome ticked and unticked, a row added and removed.
    void EditEveryRow()
    {
        // Works on a copy, because the frames run inside the loop act on the same editor, whose
        // sheet may be rebuilt meanwhile.
        const std::vector<mods::FieldRow> rows = editor.sheet;
        for (const mods::FieldRow& row : rows) {
            const std::string label = std::string(row.labelEs) + ":";
            switch (row.kind) {
            case mods::FieldKind::Heading:
            case mods::FieldKind::Note:
                continue;
            case mods::FieldKind::BiomeSet:
                Choose(label);
                ASSERT_EQ(editor.nav.view, View::BiomeChecklist) << label;
                // The last entry is "Listo", hence the one before it. Choosing the same biome
                // twice puts it back as it was.
                SelectAndEnter(editor.nav.menu.entries.size() - 2);  // the last biome
                SelectAndEnter(editor.nav.menu.entries.size() - 2);
                Choose("Listo");
                break;
            case mods::FieldKind::RowList:
                Choose(label);
                ASSERT_EQ(editor.nav.view, View::Rows) << label;
                Choose("+ " + std::string(row.addEs));
                // Adding may open the new row at once or stay in the list. In the list two entries
                // follow the rows, so with three rows there are five entries and the newest is at
                // 5 - 3 = 2.
                if (editor.nav.view == View::Rows)
                    SelectAndEnter(editor.nav.menu.entries.size() - 3);  // the row just added
                ASSERT_EQ(editor.nav.view, View::RowSheet) << label;
                for (const mods::SubFieldRow& member : row.subRows)
                    AcceptAsItStands(std::string(member.labelEs) + ":", View::RowSheet);
                Choose("Quitar esta fila");
                // Removing the row may leave the editor one or more views deep, so Esc is pressed
                // until the sheet is back.
                while (editor.nav.view != View::ElementSheet)
                    Escape();
                break;
            default:
                AcceptAsItStands(label, View::ElementSheet);
                break;
            }
            // The walk ends at the first row that doesn't return to the sheet, since later labels
            // would be sought in a menu that lacks them.
            EXPECT_EQ(editor.nav.view, View::ElementSheet) << label << " " << editor.status.text;
            if (editor.nav.view != View::ElementSheet)
                return;
        }
    }
    // Opens the value's prompt or picker and accepts what it shows.
    void AcceptAsItStands(const std::string& label, View from)
    {
        // A row that opens neither a prompt nor a picker is done with this Enter, and the two
        // checks at the end apply to it as well.
        Choose(label);
        if (editor.nav.view == View::TextPrompt)
            Choose("Aceptar");
        else if (editor.nav.view == View::Picker)
            EnterOnSelection();
        EXPECT_EQ(editor.nav.view, from) << label << " " << editor.status.text;
        // The value wasn't changed, so an error here means that the editor refuses what it had
        // itself put in the field.
        EXPECT_NE(editor.status.colour, screens::StatusErrorColour) << label << " " << editor.status.text;
    }
    void SelectAndEnter(std::size_t entry)
    {
        SelectMenuEntry(editor.nav.menu, static_cast<std::int32_t>(entry));
        EnterOnSelection();
    }
    bool Escape()
    {
        MenuInput esc;
        esc.back = true;
        return Frame(esc);
    }

    // Every problem of the load with the pack that the game's own load does not have.
    std::vector<std::string> ProblemsOnlyThePackBrings() const
    {
        // The pack is loaded twice over, with and without, and the problems are compared by their
        // text. One that the game's own data already causes is thus not blamed on the pack.
        const mods::PackLoads loads = mods::LoadWithAndWithoutPack(paths, pack, nullptr);
        std::vector<std::string> added;
        for (const std::string& problem : loads.withPack->problems) {
            const std::vector<std::string>& before = loads.withoutPack->problems;
            if (std::find(before.begin(), before.end(), problem) == before.end())
                added.push_back(problem);
        }
        return added;
    }

    // The editor is built on pack and saved and reports through them, so they are declared before
    // it and outlive it. The temporary folder comes first because the constructor takes the paths
    // from it.
    testing_support::TempFolder temp;
    mods::ModPaths paths;
    mods::ModInfo pack;
    bool saved = false;
    screens::EditorState editor{pack, saved};
};

TEST_F(ModEditorPlayerRun, ANewPackWithASwordWhoseDamageWasChanged)
{
    BeginNewPack();
    ASSERT_EQ(editor.nav.view, View::TextPrompt);
    EXPECT_TRUE(Type("Mi Mod"));
    EXPECT_TRUE(Choose("Aceptar"));
    // The id is made from the name, in small letters with underscores: "Mi Mod" becomes mi_mod.
    ASSERT_EQ(pack.id, "mi_mod");
    ASSERT_EQ(editor.nav.view, View::ElementList);

    EXPECT_TRUE(Choose("+ Añadir algo"));
    EXPECT_TRUE(Choose("Arma"));
    ASSERT_EQ(editor.nav.view, View::TextPrompt);
    EXPECT_TRUE(Type("Espada de Fuego"));
    EXPECT_TRUE(Choose("Aceptar"));
    EXPECT_EQ(editor.status.text, "Creado: Espada de Fuego");
    ASSERT_EQ(editor.nav.view, View::ElementSheet);
    // An element's id begins with that of its pack, here mi_mod followed by espada_de_fuego.
    EXPECT_EQ(editor.openElement.id, "mi_mod_espada_de_fuego");

    EXPECT_TRUE(Choose("Daño"));
    ASSERT_EQ(editor.nav.view, View::TextPrompt);
    EXPECT_TRUE(Type("14"));
    EXPECT_TRUE(Choose("Aceptar"));
    EXPECT_EQ(editor.status.text, "Daño: guardado");
    EXPECT_EQ(editor.nav.view, View::ElementSheet);

    // On disk at once, before the player leaves.
    data::JsonNode items;
    ASSERT_TRUE(data::LoadJsonDocument(pack.folder + "/mods/items/mi_mod.json", items, nullptr));
    // The file holds an array, so the path starts with the index 0. With false nothing is created
    // on the way, and a damage that wasn't written gives null.
    const data::JsonNode* damage = items.AtPath("0.weapon.damage", false);
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->number, 14.0);

    EXPECT_TRUE(Escape());
    EXPECT_EQ(editor.nav.view, View::ElementList);
    // In the sheet Esc goes back a level, while in the list it ends the editor, which Frame
    // reports as false.
    EXPECT_FALSE(Escape()) << "Esc in the element list ends the editor";
    EXPECT_TRUE(saved);

    EXPECT_EQ(ProblemsOnlyThePackBrings(), std::vector<std::string>{});
    const mods::CheckReport report = mods::RunModCheck(paths, pack);
    std::string shown;
    for (const mods::CheckReportLine& line : report.lines)
        shown += line.text + "\n";
    EXPECT_EQ(report.errorCount, 0u) << shown;
    EXPECT_EQ(report.warningCount, 0u) << shown;
}

TEST_F(ModEditorPlayerRun, EveryKindOfElementAddedLoadsAsTheGameLoadsIt)
{
    NamePack("Mi Mod");
    ASSERT_EQ(pack.id, "mi_mod");
    // The kinds are entry labels of the add menu. The names are used only where a prompt asks for
    // one.
    const std::vector<std::pair<std::string_view, std::string_view>> kinds = {
        {"Arma", "Espada de Fuego"}, {"Comida", "Pan dulce"}, {"Material", "Lingote azul"},
        {"Receta", "Receta"},        {"Criatura", "Lobo gris"}, {"Horda", "Lobos"},
        {"Mazmorra", "Cueva"},       {"Raza", "Elfo"},
    };
    for (const auto& [kind, name] : kinds) {
        Add(kind, name);
        // Checked after each addition, so that the failure names the kind that brought the
        // problem.
        EXPECT_EQ(ProblemsOnlyThePackBrings(), std::vector<std::string>{}) << "after adding " << kind;
    }
    // At least as many, not exactly: a weapon comes with a recipe of its own, which is listed as
    // another element.
    EXPECT_GE(editor.elements.size(), kinds.size());
    EXPECT_EQ(CheckText(), "");
    EXPECT_FALSE(Escape());
    EXPECT_TRUE(saved);
}

TEST_F(ModEditorPlayerRun, EditingEveryRowAndDeletingAnItemWithItsRecipeKeepThePackLoadable)
{
    NamePack("Mi Mod");
    for (const auto& [kind, name] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"Arma", "Espada de Fuego"}, {"Criatura", "Lobo gris"}, {"Horda", "Lobos"}, {"Mazmorra", "Cueva"}})
        Add(kind, name);
    // The labels are taken down first, because going in and out of a sheet reads the element list
    // again and would upset a loop over it.
    std::vector<std::string> labels;
    for (const mods::Element& element : editor.elements)
        labels.push_back(element.label);
    for (const std::string& label : labels) {
        ChooseElement(label);
        ASSERT_EQ(editor.nav.view, View::ElementSheet) << label << ": " << editor.status.text;
        EditEveryRow();
        Escape();
        EXPECT_EQ(ProblemsOnlyThePackBrings(), std::vector<std::string>{}) << "after editing " << label;
    }

    ChooseElement("Espada de Fuego");
    Choose("Borrar");
    // Deleting takes two steps: the first Enter turns to a question, and the element goes when
    // that is chosen.
    Choose("¿Seguro?");
    EXPECT_EQ(editor.status.text, "Borrado: Espada de Fuego");
    EXPECT_EQ(editor.nav.view, View::ElementList);
    // The recipe made with the sword has to go too. Left behind, it would name an item that no
    // longer exists.
    for (const mods::Element& element : editor.elements)
        EXPECT_NE(element.id, "mi_mod_espada_de_fuego") << "the sword and its recipe are gone";
    EXPECT_EQ(ProblemsOnlyThePackBrings(), std::vector<std::string>{});
    EXPECT_EQ(CheckText(), "");
}

}  // namespace
