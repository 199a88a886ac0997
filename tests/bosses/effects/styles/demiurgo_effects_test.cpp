// The void architect's hazards: the square of blueprint walls its entry shapes, the fifth square
// that is not raised, and a joined client that raises the same walls and measures its fury's
// clearance ring itself.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/boss_effects_scene.h"
#include "bosses/effects/later_attack_effects.h"
#include "creatures/world/creature_world.h"

namespace {

using effects_testing::EffectsBossScene;

constexpr std::uint8_t kBlueprint = 162;
constexpr std::uint8_t kDivineFury = 164;
constexpr std::uint8_t kDemiurgoStyle = 30;

struct ArchitectScene : EffectsBossScene {
    // Points into the kind's attack list, so that a test can reshape the entry after construction.
    // It holds only while the list stays within the two places reserved below; a third entry could
    // move them and leave it dangling.
    game::BossAttack* blueprint = nullptr;

    ArchitectScene()
    {
        kind->dungeon = kDemiurgoStyle;
        kind->boss.attacks.reserve(2);  // the entries are kept by address
        blueprint = &effects_testing::AddAttack(*kind, kBlueprint);
        // The clearance ring test relies on this radius: 6 blocks of open ground are 24 quarter
        // blocks.
        effects_testing::AddAttack(*kind, kDivineFury).radius = 6.0f;
        PlaceBoss();
        Aim({5.5f, kFloor, 9.5f});
    }

    // Goes through the launcher shared by the named styles, so the style number set in the
    // constructor is what leads to the architect's hazards.
    void Hazards(bool newStep)
    {
        const game::EffectContext context{creatures, world, nullptr};
        game::LaunchNamedStyleHazards(Effects(context, newStep));
    }
    const std::vector<creatures::PlanesField>& Walls() { return Lists().planes; }
};

// The square is centred on the aimed point, not on the boss, and its size, height and life come
// from the entry after limiting.
TEST(DemiurgoHazards, TheBlueprintSquareTakesItsShapeFromTheEntryWithinItsLimits)
{
    struct Case {
        float radius, height, seconds;
        float half, top, lasts;
    };
    // The half size is kept from 2 to 8, so 12 becomes 8 and 1 becomes 2. A height of 1 is raised
    // to 2 and a life of 0.5 to 1. The last row lies inside the limits and passes through
    // unchanged.
    const Case cases[] = {
        {12.0f, 1.0f, 5.0f, 8.0f, 2.0f, 5.0f},
        {1.0f, 4.0f, 0.5f, 2.0f, 4.0f, 1.0f},
        {4.0f, 3.0f, 2.5f, 4.0f, 3.0f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        ArchitectScene scene;
        scene.blueprint->radius = c.radius;
        scene.blueprint->height = c.height;
        scene.blueprint->seconds = c.seconds;
        scene.Attack(kBlueprint, 1);
        scene.Hazards(true);
        ASSERT_EQ(scene.Walls().size(), 1u);
        const creatures::PlanesField& square = scene.Walls()[0];
        EXPECT_FLOAT_EQ(square.centre.x, 5.5f);
        EXPECT_FLOAT_EQ(square.centre.z, 9.5f);
        EXPECT_FLOAT_EQ(square.halfSize, c.half);
        EXPECT_FLOAT_EQ(square.height, c.top);
        EXPECT_FLOAT_EQ(square.remaining, c.lasts);
        // Equal to what remains, as the pass that raises the square takes no time off it.
        EXPECT_FLOAT_EQ(square.total, c.lasts);
        EXPECT_EQ(square.sourceId, scene.Boss().id);
    }
}

TEST(DemiurgoHazards, WallsRiseOnlyOnTheFirstPassOfTheirStepAtASetPoint)
{
    struct Case {
        const char* name;
        std::uint8_t step;
        bool newStep;
        bool aimed;
    };
    // Each row breaks one condition and keeps the other two: the wrong step, a pass that is not
    // the step's first, and no aimed point.
    for (const Case c : {Case{"the sword falls", 2, true, true}, Case{"later pass", 1, false, true},
                         Case{"no point", 1, true, false}}) {
        SCOPED_TRACE(c.name);
        ArchitectScene scene;
        if (!c.aimed) scene.ClearAim();
        scene.Attack(kBlueprint, c.step);
        scene.Hazards(c.newStep);
        EXPECT_TRUE(scene.Walls().empty());
    }
}

TEST(DemiurgoHazards, WithFourSquaresStandingAFifthIsNotRaised)
{
    ArchitectScene scene;
    scene.Attack(kBlueprint, 1);
    // Marking each pass as a new step makes all five ask for a square at the same point. Four fill
    // the list, and the fifth is dropped without replacing an older one.
    for (int square = 0; square < 5; ++square) scene.Hazards(true);
    EXPECT_EQ(scene.Walls().size(), creatures::kMaxPlanesFields);
}

TEST(DemiurgoHazards, AJoinedClientRaisesTheSameWallsAndMeasuresTheFurysRing)
{
    ArchitectScene host;
    ArchitectScene client;
    client.creatures.joinedClient = 1;
    // Host and client go through the same calls in the same order, leaving the joined flag as the
    // only difference between them.
    for (ArchitectScene* scene : {&host, &client}) {
        scene->Attack(kBlueprint, 1);
        scene->Hazards(true);
        scene->Attack(kDivineFury, 2);
        scene->Hazards(true);
    }
    ASSERT_EQ(host.Walls().size(), 1u);
    ASSERT_EQ(client.Walls().size(), 1u);
    EXPECT_FLOAT_EQ(host.Walls()[0].halfSize, client.Walls()[0].halfSize);
    EXPECT_FLOAT_EQ(host.Walls()[0].remaining, client.Walls()[0].remaining);
    // A ring still at 0 shows that the hazard pass did not touch it on the host.
    EXPECT_EQ(host.Boss().boss.clearanceRing[0], 0) << "the host's script fills its own";
    // The floor is open all round, so each sector must reach the fury's full radius: 6 * 4 = 24.
    // Checking them all catches a ring that was filled in part.
    for (const std::uint8_t sector : client.Boss().boss.clearanceRing) EXPECT_EQ(sector, 24) << "6 blocks open";
}

}  // namespace
