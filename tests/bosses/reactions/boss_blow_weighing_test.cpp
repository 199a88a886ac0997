/*
 * Checks how much a blow counts on a boss and whether the boss sidesteps it. Each test builds a
 * KindBossScene, adds attack entries, spawns the boss and then writes the state under test
 * straight into it, so no script has to play up to that moment. A multiplier of 0 means the blow
 * has no effect, 1 that it counts once, and the entry's weak value that it struck an exposed spot.
 * The order of the added entries matters, because the running entry and its cool-down are found by
 * index.
 */
#include <gtest/gtest.h>

#include <string>

#include "bosses/boss_fixture.h"
#include "bosses/ground/kind_boss_scene.h"
#include "bosses/reactions/boss_reactions.h"
#include "bosses/geometry/body_points.h"
#include "support/environment_value.h"

namespace {

using bosses_testing::KindBossScene;
using bosses_testing::kBossAt;
using creatures::Creature;

// The boss probe is read once per process: it is on for every test of this program.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

// A negative distance gives a point behind the boss, which is how the cases strike from the rear.
Vector3 Ahead(float distance, float height = 0.0f) { return bosses_testing::AheadOfBoss(distance, height); }

float Multiplier(KindBossScene& w, const Vector3& from)
{
    // The boss is passed by its id, so the scene must have spawned one before this is called.
    return game::BossHitMultiplier(w.scene.creatures, w.Boss().id, from);
}

bool Dodge(KindBossScene& w, const Vector3& from)
{
    // More than a question: when the answer is true the boss has already begun its dodge and the
    // cool-down runs, so a second call meets a changed boss.
    return game::BossDodgeFrontalHit(w.scene.creatures, w.Boss().id, from);
}

bool Logged(const std::string& text) { return bosses_testing::LogLinesWith(text) > 0; }

TEST(BossHitMultiplier, PoseidonsStatuePoseTakesBlowsOnlyAtItsSunOrFromAfar)
{
    KindBossScene w("poseidon_test", 19);
    w.Species().heart = Vector3{0.0f, 40.0f, 0.0f};
    w.Add(117).weak = 3.0f;
    Creature& boss = w.Spawn();
    boss.attackId = 117;
    boss.attackStep = 1;
    // The index of the running entry in the species' list; 117 was added first, so it is 0.
    boss.attackVariant = 0;
    // Taken from the game's own function, so the points below are offsets from the place the
    // multiplier itself measures to.
    const Vector3 sun = game::WeakPointPosition(boss, w.Species());

    EXPECT_FLOAT_EQ(Multiplier(w, Ahead(12.0f)), 3.0f);
    // The line is checked in two pieces, which leaves the distance printed between them open.
    EXPECT_TRUE(Logged("SONDA jefe: poseidon_test golpe al sol del pecho en su pose (x3.0; a "));
    EXPECT_TRUE(Logged("bloques del sol, desde lejos)"));

    EXPECT_FLOAT_EQ(Multiplier(w, Vector3{sun.x, sun.y - 1.0f, sun.z + 2.0f}), 3.0f);  // beside the sun

    // Eight down and three ahead is √(64 + 9), about 8.54, which the log prints as 8.5.
    EXPECT_FLOAT_EQ(Multiplier(w, Vector3{sun.x, sun.y - 8.0f, sun.z + 3.0f}), 0.0f);
    EXPECT_TRUE(Logged("SONDA jefe: poseidon_test en pose de estatua: el golpe le rebota (a 8.5 bloques del sol; "
                       "abajo: hay que subir a su pecho o tirarle desde lejos)"));

    // Level with the sun and nearer than the blow before, yet it rebounds too: at this range a
    // blow from the rear is refused for its side, and the log has to say so.
    EXPECT_FLOAT_EQ(Multiplier(w, Vector3{sun.x, sun.y, sun.z - 7.0f}), 0.0f);
    EXPECT_TRUE(Logged("(a 7.0 bloques del sol; por detrás)"));

    boss.attackStep = 0;  // before the pose settles every blow counts once
    EXPECT_FLOAT_EQ(Multiplier(w, Vector3{sun.x, sun.y - 8.0f, sun.z + 3.0f}), 1.0f);
}

TEST(BossHitMultiplier, EachStyleWeighsBlowsAtItsOwnMoments)
{
    struct Case {
        const char* what;
        std::uint8_t style;
        std::uint8_t giant;
        std::uint8_t entry;  // the move of its one entry (weak 2.5)
        std::uint8_t attack;
        std::uint8_t step;
        Vector3 from;
        float expected;
    };
    // Several rows differ in one thing alone. Styles 5 and 6 share move 61 at step 1, but one is
    // open in front and the other behind. The ram's row runs no attack at all and still expects
    // 2.5, whereas the last row has its entry but another attack running, so the blow counts once.
    const Case cases[] = {
        {"golem of origin: heart in view during its remake", 29, 0, 158, 158, 2, Ahead(3.0f), 2.5f},
        {"van der meer in its mist", 3, 0, 53, 53, 1, Ahead(3.0f), 0.0f},
        {"vorgrath's core bared", 15, 0, 101, 101, 3, Ahead(3.0f), 2.5f},
        {"vorgrath's core from behind", 15, 0, 101, 101, 3, Ahead(-3.0f), 1.0f},
        {"dwarf king digging", 20, 0, 121, 121, 1, Ahead(3.0f), 0.0f},
        {"morrigan among its flock", 14, 0, 99, 99, 1, Ahead(3.0f), 0.0f},
        {"morkath in its cloud", 8, 0, 71, 71, 1, Ahead(3.0f), 0.0f},
        {"triton king without its trident", 10, 0, 79, 79, 2, Ahead(3.0f), 2.5f},
        {"supervisor's talisman in front", 5, 0, 61, 61, 1, Ahead(3.0f), 2.5f},
        {"supervisor overheating, struck from behind", 5, 0, 61, 61, 1, Ahead(-3.0f), 1.0f},
        {"excavator's boiler door behind", 6, 0, 61, 61, 1, Ahead(-3.0f), 2.5f},
        {"excavator's ram from behind at any moment", 6, 0, 62, 0, 0, Ahead(-3.0f), 2.5f},
        {"any boss disarmed", 0, 0, 45, 45, 1, Ahead(-3.0f), 2.5f},
        {"a giant's heart after its smash", 0, 1, 29, 29, 2, Ahead(3.0f), 2.5f},
        {"a giant's smash struck from behind", 0, 1, 29, 29, 2, Ahead(-3.0f), 1.0f},
        {"no moment of its style", 19, 0, 117, 1, 0, Ahead(3.0f), 1.0f},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so that no attack state or entry is carried into the next.
        KindBossScene w("style_boss", c.style);
        w.Species().giant = c.giant;
        w.Add(c.entry).weak = 2.5f;
        Creature& boss = w.Spawn();
        boss.attackId = c.attack;
        boss.attackStep = c.step;
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(Multiplier(w, c.from), c.expected);
    }
}

TEST(BossHitMultiplier, ObsidianReboundsFromEverySideButHidesNoHeartFromBehind)
{
    KindBossScene w("golem_origen_test", 29);
    w.Add(158).weak = 4.0f;
    Creature& boss = w.Spawn();
    boss.attackId = 158;
    boss.attackStep = 2;
    // Two fields hold the element: the counter says which one it is and the clock how long it
    // lasts. The bared heart in front still takes 4.0 while the obsidian is on.
    boss.boss.kindCounter = 1;  // obsidian
    boss.boss.kindClock = 3.0f;
    EXPECT_FLOAT_EQ(Multiplier(w, Ahead(3.0f)), 4.0f);
    EXPECT_FLOAT_EQ(Multiplier(w, Ahead(-3.0f)), 0.0f);
    EXPECT_TRUE(Logged("SONDA jefe: golem_origen_test es de obsidiana: el golpe rebota"));
    // The counter stays at 1, so the clock alone has to end the rebound.
    boss.boss.kindClock = 0.0f;  // the element has worn off
    EXPECT_FLOAT_EQ(Multiplier(w, Ahead(-3.0f)), 1.0f);
}

TEST(BossHitMultiplier, ABlowOnNoLivingBossCountsOnce)
{
    KindBossScene w("gone_boss", 3);
    w.Add(53);
    Creature& boss = w.Spawn();
    boss.attackId = 53;
    boss.attackStep = 1;
    // Attack 53 at step 1 gives 0 on a waking boss of this style, so the 1 expected here shows
    // that a boss not awake is left out before its style is weighed.
    boss.awake = 0;
    EXPECT_FLOAT_EQ(Multiplier(w, Ahead(2.0f)), 1.0f);
    boss.awake = 1;
    // The boss is awake again and the id alone is wrong: a blow on an unknown id also counts once.
    EXPECT_FLOAT_EQ(game::BossHitMultiplier(w.scene.creatures, boss.id + 100, Ahead(2.0f)), 1.0f);
}

TEST(BossDodge, ADodgeSidestepsAFrontalBlowThenCoolsDown)
{
    KindBossScene w("huargo_test", 0);
    w.Add(11);  // a stalk first: the dodge is entry 1
    game::BossAttack& dodge = w.Add(10);
    // A chance of 1 takes the luck out of the test.
    dodge.chance = 1.0f;
    dodge.cooldown = 4.0f;
    Creature& boss = w.Spawn();
    boss.attackId = 11;  // stalking still lets it dodge
    // Values left over from the stalk, which the dodge must clear so that its own steps do not
    // start with them.
    boss.boss.attackFlag = 1;
    boss.boss.attackValue = 2.0f;

    ASSERT_TRUE(Dodge(w, Ahead(2.0f)));
    EXPECT_EQ(boss.attackId, 10);
    EXPECT_EQ(boss.attackVariant, 1);
    // Either of two starting steps will do; the test leaves open which one the dodge picks.
    EXPECT_TRUE(boss.attackStep == 0 || boss.attackStep == 4);
    EXPECT_FLOAT_EQ(boss.attackElapsed, 0.0f);
    EXPECT_FLOAT_EQ(boss.attackDuration, 0.9f);
    EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[1], 4.0f);
    EXPECT_EQ(boss.boss.attackFlag, 0);
    EXPECT_FLOAT_EQ(boss.boss.attackValue, 0.0f);
    EXPECT_TRUE(Logged("SONDA jefe: huargo_test esquiva un golpe de frente (fase 0, vida 100 %)"));

    // With no attack running and the chance still at 1, the cool-down is what remains to refuse
    // the second dodge.
    boss.attackId = 0;
    EXPECT_FALSE(Dodge(w, Ahead(2.0f)));  // the slot is cooling down
}

TEST(BossDodge, OnlyAWalkingBossAtEaseDodgesABlowFromInFront)
{
    struct Case {
        const char* what;
        float chance;
        Vector3 from;
        std::uint8_t attack;
        float stun;
        std::uint8_t onGround;
        game::MovementType movement;
        bool dodges;
    };
    // The first row dodges and each later one changes a single thing from it. The blow from the
    // side comes from about 2.1 blocks away, well within range, but some 76 degrees off the
    // facing.
    const Case cases[] = {
        {"idle, struck from the front", 1.0f, Ahead(2.0f), 0, 0.0f, 1, game::MovementType::kGround, true},
        {"a chance of 0", 0.0f, Ahead(2.0f), 0, 0.0f, 1, game::MovementType::kGround, false},
        {"struck from the side", 1.0f, kBossAt + Vector3{2.0f, 0.0f, 0.5f}, 0, 0.0f, 1,
         game::MovementType::kGround, false},
        {"struck from too far", 1.0f, Ahead(12.0f), 0, 0.0f, 1, game::MovementType::kGround, false},
        {"in the middle of a swipe", 1.0f, Ahead(2.0f), 1, 0.0f, 1, game::MovementType::kGround, false},
        {"stunned", 1.0f, Ahead(2.0f), 0, 1.0f, 1, game::MovementType::kGround, false},
        {"in the air", 1.0f, Ahead(2.0f), 0, 0.0f, 0, game::MovementType::kGround, false},
        {"a winged boss", 1.0f, Ahead(2.0f), 0, 0.0f, 1, game::MovementType::kAir, false},
        {"a swimming boss", 1.0f, Ahead(2.0f), 0, 0.0f, 1, game::MovementType::kWater, false},
    };
    for (const Case& c : cases) {
        KindBossScene w("dodge_boss", 0);
        w.Species().movementType = c.movement;
        w.Add(10).chance = c.chance;
        Creature& boss = w.Spawn();
        boss.attackId = c.attack;
        boss.stats.stunTimer = c.stun;
        boss.body.onGround = c.onGround;
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Dodge(w, c.from), c.dodges);
        // A refused dodge must not touch the attack under way: the swipe keeps its id of 1.
        EXPECT_EQ(boss.attackId, c.dodges ? 10 : c.attack);
    }
}

}  // namespace
