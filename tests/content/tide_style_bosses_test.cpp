// The sea king, the feathered serpent and the glacial mammoth of the data folder, read as
// start-up reads the creature folders: each move whose effects read its entry (the bands of
// the current, the wave and the wake, the guard's flanks, the tusks' sweep, the frost blow and
// the crust shaken off) finds it, with a value that shows something.

#include <gtest/gtest.h>

#include "support/boss_content_checks.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::MoveNeed;
using content_testing::SpanishCreatures;

constexpr std::uint8_t kMuster = 44, kCurrent = 80, kTidalWave = 81, kFlyby = 83, kTusks = 86, kFrostBlow = 88,
                       kShakeOff = 89;

TEST(TideStyleBosses, EveryEffectFindsTheEntryItReads)
{
    content_testing::ExpectCleanLoad(SpanishCreatures());
    const MoveNeed needs[] = {
        {"boss_chaman_escamado", kMuster, &game::BossAttack::seconds, 0.0f},
        {"boss_chaman_escamado", kCurrent, &game::BossAttack::radius, 1.0f},
        {"boss_chaman_escamado", kCurrent, &game::BossAttack::push, 0.0f},
        {"boss_chaman_escamado", kTidalWave, &game::BossAttack::radius, 1.0f},
        {"boss_chaman_escamado", kTidalWave, &game::BossAttack::push, 0.0f},
        {"boss_serpiente_emplumada", kFlyby, &game::BossAttack::radius, 0.0f},
        {"boss_serpiente_emplumada", kFlyby, &game::BossAttack::push, 0.0f},
        {"boss_mamut_glacial", kTusks, &game::BossAttack::radius, 0.0f},
        {"boss_mamut_glacial", kFrostBlow, &game::BossAttack::radius, 0.0f},
        {"boss_mamut_glacial", kFrostBlow, &game::BossAttack::angle, 0.0f},
        {"boss_mamut_glacial", kShakeOff, &game::BossAttack::radius, 0.0f},
    };
    content_testing::ExpectMoveNeeds(SpanishCreatures(), needs);
    const game::CreatureSpecies* king = SpanishCreatures().Find("boss_chaman_escamado");
    ASSERT_NE(king, nullptr);
    const game::BossAttack* muster = content_testing::FindBossMove(*king, kMuster);
    ASSERT_NE(muster, nullptr);
    EXPECT_GE(muster->count, 1u);
    EXPECT_LE(muster->count, 4u) << "the guard stands on at most four flanks";
}

}  // namespace
