/*
 * Exercises the step that turns text typed by the user into a JSON value or a refusal message, and
 * the helpers that build slots and pick options from field descriptions. Each StoreTypedValue test
 * describes a field with a Slot, passes it with the main document and the English one, then reads
 * back the returned flag, the message and the documents. A refusal must leave the stored values as
 * they were. The expected messages are Spanish, apart from one test that switches the global
 * language table and puts it back.
 */
#include "mods/editor/value_commit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "core/json_document.h"
#include "core/translation.h"
#include "mods/editor/element_open.h"
#include "support/temp_folder.h"

namespace {

using mods::FieldKind;
using screens::Slot;

// The flags and the range keep their Slot defaults, so a test switches on just the rule it is
// about. The key may be a dotted path such as "weapon.damage".
Slot MakeSlot(FieldKind kind, std::string key, std::string label = "Valor")
{
    Slot slot;
    slot.kind = kind;
    slot.key = std::move(key);
    slot.label = std::move(label);
    return slot;
}

// StoreTypedValue takes the numeric flag apart from the slot's kind. Deriving it here keeps the
// two in agreement in a table that mixes text and number slots.
bool IsNumeric(FieldKind kind)
{
    return kind == FieldKind::Integer || kind == FieldKind::Number || kind == FieldKind::Percent;
}

// `stored` is the value expected in the document, after rounding for Integer and after the change
// of unit for Percent.
struct NumberCase {
    FieldKind kind;
    const char* typed;
    double stored;
};

TEST(StoreTypedValue, NumbersAreReadInTheCLocaleAndStoredInTheFieldsUnits)
{
    // A comma counts as the decimal mark, so "12,5" gives 12.5. Integer rounds halves away from
    // zero: 2.5 becomes 3, -2.5 becomes -3 and 2.4 becomes 2. Percent stores a fraction, so 50
    // becomes 0.5. 1e300 fits no built-in integer type, so the rounding has to stay in double to
    // return it unchanged.
    const std::vector<NumberCase> cases = {
        {FieldKind::Number, "  12,5  ", 12.5}, {FieldKind::Number, "1e3", 1000},  {FieldKind::Number, "+7", 7},
        {FieldKind::Number, "0x10", 16},       {FieldKind::Number, ".5", 0.5},    {FieldKind::Integer, "2.5", 3},
        {FieldKind::Integer, "-2.5", -3},      {FieldKind::Integer, "2.4", 2},    {FieldKind::Integer, "1e300", 1e300},
        {FieldKind::Percent, "50", 0.5},       {FieldKind::Percent, "100", 1.0},
    };
    for (const NumberCase& c : cases) {
        // The documents start empty for each case, so storing under "weapon.damage" also has to
        // create the missing "weapon" object.
        data::JsonNode doc = data::JsonNode::MakeObject();
        data::JsonNode enDoc = data::JsonNode::MakeObject();
        std::string problem;
        ASSERT_TRUE(screens::StoreTypedValue(MakeSlot(c.kind, "weapon.damage"), true, c.typed, {}, doc, enDoc, problem))
            << c.typed << ": " << problem;
        const data::JsonNode* node = doc.FindPath("weapon.damage");
        // ASSERT rather than EXPECT, because the next checks dereference the node.
        ASSERT_NE(node, nullptr) << c.typed;
        EXPECT_EQ(node->kind, data::kJsonNumber) << c.typed;
        EXPECT_DOUBLE_EQ(node->number, c.stored) << c.typed;
    }
}

TEST(StoreTypedValue, TextThatIsNoFiniteNumberIsRefusedAsTypedAndNothingChanges)
{
    // Infinities, NaNs and values beyond the double range would be written as something else.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"abc", "«abc» no es un número"},   {"inf", "«inf» no es un número"},     {"-inf", "«-inf» no es un número"},
        {"nan", "«nan» no es un número"},   {"1e400", "«1e400» no es un número"}, {"5 x", "«5 x» no es un número"},
        {"--5", "«--5» no es un número"},   {"1,5,5", "«1,5,5» no es un número"}, {"0x", "«0x» no es un número"},
        {"infinity  ", "«infinity» no es un número"},
    };
    // The message quotes the text without its trailing spaces: "infinity  " is reported as
    // «infinity». In "1,5,5" the second comma leaves text that belongs to no number.
    for (const auto& [typed, expected] : cases) {
        data::JsonNode doc = data::JsonNode::MakeObject();
        // An existing value makes damage visible: the comparison of the serialized text would
        // catch 4 being overwritten or removed, and also a stray new member.
        doc.Member("count") = data::JsonNode::MakeNumber(4);
        const std::string before = data::SerializeJsonDocument(doc);
        data::JsonNode enDoc = data::JsonNode::MakeObject();
        std::string problem;
        EXPECT_FALSE(screens::StoreTypedValue(MakeSlot(FieldKind::Integer, "count"), true, typed, {}, doc, enDoc, problem))
            << typed;
        EXPECT_EQ(problem, expected);
        EXPECT_EQ(data::SerializeJsonDocument(doc), before) << typed;
    }
}

TEST(StoreTypedValue, ANumberOutsideTheLoadersRangeIsRefused)
{
    Slot slot = MakeSlot(FieldKind::Integer, "maxStack", "Cuántos caben en un hueco");
    // The first member switches the limit on, and the bounds follow. The upper one is inclusive,
    // since 999 itself is accepted below.
    slot.range = mods::ValueRange{true, 1, 999};
    data::JsonNode doc = data::JsonNode::MakeObject();
    data::JsonNode enDoc = data::JsonNode::MakeObject();
    std::string problem;
    EXPECT_FALSE(screens::StoreTypedValue(slot, true, "5000", {}, doc, enDoc, problem));
    EXPECT_EQ(problem, "«5000» se sale: va de 1 a 999");
    EXPECT_EQ(doc.Find("maxStack"), nullptr);

    // The bounds hold for the stored value: 999.4 rounds into the range, 0.4 rounds out of it.
    EXPECT_TRUE(screens::StoreTypedValue(slot, true, "999.4", {}, doc, enDoc, problem)) << problem;
    EXPECT_DOUBLE_EQ(doc.Find("maxStack")->number, 999);
    EXPECT_FALSE(screens::StoreTypedValue(slot, true, "0.4", {}, doc, enDoc, problem));
    // The refused 0.4 is not clamped up to 1: the value from the previous successful store stays.
    EXPECT_DOUBLE_EQ(doc.Find("maxStack")->number, 999);
}

TEST(StoreTypedValue, EmptyTextRemovesTheValueUnlessTheFieldIsRequired)
{
    data::JsonNode doc = data::JsonNode::MakeObject();
    doc.Member("name") = mods::MakeTextNode("Espada");
    data::JsonNode three = data::JsonNode::MakeNumber(3);
    // Passing true makes AtPath create the missing "food" object on the way, so the returned
    // pointer can be filled at once.
    doc.AtPath("food.mana", true)->MoveAssign(three);
    data::JsonNode enDoc = data::JsonNode::MakeObject();
    enDoc.Member("name") = mods::MakeTextNode("Sword");
    std::string problem;

    Slot name = MakeSlot(FieldKind::Text, "name", "Nombre");
    name.required = true;
    // Text made of spaces alone counts as empty, so a required field refuses it and keeps its old
    // value.
    EXPECT_FALSE(screens::StoreTypedValue(name, false, "   ", {}, doc, enDoc, problem));
    EXPECT_EQ(problem, "Nombre: no puede quedar vacío");
    EXPECT_EQ(doc.Find("name")->text, "Espada");

    // For a numeric field that isn't required, empty text is a request to remove the value, not a
    // malformed number.
    EXPECT_TRUE(screens::StoreTypedValue(MakeSlot(FieldKind::Number, "food.mana"), true, "", {}, doc, enDoc, problem));
    EXPECT_EQ(doc.FindPath("food.mana"), nullptr);
    // Only the leaf is removed. The parent object stays, even though it has no members left.
    EXPECT_NE(doc.Find("food"), nullptr);

    Slot english = MakeSlot(FieldKind::Text, "name", "Nombre en inglés");
    // Both documents hold a "name", so this shows that the flag alone decides which one loses it.
    english.english = true;
    EXPECT_TRUE(screens::StoreTypedValue(english, false, "", {}, doc, enDoc, problem));
    EXPECT_EQ(enDoc.Find("name"), nullptr);
    EXPECT_EQ(doc.Find("name")->text, "Espada");
}

TEST(StoreTypedValue, TextKeepsLeadingSpacesAndEnglishGoesToTheEnglishTexts)
{
    data::JsonNode doc = data::JsonNode::MakeObject();
    data::JsonNode enDoc = data::JsonNode::MakeObject();
    std::string problem;
    // Trailing spaces are cut and leading ones kept: "  Hacha  " is stored as "  Hacha".
    ASSERT_TRUE(screens::StoreTypedValue(MakeSlot(FieldKind::Text, "name"), false, "  Hacha  ", {}, doc, enDoc, problem));
    EXPECT_EQ(doc.Find("name")->text, "  Hacha");

    Slot english = MakeSlot(FieldKind::LongText, "description");
    english.english = true;
    ASSERT_TRUE(screens::StoreTypedValue(english, false, "A sharp axe", {}, doc, enDoc, problem));
    EXPECT_EQ(enDoc.Find("description")->text, "A sharp axe");
    // The English text is not mirrored under the same key in the main document.
    EXPECT_EQ(doc.Find("description"), nullptr);
}

TEST(StoreTypedValue, AModelRowTakesOnlyAModelTheGameCanLoad)
{
    testing_support::TempFolder temp;
    const std::string packFolder = temp.File("mis_mods/mi_mod");
    ASSERT_TRUE(testing_support::WriteBytes(temp.Path() / "mis_mods/mi_mod/mods/models/armas/hacha.vox", "VOX "));
    ASSERT_TRUE(testing_support::WriteBytes(temp.Path() / "mods/models/items/pala.vox", "VOX "));
    // The game's "mods" folder comes first, then the pack's root, whose models lie under its own
    // "mods/models". A model's name is its path below "models" without the ".vox" ending, so each
    // file written above is reachable as one of the names tried next.
    const mods::ModelPlaces places{temp.File("mods"), packFolder};

    Slot model = MakeSlot(FieldKind::Text, "model", "Modelo");
    model.modelName = true;
    for (const char* known : {"armas/hacha", "items/pala"}) {
        data::JsonNode doc = data::JsonNode::MakeObject();
        data::JsonNode enDoc = data::JsonNode::MakeObject();
        std::string problem;
        EXPECT_TRUE(screens::StoreTypedValue(model, false, known, places, doc, enDoc, problem)) << known << problem;
        EXPECT_EQ(doc.Find("model")->text, known);
    }
    // A plain check that the file exists would not be enough. "armas//hacha" reaches the real file
    // on common file systems, and "Armas/Hacha" does so where case is ignored, yet both must be
    // refused: the name has to match exactly as it is written.
    const std::vector<std::pair<const char*, const char*>> refused = {
        {"armas/espada", "no encuentro el modelo «armas/espada»"},
        {"Armas/Hacha", "no encuentro el modelo «Armas/Hacha»"},
        {"armas//hacha", "no encuentro el modelo «armas//hacha»"},
        {"../mods/models/armas/hacha", "no encuentro el modelo «../mods/models/armas/hacha»"},
    };
    for (const auto& [typed, expected] : refused) {
        data::JsonNode doc = data::JsonNode::MakeObject();
        data::JsonNode enDoc = data::JsonNode::MakeObject();
        std::string problem;
        EXPECT_FALSE(screens::StoreTypedValue(model, false, typed, places, doc, enDoc, problem)) << typed;
        EXPECT_EQ(problem, expected);
        EXPECT_EQ(doc.Find("model"), nullptr);
    }
}

TEST(StoreTypedValue, RefusalsAreInEnglishUnderAnEnglishInterface)
{
    // The table is shared by the whole process, so the language is saved and restored; otherwise
    // later tests would get English messages. The loop uses EXPECT, which doesn't leave the
    // function, so a failed check still reaches the restoring line.
    LanguageTable& table = GetLanguageTable();
    const std::uint8_t saved = table.language;
    table.language = 1;
    Slot name = MakeSlot(FieldKind::Text, "name", "Name");
    name.required = true;
    Slot model = MakeSlot(FieldKind::Text, "model", "Model");
    model.modelName = true;
    Slot stack = MakeSlot(FieldKind::Integer, "maxStack", "How many fit in a slot");
    stack.range = mods::ValueRange{true, 1, 999};
    // The model places are passed empty for these cases, so the model name can't be found anywhere
    // and gives its refusal without files on disk.
    const std::vector<std::tuple<Slot, const char*, const char*>> cases = {
        {MakeSlot(FieldKind::Number, "x"), "inf", "'inf' isn't a number"},
        {name, "", "Name: can't be empty"},
        {model, "armas/nada", "can't find the model 'armas/nada'"},
        {stack, "5000", "'5000' is out of range: 1 to 999"},
    };
    for (const auto& [slot, typed, expected] : cases) {
        data::JsonNode doc = data::JsonNode::MakeObject();
        data::JsonNode enDoc = data::JsonNode::MakeObject();
        std::string problem;
        EXPECT_FALSE(screens::StoreTypedValue(slot, IsNumeric(slot.kind), typed, {}, doc, enDoc, problem)) << typed;
        EXPECT_EQ(problem, expected);
    }
    table.language = saved;
}

TEST(SlotFromSubField, TheKeyNamesTheMemberOfTheRow)
{
    mods::FieldRow field;
    field.kind = FieldKind::RowList;
    field.key = "ingredients";
    mods::SubFieldRow count;
    count.labelEs = "Cantidad";
    count.labelEn = "Amount";
    count.key = "count";
    count.kind = FieldKind::Integer;
    count.range = mods::ValueRange{true, 1, 999};
    // The key joins the list's key, the row index and the member's key: "ingredients", 2 and
    // "count" give "ingredients.2.count", a path StoreTypedValue can follow.
    const Slot slot = screens::SlotFromSubField(field, count, 2);
    EXPECT_EQ(slot.key, "ingredients.2.count");
    // The row itself has no label here, so the text comes from the sub-field, in the interface
    // language.
    EXPECT_EQ(slot.label, "Cantidad");
    EXPECT_EQ(slot.kind, FieldKind::Integer);
    EXPECT_TRUE(slot.range.limited);
    // Flags the sub-field doesn't set must come out false, or the slot would follow rules nobody
    // asked for.
    EXPECT_FALSE(slot.required || slot.english || slot.allowNone || slot.allBiomes);
}

TEST(PickOptionsFrom, CollectedEntriesShowTheirPackMarkAndAnIdThatDiffersFromTheLabel)
{
    mods::PickLists lists;
    // The third member marks an entry as belonging to the user's own pack.
    lists.items = {{"mi_mod_arco", "Arco", true}, {"iron_ingot", "Lingote de hierro", false}, {"stick", "stick", false}};
    const screens::PickOptionList options = screens::PickOptionsFrom(mods::PickListId::Items, lists);
    // The id follows in brackets only where it tells something new: "stick" has the same id and
    // label, so it is shown once.
    const screens::PickOptionList expected = {
        {"mi_mod_arco", "[tu mod] Arco  (mi_mod_arco)"},
        {"iron_ingot", "Lingote de hierro  (iron_ingot)"},
        {"stick", "stick"},
    };
    EXPECT_EQ(options, expected);

    // No stations were put in `lists`, yet options come back, so this list doesn't depend on
    // collected entries alone. None gives an empty list.
    const screens::PickOptionList stations = screens::PickOptionsFrom(mods::PickListId::Stations, lists);
    ASSERT_FALSE(stations.empty());
    EXPECT_EQ(stations.front(), (std::pair<std::string, std::string>{"hand", "A mano"}));
    EXPECT_TRUE(screens::PickOptionsFrom(mods::PickListId::None, lists).empty());
}

}  // namespace
