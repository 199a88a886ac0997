// The blood caster's sacrifice window and empowered mark, as the attacks follow each other.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/styles/beat_styles_scene.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::BeatStyleScene;
using effects_testing::kKharraStyle;
using effects_testing::kStep;

constexpr std::uint8_t kStunned = 6;
constexpr std::uint8_t kBloodOrbs = 112;
constexpr std::uint8_t kBloodCircle = 113;
constexpr std::uint8_t kSacrifice = 114;
constexpr std::uint8_t kRedCore = 115;

TEST(KharraEffects, OnePassMovesTheWindowAndTheEmpoweredMark)
{
    // Window and mark come in pairs: the first pair is written into the boss before the single
    // pass, the After pair is what the pass must leave.
    struct Case {
        const char* what;
        bool sacrificeEntry;  // its seconds: 5
        std::uint8_t attack;
        std::uint8_t step;
        float window;
        bool empowered;
        float windowAfter;
        bool empoweredAfter;
    };
    // The circle row starts with 0.01 s, less than the one step that empties the window in the
    // last row. It is still fed, so the spell must look at the window before the pass runs it
    // down.
    const Case cases[] = {
        {"the sacrifice opens it", true, kSacrifice, 1, 0.0f, true, 5.0f, false},
        {"and holds it full", true, kSacrifice, 1, 2.0f, false, 5.0f, false},
        {"8 s without an entry", false, kSacrifice, 1, 0.0f, false, 8.0f, false},
        {"not in its wind-up", true, kSacrifice, 0, 3.0f, true, 3.0f - kStep, false},
        {"a stun clears both", true, kStunned, 0, 3.0f, true, 0.0f, false},
        {"the orbs spend it", true, kBloodOrbs, 0, 3.0f, false, 0.0f, true},
        {"so does the circle", true, kBloodCircle, 1, 0.01f, false, 0.0f, true},
        {"a fed spell stays fed", true, kBloodCircle, 1, 0.0f, true, 0.0f, true},
        {"no window, no feeding", true, kBloodOrbs, 0, 0.0f, false, 0.0f, false},
        {"another attack ends the feeding", true, kRedCore, 1, 0.0f, true, 0.0f, false},
        {"the window runs down meanwhile", true, 0, 0, 3.0f, true, 3.0f - kStep, false},
        {"never below 0", true, 0, 0, 0.01f, false, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeatStyleScene scene(kKharraStyle);
        if (c.sacrificeEntry) AddAttack(*scene.kind, kSacrifice).seconds = 5.0f;
        // Gives the kind an entry even in the row without a sacrifice, where the window has to
        // fall back to 8 s.
        AddAttack(*scene.kind, kBloodOrbs);
        scene.PlaceBoss();
        scene.Boss().boss.auraTime = c.window;
        scene.Boss().boss.auraOn = c.empowered ? 1 : 0;
        scene.Attack(c.attack, c.step);
        scene.RunStyle(false);
        // Compared with a tolerance because the window may have had a step subtracted, as in 3 -
        // kStep.
        EXPECT_NEAR(scene.Boss().boss.auraTime, c.windowAfter, 1e-5f);
        EXPECT_EQ(scene.Boss().boss.auraOn, c.empoweredAfter ? 1 : 0);
    }
}

TEST(KharraEffects, ABloodSpellCastWithinTheSacrificesSecondsIsFedForTheWholeSpell)
{
    struct Case {
        float secondsAfter;  // from the sacrifice's end to the spell
        std::uint8_t spell;
        bool fed;
    };
    // The window is held at 8 s until the sacrifice ends, then runs down. After 3 s about 5 are
    // left and after 7.5 s about 0.5, so both spells are fed; after 9 s nothing is left.
    const Case cases[] = {{3.0f, kBloodOrbs, true}, {7.5f, kBloodCircle, true}, {9.0f, kBloodOrbs, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAfter);
        BeatStyleScene scene(kKharraStyle);
        AddAttack(*scene.kind, kSacrifice).seconds = 8.0f;
        scene.PlaceBoss();
        scene.Attack(kSacrifice, 1, 0.0f, 0.5f);
        scene.RunStep(30);
        scene.Attack(0, 0);
        // Turns seconds into passes at 60 a second: 3 s is 180 passes, 7.5 s is 450 and 9 s is
        // 540.
        scene.RunStep(static_cast<std::int32_t>(c.secondsAfter * 60.0f));
        scene.Attack(c.spell, 0);
        // Looks after each pass, not just at the end: the window is spent at once, yet the mark
        // has to outlive it for as long as the spell goes on.
        scene.RunStep(60, [&](std::int32_t pass) {
            EXPECT_EQ(scene.Boss().boss.auraOn, c.fed ? 1 : 0) << "pass " << pass;
            EXPECT_EQ(scene.Boss().boss.auraTime, 0.0f) << "pass " << pass;
        });
        // Same attack, next step. The mark hangs on the attack and not on the step, so this change
        // must not drop it.
        scene.Attack(c.spell, 1);
        scene.RunStep(30);
        EXPECT_EQ(scene.Boss().boss.auraOn, c.fed ? 1 : 0) << "into its next step";
        scene.Attack(0, 0);
        scene.RunStep(1);
        EXPECT_EQ(scene.Boss().boss.auraOn, 0) << "the spell over";
    }
}

}  // namespace
