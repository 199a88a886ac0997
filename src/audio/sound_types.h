#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The shared sound types: the decoded sound, the effect ids, their volume groups, the music
// track slots and the relative names of the files that may replace each sound.
namespace audio {

inline constexpr std::uint32_t kSampleRateHz = 44100;

// One decoded sound: signed 16-bit samples, channels interleaved. Empty means silence and is
// never handed to a voice.
struct SoundBuffer {
    std::vector<std::int16_t> samples;
    std::uint32_t sampleRate = kSampleRateHz;
    std::uint16_t channels = 1;
};

// The 73 sound-effect ids; every operation ignores an id of kSoundIdCount or more.
enum SoundId : std::uint16_t {
    kSoundStepGrass = 0,
    kSoundStepStone = 1,
    kSoundStepWood = 2,
    kSoundStepWater = 3,
    kSoundStepSand = 4,
    kSoundStepSnow = 5,
    kSoundStepMetal = 6,
    kSoundJump = 7,
    kSoundLand = 8,
    kSoundShootRifle = 9,
    kSoundShootRocket = 10,
    kSoundShootBow = 11,
    kSoundSpellCast = 12,
    kSoundSpellCharge = 13,
    kSoundMeleeSwing = 14,
    kSoundBulletFlyby = 15,
    kSoundExplosion = 16,
    kSoundHitFlesh = 17,
    kSoundHitArmor = 18,
    kSoundHitCrit = 19,
    kSoundPlayerHurt = 20,
    kSoundPlayerDeath = 21,
    kSoundCreatureDeath = 22,
    kSoundBlockBreak = 23,
    kSoundBlockPlace = 24,
    kSoundItemPickup = 25,
    kSoundCraftSuccess = 26,
    kSoundLevelUp = 27,
    kSoundUiClick = 28,
    kSoundUiHover = 29,
    kSoundThunder = 30,
    kSoundLightningZap = 31,
    kSoundZombieMoan = 32,
    kSoundZombieAttack = 33,
    kSoundZombieHurt = 34,
    kSoundOgreRoar = 35,
    kSoundOgreAttack = 36,
    kSoundOgreSmash = 37,
    kSoundOgreStep = 38,
    kSoundSkeletonRattle = 39,
    kSoundBeastRoar = 40,
    kSoundSlimeSquish = 41,
    kSoundGhostWail = 42,
    kSoundInsectChitter = 43,
    kSoundInsectSkitter = 44,
    kSoundInsectBuzz = 45,
    kSoundInsectAttack = 46,
    kSoundBirdChirp = 47,
    kSoundSeagullCry = 48,
    kSoundCricketChirp = 49,
    kSoundFrogCroak = 50,
    kSoundBatChirp = 51,
    kSoundOceanWaves = 52,
    kSoundBoatPaddle = 53,
    kSoundBoatCreak = 54,
    kSoundCartRoll = 55,
    kSoundRailClick = 56,
    kSoundDrillLoop = 57,
    kSoundAirshipPropeller = 58,
    kSoundAirshipBurner = 59,
    kSoundCarriageWheel = 60,
    kSoundHorseTrot = 61,
    kSoundPetFeed = 62,
    kSoundPetWhistle = 63,
    kSoundDogBark = 64,
    kSoundCatPurr = 65,
    kSoundHorseWhinny = 66,
    kSoundMountSaddle = 67,
    kSoundDragonRoar = 68,
    kSoundGolemClank = 69,
    kSoundSnakeHiss = 70,
    kSoundAnimalBleat = 71,
    kSoundAlarmBell = 72,
};
inline constexpr std::uint16_t kSoundIdCount = 73;

// The volume group of an effect.
enum class VolumeCategory : std::uint8_t {
    Music = 0,
    Creatures = 1,
    Effects = 2,
    Environment = 3,
    Interface = 4,
};

// The music track slots: 0 is silence, 1-15 the biome tracks, 16 the combat layer.
enum MusicTrack : std::uint8_t {
    kTrackSilence = 0,
    kTrackPlains = 1,
    kTrackForest = 2,
    kTrackTaiga = 3,
    kTrackMountains = 4,
    kTrackDesert = 5,
    kTrackSnow = 6,
    kTrackSwamp = 7,
    kTrackJungle = 8,
    kTrackVolcanic = 9,
    kTrackSky = 10,
    kTrackVoid = 11,
    kTrackMystic = 12,
    kTrackOcean = 13,
    kTrackCaves = 14,
    kTrackNight = 15,
    kTrackCombat = 16,
};
inline constexpr std::uint8_t kMusicTrackCount = 17;

// The volume group of an effect id; Effects for any id outside the table.
VolumeCategory SoundCategory(std::uint16_t id);

// "audio/sfx/<name>.wav" for ids 0-72, else "" (static text).
const char* SoundFileName(std::uint16_t id);

// "audio/music/<name>.wav" for tracks 1-16, else "" (static text).
const char* MusicFileName(std::uint8_t track);

// The id whose file is named "audio/sfx/<name>.wav", for the rules that name their sounds;
// kSoundIdCount (which every play call ignores) for an unknown name.
std::uint16_t SoundIdByName(std::string_view name);

// The <name> of a track's "audio/music/<name>.wav" ("plains"); "" for 0 and 17 or more.
std::string_view MusicTrackName(std::uint8_t track);

}  // namespace audio
