// With English chosen, the shipped creature files read through their overlays: names,
// descriptions and the races' appearance options and choices come out in English, each in
// its place, while ids, indices and colours stay as the Spanish files give them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_read.h"
#include "core/json_value.h"
#include "core/translation.h"
#include "models/definitions/creature_folder.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

std::string DataFolder() { return (testing_support::SourceFolder() / "mods").string(); }

// The language in force at the call decides which texts come back, so callers set it beforehand.
std::vector<game::CreatureSpecies> Load(const char* folder)
{
    // The library ends with this call while the list lives on, so the model ids in the result must
    // not be looked up. The tests here compare only texts, ids and appearance data.
    ModelLibrary library;
    library.modelsFolder = JoinPath(DataFolder(), "models");
    std::vector<game::CreatureSpecies> list;
    std::vector<std::string> problems;
    game::LoadCreatureFolder(list, JoinPath(DataFolder(), folder), library, problems, nullptr);
    // A problem line from either language fails the test, but the list is still returned, so the
    // later checks run too.
    EXPECT_TRUE(problems.empty()) << testing_support::JoinedLines(problems);
    return list;
}

// The "name" of a definition's English file, read as it stands (files under lang/ have no overlay).
std::string EnglishName(const char* folder, const std::string& id)
{
    // A file that is absent, too long or not valid JSON gives an empty name, which then fails the
    // comparison with the loaded one.
    std::string text;
    data::JsonValue root;
    data::JsonError error;
    const std::string path = JoinPath(DataFolder(), "lang/en/" + std::string(folder) + "/" + id + ".json");
    if (!ReadTextFile(path, text, 1048576) || !data::ParseJson(text, root, error))
        return {};
    return std::string(root.GetString("name", ""));
}

// The same folder read in Spanish and in English.
struct BothLanguages {
    std::vector<game::CreatureSpecies> spanish;
    std::vector<game::CreatureSpecies> english;

    // The order matters: the first load relies on no language having been set yet, and the second
    // needs the overlay switched on before it.
    explicit BothLanguages(const char* folder)
    {
        std::vector<std::string> problems;
        spanish = Load(folder);
        SetLanguage(true, DataFolder(), problems);
        english = Load(folder);
        // The language is shared by the whole program, so it is switched back here; otherwise the
        // next Spanish load would come out in English.
        SetLanguage(false, std::string(), problems);
    }
};

TEST(ShippedCreaturesEnglish, RacesAndTheirAppearanceOptions)
{
    const BothLanguages races("races");
    // The loops below index both lists with one counter, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(races.english.size(), races.spanish.size());
    const game::CreatureSpecies& human =
        races.english[static_cast<std::size_t>(game::FindCreatureSpecies(races.english, "human"))];
    EXPECT_EQ(human.name, "Human");
    ASSERT_EQ(human.appearance.size(), 3u);
    EXPECT_EQ(human.appearance[0].id, "skin");
    EXPECT_EQ(human.appearance[0].name, "Skin");
    // The order is part of the check: each name must stay at the position of its own colour.
    EXPECT_EQ(human.appearance[0].choiceNames, (std::vector<std::string>{"Light", "Tan", "Dark", "Pale"}));
    EXPECT_EQ(human.appearance[2].choiceNames[1], "Red");
    for (std::size_t r = 0; r < races.english.size(); ++r) {
        const game::CreatureSpecies& en = races.english[r];
        const game::CreatureSpecies& es = races.spanish[r];
        EXPECT_EQ(en.name, EnglishName("races", en.id));  // some names are the same in both
        EXPECT_NE(en.description, es.description) << en.id;
        ASSERT_EQ(en.appearance.size(), es.appearance.size()) << en.id;
        for (std::size_t o = 0; o < en.appearance.size(); ++o) {
            // An overlay may change words only. If indices or colours moved, a translated choice
            // would paint something else.
            EXPECT_EQ(en.appearance[o].id, es.appearance[o].id);
            EXPECT_EQ(en.appearance[o].indices, es.appearance[o].indices);
            EXPECT_EQ(en.appearance[o].choiceColours, es.appearance[o].choiceColours);
            // A text with no translation would stay Spanish and fail here. This also means an
            // option spelled alike in both languages cannot pass.
            EXPECT_NE(en.appearance[o].name, es.appearance[o].name) << en.id << " " << en.appearance[o].id;
            ASSERT_EQ(en.appearance[o].choiceNames.size(), es.appearance[o].choiceNames.size());
            for (std::size_t c = 0; c < en.appearance[o].choiceNames.size(); ++c)
                EXPECT_NE(en.appearance[o].choiceNames[c], es.appearance[o].choiceNames[c])
                    << en.id << " " << en.appearance[o].id << " " << c;
        }
    }
}

TEST(ShippedCreaturesEnglish, CreatureNamesAndDescriptions)
{
    // Each folder makes its own pair of loads, so the language is switched on and off once per
    // folder.
    for (const char* folder : {"mobs", "factions", "villagers"}) {
        const BothLanguages both(folder);
        ASSERT_EQ(both.english.size(), both.spanish.size()) << folder;
        for (std::size_t i = 0; i < both.english.size(); ++i) {
            // Stricter than for races: a creature whose name is the same in both languages fails.
            EXPECT_NE(both.english[i].name, both.spanish[i].name) << folder << "/" << both.english[i].id;
            EXPECT_NE(both.english[i].description, both.spanish[i].description) << both.english[i].id;
        }
    }
}

}  // namespace
