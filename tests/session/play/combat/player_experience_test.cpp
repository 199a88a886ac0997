/*
 * Pins how an experience award and a mana payment change the player. The arithmetic is tested on
 * plain values, while awards run through GrantPlayerXp on a whole CombatSession and are read back
 * from the curve, the hero record, the goal journal, the HUD and the particles. An award leaves
 * its sound as a request in session.upkeep.sounds, so PlaySoundRequests has to hand it to the
 * offline engine before the playing sounds are counted.
 */
#include "session/play/combat/player_experience.h"

#include <gtest/gtest.h>

#include "session/kill_fixture.h"
#include "session/offline_audio.h"
#include "session/view/sound/sound_request_drain.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/state/hud/hud_messages.h"

namespace {

using kill_testing::CombatSession;

TEST(PlayerExperience, TheBonusesMultiplyAndRoundTiesToEven)
{
    struct Case {
        std::uint64_t amount;
        float race;
        float skill;
        std::uint64_t granted;
    };
    // The bonuses multiply: 100 × 1.5 × 1.2 = 180, where adding them would give 170. The tie at
    // 4.5 goes down to 4 and the one at 7.5 up to 8, which rounding half up would not do.
    const Case cases[] = {
        {100, 0.0f, 0.0f, 100}, {100, 0.5f, 0.2f, 180}, {5, 0.5f, 0.0f, 8} /* 7.5 */,
        {3, 0.5f, 0.0f, 4} /* 4.5 */, {0, 0.5f, 0.5f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BonusedXp(c.amount, c.race, c.skill), c.granted) << c.amount << " " << c.race;
    }
}

TEST(PlayerExperience, AnAwardOfNothingTouchesNothing)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    GrantPlayerXp(CombatWorldOf(session), 0);
    EXPECT_EQ(session.hud.xpGainTimer, 0.0f);
    EXPECT_EQ(session.combat.xpEarned, 0u);
    EXPECT_TRUE(session.character.hero.goals.journal.empty());
    EXPECT_EQ(session.character.hero.goals.changes, 0u);
}

TEST(PlayerExperience, TwoLevelsAtOnceRingAndSoundOnceAndRenewTheStats)
{
    audio_testing::OfflineAudio offline;
    CombatSession fixture;
    GameSession& session = fixture.session;
    // With no race bonus and no skills the award arrives unscaled, so the remainder of 1 below can
    // be checked exactly.
    fixture.races.races.front().traits[game::kTraitXpBonus] = 0.0f;
    session.character.skills.byTree.clear();
    // A marker value: any recomputed maximum is expected to lie above it.
    session.player.playerCombat.maxHealth = 1.0f;

    // The cost of levels 1 to 2 and 2 to 3 together; the extra point must stay on the curve at
    // level 3.
    const std::uint64_t twoLevels = game::XpToNextLevel(1, fixture.xpRules) + game::XpToNextLevel(2, fixture.xpRules);
    GrantPlayerXp(CombatWorldOf(session), twoLevels + 1);
    PlaySoundRequests(offline.Engine(), session.upkeep.sounds);
    EXPECT_EQ(session.character.state.experienceCurve.level, 3);
    EXPECT_EQ(session.character.state.experienceCurve.xp, 1u);
    EXPECT_EQ(session.character.hero.level, 3) << "the hero record follows";
    EXPECT_EQ(session.character.hero.highestLevel, 3);
    EXPECT_EQ(session.character.hero.goals.journal["level:player"], 3u);
    // Two levels count as one change, because the journal takes the level reached and not each
    // step.
    EXPECT_EQ(session.character.hero.goals.changes, 1u);
    EXPECT_EQ(offline.Playing(audio::kSoundLevelUp), 1u);
    EXPECT_GT(session.hud.levelUpTimer, 0.0f);
    // No particle step runs between the two awards, so an unchanged size later means no second
    // ring.
    const std::size_t ring = session.spells.local.particles.size();
    EXPECT_GT(ring, 0u) << "the ring rises round the player";
    EXPECT_GT(session.player.playerCombat.maxHealth, 1.0f) << "the level's stats replaced the old ones";

    GrantPlayerXp(CombatWorldOf(session), 1);
    PlaySoundRequests(offline.Engine(), session.upkeep.sounds);
    EXPECT_EQ(offline.Playing(audio::kSoundLevelUp), 1u) << "no level, no sound";
    EXPECT_EQ(session.spells.local.particles.size(), ring) << "and no ring";
    EXPECT_EQ(session.character.hero.goals.changes, 1u) << "the level counter did not move";
}

TEST(PlayerExperience, ADeadPlayerKeepsHisStatsWhenHeLevels)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    session.player.playerDead = true;
    session.player.playerCombat.maxHealth = 1.0f;
    GrantPlayerXp(CombatWorldOf(session), game::XpToNextLevel(1, fixture.xpRules));
    EXPECT_EQ(session.character.state.experienceCurve.level, 2);
    EXPECT_FLOAT_EQ(session.player.playerCombat.maxHealth, 1.0f);
}

TEST(PlayerExperience, ManaIsPaidLessTheCappedReductionAndTheRefusalShowsOnceInThreeSeconds)
{
    struct Case {
        float reduction;
        float cost;
        float mana;
        bool paid;
        float left;
    };
    // First row: 10 × (1 − 0.8) = 2 is spent, so 5 leaves 3. At the full 0.9 it would leave 4.
    const Case cases[] = {
        {0.9f, 10.0f, 5.0f, true, 3.0f},       // the reduction stops at 0.8: 2 spent
        {0.0f, 10.0f, 9.99995f, true, 0.0f},   // within the slack: paid, never below 0
        {0.0f, 0.0f, 1.0f, true, 1.0f},        // free
        {-0.5f, 10.0f, 12.0f, true, 2.0f},     // a negative reduction counts as none
        {0.0f, 10.0f, 9.0f, false, 9.0f},
    };
    for (const Case& c : cases) {
        float mana = c.mana;
        float cooldown = 0.0f;
        HudMessageList messages;
        game::StatBlock equipment{};
        equipment[game::StatId::kSpellCost] = c.reduction;
        // The purse works on the caller's variables, which is why mana can be read after the call.
        EXPECT_EQ(SpendMana(ManaPurse{mana, cooldown, messages}, equipment, c.cost), c.paid) << c.reduction;
        EXPECT_NEAR(mana, c.left, 1e-4f) << c.reduction;
    }

    float mana = 1.0f;
    float cooldown = 0.0f;
    HudMessageList messages;
    const game::StatBlock none{};
    EXPECT_FALSE(SpendMana(ManaPurse{mana, cooldown, messages}, none, 10.0f));
    // No time passes between the refusals, so the cooldown of the first still holds back a second
    // message.
    EXPECT_FALSE(SpendMana(ManaPurse{mana, cooldown, messages}, none, 10.0f));
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries.front().text, "Sin maná suficiente");
    EXPECT_FLOAT_EQ(cooldown, 3.0f);
}

}  // namespace
