// The shipped bosses of the four sky styles carry an entry for every attack whose effects read
// one, with the keys those effects need, and load without a problem line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "models/definitions/boss_section.h"
#include "support/shipped_creatures.h"

namespace {

using content_testing::FindBossMove;
using content_testing::SpanishCreatures;

struct StyleRow {
    std::string_view style;
    std::uint8_t dungeon;  // the style's animation set
    std::vector<std::uint8_t> moves;  // the attacks whose effects read their entry
};

TEST(SkyStyleBosses, EveryEffectRowFindsItsEntry)
{
    const auto& loaded = SpanishCreatures();
    EXPECT_TRUE(loaded.problems.empty()) << loaded.problems.front();
    const StyleRow rows[] = {
        {"zephyros", 21, {125, 126, 127}},  // the well's motes, the tornadoes' pull, the meteors
        {"ouroboros", 22, {131}},           // the rock rain
        {"karybdis", 23, {133, 134, 135}},  // the gulp, the maelstrom, the crown's bolts
        {"thorkael", 24, {138, 139}},       // the coils and their fences, the javelins
    };
    for (const StyleRow& row : rows) {
        std::size_t bosses = 0;
        for (const game::CreatureSpecies& species : loaded.species) {
            if (species.dungeon != row.dungeon) continue;
            ++bosses;
            for (const std::uint8_t move : row.moves) {
                EXPECT_NE(FindBossMove(species, move), nullptr) << species.id << " move " << int(move);
            }
        }
        EXPECT_GT(bosses, 0u) << row.style;
    }
}

TEST(SkyStyleBosses, TheCoilsLeaveLastingFencesAndTheGulpDrinksThroughItsCone)
{
    const auto& loaded = SpanishCreatures();
    for (const std::string_view id : {"boss_senor_del_canon", "boss_caballero_de_la_tormenta"}) {
        const game::CreatureSpecies* species = loaded.Find(id);
        ASSERT_NE(species, nullptr) << id;
        const game::BossAttack* coils = FindBossMove(*species, 138);
        ASSERT_NE(coils, nullptr) << id;
        EXPECT_GE(coils->count, 2u) << id;
        EXPECT_GE(coils->seconds, 3.0f) << id << ": a fence stands while the boss hops on";
    }
    for (const std::string_view id : {"boss_leviatan_del_remolino", "boss_reina_del_remolino"}) {
        const game::CreatureSpecies* species = loaded.Find(id);
        ASSERT_NE(species, nullptr) << id;
        const game::BossAttack* gulp = FindBossMove(*species, 133);
        ASSERT_NE(gulp, nullptr) << id;
        EXPECT_FLOAT_EQ(gulp->angle, 60.0f) << id;
        EXPECT_FLOAT_EQ(gulp->pull, 6.0f) << id;
    }
}

}  // namespace
