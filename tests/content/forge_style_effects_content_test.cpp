// The shipped lord of the forge, column guardian, crow queen, bone drake and abyssal leviathan
// give the attack effects of their styles what they read: each effect's entry is there with
// the values it is tuned by, and the files load with no problem line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "models/definitions/boss_section.h"
#include "support/boss_content_checks.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::BossMove;
using content_testing::MoveNeed;
using content_testing::SpanishCreatures;

constexpr std::uint8_t kHammer = 91;
constexpr std::uint8_t kAnvil = 92;
constexpr std::uint8_t kLava = 95;
constexpr std::uint8_t kScythe = 96;
constexpr std::uint8_t kCrows = 97;
constexpr std::uint8_t kBloodMark = 98;
constexpr std::uint8_t kFlock = 99;
constexpr std::uint8_t kBoneWalls = 102;
constexpr std::uint8_t kCausticAsh = 103;
constexpr std::uint8_t kShards = 106;
constexpr std::uint8_t kSwallow = 107;

TEST(ForgeStyleEffectsContent, EveryEffectFindsItsEntryWithTheValuesItReads)
{
    content_testing::ExpectCleanLoad(SpanishCreatures());
    // Values at or below these leave an effect doing nothing: a crater that never burns, a
    // pool or a wall of no size or time, a pull of nobody.
    const MoveNeed needs[] = {
        {"boss_senor_de_la_forja", kHammer, &game::BossAttack::radius, 0.0f},
        {"boss_senor_de_la_forja", kHammer, &game::BossAttack::burn, 0.0f},
        {"boss_senor_de_la_forja", kHammer, &game::BossAttack::damage, 0.0f},
        {"boss_senor_de_la_forja", kLava, &game::BossAttack::radius, 0.0f},
        {"boss_senor_de_la_forja", kLava, &game::BossAttack::seconds, 0.0f},
        {"boss_senor_de_la_forja", kLava, &game::BossAttack::damage, 0.0f},
        {"boss_guardian_columnata", kHammer, &game::BossAttack::radius, 0.0f},
        {"boss_guardian_columnata", kHammer, &game::BossAttack::burn, 0.0f},
        {"boss_guardian_columnata", kLava, &game::BossAttack::radius, 0.0f},
        {"boss_guardian_columnata", kLava, &game::BossAttack::seconds, 0.0f},
        {"boss_guardian_columnata", kLava, &game::BossAttack::damage, 0.0f},
        {"boss_reina_cuervo", kScythe, &game::BossAttack::radius, 0.0f},
        {"boss_draco_de_hueso", kBoneWalls, &game::BossAttack::radius, 0.0f},
        {"boss_draco_de_hueso", kBoneWalls, &game::BossAttack::push, 0.0f},
        {"boss_draco_de_hueso", kBoneWalls, &game::BossAttack::pool, 0.0f},
        {"boss_draco_de_hueso", kCausticAsh, &game::BossAttack::radius, 0.0f},
        {"boss_draco_de_hueso", kCausticAsh, &game::BossAttack::angle, 0.0f},
        {"boss_draco_de_hueso", kCausticAsh, &game::BossAttack::damage, 0.0f},
        {"boss_draco_de_hueso", kCausticAsh, &game::BossAttack::pool, 0.0f},
        {"boss_leviatan_abisal", kSwallow, &game::BossAttack::radius, 0.0f},
        {"boss_leviatan_abisal", kSwallow, &game::BossAttack::pull, 0.0f},
    };
    content_testing::ExpectMoveNeeds(SpanishCreatures(), needs);
    const BossMove present[] = {{"boss_senor_de_la_forja", kAnvil}, {"boss_guardian_columnata", kAnvil},
                                {"boss_reina_cuervo", kCrows},      {"boss_reina_cuervo", kBloodMark},
                                {"boss_reina_cuervo", kFlock}};
    for (const BossMove& move : present)
        EXPECT_NE(content_testing::FindNeededMove(SpanishCreatures(), move), nullptr) << move.boss;
}

TEST(ForgeStyleEffectsContent, CountsFitTheVolleysAndTheLavaFloorHurtsLessThanABlow)
{
    struct CountRow {
        BossMove move;
        std::uint32_t most;  // the effect uses no more than this many
    };
    const CountRow counts[] = {{{"boss_draco_de_hueso", kCausticAsh}, 8}, {{"boss_leviatan_abisal", kShards}, 12}};
    for (const CountRow& row : counts) {
        const game::BossAttack* entry = content_testing::FindNeededMove(SpanishCreatures(), row.move);
        ASSERT_NE(entry, nullptr) << row.move.boss;
        EXPECT_GE(entry->count, 1u) << row.move.boss;
        EXPECT_LE(entry->count, row.most) << row.move.boss;
    }
    // The pool burns every half second over the whole floor: each tick a small share of a blow.
    for (std::string_view boss : {"boss_senor_de_la_forja", "boss_guardian_columnata"}) {
        const game::BossAttack* lava = content_testing::FindNeededMove(SpanishCreatures(), {boss, kLava});
        ASSERT_NE(lava, nullptr) << boss;
        EXPECT_LE(lava->damage, 0.3f) << boss;
    }
}

}  // namespace
