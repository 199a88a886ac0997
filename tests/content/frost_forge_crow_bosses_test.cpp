// The glacial mammoth, the lord of the forge and the crow queen as start-up reads them: each
// loads with no problem line as the boss kind whose scripts play it, with the moves of that
// kind and what each script acts on, and with English texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"
#include "core/translation.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_folder.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "support/joined_lines.h"
#include "support/shipped_item_registry.h"
#include "support/shipped_creatures.h"
#include "support/temp_folder.h"

namespace {

using content_testing::DataFolder;
using content_testing::FindBossMove;

std::vector<game::CreatureSpecies> LoadMobs(std::vector<std::string>& problems)
{
    content_testing::ShippedCreatures loaded;
    problems = loaded.problems;
    return loaded.species;
}

const game::CreatureSpecies* Find(const std::vector<game::CreatureSpecies>& species, std::string_view id)
{
    const std::int32_t index = game::FindCreatureSpecies(species, id);
    return index < 0 ? nullptr : &species[static_cast<std::size_t>(index)];
}

struct BossRow {
    std::string_view id;
    std::uint8_t kind;  // the boss animation set: 12 hrimfaxi, 13 vulcanus, 14 morrigan
    std::vector<std::uint8_t> moves;
    bool breakRoom;
    std::string_view englishName;
};

const std::vector<BossRow>& Bosses()
{
    static const std::vector<BossRow> rows = {
        {"boss_mamut_glacial", 12, {28, 89, 90, 87, 88, 86}, true, "Glacial mammoth"},
        {"boss_senor_de_la_forja", 13, {95, 94, 93, 92, 91}, false, "Lord of the forge"},
        {"boss_reina_cuervo", 14, {99, 98, 97, 96}, false, "Crow queen"},
    };
    return rows;
}

TEST(FrostForgeCrowBosses, LoadAsTheKindWhoseScriptsPlayThem)
{
    std::vector<std::string> problems;
    const std::vector<game::CreatureSpecies> species = LoadMobs(problems);
    EXPECT_TRUE(problems.empty()) << testing_support::JoinedLines(problems);
    for (const BossRow& row : Bosses()) {
        SCOPED_TRACE(std::string(row.id));
        const game::CreatureSpecies* boss = Find(species, row.id);
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(boss->boss.present);
        EXPECT_EQ(boss->dungeon, row.kind);
        std::vector<std::uint8_t> moves;
        for (const game::BossAttack& attack : boss->boss.attacks) moves.push_back(attack.kind);
        EXPECT_EQ(moves, row.moves);
        EXPECT_EQ(boss->boss.breakRoom, row.breakRoom);
        EXPECT_GE(boss->boss.phases.size(), 2u);
        for (const game::BossAttack& attack : boss->boss.attacks)
            EXPECT_LE(static_cast<std::size_t>(attack.from), boss->boss.phases.size()) << int(attack.kind);
        EXPECT_GE(boss->boneIndex[static_cast<std::size_t>(game::BoneId::kHead)], 0);
        EXPECT_EQ(boss->spawnCount, 0);
        EXPECT_FALSE(boss->loot.empty());
    }
}

// Values at or below these leave a move doing nothing: a freeze or a scald of no time, a stampede
// or crows with no room between their least and greatest distance, a drain nobody can cut, a
// hammer arm that reaches nowhere.
TEST(FrostForgeCrowBosses, EveryMoveHasWhatItsScriptActsOn)
{
    std::vector<std::string> problems;
    const std::vector<game::CreatureSpecies> species = LoadMobs(problems);
    struct Need {
        std::string_view boss;
        std::uint8_t move;
        float game::BossAttack::*field;
        float above;
    };
    const Need needs[] = {
        {"boss_mamut_glacial", 88, &game::BossAttack::slowSeconds, 0.0f},
        {"boss_mamut_glacial", 86, &game::BossAttack::angle, 0.0f},
        {"boss_mamut_glacial", 87, &game::BossAttack::seconds, 0.0f},
        {"boss_mamut_glacial", 28, &game::BossAttack::radius, 0.0f},
        {"boss_senor_de_la_forja", 93, &game::BossAttack::burn, 0.0f},
        {"boss_senor_de_la_forja", 91, &game::BossAttack::radius, 0.0f},
        {"boss_senor_de_la_forja", 95, &game::BossAttack::seconds, 0.0f},
        {"boss_reina_cuervo", 98, &game::BossAttack::escape, 0.0f},
        {"boss_reina_cuervo", 98, &game::BossAttack::max, 3.0f},
        {"boss_reina_cuervo", 97, &game::BossAttack::escape, 0.0f},
        {"boss_reina_cuervo", 96, &game::BossAttack::radius, 0.0f},
    };
    for (const Need& need : needs) {
        SCOPED_TRACE(std::string(need.boss) + " move " + std::to_string(need.move));
        const game::CreatureSpecies* boss = Find(species, need.boss);
        ASSERT_NE(boss, nullptr);
        const game::BossAttack* attack = FindBossMove(*boss, need.move);
        ASSERT_NE(attack, nullptr);
        EXPECT_GT(attack->*need.field, need.above);
    }
    for (const auto& [id, move] : {std::pair<std::string_view, std::uint8_t>{"boss_mamut_glacial", 90},
                                   {"boss_mamut_glacial", 88}, {"boss_reina_cuervo", 97}}) {
        const game::CreatureSpecies* boss = Find(species, id);
        ASSERT_NE(boss, nullptr);
        const game::BossAttack* attack = FindBossMove(*boss, move);
        ASSERT_NE(attack, nullptr);
        EXPECT_LT(attack->min, attack->max) << id << " move " << int(move);
    }
    const game::CreatureSpecies* smith = Find(species, "boss_senor_de_la_forja");
    ASSERT_NE(smith, nullptr);
    EXPECT_GE(smith->boneIndex[static_cast<std::size_t>(game::BoneId::kHandR)], 0) << "the hammer's hand";
}

TEST(FrostForgeCrowBosses, ReadInEnglish)
{
    std::vector<std::string> problems;
    const std::vector<game::CreatureSpecies> spanish = LoadMobs(problems);
    SetLanguage(true, DataFolder(), problems);
    const std::vector<game::CreatureSpecies> english = LoadMobs(problems);
    SetLanguage(false, std::string(), problems);
    EXPECT_TRUE(problems.empty()) << testing_support::JoinedLines(problems);
    for (const BossRow& row : Bosses()) {
        SCOPED_TRACE(std::string(row.id));
        const game::CreatureSpecies* en = Find(english, row.id);
        const game::CreatureSpecies* es = Find(spanish, row.id);
        ASSERT_NE(en, nullptr);
        ASSERT_NE(es, nullptr);
        EXPECT_EQ(en->name, row.englishName);
        EXPECT_NE(en->boss.title, es->boss.title);
        EXPECT_NE(en->description, es->description);
        ASSERT_EQ(en->boss.phases.size(), es->boss.phases.size());
        for (std::size_t i = 0; i < en->boss.phases.size(); ++i) EXPECT_NE(en->boss.phases[i].say, es->boss.phases[i].say);
    }
}

}  // namespace
