/*
 * Checks that the request functions append to a SoundRequests list in call order, fill in defaults
 * for what a kind of request does not take, do nothing for a null list and stop at a fixed bound.
 * Each test fills its own local list and then reads `pending` and `dropped` directly, so nothing
 * has to be played to see the result.
 */
#include "audio/sound_requests.h"

#include <gtest/gtest.h>

namespace audio {
namespace {

TEST(SoundRequests, EachRequestKeepsWhatWasAskedInTheOrderAsked)
{
    SoundRequests sounds;
    RequestSoundAt(&sounds, 7, {1.0f, 2.0f, 3.0f}, 0.5f, 1.25f, 2.0f, 40.0f, {0.0f, 1.0f, 0.0f});
    RequestSound(&sounds, 9, 0.75f, 0.9f);
    RequestExplosion(&sounds, {4.0f, 5.0f, 6.0f}, 3.5f);
    RequestCombatMusic(&sounds, 12.0f);

    // One row per call above. Of the vectors only x of the position and y of the velocity are
    // compared. A field its call does not take must come out at its default: 0 for position,
    // distances, velocity and amount, 1 for volume and pitch.
    struct Expected {
        SoundRequestKind kind;
        std::uint16_t soundId;
        float x;
        float volume;
        float pitch;
        float referenceDistance;
        float maxDistance;
        float velocityY;
        float amount;
    };
    const Expected expected[] = {
        {SoundRequestKind::kAt, 7, 1.0f, 0.5f, 1.25f, 2.0f, 40.0f, 1.0f, 0.0f},
        {SoundRequestKind::kPlain, 9, 0.0f, 0.75f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f},
        {SoundRequestKind::kExplosion, 0, 4.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 3.5f},
        {SoundRequestKind::kCombatMusic, 0, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 12.0f},
    };
    // An assertion that ends the test, because the loop below indexes pending by the expected rows
    // and would read past a shorter list.
    ASSERT_EQ(sounds.pending.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const SoundRequest& got = sounds.pending[i];
        EXPECT_EQ(got.kind, expected[i].kind);
        EXPECT_EQ(got.soundId, expected[i].soundId);
        EXPECT_FLOAT_EQ(got.position.x, expected[i].x);
        EXPECT_FLOAT_EQ(got.volume, expected[i].volume);
        EXPECT_FLOAT_EQ(got.pitch, expected[i].pitch);
        EXPECT_FLOAT_EQ(got.referenceDistance, expected[i].referenceDistance);
        EXPECT_FLOAT_EQ(got.maxDistance, expected[i].maxDistance);
        EXPECT_FLOAT_EQ(got.velocity.y, expected[i].velocityY);
        EXPECT_FLOAT_EQ(got.amount, expected[i].amount);
    }
    EXPECT_EQ(sounds.dropped, 0u);
}

TEST(SoundRequests, ANullListAsksForNothing)
{
    RequestSoundAt(nullptr, 7, {}, 1.0f, 1.0f, 1.0f, 10.0f, {});
    RequestSound(nullptr, 7, 1.0f, 1.0f);
    RequestExplosion(nullptr, {}, 1.0f);
    RequestCombatMusic(nullptr, 1.0f);
    SUCCEED() << "nothing to push onto, nothing touched";
}

// A list nothing drains (no frame running) stops growing at its bound and counts the rest.
TEST(SoundRequests, AFullListRefusesTheRestUntilItIsEmptied)
{
    SoundRequests sounds;
    // Five requests more than fit. If the oldest made way for the newest, the front would hold id
    // 5 instead of 0.
    for (std::size_t i = 0; i < kMostSoundRequests + 5; ++i)
        RequestSound(&sounds, static_cast<std::uint16_t>(i % 50), 1.0f, 1.0f);
    EXPECT_EQ(sounds.pending.size(), kMostSoundRequests);
    EXPECT_EQ(sounds.dropped, 5u);
    EXPECT_EQ(sounds.pending.front().soundId, 0u) << "the first asked are kept";

    sounds.pending.clear();
    RequestCombatMusic(&sounds, 2.0f);
    ASSERT_EQ(sounds.pending.size(), 1u);
    EXPECT_EQ(sounds.pending[0].kind, SoundRequestKind::kCombatMusic);
}

}  // namespace
}  // namespace audio
