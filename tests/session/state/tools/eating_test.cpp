/*
 * Checks eating the held food: what it heals, when it is refused, which message it gives and how
 * the meal's animation runs. EatHeldFood starts a meal and changes the vitals, and StepEating then
 * moves the timers in the same EatingState on and returns the bites that fell. EatRig keeps all of
 * this together between calls.
 */
#include "session/state/tools/eating.h"

#include <gtest/gtest.h>

#include "content/item_definition.h"

namespace {

struct EatRig {
    game::ItemDefinition bread;
    EatingState state;
    float health = 10.0f;
    float mana = 0.0f;
    float stamina = 0.0f;
    int inHand = 5;
    std::vector<std::string> permanent;
    std::vector<std::string> statLines;
    // Taken once per rig; the times given to Eat are seconds after it, so no test has to wait.
    FoodClock::time_point start = FoodClock::now();

    EatRig()
    {
        bread.id = "bread";
        bread.name = "Pan";
        bread.isFood = true;
        bread.heal = 5.0f;
    }

    EatResult Eat(double secondsLater, std::uint32_t playerZone = 1, std::uint32_t itemZone = 1)
    {
        EatInput input;
        input.food = &bread;
        input.playerZone = playerZone;
        input.itemZone = itemZone;
        input.itemZoneFirstLevel = 20;
        // The cast turns fractional seconds into the clock's own ticks.
        input.now = start + std::chrono::duration_cast<FoodClock::duration>(std::chrono::duration<double>(secondsLater));
        // Takes one and tells whether there was one, so inHand shows how many meals really used up
        // food.
        input.takeOne = [this]() { return inHand-- > 0; };
        input.permanentStatLines = statLines;
        // Clears the cooldown of the meal before, so that calls in a row meet only the other
        // rules. A cooldown seen after Eat was therefore set by that very call.
        state.eatCooldown = 0.0f;
        return EatHeldFood(state, input, EatVitals{health, 40.0f, mana, 20.0f, stamina, 20.0f}, permanent);
    }
};

TEST(Eating, SecondInstantHealWithinSixSecondsTakesTheFoodButDoesNotHeal)
{
    EatRig rig;
    EXPECT_EQ(rig.Eat(0.0).message, "Comes Pan");
    EXPECT_FLOAT_EQ(rig.health, 15.0f);
    EXPECT_TRUE(rig.Eat(3.0).ate);
    EXPECT_FLOAT_EQ(rig.health, 15.0f);
    EXPECT_EQ(rig.inHand, 3);
    // This is 6.5 s after the first meal but only 3.5 s after the second, so a meal that did not
    // heal does not restart the six seconds.
    rig.Eat(6.5);
    EXPECT_FLOAT_EQ(rig.health, 20.0f);
}

TEST(Eating, ANewSessionHealsAtOnce)
{
    // One run, two sessions: the heal clock does not restart with the session's clock.
    EatRig first;
    first.Eat(500.0);
    EatRig second;
    second.state = EatingState{};
    // Puts the second session's meal 10 s after the first one's, on the same clock.
    second.start = first.start + std::chrono::seconds(510);
    second.Eat(0.0);
    EXPECT_FLOAT_EQ(second.health, 15.0f);
}

TEST(Eating, RefusalsKeepTheFood)
{
    EatRig low;
    const EatResult gated = low.Eat(0.0, 1, 2);
    EXPECT_EQ(gated.message, "Pan: necesitas nivel 20 para comerlo");
    EXPECT_FALSE(gated.ate);
    EatRig full;
    full.health = 40.0f;
    EXPECT_EQ(full.Eat(0.0).message, "Tienes la vida llena");
    EXPECT_EQ(full.inHand, 5);
    // Being refused for full health still starts the cooldown, although no food is taken.
    EXPECT_FLOAT_EQ(full.state.eatCooldown, kEatCooldownSeconds);
}

TEST(Eating, PermanentOnceThenTimedAndDrinks)
{
    EatRig rig;
    rig.bread.id = "heart_fruit";
    rig.bread.name = "Fruta";
    rig.bread.hasPermanent = true;
    rig.statLines = {"+5 vida", "+1 armadura"};
    EXPECT_EQ(rig.Eat(0.0).message, "Comes Fruta: +5 vida, +1 armadura para siempre");
    EXPECT_EQ(rig.permanent.size(), 1u);
    EXPECT_EQ(rig.Eat(10.0).message, "Comes Fruta (su efecto para siempre ya lo tienes)");
    rig.bread.hasPermanent = false;
    // 150 s are 2.5 minutes, which the message rounds up to 3.
    rig.bread.seconds = 150.0f;
    rig.bread.id = "apple_juice";
    const EatResult timed = rig.Eat(20.0);
    EXPECT_EQ(timed.message, "Comes Fruta (efecto 3 min)");
    EXPECT_TRUE(timed.timedEffect);
    EXPECT_TRUE(rig.state.eatingDrink);
}

TEST(Eating, AnimationEndsAfterItsTimeAndTheCooldownRunsOut)
{
    EatRig rig;
    rig.Eat(0.0);
    std::uint32_t bites = 0;
    // 60 steps make one second, enough for the cooldown but short of the 1.2 s meal; the 20 steps
    // further down pass its end.
    for (int i = 0; i < 60; ++i) bites += StepEating(rig.state, 1.0f / 60.0f);
    EXPECT_GT(bites, 0u);
    EXPECT_FLOAT_EQ(rig.state.eatCooldown, 0.0f);
    for (int i = 0; i < 20; ++i) StepEating(rig.state, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(rig.state.eatTimer, -1.0f);
    EXPECT_FLOAT_EQ(rig.state.eatProgress, -1.0f);
}

// The crumbs burst when the drawn bites do: none before 3/13 of the 1.2 s meal, then one
// more at each further 3/13, three at most.
TEST(Eating, BitesComeWithTheAnimationsBites)
{
    struct Case {
        float seconds;  // since the first bite of the meal
        std::uint32_t bites;
    };
    // The marks lie at about 0.277, 0.554 and 0.831 s, and the cases stand on both sides of them.
    // One long step returns all the bites it passed. 1.19 is also beyond 12/13 of the meal, at
    // 1.108 s, and still gives 3.
    const Case cases[] = {{0.20f, 0}, {0.30f, 1}, {0.54f, 1}, {0.56f, 2}, {0.82f, 2}, {0.84f, 3}, {1.19f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EatRig rig;
        rig.Eat(0.0);
        EXPECT_EQ(StepEating(rig.state, c.seconds), c.bites);
        EXPECT_EQ(StepEating(rig.state, 0.0f), 0u) << "a bite bursts once";
    }
}

}  // namespace
