// Female versions and evolution forms loaded from a small data folder: the rows they add,
// the evolution tables and the problem lines in load order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/creature_definition_fixtures.h"
#include "models/assets/model_assets.h"
#include "models/definitions/creature_folder.h"
#include "models/races/race_forms.h"
#include "support/english_expectation.h"
#include "support/json_text.h"
#include "support/temp_folder.h"

namespace {

using creature_test::FixtureLibrary;
using game::EvolutionSlot;
using testing_support::TempFolder;

// The model name is pasted in without escaping, so it must be plain text that JSON can hold as it
// is. Parts("six") gives a list of one part, on the bone "body", that uses the model "six".
std::string Parts(const char* model)
{
    return std::string(R"([{"bone": "body", "model": ")") + model + R"(", "at": [0, 0, 0]}])";
}

// One instance collects what the three loaders in Load produce. They share fixture.problems, so
// the order of its lines is the load order.
struct LoadedRaces {
    FixtureLibrary fixture;
    std::vector<game::CreatureSpecies> races;
    std::vector<std::int32_t> femaleIndex;
    std::vector<game::EvolutionTable> tables;
};

// A failed ASSERT_TRUE returns from Write alone. The caller carries on without the file, in a test
// already marked as failed.
void Write(const TempFolder& folder, const std::string& name, const std::string& text)
{
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / name, text)) << name;
}

// Base races, female versions, then evolutions, as the model assets load them.
void Load(const TempFolder& folder, const std::string& femaleRaces, LoadedRaces& out)
{
    const std::string races = folder.File("races");
    game::LoadCreatureFolder(out.races, races, out.fixture.library, out.fixture.problems, nullptr);
    const data::JsonValue female = testing_support::ParseJsonText(femaleRaces);
    // Female versions go behind the base races, and femaleIndex gets one entry per base race: the
    // row of its female version, or -1. With elf, human and undead in rows 0 to 2, human's female
    // version takes row 3.
    game::LoadFemaleRaces(out.races, races, &female, out.fixture.library, out.fixture.problems, out.femaleIndex);
    // Runs last because it appends the forms behind the rows already there; run earlier, it would
    // shift the female rows. It needs the races folder as well, since it looks there for the
    // race's own file.
    game::LoadEvolutions(out.races, races, folder.File("evolutions"), out.fixture.library, out.fixture.problems,
                         out.tables);
}

// Two races, a female list that fails for one, and evolution files that give every line.
void WriteEvolutionFolder(const TempFolder& folder)
{
    // Rows follow the file names, not the order of writing: elf becomes row 0 and human row 1.
    Write(folder, "races/human.json", R"({"id": "human", "parts": )" + Parts("body") + "}");
    Write(folder, "races/elf.json", R"({"id": "elf", "parts": )" + Parts("body") + "}");
    // In the first branch the bare 7 keeps its place as stage 1, so S3 is stage 2, and S6, the
    // sixth entry, is dropped. Among the branches the bare 3 takes no place: war, mage and the
    // second war become 0, 1 and 2, and "fourth" is dropped. None of this gives a problem line.
    Write(folder, "evolutions/a.json", R"({"race": "human", "baseSleep": {"head": "head"}, "branches": [
        {"id": "war", "name": "Guerra", "evolutions": [{"name": "S1", "voxelSize": 0.2, "parts": )" +
                                           Parts("six") + R"(, "wings": {}}, 7, {"name": "S3", "parts": )" +
                                           Parts("head") + R"(}, {"name": "S4"}, {"name": "S5"},
            {"name": "S6", "parts": )" + Parts("box") + R"(}]},
        3, {"id": "mage", "evolutions": [{"name": "M1", "parts": 5}]}, {"id": "war"}, {"id": "fourth"}]})");
    Write(folder, "evolutions/b.json",
          R"({"race": "human", "branches": [{"id": "x", "evolutions": [{"name": "B", "parts": )" + Parts("box") +
              "}]}]}");
    Write(folder, "evolutions/c.json", R"({"race": "orc", "branches": []})");
    Write(folder, "evolutions/d.json", R"({"race": "elf"})");
    Write(folder, "evolutions/e.json", "[1");
    // The file name differs from the id. The race still loads, but the evolution loader looks for
    // races/undead.json, which does not exist, and so f.json fails.
    Write(folder, "races/z_undead.json", R"({"id": "undead", "parts": )" + Parts("body") + "}");
    Write(folder, "evolutions/f.json", R"({"race": "undead", "branches": []})");
    // d.json gave elf no branches, so there is no male table for this file to join.
    Write(folder, "evolutions/elf_f.json", R"({"race": "elf", "body": "female", "branches": [{"id": "a"}]})");
    Write(folder, "evolutions/human_f.json", R"({"race": "human", "body": "female", "baseSleep": {"head": "hand"},
        "branches": [{"id": "war", "evolutions": [{"name": "F1", "parts": )" + Parts("foot") +
                                                 R"(}]}, {"id": "nope"}]})");
}

// A list that is not an array costs elf its female version and gives a line. "orc" matches no
// loaded race and is passed over silently.
const std::string kFemaleRaces =
    R"({"human": {"parts": )" + Parts("six") + R"(}, "elf": {"parts": 5}, "orc": {"parts": []}})";

TEST(RaceForms, FolderGivesRowsTablesAndLinesInOrder)
{
    TempFolder folder;
    WriteEvolutionFolder(folder);
    LoadedRaces loaded;
    Load(folder, kFemaleRaces, loaded);

    const std::vector<std::string>& problems = loaded.fixture.problems;
    ASSERT_EQ(problems.size(), 9u);
    EXPECT_EQ(problems[0], "elf (versión femenina): falta la lista 'parts'");
    EXPECT_EQ(problems[1], "evolutions/a.json (mage 100): falta la lista 'parts'");
    EXPECT_EQ(problems[2], "evolutions/b.json: la raza 'human' ya tiene evoluciones en evolutions/a.json; se ignora");
    EXPECT_EQ(problems[3], "evolutions/c.json: raza desconocida 'orc'");
    EXPECT_EQ(problems[4], "evolutions/d.json: falta 'branches'");
    // The text "[1" ends after two characters, so the error is at column 3. The parser's own
    // wording after the position is left open.
    EXPECT_TRUE(problems[5].starts_with("evolutions/e.json: no se pudo leer 1:3: ")) << problems[5];
    EXPECT_EQ(problems[6], "evolutions/f.json: no se pudo leer races/undead.json");
    // Female files are handled after the male ones: by name alone, elf_f.json would come before
    // f.json.
    EXPECT_EQ(problems[7], "evolutions/elf_f.json: la versión femenina necesita antes la masculina de elf");
    EXPECT_EQ(problems[8], "evolutions/human_f.json: la rama 'nope' no está en la masculina; no se carga");

    // elf, human, undead, human's female version, then the forms of a.json and human_f.json only.
    const auto& races = loaded.races;
    ASSERT_EQ(races.size(), 7u);
    EXPECT_EQ(loaded.femaleIndex, (std::vector<std::int32_t>{-1, 3, -1}));
    EXPECT_TRUE(races[3].female);
    EXPECT_EQ(races[3].id, "human");
    EXPECT_EQ(races[3].evolutionBranch, 0xFF);
    EXPECT_EQ(races[1].sleepHeadModel, 3);  // male baseSleep on the base race
    EXPECT_EQ(races[3].sleepHeadModel, 4);  // female baseSleep on the female version
    for (std::size_t row = 4; row < 7; ++row) {
        EXPECT_EQ(races[row].id, "human") << row;
        // The female flag marks a race's female version. A female form such as row 6 has
        // skinFemale set instead.
        EXPECT_FALSE(races[row].female) << row;
    }
    EXPECT_EQ(races[4].parts[0].model, 1);
    EXPECT_FLOAT_EQ(races[4].voxelSize, 0.2f);
    EXPECT_TRUE(races[4].hasWings);
    EXPECT_FALSE(races[4].skinFemale);
    EXPECT_EQ(races[5].evolutionStage, 2);
    EXPECT_TRUE(races[6].skinFemale);
    EXPECT_EQ(races[6].evolutionBranch, 2);

    // One table per row that existed before the forms were added: three base races and one female
    // version. The female version's own table stays empty, as its stages are stored in the male's
    // table.
    ASSERT_EQ(loaded.tables.size(), 4u);
    EXPECT_EQ(loaded.tables[0].branchCount, 0u);
    EXPECT_EQ(loaded.tables[3].branchCount, 0u);
    const game::EvolutionTable& human = loaded.tables[1];
    EXPECT_EQ(human.branchCount, 3u);
    EXPECT_EQ(human.branchIds[2], "war");
    EXPECT_EQ(human.branchNames[0], "Guerra");
    EXPECT_EQ(human.branchNames[1], "mage");
    EXPECT_EQ(human.stageNames[EvolutionSlot(0, 0)], "S1");
    EXPECT_EQ(human.stageRows[EvolutionSlot(0, 0)], 4);
    // An entry that is no object leaves its slot with an empty name and row -1, while S5, which
    // has no parts, keeps its name.
    EXPECT_EQ(human.stageNames[EvolutionSlot(0, 1)], "");
    EXPECT_EQ(human.stageRows[EvolutionSlot(0, 1)], -1);
    EXPECT_EQ(human.stageRows[EvolutionSlot(0, 2)], 5);
    EXPECT_EQ(human.stageNames[EvolutionSlot(0, 4)], "S5");
    EXPECT_EQ(human.stageRows[EvolutionSlot(0, 4)], -1);
    EXPECT_EQ(human.stageNames[EvolutionSlot(1, 0)], "M1");
    EXPECT_EQ(human.stageRows[EvolutionSlot(1, 0)], -1);
    // The id "war" occurs twice in the male table, and the female branch lands on the later one,
    // branch 2. Branch 0 therefore has no female form.
    EXPECT_EQ(human.femaleStageNames[EvolutionSlot(2, 0)], "F1");
    EXPECT_EQ(human.femaleStageRows[EvolutionSlot(2, 0)], 6);
    EXPECT_EQ(human.femaleStageRows[EvolutionSlot(0, 0)], -1);
}

TEST(RaceForms, WithoutFemaleListEveryEntryIsMinusOne)
{
    TempFolder folder;
    Write(folder, "races/human.json", R"({"id": "human", "parts": )" + Parts("body") + "}");
    LoadedRaces loaded;
    // An array instead of an object counts as no female list and gives no problem line.
    Load(folder, "[]", loaded);
    EXPECT_EQ(loaded.femaleIndex, (std::vector<std::int32_t>{-1}));
    EXPECT_EQ(loaded.races.size(), 1u);
    EXPECT_EQ(loaded.tables.size(), 1u);
    EXPECT_TRUE(loaded.fixture.problems.empty());
}

TEST(RaceForms, RaceByIndexAndDefaultRace)
{
    ModelAssets assets;
    EXPECT_EQ(game::RaceByIndex(assets, 0), nullptr);
    // The default index is 0 even with no races loaded, so a caller still has to expect nullptr
    // from RaceByIndex.
    EXPECT_EQ(game::DefaultRaceIndex(assets), 0);
    for (const char* id : {"elf", "dwarf", "orc"}) {
        game::CreatureSpecies species;
        species.id = id;
        assets.raceDefinitions.push_back(species);
    }
    // With races present, an index outside the list, too high or negative, falls back to the first
    // race.
    EXPECT_EQ(game::RaceByIndex(assets, 7), &assets.raceDefinitions[0]);
    EXPECT_EQ(game::RaceByIndex(assets, -1), &assets.raceDefinitions[0]);
    EXPECT_EQ(game::RaceByIndex(assets, 2), &assets.raceDefinitions[2]);
    EXPECT_EQ(game::DefaultRaceIndex(assets), 0);
    // The default race is found by the id "human"; without one it is row 0.
    assets.raceDefinitions[1].id = "human";
    EXPECT_EQ(game::DefaultRaceIndex(assets), 1);
}

using RaceFormTextsInEnglish = testing_support::ShippedEnglishTest;

TEST_F(RaceFormTextsInEnglish, EveryLoadLine)
{
    TempFolder folder;
    WriteEvolutionFolder(folder);
    LoadedRaces loaded;
    Load(folder, kFemaleRaces, loaded);
    // With no lines the loop below would check nothing and still pass.
    ASSERT_FALSE(loaded.fixture.problems.empty());
    for (const std::string& line : loaded.fixture.problems)
        ExpectEnglish(line);
}

}  // namespace
