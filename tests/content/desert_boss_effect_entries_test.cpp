// The gorgons, the mud drowned and the sun priest of the data folder carry the attack entries
// their attack effects read: the song's reach and pull, the serpents' count, the haze's and the
// mud hands' reach, the beam's fan, fire and damage, the scarabs' count, life and bite, and the
// storm's reach and push. Without them the effects fall back, or (the sun priest's) do nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "models/definitions/boss_section.h"
#include "support/boss_content_checks.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::MoveNeed;

constexpr std::uint8_t kSerpents = 67, kSong = 68, kMudHands = 70, kCloud = 71, kSunbeam = 74, kSandstorm = 76,
                       kScarabs = 77;

constexpr std::string_view kDrownedIdol = "boss_idolo_anegado";
constexpr std::string_view kJadeIdol = "boss_idolo_de_jade";
constexpr std::string_view kMudDrowned = "boss_ahogado_del_lodo";
constexpr std::string_view kSunPriest = "boss_sumo_sacerdote_solar";

const content_testing::ShippedCreatures& Spanish() { return content_testing::SpanishCreatures(); }

TEST(DesertBossEffectEntries, EveryEffectFindsTheEntryItReads)
{
    content_testing::ExpectCleanLoad(Spanish());
    const MoveNeed needs[] = {
        {kDrownedIdol, kSong, &game::BossAttack::radius, 1.2f},  // the pull starts 1.2 blocks out
        {kDrownedIdol, kSong, &game::BossAttack::pull, 0.0f},
        {kJadeIdol, kSong, &game::BossAttack::radius, 1.2f},
        {kJadeIdol, kSong, &game::BossAttack::pull, 0.0f},
        {kMudDrowned, kCloud, &game::BossAttack::radius, 0.3f},  // the haze starts 0.3 blocks out
        {kMudDrowned, kMudHands, &game::BossAttack::radius, 0.0f},
        {kSunPriest, kSunbeam, &game::BossAttack::angle, 0.0f},
        {kSunPriest, kSunbeam, &game::BossAttack::burn, 0.0f},
        {kSunPriest, kSunbeam, &game::BossAttack::damage, 0.0f},
        {kSunPriest, kScarabs, &game::BossAttack::seconds, 0.5f},  // each lives its seconds ± 0.5
        {kSunPriest, kScarabs, &game::BossAttack::damage, 0.0f},
        {kSunPriest, kSandstorm, &game::BossAttack::radius, 1.5f},  // the sand flies from 1.5 blocks out
        {kSunPriest, kSandstorm, &game::BossAttack::push, 0.0f},
    };
    content_testing::ExpectMoveNeeds(Spanish(), needs);
}

TEST(DesertBossEffectEntries, TheCountedEffectsCountWithinWhatTheyShow)
{
    struct Counted {
        std::string_view boss;
        std::uint8_t move;
        std::uint32_t most;  // more are not shown
    };
    const Counted counted[] = {
        {kDrownedIdol, kSerpents, 6},
        {kJadeIdol, kSerpents, 6},
        {kSunPriest, kScarabs, 12},
    };
    for (const Counted& c : counted) {
        SCOPED_TRACE(std::string(c.boss) + " move " + std::to_string(c.move));
        if (const game::BossAttack* entry = content_testing::FindNeededMove(Spanish(), {c.boss, c.move})) {
            EXPECT_GE(entry->count, 1u);
            EXPECT_LE(entry->count, c.most);
        }
    }
}

}  // namespace
