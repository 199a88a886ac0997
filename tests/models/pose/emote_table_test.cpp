/*
 * Checks the emote tables and then the pose routines behind them. DanceList and EmoteTable return
 * a pointer to their rows and write the row count into the argument, and FindDance turns an id
 * into an index for DanceList's rows. The routine tests call each row's function directly with a
 * beat, a weight, a PoseState and a pose, without playback in between, so no fading or clock hides
 * what a routine does.
 */
#include "models/pose/emote_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"

namespace {

// The pose a routine starts from: neutral hands well above the ground.
ModelPose NeutralPose()
{
    ModelPose pose;
    ResetModelPose(pose);
    return pose;
}

// Compares offset, rotation and scale of every slot through member pointers, then the body pitch,
// each within 1e-5. The tolerance absorbs the rounding of sines and cosines that should cancel out
// at a gesture's end.
bool SamePose(const ModelPose& a, const ModelPose& b)
{
    for (std::size_t s = 0; s < kPoseSlotCount; ++s) {
        for (auto member : {&PartTransform::offset, &PartTransform::rotation, &PartTransform::scale}) {
            const Vector3& p = a.slots[s].*member;
            const Vector3& q = b.slots[s].*member;
            if (std::fabs(p.x - q.x) > 1e-5f || std::fabs(p.y - q.y) > 1e-5f || std::fabs(p.z - q.z) > 1e-5f)
                return false;
        }
    }
    return std::fabs(a.bodyPitch - b.bodyPitch) < 1e-5f;
}

TEST(DanceList, OffersTwentyRowsInTableOrder)
{
    std::size_t count = 0;
    const EmoteDefinition* rows = DanceList(count);
    // An ASSERT, because the fixed indices below would read past the array if the list were
    // shorter.
    ASSERT_EQ(count, 20u);
    EXPECT_STREQ(rows[0].id, "fiesta");
    EXPECT_STREQ(rows[16].id, "sentarse");
    EXPECT_STREQ(rows[17].id, "senalar");
    EXPECT_STREQ(rows[18].id, "muerto");
    EXPECT_STREQ(rows[19].id, "victoria");
    EXPECT_STREQ(rows[17].spanishName, "¡Mira allá!");
    // Later calls hand back the same array.
    std::size_t again = 0;
    EXPECT_EQ(DanceList(again), rows);
    EXPECT_EQ(again, count);
}

TEST(DanceList, LeadingDancesThenGesturesAndPoses)
{
    std::size_t count = 0;
    const EmoteDefinition* rows = DanceList(count);
    std::size_t dances = 0;
    // The count is tested before the row is read, so the loop also stops at the end of a list made
    // of dances alone. With 11 dances, rows 0 to 10 are dances and rows 11 to 19 must be something
    // else.
    while (dances < count && rows[dances].kind == EmoteKind::kDance)
        ++dances;
    EXPECT_EQ(dances, 11u);
    for (std::size_t i = dances; i < count; ++i)
        EXPECT_NE(rows[i].kind, EmoteKind::kDance) << rows[i].id;
}

TEST(DanceList, FindsOnlyOfferedIdsByWholeName)
{
    struct Case {
        const char* id;
        std::int32_t index;
    };
    // A shortened id, a lengthened one, an empty one and one with another capital all give -1, so
    // the match covers the whole string and respects case.
    for (const Case& c : {Case{"fiesta", 0}, Case{"victoria", 19}, Case{"sentarse", 16}, Case{"manos", -1},
                          Case{"fiest", -1}, Case{"fiestas", -1}, Case{"", -1}, Case{"Fiesta", -1}})
        EXPECT_EQ(FindDance(c.id), c.index) << c.id;
}

TEST(EmoteTable, EveryRowHasARoutineAndNonEmptyNames)
{
    std::size_t count = 0;
    const EmoteDefinition* rows = EmoteTable(count);
    ASSERT_EQ(count, kEmoteTableRows);
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_NE(rows[i].pose, nullptr) << rows[i].id;
        EXPECT_GT(std::strlen(rows[i].spanishName), 0u) << rows[i].id;
        // The tempo turns beats into seconds, as in 4 beats * 60 / 120 bpm = 2 s, so zero would
        // leave a row without a usable length.
        EXPECT_GT(rows[i].tempoBpm, 0.0f) << rows[i].id;
    }
    EXPECT_STREQ(rows[30].spanishName, "Mmm\u2026");
}

TEST(EmoteFinished, OnlyGesturesEndAtTheirLength)
{
    struct Case {
        const char* id;
        float seconds;
        bool finished;
    };
    // saludo: 4 beats at 120 bpm, 2 s; sentarse is held; fiesta loops.
    for (const Case& c : {Case{"saludo", 1.99f, false}, Case{"saludo", 2.0f, true}, Case{"reverencia", 3.0f, true},
                          Case{"sentarse", 1000.0f, false}, Case{"fiesta", 1000.0f, false}})
        EXPECT_EQ(EmoteFinished(FindDance(c.id), c.seconds), c.finished) << c.id << " " << c.seconds;
    // Indices on either side of the offered list count as not finished, however long the time.
    EXPECT_FALSE(EmoteFinished(-1, 100.0f));
    EXPECT_FALSE(EmoteFinished(20, 100.0f));
}

// Every routine, offered or not, leaves the pose alone at weight 0 and moves it at weight 1.
TEST(EmoteRoutines, WeightZeroChangesNothingAndWeightOneMoves)
{
    std::size_t count = 0;
    const EmoteDefinition* rows = EmoteTable(count);
    PoseState state;
    InitMovementTuning(state);
    for (std::size_t i = 0; i < count; ++i) {
        bool moved = false;
        // One of these beats is enough to show movement, as a routine may pass through the neutral
        // pose at some of them. At weight 0 every beat must leave the pose alone.
        for (float beat : {0.5f, 1.3f, 2.7f, 3.9f, 9.2f, 13.6f}) {
            ModelPose pose = NeutralPose();
            rows[i].pose(beat, 0.0f, state, pose);
            EXPECT_TRUE(SamePose(pose, NeutralPose())) << rows[i].id << " at beat " << beat;
            ModelPose full = NeutralPose();
            // Gestures are defined up to their length, so the beat is folded into it: 9.2 becomes
            // 1.2 for a gesture of 4 beats. Dances and held poses take the beat as it is.
            const float at = rows[i].kind == EmoteKind::kGesture ? std::fmod(beat, rows[i].lengthBeats) : beat;
            rows[i].pose(at, 1.0f, state, full);
            moved = moved || !SamePose(full, NeutralPose());
        }
        EXPECT_TRUE(moved) << rows[i].id;
        // One state serves all rows, so a yaw offset left by one routine must not carry over into
        // the next.
        state.yawOffset = 0.0f;
    }
}

// A gesture at its last beat has fully returned to the ordinary pose.
TEST(EmoteRoutines, GestureAtItsLastBeatIsBackToTheOrdinaryPose)
{
    std::size_t count = 0;
    const EmoteDefinition* rows = EmoteTable(count);
    PoseState state;
    InitMovementTuning(state);
    for (std::size_t i = 0; i < count; ++i) {
        if (rows[i].kind != EmoteKind::kGesture)
            continue;
        ModelPose pose = NeutralPose();
        // Playback holds a finished gesture at this beat, so anything left over here would stay on
        // the model for as long as the emote is kept.
        rows[i].pose(rows[i].lengthBeats, 1.0f, state, pose);
        EXPECT_TRUE(SamePose(pose, NeutralPose())) << rows[i].id;
    }
}

// Amplitudes scale with the rig: a tiny-headed character still dances, with smaller moves.
TEST(EmoteRoutines, SmallRigDancesSmaller)
{
    PoseState big;
    InitMovementTuning(big);
    // A copy, so the two states differ in the rig's size and nothing else.
    PoseState small = big;
    small.emoteRig.size = 0.2f;
    std::size_t count = 0;
    const EmoteDefinition* rows = DanceList(count);
    // FindDance gives -1 for an id that is not offered, so the name used here has to stay in
    // DanceList.
    const EmoteDefinition& stars = rows[FindDance("estrella")];
    ModelPose a = NeutralPose();
    ModelPose b = NeutralPose();
    stars.pose(0.5f, 1.0f, big, a);
    stars.pose(0.5f, 1.0f, small, b);
    EXPECT_GT(b.slots[kSlotBody].offset.y, 0.0f);
    EXPECT_LT(b.slots[kSlotBody].offset.y, a.slots[kSlotBody].offset.y);
}

}  // namespace
