/*
 * Turns a unit's species into a positioned sound request. The species index is checked and
 * resolved to a species, the species to a family, and the family to a row of one constant table
 * that holds its attack, hurt and death voices. Play then drops silent entries and hands the
 * others to the audio requests. No state is kept between calls.
 */
#include "creatures/hordes/horde_voices.h"

#include <array>
#include <string_view>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "creatures/hordes/horde_system.h"
#include "models/definitions/creature_species.h"

namespace creatures {

namespace {

using F = HordeVoiceFamily;

struct FamilyVoices {
    HordeVoice attack;
    HordeVoice hurt;
    HordeVoice death;
};

// The default volume of 0 makes Plays() false, so this entry marks an event without a sound.
constexpr HordeVoice kNone{};

// Rows are indexed by the numeric value of HordeVoiceFamily, so their order must match the enum.
// Each entry lists sound, volume, pitch, reference distance and maximum distance.
constexpr std::array<FamilyVoices, 5> kVoices{{
    {{audio::kSoundOgreSmash, 0.95f, 0.95f, 3.0f, 40.0f},
     {audio::kSoundOgreRoar, 0.85f, 0.8f, 3.0f, 40.0f},
     {audio::kSoundOgreSmash, 0.95f, 0.75f, 3.0f, 45.0f}},
    {{audio::kSoundZombieAttack, 0.85f, 1.0f, 2.0f, 30.0f}, {audio::kSoundZombieHurt, 0.9f, 1.0f, 2.0f, 30.0f}, kNone},
    {{audio::kSoundSkeletonRattle, 0.8f, 1.05f, 2.0f, 25.0f},
     {audio::kSoundSkeletonRattle, 0.85f, 1.15f, 2.0f, 25.0f},
     {audio::kSoundSkeletonRattle, 0.85f, 1.15f, 2.0f, 25.0f}},
    {{audio::kSoundInsectAttack, 0.9f, 1.05f, 2.0f, 30.0f},
     {audio::kSoundInsectChitter, 0.9f, 1.2f, 2.0f, 28.0f},
     {audio::kSoundInsectChitter, 0.85f, 0.8f, 2.0f, 28.0f}},
    {{audio::kSoundMeleeSwing, 0.75f, 1.0f, 2.0f, 25.0f}, kNone, kNone},
}};

// Matches case-sensitive substrings anywhere in the id, so "zombie" also matches "frost_zombie".
bool IdHasAny(std::string_view id, std::initializer_list<std::string_view> parts)
{
    for (std::string_view part : parts)
        if (id.find(part) != std::string_view::npos) return true;
    return false;
}

void Play(audio::SoundRequests* sounds, const HordeVoice& voice, const Vector3& at)
{
    if (!voice.Plays()) return;
    audio::RequestSoundAt(sounds, voice.sound, at, voice.volume, voice.pitch, voice.referenceDistance,
                          voice.maxDistance, Vector3{});
}

const game::CreatureSpecies* SpeciesAt(std::int32_t index, const std::vector<game::CreatureSpecies>& species)
{
    // A unit whose speciesIndex is still -1 gets null here, and the callers then play nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= species.size()) return nullptr;
    return &species[static_cast<std::size_t>(index)];
}

}  // namespace

HordeVoiceFamily VoiceFamilyOf(const game::CreatureSpecies& species)
{
    const std::string_view id = species.id;
    // The order decides mixed ids: "skeleton_ogre" is an ogre, and "bone_spider" a skeleton even
    // with the insect body style.
    if (IdHasAny(id, {"ogre"}) || species.factionId == "ogres") return F::kOgre;
    if (IdHasAny(id, {"zombie", "plague_walker", "ghoul"})) return F::kZombie;
    if (IdHasAny(id, {"skeleton", "undead", "bone_"})) return F::kSkeleton;
    if (species.style == game::BodyStyle::kInsect || IdHasAny(id, {"spider", "scorpion", "centipede", "beetle"}))
        return F::kInsect;
    return F::kOther;
}

HordeVoice AttackVoiceOf(HordeVoiceFamily family) { return kVoices[static_cast<std::size_t>(family)].attack; }

HordeVoice HurtVoiceOf(HordeVoiceFamily family, bool killed)
{
    const FamilyVoices& voices = kVoices[static_cast<std::size_t>(family)];
    // There is no fallback from death to hurt: a killed zombie makes no sound, because its death
    // entry is kNone.
    return killed ? voices.death : voices.hurt;
}

void PickCreatureAttackVoice(audio::SoundRequests* sounds, std::int32_t speciesIndex, const HordeUnit& unit,
                             const std::vector<game::CreatureSpecies>& speciesTable)
{
    if (const game::CreatureSpecies* kind = SpeciesAt(speciesIndex, speciesTable))
        Play(sounds, AttackVoiceOf(VoiceFamilyOf(*kind)), unit.position);
}

void PickCreatureVoice(audio::SoundRequests* sounds, std::int32_t speciesIndex, const HordeUnit& unit,
                       const std::vector<game::CreatureSpecies>& speciesTable, bool killed)
{
    if (const game::CreatureSpecies* kind = SpeciesAt(speciesIndex, speciesTable))
        Play(sounds, HurtVoiceOf(VoiceFamilyOf(*kind), killed), unit.position);
}

}  // namespace creatures
