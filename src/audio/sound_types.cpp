/*
 * Holds the file name tables for effects and music and answers lookups on them in both directions.
 * Ids and track numbers index the tables directly, and the bare names are cut out of the same
 * strings, so a renamed file also changes the name that SoundIdByName accepts. The volume groups
 * are not in the tables: SoundCategory works from id ranges that have to be kept in step by hand.
 */
#include "audio/sound_types.h"

#include <array>

namespace audio {
namespace {

// The position is the SoundId value, so entries must stay in enum order: jump.wav is eighth and
// belongs to id 7. A swapped pair would compile and play the wrong files.
constexpr std::array<const char*, kSoundIdCount> kSoundFileNames = {
    "audio/sfx/step_grass.wav",        "audio/sfx/step_stone.wav",     "audio/sfx/step_wood.wav",
    "audio/sfx/step_water.wav",        "audio/sfx/step_sand.wav",      "audio/sfx/step_snow.wav",
    "audio/sfx/step_metal.wav",        "audio/sfx/jump.wav",           "audio/sfx/land.wav",
    "audio/sfx/shoot_rifle.wav",       "audio/sfx/shoot_rocket.wav",   "audio/sfx/shoot_bow.wav",
    "audio/sfx/spell_cast.wav",        "audio/sfx/spell_charge.wav",   "audio/sfx/melee_swing.wav",
    "audio/sfx/bullet_flyby.wav",      "audio/sfx/explosion.wav",      "audio/sfx/hit_flesh.wav",
    "audio/sfx/hit_armor.wav",         "audio/sfx/hit_crit.wav",       "audio/sfx/player_hurt.wav",
    "audio/sfx/player_death.wav",      "audio/sfx/creature_death.wav", "audio/sfx/block_break.wav",
    "audio/sfx/block_place.wav",       "audio/sfx/item_pickup.wav",    "audio/sfx/craft_success.wav",
    "audio/sfx/level_up.wav",          "audio/sfx/ui_click.wav",       "audio/sfx/ui_hover.wav",
    "audio/sfx/thunder.wav",           "audio/sfx/lightning_zap.wav",  "audio/sfx/zombie_moan.wav",
    "audio/sfx/zombie_attack.wav",     "audio/sfx/zombie_hurt.wav",    "audio/sfx/ogre_roar.wav",
    "audio/sfx/ogre_attack.wav",       "audio/sfx/ogre_smash.wav",     "audio/sfx/ogre_step.wav",
    "audio/sfx/skeleton_rattle.wav",   "audio/sfx/beast_roar.wav",     "audio/sfx/slime_squish.wav",
    "audio/sfx/ghost_wail.wav",        "audio/sfx/insect_chitter.wav", "audio/sfx/insect_skitter.wav",
    "audio/sfx/insect_buzz.wav",       "audio/sfx/insect_attack.wav",  "audio/sfx/bird_chirp.wav",
    "audio/sfx/seagull_cry.wav",       "audio/sfx/cricket_chirp.wav",  "audio/sfx/frog_croak.wav",
    "audio/sfx/bat_chirp.wav",         "audio/sfx/ocean_waves.wav",    "audio/sfx/boat_paddle.wav",
    "audio/sfx/boat_creak.wav",        "audio/sfx/cart_roll.wav",      "audio/sfx/rail_click.wav",
    "audio/sfx/drill_loop.wav",        "audio/sfx/airship_propeller.wav", "audio/sfx/airship_burner.wav",
    "audio/sfx/carriage_wheel.wav",    "audio/sfx/horse_trot.wav",     "audio/sfx/pet_feed.wav",
    "audio/sfx/pet_whistle.wav",       "audio/sfx/dog_bark.wav",       "audio/sfx/cat_purr.wav",
    "audio/sfx/horse_whinny.wav",      "audio/sfx/mount_saddle.wav",   "audio/sfx/dragon_roar.wav",
    "audio/sfx/golem_clank.wav",       "audio/sfx/snake_hiss.wav",     "audio/sfx/animal_bleat.wav",
    "audio/sfx/alarm_bell.wav",
};

// Slot 0 is filled for silence so that a track number can be used as the index without an offset.
constexpr std::array<const char*, kMusicTrackCount> kMusicFileNames = {
    "",
    "audio/music/plains.wav",
    "audio/music/forest.wav",
    "audio/music/taiga.wav",
    "audio/music/mountains.wav",
    "audio/music/desert.wav",
    "audio/music/snow.wav",
    "audio/music/swamp.wav",
    "audio/music/jungle.wav",
    "audio/music/volcanic.wav",
    "audio/music/sky.wav",
    "audio/music/void.wav",
    "audio/music/mystic.wav",
    "audio/music/ocean.wav",
    "audio/music/caves.wav",
    "audio/music/night.wav",
    "audio/music/combat.wav",
};

constexpr std::string_view kSoundFolder = "audio/sfx/";
constexpr std::string_view kMusicFolder = "audio/music/";
constexpr std::string_view kWavSuffix = ".wav";

// The bare name between the folder and the suffix of one of the tables' file names.
constexpr std::string_view BareName(std::string_view file, std::string_view folder)
{
    // Without this test the unsigned subtraction below would wrap for a short name. Only lengths
    // are used, the folder text is not compared: "audio/sfx/jump.wav" has 18 characters, and
    // leaving off 10 in front and 4 behind gives "jump".
    if (file.size() < folder.size() + kWavSuffix.size())
        return {};
    return file.substr(folder.size(), file.size() - folder.size() - kWavSuffix.size());
}

}  // namespace

VolumeCategory SoundCategory(std::uint16_t id)
{
    // The ranges do not overlap, so the order of the tests does not matter. Ids 9 to 21, 31 and
    // anything past 72 match none of them and end as Effects; a new id does so too until it is
    // added to a range.
    if (id <= 8 || (id >= 23 && id <= 25) || id == 30 || (id >= 52 && id <= 61))
        return VolumeCategory::Environment;
    if (id == 22 || (id >= 32 && id <= 51) || (id >= 62 && id <= 72))
        return VolumeCategory::Creatures;
    if (id >= 26 && id <= 29)
        return VolumeCategory::Interface;
    return VolumeCategory::Effects;
}

const char* SoundFileName(std::uint16_t id)
{
    return id < kSoundIdCount ? kSoundFileNames[id] : "";
}

const char* MusicFileName(std::uint8_t track)
{
    return track < kMusicTrackCount ? kMusicFileNames[track] : "";
}

std::uint16_t SoundIdByName(std::string_view name)
{
    for (std::uint16_t id = 0; id < kSoundIdCount; ++id) {
        // An exact, case-sensitive comparison over the whole table: "thunder" gives 30, "Thunder"
        // gives kSoundIdCount. An empty name is refused outright, since BareName can itself return
        // an empty view.
        if (!name.empty() && BareName(kSoundFileNames[id], kSoundFolder) == name)
            return id;
    }
    return kSoundIdCount;
}

std::string_view MusicTrackName(std::uint8_t track)
{
    // The view points into the table's static text, so it stays valid, but it is not
    // null-terminated at its end: after "plains" the characters ".wav" follow. Use its size when
    // printing it or passing it on.
    return BareName(MusicFileName(track), kMusicFolder);
}

}  // namespace audio
