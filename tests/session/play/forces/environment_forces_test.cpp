/*
 * Checks how forces from outside the player, such as currents, winds, magnets, ice, forge hazards
 * and storms, change his body, the session's flags and the messages on screen. Most tests fill an
 * answer or state by hand, give it to one Apply function and read the body afterwards; those about
 * boss zones first let AskBossZones fill the answers from the creature world.
 * PrepareEnvironmentForces runs the waiting times down, so tests about repeated messages and
 * wounds call it once per step. No move happens in between, so the push adds up from step to step
 * and can be compared with a plain sum.
 */
#include "session/play/forces/environment_forces.h"
#include "session/frame/step/force_world_of.h"

#include <gtest/gtest.h>

#include "creatures/world/creature_world.h"
#include "session/play/forces/metal_items.h"
#include "session/combat_fixture.h"

namespace {

using combat_testing::CombatSession;

TEST(EnvironmentForces, ACurrentTopsThePushUpToItsSpeedAndNeverBeyond)
{
    struct Case {
        float drift;
        float after;
    };
    // Only what is missing along the current is added: a drift of 2 gets 1 and a drift of -2 gets
    // 5, both ending at 3, while a drift of 4 is already faster and is not slowed down.
    for (const Case c : {Case{0.0f, 3.0f}, Case{2.0f, 3.0f}, Case{4.0f, 4.0f}, Case{-2.0f, 3.0f}}) {
        SCOPED_TRACE(c.drift);
        Vector3 push(c.drift, 0.0f, 0.5f);
        TopUpPush(push, Vector3(3.0f, 0.0f, 0.0f));
        EXPECT_NEAR(push.x, c.after, 1e-5f);
        EXPECT_FLOAT_EQ(push.z, 0.5f) << "across the current nothing changes";
    }
    Vector3 still;
    TopUpPush(still, Vector3(0.005f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(still.x, 0.0f) << "too weak to count";
}

TEST(EnvironmentForces, ACurrentZoneActsBeforeTheMove)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    session.player.playerBody.push = Vector3(2.0f, 0.0f, 0.0f);
    EnvironmentAnswers answers;
    answers.currentPush = Vector3(3.0f, 0.0f, 0.0f);
    // The same topping up, now reached through the answers of a whole step.
    ApplyEnvironmentAnswers(ForceWorldOf(session), answers);
    EXPECT_NEAR(session.player.playerBody.push.x, 3.0f, 1e-5f) << "one added to a drift of 2";
}

TEST(EnvironmentForces, AWhirlpoolsCurrentEndsOnceTheBodyIsOutOfIt)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    // A current left from a step inside the whirlpool; this step's body is in no current.
    session.player.playerBody.current = Vector3(-5.0f, -4.0f, 2.5f);
    // Answers without a current must clear the one kept on the body. Left in place, it would go on
    // dragging the player after he has got out.
    ApplyEnvironmentAnswers(ForceWorldOf(session), EnvironmentAnswers{});
    EXPECT_FLOAT_EQ(session.player.playerBody.current.x, 0.0f);
    EXPECT_FLOAT_EQ(session.player.playerBody.current.y, 0.0f);
    EXPECT_FLOAT_EQ(session.player.playerBody.current.z, 0.0f);
}

TEST(EnvironmentForces, ADangerZoneCountsOnFootButNotOnThePetsBack)
{
    for (const bool riding : {false, true}) {
        CombatSession fixture;
        GameSession& session = fixture.session;
        // The pet is active in both rounds, so riding it is the only difference between them.
        session.pet.pet.active = true;
        session.pet.pet.riding = riding;
        EnvironmentAnswers answers;
        answers.dangerZone = true;
        ApplyEnvironmentAnswers(ForceWorldOf(session), answers);
        EXPECT_EQ(session.forces.inDangerZone, !riding) << riding;
        EXPECT_FLOAT_EQ(session.player.playerBody.slipperiness, riding ? 0.0f : 1.0f) << "the walk eases on ice";
        // Empty answers stand for a step off the ice; the slipperiness has to be set back each
        // step, not only raised.
        ApplyEnvironmentAnswers(ForceWorldOf(session), EnvironmentAnswers{});
        EXPECT_FLOAT_EQ(session.player.playerBody.slipperiness, 0.0f) << "off the ice it follows the input again";
    }
}

TEST(EnvironmentForces, AWindNeverSlowsAPlayerAlreadyGoingFasterAlongIt)
{
    struct Case {
        const char* name;
        float walking;  // along the wind
        bool dead;
        float push;
    };
    // The wind blows at 5 along x and what the player already walks along it counts towards that:
    // walking at 3 leaves 2 to add, walking at 3 against it leaves 8, and at 7 the push stays 0
    // instead of turning negative.
    const Case cases[] = {
        {"running at 7", 7.0f, false, 0.0f},
        {"standing", 0.0f, false, 5.0f},
        {"walking at 3", 3.0f, false, 2.0f},
        {"walking against it", -3.0f, false, 8.0f},
        {"dead", 0.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatSession fixture;
        GameSession& session = fixture.session;
        // The wind is compared with the speed the player wished for in the step before, so the
        // test sets that and leaves his push at rest.
        session.player.playerBody.previousWishX = c.walking;
        session.player.playerDead = c.dead;
        EnvironmentAnswers answers;
        answers.currentPush = Vector3(5.0f, 0.0f, 0.0f);
        ApplyEnvironmentAnswers(ForceWorldOf(session), answers);
        EXPECT_NEAR(session.player.playerBody.push.x, c.push, 1e-5f);
    }
}

// Shared by the magnet and the lodestone tests. The lodestone's has a pull of 5 and other rules,
// so its expected values cannot be compared with the magnet's.
struct MetalCase {
    int armour;
    bool held;
    float pull;  // of a metal pull of 4 along x
};

// Wears `armour` iron pieces (the rest leather) and holds an iron or a wooden sword.
void Dress(CombatSession& fixture, int armour, bool held)
{
    game::Inventory& inventory = fixture.session.character.hero.inventory;
    const char* names[] = {"iron_helmet", "iron_chest", "iron_legs", "iron_boots"};
    const char* plain[] = {"leather_helmet", "leather_chest", "leather_legs", "leather_boots"};
    // The iron goes on from the helmet downwards. All four places and the first slot are written
    // each time, so calling this again on the same fixture changes the outfit completely.
    for (int position = 0; position < 4; ++position)
        inventory.equipment[position] = combat_testing::Stack(fixture.AddItem(position < armour ? names[position] : plain[position]), 1);
    inventory.selectedSlot = 0;
    inventory.slots[0] = combat_testing::Stack(fixture.AddItem(held ? "iron_sword" : "wooden_sword"), 1);
}

TEST(EnvironmentForces, AMagnetPullsByTheMetalWornUpToFourPieces)
{
    // Each worn piece and the held sword count as one quarter of the pull, up to four: two pieces
    // give 2 of the 4, three and a sword give all 4, and four and a sword still give 4, not 5.
    const MetalCase cases[] = {{0, false, 0.0f}, {2, false, 2.0f}, {4, true, 4.0f}, {3, true, 4.0f}, {1, true, 2.0f}};
    for (const MetalCase& c : cases) {
        SCOPED_TRACE(c.armour);
        CombatSession fixture;
        GameSession& session = fixture.session;
        Dress(fixture, c.armour, c.held);
        EnvironmentAnswers answers;
        answers.pullZone = PullZoneAnswer{Vector3(4.0f, 0.0f, 0.0f), Vector3()};
        ApplyEnvironmentAnswers(ForceWorldOf(session), answers);
        EXPECT_NEAR(session.player.playerBody.push.x, c.pull, 1e-5f);
        // A player without metal is told something too, so there is one message in every case.
        ASSERT_EQ(session.panels.hudMessages.entries.size(), 1u);
        EXPECT_EQ(session.panels.hudMessages.entries[0].text, c.pull > 0.0f ? kMagnetPullsText : kMagnetNoMetalText);
    }
}

// A magnet of radius 22 and pull 5 that draws only metal, the player 11 blocks from its centre.
TEST(EnvironmentForces, ABossMagnetMovesThePlayerByTheMetalHeCarries)
{
    for (const int armour : {2, 0}) {
        SCOPED_TRACE(armour);
        CombatSession fixture;
        GameSession& session = fixture.session;
        Dress(fixture, armour, false);
        // Eleven blocks are half the radius. Two iron pieces take half of a pull, so the expected
        // 2 means that 4 of the magnet's 5 still reach this far.
        const Vector3 chest = CombatSession::Feet() + Vector3(11.0f, 0.0f, 0.0f);
        fixture.Creatures().bossEffects.magnetZones.push_back({chest, 22.0f, 5.0f, 0.0f});
        EnvironmentAnswers answers;
        // Asking only writes the zones into the answers; the body does not move until they are
        // applied.
        AskBossZones(session.world.creatureWorld.get(), session.player.playerBody, answers);
        ApplyEnvironmentAnswers(ForceWorldOf(session), answers);
        EXPECT_NEAR(session.player.playerBody.push.x, armour == 2 ? 2.0f : 0.0f, 1e-5f) << "blocks per second";
        ASSERT_EQ(session.panels.hudMessages.entries.size(), 1u);
        EXPECT_EQ(session.panels.hudMessages.entries[0].text, armour == 2 ? kMagnetPullsText : kMagnetNoMetalText);
    }
}

TEST(EnvironmentForces, TheBossZonesOfTheCreatureWorldReachTheBody)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    EnvironmentAnswers answers;
    // A session without a creature world is allowed, and the answers stay as empty as they were.
    AskBossZones(nullptr, session.player.playerBody, answers);
    EXPECT_FALSE(answers.currentPush.has_value());
    creatures::FrostRing ice;
    // Both the ring and the strip are centred on the player's feet, so he is inside the two at
    // once.
    ice.centre = CombatSession::Feet();
    ice.outerRadius = 5.0f;
    ice.remaining = 4.0f;
    fixture.Creatures().bossEffects.frostRings.push_back(ice);
    fixture.Creatures().bossEffects.currentStrips.push_back(
        {CombatSession::Feet(), Vector3(0.0f, 0.0f, 1.0f), 8.0f, 2.0f, 4.0f});
    // One call fills several answers side by side: the ring sets the danger zone and the strip
    // sets the push of 4 along its own direction. There is no magnet, so the pull stays without a
    // value.
    AskBossZones(session.world.creatureWorld.get(), session.player.playerBody, answers);
    EXPECT_TRUE(answers.dangerZone);
    ASSERT_TRUE(answers.currentPush.has_value());
    EXPECT_FLOAT_EQ(answers.currentPush->z, 4.0f);
    EXPECT_FALSE(answers.pullZone.has_value());
}

TEST(EnvironmentForces, TwoPullMessagesWithinThirtySecondsShowOnlyTheFirst)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    Dress(fixture, 2, false);
    EnvironmentAnswers answers;
    answers.pullZone = PullZoneAnswer{Vector3(4.0f, 0.0f, 0.0f), Vector3()};
    ApplyEnvironmentAnswers(ForceWorldOf(session), answers);
    // Without metal the next message would have another text, so the last entry tells whether a
    // new one was shown. It also proves that the two texts share one waiting time.
    Dress(fixture, 0, false);
    // Twenty-nine seconds at sixty steps a second, just short of the thirty; the two seconds added
    // below take it past them.
    for (int step = 0; step < 60 * 29; ++step) {
        PrepareEnvironmentForces(ForceWorldOf(session));
        ApplyEnvironmentAnswers(ForceWorldOf(session), answers);
    }
    ASSERT_EQ(session.panels.hudMessages.entries.size(), 1u);
    EXPECT_EQ(session.panels.hudMessages.entries[0].text, kMagnetPullsText);
    for (int step = 0; step < 60 * 2; ++step) {
        PrepareEnvironmentForces(ForceWorldOf(session));
        ApplyEnvironmentAnswers(ForceWorldOf(session), answers);
    }
    EXPECT_EQ(session.panels.hudMessages.entries.back().text, kMagnetNoMetalText) << "after 30 s the next one shows";
}

TEST(EnvironmentForces, ALodestonePullsOnlyThreeMetalPiecesOrAMetalBlade)
{
    // Here metal is a threshold and not a share: two pieces do nothing, while three pieces, or the
    // sword alone, give the same full effect. One step adds a tenth of the pull, so 5 gives 0.5.
    const MetalCase cases[] = {{2, false, 0.0f}, {3, false, 0.5f}, {0, true, 0.5f}};
    for (const MetalCase& c : cases) {
        SCOPED_TRACE(c.armour);
        CombatSession fixture;
        GameSession& session = fixture.session;
        Dress(fixture, c.armour, c.held);
        // A fall to test the second effect: while the lodestone pulls, the fall of 8 is slowed to
        // 1, and without enough metal it goes on untouched.
        session.player.playerBody.velocity.y = -8.0f;
        ApplyLodestone(ForceWorldOf(session), PullVector{5.0f, 0.0f, 0.0f});
        EXPECT_NEAR(session.player.playerBody.push.x, c.pull, 1e-5f);
        EXPECT_FLOAT_EQ(session.player.playerBody.velocity.y, c.pull > 0.0f ? -1.0f : -8.0f);
        ASSERT_EQ(session.panels.hudMessages.entries.size(), 1u);
        EXPECT_EQ(session.panels.hudMessages.entries[0].text,
                  c.pull > 0.0f ? kLodestonePullsText : kLodestoneNoMetalText);
    }
}

TEST(EnvironmentForces, AForgeBeltCarriesEveryStepAndAHammerWoundsAtMostOnceASecond)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    game::CombatStats& combat = session.player.playerCombat;
    combat.maxHealth = 100.0f;
    combat.health = 100.0f;
    PhysicsBody& body = session.player.playerBody;
    // One state carries both hazards: the belt's push along x and the hammer's damage with its
    // shove along z. Keeping them on different axes lets the test read each one separately from
    // the same push.
    ForgeHazardState hammer;
    hammer.inside = 1;
    hammer.push = 1;
    hammer.pushVector = Vector3(3.0f, 0.0f, 0.0f);
    hammer.damage = 0.22f;
    hammer.knockback = Vector3(0.0f, 0.0f, 9.0f);
    std::vector<float> health;
    std::vector<float> shove;
    for (int step = 0; step < 70; ++step) {
        PrepareEnvironmentForces(ForceWorldOf(session));
        ApplyForgeHazards(ForceWorldOf(session), hammer);
        // The first step takes the first wound, the next one falls within the pause, and the last
        // comes 69 steps later, about 1.15 seconds, when the pause is over.
        if (step == 0 || step == 1 || step == 69) {
            health.push_back(combat.health);
            shove.push_back(body.push.z);
        }
    }
    EXPECT_NEAR(body.push.x, 70 * 0.3f, 1e-3f) << "the belt adds a tenth of its speed each step";
    ASSERT_EQ(health.size(), 3u);
    EXPECT_LT(health[0], 100.0f);
    EXPECT_FLOAT_EQ(health[1], health[0]) << "no second wound within the second";
    EXPECT_LT(health[2], health[1]) << "a second later it wounds again";
    EXPECT_FLOAT_EQ(shove[0], 9.0f);
    EXPECT_FLOAT_EQ(shove[1], 9.0f) << "the shove comes with the wound only";
    // Two shoves of 9 have added up, so there were exactly two wounds in the seventy steps.
    EXPECT_FLOAT_EQ(shove[2], 18.0f);
    EXPECT_GT(session.player.hurtFlash, 0.0f);
}

TEST(EnvironmentForces, TheRepeatingCorridorWhispersTheSecondTimeAndEveryThirdAfter)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    const LoopRoomAnswer loop{Vector3(5.0f, 75.0f, 5.0f), 1};
    std::vector<int> whispers;
    for (int time = 1; time <= 8; ++time) {
        // Emptied before each pass, so that a message found afterwards belongs to this pass and
        // not to an earlier one.
        session.panels.hudMessages.entries.clear();
        ApplyLoopRoom(ForceWorldOf(session), loop);
        if (!session.panels.hudMessages.entries.empty())
            whispers.push_back(time);
        // The player is put back on every pass, whether or not he hears a whisper.
        EXPECT_FLOAT_EQ(session.player.playerBody.position.x, 5.0f);
    }
    EXPECT_EQ(whispers, (std::vector<int>{2, 5, 8}));
}

TEST(EnvironmentForces, SkyWindForbidsWingsAndLiftsTowardsItsBase)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    PhysicsBody& body = session.player.playerBody;
    body.canHover = 1;
    body.gliding = 1;
    SkyWindState wind;
    wind.inside = 1;
    wind.lift = 1;
    // The top of the lift is one block above the body, so he is still below it and gets the upward
    // speed.
    wind.liftTopY = body.position.y + 1.0f;
    wind.nearEye = 1;
    ApplySkyWind(ForceWorldOf(session), wind);
    EXPECT_EQ(body.canHover, 0);
    EXPECT_EQ(body.gliding, 1) << "the hang glider still flies";
    EXPECT_FLOAT_EQ(body.velocity.y, 7.5f);
    EXPECT_FLOAT_EQ(body.glideLift, 12.0f);
    // With the lift off, the wind still limits how fast he comes down: a fall of 20 is held at 9.
    wind.lift = 0;
    body.velocity.y = -20.0f;
    ApplySkyWind(ForceWorldOf(session), wind);
    EXPECT_FLOAT_EQ(body.velocity.y, -9.0f);
}

TEST(EnvironmentForces, SkyWindEndsFreeFlightAndSaysSoOnceEveryThirtySeconds)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    PhysicsBody& body = session.player.playerBody;
    SkyWindState wind;
    wind.inside = 1;
    std::vector<int> told;
    // Sixty-one rounds, so that second 60 is still among them and the third message can be seen.
    for (int second = 0; second < 61; ++second) {
        // Flight is switched on again each second, because the wind must end it every time and not
        // only when it has something to say.
        body.flying = 1;
        session.panels.hudMessages.entries.clear();
        ApplySkyWind(ForceWorldOf(session), wind);
        EXPECT_EQ(body.flying, 0) << second;
        if (!session.panels.hudMessages.entries.empty())
            told.push_back(second);
        ForceWorld clock = ForceWorldOf(session);
        // One preparation now counts as a whole second, so thirty calls make up the wait. They
        // come after the wind is applied, so at second 30 exactly thirty seconds have passed and
        // the message is due again.
        clock.stepSeconds = 1.0f;
        PrepareEnvironmentForces(clock);
    }
    EXPECT_EQ(told, (std::vector<int>{0, 30, 60}));
}

TEST(EnvironmentForces, TheNestStormGroundsFlyersAndItsGustsPushAllButTheCrouching)
{
    struct Case {
        const char* what;
        bool flying;
        bool gliding;
        bool crouching;
        std::uint8_t gust;
        std::uint8_t warning;
        float pushX;
        const char* told;
    };
    // A gust gives a tenth of its vector in one step, so 6 becomes 0.6, and crouching cancels it
    // completely. Gusts are silent; only ended flight and the warning are told.
    const Case cases[] = {
        {"a glider lands", false, true, false, 0, 0, 0.0f, kNestStormText},
        {"free flight ends", true, false, false, 0, 0, 0.0f, kNestStormText},
        {"a gust pushes", false, false, false, 1, 0, 0.6f, nullptr},
        {"crouching holds", false, false, true, 1, 0, 0.0f, nullptr},
        {"the warning", false, false, false, 0, 1, 0.0f, kNestWarningText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CombatSession fixture;
        GameSession& session = fixture.session;
        PhysicsBody& body = session.player.playerBody;
        body.flying = c.flying ? 1 : 0;
        body.gliding = c.gliding ? 1 : 0;
        // The glider also starts with hovering allowed, so the check that the storm forbids it has
        // something to change.
        body.canHover = c.gliding ? 1 : 0;
        session.player.step.input.sneakHeld = c.crouching;
        NestStormState storm;
        storm.storm = 1;
        storm.push = c.gust;
        storm.windWarning = c.warning;
        storm.pushVector = Vector3(6.0f, 0.0f, 0.0f);
        ApplyNestStorm(ForceWorldOf(session), storm);
        EXPECT_EQ(body.flying, 0);
        EXPECT_EQ(body.gliding, 0);
        EXPECT_EQ(body.canHover, 0);
        EXPECT_NEAR(body.push.x, c.pushX, 1e-5f);
        const auto& told = session.panels.hudMessages.entries;
        // Has to stop the test if the count is wrong, since front() on an empty list is undefined.
        ASSERT_EQ(told.size(), c.told != nullptr ? 1u : 0u);
        if (c.told != nullptr) {
            EXPECT_EQ(told.front().text, c.told);
        }
    }
    CombatSession fixture;
    GameSession& session = fixture.session;
    session.player.playerBody.gliding = 1;
    // A default state has no storm in it, so even a body in the middle of a glide must keep
    // gliding.
    ApplyNestStorm(ForceWorldOf(session), NestStormState{});
    EXPECT_EQ(session.player.playerBody.gliding, 1) << "outside the storm nothing changes";
}

TEST(EnvironmentForces, WithoutTheirServicesTheForcesLeaveTheBodyAlone)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    PhysicsBody& body = session.player.playerBody;
    body.velocity = Vector3(1.0f, -3.0f, 2.0f);
    const Vector3 position = body.position;
    // Several steps and not just one, so that a small push or a message repeated by mistake would
    // also show. The fall stays at -3 because these calls apply no gravity.
    for (int step = 0; step < 10; ++step) {
        PrepareEnvironmentForces(ForceWorldOf(session));
        ApplyForcesBeforeMove(session);
        ApplyBossHold(session);
    }
    EXPECT_FLOAT_EQ(body.velocity.y, -3.0f);
    EXPECT_FLOAT_EQ(body.push.x, 0.0f);
    EXPECT_FLOAT_EQ(body.position.x, position.x);
    EXPECT_FALSE(session.forces.inDangerZone);
    EXPECT_TRUE(session.panels.hudMessages.entries.empty());
}

}  // namespace
