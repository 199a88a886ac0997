/*
 * Checks the lookups that turn a sound or track id into a file name, a name back into an id, and
 * an id into a volume category, including values outside the tables. Ids out of range give an
 * empty name, while unknown names give kSoundIdCount. The tests only call functions and compare
 * results, so they share no state.
 */
#include "audio/sound_types.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace audio {
namespace {

TEST(SoundTypes, FileNamesCoverEveryIdAndStopAtTheEnd)
{
    EXPECT_STREQ(SoundFileName(kSoundStepGrass), "audio/sfx/step_grass.wav");
    EXPECT_STREQ(SoundFileName(kSoundUiClick), "audio/sfx/ui_click.wav");
    EXPECT_STREQ(SoundFileName(kSoundUiHover), "audio/sfx/ui_hover.wav");
    EXPECT_STREQ(SoundFileName(kSoundThunder), "audio/sfx/thunder.wav");
    EXPECT_STREQ(SoundFileName(kSoundOceanWaves), "audio/sfx/ocean_waves.wav");
    EXPECT_STREQ(SoundFileName(kSoundAlarmBell), "audio/sfx/alarm_bell.wav");
    // EXPECT_STREQ tells a null pointer from an empty string, so an id past the table has to
    // return a real, empty string.
    EXPECT_STREQ(SoundFileName(73), "");
    EXPECT_STREQ(SoundFileName(0xFFFF), "");
    std::set<std::string> distinct;
    for (std::uint16_t id = 0; id < kSoundIdCount; ++id) {
        const std::string name = SoundFileName(id);
        // With position 0, rfind can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(name.rfind("audio/sfx/", 0), 0u) << id;
        EXPECT_EQ(name.substr(name.size() - 4), ".wav") << id;
        distinct.insert(name);
    }
    // The set swallows duplicates, so the count falls short as soon as two ids share a file.
    EXPECT_EQ(distinct.size(), kSoundIdCount);
}

TEST(SoundTypes, MusicFileNames)
{
    EXPECT_STREQ(MusicFileName(kTrackSilence), "");
    EXPECT_STREQ(MusicFileName(kTrackPlains), "audio/music/plains.wav");
    EXPECT_STREQ(MusicFileName(kTrackNight), "audio/music/night.wav");
    EXPECT_STREQ(MusicFileName(kTrackCombat), "audio/music/combat.wav");
    EXPECT_STREQ(MusicFileName(17), "");
}

TEST(SoundTypes, NamesGiveTheIdOfTheirFileAndUnknownNamesGiveNone)
{
    struct Case {
        const char* name;
        std::uint16_t id;
    };
    // Valid ids run from 0 to kSoundIdCount - 1, which leaves kSoundIdCount free to mean that no
    // sound has the name.
    const Case cases[] = {
        {"step_grass", kSoundStepGrass}, {"block_break", kSoundBlockBreak}, {"item_pickup", kSoundItemPickup},
        {"alarm_bell", kSoundAlarmBell}, {"ocean_waves", kSoundOceanWaves},
        // Neither a part of a name, the file name, another case nor nothing names a sound.
        {"step", kSoundIdCount},         {"step_grass.wav", kSoundIdCount},
        {"audio/sfx/step_grass.wav", kSoundIdCount}, {"Block_Break", kSoundIdCount}, {"", kSoundIdCount},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoundIdByName(c.name), c.id) << c.name;
    for (std::uint16_t id = 0; id < kSoundIdCount; ++id) {
        const std::string file = SoundFileName(id);
        // Cuts the 10 characters of "audio/sfx/" and the 4 of ".wav": "audio/sfx/step_grass.wav"
        // has 24 characters, so 24 - 14 = 10 are kept, "step_grass". Every id must survive the
        // round trip through its own file name.
        EXPECT_EQ(SoundIdByName(file.substr(10, file.size() - 14)), id) << file;
    }
}

TEST(SoundTypes, TrackNamesAreTheirFileNames)
{
    EXPECT_EQ(MusicTrackName(kTrackPlains), "plains");
    EXPECT_EQ(MusicTrackName(kTrackCaves), "caves");
    EXPECT_EQ(MusicTrackName(kTrackCombat), "combat");
    EXPECT_EQ(MusicTrackName(kTrackSilence), "");
    EXPECT_EQ(MusicTrackName(kMusicTrackCount), "");
}

TEST(SoundTypes, CategoriesFollowTheIdRanges)
{
    struct Case {
        std::uint16_t id;
        VolumeCategory category;
    };
    // The rows sit on both sides of each change of category, where an off-by-one would show: 8 is
    // still Environment and 9 is Effects, 51 is Creatures and 52 Environment. From 73 on, past the
    // known ids, the answer is Effects.
    const Case cases[] = {
        {0, VolumeCategory::Environment},  {8, VolumeCategory::Environment},  {9, VolumeCategory::Effects},
        {21, VolumeCategory::Effects},     {22, VolumeCategory::Creatures},   {23, VolumeCategory::Environment},
        {25, VolumeCategory::Environment}, {26, VolumeCategory::Interface},   {29, VolumeCategory::Interface},
        {30, VolumeCategory::Environment}, {31, VolumeCategory::Effects},     {32, VolumeCategory::Creatures},
        {51, VolumeCategory::Creatures},   {52, VolumeCategory::Environment}, {61, VolumeCategory::Environment},
        {62, VolumeCategory::Creatures},   {72, VolumeCategory::Creatures},   {73, VolumeCategory::Effects},
        {999, VolumeCategory::Effects},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoundCategory(c.id), c.category) << c.id;
}

TEST(SoundTypes, DefaultBufferIsEmptyMonoAt44100)
{
    const SoundBuffer buffer;
    EXPECT_TRUE(buffer.samples.empty());
    EXPECT_EQ(buffer.sampleRate, 44100u);
    EXPECT_EQ(buffer.channels, 1u);
}

}  // namespace
}  // namespace audio
