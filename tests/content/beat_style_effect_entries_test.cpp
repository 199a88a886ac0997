// The shipped bell, blood caster, trident, dwarf king and magnet bosses carry the entries their
// attack effects read: every effect finds its move with a value that makes it show or act.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/boss_content_checks.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::MoveNeed;
using content_testing::SpanishCreatures;

// Checks that the shipped bosses' attack entries give their effects usable numbers. Attacks are
// known by number and bosses are grouped in pairs. The first test expands each pair and field into
// one need per boss and hands the list to a shared checker; the second looks entries up itself,
// for counts and for a share that must stay within bounds.
constexpr std::uint8_t kToll = 108, kStaff = 109, kTempo = 110, kOrbs = 112, kCircle = 113, kSacrifice = 114,
                       kTrident = 116, kRays = 118, kWhirlpools = 119, kExcavate = 121, kShrapnel = 122,
                       kSeismic = 123, kMagnet = 165;

// These arrays are bound as references to exactly two names, so a third name in one would not
// compile where it is used.
constexpr const char* kBells[] = {"boss_carillon_de_amatista", "boss_reina_de_cristal"};
constexpr const char* kCasters[] = {"boss_sacerdotisa_de_sangre", "boss_sacerdote_del_nucleo"};
constexpr const char* kColossi[] = {"boss_coloso_del_tridente", "boss_rey_de_las_mareas"};
constexpr const char* kKings[] = {"boss_rey_kobold", "boss_maestro_forjador"};
constexpr const char* kMagnets[] = {"boss_golem_imantado", "boss_coloso_imantado"};

TEST(BeatStyleEffectEntries, EveryEffectFindsItsEntryWithAValueThatActs)
{
    std::vector<MoveNeed> needs;
    // One call adds a need for each boss of the pair. The member pointer lets a single lambda
    // cover every float field, from radius to delay.
    const auto need = [&](const char* const (&bosses)[2], std::uint8_t move, float game::BossAttack::*field,
                          float above) {
        for (const char* boss : bosses) needs.push_back({boss, move, field, above});
    };
    need(kBells, kToll, &game::BossAttack::radius, 0.0f);      // the client's wave ring
    need(kBells, kTempo, &game::BossAttack::seconds, 0.0f);    // the tolls that fit
    need(kCasters, kCircle, &game::BossAttack::radius, 0.0f);  // the traced circle
    need(kCasters, kSacrifice, &game::BossAttack::seconds, 0.0f);
    need(kColossi, kTrident, &game::BossAttack::radius, 0.0f);
    // A need carries one field, so the rays take three here; their count is checked in the next
    // test.
    need(kColossi, kRays, &game::BossAttack::radius, 5.5f);  // room for at least one piece
    need(kColossi, kRays, &game::BossAttack::burn, 0.0f);
    need(kColossi, kRays, &game::BossAttack::damage, 0.0f);
    need(kColossi, kWhirlpools, &game::BossAttack::seconds, 0.0f);
    need(kColossi, kWhirlpools, &game::BossAttack::radius, 0.0f);
    need(kColossi, kWhirlpools, &game::BossAttack::pull, 0.0f);
    need(kColossi, kWhirlpools, &game::BossAttack::damage, 0.0f);
    need(kKings, kExcavate, &game::BossAttack::radius, 0.0f);
    need(kKings, kShrapnel, &game::BossAttack::delay, 0.0f);
    need(kKings, kSeismic, &game::BossAttack::seconds, 0.0f);
    need(kMagnets, kMagnet, &game::BossAttack::radius, 1.5f);  // a zone reaching past its dead centre
    need(kMagnets, kMagnet, &game::BossAttack::pull, 0.0f);
    // Checked before the needs, so a bad load shows ahead of the missing moves it could cause.
    content_testing::ExpectCleanLoad(SpanishCreatures());
    content_testing::ExpectMoveNeeds(SpanishCreatures(), needs);
}

TEST(BeatStyleEffectEntries, TheCountedEffectsHaveTheirCountAndTheMagnetsShareIsAShare)
{
    struct Counted {
        // A reference to the array keeps its length, which the range-for below needs to visit both
        // names.
        const char* const (&bosses)[2];
        std::uint8_t move;
    };
    const Counted counted[] = {{kBells, kStaff},  {kBells, kTempo},   {kCasters, kOrbs},  {kColossi, kRays},
                               {kColossi, kWhirlpools}, {kKings, kShrapnel}, {kKings, kSeismic}};
    for (const Counted& c : counted) {
        for (const char* boss : c.bosses) {
            SCOPED_TRACE(std::string(boss) + " move " + std::to_string(c.move));
            // Only boss and move are given; the need's other members keep their defaults. The
            // result is tested for null before count is read.
            const game::BossAttack* entry = content_testing::FindNeededMove(SpanishCreatures(), {boss, c.move});
            if (entry != nullptr) {
                EXPECT_GE(entry->count, 1u);
            }
        }
    }
    for (const char* boss : kMagnets) {
        SCOPED_TRACE(boss);
        const game::BossAttack* magnet = content_testing::FindNeededMove(SpanishCreatures(), {boss, kMagnet});
        if (magnet != nullptr) {
            // Both ends are allowed: 0 and 1 pass, 1.01 fails.
            EXPECT_GE(magnet->chance, 0.0f);
            EXPECT_LE(magnet->chance, 1.0f);
        }
    }
}

}  // namespace
