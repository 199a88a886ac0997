/*
 * Checks farming content from JSON up to growth figures: single crops through ParseCropDefinition,
 * the count and block list readers, the arithmetic of phases, soil and growth, and whole folders
 * through LoadFarming. Items supplies a registry with the seeds and produce that crops refer to,
 * Wheat builds a crop text that is valid until a case adds a bad key, and LoadFiles writes files
 * to a temporary folder and loads them into a book that already holds something. Faults come back
 * as Spanish messages, with the file name in front when a folder or a crop list is read.
 */
#include "content/farming.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/item_registry.h"
#include "core/json_value.h"
#include "support/json_text.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ParseJsonText;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Seeds that plant "wheat" and "carrot", one that plants nothing and their produce.
struct Items {
    game::ItemRegistry registry;

    // The second argument is the id of a crop, not of an item: a crop is accepted when its seed
    // plants that very id. The pebble plants nothing, which gives the cases an item that exists
    // and still can't be a seed.
    Items()
    {
        Add("wheat_seeds", "wheat");
        Add("carrot_seeds", "carrot");
        Add("pebble", "");
        Add("wheat", "");
        Add("carrot", "");
    }

    void Add(const char* id, const char* plants)
    {
        game::ItemDefinition item;
        item.id = id;
        item.plants = plants;
        std::string message;
        // Register gives kNoItem when it refuses an item, with the reason in message. Telling it
        // here keeps a missing item from being mistaken for a crop fault later.
        EXPECT_NE(registry.Register(std::move(item), message), game::kNoItem) << message;
    }
};

// A wheat crop object with `extra` keys appended.
std::string Wheat(std::string_view extra = "")
{
    // The object stays open until the end so the extra keys fit inside it. With no extra it has
    // just the keys a crop needs: id, name, seed and produce.
    std::string text = R"({"id": "wheat", "name": "Trigo", "seed": "wheat_seeds", "produce": "wheat")";
    if (!extra.empty()) {
        text += ", ";
        text += extra;
    }
    text += "}";
    return text;
}

TEST(Farming, CropFaultsGiveTheirMessage)
{
    const Items items;
    // Wheat has 4 phases unless told otherwise, numbered 0 to 3, so 'regrow' may be 2 but not 3,
    // the ripe one. The string "3" is no number and is ignored there, while a string for 'yield'
    // is refused. A yield may start at 0 if its top is at least 1: [0, 3] is accepted, [0, 0] and
    // a plain 0 are not. Air is refused as a soil or wild block just like a name that doesn't
    // exist.
    const struct {
        std::string json;
        const char* error;  // empty when accepted
    } cases[] = {
        {"[]", "cada cultivo debe ser un {...}"},
        {R"({"id": "Wheat", "name": "Trigo"})", "'id' ausente o inválido"},
        {R"({"id": "wheat"})", "'wheat': falta 'name'"},
        {R"({"id": "wheat", "name": "Trigo", "seed": "wheat_seeds"})",
         "'wheat': 'seed' y 'produce' deben ser objetos que existan"},
        {R"({"id": "wheat", "name": "Trigo", "seed": 1, "produce": "wheat"})",
         "'wheat': 'seed' y 'produce' deben ser objetos que existan"},
        {R"({"id": "wheat", "name": "Trigo", "seed": "pebble", "produce": "wheat"})",
         "'wheat': su semilla debe llevar \"plants\": \"wheat\""},
        {R"({"id": "wheat", "name": "Trigo", "seed": "carrot_seeds", "produce": "wheat"})",
         "'wheat': su semilla debe llevar \"plants\": \"wheat\""},
        {Wheat(R"("phases": 2.5)"), "'wheat': 'phases' de 2 a 8"},
        {Wheat(R"("phases": 1)"), "'wheat': 'phases' de 2 a 8"},
        {Wheat(R"("phases": 9)"), "'wheat': 'phases' de 2 a 8"},
        {Wheat(R"("phases": 8)"), ""},
        {Wheat(R"("minutes": 0.04)"), "'wheat': 'minutes' de 0,05 a 10000"},
        {Wheat(R"("minutes": 10000.5)"), "'wheat': 'minutes' de 0,05 a 10000"},
        {Wheat(R"("yield": 0)"), "'wheat': 'yield' es [mín, máx] (al menos 1)"},
        {Wheat(R"("yield": [0, 0])"), "'wheat': 'yield' es [mín, máx] (al menos 1)"},
        {Wheat(R"("yield": [0, 3])"), ""},
        {Wheat(R"("yield": [3, 2])"), "'wheat': 'yield' es [mín, máx] (al menos 1)"},
        {Wheat(R"("yield": [1, 1000])"), "'wheat': 'yield' es [mín, máx] (al menos 1)"},
        {Wheat(R"("yield": [1, 2, 3])"), "'wheat': 'yield' es [mín, máx] (al menos 1)"},
        {Wheat(R"("yield": "2")"), "'wheat': 'yield' es [mín, máx] (al menos 1)"},
        {Wheat(R"("seeds": [0, 100])"), "'wheat': 'seeds' es [mín, máx]"},
        {Wheat(R"("seeds": 1.5)"), "'wheat': 'seeds' es [mín, máx]"},
        {Wheat(R"("regrow": 2)"), ""},
        {Wheat(R"("regrow": 3)"), "'wheat': 'regrow' es una fase anterior a la madura (o -1)"},
        {Wheat(R"("regrow": 0.5)"), "'wheat': 'regrow' es una fase anterior a la madura (o -1)"},
        {Wheat(R"("regrow": -2)"), "'wheat': 'regrow' es una fase anterior a la madura (o -1)"},
        {Wheat(R"("regrow": "3")"), ""},
        {Wheat(R"("soil": ["dirt", "air"])"), "'wheat': 'soil' es una lista de bloques"},
        {Wheat(R"("soil": ["dirt", "no_such_block"])"), "'wheat': 'soil' es una lista de bloques"},
        {Wheat(R"("soil": ["Dirt"])"), "'wheat': 'soil' es una lista de bloques"},
        {Wheat(R"("soil": "dirt")"), "'wheat': 'soil' es una lista de bloques"},
        {Wheat(R"("wild": [])"), "'wheat': 'wild' debe ser un {...}"},
        {Wheat(R"("wild": {"chance": 1.5})"), "'wheat': 'wild.chance' de 0 a 1"},
        {Wheat(R"("wild": {"biomes": "plains"})"), "'wheat': 'wild.biomes' es una lista"},
        {Wheat(R"("wild": {"biomes": ["plains", "Desert"]})"), "'wheat': bioma inválido en 'wild.biomes'"},
        {Wheat(R"("wild": {"biomes": [3]})"), "'wheat': bioma inválido en 'wild.biomes'"},
        {Wheat(R"("wild": {"blocks": ["grass", "air"]})"), "'wheat': 'wild.blocks' es una lista de bloques"},
        {Wheat(R"("wild": {"chance": 0.25, "biomes": ["plains"], "blocks": ["grass"]})"), ""},
    };
    for (const auto& c : cases) {
        game::CropDefinition crop;
        std::string error;
        const bool ok = game::ParseCropDefinition(ParseJsonText(c.json), items.registry, crop, error);
        // An empty expected error means the crop must be accepted.
        EXPECT_EQ(ok, *c.error == '\0') << c.json << ": " << error;
        if (!ok) {
            EXPECT_EQ(error, c.error) << c.json;
        }
    }
}

TEST(Farming, CropValuesAndTheirDefaults)
{
    const Items items;
    game::CropDefinition crop;
    std::string error;
    // Just the required keys are given, so the values below are the defaults. The regrow phase of
    // -1 names no phase at all.
    ASSERT_TRUE(game::ParseCropDefinition(ParseJsonText(Wheat()), items.registry, crop, error)) << error;
    EXPECT_EQ(crop.name, "Trigo");
    EXPECT_EQ(crop.seedItem, items.registry.FindByName("wheat_seeds"));
    EXPECT_EQ(crop.produceItem, items.registry.FindByName("wheat"));
    EXPECT_EQ(crop.phases, 4);
    EXPECT_EQ(crop.minutes, 8.0f);
    EXPECT_EQ(crop.yieldMin, 1);
    EXPECT_EQ(crop.yieldMax, 1);
    EXPECT_EQ(crop.seedsMin, 0);
    EXPECT_EQ(crop.seedsMax, 1);
    EXPECT_EQ(crop.regrowPhase, -1);
    EXPECT_TRUE(crop.soil.empty());
    EXPECT_TRUE(crop.needsWater);
    EXPECT_TRUE(crop.needsLight);
    EXPECT_EQ(crop.wildChance, 0.0f);
    EXPECT_EQ(crop.model, "crops/wheat");

    // The same crop is parsed into again, now with the optional keys given. A plain number sets
    // both ends of a range, so a yield of 2 becomes 2 to 2.
    ASSERT_TRUE(game::ParseCropDefinition(
        ParseJsonText(Wheat(R"("phases": 5, "minutes": 12.5, "yield": 2, "seeds": [1, 3], "regrow": -1,
                      "soil": ["dirt", "sand"], "water": false, "light": 0, "model": "plants/grain",
                      "wild": {"chance": 0.5, "biomes": ["plains", "forest_2"], "blocks": ["grass"]})")),
        items.registry, crop, error))
        << error;
    EXPECT_EQ(crop.phases, 5);
    EXPECT_EQ(crop.minutes, 12.5f);
    EXPECT_EQ(crop.yieldMin, 2);
    EXPECT_EQ(crop.yieldMax, 2);
    EXPECT_EQ(crop.seedsMin, 1);
    EXPECT_EQ(crop.seedsMax, 3);
    EXPECT_EQ(crop.regrowPhase, -1);
    EXPECT_EQ(crop.soil, (std::vector<BlockId>{blocks::kDirt, blocks::kSand}));
    EXPECT_FALSE(crop.needsWater);
    EXPECT_TRUE(crop.needsLight);  // not a boolean: the default
    EXPECT_EQ(crop.model, "plants/grain");
    EXPECT_EQ(crop.wildChance, 0.5f);
    EXPECT_EQ(crop.wildBiomes, (std::vector<std::string>{"plains", "forest_2"}));
    EXPECT_EQ(crop.wildBlocks, (std::vector<BlockId>{blocks::kGrass}));

    // The crop still holds "plants/grain" from the parse before, so "crops/wheat" shows that an
    // empty model brings back the default path and doesn't keep the old one.
    ASSERT_TRUE(game::ParseCropDefinition(ParseJsonText(Wheat(R"("regrow": 1, "model": "")")), items.registry, crop, error));
    EXPECT_EQ(crop.regrowPhase, 1);
    EXPECT_EQ(crop.model, "crops/wheat");
}

TEST(Farming, CountRangesAndBlockLists)
{
    // Both ends start at 7 and 8, a pair that no accepted text gives, so a refused or absent value
    // can be seen to leave them alone. [1, 100] shows that the pair is written whole or not at
    // all: the 1 is within range, yet min stays 7. An absent value counts as success.
    const struct {
        const char* json;  // null for an absent value
        bool ok;
        std::uint16_t min;
        std::uint16_t max;
    } ranges[] = {
        {nullptr, true, 7, 8},  {"2", true, 2, 2},      {"0", true, 0, 0},        {"[0, 3]", true, 0, 3},
        {"[3, 3]", true, 3, 3}, {"99", true, 99, 99},   {"100", false, 7, 8},     {"-1", false, 7, 8},
        {"2.5", false, 7, 8},   {"[3, 2]", false, 7, 8}, {"[1, 100]", false, 7, 8}, {"[1, 2, 3]", false, 7, 8},
        {"[1]", false, 7, 8},   {"[\"1\", 2]", false, 7, 8}, {"[0.5, 2]", false, 7, 8}, {"{}", false, 7, 8},
        {"1e300", false, 7, 8},
    };
    for (const auto& c : ranges) {
        std::uint16_t min = 7;
        std::uint16_t max = 8;
        data::JsonValue value;
        // Without a text the value stays unparsed and the reader gets a null pointer, as for a key
        // that isn't there.
        if (c.json != nullptr) value = ParseJsonText(c.json);
        EXPECT_EQ(game::ReadCountRange(c.json != nullptr ? &value : nullptr, min, max, 99.0), c.ok)
            << (c.json ? c.json : "absent");
        EXPECT_EQ(min, c.min) << (c.json ? c.json : "absent");
        EXPECT_EQ(max, c.max) << (c.json ? c.json : "absent");
    }

    // The stone put in beforehand stays through the null value and the failed read: ReadBlockList
    // adds to the list instead of replacing it, so a caller wanting a fresh list must empty it
    // first.
    std::vector<BlockId> list = {blocks::kStone};
    EXPECT_TRUE(game::ReadBlockList(nullptr, list));
    const data::JsonValue partial = ParseJsonText(R"(["dirt", "air", "grass"])");
    EXPECT_FALSE(game::ReadBlockList(&partial, list));
    EXPECT_EQ(list, (std::vector<BlockId>{blocks::kStone, blocks::kDirt}));  // ids before the bad one stay
    const data::JsonValue object = ParseJsonText("{}");
    EXPECT_FALSE(game::ReadBlockList(&object, list));
    const data::JsonValue good = ParseJsonText(R"(["farmland", "sand"])");
    EXPECT_TRUE(game::ReadBlockList(&good, list));
    EXPECT_EQ(list.back(), blocks::kSand);
}

TEST(Farming, PhasesSoilsAndGrowthFactors)
{
    game::CropDefinition crop;
    crop.phases = 4;
    crop.minutes = 9.0f;
    // Four phases have three steps between them, so 9 minutes give 9 / 3 = 3 minutes a step, and
    // the last phase is reached at the full 9.
    const float phaseMinutes[] = {0.0f, 3.0f, 6.0f, 9.0f};
    for (std::uint8_t phase = 0; phase < 4; ++phase) {
        EXPECT_FLOAT_EQ(game::CropMinutesToPhase(crop, phase), phaseMinutes[phase]) << int{phase};
    }
    crop.model = "crops/wheat";
    EXPECT_EQ(game::CropPhaseModel(crop, 0), "crops/wheat_0");
    EXPECT_EQ(game::CropPhaseModel(crop, 3), "crops/wheat_3");
    game::CropDefinition odd = crop;
    // With one phase there are no steps to divide the minutes by; the answer must be 0, even for
    // phase 1, which lies past the end.
    odd.phases = 1;
    EXPECT_EQ(game::CropMinutesToPhase(odd, 1), 0.0f);

    // A crop's own soil list replaces farmland and doesn't add to it, so onSand refuses farmland.
    // A crop without a list accepts farmland but neither dirt nor grass.
    game::CropDefinition onSand = crop;
    onSand.soil = {blocks::kSand, blocks::kDirt};
    const struct {
        const game::CropDefinition* crop;
        BlockId block;
        bool accepts;
    } soils[] = {
        {&crop, blocks::kFarmland, true}, {&crop, blocks::kDirt, false},   {&crop, blocks::kGrass, false},
        {&onSand, blocks::kSand, true},   {&onSand, blocks::kDirt, true},  {&onSand, blocks::kFarmland, false},
    };
    for (const auto& c : soils) {
        EXPECT_EQ(game::CropAcceptsSoil(*c.crop, c.block), c.accepts) << int{c.block};
    }

    // The two rates multiply: a crop that needs water and light and has neither grows at 0.25 *
    // 0.5 = 0.125. A need the crop doesn't have leaves its rate out, so thirsty gets 0.25 in the
    // same conditions. These numbers are exact in binary, which lets EXPECT_EQ compare the floats.
    game::FarmingRules rules;
    rules.dryRate = 0.25f;
    rules.darkRate = 0.5f;
    game::CropDefinition hardy = crop;
    hardy.needsWater = false;
    hardy.needsLight = false;
    game::CropDefinition thirsty = crop;
    thirsty.needsLight = false;
    // Both default rates are 0, so a crop that lacks the water or light it needs stops growing
    // altogether.
    const game::FarmingRules defaults;
    const struct {
        const game::CropDefinition* crop;
        const game::FarmingRules* rules;
        bool watered;
        bool lit;
        float factor;
    } growth[] = {
        {&crop, &rules, true, true, 1.0f},        {&crop, &rules, false, true, 0.25f},
        {&crop, &rules, true, false, 0.5f},       {&crop, &rules, false, false, 0.125f},
        {&hardy, &rules, true, true, 1.0f},       {&hardy, &rules, false, true, 1.0f},
        {&hardy, &rules, true, false, 1.0f},      {&hardy, &rules, false, false, 1.0f},
        {&thirsty, &rules, false, false, 0.25f},  {&thirsty, &rules, true, false, 1.0f},
        {&crop, &defaults, false, true, 0.0f},    {&crop, &defaults, true, false, 0.0f},
    };
    for (const auto& c : growth) {
        EXPECT_EQ(game::CropGrowthFactor(*c.crop, *c.rules, c.watered, c.lit), c.factor)
            << c.watered << " " << c.lit;
    }
}

struct Loaded {
    game::CropBook book;
    std::vector<std::string> problems;
};

// The book already holds a blank crop and a minLight of 2 before the load, and neither may survive
// it: the tests count the crops and expect the default minLight of 9 where no file sets another.
// The folder lives as long as this function, so the load has to happen in here.
Loaded LoadFiles(const game::ItemRegistry& registry, const std::vector<std::pair<const char*, std::string>>& files)
{
    TempFolder folder;
    for (const auto& [name, text] : files) {
        EXPECT_TRUE(WriteBytes(folder.Path() / name, text));
    }
    Loaded loaded;
    loaded.book.crops.push_back({});  // a load starts from an empty book
    loaded.book.rules.minLight = 2;
    game::LoadFarming(loaded.book, folder.Path().string(), registry, loaded.problems);
    return loaded;
}

TEST(Farming, AFolderWithFaultsGivesItsLinesInFileOrder)
{
    const Items items;
    // The comma before the bracket makes this invalid. It is parsed directly here so that the
    // expected line can take its position and wording from the parser.
    const std::string badSyntax = "{\"crops\": [1,]}";
    data::JsonValue ignored;
    data::JsonError syntax;
    ASSERT_FALSE(data::ParseJson(badSyntax, ignored, syntax));
    // The problem lines follow the names from a to h. The newer format in c drops the whole file:
    // had its wheat been read, the one in e would be a repeat. The format in e is the string "2",
    // which doesn't stop the file, and its refused carrot doesn't keep the 5 after it from being
    // read and told. The file d is one byte over 1048576. In g the format 0 is accepted, but its
    // wheat comes second and is refused, so the first name stays.
    const Loaded loaded = LoadFiles(
        items.registry,
        {
            {"a_array.json", "[]"},
            {"b_syntax.json", badSyntax},
            {"c_format2.json", R"({"format": 2, "crops": [)" + Wheat() + "]}"},
            {"d_big.json", std::string(1048576 + 1, ' ')},
            {"e_crops.json", R"({"format": "2", "crops": [)" + Wheat() + R"(, {"id": "carrot", "name": "Zanahoria",
                "seed": "carrot_seeds", "produce": "carrot", "phases": 9}, 5]})"},
            {"f_more.json", R"({"format": 1, "crops": {"id": "x"}})"},
            {"g_again.json", R"({"format": 0, "crops": [)" + Wheat(R"("name": "Trigo otra vez")") + "]}"},
            {"h_rules.json", R"({"rules": {"hydrateRadius": 17}})"},
        });
    const std::vector<std::string> expected = {
        "a_array.json:0:0: debe ser un {...}",
        "b_syntax.json:" + std::to_string(syntax.line) + ":" + std::to_string(syntax.column) + ": " + syntax.message,
        "c_format2.json: formato más nuevo que el del juego",
        "d_big.json: no se pudo leer",
        "e_crops.json: 'carrot': 'phases' de 2 a 8",
        "e_crops.json: cada cultivo debe ser un {...}",
        "f_more.json: 'crops' debe ser una lista",
        "g_again.json: 'wheat' repetido",
        "h_rules.json: 'rules' fuera de rango; se usan las de siempre",
    };
    EXPECT_EQ(loaded.problems, expected);
    ASSERT_EQ(loaded.book.crops.size(), 1u);
    EXPECT_EQ(loaded.book.crops[0].name, "Trigo");
    EXPECT_EQ(game::FindCrop(loaded.book, "wheat"), 0);
    // The refused carrot never got into the book, and the next line shows that the start of an id
    // is no match.
    EXPECT_EQ(game::FindCrop(loaded.book, "carrot"), -1);
    EXPECT_EQ(game::FindCrop(loaded.book, "whea"), -1);
    EXPECT_EQ(game::FindCrop(game::CropBook{}, "wheat"), -1);
    EXPECT_EQ(loaded.book.rules.minLight, 9);  // defaults: nothing of the refused rules applied
    EXPECT_EQ(loaded.book.rules.hydrateRadius, 4);
}

TEST(Farming, RulesApplyWholeOrNotAtAll)
{
    const Items items;
    // Rules that no file sets are expected at their defaults: radius 4, light 9, rain on, dry rate
    // 0, one second, dirt and grass. The range is checked before decimals are dropped: a radius of
    // 15.9 becomes 15, but a radius of 16.5 and a minLight of 15.5 are refused and not cut to 16
    // and 15. A refused object leaves what the file before it set, so the radius stays 8 in the
    // third case.
    const struct {
        std::vector<std::pair<const char*, std::string>> files;
        std::int32_t hydrateRadius;
        std::uint8_t minLight;
        bool rainHydrates;
        float dryRate;
        float updateSeconds;
        std::vector<BlockId> tillable;
        std::size_t problems;
    } cases[] = {
        // Only a rules file: no crops, its rules.
        {{{"a.json", R"({"rules": {"hydrateRadius": 15.9, "minLight": 12, "rainHydrates": false,
             "dryRate": 0.5, "updateSeconds": 2, "tillable": ["sand", "grass"]}})"}},
         15, 12, false, 0.5f, 2.0f, {blocks::kSand, blocks::kGrass}, 0},
        // A later rules object resets what it leaves out and keeps the tillable list.
        {{{"a.json", R"({"rules": {"hydrateRadius": 8, "dryRate": 0.5, "rainHydrates": false,
             "tillable": ["sand"]}})"},
          {"b.json", R"({"rules": {"minLight": 3}})"}},
         4, 3, true, 0.0f, 1.0f, {blocks::kSand}, 0},
        {{{"a.json", R"({"rules": {"hydrateRadius": 8}})"}, {"b.json", R"({"rules": {"hydrateRadius": 16.5}})"}},
         8, 9, true, 0.0f, 1.0f, {blocks::kDirt, blocks::kGrass}, 1},
        {{{"a.json", R"({"rules": {"updateSeconds": 0.05}})"}}, 4, 9, true, 0.0f, 1.0f,
         {blocks::kDirt, blocks::kGrass}, 1},
        {{{"a.json", R"({"rules": {"minLight": 15.5}})"}}, 4, 9, true, 0.0f, 1.0f, {blocks::kDirt, blocks::kGrass}, 1},
        // An unknown or empty tillable list keeps the one before, without a line.
        {{{"a.json", R"({"rules": {"tillable": ["sand"]}})"},
          {"b.json", R"({"rules": {"minLight": 4, "tillable": ["sand", "marsh"]}})"},
          {"c.json", R"({"rules": {"minLight": 5, "tillable": []}})"}},
         4, 5, true, 0.0f, 1.0f, {blocks::kSand}, 0},
        // Rules that are no object read as all defaults.
        {{{"a.json", R"({"rules": {"minLight": 4}})"}, {"b.json", R"({"rules": 3})"}},
         4, 9, true, 0.0f, 1.0f, {blocks::kDirt, blocks::kGrass}, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const Loaded loaded = LoadFiles(items.registry, c.files);
        const game::FarmingRules& rules = loaded.book.rules;
        EXPECT_TRUE(loaded.book.crops.empty()) << i;
        EXPECT_EQ(loaded.problems.size(), c.problems) << i;
        EXPECT_EQ(rules.hydrateRadius, c.hydrateRadius) << i;
        EXPECT_EQ(rules.minLight, c.minLight) << i;
        EXPECT_EQ(rules.rainHydrates, c.rainHydrates) << i;
        EXPECT_EQ(rules.dryRate, c.dryRate) << i;
        // No case sets darkRate, so one default serves them all.
        EXPECT_EQ(rules.darkRate, 0.0f) << i;
        EXPECT_EQ(rules.updateSeconds, c.updateSeconds) << i;
        EXPECT_EQ(rules.tillable, c.tillable) << i;
    }
}

TEST(Farming, CropsPastTheSixteenBitIndexAreDroppedWithALine)
{
    const Items items;
    game::CropBook book;
    // Leaves a single free place in the book.
    book.crops.resize(game::kMaxCrops - 1);
    // The first wheat takes the last place. The second would be a repeat and the 7 is no object,
    // but the book is full by then, so neither gets a line of its own and one line counts both as
    // the 2 left over.
    const data::JsonValue crops = ParseJsonText("[" + Wheat() + ", " + Wheat() + ", 7]");
    std::vector<std::string> problems;
    game::ReadCropList(crops, "many.json", items.registry, book, problems);
    ASSERT_EQ(book.crops.size(), game::kMaxCrops);
    EXPECT_EQ(book.crops.back().id, "wheat");
    const std::vector<std::string> expected = {"many.json: ya hay 65535 cultivos; se ignoran los 2 restantes"};
    EXPECT_EQ(problems, expected);
}

TEST(Farming, CropIndexOfIsTheExactIdLookup)
{
    game::CropBook book;
    // Two crops, so that a match at index 0 can be told from one further on and from the -1 for no
    // match. Case counts: "Trigo" does not find "trigo".
    book.crops.resize(2);
    book.crops[0].id = "trigo";
    book.crops[1].id = "zanahoria";
    EXPECT_EQ(game::CropIndexOf(book, "zanahoria"), 1);
    EXPECT_EQ(game::CropIndexOf(book, "trigo"), 0);
    EXPECT_EQ(game::CropIndexOf(book, "Trigo"), -1);
    EXPECT_EQ(game::CropIndexOf(book, ""), -1);
}

}  // namespace
