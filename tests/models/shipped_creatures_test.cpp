// The game's own races, creatures, faction members, villagers and female versions (and no skin),
// read by the loaders start-up uses: no problem line, every id the program keys on, each
// with the role the creature world looks for, and English beside every file.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/file_problem.h"
#include "core/file_read.h"
#include "core/json_value.h"
#include "models/assets/model_assets.h"
#include "models/definitions/creature_folder.h"
#include "models/model_library.h"
#include "models/races/model_sets.h"
#include "models/races/race_forms.h"
#include "models/races/race_skins.h"
#include "rules/race_traits.h"
#include "support/shipped_item_registry.h"
#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using testing_support::JoinedLines;

std::string DataFolder() { return (testing_support::SourceFolder() / "mods").string(); }
std::string DataPath(std::string_view rel) { return JoinPath(DataFolder(), std::string(rel)); }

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

// The race rows as start-up builds them: base races, their female versions and their skins.
struct ShippedRaceRows {
    ModelAssets assets;
    std::vector<std::string> problems;

    ShippedRaceRows()
    {
        assets.library.modelsFolder = DataPath("models");
        game::LoadCreatureFolder(assets.raceDefinitions, DataPath("races"), assets.library, problems, nullptr);
        std::string text;
        data::JsonValue female;
        data::JsonError error;
        if (!ReadTextFile(DataPath("models/meta/female.json"), text, 1048576) || !data::ParseJson(text, female, error))
            problems.push_back("models/meta/female.json: no se pudo leer");
        game::LoadFemaleRaces(assets.raceDefinitions, DataPath("races"), female.Find("races"), assets.library,
                              problems, assets.femaleRaceIndex);
        game::LoadEvolutions(assets.raceDefinitions, DataPath("races"), DataPath("evolutions"), assets.library,
                             problems, assets.raceEvolutions);
        game::LoadSkins(assets, DataFolder(), problems);
    }
};

const ShippedRaceRows& RaceRows()
{
    static const ShippedRaceRows rows;
    return rows;
}

// Every race has a female version that differs from the male one in at least its head.
TEST(ShippedCreatures, EveryRaceHasAFemaleVersion)
{
    const ShippedRaceRows& rows = RaceRows();
    EXPECT_TRUE(rows.problems.empty()) << JoinedLines(rows.problems);
    ASSERT_EQ(rows.assets.femaleRaceIndex.size(), kRaces.size());
    // Base races, their female versions, then the human's three branches of five forms.
    ASSERT_EQ(rows.assets.raceDefinitions.size(), 2 * kRaces.size() + game::kEvolutionSlots);
    for (std::size_t race = 0; race < kRaces.size(); ++race) {
        const std::int32_t row = rows.assets.femaleRaceIndex[race];
        ASSERT_GE(row, static_cast<std::int32_t>(kRaces.size())) << race;
        const game::CreatureSpecies& female = rows.assets.raceDefinitions[static_cast<std::size_t>(row)];
        const game::CreatureSpecies& male = rows.assets.raceDefinitions[race];
        EXPECT_TRUE(female.female);
        EXPECT_EQ(female.id, male.id);
        const std::uint16_t head = female.FindPart(game::BoneId::kHead)->model;
        EXPECT_TRUE(rows.assets.library.records[head].name.ends_with("_f")) << female.id;
        EXPECT_NE(head, male.FindPart(game::BoneId::kHead)->model) << female.id;
    }
}

// The skins folder is the player's: the game ships no skin, so a new hero shows the colours
// the creation screen names. For every base race and female version, the first choice of each
// appearance option (the one a new hero starts with) is the colour its drawn parts show at the
// option's first palette index, and some part shows it.
TEST(ShippedCreatures, TheFirstChoiceOfEveryOptionIsTheColourDrawn)
{
    ShippedRaceRows rows;
    ModelAssets& assets = rows.assets;
    ASSERT_TRUE(rows.problems.empty()) << JoinedLines(rows.problems);
    for (const game::SkinEntry& skin : assets.raceSkins)
        EXPECT_TRUE(skin.parts.empty()) << "a shipped skin for " << skin.key;
    for (std::int32_t row = 0; row < static_cast<std::int32_t>(2 * kRaces.size()); ++row) {
        const game::CreatureSpecies& race = assets.raceDefinitions[static_cast<std::size_t>(row)];
        const std::vector<std::uint8_t> firstChoices(race.appearance.size(), 0);
        const std::int32_t set = game::BuildRaceModelSet(assets, nullptr, row, firstChoices);
        std::vector<std::uint16_t> drawn;
        if (set == 0) {
            for (const game::ModelPart& part : race.parts)
                drawn.push_back(part.model);
        } else {
            drawn = race.modelSets[static_cast<std::size_t>(set)];
        }
        for (const game::AppearanceOption& option : race.appearance) {
            const std::uint8_t index = option.indices.front();
            int shown = 0;
            for (const std::uint16_t id : drawn) {
                const VoxelModel* model = assets.library.GetModel(id);
                if (model == nullptr ||
                    std::find(model->voxels.begin(), model->voxels.end(), index) == model->voxels.end())
                    continue;
                ++shown;
                EXPECT_EQ(model->palette[index] & 0xFFFFFFu, option.choiceColours.front() & 0xFFFFFFu)
                    << race.id << (race.female ? " (female) " : " ") << option.id << " in "
                    << assets.library.records[id].name;
            }
            EXPECT_GT(shown, 0) << race.id << " " << option.id << ": no part uses index " << int(index);
        }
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
