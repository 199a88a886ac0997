/*
 * Drives the Dark Velk moves frame by frame on a real session: the roll, the sap flask, the parry
 * and the camera lock. Each test sets the session's records, feeds key states through
 * RunDarkVelkMoves and reads the results back from the player's step state, the inventory, the
 * hits and the darkVelk record. Rolls, flasks and parries depend on how a key changes between
 * frames, so a test has to run a frame with the key up before it can press again. Time passes only
 * through the frames run, 0.05 s each.
 */
#include "session/play/darkvelk/darkvelk_moves.h"
#include "session/frame/darkvelk/darkvelk_keys.h"

#include <cmath>

#include <gtest/gtest.h>

#include "session/kill_fixture.h"
#include "rules/difficulty.h"
#include "platform/app_window.h"
#include "session/play/darkvelk/darkvelk_lock.h"
#include "session/frame/tools/tools_frame.h"

namespace {

// Twenty frames make one second, and the frame counts in the tests are chosen from this value.
// Changing it moves them across the limits of 0.25 s, 0.6 s and 1 s.
constexpr float kFrame = 0.05f;

// A combat session on a Dark Velk world with the player on the ground, full stamina and the camera
// looking along +z. The item ids stay kNoItem until they are registered.
struct DarkVelkSession : kill_testing::CombatSession {
    std::uint16_t flask = game::kNoItem;
    std::uint16_t emptyFlask = game::kNoItem;

    explicit DarkVelkSession(bool withEmptyFlask = true)
    {
        std::string message;
        game::ItemDefinition sap;
        sap.id = kFlaskItem;
        // Like the shipped flask, the sap is also a food.
        sap.isFood = true;
        // This is the value for eating the sap as food. The drink heals 40 instead, so the two
        // paths can be told apart by the health they give.
        sap.heal = 35.0f;
        flask = items.Register(sap, message);
        // Leaving the empty flask out lets a test check a drink that has nothing to give back.
        if (withEmptyFlask) {
            game::ItemDefinition empty;
            empty.id = kEmptyFlaskItem;
            emptyFlask = items.Register(empty, message);
        }
        session.rules.challenge.challenge = game::kHardChallenge;
        session.player.playerBody.onGround = 1;
        session.player.step.stamina.stamina = 100.0f;
        session.player.camera.yaw = 0.0f;
        session.player.camera.pitch = 0.0f;
        // The starter flasks are checked once; the tests that want them clear this.
        session.darkVelk.starterFlasksChecked = true;
    }

    // The same keys are given to each of the frames, so a held key counts as one press however
    // large the count is.
    void Frames(const DarkVelkKeys& keys, int count)
    {
        for (int i = 0; i < count; ++i) RunDarkVelkMoves(DarkVelkRecordsOf(session), keys, kFrame);
    }

    void HoldFlasks(std::uint16_t count)
    {
        game::Inventory& inventory = session.character.hero.inventory;
        inventory.selectedSlot = 0;
        inventory.slots[0].item = flask;
        inventory.slots[0].count = count;
    }

    // One frame down and one frame up, 0.1 s in all. The released frame is what makes the next
    // call a new press.
    void PressUse()
    {
        DarkVelkKeys use;
        use.useHeld = true;
        Frames(use, 1);
        Frames({}, 1);
    }
};

}  // namespace

// The roll starts when the sprint key is let go, because only then is it known whether the hold
// was a short tap or a sprint. Each case holds the key for some frames, releases it for one and
// looks at what that frame did.
TEST(DarkVelkMoves, ARollNeedsATapOnTheGroundWithStaminaAndNoFlask)
{
    struct Case {
        const char* name;
        int heldFrames;  // of 0.05 s
        float stamina;
        bool inAir;
        float flaskElapsed;
        float forward, sideways;
        bool rolls;
        float directionX, directionZ;  // sideways, forward
        float staminaLeft;
    };
    // A roll costs 20 stamina and 20 is just enough, while a refused roll costs nothing. Two held
    // frames are 0.1 s and a tap; five are 0.25 s and already a sprint. A flaskElapsed of 1e9
    // means no drink is under way.
    const Case cases[] = {
        {"a tap without keys rolls back", 2, 20.0f, false, 1e9f, 0.0f, 0.0f, true, 0.0f, -1.0f, 0.0f},
        {"19 stamina is not enough", 2, 19.0f, false, 1e9f, 0.0f, 0.0f, false, 0.0f, 0.0f, 19.0f},
        {"a hold of 0.25 s is sprinting", 5, 100.0f, false, 1e9f, 1.0f, 0.0f, false, 0.0f, 0.0f, 100.0f},
        {"off the ground", 2, 100.0f, true, 1e9f, 1.0f, 0.0f, false, 0.0f, 0.0f, 100.0f},
        {"during a drink", 2, 100.0f, false, 0.5f, 1.0f, 0.0f, false, 0.0f, 0.0f, 100.0f},
        {"a diagonal is made unit", 1, 100.0f, false, 1e9f, 1.0f, 1.0f, true, std::sqrt(0.5f), std::sqrt(0.5f), 80.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DarkVelkSession fixture;
        GameSession& session = fixture.session;
        PlayerStepState& step = session.player.step;
        step.stamina.stamina = c.stamina;
        step.flaskElapsed = c.flaskElapsed;
        // Cleared so that a refused roll shows as a direction of zero, not as one left from
        // earlier.
        step.rollDirectionX = 0.0f;
        step.rollDirectionZ = 0.0f;
        if (c.inAir) {
            session.player.playerBody.onGround = 0;
            session.darkVelk.airTime = 0.3f;
        }
        DarkVelkKeys keys;
        keys.forward = c.forward;
        keys.sideways = c.sideways;
        keys.sprintHeld = true;
        fixture.Frames(keys, c.heldFrames);
        // rollElapsed counts up from the start of a roll, so a large value means that none is
        // running.
        EXPECT_GT(step.rollElapsed, 1.0f) << "nothing rolls while the key is held";
        keys.sprintHeld = false;
        fixture.Frames(keys, 1);
        // A starting roll sets the time to exactly 0 and does not add the frame it starts in, so
        // the exact comparison holds.
        EXPECT_EQ(step.rollElapsed == 0.0f, c.rolls);
        EXPECT_FLOAT_EQ(step.rollDirectionX, c.directionX);
        EXPECT_FLOAT_EQ(step.rollDirectionZ, c.directionZ);
        EXPECT_FLOAT_EQ(step.stamina.stamina, c.staminaLeft);
        // -1 means that no tap is being timed. It has to come back after refused taps as well, or
        // the next press would start from an old time.
        EXPECT_FLOAT_EQ(session.darkVelk.rollTapTimer, -1.0f);
    }
}

// Follows the flask's clock over several drinks. The flask leaves the stack at the press, the
// health comes 0.6 s later, and another drink is refused until 1 s has passed.
TEST(DarkVelkMoves, AFlaskHealsAfterItsDrinkAndLeavesAnEmptyOne)
{
    DarkVelkSession fixture;
    GameSession& session = fixture.session;
    game::Inventory& inventory = session.character.hero.inventory;
    game::CombatStats& combat = session.player.playerCombat;
    combat.maxHealth = 100.0f;
    combat.health = 10.0f;
    fixture.HoldFlasks(2);

    fixture.PressUse();
    EXPECT_EQ(inventory.slots[0].count, 1);
    EXPECT_EQ(inventory.CountPlain(fixture.emptyFlask), 1u);
    EXPECT_FLOAT_EQ(session.hits.parryWindow, 0.0f) << "a flask in the hand does not parry";
    EXPECT_FLOAT_EQ(combat.health, 10.0f) << "not healed before 0.6 s";

    // PressUse already took 0.1 s, so twelve more frames bring the drink to 0.7 s, past the
    // healing point: 10 + 40 = 50.
    fixture.Frames({}, 12);
    EXPECT_FLOAT_EQ(combat.health, 50.0f);
    fixture.Frames({}, 4);
    EXPECT_FLOAT_EQ(combat.health, 50.0f) << "one flask heals once";

    // The drink is 0.9 s old when this press begins, just short of the full second.
    fixture.PressUse();
    EXPECT_EQ(inventory.slots[0].count, 1) << "no second flask within 1 s";

    fixture.Frames({}, 6);
    // Set near the maximum so that the heal would reach 130 and has to be cut to 100.
    combat.health = 90.0f;
    fixture.PressUse();
    EXPECT_EQ(inventory.slots[0].item, fixture.emptyFlask) << "the emptied slot takes the empty flask";
    EXPECT_EQ(inventory.CountPlain(fixture.emptyFlask), 2u);
    fixture.Frames({}, 14);
    EXPECT_FLOAT_EQ(combat.health, 100.0f) << "never above the maximum";
}

TEST(DarkVelkMoves, WithoutAnEmptyFlaskItemTheFlaskIsStillDrunk)
{
    DarkVelkSession fixture(false);
    fixture.HoldFlasks(1);
    fixture.PressUse();
    EXPECT_TRUE(fixture.session.character.hero.inventory.slots[0].IsEmpty());
    // The drink's clock counts the frame of the press too, unlike the roll's, so PressUse leaves
    // it at 0.1 s.
    EXPECT_FLOAT_EQ(fixture.session.player.step.flaskElapsed, 2 * kFrame) << "drunk on the press, then two frames";
}

// The sap flask is also a food, so the eating path could take the same press: one press
// must cost one flask, drunk by the Dark Velk move there and eaten elsewhere.
TEST(DarkVelkMoves, OnePressOfUseCostsOneFlaskWhenTheHandsOtherUsesRunToo)
{
    struct Case {
        std::uint8_t challenge;
        bool drunkAsAFlask;
    };
    for (const Case& c : {Case{game::kHardChallenge, true}, Case{0, false}}) {
        platform::AppWindow window;  // outlives the session below, which lets go of it as it ends
        DarkVelkSession fixture;
        GameSession& session = fixture.session;
        window.rightButtonDown = true;
        session.window = &window;
        session.rules.challenge.challenge = c.challenge;
        session.player.playerCombat.maxHealth = 100.0f;
        session.player.playerCombat.health = 10.0f;
        fixture.HoldFlasks(2);

        DarkVelkKeys use;
        use.useHeld = true;
        // The moves run before the hand's tools. On a Dark Velk world the flask is taken here, and
        // the eating path must then leave the second one alone although the button is still down.
        RunDarkVelkMoves(DarkVelkRecordsOf(session), use, kFrame);
        session.hand.input.useHeld = true;  // the hand's controls of the frame
        RunToolsAndFishing(session);

        const game::Inventory& inventory = session.character.hero.inventory;
        EXPECT_EQ(inventory.slots[0].count, 1) << int(c.challenge);
        // Drinking gives an empty flask back and eating does not, which shows which path took the
        // press. The count of 1 above is the same for both.
        EXPECT_EQ(inventory.CountPlain(fixture.emptyFlask), c.drunkAsAFlask ? 1u : 0u) << int(c.challenge);
        EXPECT_EQ(session.player.step.flaskElapsed < kFlaskDrinkSeconds, c.drunkAsAFlask) << int(c.challenge);
    }
}

// The hand is empty here, so the use key goes to the parry and not to a drink.
TEST(DarkVelkMoves, TheUseKeyOpensTheParryWindowOncePerPressAndItClosesByTheFrame)
{
    DarkVelkSession fixture;
    GameSession& session = fixture.session;
    session.hits.parryClock = 0.0f;
    DarkVelkKeys use;
    use.useHeld = true;
    fixture.Frames(use, 1);
    // The window opens and loses time in the same frame, so one frame is already gone when it is
    // first read.
    EXPECT_FLOAT_EQ(session.hits.parryWindow, kParryWindowSeconds - kFrame);
    fixture.Frames(use, 5);
    EXPECT_FLOAT_EQ(session.hits.parryWindow, 0.0f) << "holding the key does not reopen it";
    // The clock keeps running through the whole hold, 6 * 0.05 = 0.3 s, also after the window has
    // closed.
    EXPECT_NEAR(session.hits.parryClock, 6 * kFrame, 1e-5f);
    fixture.Frames({}, 1);
    fixture.Frames(use, 1);
    EXPECT_GT(session.hits.parryWindow, 0.0f) << "a new press opens it again";

    session.hits.parryWindow = 0.0f;
    session.rules.challenge.challenge = 0;
    // The released frame makes the next one a real new press, so the window stays shut because of
    // the world's level and not because the key was still held.
    fixture.Frames({}, 1);
    fixture.Frames(use, 1);
    EXPECT_FLOAT_EQ(session.hits.parryWindow, 0.0f) << "only on a Dark Velk world";
}

TEST(DarkVelkMoves, TheStarterFlasksComeOnceAndOnlyToAPlayerWithoutAny)
{
    {
        DarkVelkSession fixture;
        fixture.session.darkVelk.starterFlasksChecked = false;
        fixture.Frames({}, 1);
        EXPECT_EQ(fixture.session.character.hero.inventory.CountPlain(fixture.flask), 3u);
        ASSERT_EQ(fixture.session.panels.hudMessages.entries.size(), 1u);
        EXPECT_EQ(fixture.session.panels.hudMessages.entries[0].text, kStarterFlasksText);
        // The whole inventory is emptied, so the player again has no flasks. Only the session's
        // flag keeps a second gift away.
        fixture.session.character.hero.inventory.slots[0].Clear();
        fixture.session.character.hero.inventory = {};
        fixture.Frames({}, 1);
        EXPECT_EQ(fixture.session.character.hero.inventory.CountPlain(fixture.flask), 0u) << "once per session";
    }
    {
        DarkVelkSession fixture;
        fixture.session.darkVelk.starterFlasksChecked = false;
        fixture.session.character.hero.inventory.slots[5] = {};
        // An empty flask counts as having one, or a player who had drunk them all would be given
        // three more at the next session.
        fixture.session.character.hero.inventory.slots[5].item = fixture.emptyFlask;
        fixture.session.character.hero.inventory.slots[5].count = 1;
        fixture.Frames({}, 1);
        EXPECT_EQ(fixture.session.character.hero.inventory.CountPlain(fixture.flask), 0u);
    }
}

TEST(DarkVelkLock, ThePressPicksTheHostileInViewOrTheNearestBehind)
{
    struct Case {
        const char* name;
        bool enemyAhead, enemyBehind, harmlessAhead;
        int expected;  // 0 none, 1 the one ahead, 2 the one behind
    };
    // The enemy ahead is 5 blocks away and the one behind only 3, so being in view has to count
    // before distance. The villager and the deer stand nearer than either.
    const Case cases[] = {
        {"the one in view wins over a nearer one behind", true, true, false, 1},
        {"with nothing in view the nearest behind", false, true, true, 2},
        {"villagers and passive animals never", false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DarkVelkSession fixture;
        const Vector3 at = fixture.session.player.playerBody.position;
        const std::int32_t ahead =
            c.enemyAhead ? fixture.SpawnAt(kill_testing::kBandit, at + Vector3(0.0f, 0.0f, 5.0f)) : 0;
        const std::int32_t behind =
            c.enemyBehind ? fixture.SpawnAt(kill_testing::kGuard, at + Vector3(0.0f, 0.0f, -3.0f)) : 0;
        if (c.harmlessAhead) {
            fixture.SpawnAt(kill_testing::kVillager, at + Vector3(0.0f, 0.0f, 2.0f));
            fixture.SpawnAt(kill_testing::kDeer, at + Vector3(0.5f, 0.0f, 1.5f));
        }
        DarkVelkKeys lock;
        lock.lockPressed = true;
        fixture.Frames(lock, 1);
        // Ids exist only after spawning, so the table names a place and it is turned into an id
        // here. 0 stands for no target.
        const std::int32_t expected = c.expected == 1 ? ahead : c.expected == 2 ? behind : 0;
        EXPECT_EQ(fixture.session.darkVelk.lockTarget, expected);
    }
}

TEST(DarkVelkLock, TheCameraTurnsToTheTargetUntilItLeavesOrThePanelOpens)
{
    DarkVelkSession fixture;
    GameSession& session = fixture.session;
    const Vector3 at = session.player.playerBody.position;
    const std::int32_t bandit = fixture.SpawnAt(kill_testing::kBandit, at + Vector3(-3.0f, 0.0f, -3.0f));
    DarkVelkKeys lock;
    lock.lockPressed = true;
    fixture.Frames(lock, 1);
    ASSERT_EQ(session.darkVelk.lockTarget, bandit);
    // Two seconds give the turn time to settle, as the camera moves over several frames and does
    // not jump.
    fixture.Frames({}, 40);
    // Behind and to the left: the yaw goes the short way round to -3/4 pi.
    EXPECT_NEAR(session.player.camera.yaw, -2.356f, 0.02f);
    EXPECT_GT(session.player.camera.pitch, 0.0f) << "the eye is above the creature's centre";

    // lockPressed is already the moment of the press, so two frames in a row with it set count as
    // two presses: this one lets go and the next locks again.
    fixture.Frames(lock, 1);
    EXPECT_EQ(session.darkVelk.lockTarget, 0) << "a second press lets go";
    fixture.Frames(lock, 1);
    ASSERT_EQ(session.darkVelk.lockTarget, bandit);
    DarkVelkKeys panel;
    panel.panelOpen = true;
    fixture.Frames(panel, 1);
    EXPECT_EQ(session.darkVelk.lockTarget, 0);

    fixture.Frames(lock, 1);
    ASSERT_EQ(session.darkVelk.lockTarget, bandit);
    if (creatures::Creature* creature = fixture.Creatures().FindCreatureById(bandit)) {
        // The creature and its body are moved together, so both agree that it stands 40 blocks
        // away.
        creature->position = at + Vector3(0.0f, 0.0f, 40.0f);
        creature->body.position = creature->position;
    }
    fixture.Frames({}, 1);
    EXPECT_EQ(session.darkVelk.lockTarget, 0) << "beyond 30 blocks it is let go";
}
