/*
 * Drives the editor through opening an element, editing a field and saving it, and checks both the
 * editor state and the files that result. Each test starts from a small pack on disk: OpenElement
 * loads one element into editor.doc and editor.sheet, SheetSlot picks a field from that sheet, and
 * the Accept calls validate a value, store it and save at once. The status line, the current view
 * and the saved flag tell how it went. ItemOnDisk reads the file again, so a change held only in
 * memory cannot pass for a saved one.
 */
#include "mods/editor/element_open.h"

#include <gtest/gtest.h>

#include <string>

#include "core/json_document.h"
#include "mods/editor/editor_state.h"
#include "mods/editor/value_commit.h"
#include "mods/mod_paths.h"
#include "support/temp_folder.h"

namespace {

using mods::FieldKind;
using screens::EditorState;
using screens::Slot;
using screens::View;

// Two entries share the file so that a test can edit the first and check that saving kept the
// second.
constexpr const char* kSwordItems = R"([
  {"id": "mi_mod_espada", "name": "Espada", "category": "weapon", "maxStack": 1,
   "weapon": {"type": "melee", "style": "slash", "damage": 10}},
  {"id": "mi_mod_hacha", "name": "Hacha"}
])";

// A pack "mi_mod" in a game folder of its own, and the editor state of one visit on it.
class OpenPackEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::WriteBytes(PackFile("mod.json"), R"({"nombre": "Mi Mod"})"));
        ASSERT_TRUE(testing_support::WriteBytes(PackFile("mods/items/mi_mod.json"), kSwordItems));
        ASSERT_TRUE(testing_support::WriteBytes(PackFile("mods/recipes/mi_mod.json"),
                                                R"([{"id": "mi_mod_r", "result": "mi_mod_espada", "station": "anvil",
  "ingredients": [{"item": "iron_ingot", "count": 2}]}])"));
        // The files must be written before this point, because pack is read from them here and
        // ReloadElements then builds the element list from the pack.
        ASSERT_TRUE(mods::ReadModInfo(temp.File("mis_mods/mi_mod"), pack));
        editor.folders = mods::ModsFolders(temp.File("mods"));
        ReloadElements(editor);
    }

    std::filesystem::path PackFile(const std::string& relative) const
    {
        return temp.Path() / "mis_mods" / "mi_mod" / relative;
    }
    // Returns a copy that a test may alter freely. An unknown id marks the test as failed and
    // gives an empty element, so the test still runs on.
    mods::Element ElementWithId(const std::string& id) const
    {
        for (const mods::Element& element : editor.elements) {
            if (element.id == id) {
                return element;
            }
        }
        ADD_FAILURE() << "no element " << id;
        return mods::Element();
    }
    // The entry is returned by value, so a pointer from Find or FindPath on the result lasts only
    // to the end of the full expression; use it within the same check and do not store it.
    data::JsonNode ItemOnDisk(const std::string& id) const
    {
        data::JsonNode items;
        EXPECT_TRUE(data::LoadJsonDocument(PackFile("mods/items/mi_mod.json").string(), items));
        for (const data::JsonNode& entry : items.elements) {
            const data::JsonNode* entryId = entry.Find("id");
            if (entryId != nullptr && entryId->text == id) {
                return entry;
            }
        }
        ADD_FAILURE() << "no entry " << id;
        return data::JsonNode();
    }
    // A translated field has two rows with the same key, one for each language, so the key alone
    // does not identify a row: name with english set is the English text.
    Slot SheetSlot(const std::string& key, bool english = false) const
    {
        for (const mods::FieldRow& row : editor.sheet) {
            if (row.key == key && row.english == english) {
                return screens::SlotFromFieldRow(row);
            }
        }
        ADD_FAILURE() << "no row " << key;
        return Slot();
    }

    testing_support::TempFolder temp;
    mods::ModInfo pack;
    bool saved = false;
    // Must stay below pack and saved: members are initialised in the order they are declared, and
    // the editor takes both. Saves report back through saved.
    EditorState editor{pack, saved};
};

TEST_F(OpenPackEditor, AnAcceptedNumberIsOnDiskAtOnceAndTheViewGoesBack)
{
    screens::OpenElement(editor, ElementWithId("mi_mod_espada"));
    ASSERT_EQ(editor.nav.view, View::ElementSheet);
    const Slot damage = SheetSlot("weapon.damage");
    // The last argument is the view to return to once the value is accepted. The prompt starts
    // with the current value as text, here 10.
    screens::EditField(editor, damage, View::ElementSheet);
    ASSERT_EQ(editor.nav.view, View::TextPrompt);
    EXPECT_EQ(editor.promptField.text, "10");

    screens::AcceptTypedValue(editor, damage, View::ElementSheet, true, "14");
    EXPECT_EQ(editor.status.text, "Daño: guardado");
    EXPECT_EQ(editor.status.colour, screens::StatusOkColour);
    EXPECT_EQ(editor.nav.view, View::ElementSheet);
    EXPECT_TRUE(saved);
    // The edit must reach the file as the number 14, not as text, and leave the other entry alone.
    EXPECT_DOUBLE_EQ(ItemOnDisk("mi_mod_espada").FindPath("weapon.damage")->number, 14);
    EXPECT_EQ(ItemOnDisk("mi_mod_hacha").Find("name")->text, "Hacha");
}

TEST_F(OpenPackEditor, ARefusedTextKeepsThePromptOpenAndWritesNothing)
{
    screens::OpenElement(editor, ElementWithId("mi_mod_espada"));
    const std::string before = testing_support::ReadBytes(PackFile("mods/items/mi_mod.json"));
    const Slot stack = SheetSlot("maxStack");
    screens::EditField(editor, stack, View::ElementSheet);
    // All three go to the same open prompt, since a refusal does not close it. abc is no number,
    // inf is one that common number parsers accept but is refused here, and 5000 is a number
    // outside 1 to 999.
    for (const char* typed : {"abc", "inf", "5000"}) {
        screens::AcceptTypedValue(editor, stack, View::ElementSheet, true, typed);
        EXPECT_EQ(editor.nav.view, View::TextPrompt) << typed;
        EXPECT_EQ(editor.status.colour, screens::StatusErrorColour) << typed;
    }
    EXPECT_EQ(editor.status.text, "«5000» se sale: va de 1 a 999");
    EXPECT_EQ(testing_support::ReadBytes(PackFile("mods/items/mi_mod.json")), before);
    EXPECT_FALSE(saved);
}

TEST_F(OpenPackEditor, TheModelRowRefusesAModelNoFolderHolds)
{
    // A model is typed relative to the models folder and without its extension, so this file makes
    // armas/hacha a valid value while armas/espada still matches nothing.
    ASSERT_TRUE(testing_support::WriteBytes(PackFile("mods/models/armas/hacha.vox"), "VOX "));
    screens::OpenElement(editor, ElementWithId("mi_mod_espada"));
    const Slot model = SheetSlot("model");
    screens::EditField(editor, model, View::ElementSheet);
    screens::AcceptTypedValue(editor, model, View::ElementSheet, false, "armas/espada");
    EXPECT_EQ(editor.nav.view, View::TextPrompt);
    EXPECT_EQ(editor.status.text, "no encuentro el modelo «armas/espada»");
    EXPECT_EQ(ItemOnDisk("mi_mod_espada").Find("model"), nullptr);

    screens::AcceptTypedValue(editor, model, View::ElementSheet, false, "armas/hacha");
    EXPECT_EQ(editor.nav.view, View::ElementSheet);
    EXPECT_EQ(ItemOnDisk("mi_mod_espada").Find("model")->text, "armas/hacha");
}

TEST_F(OpenPackEditor, AFailedSaveGoesBackWithTheReasonAndKeepsTheEditInMemory)
{
    screens::OpenElement(editor, ElementWithId("mi_mod_espada"));
    // Removed after opening, so the element is already in memory and it is the save that fails.
    // Unlike a refused value, this closes the prompt: the value was fine, and typing it again
    // would not help.
    std::filesystem::remove(PackFile("mods/items/mi_mod.json"));
    const Slot damage = SheetSlot("weapon.damage");
    screens::EditField(editor, damage, View::ElementSheet);
    screens::AcceptTypedValue(editor, damage, View::ElementSheet, true, "14");
    EXPECT_EQ(editor.nav.view, View::ElementSheet);
    EXPECT_EQ(editor.status.colour, screens::StatusErrorColour);
    EXPECT_NE(editor.status.text.find("mi_mod.json"), std::string::npos) << editor.status.text;
    EXPECT_FALSE(saved);
    EXPECT_DOUBLE_EQ(editor.doc.FindPath("weapon.damage")->number, 14);
}

TEST_F(OpenPackEditor, TheEnglishNameGoesToTheTranslationFileAndClearingItRemovesTheFile)
{
    screens::OpenElement(editor, ElementWithId("mi_mod_espada"));
    const Slot english = SheetSlot("name", true);
    screens::AcceptTypedValue(editor, english, View::ElementSheet, false, "Sword");
    data::JsonNode translation;
    ASSERT_TRUE(data::LoadJsonDocument(PackFile("mods/lang/en/items/mi_mod.json").string(), translation));
    ASSERT_EQ(translation.kind, data::kJsonArray);
    // The translation holds just the id and the text that was typed; a description without English
    // text gets no key.
    ASSERT_EQ(translation.elements.size(), 1u);
    EXPECT_EQ(translation.elements[0].Find("id")->text, "mi_mod_espada");
    EXPECT_EQ(translation.elements[0].Find("name")->text, "Sword");
    EXPECT_EQ(translation.elements[0].Find("description"), nullptr);
    EXPECT_EQ(screens::FieldValueText(editor, english), "Sword");

    // An empty text removes the key. With the name gone the entry has nothing left to translate,
    // so the whole file goes instead of staying behind with a bare id.
    screens::AcceptTypedValue(editor, english, View::ElementSheet, false, "");
    EXPECT_FALSE(std::filesystem::exists(PackFile("mods/lang/en/items/mi_mod.json")));
    EXPECT_EQ(screens::FieldValueText(editor, english), "(vacío)");
}

TEST_F(OpenPackEditor, ANewNameRelabelsTheElementAndPickingNoneRemovesTheValue)
{
    screens::OpenElement(editor, ElementWithId("mi_mod_espada"));
    screens::AcceptTypedValue(editor, SheetSlot("name"), View::ElementSheet, false, "Espada de Fuego");
    EXPECT_EQ(editor.openElement.label, "Espada de Fuego");

    Slot style = SheetSlot("weapon.style");
    EXPECT_EQ(screens::FieldValueText(editor, style), "Tajo");
    // The empty id stands for no choice and removes the key from the file. Options are stored by
    // id and shown by label, so slash appears as Tajo.
    screens::AcceptPickedValue(editor, style, View::ElementSheet, "");
    EXPECT_EQ(ItemOnDisk("mi_mod_espada").FindPath("weapon.style"), nullptr);
    EXPECT_EQ(screens::FieldValueText(editor, style), "(ninguno)");
    screens::AcceptPickedValue(editor, style, View::ElementSheet, "thrust");
    EXPECT_EQ(ItemOnDisk("mi_mod_espada").FindPath("weapon.style")->text, "thrust");
    EXPECT_EQ(editor.status.text, "Cómo golpea: guardado");
}

TEST_F(OpenPackEditor, ValuesAreShownInTheFieldsOwnForm)
{
    editor.pickLists.items = {{"iron_ingot", "Lingote de hierro", false}};
    // Marks the lists as already gathered, so lookups use this single item. That is why
    // mi_mod_espada has no name to show below, although the pack defines it.
    editor.pickListsCollected = true;
    screens::OpenElement(editor, ElementWithId("mi_mod_r"));
    ASSERT_EQ(editor.nav.view, View::ElementSheet);
    EXPECT_EQ(screens::FieldValueText(editor, SheetSlot("station")), "Yunque");
    // An id no option holds is shown as it is.
    EXPECT_EQ(screens::FieldValueText(editor, SheetSlot("result")), "mi_mod_espada");
    EXPECT_EQ(screens::FieldValueText(editor, SheetSlot("count")), "(vacío)");

    const mods::FieldRow* ingredients = nullptr;
    for (const mods::FieldRow& row : editor.sheet) {
        if (row.kind == FieldKind::RowList) {
            ingredients = &row;
        }
    }
    ASSERT_NE(ingredients, nullptr);
    EXPECT_EQ(screens::RowSummary(editor, *ingredients, 0), "Lingote de hierro  (iron_ingot) · Cantidad 2");

    // A slot built by hand needs just a kind and a key to be formatted, so kinds that the recipe
    // sheet lacks can be tested on the same document. The stored fraction 0.5 is shown as 50 %.
    Slot chance;
    chance.kind = FieldKind::Percent;
    chance.key = "chance";
    data::JsonNode half = data::JsonNode::MakeNumber(0.5);
    editor.doc.Member("chance").MoveAssign(half);
    EXPECT_EQ(screens::FieldValueText(editor, chance), "50 %");

    Slot biomes;
    biomes.kind = FieldKind::BiomeSet;
    biomes.key = "spawn.biomes";
    EXPECT_EQ(screens::FieldValueText(editor, biomes), "ninguno");
    // The true argument creates the missing steps of the path, so the recipe gains spawn and
    // biomes here; the new node is then turned into an array by hand.
    data::JsonNode* list = editor.doc.AtPath("spawn.biomes", true);
    list->kind = data::kJsonArray;
    // forest is shown by its Spanish name, while Ocean, written with a capital, comes out as it
    // is.
    list->elements = {mods::MakeTextNode("forest"), mods::MakeTextNode("Ocean")};
    EXPECT_EQ(screens::FieldValueText(editor, biomes), "Bosque, Ocean");
}

TEST_F(OpenPackEditor, ABrokenOrVanishedElementStaysOnTheListWithTheReason)
{
    screens::SwitchView(editor.nav, View::ElementList);
    // An empty id with a file is the form the list gives a file it could not parse. No such file
    // exists in this pack, so the refusal rests on the element alone.
    mods::Element broken;
    broken.kind = mods::ElementKind::Race;
    broken.file = "races/elfo.json";
    screens::OpenElement(editor, broken);
    EXPECT_EQ(editor.nav.view, View::ElementList);
    EXPECT_EQ(editor.status.text, "Ese archivo está mal escrito: arréglalo a mano o bórralo");
    EXPECT_EQ(editor.status.colour, screens::StatusErrorColour);

    mods::Element gone = ElementWithId("mi_mod_hacha");
    // Here the file is still there but holds no entry with this id, as when it was edited
    // elsewhere after the list was built.
    gone.id = "mi_mod_pala";
    screens::OpenElement(editor, gone);
    EXPECT_EQ(editor.nav.view, View::ElementList);
    EXPECT_TRUE(editor.status.text.starts_with("ya no está en items")) << editor.status.text;
    EXPECT_TRUE(editor.status.text.ends_with("mi_mod.json")) << editor.status.text;
}

TEST_F(OpenPackEditor, ACreatedElementJoinsTheKeptListsFirstAndOpens)
{
    // With lists already gathered, a new item is put at their front and its id is added to the
    // pack's own ids, so it can be picked without gathering again.
    editor.pickLists.items = {{"iron_ingot", "Lingote de hierro", false}};
    editor.pickListsCollected = true;
    screens::OnElementCreated(editor, true, ElementWithId("mi_mod_hacha"), std::string());
    EXPECT_TRUE(saved);
    ASSERT_EQ(editor.pickLists.items.size(), 2u);
    EXPECT_EQ(editor.pickLists.items.front().id, "mi_mod_hacha");
    EXPECT_TRUE(editor.pickLists.items.front().inPack);
    EXPECT_EQ(editor.pickLists.packItemIds, std::vector<std::string>{"mi_mod_hacha"});
    EXPECT_EQ(editor.status.text, "Creado: Hacha");
    EXPECT_EQ(editor.nav.view, View::ElementSheet);
    EXPECT_EQ(editor.openElement.id, "mi_mod_hacha");

    // Reset because the successful creation above set it; otherwise the check after the failed one
    // would prove nothing.
    saved = false;
    screens::OnElementCreated(editor, false, mods::Element(), "no se pudo escribir items\\mi_mod.json");
    EXPECT_FALSE(saved);
    EXPECT_EQ(editor.status.text, "no se pudo escribir items\\mi_mod.json");
    EXPECT_EQ(editor.status.colour, screens::StatusErrorColour);
}

}  // namespace
