// The jade idol and the tide serpent, read as start-up reads the creature folders: each loads
// with no problem line as a swimming boss of its style, with the keys its script acts on and
// English texts.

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

using content_testing::FindBossMove;
using LoadedCreatures = content_testing::ShippedCreatures;

const LoadedCreatures& Spanish() { return content_testing::SpanishCreatures(); }

constexpr std::uint8_t kLurk = 54, kJaw = 55, kBreakout = 57, kTailLash = 58, kClaws = 65, kGaze = 66,
                       kSerpents = 67, kSong = 68;
constexpr std::uint8_t kGorgona = 7, kEscila = 4;

struct SeaBossRow {
    std::string_view id;
    std::uint8_t style;
    std::vector<std::uint8_t> moves;  // each at least once
    std::string_view englishName;
};

const std::vector<SeaBossRow>& Rows()
{
    static const std::vector<SeaBossRow> rows = {
        {"boss_idolo_de_jade", kGorgona, {kSong, kGaze, kSerpents, kClaws}, "Jade idol"},
        {"boss_serpiente_de_las_mareas", kEscila, {kJaw, kLurk, kBreakout, kTailLash}, "Tide serpent"},
    };
    return rows;
}

TEST(HoleAndSongSeaBosses, LoadAsSwimmingBossesOfTheirStyle)
{
    content_testing::ExpectCleanLoad(Spanish());
    content_testing::ForEachBoss(Spanish(), Rows(), [&](const SeaBossRow& row, const game::CreatureSpecies& boss) {
        content_testing::ExpectBossBasics(boss, row.style, 1);
        content_testing::ExpectHasMoves(boss, row.moves);
        EXPECT_EQ(boss.movementType, game::MovementType::kWater);
        EXPECT_EQ(boss.style, game::BodyStyle::kSwim);
        content_testing::ExpectBone(boss, game::BoneId::kHead);
    });
}

// The gaze turns to stone only with a reach, a cone and a time; the song can be broken; the
// serpents bite in a band the gorgon keeps; the lurker's strike reaches out of its hole and its
// breakout waits for the second phase.
TEST(HoleAndSongSeaBosses, EveryMoveHasWhatItsScriptActsOn)
{
    const game::CreatureSpecies* idol = Spanish().Find("boss_idolo_de_jade");
    ASSERT_NE(idol, nullptr);
    const game::BossAttack* gaze = FindBossMove(*idol, kGaze);
    ASSERT_NE(gaze, nullptr);
    EXPECT_GT(gaze->radius, 6.0f);
    EXPECT_GT(gaze->angle, 5.0f);
    EXPECT_GT(gaze->stun, 0.5f);
    const game::BossAttack* song = FindBossMove(*idol, kSong);
    ASSERT_NE(song, nullptr);
    EXPECT_GT(song->radius, 6.0f);
    EXPECT_GT(song->escape, 0.0f);
    const game::BossAttack* serpents = FindBossMove(*idol, kSerpents);
    ASSERT_NE(serpents, nullptr);
    EXPECT_LT(serpents->min, serpents->max);

    const game::CreatureSpecies* serpent = Spanish().Find("boss_serpiente_de_las_mareas");
    ASSERT_NE(serpent, nullptr);
    const game::BossAttack* lurk = FindBossMove(*serpent, kLurk);
    ASSERT_NE(lurk, nullptr);
    EXPECT_GT(lurk->radius, 2.0f);
    EXPECT_LT(lurk->min, lurk->max);
    ASSERT_NE(FindBossMove(*serpent, kBreakout), nullptr);
    EXPECT_EQ(FindBossMove(*serpent, kBreakout)->from, 1);
    ASSERT_NE(FindBossMove(*serpent, kJaw), nullptr);
    EXPECT_GT(FindBossMove(*serpent, kJaw)->seconds, 0.5f);
}

TEST(HoleAndSongSeaBosses, ReadInEnglish)
{
    const LoadedCreatures english = content_testing::EnglishCreatures();
    for (const SeaBossRow& row : Rows())
        content_testing::ExpectEnglishBoss(english, Spanish(), row.id, row.englishName);
}

}  // namespace
