// The game's own races, creatures, faction members, villagers, female versions and skins,
// read by the loaders start-up uses: no problem line, every id the program keys on, each
// with the role the creature world looks for, and English beside every file.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/file_problem.h"
#include "core/file_read.h"
#include "core/json_value.h"
#include "models/definitions/creature_file.h"
#include "models/definitions/creature_folder.h"
#include "models/model_library.h"
#include "rules/race_traits.h"
#include "shipped_item_registry.h"
#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using testing_support::JoinedLines;

std::string DataPath(std::string_view rel) { return JoinPath((testing_support::SourceFolder() / "mods").string(), std::string(rel)); }

constexpr std::array<std::string_view, 10> kRaces = {"human", "elf",    "dwarf", "orc",     "goblin",
                                                     "golem", "sylva",  "avian", "frogman", "undead"};

// Everything the three creature folders and the races folder give, with the problems.
struct ShippedCreatures {
    ModelLibrary library;
    std::vector<game::CreatureSpecies> races;
    std::vector<game::CreatureSpecies> species;
    std::vector<std::string> problems;

    ShippedCreatures()
    {
        library.modelsFolder = DataPath("models");
        game::LoadCreatureFolder(races, DataPath("races"), library, problems, nullptr);
        for (const char* folder : {"mobs", "factions", "villagers"})
            game::LoadCreatureFolder(species, DataPath(folder), library, problems, &ShippedItemRegistry());
    }

    const game::CreatureSpecies* Find(std::string_view id) const
    {
        const std::int32_t index = game::FindCreatureSpecies(species, id);
        return index < 0 ? nullptr : &species[static_cast<std::size_t>(index)];
    }
};

const ShippedCreatures& Shipped()
{
    static const ShippedCreatures shipped;
    return shipped;
}

TEST(ShippedCreatures, LoadWithoutAProblemLine)
{
    const ShippedCreatures& s = Shipped();
    ASSERT_TRUE(ShippedItemProblems().empty()) << JoinedLines(ShippedItemProblems());
    EXPECT_TRUE(s.problems.empty()) << JoinedLines(s.problems);
    EXPECT_EQ(s.races.size(), kRaces.size());
    EXPECT_GE(s.species.size(), 30u);
}

// The race files are read twice, by the drawing side and by the rules side; both take them whole.
TEST(ShippedCreatures, EveryRaceIsDrawnAndHasItsRules)
{
    const ShippedCreatures& s = Shipped();
    game::RaceTable rules;
    std::vector<std::string> ruleProblems;
    game::LoadRaces(rules, DataPath("races"), ruleProblems);
    EXPECT_TRUE(ruleProblems.empty()) << JoinedLines(ruleProblems);
    for (std::string_view id : kRaces) {
        const std::int32_t row = game::FindCreatureSpecies(s.races, id);
        ASSERT_GE(row, 0) << id;
        const game::CreatureSpecies& race = s.races[static_cast<std::size_t>(row)];
        EXPECT_EQ(race.style, game::BodyStyle::kBiped) << id;
        for (const game::BoneId bone : {game::BoneId::kHead, game::BoneId::kHandR, game::BoneId::kHandL,
                                        game::BoneId::kFootR, game::BoneId::kFootL})
            EXPECT_NE(race.FindPart(bone), nullptr) << id << " bone " << static_cast<int>(bone);
        // The rig comes from the body's own boxes: the head top sits above the hand.
        EXPECT_GT(race.rig.up, 0.0f) << id;
        EXPECT_FALSE(race.appearance.empty()) << id;
        EXPECT_NE(game::FindRace(rules, id), &rules.defaultRace) << id;
    }
}

// The female part list of every race parses against the race file, as the female loader reads it.
TEST(ShippedCreatures, EveryRaceHasAFemaleVersion)
{
    std::string text;
    ASSERT_TRUE(ReadTextFile(DataPath("models/meta/female.json"), text, 1048576));
    data::JsonValue female;
    data::JsonError error;
    ASSERT_TRUE(data::ParseJson(text, female, error)) << error.message;
    const data::JsonValue* races = female.Find("races");
    ASSERT_NE(races, nullptr);
    ModelLibrary library;
    library.modelsFolder = DataPath("models");
    for (std::string_view id : kRaces) {
        const data::JsonValue* entry = races->Find(id);
        ASSERT_NE(entry, nullptr) << id;
        std::string raceText;
        ASSERT_TRUE(ReadTextFile(DataPath("races/" + std::string(id) + ".json"), raceText, 1048576));
        data::JsonValue raceFile;
        ASSERT_TRUE(data::ParseJson(raceText, raceFile, error));
        game::CreatureSpecies record;
        game::InitCreatureSpecies(record);
        std::string message;
        std::vector<std::string> problems;
        EXPECT_TRUE(game::ParseCreatureSpecies(raceFile, library, record, message, problems, nullptr,
                                               entry->Find("parts"), 0.0f))
            << id << ": " << message;
        EXPECT_TRUE(problems.empty()) << JoinedLines(problems);
        // A female version differs from the male one in at least its head.
        const std::uint16_t head = record.FindPart(game::BoneId::kHead)->model;
        EXPECT_TRUE(library.records[head].name.ends_with("_f")) << id;
    }
}

TEST(ShippedCreatures, MobsTheWorldNames)
{
    const ShippedCreatures& s = Shipped();
    for (const char* id : {"wolf", "dire_wolf", "camel", "armored_camel", "sand_basilisk", "boar", "slime", "sheep",
                           "bunny"})
        EXPECT_NE(s.Find(id), nullptr) << id;
    const game::CreatureSpecies* wolf = s.Find("wolf");
    ASSERT_NE(wolf, nullptr);
    EXPECT_TRUE(wolf->tame.present);
    EXPECT_EQ(wolf->tame.foodItem, ShippedItemId("raw_meat"));
    EXPECT_FALSE(wolf->tame.mount);
    const game::CreatureSpecies* camel = s.Find("camel");
    ASSERT_NE(camel, nullptr);
    EXPECT_TRUE(camel->tame.present && camel->tame.mount);
    // The dire wolf wears the wolf's models, always in one of its own colours.
    const game::CreatureSpecies* dire = s.Find("dire_wolf");
    ASSERT_NE(dire, nullptr);
    EXPECT_TRUE(dire->variantsOnly);
    EXPECT_EQ(dire->modelSets.size(), 3u);
    EXPECT_EQ(dire->modelSets[0], wolf->modelSets[0]);
}

TEST(ShippedCreatures, FactionMembers)
{
    const ShippedCreatures& s = Shipped();
    struct Row {
        const char* id;
        const char* faction;
        game::FactionRole role;
    };
    constexpr Row kRows[] = {
        {"bandits_warrior", "bandits", game::FactionRole::kWarrior},
        {"bandits_shooter", "bandits", game::FactionRole::kShooter},
        {"bandits_leader", "bandits", game::FactionRole::kLeader},
        {"kobolds_shooter", "kobolds", game::FactionRole::kShooter},
        {"kobolds_caster", "kobolds", game::FactionRole::kCaster},
    };
    for (const Row& row : kRows) {
        const game::CreatureSpecies* member = s.Find(row.id);
        ASSERT_NE(member, nullptr) << row.id;
        EXPECT_EQ(member->factionId, row.faction) << row.id;
        EXPECT_EQ(member->factionRole, row.role) << row.id;
        EXPECT_NE(member->rightHand.model, kNoModel) << row.id;
    }
    // The settlements' guards: a "city_guards" member whose id starts with "city_guard".
    bool guard = false;
    for (const game::CreatureSpecies& species : s.species)
        guard |= species.factionId == "city_guards" && species.id.size() >= 10 && species.id.starts_with("city_guard");
    EXPECT_TRUE(guard);
}

// The plain villager of every race, one specialist for each building kind, and the one guide.
TEST(ShippedCreatures, VillagersOfEveryRaceAndBuilding)
{
    const ShippedCreatures& s = Shipped();
    for (std::string_view race : kRaces) {
        const game::CreatureSpecies* villager = s.Find("villager_" + std::string(race));
        ASSERT_NE(villager, nullptr) << race;
        EXPECT_EQ(villager->factionId, "villagers");
        EXPECT_EQ(villager->factionRole, game::FactionRole::kVillager);
        EXPECT_FALSE(villager->npcUnique);
        EXPECT_EQ(villager->spawnCount, 0) << "villagers live in their buildings only";
    }
    for (const char* suffix : {"_smith", "_innkeeper", "_healer", "_merchant", "_stablemaster"}) {
        bool found = false;
        for (const game::CreatureSpecies& species : s.species)
            found |= species.id.starts_with("villager_human") && species.id.ends_with(suffix) &&
                     species.factionId == "villagers";
        EXPECT_TRUE(found) << suffix;
    }
    int guides = 0;
    for (const game::CreatureSpecies& species : s.species) {
        if (species.npcGuide) {
            ++guides;
            EXPECT_EQ(species.spawnCount, 0) << species.id;
            EXPECT_TRUE(species.factionId.empty()) << "a guide in a faction would be placed in its buildings";
        }
    }
    EXPECT_EQ(guides, 1);
}

// Every shareable skin file is small enough to send and replaces a part the human race has.
TEST(ShippedCreatures, HumanSkinReplacesHumanParts)
{
    const ShippedCreatures& s = Shipped();
    const std::vector<std::string> files = ListFiles(DataPath("skins/human"), "*.vox");
    ASSERT_FALSE(files.empty());
    const game::CreatureSpecies& human = s.races[static_cast<std::size_t>(game::FindCreatureSpecies(s.races, "human"))];
    ModelLibrary library;
    library.modelsFolder = DataPath("models");
    for (const std::string& path : files) {
        std::string bytes;
        EXPECT_TRUE(ReadTextFile(path, bytes, 49152)) << path << " is over 48 KB";
        std::string name(ProblemFileName(path));
        name.resize(name.size() - 4);
        EXPECT_TRUE(IsValidModelName("skins/human/" + name)) << name;
        std::vector<std::string> problems;
        EXPECT_NE(library.GetOrLoad("skins/human/" + name, 0, problems), kNoModel) << name;
        EXPECT_TRUE(problems.empty()) << JoinedLines(problems);
        bool matches = false;
        for (const game::ModelPart& part : human.parts) {
            const std::string& model = s.library.records[part.model].name;
            matches |= model.substr(model.find_last_of('/') + 1) == name;
        }
        EXPECT_TRUE(matches) << name << " matches no human part";
    }
}

// Each definition file has its English at the same path, naming the creature.
TEST(ShippedCreatures, EveryFileHasItsEnglish)
{
    for (const char* folder : {"races", "mobs", "factions", "villagers"}) {
        for (const std::string& path : ListFiles(DataPath(folder), "*.json")) {
            const std::string rel = std::string(folder) + "/" + std::string(ProblemFileName(path));
            std::string text;
            ASSERT_TRUE(ReadTextFile(DataPath("lang/en/" + rel), text, 1048576)) << rel;
            data::JsonValue english;
            data::JsonError error;
            ASSERT_TRUE(data::ParseJson(text, english, error)) << rel;
            EXPECT_FALSE(english.GetString("name", "").empty()) << rel;
        }
    }
}

}  // namespace
