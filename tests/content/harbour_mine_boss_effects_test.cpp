// The shipped pirate captain, hole lurker, golem overseer and excavators carry the entries their
// attack effects read, with values that leave each effect something to show or do.
#include <gtest/gtest.h>

#include <cstdint>

#include "models/definitions/boss_section.h"
#include "support/boss_content_checks.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::MoveNeed;

// Move numbers as the boss entries carry them. The cannons appear only in the count check at the
// end of the test.
constexpr std::uint8_t kCannons = 51, kWhirlpools = 52, kTailLash = 58, kPick = 59, kCart = 60, kRam = 62,
                       kSteam = 63, kFrenzy = 64;

TEST(HarbourMineBossEffects, EveryEffectFindsItsEntry)
{
    // A clean load is checked first, so a file that failed to read shows up as such and not only
    // as missing moves.
    const content_testing::ShippedCreatures& loaded = content_testing::SpanishCreatures();
    content_testing::ExpectCleanLoad(loaded);
    // Each row names a boss, a move, a pointer to the field to look at and a bound for it, so one
    // table covers several fields.
    const MoveNeed needs[] = {
        // The whirlpools last, reach and drag; their damage may be light but not nothing.
        {"boss_capitan_de_la_niebla", kWhirlpools, &game::BossAttack::seconds, 2.0f},
        {"boss_capitan_de_la_niebla", kWhirlpools, &game::BossAttack::radius, 1.0f},
        {"boss_capitan_de_la_niebla", kWhirlpools, &game::BossAttack::pull, 0.0f},
        {"boss_capitan_de_la_niebla", kWhirlpools, &game::BossAttack::damage, 0.0f},
        {"boss_serpiente_de_las_mareas", kTailLash, &game::BossAttack::radius, 1.0f},
        {"boss_golem_capataz", kPick, &game::BossAttack::radius, 0.5f},
        {"boss_golem_capataz", kCart, &game::BossAttack::max, 1.0f},
        {"boss_golem_capataz", kRam, &game::BossAttack::max, 1.0f},
        {"boss_excavadora_de_vapor", kCart, &game::BossAttack::max, 1.0f},
        {"boss_excavadora_de_vapor", kRam, &game::BossAttack::max, 1.0f},
        {"boss_excavadora_de_vapor", kSteam, &game::BossAttack::radius, 1.0f},
        {"boss_excavadora_de_vapor", kFrenzy, &game::BossAttack::radius, 0.5f},
        {"boss_maquinista_kobold", kRam, &game::BossAttack::max, 1.0f},
        {"boss_maquinista_kobold", kSteam, &game::BossAttack::radius, 1.0f},
        {"boss_maquinista_kobold", kFrenzy, &game::BossAttack::radius, 0.5f},
    };
    content_testing::ExpectMoveNeeds(loaded, needs);
    // The count is compared as a whole number, apart from the table with its float bounds.
    for (const auto& [boss, move] : {std::pair{"boss_capitan_de_la_niebla", kWhirlpools},
                                     std::pair{"boss_capitan_de_la_niebla", kCannons}}) {
        const game::BossAttack* entry = content_testing::FindNeededMove(loaded, {boss, move});
        // Fatal, because the entry is dereferenced on the next line.
        ASSERT_NE(entry, nullptr);
        // Widened to int, since a std::uint8_t would print as a character.
        EXPECT_GE(entry->count, 1u) << boss << " move " << int{move};
    }
}

}  // namespace
