// The checks the tests of the shipped boss files share: the shape of a boss, the values its moves'
// scripts act on, the creatures its moves call, and its English texts.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/translation.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"
#include "support/joined_lines.h"
#include "support/shipped_creatures.h"

namespace content_testing {

// The ids of the boss's moves, in the order its file lists them.
inline std::vector<std::uint8_t> MoveIds(const game::CreatureSpecies& species)
{
    std::vector<std::uint8_t> moves;
    for (const game::BossAttack& attack : species.boss.attacks) moves.push_back(attack.kind);
    return moves;
}

// Each row's boss of the load handed to the check under a trace of the row's id; a missing one fails.
template <typename Rows, typename Check>
void ForEachBoss(const ShippedCreatures& loaded, const Rows& rows, Check&& check)
{
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.id));
        const game::CreatureSpecies* boss = loaded.Find(row.id);
        EXPECT_NE(boss, nullptr);
        if (boss != nullptr) check(row, *boss);
    }
}

// The load read every file without a problem line.
inline void ExpectCleanLoad(const ShippedCreatures& loaded)
{
    EXPECT_TRUE(loaded.problems.empty()) << testing_support::JoinedLines(loaded.problems);
}

// Every move of the boss opens in a phase the boss has.
inline void ExpectMovesWithinPhases(const game::CreatureSpecies& boss)
{
    for (const game::BossAttack& attack : boss.boss.attacks)
        EXPECT_LE(static_cast<std::size_t>(attack.from), boss.boss.phases.size()) << "move " << int{attack.kind};
}

// The boss has the bone.
inline void ExpectBone(const game::CreatureSpecies& boss, game::BoneId bone)
{
    EXPECT_GE(boss.boneIndex[static_cast<std::size_t>(bone)], 0) << "bone " << static_cast<int>(bone);
}

// Each of the moves is in the boss's list.
inline void ExpectHasMoves(const game::CreatureSpecies& boss, std::span<const std::uint8_t> moves)
{
    for (const std::uint8_t move : moves) EXPECT_NE(FindBossMove(boss, move), nullptr) << "move " << int{move};
}

// A boss of the dungeon kind, opening its moves in phases it has, that comes only with its
// place or when called, with loot.
inline void ExpectBossBasics(const game::CreatureSpecies& boss, std::uint8_t kind, std::size_t leastPhases = 2)
{
    EXPECT_TRUE(boss.boss.present);
    EXPECT_EQ(boss.dungeon, kind);
    EXPECT_GE(boss.boss.phases.size(), leastPhases);
    ExpectMovesWithinPhases(boss);
    EXPECT_EQ(boss.spawnCount, 0) << "it comes only with its place or when called";
    EXPECT_FALSE(boss.loot.empty());
}

// The basics, with exactly these moves in this order.
inline void ExpectBossShape(const game::CreatureSpecies& boss, std::uint8_t kind,
                            const std::vector<std::uint8_t>& moves, std::size_t leastPhases = 2)
{
    ExpectBossBasics(boss, kind, leastPhases);
    EXPECT_EQ(MoveIds(boss), moves);
}

// A move of a boss.
struct BossMove {
    std::string_view boss;
    std::uint8_t move;
};

// A value a move's script needs above a floor to do anything.
struct MoveNeed {
    std::string_view boss;
    std::uint8_t move;
    float game::BossAttack::*field;
    float above;
};

// The boss's move, with a failure naming both when either is missing.
inline const game::BossAttack* FindNeededMove(const ShippedCreatures& loaded, const BossMove& wanted)
{
    const game::CreatureSpecies* boss = loaded.Find(wanted.boss);
    EXPECT_NE(boss, nullptr) << wanted.boss;
    const game::BossAttack* attack = boss == nullptr ? nullptr : FindBossMove(*boss, wanted.move);
    EXPECT_NE(attack, nullptr) << wanted.boss << " move " << int{wanted.move};
    return attack;
}

// Every need's move is there and holds its value above the floor.
inline void ExpectMoveNeeds(const ShippedCreatures& loaded, std::span<const MoveNeed> needs)
{
    for (const MoveNeed& need : needs) {
        SCOPED_TRACE(std::string(need.boss) + " move " + std::to_string(need.move));
        if (const game::BossAttack* attack = FindNeededMove(loaded, {need.boss, need.move})) {
            EXPECT_GT(attack->*need.field, need.above);
        }
    }
}

// Every one of the moves is there with room between its least and greatest distance.
inline void ExpectRangedMoves(const ShippedCreatures& loaded, std::span<const BossMove> moves)
{
    for (const BossMove& wanted : moves) {
        SCOPED_TRACE(std::string(wanted.boss) + " move " + std::to_string(wanted.move));
        if (const game::BossAttack* attack = FindNeededMove(loaded, wanted)) {
            EXPECT_LT(attack->min, attack->max);
        }
    }
}

// The move calls at least one creature, and every one it calls exists and is no boss.
inline void ExpectCallsCreaturesThatExist(const ShippedCreatures& loaded, const game::BossAttack& call)
{
    EXPECT_FALSE(call.summon.empty()) << "move " << int{call.kind};
    for (const std::string& name : call.summon) {
        const game::CreatureSpecies* called = loaded.Find(name);
        EXPECT_NE(called, nullptr) << name;
        if (called != nullptr) {
            EXPECT_FALSE(called->boss.present) << name;
        }
    }
}

// The creatures read in English, the language set back to Spanish after, with a failure for any
// problem of the switch or of the load.
inline ShippedCreatures EnglishCreatures()
{
    std::vector<std::string> problems;
    SetLanguage(true, DataFolder(), problems);
    ShippedCreatures english;
    SetLanguage(false, std::string(), problems);
    EXPECT_TRUE(problems.empty()) << testing_support::JoinedLines(problems);
    ExpectCleanLoad(english);
    return english;
}

// The boss's English name and title are the given ones (an empty one: any unlike the Spanish),
// and its description and every phase line read unlike the Spanish ones.
inline void ExpectEnglishBoss(const ShippedCreatures& english, const ShippedCreatures& spanish, std::string_view id,
                              std::string_view name = {}, std::string_view title = {})
{
    SCOPED_TRACE(std::string(id));
    const game::CreatureSpecies* en = english.Find(id);
    const game::CreatureSpecies* es = spanish.Find(id);
    ASSERT_NE(en, nullptr);
    ASSERT_NE(es, nullptr);
    if (name.empty()) {
        EXPECT_NE(en->name, es->name);
    } else {
        EXPECT_EQ(en->name, name);
    }
    if (title.empty()) {
        EXPECT_NE(en->boss.title, es->boss.title);
    } else {
        EXPECT_EQ(en->boss.title, title);
    }
    EXPECT_NE(en->description, es->description);
    ASSERT_EQ(en->boss.phases.size(), es->boss.phases.size());
    for (std::size_t i = 0; i < en->boss.phases.size(); ++i)
        EXPECT_NE(en->boss.phases[i].say, es->boss.phases[i].say) << "phase " << i;
}

}  // namespace content_testing
