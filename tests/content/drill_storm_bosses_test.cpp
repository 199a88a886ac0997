// The kobold king and the storm knight as start-up reads them: each loads with no problem line
// as the boss kind whose scripts play it, with the moves of that kind and what each script acts
// on, and with English texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"
#include "support/boss_content_checks.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::BossMove;
using content_testing::MoveNeed;
using content_testing::ShippedCreatures;
using content_testing::SpanishCreatures;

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
    content_testing::ExpectCleanLoad(SpanishCreatures());
    content_testing::ForEachBoss(SpanishCreatures(), Bosses(),
        [&](const BossRow& row, const game::CreatureSpecies& boss) {
        content_testing::ExpectBossShape(boss, row.kind, row.moves);
        // The drill and the halberd hang from the right hand: without it the drill never hits.
        content_testing::ExpectBone(boss, game::BoneId::kHandR);
    });
}

// Values at or below these leave a move doing nothing: a charge that goes nowhere, a tunnel that
// throws nobody up, shells or waves that reach no one, a spark or a triangle of no size.
TEST(DrillStormBosses, EveryMoveHasWhatItsScriptActsOn)
{
    const MoveNeed needs[] = {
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
    content_testing::ExpectMoveNeeds(SpanishCreatures(), needs);
    const BossMove ranged[] = {
        {"boss_rey_kobold", 120}, {"boss_rey_kobold", 121}, {"boss_rey_kobold", 122},
        {"boss_caballero_de_la_tormenta", 137}};
    content_testing::ExpectRangedMoves(SpanishCreatures(), ranged);
}

TEST(DrillStormBosses, ReadInEnglish)
{
    const ShippedCreatures english = content_testing::EnglishCreatures();
    for (const BossRow& row : Bosses())
        content_testing::ExpectEnglishBoss(english, SpanishCreatures(), row.id, row.englishName);
}

}  // namespace
