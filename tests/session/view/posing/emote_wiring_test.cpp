/*
 * Checks how a dance reaches the pose and the network bytes, and how a hit's direction and age
 * reach the drawing. DanceState holds an index into the dance list and a clock that is negative
 * once stopped; RunDanceEnd stops it, while CopyEmoteState and EmoteBytesOf translate it. Hit
 * reactions run in a fixed order: start, advance by the frame's time, then copy for drawing.
 */
#include "core/vector_math.h"
#include "session/view/posing/emote_wiring.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/draw/character_pose_inputs.h"
#include "models/pose/emote_table.h"
#include "models/draw/character_state.h"
#include "session/panels_fixture.h"
#include "session/frame/input/panel_keys_dance.h"
#include "session/state/posing/player_reactions.h"

namespace {

using testing_support::PanelsRig;

TEST(EmoteWiring, TheWheelAndTheProbeSeeTheDanceList)
{
    // Twenty dances make 0 to 19 the valid indices; an unknown name gives -1.
    EXPECT_EQ(DancesOffered(), 20);
    EXPECT_EQ(FindDance("muerto"), 18);
    EXPECT_EQ(FindDance("manos"), -1);
}

// A gesture ends by itself once its beats are played; dances and held poses play on.
TEST(EmoteWiring, OnlyAGestureEndsAtItsLength)
{
    struct Case {
        const char* id;
        float seconds;  // already played before this frame
        bool stops;
    };
    // saludo: 4 beats at 120 bpm. The frame adds 0.1 s.
    const Case cases[] = {
        {"saludo", 1.8f, false},
        {"saludo", 1.95f, true},
        {"sentarse", 500.0f, false},
        {"fiesta", 500.0f, false},
    };
    // The gesture lasts 4 * 60 / 120 = 2 s. From 1.8 the frame reaches 1.9 and it plays on; from
    // 1.95 it reaches 2.05 and stops.
    for (const Case& c : cases) {
        PanelsRig rig;
        GameSession& session = *rig.session;
        session.timing.frameDt = 0.1;
        session.player.playerBody.onGround = 1;
        session.panelKeys.dance.current = FindDance(c.id);
        session.panelKeys.dance.time = c.seconds;
        RunDanceEnd(session);
        EXPECT_EQ(session.panelKeys.dance.time < 0.0f, c.stops) << c.id << " " << c.seconds;
    }
}

TEST(EmoteWiring, PoseParametersAndDatagramBytesFollowTheDance)
{
    struct Case {
        std::int32_t current;
        float time;
        std::uint8_t starts;
        float emoteTime;
        std::int16_t emoteIndex;
        std::uint8_t numberByte;
    };
    // The byte is the index plus one, which leaves 0 for no dance: index 3 is sent as 4. The start
    // counter is sent unchanged even when nothing plays.
    const Case cases[] = {
        {3, 1.5f, 7, 1.5f, 3, 4},
        {3, -1.0f, 7, -1.0f, -1, 0},   // stopped
        {20, 1.0f, 2, -1.0f, -1, 0},   // outside the list: nothing plays
        {-1, 1.0f, 255, -1.0f, -1, 0},
    };
    for (const Case& c : cases) {
        DanceState dance;
        dance.current = c.current;
        dance.time = c.time;
        dance.starts = c.starts;
        CharacterDrawState characters;
        // Old values must be overwritten with -1, or a stopped dance would go on being drawn.
        characters.localEmoteTime = 9.0f;  // what an earlier dance left
        characters.localEmoteIndex = 9;
        CopyEmoteState(dance, characters);
        EXPECT_FLOAT_EQ(characters.localEmoteTime, c.emoteTime) << (&c - cases);
        EXPECT_EQ(characters.localEmoteIndex, c.emoteIndex) << (&c - cases);
        const EmoteBytes bytes = EmoteBytesOf(dance);
        EXPECT_EQ(bytes.number, c.numberByte) << (&c - cases);
        EXPECT_EQ(bytes.counter, c.starts) << (&c - cases);
    }
}

TEST(PlayerReactions, AHitFacesWhereItCameFromAndAges)
{
    struct Case {
        Vector3 source;
        float facing;
        float fromYaw;
    };
    const Vector3 at{10.0f, 64.0f, 10.0f};
    // The yaw comes from the horizontal offset and is 0 along +z, so an offset of -2 in x gives
    // -90 degrees. Height is ignored; with no horizontal offset the facing is used.
    const Case cases[] = {
        {{10.0f, 64.0f, 12.0f}, 0.0f, 0.0f},          // ahead along +z
        {{8.0f, 65.0f, 10.0f}, 0.0f, -kPi / 2.0f},    // from -x
        {{10.0f, 70.0f, 10.0f}, 1.2f, 1.2f},          // straight above: the facing
        {{NAN, 64.0f, 10.0f}, 0.7f, 0.7f},            // a broken point: the facing
    };
    for (const Case& c : cases) {
        PlayerReactionClocks clocks;
        EXPECT_EQ(clocks.hitAge, kReactionNever);
        StartHitReaction(clocks, at, c.source, c.facing);
        EXPECT_EQ(clocks.hitAge, 0.0f);
        EXPECT_NEAR(clocks.hitFromYaw, c.fromYaw, 1e-5f) << (&c - cases);
        AdvanceReactionClocks(clocks, 0.25f);
        // A step that is not a number must leave the age at 0.25, since adding it would spoil the
        // clock for good.
        AdvanceReactionClocks(clocks, NAN);
        EventClocks drawn;
        CopyReactionClocks(clocks, drawn);
        EXPECT_FLOAT_EQ(drawn.hitAge, 0.25f);
        EXPECT_FLOAT_EQ(drawn.hitFromYaw, clocks.hitFromYaw);
    }
    // A clock that never ran stays at "never" and shows no flinch.
    PlayerReactionClocks idle;
    AdvanceReactionClocks(idle, 100.0f);
    EXPECT_EQ(idle.hitAge, kReactionNever);
}

}  // namespace
