// The kobold king and the storm knight as start-up reads them: each loads with no problem line
// as the boss kind whose scripts play it, with the moves of that kind and what each script acts
// on, and with English texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/translation.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"
#include "support/joined_lines.h"
#include "support/shipped_creatures.h"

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
    std::uint8_t kind;  // 20 rey_enano, 24 thorkael
    std::vector<std::uint8_t> moves;
    std::string_view englishName;
};

const std::vector<BossRow>& Bosses()
{
    static const std::vector<BossRow> rows = {
        {"boss_rey_kobold", 20, {123, 122, 121, 120}, "Kobold king"},
        {"boss_caballero_de_la_tormenta", 24, {139, 138, 137, 136}, "Storm knight"},
    };
    return rows;
}

TEST(DrillStormBosses, LoadAsTheKindWhoseScriptsPlayThem)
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
        EXPECT_GE(boss->boss.phases.size(), 2u);
        for (const game::BossAttack& attack : boss->boss.attacks)
            EXPECT_LT(static_cast<std::size_t>(attack.from), boss->boss.phases.size() + 1) << int(attack.kind);
        // The drill and the halberd hang from the right hand: without it the drill never hits.
        EXPECT_GE(boss->boneIndex[static_cast<std::size_t>(game::BoneId::kHandR)], 0);
        EXPECT_EQ(boss->spawnCount, 0);
        EXPECT_FALSE(boss->loot.empty());
    }
}

// Values at or below these leave a move doing nothing: a charge that goes nowhere, a tunnel that
// throws nobody up, shells or waves that reach no one, a spark or a triangle of no size.
TEST(DrillStormBosses, EveryMoveHasWhatItsScriptActsOn)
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
        {"boss_rey_kobold", 120, &game::BossAttack::max, 0.0f},
        {"boss_rey_kobold", 120, &game::BossAttack::speed, 0.0f},
        {"boss_rey_kobold", 120, &game::BossAttack::stun, 0.0f},
        {"boss_rey_kobold", 121, &game::BossAttack::radius, 0.0f},
        {"boss_rey_kobold", 121, &game::BossAttack::height, 0.0f},
        {"boss_rey_kobold", 122, &game::BossAttack::radius, 0.0f},
        {"boss_rey_kobold", 122, &game::BossAttack::delay, 0.0f},
        {"boss_rey_kobold", 123, &game::BossAttack::radius, 5.0f},
        {"boss_rey_kobold", 123, &game::BossAttack::angle, 0.0f},
        {"boss_rey_kobold", 123, &game::BossAttack::stun, 0.0f},
        {"boss_caballero_de_la_tormenta", 136, &game::BossAttack::radius, 0.0f},
        {"boss_caballero_de_la_tormenta", 137, &game::BossAttack::radius, 0.0f},
        {"boss_caballero_de_la_tormenta", 137, &game::BossAttack::push, 0.0f},
        {"boss_caballero_de_la_tormenta", 138, &game::BossAttack::radius, 0.0f},
        {"boss_caballero_de_la_tormenta", 139, &game::BossAttack::radius, 2.5f},
    };
    for (const Need& need : needs) {
        SCOPED_TRACE(std::string(need.boss) + " move " + std::to_string(need.move));
        const game::CreatureSpecies* boss = Find(species, need.boss);
        ASSERT_NE(boss, nullptr);
        const game::BossAttack* attack = FindBossMove(*boss, need.move);
        ASSERT_NE(attack, nullptr);
        EXPECT_GT(attack->*need.field, need.above);
    }
    for (const auto& [id, move] : {std::pair<std::string_view, std::uint8_t>{"boss_rey_kobold", 120},
                                   {"boss_rey_kobold", 121}, {"boss_rey_kobold", 122},
                                   {"boss_caballero_de_la_tormenta", 137}}) {
        const game::CreatureSpecies* boss = Find(species, id);
        ASSERT_NE(boss, nullptr);
        const game::BossAttack* attack = FindBossMove(*boss, move);
        ASSERT_NE(attack, nullptr);
        EXPECT_LT(attack->min, attack->max) << id << " move " << int(move);
    }
}

TEST(DrillStormBosses, ReadInEnglish)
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
