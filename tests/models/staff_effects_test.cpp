/*
 * Calls the staff effects frame by frame and counts the particles each frame adds to a
 * spell-effect system. StaffScene holds the input, the pose clocks and the state carried from one
 * call to the next. Tests move the clocks and the charge by hand, and a burst appears only in the
 * frame whose clock passes its moment, so a cast has to be shown from its start.
 */
#include "models/draw/staff_effects.h"

#include <gtest/gtest.h>

#include <string>

#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"
#include "pose_fixtures.h"
#include "scene/spells/spell_effect_system.h"

namespace {

// A biped at rest with a staff and a spell-effect system beside it.
struct StaffScene {
    // Must stay above the biped, whose initialiser uses it; members are built in the order they
    // are declared.
    ModelLibrary library;
    game::CreatureSpecies biped = pose_test::FixtureBiped(library);
    ModelPose rest;
    PoseState pose;
    SpellEffectSystem spells;
    CharacterEffectsFrame frame;
    CharacterEffectsState state;
    StaffEffectsInput in;

    StaffScene()
    {
        // The frame and the input point into this same scene, so a copied scene would still refer
        // to the first one.
        frame.spellEffects = &spells;
        frame.BeginFrame({}, false);
        in.species = &biped;
        in.pose = &rest;
        in.tier = 3;
        in.dt = 0.02f;
        pose.castElement = kFireElement;
    }

    // One frame with a fresh budget; the particles it added.
    int Frame()
    {
        // Passing the frame's own viewer and flag back keeps what a test has set and renews only
        // the budget.
        frame.BeginFrame(frame.viewer, frame.reducedParticles);
        const std::size_t before = spells.particles.size();
        EmitStaffEffects(frame, in, pose, state);
        return static_cast<int>(spells.particles.size() - before);
    }

    // Plays a cast from its start; the particles of the frame that crosses the burst time.
    int Cast()
    {
        int total = 0;
        // Steps of 0.02 match the frame time, and the first one at 0 lets the state see the cast
        // begin.
        for (float t = 0.0f; t < 0.6f; t += 0.02f) {
            pose.castClock = t;
            total += Frame();
        }
        return total;
    }
};

TEST(StaffEffects, AnUnchargedCastThrowsARingSizedByRace)
{
    struct Case {
        const char* race;
        bool reduced;
        int particles;
    };
    // Reduced particles halve the ring: 12 becomes 6 and 16 becomes 8.
    for (const Case c : {Case{"human", false, 12}, Case{"orc", false, 16}, Case{"dwarf", false, 16},
                         Case{"human", true, 6}, Case{"orc", true, 8}}) {
        StaffScene scene;
        scene.biped.id = c.race;
        scene.frame.reducedParticles = c.reduced;
        EXPECT_EQ(scene.Cast(), c.particles) << c.race << " " << c.reduced;
        EXPECT_EQ(scene.state.trailCount, 0u);
    }
}

TEST(StaffEffects, ASwingStartSparksOnceEvenWhenItRestarts)
{
    StaffScene scene;
    scene.pose.swinging = 1;
    scene.pose.swingClock = 0.0f;
    EXPECT_EQ(scene.Frame(), 6);  // burst(3 + 3)
    scene.pose.swingClock = 0.1f;
    EXPECT_EQ(scene.Frame(), 0);
    // The swinging flag never dropped, so the clock falling from 0.1 to 0.02 is the only sign of a
    // new swing.
    scene.pose.swingClock = 0.02f;  // a new swing whose clock went back
    EXPECT_EQ(scene.Frame(), 6);
    for (const SpellParticle& p : scene.spells.particles) EXPECT_EQ(p.motion, kMotionSpark);
}

TEST(StaffEffects, ASpentBudgetEmitsNothingButTheCastIsNotReplayedLater)
{
    StaffScene scene;
    // Frame() would renew the budget, so this loop empties it and emits directly.
    for (float t = 0.0f; t < 0.6f; t += 0.02f) {
        scene.pose.castClock = t;
        scene.frame.BeginFrame({}, false);
        scene.frame.spellBudget = 0;
        EmitStaffEffects(scene.frame, scene.in, scene.pose, scene.state);
    }
    EXPECT_TRUE(scene.spells.particles.empty());
    // The budget is full again, but the burst moment has passed and must not be caught up.
    scene.pose.castClock = 0.62f;
    EXPECT_EQ(scene.Frame(), 0);
}

TEST(StaffEffects, AFrogmansBurstComesLater)
{
    StaffScene scene;
    scene.biped.id = "frogman";
    scene.pose.castClock = 0.0f;
    scene.Frame();
    scene.pose.castClock = 0.2f;  // past a human's moment, before the frogman's
    EXPECT_EQ(scene.Frame(), 0);
    // The moment lies between 0.2 and 0.31, and the ring is as large as a human's.
    scene.pose.castClock = 0.31f;
    EXPECT_EQ(scene.Frame(), 12);
}

TEST(StaffEffects, TheChargeTrailGrowsToTwentyAndIsThrownAtTheCast)
{
    StaffScene scene;
    scene.in.charge = 0.12f;
    scene.Frame();
    EXPECT_EQ(scene.state.trailCount, 1u);
    scene.in.charge = 0.4f;
    scene.Frame();
    // The exact count here is left open; only growth between 1 and 20 is required.
    const std::uint32_t partway = scene.state.trailCount;
    EXPECT_GT(partway, 1u);
    EXPECT_LT(partway, 20u);
    scene.in.charge = 0.72f;  // f = 0.95
    scene.Frame();
    EXPECT_EQ(scene.state.trailCount, 20u);

    scene.in.charge = 0.0f;  // released: the 20 points fly forward
    scene.pose.castClock = 0.0f;
    scene.Frame();
    scene.pose.castClock = 0.17f;
    // Exactly 20, so the trail replaces the usual ring instead of adding to it.
    EXPECT_EQ(scene.Frame(), 20);
    // Late in the cast the trail is emptied and the charge fraction returns to -1, ready for
    // another charge.
    scene.pose.castClock = 0.9f;
    scene.Frame();
    EXPECT_EQ(scene.state.trailCount, 0u);
    EXPECT_EQ(scene.state.lastChargeFraction, -1.0f);
}

TEST(StaffEffects, FarAwayOrWithoutSpellEffectsNothingShows)
{
    StaffScene far;
    far.in.position = {40.0f, 0.0f, 0.0f};
    EXPECT_EQ(far.Cast(), 0);

    StaffScene none;
    none.frame.spellEffects = nullptr;
    none.pose.castClock = 0.0f;
    EmitStaffEffects(none.frame, none.in, none.pose, none.state);
    none.pose.castClock = 0.2f;
    EmitStaffEffects(none.frame, none.in, none.pose, none.state);  // must not crash
    // The cast clock is still followed when there is nowhere to put particles.
    EXPECT_EQ(none.state.lastCastClock, 0.2f);
}

}  // namespace
