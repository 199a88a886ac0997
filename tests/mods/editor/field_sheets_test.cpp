/*
 * Checks the rows the mod editor shows for an element: which ones a document gets, in what order,
 * with which flags, defaults and limits. Small helpers parse a JSON text, ask for the sheet and
 * reduce it to keys or look up one row, and the tests compare the outcome with tables written out
 * by hand. The range test goes further and puts boundary values through the game's own readers, so
 * that the sheet and the readers can't drift apart unnoticed. The language is global state, so the
 * tests of the messages change it through a scope object that puts it back.
 */
#include "mods/editor/field_sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/item_definition.h"
#include "core/json_document.h"
#include "core/translation.h"
#include "dungeons/dungeon_definitions.h"
#include "rules/race_traits.h"
#include "rules/stats_loot.h"
#include "support/json_text.h"

namespace {

using mods::ElementKind;
using mods::FieldKind;
using mods::FieldRow;

// The tests that walk the kinds see just what is listed here, so a new kind has to be added by
// hand or it goes unchecked.
constexpr ElementKind kEveryKind[] = {ElementKind::Item,    ElementKind::Recipe,  ElementKind::Creature,
                                      ElementKind::Horde,   ElementKind::Dungeon, ElementKind::Race};

// The text is parsed to a value first and then turned into a node, the form that the sheets read
// and that the range test can edit by path.
data::JsonNode Document(std::string_view text)
{
    return data::JsonNodeFromValue(testing_support::ParseJsonText(text));
}

// With the default empty document an item's sheet has its general rows alone. The other kinds give
// the same rows whatever the document holds.
std::vector<FieldRow> SheetOf(ElementKind kind, std::string_view document = "{}")
{
    return mods::ElementFieldSheet(kind, Document(document));
}

// The rows' keys, a heading or a note standing as its Spanish title.
std::vector<std::string> Keys(const std::vector<FieldRow>& sheet)
{
    std::vector<std::string> keys;
    for (const FieldRow& row : sheet) {
        // Headings and notes have an empty key, so their title has to stand in, or a missing or
        // misplaced section title would not show in a comparison.
        keys.emplace_back(row.kind == FieldKind::Heading || row.kind == FieldKind::Note ? row.labelEs : row.key);
    }
    return keys;
}

// The element's name has two rows with the same key "name", told apart by the english flag, so the
// default finds the one that is not English. The pointer leads into the sheet passed in, which
// must therefore be kept in a variable for as long as the row is used. A key that isn't there
// gives null.
const FieldRow* FindRow(const std::vector<FieldRow>& sheet, std::string_view key, bool english = false)
{
    for (const FieldRow& row : sheet) {
        if (row.key == key && row.english == english) {
            return &row;
        }
    }
    return nullptr;
}

// Sets the global language for a block and restores the earlier one in the destructor, so a test
// that stops early at a failed ASSERT doesn't leave its language to the tests after it. In these
// tests 0 is Spanish and 1 is English.
class LanguageScope {
public:
    // The old language is read in the initializer list, before the body overwrites it.
    explicit LanguageScope(std::uint8_t language) : saved_(GetLanguageTable().language)
    {
        GetLanguageTable().language = language;
    }
    ~LanguageScope() { GetLanguageTable().language = saved_; }
    // A copy would restore the language a second time, at the end of its own life, so copying is
    // ruled out.
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    std::uint8_t saved_;
};

TEST(FieldSheets, AnItemShowsTheSectionsItsDocumentHasInAFixedOrder)
{
    // "name" stands twice because the English name is a row of its own under the same key.
    const std::vector<std::string> general = {"General", "name", "name", "color", "maxStack", "model"};
    const std::vector<std::string> weapon = {"Arma",          "weapon.style", "weapon.type", "weapon.damage",
                                             "weapon.cooldown", "weapon.reach", "weapon.arc"};
    const std::vector<std::string> food = {"Comida", "food.heal", "food.mana", "food.stamina"};
    const std::vector<std::string> tool = {"Herramienta", "tool.mineInterval", "tool.grade"};
    // Appends the given sections to a copy of the general rows, in the order of the call. The
    // calls name them as weapon, food, tool, the sheet's fixed order, even where the document has
    // them the other way round: {"tool", "food"} must still show food first.
    auto joined = [&](std::initializer_list<const std::vector<std::string>*> parts) {
        std::vector<std::string> keys = general;
        for (const std::vector<std::string>* part : parts) {
            keys.insert(keys.end(), part->begin(), part->end());
        }
        return keys;
    };
    struct Case {
        const char* document;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {R"({"id": "stone_bit"})", general},
        {R"({"tool": {}, "food": {}})", joined({&food, &tool})},
        // Whatever the member holds, its presence brings the section.
        {R"({"weapon": null})", joined({&weapon})},
        {R"({"weapon": 3, "tool": "x"})", joined({&weapon, &tool})},
        {R"({"tool": {}, "weapon": {}, "food": {}})", joined({&weapon, &food, &tool})},
        // Only a top-level member counts.
        {R"({"extra": {"weapon": {}}})", general},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Keys(SheetOf(ElementKind::Item, c.document)), c.keys) << c.document;
    }
}

TEST(FieldSheets, OnlyAnItemSheetDependsOnTheDocument)
{
    // The item is skipped because its sheet does change with these members. For the other kinds
    // the sheet of an empty document and that of one with all three sections must have the same
    // keys.
    for (ElementKind kind : kEveryKind) {
        if (kind == ElementKind::Item) {
            continue;
        }
        EXPECT_EQ(Keys(SheetOf(kind)), Keys(SheetOf(kind, R"({"weapon": {}, "food": {}, "tool": {}})")));
    }
    // A kind outside the list gets an empty sheet, and a weapon member in the document doesn't
    // bring a section to it either.
    EXPECT_TRUE(SheetOf(static_cast<ElementKind>(6)).empty());
    EXPECT_TRUE(SheetOf(static_cast<ElementKind>(200), R"({"weapon": {}})").empty());
}

// Walks the sheets of all the kinds, with the three item sections present so that their rows are
// covered too. Many checks compare two conditions with EXPECT_EQ, which fails in both directions:
// a Pick row without a list is wrong, and so is a list on a row of another kind.
TEST(FieldSheets, EveryRowCarriesWhatItsKindNeedsAndNothingElse)
{
    for (ElementKind kind : kEveryKind) {
        for (const FieldRow& row : SheetOf(kind, R"({"weapon": {}, "food": {}, "tool": {}})")) {
            SCOPED_TRACE(std::string(row.labelEs));
            // The texts must be non-null, empty when unused, because the code that reads them
            // builds string views without a null check, as the lines below do.
            ASSERT_NE(row.labelEs, nullptr);
            ASSERT_NE(row.labelEn, nullptr);
            ASSERT_NE(row.key, nullptr);
            ASSERT_NE(row.hintEs, nullptr);
            ASSERT_NE(row.hintEn, nullptr);
            ASSERT_NE(row.addEs, nullptr);
            ASSERT_NE(row.addEn, nullptr);
            EXPECT_NE(std::string_view(row.labelEs), "");
            EXPECT_NE(std::string_view(row.labelEn), "");
            const bool titled = row.kind == FieldKind::Heading || row.kind == FieldKind::Note;
            // A row that edits a value needs a key to find it in the document, while a heading or
            // note must not have one.
            EXPECT_EQ(std::string_view(row.key).empty(), titled);
            EXPECT_EQ(row.list != mods::PickListId{}, row.kind == FieldKind::Pick);
            const bool isList = row.kind == FieldKind::RowList;
            // Columns and the two "add" texts go together: a RowList has all of them and the other
            // kinds have none.
            EXPECT_EQ(!row.subRows.empty(), isList);
            EXPECT_EQ(std::string_view(row.addEs).empty(), !isList);
            EXPECT_EQ(std::string_view(row.addEn).empty(), !isList);
            if (titled) {
                EXPECT_FALSE(row.english || row.required || row.allowNone || row.allBiomes || row.modelName);
                EXPECT_EQ(std::string_view(row.hintEs), "");
                EXPECT_FALSE(row.range.limited);
            }
            // This looks at the sheet's own rows. The columns inside a RowList, among them a
            // Percent with a range, are not visited here.
            if (row.range.limited) {
                EXPECT_TRUE(row.kind == FieldKind::Integer || row.kind == FieldKind::Number);
                EXPECT_LT(row.range.least, row.range.most);
            }
        }
    }
}

// Gathers the rows that carry each special flag over all the kinds and compares the whole lists at
// the end, so a flag that turns up on one more row fails as surely as a lost one. The order counts
// as well: kinds as in the table above, rows as in their sheet.
TEST(FieldSheets, TheFlagsSitOnlyWhereTheyBelong)
{
    std::vector<std::string> allowNone;
    std::vector<std::string> allBiomes;
    std::vector<std::string> modelName;
    for (ElementKind kind : kEveryKind) {
        const std::vector<FieldRow> sheet = SheetOf(kind, R"({"weapon": {}, "food": {}, "tool": {}})");
        for (const FieldRow& row : sheet) {
            if (row.allowNone) {
                allowNone.emplace_back(row.key);
            }
            if (row.allBiomes) {
                allBiomes.emplace_back(row.key);
            }
            if (row.modelName) {
                modelName.emplace_back(row.key);
            }
        }
        // Every kind but a recipe names its element, and that name can't be emptied; the English
        // one shares the key and may be.
        const FieldRow* name = FindRow(sheet, "name");
        const FieldRow* englishName = FindRow(sheet, "name", true);
        // A recipe has no name row, no text row and nothing required, so it leaves the loop before
        // the name checks.
        if (kind == ElementKind::Recipe) {
            EXPECT_EQ(name, nullptr);
            for (const FieldRow& row : sheet) {
                EXPECT_FALSE(row.required) << row.key;
                EXPECT_NE(row.kind, FieldKind::Text) << row.key;
            }
            continue;
        }
        ASSERT_NE(name, nullptr);
        ASSERT_NE(englishName, nullptr);
        EXPECT_TRUE(name->required);
        EXPECT_FALSE(englishName->required);
        EXPECT_EQ(name->kind, FieldKind::Text);
        EXPECT_EQ(englishName->kind, FieldKind::Text);
    }
    // The boss and the seven theme blocks of a dungeon are the rows that may be set to none. The
    // list is in sheet order.
    const std::vector<std::string> dungeonBlocks = {"boss",          "theme.wall",   "theme.wallAlt", "theme.floor",
                                                    "theme.ceiling", "theme.pillar", "theme.light",   "theme.accent"};
    EXPECT_EQ(allowNone, dungeonBlocks);
    EXPECT_EQ(allBiomes, std::vector<std::string>{"biomes"});
    EXPECT_EQ(modelName, std::vector<std::string>{"model"});
}

// Pins the columns of the three row lists, their order and the value a freshly added row starts
// with.
TEST(FieldSheets, NewRowsOfARowListStartFromTheColumnDefaults)
{
    // Expected column. Columns that aren't a Pick leave the list as {}, the value that means no
    // list.
    struct Column {
        const char* key;
        FieldKind kind;
        mods::PickListId list;
        double defaultValue;
    };
    struct Case {
        ElementKind kind;
        const char* field;
        const char* addEs;
        std::vector<Column> columns;
    };
    // A Percent is stored as a fraction, so the default of 1 for "chance" means 100 %. A new troop
    // weighs 50 and comes from level 1 on.
    const Case cases[] = {
        {ElementKind::Recipe,
         "ingredients",
         "Añadir un ingrediente",
         {{"item", FieldKind::Pick, mods::PickListId::Items, 0}, {"count", FieldKind::Integer, {}, 1}}},
        {ElementKind::Creature,
         "loot",
         "Añadir algo que suelta",
         {{"item", FieldKind::Pick, mods::PickListId::Items, 0},
          {"min", FieldKind::Integer, {}, 1},
          {"max", FieldKind::Integer, {}, 1},
          {"chance", FieldKind::Percent, {}, 1}}},
        {ElementKind::Horde,
         "units",
         "Añadir una tropa",
         {{"mob", FieldKind::Pick, mods::PickListId::Creatures, 0},
          {"weight", FieldKind::Number, {}, 50},
          {"fromLevel", FieldKind::Integer, {}, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<FieldRow> sheet = SheetOf(c.kind);
        const FieldRow* field = FindRow(sheet, c.field);
        ASSERT_NE(field, nullptr) << c.field;
        EXPECT_EQ(field->kind, FieldKind::RowList);
        EXPECT_STREQ(field->addEs, c.addEs);
        // Stops the test on a different count, since the loop below indexes both lists with the
        // same number.
        ASSERT_EQ(field->subRows.size(), c.columns.size()) << c.field;
        for (std::size_t i = 0; i < c.columns.size(); ++i) {
            const mods::SubFieldRow& sub = field->subRows[i];
            EXPECT_STREQ(sub.key, c.columns[i].key);
            EXPECT_EQ(sub.kind, c.columns[i].kind) << sub.key;
            EXPECT_EQ(sub.list, c.columns[i].list) << sub.key;
            EXPECT_EQ(sub.defaultValue, c.columns[i].defaultValue) << sub.key;
            // A new row must be one the game loads.
            EXPECT_TRUE(mods::IsWithinRange(sub.range, sub.defaultValue)) << sub.key;
        }
        // A copied sheet owns its columns.
        std::vector<FieldRow> copy = sheet;
        copy.clear();
        EXPECT_EQ(FindRow(sheet, c.field)->subRows.size(), c.columns.size());
    }
}

// Whether the game's own reader takes a document: true when it gives no problem line.
using ReaderOfKind = std::function<bool(const data::JsonNode& document)>;

// Writes the node out as text, which the helpers below hand to the readers. A number thus goes
// through writing and parsing before it is judged, as a value loaded from a file does.
std::string TextOf(const data::JsonNode& document)
{
    std::string text;
    data::WriteJsonNodePretty(document, text, 2, 0);
    return text;
}

// The verdict is the parser's return value, and its message is dropped.
bool ItemReaderTakes(const data::JsonNode& document)
{
    game::ItemDefinition item;
    std::string message;
    return game::ParseItemDefinition(testing_support::ParseJsonText(TextOf(document)), item, message);
}

// This reader takes the text itself, not a parsed value like the others.
bool DungeonReaderTakes(const data::JsonNode& document)
{
    DungeonDefinition dungeon;
    std::string error;
    return ParseDungeonDefinition(TextOf(document), dungeon, error);
}

// Reads the "stats" member alone and dereferences it without a test, so the document must have
// one, even if empty. The verdict is whether the problem list stayed empty.
bool CreatureStatsReaderTakes(const data::JsonNode& document)
{
    const data::JsonValue value = testing_support::ParseJsonText(TextOf(document));
    game::BaseStats stats;
    game::ProblemList problems;
    ParseCreatureStats(*value.Find("stats"), stats, "x", problems);
    return problems.empty();
}

// The problem list decides here too, not a return value.
bool RaceReaderTakes(const data::JsonNode& document)
{
    game::RaceTraits race;
    std::vector<std::string> problems;
    game::ParseRaceTraits(testing_support::ParseJsonText(TextOf(document)), race, "x", problems);
    return problems.empty();
}

// The fault this guards: a value the editor saved, the game refused at the next start. Every
// ranged row the reader checks is tried at its bounds and just outside them, through the reader.
TEST(FieldSheets, ARowsRangeIsTheOneTheGamesReaderTakes)
{
    struct Case {
        ElementKind kind;
        const char* document;
        const char* keyPrefix;  // the rows this reader reads
        ReaderOfKind reader;
    };
    // The documents hold the least their reader accepts, plus the item sections whose rows are to
    // be tried. The "stats." prefix leaves out the creature's movement and spawn rows, which the
    // stats reader never sees.
    const Case cases[] = {
        {ElementKind::Item, R"({"id": "x", "weapon": {"type": "melee"}, "food": {}, "tool": {"mineInterval": 1}})", "",
         ItemReaderTakes},
        {ElementKind::Dungeon, R"({"id": "d", "biomes": ["forest"]})", "", DungeonReaderTakes},
        {ElementKind::Creature, R"({"id": "c", "stats": {}})", "stats.", CreatureStatsReaderTakes},
        {ElementKind::Race, R"({"id": "r"})", "", RaceReaderTakes},
    };
    for (const Case& c : cases) {
        const data::JsonNode base = Document(c.document);
        // The base must be accepted as it stands. Otherwise a refusal further down could come from
        // the document and not from the value being tried.
        ASSERT_TRUE(c.reader(base)) << c.document;
        int ranged = 0;
        for (const FieldRow& row : mods::ElementFieldSheet(c.kind, base)) {
            // "voxelSize" is left out of the trial by reader; two values of it are checked against
            // its range in the next test.
            if (!row.range.limited || !std::string_view(row.key).starts_with(c.keyPrefix) ||
                std::string_view(row.key) == "voxelSize") {
                continue;
            }
            // Counts the rows tried, so that a mistyped prefix or a sheet without ranges fails
            // below and doesn't pass with nothing checked.
            ++ranged;
            // The editor stores an Integer row's value rounded, so its neighbours are whole.
            const double span = row.range.most - row.range.least;
            // An Integer from 1 to 999 is tried at 1, 999, 0 and 1000. For other rows the step is
            // a thousandth of the span but at least 0.001: a span of 20 gives 0.02, a span of 0.5
            // gives 0.001.
            const double step = row.kind == FieldKind::Integer ? 1.0 : std::max(span * 1e-3, 0.001);
            for (double value : {row.range.least, row.range.most, row.range.least - step, row.range.most + step}) {
                // A fresh copy for each value keeps an out-of-range one from spoiling the next
                // trial. The base lacks most of these members, so AtPath is told to create them.
                data::JsonNode document = base;
                *document.AtPath(row.key, true) = data::JsonNode::MakeNumber(value);
                // The two verdicts are compared with each other, not with a fixed answer, so a
                // lower bound that is itself excluded also passes as long as both sides refuse it.
                EXPECT_EQ(c.reader(document), mods::IsWithinRange(row.range, value)) << row.key << " = " << value;
            }
        }
        EXPECT_GT(ranged, 0) << c.document;
    }
}

// The counterpart of the range test, which skips rows without a limit: a row that lost its range
// would slip through there, so the limited ones are named here by key.
TEST(FieldSheets, TheSheetsNumberRowsTheReadersCheckAreRanged)
{
    const std::vector<FieldRow> item = SheetOf(ElementKind::Item, R"({"weapon": {}, "food": {}, "tool": {}})");
    for (const char* key : {"maxStack", "weapon.damage", "weapon.cooldown", "weapon.reach", "weapon.arc",
                            "food.heal", "food.mana", "food.stamina", "tool.mineInterval", "tool.grade"}) {
        ASSERT_NE(FindRow(item, key), nullptr) << key;
        EXPECT_TRUE(FindRow(item, key)->range.limited) << key;
    }
    const std::vector<FieldRow> creature = SheetOf(ElementKind::Creature);
    for (const char* key : {"stats.health", "stats.armor", "stats.damage", "stats.regen", "stats.level",
                            "movement.speed", "spawn.count", "spawn.group"}) {
        EXPECT_TRUE(FindRow(creature, key)->range.limited) << key;
    }
    // The speed must be above 0, as the creature reader has it.
    const mods::ValueRange speed = FindRow(creature, "movement.speed")->range;
    // The lower bound is open: 0 itself is out, while 0.001 just above it and the upper bound 20
    // are in.
    EXPECT_FALSE(mods::IsWithinRange(speed, 0.0));
    EXPECT_TRUE(mods::IsWithinRange(speed, 0.001));
    EXPECT_TRUE(mods::IsWithinRange(speed, 20.0));
    // A yes-or-no trait takes any number.
    const std::vector<FieldRow> race = SheetOf(ElementKind::Race);
    EXPECT_FALSE(FindRow(race, "traits.fallImmune")->range.limited);
    EXPECT_TRUE(FindRow(race, "traits.breathHold")->range.limited);
    // 0.02 is the lower bound itself and counts as inside. 0.6 lies above the upper bound of 0.5.
    EXPECT_TRUE(mods::IsWithinRange(FindRow(race, "voxelSize")->range, 0.02));
    EXPECT_FALSE(mods::IsWithinRange(FindRow(race, "voxelSize")->range, 0.6));
}

// The message repeats the text as the player typed it and gives the bounds in the unit of the
// field, in either language. The references below point into the three sheets, which stay alive
// for the whole test.
TEST(FieldSheets, ANumberOutsideItsRangeIsRefusedWithTheBoundsAsTyped)
{
    const std::vector<FieldRow> item = SheetOf(ElementKind::Item);
    const std::vector<FieldRow> creature = SheetOf(ElementKind::Creature);
    const std::vector<FieldRow> race = SheetOf(ElementKind::Race);
    const FieldRow& maxStack = *FindRow(item, "maxStack");
    // The fourth loot column, whose place is pinned by the test of the column defaults.
    const mods::SubFieldRow& chance = FindRow(creature, "loot")->subRows[3];
    const FieldRow& voxelSize = *FindRow(race, "voxelSize");
    const FieldRow& speed = *FindRow(creature, "movement.speed");
    {
        LanguageScope spanish(0);
        EXPECT_EQ(mods::OutOfRangeText(maxStack.kind, maxStack.range, "5000"), "«5000» se sale: va de 1 a 999");
        // The range of a Percent is 0 to 1, but the message speaks of 0 to 100 because that is how
        // it is typed.
        EXPECT_EQ(mods::OutOfRangeText(chance.kind, chance.range, "150"), "«150» se sale: va de 0 a 100");
        EXPECT_EQ(mods::OutOfRangeText(voxelSize.kind, voxelSize.range, "1"), "«1» se sale: va de 0.02 a 0.5");
        // An open lower bound is worded as "more than 0", or a player who typed 0 would be told
        // that 0 is allowed.
        EXPECT_EQ(mods::OutOfRangeText(speed.kind, speed.range, "0"), "«0» se sale: va de más de 0 a 20");
    }
    {
        LanguageScope english(1);
        EXPECT_EQ(mods::OutOfRangeText(maxStack.kind, maxStack.range, "5000"), "'5000' is out of range: 1 to 999");
        EXPECT_EQ(mods::OutOfRangeText(speed.kind, speed.range, "-1"), "'-1' is out of range: above 0 up to 20");
    }
    EXPECT_FALSE(mods::IsWithinRange(maxStack.range, 5000));
    EXPECT_FALSE(mods::IsWithinRange(chance.range, 1.5));
    EXPECT_TRUE(mods::IsWithinRange(chance.range, 0.5));
    // A default range has no limits, so even a huge number is within it.
    EXPECT_TRUE(mods::IsWithinRange(mods::ValueRange{}, 1e300));
}

TEST(FieldSheets, AHeadingIsATitleAndNothingElse)
{
    // Starts from an empty sheet, so the one row found can come only from AddHeading, and its
    // unused members must all have kept their defaults.
    std::vector<FieldRow> sheet;
    mods::AddHeading(sheet, "Arma", "Weapon");
    ASSERT_EQ(sheet.size(), 1u);
    const FieldRow& row = sheet[0];
    EXPECT_EQ(row.kind, FieldKind::Heading);
    EXPECT_STREQ(row.labelEs, "Arma");
    EXPECT_STREQ(row.labelEn, "Weapon");
    EXPECT_STREQ(row.key, "");
    EXPECT_STREQ(row.hintEn, "");
    EXPECT_EQ(row.list, mods::PickListId{});
    EXPECT_FALSE(row.english || row.required || row.allowNone || row.allBiomes || row.range.limited);
    EXPECT_TRUE(row.subRows.empty());
}

}  // namespace
