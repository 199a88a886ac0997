/*
 * Pins the particles a staff gives off while its holder charges, casts or swings, as decided by
 * tier, element, race and the reduced-particles setting. StaffScene gathers what EmitStaffEffects
 * takes: the frame with its budget, the input, the pose's clocks and a state carried from call to
 * call. That state makes order matter, because a burst fires when a clock passes its moment
 * between two calls; the tests therefore step a clock and count what each call added. Emitters
 * active together are told apart by the life, motion or element of their particles.
 */
#include "models/draw/staff_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/item_definition.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"
#include "models/pose_fixtures.h"
#include "scene/spells/spell_effect_system.h"

namespace {

// A biped at rest with a staff and a spell-effect system beside it.
struct StaffScene {
    // Must stay above biped, whose initialiser builds the creature in this library; members are
    // initialised in the order they are declared.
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
        // The frame and the input point at members of this same object, so a scene must not be
        // copied or moved: the copy would still point into the original.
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
        // Passing the frame's own viewer and setting back in refills the budget without undoing
        // what a test has configured.
        frame.BeginFrame(frame.viewer, frame.reducedParticles);
        // Nothing here advances the spell effects, so particles neither move nor expire. The
        // growth of the list is exactly what this call added, and totals over many frames stay
        // complete.
        const std::size_t before = spells.particles.size();
        EmitStaffEffects(frame, in, pose, state);
        return static_cast<int>(spells.particles.size() - before);
    }

    // Holds the charge for a number of frames; the particles they added.
    int Charge(float charge, int frames)
    {
        // The charge stays set after the call; a test that wants it released has to put it back to
        // 0.
        in.charge = charge;
        int total = 0;
        for (int i = 0; i < frames; ++i) total += Frame();
        return total;
    }

    // Plays a cast from its start; the particles of the frame that crosses the burst time.
    int Cast()
    {
        int total = 0;
        // Starting at 0 gives the state a time before the burst to compare with. Running to 0.6
        // covers the frogman's late moment as well as the human one, so one loop serves every
        // race.
        for (float t = 0.0f; t < 0.6f; t += 0.02f) {
            pose.castClock = t;
            total += Frame();
        }
        return total;
    }
};

// The ring has 12 particles for a human and 16 for an orc or a dwarf, and the reduced setting
// halves both. With no charge held beforehand there is no trail to throw, which is why the ring
// appears at all.
TEST(StaffEffects, AnUnchargedCastThrowsARingSizedByRace)
{
    struct Case {
        const char* race;
        bool reduced;
        int particles;
    };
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
    // The swinging flag stays 1 throughout, so it cannot reveal a second swing; only the clock
    // falling from 0.1 to 0.02 does.
    scene.pose.swingClock = 0.1f;
    EXPECT_EQ(scene.Frame(), 0);
    scene.pose.swingClock = 0.02f;  // a new swing whose clock went back
    EXPECT_EQ(scene.Frame(), 6);
    for (const SpellParticle& p : scene.spells.particles) EXPECT_EQ(p.motion, kMotionSpark);
}

TEST(StaffEffects, ASpentBudgetEmitsNothingButTheCastIsNotReplayedLater)
{
    StaffScene scene;
    for (float t = 0.0f; t < 0.6f; t += 0.02f) {
        scene.pose.castClock = t;
        scene.frame.BeginFrame({}, false);
        // BeginFrame refills the budget, so it has to be emptied afterwards, on each frame.
        scene.frame.spellBudget = 0;
        EmitStaffEffects(scene.frame, scene.in, scene.pose, scene.state);
    }
    EXPECT_TRUE(scene.spells.particles.empty());
    // The budget is full again here, but the clock already passed the burst during the starved
    // frames. The state has to move on even when nothing could be emitted, or the burst would
    // appear late.
    scene.pose.castClock = 0.62f;
    EXPECT_EQ(scene.Frame(), 0);
}

TEST(StaffEffects, AFrogmansBurstComesLater)
{
    StaffScene scene;
    scene.biped.id = "frogman";
    // The first frame records the clock at 0, so that each later step is a crossing from a known
    // time.
    scene.pose.castClock = 0.0f;
    scene.Frame();
    scene.pose.castClock = 0.2f;  // past a human's moment, before the frogman's
    EXPECT_EQ(scene.Frame(), 0);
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
    // The count is only bracketed here: it must lie between the single point of a weak charge and
    // the full 20.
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
    // The cast throws the 20 stored points in place of the 12 of an uncharged ring, so the trail
    // must survive the release of the charge until the burst has passed.
    EXPECT_EQ(scene.Frame(), 20);
    scene.pose.castClock = 0.9f;
    scene.Frame();
    EXPECT_EQ(scene.state.trailCount, 0u);
    // -1 lies below any real fraction, so the next charge cannot be taken for a continuation of
    // this one.
    EXPECT_EQ(scene.state.lastChargeFraction, -1.0f);
}

TEST(StaffEffects, FarAwayOrWithoutSpellEffectsNothingShows)
{
    StaffScene far;
    // The viewer stands at the origin, so the staff is 40 units away.
    far.in.position = {40.0f, 0.0f, 0.0f};
    EXPECT_EQ(far.Cast(), 0);

    StaffScene none;
    none.frame.spellEffects = nullptr;
    none.pose.castClock = 0.0f;
    EmitStaffEffects(none.frame, none.in, none.pose, none.state);
    none.pose.castClock = 0.2f;
    EmitStaffEffects(none.frame, none.in, none.pose, none.state);  // must not crash
    // The clock is remembered even with nowhere to put particles, so effects that become available
    // later do not replay an old cast.
    EXPECT_EQ(none.state.lastCastClock, 0.2f);
}

// The tolerance absorbs float rounding and is far smaller than 0.04, the closest that two
// different lives in these tests come to each other.
bool NearLife(const SpellParticle& p, float life) { return std::fabs(p.life - life) < 1e-5f; }

int CountLife(const SpellEffectSystem& spells, float life)
{
    int n = 0;
    for (const SpellParticle& p : spells.particles) n += NearLife(p, life) ? 1 : 0;
    return n;
}

// Reduction does not always halve the count. Each of the six ice spokes loses one particle, so 6 x
// 4 = 24 becomes 6 x 3 = 18, while fire goes from 22 to 11. Holy matches the shadow sum at half
// size: 6 + 7 + 4 = 17. The orc's 29 is 22 raised by a third and rounded down, in line with its
// ring of 16 against 12, but a dwarf's ice stays at 24.
TEST(StaffEffects, ATierFourCastBurstsByElement)
{
    struct Case {
        std::uint8_t element;
        const char* race;
        bool reduced;
        int particles;
    };
    // Fire 16 + 6 embers; ice six spokes of 3 + 1 (2 + 1 reduced); lightning 14 + 8; poison
    // 8 x 2 + 8 spores (8 x 1 + 4); shadow the trail ring 12, then 14 + 8.
    for (const Case c : {Case{kFireElement, "human", false, 22}, Case{kFireElement, "human", true, 11},
                         Case{kFireElement, "orc", false, 29}, Case{kIceElement, "human", false, 24},
                         Case{kIceElement, "human", true, 18}, Case{kIceElement, "dwarf", false, 24},
                         Case{kLightningElement, "human", false, 22}, Case{kLightningElement, "human", true, 11},
                         Case{kPoisonElement, "human", false, 24}, Case{kPoisonElement, "human", true, 12},
                         Case{kShadowElement, "human", false, 34}, Case{kHolyElement, "human", true, 17}}) {
        StaffScene scene;
        scene.biped.id = c.race;
        scene.in.tier = 4;
        scene.pose.castElement = c.element;
        scene.frame.reducedParticles = c.reduced;
        EXPECT_EQ(scene.Cast(), c.particles) << int(c.element) << " " << c.race << " " << c.reduced;
        // The ring thrown ahead of a shadow or holy burst must carry the cast's element too, not
        // just the burst itself.
        for (const SpellParticle& p : scene.spells.particles) EXPECT_EQ(p.element, c.element);
    }
}

// The cases sit on both sides of a strength limit. The fire ring is absent at 0.12 and present at
// 0.27, and its motes are absent at 0.27 and present at 0.42. Some emitters also stop as the
// charge grows: the hand arc shows at 0.1 but not at 0.15, where the head sparks take over.
TEST(StaffEffects, ATierFourChargeShowsItsElementByStrength)
{
    // Each emitter is told apart by the life its particles carry.
    struct Case {
        std::uint8_t element;
        float charge;
        bool reduced;
        float life;
        bool shown;
    };
    const float kFireRing = 0.45f;
    const float kFireMotes = 0.55f;
    const float kFlakes = 0.6f;
    const float kHexagon = 0.14f;
    const float kHandArc = 0.18f;
    const float kHeadSparks = 0.22f;
    const float kFallingSparks = 0.3f;
    const float kGroundRing = 0.4f;
    const float kSpores = 0.8f;
    // The same life as the fire ring, which causes no mix-up because each case runs one element in
    // a scene of its own.
    const float kDarkMotes = 0.45f;
    for (const Case c : {Case{kFireElement, 0.12f, false, kFireRing, false},
                         Case{kFireElement, 0.27f, false, kFireRing, true},
                         Case{kFireElement, 0.27f, false, kFireMotes, false},
                         Case{kFireElement, 0.42f, false, kFireMotes, true},
                         Case{kIceElement, 0.5f, false, kFlakes, true}, Case{kIceElement, 0.7f, false, kFlakes, false},
                         Case{kIceElement, 0.42f, false, kHexagon, true}, Case{kIceElement, 0.5f, true, kHexagon, false},
                         Case{kLightningElement, 0.1f, false, kHandArc, true},
                         Case{kLightningElement, 0.15f, false, kHandArc, false},
                         Case{kLightningElement, 0.15f, false, kHeadSparks, true},
                         Case{kLightningElement, 0.7f, false, kHeadSparks, false},
                         Case{kLightningElement, 0.7f, false, kFallingSparks, true},
                         Case{kPoisonElement, 0.2f, false, kGroundRing, true},
                         Case{kPoisonElement, 0.24f, false, kGroundRing, false},
                         Case{kPoisonElement, 0.24f, false, kSpores, true},
                         Case{kShadowElement, 0.84f, false, kDarkMotes, false},
                         Case{kHolyElement, 0.85f, false, kDarkMotes, true}}) {
        StaffScene scene;
        scene.in.tier = 4;
        scene.pose.castElement = c.element;
        scene.frame.reducedParticles = c.reduced;
        // Thirty frames make 0.6 seconds, which gives a slow emitter time to produce something, so
        // that a count of zero means it is off.
        scene.Charge(c.charge, 30);
        EXPECT_EQ(CountLife(scene.spells, c.life) > 0, c.shown)
            << int(c.element) << " at " << c.charge << " life " << c.life << " reduced " << c.reduced;
    }
}

TEST(StaffEffects, TheFireRingOpensWithTheChargeAndItsMotesReachTheStaffHead)
{
    struct Case {
        float charge;
        bool fullCircle;
    };
    for (const Case c : {Case{0.27f, false}, Case{0.42f, true}}) {
        StaffScene scene;
        scene.in.tier = 4;
        // Particles appear at scattered places on the ring, so a long run is needed before the
        // open part of the circle can be judged as covered or not.
        scene.Charge(c.charge, 120);
        // The ring's centre sits 0.1 L ahead of the feet (facing +z at yaw 0).
        bool behind = false;
        int ring = 0;
        for (const SpellParticle& p : scene.spells.particles) {
            // At 0.42 the motes are active as well, with a life of 0.55, and they would spoil the
            // test of where the ring lies.
            if (!NearLife(p, 0.45f)) continue;
            ++ring;
            // Taking away the centre's 0.06 leaves the distance ahead of or behind the ring's
            // middle. The slack of 0.001 below keeps the two ends of a half circle, where z is
            // about 0, from counting as behind.
            const float z = p.position.z - 0.1f * 0.6f * 1.0f;
            if (z < -1e-3f) behind = true;  // sin(theta) < 0: past half the circle
        }
        // Without this, an empty ring would satisfy the half-circle case, since nothing would lie
        // behind.
        EXPECT_GT(ring, 0) << c.charge;
        EXPECT_EQ(behind, c.fullCircle) << c.charge;
    }

    StaffScene motes;
    motes.in.tier = 4;
    motes.Charge(0.5f, 30);
    const Vector3 head{0.0f, 1.4f * 1.0f, 0.0f};  // no tip: 1.4 L above the feet, L = 1
    int arriving = 0;
    for (const SpellParticle& p : motes.spells.particles) {
        if (!NearLife(p, 0.55f)) continue;
        // The particles have not moved since they appeared, so position plus velocity times life
        // is where a mote ends when it dies. All of them must meet at the staff head, wherever
        // they started.
        const Vector3 end = p.position + p.velocity * 0.55f;
        EXPECT_NEAR(end.x, head.x, 1e-3f);
        EXPECT_NEAR(end.y, head.y, 1e-3f);
        EXPECT_NEAR(end.z, head.z, 1e-3f);
        ++arriving;
    }
    EXPECT_GT(arriving, 0);
}

TEST(StaffEffects, RaceExtrasOfTheCharge)
{
    // A sylva's trail sheds poison spores (life 0.7) and its fire ring poison beside it (0.6); a
    // dwarf's trail bursts once (burst(8) with its 1.3) on the call the charge fills.
    struct Case {
        const char* race;
        int tier;
        std::uint8_t element;
        float life;
        bool shown;
    };
    for (const Case c : {Case{"sylva", 3, kIceElement, 0.7f, true}, Case{"human", 3, kIceElement, 0.7f, false},
                         Case{"sylva", 4, kFireElement, 0.6f, true}, Case{"sylva", 4, kPoisonElement, 0.6f, false},
                         Case{"human", 4, kFireElement, 0.6f, false}}) {
        StaffScene scene;
        scene.biped.id = c.race;
        scene.in.tier = c.tier;
        scene.pose.castElement = c.element;
        scene.in.dt = 0.1f;  // the ring's extras come with its odd particles of one call
        scene.Charge(0.3f, 20);
        // Life alone would not do, as ice flakes also live 0.6; the poison element and the glow
        // motion single out the sylva's extras.
        int extras = 0;
        for (const SpellParticle& p : scene.spells.particles)
            extras += NearLife(p, c.life) && p.element == kPoisonElement && p.motion == kMotionGlow ? 1 : 0;
        EXPECT_EQ(extras > 0, c.shown) << c.race << " tier " << c.tier << " element " << int(c.element);
    }

    // Counts from a given index, so that earlier particles in the same list are left out.
    const auto falling = [](const SpellEffectSystem& spells, std::size_t from) {
        int n = 0;
        for (std::size_t i = from; i < spells.particles.size(); ++i)
            n += spells.particles[i].motion == kMotionSpark ? 1 : 0;
        return n;
    };
    StaffScene dwarf;
    dwarf.biped.id = "dwarf";
    dwarf.Charge(0.5f, 1);
    EXPECT_EQ(falling(dwarf.spells, 0), 0);
    std::size_t before = dwarf.spells.particles.size();
    dwarf.Charge(0.75f, 1);  // f reaches 1
    // 8 x 1.3 = 10.4, which is cut to 10 sparks.
    EXPECT_EQ(falling(dwarf.spells, before), 10);
    before = dwarf.spells.particles.size();
    // The charge stays full for three more frames. The burst belongs to the step from below full
    // to full, not to being full.
    dwarf.Charge(0.8f, 3);
    EXPECT_EQ(falling(dwarf.spells, before), 0) << "once per charge";

    StaffScene fireDwarf;  // tier 4 fire is not a trail cast: no burst
    fireDwarf.biped.id = "dwarf";
    fireDwarf.in.tier = 4;
    fireDwarf.Charge(0.3f, 1);
    before = fireDwarf.spells.particles.size();
    // 0.42 is already enough to close the fire ring, so going from 0.3 to 0.45 passes the fill of
    // a tier 4 charge and would set off a burst if one applied.
    fireDwarf.Charge(0.45f, 1);
    EXPECT_EQ(falling(fireDwarf.spells, before), 0);
}

// The primary spell decides the element, the secondary only counts when there is no primary, and
// with neither the swing is fire. A staff swings at its cooldown; other items use their mining
// interval if they have one and 0.45 seconds if not.
TEST(StaffEffects, TheSwingTakesTheStaffSpellsElementAndItsCooldown)
{
    struct Case {
        game::SpellId primary;
        game::SpellId secondary;
        game::WeaponKind kind;
        float mineInterval;
        std::uint8_t element;
        float seconds;
    };
    for (const Case c : {Case{game::SpellId::kIceBolt, game::SpellId::kFireball, game::WeaponKind::kStaff, 0.0f,
                              kIceElement, 0.8f},
                         Case{game::SpellId::kNone, game::SpellId::kChainLightning, game::WeaponKind::kStaff, 0.0f,
                              kLightningElement, 0.8f},
                         Case{game::SpellId::kNone, game::SpellId::kNone, game::WeaponKind::kNone, 0.3f, kFireElement,
                              0.3f},
                         Case{game::SpellId::kSporeCloud, game::SpellId::kNone, game::WeaponKind::kNone, 0.0f,
                              kPoisonElement, 0.45f}}) {
        game::ItemDefinition staff;
        staff.primarySpell = c.primary;
        staff.secondarySpell = c.secondary;
        staff.weaponKind = c.kind;
        // Set in every case, so the results of 0.3 and 0.45 show that the cooldown is ignored for
        // items that are not staffs.
        staff.cooldown = 0.8f;
        staff.mineInterval = c.mineInterval;
        StaffEffectsInput in;
        SetStaffSwing(staff, in);
        EXPECT_EQ(in.swingElement, c.element);
        EXPECT_FLOAT_EQ(in.swingCooldown, c.seconds);
    }
}

}  // namespace
