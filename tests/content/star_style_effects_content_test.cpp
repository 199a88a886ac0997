// The shipped ankhor, behemoth, aethelgard and kraken bosses give every attack effect of their
// styles the entry values it reads: without them a column would stand for no time, a trail or a
// fissure burn for a second, a ray or a jet never be measured.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "models/definitions/boss_section.h"
#include "support/boss_content_checks.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::MoveNeed;
using content_testing::SpanishCreatures;

constexpr std::string_view kColoso = "boss_coloso_de_magma";
constexpr std::string_view kProfeta = "boss_profeta_ceniciento";
constexpr std::string_view kHeraldo = "boss_heraldo_del_vacio";
constexpr std::string_view kAstro = "boss_astro_caido";
constexpr std::string_view kOjo = "boss_ojo_abisal";
constexpr std::string_view kKraken = "boss_kraken_abisal";

TEST(StarStyleEffectsContent, EveryEffectFindsTheValuesItReads)
{
    content_testing::ExpectCleanLoad(SpanishCreatures());
    const MoveNeed needs[] = {
        // The fists' and the heart's waves.
        {kColoso, 140, &game::BossAttack::radius, 0.0f},   {kColoso, 140, &game::BossAttack::angle, 0.0f},
        {kColoso, 140, &game::BossAttack::seconds, 0.0f},  {kColoso, 141, &game::BossAttack::radius, 0.0f},
        {kColoso, 141, &game::BossAttack::windup, 0.0f},   {kProfeta, 140, &game::BossAttack::radius, 0.0f},
        {kProfeta, 140, &game::BossAttack::angle, 0.0f},   {kProfeta, 140, &game::BossAttack::seconds, 0.0f},
        {kProfeta, 141, &game::BossAttack::radius, 0.0f},  {kProfeta, 141, &game::BossAttack::windup, 0.0f},
        // The basalt columns.
        {kColoso, 142, &game::BossAttack::pool, 0.0f},     {kColoso, 142, &game::BossAttack::height, 0.0f},
        {kColoso, 142, &game::BossAttack::radius, 0.0f},   {kColoso, 142, &game::BossAttack::damage, 0.0f},
        {kColoso, 142, &game::BossAttack::seconds, 0.0f},  {kProfeta, 142, &game::BossAttack::pool, 0.0f},
        {kProfeta, 142, &game::BossAttack::height, 0.0f},  {kProfeta, 142, &game::BossAttack::radius, 0.0f},
        {kProfeta, 142, &game::BossAttack::damage, 0.0f},  {kProfeta, 142, &game::BossAttack::seconds, 0.0f},
        // The fissures reach past the body's edge (5 blocks a scale) by more than 1.5.
        {kColoso, 143, &game::BossAttack::radius, 5.0f * 1.6f + 1.5f},
        {kColoso, 143, &game::BossAttack::seconds, 0.0f},  {kColoso, 143, &game::BossAttack::damage, 0.0f},
        {kProfeta, 143, &game::BossAttack::radius, 5.0f * 1.3f + 1.5f},
        {kProfeta, 143, &game::BossAttack::seconds, 0.0f}, {kProfeta, 143, &game::BossAttack::damage, 0.0f},
        // The behemoth's trail, grasp and torn arena.
        {kHeraldo, 144, &game::BossAttack::burn, 1.0f},    {kHeraldo, 145, &game::BossAttack::radius, 0.0f},
        {kHeraldo, 145, &game::BossAttack::pull, 0.0f},    {kHeraldo, 147, &game::BossAttack::radius, 0.0f},
        {kHeraldo, 147, &game::BossAttack::seconds, 0.0f}, {kHeraldo, 147, &game::BossAttack::damage, 0.0f},
        // The six-winged boss's breath line, wing rays and safe circle.
        {kAstro, 149, &game::BossAttack::radius, 0.0f},    {kAstro, 151, &game::BossAttack::radius, 0.0f},
        {kAstro, 151, &game::BossAttack::delay, 0.0f},     {kAstro, 152, &game::BossAttack::radius, 0.0f},
        // The kraken's origins and jets.
        {kOjo, 154, &game::BossAttack::radius, 0.0f},      {kOjo, 156, &game::BossAttack::seconds, 0.0f},
        {kOjo, 156, &game::BossAttack::delay, 0.0f},       {kKraken, 154, &game::BossAttack::radius, 0.0f},
        {kKraken, 156, &game::BossAttack::seconds, 0.0f},  {kKraken, 156, &game::BossAttack::delay, 0.0f},
    };
    content_testing::ExpectMoveNeeds(SpanishCreatures(), needs);
}

TEST(StarStyleEffectsContent, CountedEffectsHaveTheirCountsAndTheCollapseRoomBeyondItsCircle)
{
    struct Counted {
        std::string_view boss;
        std::uint8_t move;
        std::uint32_t least;
    };
    const Counted counted[] = {{kColoso, 142, 2},  {kProfeta, 142, 2}, {kColoso, 143, 2}, {kProfeta, 143, 2},
                               {kHeraldo, 147, 3}, {kOjo, 156, 1},     {kKraken, 156, 1}};
    for (const Counted& c : counted) {
        SCOPED_TRACE(std::string(c.boss) + " move " + std::to_string(c.move));
        if (const game::BossAttack* attack = content_testing::FindNeededMove(SpanishCreatures(), {c.boss, c.move})) {
            EXPECT_GE(attack->count, c.least);
        }
    }
    if (const game::BossAttack* collapse = content_testing::FindNeededMove(SpanishCreatures(), {kAstro, 152})) {
        EXPECT_GT(collapse->max, collapse->radius + 2.0f);
    }
}

}  // namespace
