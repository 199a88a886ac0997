// The golem of origin's hazards: the element its shift leaves and how long it lasts, the frozen
// ground of the glacial element, the fire disc its fists leave while the fire element burns,
// and the same records on a joined client, which hurts nobody with them.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/boss_effects_scene.h"
#include "bosses/effects/hazards_simulation.h"
#include "bosses/effects/later_attack_effects.h"
#include "creatures/world/creature_world.h"

namespace {

using effects_testing::EffectsBossScene;
using effects_testing::kStep;

constexpr std::uint8_t kOriginFists = 157;
constexpr std::uint8_t kElementShift = 159;
constexpr std::uint8_t kAlphaStone = 160;
constexpr std::uint8_t kGolemOrigenStyle = 29;
constexpr float kVoxel = 0.1f;

// A golem of twice the normal size with entries for the shift, the fists and the stone. The tests
// call the hazard launch by hand, and the element lives in the boss's own state between calls.
struct GolemScene : EffectsBossScene {
    // Both pointers lead into the kind's attack list. They stay valid only while that list neither
    // outgrows its reserved four places nor is cleared, so a test that clears it must not use them
    // afterwards.
    game::BossAttack* shift = nullptr;
    game::BossAttack* fists = nullptr;

    GolemScene()
    {
        kind->dungeon = kGolemOrigenStyle;
        kind->voxelSize = kVoxel;
        kind->boss.attacks.reserve(4);  // the entries are kept by address
        shift = &effects_testing::AddAttack(*kind, kElementShift);
        shift->radius = 9.0f;
        shift->seconds = 6.0f;
        fists = &effects_testing::AddAttack(*kind, kOriginFists);
        fists->radius = 10.0f;
        effects_testing::AddAttack(*kind, kAlphaStone).radius = 12.0f;
        PlaceBoss();
        // A scale other than 1 makes a size that forgets the scale show up: the fire disc's half
        // width is 1.2 here and would be 0.6 without it.
        Boss().scale = 2.0f;
    }

    // Runs the launch once without moving the attack's clock. The caller says whether this is the
    // first pass of a step, so true belongs after an Attack call that begins one; dt is what the
    // element runs down by.
    void Hazards(bool newStep, float dt = kStep)
    {
        const game::EffectContext context{creatures, world, nullptr};
        game::LaunchNamedStyleHazards(Effects(context, newStep, dt));
    }
    // The element has the number of the shift step that set it: 1 obsidian, 2 fire, 3 glacial. It
    // is kept in the boss's general counter, and its remaining seconds in the general clock.
    std::uint8_t Element() { return Boss().boss.kindCounter; }
    float ElementLeft() { return Boss().boss.kindClock; }
    // Puts the golem straight into an element without playing the shift, so a test can choose
    // combinations such as fire with no time left.
    void SetElement(std::uint8_t element, float seconds)
    {
        Boss().boss.kindCounter = element;
        Boss().boss.kindClock = seconds;
    }
};

TEST(GolemOrigenHazards, EachShiftStepIsItsElementForTheShiftsSecondsAndTheGlacialOneFreezesTheGround)
{
    // The second row asks for 0.5 seconds and gets 1.0, the lower limit; the other two keep their
    // 6 and 4 seconds. Only step 3 adds a frost ring.
    struct Case {
        std::uint8_t step;
        float seconds;
        float lasts;  // at least one second
        bool frozen;
    };
    for (const Case c : {Case{1, 6.0f, 6.0f, false}, Case{2, 0.5f, 1.0f, false}, Case{3, 4.0f, 4.0f, true}}) {
        SCOPED_TRACE(int(c.step));
        GolemScene scene;
        scene.shift->seconds = c.seconds;
        scene.Attack(kElementShift, c.step);
        scene.Hazards(true);
        EXPECT_EQ(scene.Element(), c.step);
        // Set after this pass's run-down: the whole of it is left.
        EXPECT_NEAR(scene.ElementLeft(), c.lasts, 1e-5f);
        const auto& rings = scene.Lists().frostRings;
        ASSERT_EQ(rings.size(), c.frozen ? 1u : 0u);
        if (!c.frozen) continue;
        // The outer radius is the shift entry's 9 blocks, and the inner radius of zero makes the
        // ring a full disc with no gap under the golem.
        EXPECT_FLOAT_EQ(rings[0].outerRadius, 9.0f);
        EXPECT_FLOAT_EQ(rings[0].innerRadius, 0.0f);
        EXPECT_LE(rings[0].coneCos, -1.0f) << "round the golem in every direction";
        EXPECT_NEAR(rings[0].remaining, c.lasts, 1e-5f) << "as long as the element lasts";
        EXPECT_FALSE(rings[0].cells.empty());
    }
}

// The first call sets 1.0 second. The second, still in the same step, takes one pass off and
// leaves about 0.983; had it set the element again, the full second would be back.
TEST(GolemOrigenHazards, TheElementRunsDownEveryPassAndIsSetOnlyOnTheFirstPassOfItsStep)
{
    GolemScene scene;
    scene.shift->seconds = 1.0f;
    scene.Attack(kElementShift, 2);
    scene.Hazards(true);
    scene.Hazards(false);
    EXPECT_NEAR(scene.ElementLeft(), 1.0f - kStep, 1e-5f) << "the rest of the step sets nothing again";
    // Ending the attack shows that the run-down does not depend on the shift. The 90 passes are
    // 1.5 seconds, well past what is left, so the exact zero checks the lower stop.
    scene.Attack(0, 0);
    for (int pass = 0; pass < 90; ++pass) scene.Hazards(false);
    EXPECT_EQ(scene.ElementLeft(), 0.0f) << "down to zero, never below";
    EXPECT_EQ(scene.Element(), 2) << "the element stays, spent";
}

TEST(GolemOrigenHazards, WithoutAnEntryTheShiftSetsNothingButTheElementStillRunsDown)
{
    GolemScene scene;
    scene.kind->boss.attacks.clear();
    // The blank entry keeps the list from being empty, so what is tested is a failed search for
    // the shift's entry and not a golem without attacks.
    scene.kind->boss.attacks.emplace_back();  // the golem still has an attack list
    // The element starts as 1 while the attack is at step 3, so a shift that took effect without
    // its entry would be seen at once as element 3.
    scene.SetElement(1, 2.0f);
    scene.Attack(kElementShift, 3);
    scene.Hazards(true);
    EXPECT_EQ(scene.Element(), 1);
    EXPECT_NEAR(scene.ElementLeft(), 2.0f - kStep, 1e-5f);
    EXPECT_TRUE(scene.Lists().frostRings.empty());
}

// The first row meets all the conditions and each later row breaks one of them: time left,
// element, attack, strike point or first pass. The stone has an entry of its own, so it is not
// refused for lack of one.
TEST(GolemOrigenHazards, AFireDiscLandsUnderTheFistsOnlyWhileTheFireElementBurns)
{
    struct Case {
        const char* name;
        std::uint8_t attack;
        std::uint8_t element;
        float left;
        bool aimed;
        bool newStep;
        bool disc;
    };
    const Case cases[] = {
        {"fire burning", kOriginFists, 2, 3.0f, true, true, true},
        {"fire spent", kOriginFists, 2, 0.0f, true, true, false},
        {"obsidian", kOriginFists, 1, 3.0f, true, true, false},
        {"glacial", kOriginFists, 3, 3.0f, true, true, false},
        {"the stone", kAlphaStone, 2, 3.0f, true, true, false},
        {"no strike point", kOriginFists, 2, 3.0f, false, true, false},
        {"later pass of the step", kOriginFists, 2, 3.0f, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GolemScene scene;
        scene.SetElement(c.element, c.left);
        scene.Attack(c.attack, 1);
        if (c.aimed) scene.Aim({6.5f, EffectsBossScene::kFloor, 8.5f});
        scene.Hazards(c.newStep);
        const auto& strips = scene.Lists().burningGround;
        ASSERT_EQ(strips.size(), c.disc ? 1u : 0u);
        if (!c.disc) continue;
        const creatures::BurningGround& disc = strips[0];
        EXPECT_FLOAT_EQ(disc.start.x, 6.5f);
        EXPECT_FLOAT_EQ(disc.end.z, 8.5f) << "a disc: the strip starts and ends where the fist lands";
        // 6 voxels x 0.1 blocks x scale 2 = 1.2 blocks.
        EXPECT_NEAR(disc.halfWidth, 6.0f * kVoxel * 2.0f, 1e-5f) << "six voxels at the golem's size";
        EXPECT_FLOAT_EQ(disc.total, 4.0f);
        // A disc damage of 3.0 as three tenths means the scene's golem deals 10; changing that
        // base damage changes this number too.
        EXPECT_NEAR(disc.damage, 3.0f, 1e-5f) << "three tenths of the golem's damage";
        EXPECT_FLOAT_EQ(disc.rampIn, 0.3f);
        EXPECT_EQ(disc.lava, 0);
        EXPECT_EQ(disc.sourceId, scene.Boss().id);
    }
}

// The fire is set to 1 second. The first fists come one pass later with about 0.983 left, so they
// burn. Another 60 passes bring the total to 61, just over the second, and the second fists find
// the element spent.
TEST(GolemOrigenHazards, FistsRightAfterTheFireShiftBurnButNotOnceTheElementRanOut)
{
    GolemScene scene;
    scene.shift->seconds = 1.0f;
    scene.Attack(kElementShift, 2);
    scene.Hazards(true);
    scene.Attack(kOriginFists, 1);
    scene.Aim({4.5f, EffectsBossScene::kFloor, 4.5f});
    scene.Hazards(true);
    EXPECT_EQ(scene.Lists().burningGround.size(), 1u);
    scene.Attack(0, 0);
    // The launch calls leave the first disc in the list, as the unchanged count of one shows, so a
    // second disc would make it two.
    for (int pass = 0; pass < 60; ++pass) scene.Hazards(false);
    scene.Attack(kOriginFists, 1);
    scene.Hazards(true);
    EXPECT_EQ(scene.Lists().burningGround.size(), 1u) << "no second disc";
}

// A host and a joined client fed the same golem: the same element, frozen ground and fire disc;
// the client measures the clearance round the fists itself (the host's script does it there);
// the disc burns the player only on the host.
TEST(GolemOrigenHazards, AJoinedClientLaysTheSameGroundAndMeasuresItsRingButBurnsNobody)
{
    GolemScene host;
    GolemScene client;
    client.creatures.joinedClient = 1;
    const Vector3 fist{3.5f, EffectsBossScene::kFloor, 5.5f};
    // Both golems get the same calls in the same order, with the shift ahead of the fists because
    // the disc needs the fire already burning. The player stands on the strike point, so the disc
    // lies under him in both scenes.
    for (GolemScene* scene : {&host, &client}) {
        scene->PlaceLocalPlayer(fist);
        scene->Attack(kElementShift, 2);
        scene->Hazards(true);
        scene->Attack(kOriginFists, 1);
        scene->Aim(fist);
        scene->Hazards(true);
    }
    EXPECT_EQ(host.Element(), client.Element());
    ASSERT_EQ(host.Lists().burningGround.size(), 1u);
    ASSERT_EQ(client.Lists().burningGround.size(), 1u);
    EXPECT_EQ(host.Lists().burningGround[0].cells.size(), client.Lists().burningGround[0].cells.size());
    EXPECT_FLOAT_EQ(host.Lists().burningGround[0].halfWidth, client.Lists().burningGround[0].halfWidth);

    // The client's launch fills the ring itself. The fists' radius is 10 blocks and a sector
    // counts quarter blocks, so open ground reads 10 x 4 = 40. The host's stays at zero because no
    // script runs in this test.
    const auto& hostRing = host.Boss().boss.clearanceRing;
    const auto& clientRing = client.Boss().boss.clearanceRing;
    EXPECT_EQ(hostRing[0], 0) << "the host's ring is its script's";
    for (const std::uint8_t sector : clientRing) EXPECT_EQ(sector, 40) << "10 blocks open all round, in quarter blocks";

    for (GolemScene* scene : {&host, &client}) {
        const game::EffectContext context{scene->creatures, scene->world, nullptr};
        // Laying the disc and letting it hurt are separate calls. These 90 passes are 1.5 seconds,
        // past the 0.3-second ramp and well within the disc's 4 seconds, so the host has time to
        // burn the player.
        for (int pass = 0; pass < 90; ++pass) game::UpdateHazards(context, kStep);
    }
    EXPECT_FALSE(host.creatures.playerHits.empty()) << "the host burns the player on the disc";
    EXPECT_TRUE(client.creatures.playerHits.empty());
}

}  // namespace
