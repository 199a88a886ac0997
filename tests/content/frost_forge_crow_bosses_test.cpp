// The glacial mammoth, the lord of the forge and the crow queen as start-up reads them: each
// loads with no problem line as the boss kind whose scripts play it, with the moves of that
// kind and what each script acts on, and with English texts.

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
    content_testing::ExpectCleanLoad(SpanishCreatures());
    content_testing::ForEachBoss(SpanishCreatures(), Bosses(),
        [&](const BossRow& row, const game::CreatureSpecies& boss) {
        content_testing::ExpectBossShape(boss, row.kind, row.moves);
        EXPECT_EQ(boss.boss.breakRoom, row.breakRoom);
        content_testing::ExpectBone(boss, game::BoneId::kHead);
    });
}

// Values at or below these leave a move doing nothing: a freeze or a scald of no time, a stampede
// or crows with no room between their least and greatest distance, a drain nobody can cut, a
// hammer arm that reaches nowhere.
TEST(FrostForgeCrowBosses, EveryMoveHasWhatItsScriptActsOn)
{
    const MoveNeed needs[] = {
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
    content_testing::ExpectMoveNeeds(SpanishCreatures(), needs);
    const BossMove ranged[] = {{"boss_mamut_glacial", 90}, {"boss_mamut_glacial", 88}, {"boss_reina_cuervo", 97}};
    content_testing::ExpectRangedMoves(SpanishCreatures(), ranged);
    const game::CreatureSpecies* smith = SpanishCreatures().Find("boss_senor_de_la_forja");
    ASSERT_NE(smith, nullptr);
    SCOPED_TRACE("the hammer's hand");
    content_testing::ExpectBone(*smith, game::BoneId::kHandR);
}

TEST(FrostForgeCrowBosses, ReadInEnglish)
{
    const ShippedCreatures english = content_testing::EnglishCreatures();
    for (const BossRow& row : Bosses())
        content_testing::ExpectEnglishBoss(english, SpanishCreatures(), row.id, row.englishName);
}

}  // namespace
