// Which other player a strike reaches, on open ground: the one the bare hand aims at and those
// a melee swing takes in, but never one whose body holds the striker's eye, as when two
// players stand in the same spot.

#include "session/play/weapons/player_targets.h"

#include <gtest/gtest.h>

#include "world/world.h"

namespace {

const Vector3 kFeet{0.5f, 71.0f, 0.5f};
const Vector3 kEye = kFeet + Vector3{0.0f, 1.6f, 0.0f};

OtherPlayers OneAt(const Vector3& feet)
{
    OtherPlayers players;
    players.slots = {3};
    players.feet = {feet};
    return players;
}

TEST(PlayerTargets, AStrikeIgnoresABodyThatHoldsTheStrikersEye)
{
    struct Case {
        const char* what;
        Vector3 other;  // the other player's feet
        bool reached;
    };
    const Case cases[] = {
        {"two blocks ahead", kFeet + Vector3{0.0f, 0.0f, 2.0f}, true},
        {"half a body ahead, the eye outside him", kFeet + Vector3{0.0f, 0.0f, 0.5f}, true},
        {"in the same spot", kFeet, false},
        {"a little aside, the eye inside him", kFeet + Vector3{0.2f, 0.0f, 0.1f}, false},
        {"standing a little lower, the eye inside him", kFeet + Vector3{0.0f, -0.2f, 0.0f}, false},
    };
    const World world;  // no blocks anywhere stand between
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandAim aim;
        aim.origin = kEye;
        aim.eye = kEye;
        aim.direction = Vector3{0.0f, -0.2f, 1.0f}.Normalized();
        const StruckPlayer aimed = AimedPlayerTarget(world, aim, OneAt(c.other), kNoCreatureAimed);
        EXPECT_EQ(aimed.slot, c.reached ? 3 : -1);

        const std::vector<StruckPlayer> swung = PlayersInSwing(world, kEye, aim.direction, 2.5f, 90.0f, OneAt(c.other));
        ASSERT_EQ(swung.size(), c.reached ? 1u : 0u);
        if (c.reached) EXPECT_EQ(swung[0].slot, 3);
    }
}

TEST(PlayerTargets, AThirdPersonRayThatStartsInsideAnotherBodyPassesThroughIt)
{
    // The camera behind the striker sits in the player behind him; the one ahead is the target.
    OtherPlayers players;
    players.slots = {2, 5};
    players.feet = {kFeet + Vector3{0.0f, 0.0f, -3.0f}, kFeet + Vector3{0.0f, 0.0f, 2.0f}};
    HandAim aim;
    aim.eye = kEye;
    aim.origin = kEye + Vector3{0.0f, 0.0f, -3.0f};
    aim.direction = Vector3{0.0f, 0.0f, 1.0f};
    aim.rayLength = 3.0f + 5.5f;
    const World world;
    EXPECT_EQ(AimedPlayerTarget(world, aim, players, kNoCreatureAimed).slot, 5);
}

}  // namespace
