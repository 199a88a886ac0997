/*
 * Writes a small mods folder, runs LoadModelAssets over it and checks the tables it leaves in a
 * ModelAssets. The Fixture constructor builds the whole input, files and item registry, so a test
 * only loads and compares. Good files are mixed with rejected ones, and the expected row numbers
 * and problem lines follow from their names and contents, so adding or renaming a file can shift
 * numbers in the tests. The last test uses no fixture and loads without any race.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "library_fixtures.h"
#include "models/assets/model_asset_loading.h"
#include "models/assets/model_assets.h"
#include "support/temp_folder.h"

// Start-up loading of the model assets over a small data folder: the order of the problem
// lines, the race rows and forms, the creature folders, and the held models and icons of
// the items.

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// `extra` lands between the id and the parts, so a non-empty one has to end with a comma, as the
// movement text of villager_elf does.
std::string Species(const std::string& id, const std::string& extra = "")
{
    return R"({"id": ")" + id + R"(", )" + extra + R"("parts": [{"bone": "body", "model": "test/box", "at": [0, 0, 0]}]})";
}

game::ItemDefinition Item(const std::string& id, const std::string& model, BlockId places)
{
    game::ItemDefinition item;
    item.id = id;
    item.name = id;
    item.model = model;
    item.placesBlock = places;
    return item;
}

struct Fixture {
    TempFolder folder;
    std::string data;
    game::ItemRegistry items;
    std::uint16_t glassPane = 0;
    std::uint16_t stoneA = 0;
    std::uint16_t stoneB = 0;
    std::uint16_t sword = 0;
    std::uint16_t bare = 0;

    Fixture()
    {
        data = folder.File("mods");
        // The assertion returns from the lambda only, so a failed write marks the test as failed
        // while the constructor goes on to the next file.
        const auto put = [&](const std::string& name, const std::string& bytes) {
            ASSERT_TRUE(WriteBytes(folder.Path() / "mods" / name, bytes)) << name;
        };
        put("models/test/box.vox", library_test::VoxBytes(4, 4, 4, {{0, 0, 0, 1}, {3, 3, 3, 1}}, 0xFF336699u));
        // 16 wide, 2 deep, 12 high in the file's axes (z up): 16 x 12 x 2 in the model's.
        put("models/blocks/glass_pane.vox", library_test::VoxBytes(16, 2, 12, {{0, 0, 0, 1}, {15, 1, 11, 1}}, 0xFFAAAAAAu));
        put("models/weapons/test_sword.vox", library_test::VoxBytes(2, 2, 20, {{0, 0, 0, 1}, {1, 1, 19, 1}}, 0xFF777777u));
        // Elf is loaded before human, so elf is base race 0 and human base race 1; the row numbers
        // in the tests rest on this.
        put("races/elf.json", Species("elf"));
        put("races/human.json", Species("human"));
        put("races/zz_broken.json", "{\"id\": ");
        const std::string parts = R"([{"bone": "body", "model": "test/box", "at": [0, 0, 0]}])";
        // Human gets a female version with parts of its own, while the entry of elf is a number
        // instead of an object: elf ends without a female version, and the tests expect no problem
        // line for it.
        put("models/meta/female.json", R"({"races": {"human": {"parts": )" + parts + R"(}, "elf": 3}})");
        put("evolutions/human.json", R"({"race": "human", "branches": [{"id": "mago", "name": "Mago",
            "evolutions": [{"name": "Aprendiz", "parts": )" + parts + R"(}, {"name": "Sabio"}]}]})");
        // Joined to the branch in evolutions/human.json by race and branch id. It gives no branch
        // name, so "Mago" comes from that file, and its one stage fills the female side of stage
        // 0.
        put("evolutions/human_f.json", R"({"race": "human", "body": "female", "branches": [{"id": "mago",
            "evolutions": [{"name": "Aprendiza", "parts": )" + parts + R"(}]}]})");
        // No race file defines orc, so this file is reported and leaves no evolution table.
        put("evolutions/orc.json", R"({"race": "orc", "branches": []})");
        // A skin part is named after the last element of the part model it replaces.
        put("skins/human/box.vox", library_test::VoxBytes(4, 4, 4, {{1, 1, 1, 1}}, 0xFF0000FFu));
        // Both files declare the id wolf; the first one read keeps it and b_wolf.json is reported.
        put("mobs/a_wolf.json", Species("wolf"));
        put("mobs/b_wolf.json", Species("wolf"));
        put("factions/bandit.json", Species("bandits_warrior"));
        put("villagers/villager_human.json", Species("villager_human"));
        // Speed 0 is out of range and drops the whole creature, so villager_human is the only
        // villager loaded.
        put("villagers/villager_elf.json", Species("villager_elf", R"("movement": {"speed": 0}, )"));

        std::string message;
        glassPane = items.Register(Item("glass_pane", "", 238), message);
        stoneA = items.Register(Item("stone", "", 3), message);
        stoneB = items.Register(Item("stone_again", "", 3), message);
        sword = items.Register(Item("test_sword", "weapons/test_sword", 0), message);
        bare = items.Register(Item("bare", "", 0), message);
    }
};

// The lines about the data files, leaving out the model library's lines on props the
// fixture does not have.
std::vector<std::string> FileLines(const std::vector<std::string>& problems)
{
    std::vector<std::string> lines;
    for (const std::string& line : problems) {
        if (!line.starts_with("Modelo '"))
            lines.push_back(line);
    }
    return lines;
}

TEST(ModelAssetsStartup, LoadsRacesAndTheCreatureFoldersInOrderWithOneLinePerBrokenFile)
{
    Fixture f;
    ModelAssets assets;
    std::vector<std::string> problems;
    LoadModelAssets(assets, f.data, f.items, problems);

    const std::vector<std::string> lines = FileLines(problems);
    // Fatal on a wrong count, since the lines are then read by index. Their order follows the
    // loading: races, evolutions, then the creature folders.
    ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
    EXPECT_TRUE(lines[0].starts_with("zz_broken.json:1:")) << lines[0];
    EXPECT_EQ(lines[1], "evolutions/orc.json: raza desconocida 'orc'");
    EXPECT_EQ(lines[2], "b_wolf.json: 'wolf' ya estaba definido; se ignora");
    EXPECT_TRUE(lines[3].starts_with("villager_elf.json: 'movement' fuera de rango")) << lines[3];

    // Base races, the female version, then the male and the female form.
    const struct {
        const char* id;
        bool female;
        // 0xFF in both branch and stage marks a row that is no evolution form; the two forms of
        // the first stage have 0 in both.
        std::uint8_t branch;
        std::uint8_t stage;
        // The female form keeps `female` false, so among these fields only this flag tells it from
        // the male form.
        bool skinFemale;
    } rows[] = {{"elf", false, 0xFF, 0xFF, false}, {"human", false, 0xFF, 0xFF, false}, {"human", true, 0xFF, 0xFF, false},
                {"human", false, 0, 0, false}, {"human", false, 0, 0, true}};
    ASSERT_EQ(assets.raceDefinitions.size(), std::size(rows));
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        const game::CreatureSpecies& race = assets.raceDefinitions[r];
        EXPECT_EQ(race.id, rows[r].id) << r;
        EXPECT_EQ(race.female, rows[r].female) << r;
        EXPECT_EQ(race.evolutionBranch, rows[r].branch) << r;
        EXPECT_EQ(race.evolutionStage, rows[r].stage) << r;
        EXPECT_EQ(race.skinFemale, rows[r].skinFemale) << r;
    }
    EXPECT_EQ(assets.baseRaceCount, 2);
    // One entry per base race: elf has no female row, and the one of human is row 2, right after
    // the two base races.
    EXPECT_EQ(assets.femaleRaceIndex, (std::vector<std::int32_t>{-1, 2}));
    EXPECT_EQ(RaceVariantIndex(assets, 1, true), 2);
    EXPECT_EQ(RaceVariantIndex(assets, 0, true), 0);
    EXPECT_EQ(RaceVariantIndex(assets, 1, false), 1);
    EXPECT_EQ(RaceVariantIndex(assets, 4, true), 4) << "a row past the variant table is itself";
    ASSERT_EQ(assets.raceEvolutions.size(), 3u) << "one table per base race and female version";
    EXPECT_EQ(assets.raceEvolutions[0].branchCount, 0u);
    const game::EvolutionTable& human = assets.raceEvolutions[1];
    EXPECT_EQ(human.branchCount, 1u);
    EXPECT_EQ(human.branchNames[0], "Mago");
    EXPECT_EQ(human.stageNames[0], "Aprendiz");
    EXPECT_EQ(human.stageNames[1], "Sabio");
    // A row of raceDefinitions, where the forms come after the 2 base races and the 1 female
    // version: 2 + 1 = 3 for the male form, then 4 for the female.
    EXPECT_EQ(human.stageRows[0], 3);
    EXPECT_EQ(human.stageRows[1], -1) << "a stage without parts has a name and no row";
    EXPECT_EQ(human.femaleStageNames[0], "Aprendiza");
    EXPECT_EQ(human.femaleStageRows[0], 4);
    // Compared by address, so the lookup must return the stored table and not a copy.
    EXPECT_EQ(RaceEvolution(assets, 1), &human);
    EXPECT_EQ(RaceEvolution(assets, 0), nullptr) << "a race without evolutions has no record";
    EXPECT_EQ(RaceEvolution(assets, 3), nullptr) << "past the list";
    ASSERT_EQ(assets.raceSkins.size(), assets.raceDefinitions.size()) << "one skin entry per race row";
    EXPECT_FALSE(assets.raceSkins[1].parts.empty()) << "the human skin";
    EXPECT_TRUE(assets.raceSkins[0].parts.empty());
    std::vector<std::string> creatures;
    for (const auto& species : assets.creatureDefinitions)
        creatures.push_back(species.id);
    EXPECT_EQ(creatures, (std::vector<std::string>{"wolf", "bandits_warrior", "villager_human"}));
    EXPECT_EQ(assets.creatureHits.species.size(), 3u) << "the hit code sees every creature";
}

TEST(ModelAssetsStartup, ItemsWithoutAModelAreHeldAsTheirBlocksModelOrOneSharedBlockIcon)
{
    Fixture f;
    ModelAssets assets;
    std::vector<std::string> problems;
    LoadModelAssets(assets, f.data, f.items, problems);
    ASSERT_EQ(assets.heldModels.size(), f.items.Count());

    const HeldModel& pane = assets.heldModels[f.glassPane];
    ASSERT_NE(pane.model, kNoModel);
    EXPECT_EQ(pane.model, assets.blockModels[238]);
    EXPECT_EQ(assets.library.records[pane.model].name, "blocks/glass_pane");
    // The grip is a share of the model's size: 16 / 2 = 8 across, 12 * 0.3 = 3.6 up and 2 * 0.2 =
    // 0.4 deep. This also checks the turned axes, as the file's z of 12 is used as the height.
    EXPECT_FLOAT_EQ(pane.grip.x, 8.0f);
    EXPECT_FLOAT_EQ(pane.grip.y, 12.0f * 0.3f);
    EXPECT_FLOAT_EQ(pane.grip.z, 2.0f * 0.2f);
    // The 16-cell width is brought to 5 units: 5 / 16 = 0.3125. The block icon below has 8 in its
    // place, which gives 0.625.
    EXPECT_FLOAT_EQ(pane.scale, 5.0f / 16.0f);

    const HeldModel& a = assets.heldModels[f.stoneA];
    EXPECT_EQ(a.model, assets.heldModels[f.stoneB].model) << "one model for every item placing the block";
    ASSERT_NE(a.model, kNoModel);
    EXPECT_EQ(assets.library.records[a.model].name, "#blockicon:3");
    EXPECT_FLOAT_EQ(a.scale, 5.0f / 8.0f);

    const HeldModel& sword = assets.heldModels[f.sword];
    EXPECT_EQ(assets.library.records[sword.model].name, "weapons/test_sword");
    EXPECT_EQ(sword.holdStyle, 17);
    EXPECT_FLOAT_EQ(sword.scale, 1.0f);

    // No model, no block, no material: the stone block model of its colour.
    EXPECT_EQ(assets.heldModels[f.bare].model, assets.library.BlockModel(3));
    EXPECT_FLOAT_EQ(assets.heldModels[f.bare].grip.x, 2.0f);

    ASSERT_EQ(assets.itemIcons.icons.size(), f.items.Count());
    for (std::size_t id = 0; id < f.items.Count(); ++id)
        EXPECT_TRUE(assets.itemIcons.icons[id].valid) << f.items.Get(static_cast<std::uint16_t>(id))->id;
}

TEST(ModelAssetsStartup, WithoutRacesOneLineSaysPlayersWillNotBeDrawn)
{
    game::ItemRegistry none;
    // An empty path and an existing but empty folder both have to end in the same single line.
    for (const bool withFolder : {false, true}) {
        TempFolder folder;
        ModelAssets assets;
        std::vector<std::string> problems;
        LoadModelAssets(assets, withFolder ? folder.Path().string() : std::string(), none, problems);
        EXPECT_EQ(std::count(problems.begin(), problems.end(), std::string(kNoRacesProblem)), 1);
        EXPECT_EQ(FileLines(problems), std::vector<std::string>{kNoRacesProblem});
        EXPECT_EQ(assets.baseRaceCount, 0);
        EXPECT_TRUE(assets.heldModels.empty());
        EXPECT_TRUE(assets.itemIcons.icons.empty());
    }
}

}  // namespace
