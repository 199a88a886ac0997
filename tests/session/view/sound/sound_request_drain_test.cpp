#include "session/view/sound/sound_request_drain.h"

#include <gtest/gtest.h>

#include "audio/audio_engine.h"
#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "session/offline_audio.h"

namespace {

using audio_testing::OfflineAudio;

// The engine's effect voices, one more sound than there are voices: the 33rd cuts off the
// voice at the cursor, which is the first sound only when they start in the order asked.
TEST(PlaySoundRequests, TheSoundsStartInTheOrderAskedAndTheListEmpties)
{
    OfflineAudio offline;
    audio::SoundRequests sounds;
    for (std::uint16_t id = 1; id <= audio::kEffectVoiceCount + 1; ++id)
        audio::RequestSound(&sounds, id, 1.0f, 1.0f);
    PlaySoundRequests(offline.Engine(), sounds);
    EXPECT_TRUE(sounds.pending.empty());
    EXPECT_EQ(offline.Playing(1), 0u) << "the first asked was the first cut";
    for (std::uint16_t id = 2; id <= audio::kEffectVoiceCount + 1; ++id)
        EXPECT_EQ(offline.Playing(id), 1u) << id;

    PlaySoundRequests(offline.Engine(), sounds);
    EXPECT_EQ(offline.Playing(1), 0u) << "an emptied list plays nothing again";
}

TEST(PlaySoundRequests, EachKindReachesItsEngineCall)
{
    struct Case {
        const char* name;
        void (*ask)(audio::SoundRequests& sounds);
        std::uint16_t heard;  // 0: no effect
        bool combat;          // the combat music rises
    };
    const Case cases[] = {
        {"at a point",
         [](audio::SoundRequests& s) {
             audio::RequestSoundAt(&s, audio::kSoundBlockPlace, {0.0f, 0.0f, 2.0f}, 1.0f, 1.0f, 2.0f, 40.0f, {});
         },
         audio::kSoundBlockPlace, false},
        {"without a point", [](audio::SoundRequests& s) { audio::RequestSound(&s, audio::kSoundItemPickup, 1.0f, 1.0f); },
         audio::kSoundItemPickup, false},
        {"a blast", [](audio::SoundRequests& s) { audio::RequestExplosion(&s, {0.0f, 0.0f, 3.0f}, 4.0f); },
         audio::kSoundExplosion, true},
        {"the combat music", [](audio::SoundRequests& s) { audio::RequestCombatMusic(&s, 10.0f); }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfflineAudio offline;
        offline.Engine().Update(0.0f, {}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, {}, nullptr);
        offline.Engine().ResetMusicState();  // the process's engine: no combat held from before
        audio::SoundRequests sounds;
        c.ask(sounds);
        PlaySoundRequests(offline.Engine(), sounds);
        if (c.heard != 0) EXPECT_EQ(offline.Playing(c.heard), 1u);
        offline.Engine().Update(1.0f, {}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, {}, nullptr);
        EXPECT_EQ(offline.Engine().CombatLevel() > 0.0f, c.combat);
    }
}

}  // namespace
