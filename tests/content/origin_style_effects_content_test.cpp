// The shipped golems of origin and void architects carry the entries their attack effects read,
// and the weather's storm flyer and giants the entries the sky follows.

#include <gtest/gtest.h>

#include <cstdint>

#include "models/definitions/creature_species.h"
#include "support/boss_content_checks.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::FindBossMove;
using content_testing::SpanishCreatures;

constexpr std::uint8_t kTempest = 18;
constexpr std::uint8_t kSpikes = 33;
constexpr std::uint8_t kOriginFists = 157, kRemake = 158, kElementShift = 159, kAlphaStone = 160;
constexpr std::uint8_t kBlueprint = 162, kDivineFury = 164;
// The square's walls stop pushing half a second before they fall.
constexpr float kWallsFallingSeconds = 0.5f;

// One boss and a move it must carry with a radius above zero. The trace prints the boss id and the
// messages add the move number, so a failure points at its own row.
struct EffectRow {
    const char* boss;
    std::uint8_t move;
};

// The first two bosses share the same four moves and the two architects the same two, yet each
// pair is listed in full, so a boss that loses a move fails even when its twin still has it.
const EffectRow kRows[] = {
    {"boss_golem_del_origen", kElementShift}, {"boss_golem_del_origen", kOriginFists},
    {"boss_golem_del_origen", kRemake},       {"boss_golem_del_origen", kAlphaStone},
    {"boss_raiz_del_mundo", kElementShift},   {"boss_raiz_del_mundo", kOriginFists},
    {"boss_raiz_del_mundo", kRemake},         {"boss_raiz_del_mundo", kAlphaStone},
    {"boss_arquitecto", kBlueprint},          {"boss_arquitecto", kDivineFury},
    {"boss_arquitecto_del_vacio", kBlueprint}, {"boss_arquitecto_del_vacio", kDivineFury},
    {"boss_roc_de_la_tormenta", kTempest},    {"boss_rey_jotunn", kSpikes},
    {"boss_rey_escarcha", kSpikes},
};

TEST(OriginStyleEffectsContent, EveryEffectRowFindsItsEntryWithAReach)
{
    content_testing::ExpectCleanLoad(SpanishCreatures());
    for (const EffectRow& row : kRows) {
        SCOPED_TRACE(row.boss);
        const game::CreatureSpecies* boss = SpanishCreatures().Find(row.boss);
        ASSERT_NE(boss, nullptr);
        const game::BossAttack* entry = FindBossMove(*boss, row.move);
        // ASSERT_NE leaves the test at once, so a missing entry also keeps the later rows from
        // being checked, while a zero radius only marks its own row. Without the int cast a
        // std::uint8_t would print as a character.
        ASSERT_NE(entry, nullptr) << int(row.move);
        EXPECT_GT(entry->radius, 0.0f) << int(row.move);
    }
}

TEST(OriginStyleEffectsContent, TheBlueprintWallsStillStandWhenTheSwordFalls)
{
    for (const char* id : {"boss_arquitecto", "boss_arquitecto_del_vacio"}) {
        SCOPED_TRACE(id);
        const game::CreatureSpecies* architect = SpanishCreatures().Find(id);
        ASSERT_NE(architect, nullptr);
        const game::BossAttack* blueprint = FindBossMove(*architect, kBlueprint);
        ASSERT_NE(blueprint, nullptr);
        // The comparison is strict: with a delay of 2 seconds the move must last more than 2.5,
        // and exactly 2.5 fails.
        EXPECT_GT(blueprint->seconds - kWallsFallingSeconds, blueprint->delay);
    }
}

}  // namespace
