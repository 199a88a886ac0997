/*
 * Strikes a boss at a chosen moment of an attack and checks how the blow changes that attack. Each
 * test adds entries to a KindBossScene, spawns the boss, uses Run where an attack should be under
 * way and then calls Hit once or twice. The outcome is read from the boss's attack id, step,
 * duration and cool-downs: some blows stun it, some drop its guard and others push the attack on
 * to a later step. Cool-down slots follow the order in which the entries were added, so changing
 * that order changes what the checks mean.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bosses/boss_fixture.h"
#include "bosses/ground/kind_boss_scene.h"
#include "bosses/geometry/body_points.h"
#include "bosses/reactions/boss_reactions.h"
#include "support/environment_value.h"

namespace {

using bosses_testing::KindBossScene;
using bosses_testing::kBossAt;
using bosses_testing::LogLinesWith;
using creatures::Creature;

// The attack id a boss carries while stunned; a stun takes the place of the attack it breaks.
constexpr std::uint8_t kStunned = 6;
// The value of attackVariant when no entry of the species' list is running, as after Spawn or
// during a stun.
constexpr std::uint8_t kNoEntry = 255;

Vector3 Ahead(float distance, float height = 0.0f) { return bosses_testing::AheadOfBoss(distance, height); }

// The blow from the point on the scene's boss.
void Hit(KindBossScene& s, const Vector3& from, float damage = 5.0f)
{
    game::BossReactToHit(s.scene.creatures, s.Boss(), s.Species(), from, damage);
}

TEST(BossDisarm, OneHeavyBlowOfTheEscapeShareDropsTheGuard)
{
    struct Case {
        const char* what;
        float damageOverThreshold;  // 1: exactly max health × escape
        float cooldown;
        std::int32_t from;
        game::MovementType movement;
        bool disarms;
    };
    // The share is 400 × 0.05 = 20 damage in one blow. Exactly 20 is enough, while the next
    // smaller factor gives a float just under 20 and must fail. The last three rows strike with
    // 40, so the cool-down, the phase or the wings must be what prevents it.
    const Case cases[] = {
        {"exactly the share", 1.0f, 0.0f, 0, game::MovementType::kGround, true},
        {"well above it", 3.0f, 0.0f, 0, game::MovementType::kGround, true},
        {"just below it", std::nextafter(1.0f, 0.0f), 0.0f, 0, game::MovementType::kGround, false},
        {"collapse cooling down", 2.0f, 1.0f, 0, game::MovementType::kGround, false},
        {"collapse of a later phase", 2.0f, 0.0f, 1, game::MovementType::kGround, false},
        {"a winged boss", 2.0f, 0.0f, 0, game::MovementType::kAir, false},
    };
    for (const Case& c : cases) {
        KindBossScene s("disarm_boss", 0);
        s.Species().movementType = c.movement;
        s.Add(1);  // a swipe first: the collapse is entry 1
        game::BossAttack& collapse = s.Add(45);
        collapse.escape = 0.05f;
        collapse.cooldown = 20.0f;
        // Leaves the entry without any wind-up, to show the shortest duration the attack can be
        // given.
        collapse.windup = 0.0f;
        collapse.from = c.from;
        Creature& boss = s.Spawn(400.0f);
        // Slot 1 belongs to the collapse, the second entry added.
        boss.boss.attackCooldowns[1] = c.cooldown;
        // A swing half way through, which a disarm has to cut off: both fields are expected back
        // at 0.
        boss.swingTime = 0.4f;
        boss.attackAnimating = 1;
        // Worked out from the boss's own health in the same float arithmetic, so the exact case
        // meets the limit with no rounding between them.
        const float threshold = boss.stats.maxHealth * collapse.escape;
        const float damage = c.damageOverThreshold == 1.0f ? threshold : threshold * c.damageOverThreshold;
        Hit(s, Ahead(2.0f), damage);
        SCOPED_TRACE(c.what);
        if (c.disarms) {
            EXPECT_EQ(boss.attackId, 45);
            EXPECT_EQ(boss.attackVariant, 1);
            EXPECT_EQ(boss.attackStep, 0);
            EXPECT_FLOAT_EQ(boss.attackDuration, 0.05f);  // a wind-up of 0 still lasts a step
            EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[1], 20.0f);
            EXPECT_EQ(boss.attackAnimating, 0);
            EXPECT_FLOAT_EQ(boss.swingTime, 0.0f);
        } else {
            EXPECT_EQ(boss.attackId, 0);
            // A blow that does not disarm leaves the boss as Spawn made it.
            EXPECT_EQ(boss.attackVariant, kNoEntry);
        }
    }
}

TEST(BossReactions, AJoinedClientLeavesTheFightToTheHost)
{
    KindBossScene s("client_boss", 0);
    game::BossAttack& collapse = s.Add(45);
    game::BossAttack& dodge = s.Add(10);
    dodge.chance = 1.0f;
    Creature& boss = s.Spawn();
    // On the ground and with a chance of 1, the boss would dodge on the host; joinedClient has to
    // be what stops it.
    boss.body.onGround = 1;
    s.scene.creatures.joinedClient = 1;

    // A blow worth the whole health, so that its size cannot be why nothing happens.
    Hit(s, Ahead(1.5f), boss.stats.maxHealth);
    EXPECT_EQ(boss.attackId, 0);
    // The cool-down stays at 0 too: a client must not write to the fight's state, even where no
    // attack starts.
    EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], 0.0f);
    EXPECT_FALSE(game::BossDodgeFrontalHit(s.scene.creatures, boss.id, Ahead(1.5f)));
    EXPECT_EQ(boss.attackId, 0);
    (void)collapse;
}

TEST(BossHarpoon, AFrontalBlowOnTheOpenNeckStunsTheEscila)
{
    struct Case {
        const char* what;
        std::uint8_t attack;
        std::uint8_t step;
        Vector3 from;
        float harpoonCooldown;
        bool stuns;
    };
    // The neck is open in certain steps of certain attacks. The jaw row strikes at exactly 90
    // degrees to the facing and still counts, while the same kind of blow from straight behind
    // does not.
    const Case cases[] = {
        {"tail lash, from the front", 58, 0, Ahead(3.0f), 0.0f, true},
        {"jaw step 2, from the side", 55, 2, kBossAt + Vector3{3.0f, 0.0f, 0.0f}, 0.0f, true},
        {"tail lash, from behind", 58, 0, Ahead(-3.0f), 0.0f, false},
        {"tail lash, harpoon cooling down", 58, 0, Ahead(3.0f), 2.0f, false},
        {"breakout step 0: the neck is shut", 57, 0, Ahead(3.0f), 0.0f, false},
        {"lurk step 0: the neck is shut", 54, 0, Ahead(3.0f), 0.0f, false},
    };
    for (const Case& c : cases) {
        KindBossScene s("escila_test", 4);
        s.Add(58);
        game::BossAttack& harpoon = s.Add(56);
        // Less than the shortest stun, so the 0.3 expected below comes from the lower limit and
        // not from the entry.
        harpoon.stun = 0.1f;
        harpoon.cooldown = 9.0f;
        Creature& boss = s.Spawn();
        // The harpoon was added second, so its cool-down is in slot 1; slot 0 is the tail lash's.
        boss.boss.attackCooldowns[1] = c.harpoonCooldown;
        s.Run(c.attack, c.step, 0.5f, 0);
        Hit(s, c.from);
        SCOPED_TRACE(c.what);
        if (c.stuns) {
            EXPECT_EQ(boss.attackId, kStunned);
            EXPECT_EQ(boss.attackVariant, kNoEntry);
            EXPECT_FLOAT_EQ(boss.attackDuration, 0.3f);  // never shorter
            EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[1], 9.0f);
            EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], 0.0f);  // the dropped attack starts no cool-down
        } else {
            // When the harpoon fails, the running attack goes on.
            EXPECT_EQ(boss.attackId, c.attack);
        }
    }
}

TEST(BossCounterNote, TheBellRingsBackOnlyWhileItsTempoNotesVibrate)
{
    // Tempo allowed from phase 0: period 0.5 s, two beat pairs of 1 s; the counter-note's
    // window is the first 0.4 s of each pair.
    struct Case {
        const char* what;
        float elapsed;
        Vector3 from;
        bool lands;
    };
    // Each pair lasts 1 s and its window 0.4 s. At 1.3 the bell is 0.3 into the second pair, so
    // the blow lands; at 0.7 the window has passed. At 2.2 it would be 0.2 into a third pair, but
    // the count is 2. The last row is in time and fails for its side.
    const Case cases[] = {
        {"first note", 0.2f, Ahead(2.0f), true},
        {"second note", 1.3f, Ahead(2.0f), true},
        {"between the notes", 0.7f, Ahead(2.0f), false},
        {"after the last pair", 2.2f, Ahead(2.0f), false},
        {"from behind", 0.2f, Ahead(-2.0f), false},
    };
    for (const Case& c : cases) {
        KindBossScene s("carillon_test", 17);
        game::BossAttack& tempo = s.Add(110);
        tempo.count = 2;
        tempo.seconds = 0.6f;
        tempo.cooldown = 7.0f;
        game::BossAttack& counter = s.Add(111);
        counter.seconds = 0.4f;
        counter.stun = 1.5f;
        counter.cooldown = 5.0f;
        Creature& boss = s.Spawn();
        s.Run(110, 1, c.elapsed, 0);
        Hit(s, c.from);
        SCOPED_TRACE(c.what);
        if (c.lands) {
            EXPECT_EQ(boss.attackId, kStunned);
            EXPECT_FLOAT_EQ(boss.attackDuration, 1.5f);
            // Unlike the harpoon, the counter-note also starts the cool-down of the attack it
            // breaks, so both slots are running afterwards.
            EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], 7.0f);  // the tempo it broke
            EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[1], 5.0f);
        } else {
            EXPECT_EQ(boss.attackId, 110);
            EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[1], 0.0f);
        }
    }
}

TEST(BossCounterNote, ACoolingCounterNoteSaysWhy)
{
    testing_support::EnvironmentValue probe("VELK_SONDA_JEFE", "1");
    KindBossScene s("carillon_cooling", 17);
    s.Add(108);
    // A window of 1 s with the attack 0.5 s in: the blow is well timed and comes from the front,
    // which leaves the cool-down as the one obstacle.
    s.Add(111).seconds = 1.0f;
    Creature& boss = s.Spawn();
    boss.boss.attackCooldowns[1] = 2.5f;
    s.Run(108, 1, 0.5f, 0);
    Hit(s, Ahead(2.0f));
    EXPECT_EQ(boss.attackId, 108);
    EXPECT_EQ(LogLinesWith("SONDA jefe: carillon_cooling: le das a la campana mientras vibra, pero aún no (la "
                        "contranota se enfría 2.5 s)"),
              1u);
}

TEST(BossAura, ABlowBreaksTheSacrificeAuraAndStaggersTheBoss)
{
    KindBossScene s("kharra_aura", 18);
    game::BossAttack& orbs = s.Add(112);
    orbs.cooldown = 6.0f;
    // The stun comes from this entry, not from the orbs attack that is running when the blow
    // falls.
    s.Add(114).stun = 2.0f;
    Creature& boss = s.Spawn();
    // The aura is a state beside the attack, so it is switched on by hand and must be cleared
    // separately from it.
    boss.boss.auraOn = 1;
    boss.boss.auraTime = 3.0f;
    s.Run(112, 1, 0.2f, 0);
    Hit(s, Ahead(-4.0f));  // from any side
    EXPECT_EQ(boss.attackId, kStunned);
    EXPECT_FLOAT_EQ(boss.attackDuration, 2.0f);
    EXPECT_EQ(boss.boss.auraOn, 0);
    EXPECT_FLOAT_EQ(boss.boss.auraTime, 0.0f);
    // The orbs attack that was cut short starts its cool-down as if it had been used.
    EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], 6.0f);
}

// The Red Core's three orbs at the start of step 1, facing +z: orb 0 straight ahead.
TEST(BossRedCore, AnOrbBreaksNearTheChestOrUnderARangedShotThatPassesIt)
{
    struct Case {
        const char* what;
        float distance;
        float degrees;  // from the facing, toward +x
        float height;   // of the shooter's feet above the boss's
        bool breaks;
    };
    // Seen from above, a shot toward the boss at 18 degrees passes 3.2 × sin 18, about 0.99, from
    // orb 0: just within a block. At 60 degrees it passes about 2.8 away. From 5 blocks that line
    // does not count, and the orb is about 2.2 from the shooter on the ground, so being 3 blocks
    // up is enough to put it out of reach.
    const Case cases[] = {
        {"ranged shot from 7 passing within a block", 7.0f, 18.0f, 3.0f, true},
        {"the same line from 5: too far from the chest", 5.0f, 18.0f, 3.0f, false},
        {"from 5 with the orb beside the chest", 5.0f, 18.0f, 0.0f, true},
        {"ranged shot between the orbs", 7.0f, 60.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        KindBossScene s("kharra_core", 18);
        s.Add(115).radius = 3.2f;
        Creature& boss = s.Spawn();
        s.Run(115, 1, 0.0f, 0);
        // Degrees become radians, with sine for x and cosine for z, so that 0 lies on the facing,
        // +z.
        const float a = c.degrees * std::numbers::pi_v<float> / 180.0f;
        Hit(s, kBossAt + Vector3{std::sin(a) * c.distance, c.height, std::cos(a) * c.distance});
        SCOPED_TRACE(c.what);
        // The step moves on by one for each broken orb, from 1 up to 4 when none is left.
        EXPECT_EQ(boss.attackStep, c.breaks ? 2 : 1);
    }
}

TEST(BossRedCore, BreakingAnOrbKeepsTheTimeLeftAndTheLastSpendsTheCore)
{
    KindBossScene s("kharra_spent", 18);
    game::BossAttack& core = s.Add(115);
    core.radius = 1.0f;
    core.recover = 1.8f;
    Creature& boss = s.Spawn();
    s.Run(115, 1, 1.0f, 0);
    // With 1 s already gone, 2 s are left. Breaking an orb starts the clock again at 0 and must
    // give the new step those 2 s, so the core neither gains nor loses time.
    boss.attackDuration = 3.0f;
    Hit(s, kBossAt);  // under the body: every orb is within reach of the chest
    EXPECT_EQ(boss.attackStep, 2);
    EXPECT_FLOAT_EQ(boss.attackDuration, 2.0f);
    EXPECT_FLOAT_EQ(boss.attackElapsed, 0.0f);

    // Two orbs are gone, so the next blow breaks the last. 1.9 s of the step would be left here,
    // and the 1.8 expected shows that the recovery replaces it.
    boss.attackStep = 3;
    boss.attackElapsed = 0.1f;
    Hit(s, kBossAt);
    EXPECT_EQ(boss.attackStep, 4);
    EXPECT_FLOAT_EQ(boss.attackDuration, 1.8f);
    // The core ends by recovering within its own attack, with no stun.
    EXPECT_EQ(boss.attackId, 115);
}

TEST(BossBite, TheRebornRingLetsGoWhenItsBiteIsStruck)
{
    struct Case {
        const char* what;
        Vector3 offset;  // of the shooter from the bite, horizontally
        bool stuns;
    };
    // The far shot from the front is 28 blocks from the boss and its line crosses the bite. The
    // one from behind starts 20 blocks in the boss's rear, on the same axis, and must fail. At 6
    // to the side the shooter is neither close enough to the bite nor firing past it from afar.
    const Case cases[] = {
        {"beside the bite", {0.0f, 0.0f, 2.0f}, true},
        {"a far shot passing the bite", {0.0f, 0.0f, 20.0f}, true},
        {"a far shot from behind the boss", {0.0f, 0.0f, -28.0f}, false},
        {"a near blow off the bite", {6.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        KindBossScene s("ouroboros_bite", 22);
        s.Species().mouth = Vector3{0.0f, 2.0f, 80.0f};  // its bite 8 blocks ahead of its feet
        game::BossAttack& rebirth = s.Add(129);
        rebirth.stun = 2.2f;
        rebirth.cooldown = 11.0f;
        Creature& boss = s.Spawn();
        s.Run(129, 1, 0.3f, 0);
        // Asked of the game after Run, so the offsets are measured from the bite as the boss now
        // stands. Its height is then dropped, and the shooter is put level with the boss's feet.
        const Vector3 bite = game::AttackOriginPoint(s.Species(), boss.position, boss.Yaw(), boss.scale);
        Hit(s, Vector3{bite.x + c.offset.x, kBossAt.y, bite.z + c.offset.z});
        SCOPED_TRACE(c.what);
        if (c.stuns) {
            EXPECT_EQ(boss.attackId, kStunned);
            EXPECT_FLOAT_EQ(boss.attackDuration, 2.2f);
            EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], 11.0f);
        } else {
            EXPECT_EQ(boss.attackId, 129);
        }
    }
}

TEST(BossGripAndShadows, TheirAttacksMoveOnWhenTheRightPartIsStruck)
{
    struct Case {
        const char* what;
        std::uint8_t style;
        std::uint8_t attack;
        std::uint8_t step;
        float distance;
        std::uint8_t stepAfter;
        float durationAfter;
    };
    // The tentacles reach 0.75 × 12 = 9 blocks, so 8.9 moves the grip on and 9.1 does not. A
    // duration of 3.0 afterwards is the one Run gave, which shows that nothing was touched. The
    // true body jumps from step 3 straight to 7, and a blow during step 7 must not start that step
    // again.
    const Case cases[] = {
        {"a tentacle within 0.75 of the radius", 26, 145, 1, 8.9f, 2, 1.0f},
        {"beyond the tentacles", 26, 145, 1, 9.1f, 1, 3.0f},
        {"the grip not yet closed", 26, 145, 0, 2.0f, 0, 3.0f},
        {"the true body among its shadows", 30, 163, 3, 10.0f, 7, 0.6f},
        {"the last step of the weave", 30, 163, 7, 10.0f, 7, 3.0f},
    };
    for (const Case& c : cases) {
        KindBossScene s("void_boss", c.style);
        s.Add(c.attack).radius = 12.0f;
        Creature& boss = s.Spawn();
        s.Run(c.attack, c.step, 0.5f, 0);
        Hit(s, Ahead(c.distance));
        SCOPED_TRACE(c.what);
        // Neither attack is broken off: the blow changes its step and duration, but the id stays.
        EXPECT_EQ(boss.attackId, c.attack);
        EXPECT_EQ(boss.attackStep, c.stepAfter);
        EXPECT_FLOAT_EQ(boss.attackDuration, c.durationAfter);
    }
}

}  // namespace
