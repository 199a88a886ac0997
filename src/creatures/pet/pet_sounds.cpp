/*
 * Picks a bite or idle sound by searching the species id for known words, going through one
 * ordered table. Both lookups are pure and return copies.
 */
#include "creatures/pet/pet_sounds.h"

#include <array>

#include "audio/sound_types.h"

namespace creatures {
namespace {

struct SoundKind {
    std::array<std::string_view, 3> words;
    PetSound bite;
    PetSound idle;
};

// Its default id marks a kind without an idle call, and PetIdleSound compares against that id.
constexpr PetSound kSilent{};

// First match wins, in this order: an id with both "horse" and "dragon" whinnies.
constexpr std::array<SoundKind, 6> kKinds{{
    {{"dog", "wolf", "fox"}, {audio::kSoundDogBark, 0.9f, 1.1f, 2.0f, 25.0f}, {audio::kSoundDogBark, 0.65f, 0.95f, 2.0f, 20.0f}},
    {{"cat", "feline", ""}, {audio::kSoundCatPurr, 0.9f, 1.2f, 2.0f, 25.0f}, {audio::kSoundCatPurr, 0.6f, 1.0f, 1.5f, 18.0f}},
    {{"horse", "steed", ""},
     {audio::kSoundHorseWhinny, 0.9f, 1.05f, 2.5f, 30.0f},
     {audio::kSoundHorseWhinny, 0.65f, 0.95f, 2.5f, 25.0f}},
    {{"dragon", "drake", ""}, {audio::kSoundDragonRoar, 0.95f, 1.05f, 3.0f, 40.0f}, kSilent},
    {{"snake", "", ""}, {audio::kSoundSnakeHiss, 0.85f, 1.1f, 2.0f, 25.0f}, kSilent},
    {{"cow", "sheep", "goat"},
     {audio::kSoundAnimalBleat, 0.85f, 1.05f, 2.0f, 25.0f},
     {audio::kSoundAnimalBleat, 0.6f, 0.95f, 2.0f, 20.0f}},
}};
// Bites have this fallback for unknown species; idle calls have none and stay silent.
constexpr PetSound kOtherBite{audio::kSoundBeastRoar, 0.85f, 1.1f, 2.0f, 25.0f};

// Matches anywhere inside the id and minds case: "snow_wolf" contains "wolf", "Wolf" does not. An
// empty word is skipped because find would report it in any text.
bool Contains(std::string_view text, const std::array<std::string_view, 3>& words)
{
    for (std::string_view word : words)
        if (!word.empty() && text.find(word) != std::string_view::npos)
            return true;
    return false;
}

}  // namespace

PetSound PetBiteSound(std::string_view speciesId)
{
    for (const SoundKind& kind : kKinds)
        if (Contains(speciesId, kind.words))
            return kind.bite;
    return kOtherBite;
}

// An id with both "dragon" and "cow" bites with the roar but idles with the bleat.
PetSound PetIdleSound(std::string_view speciesId)
{
    // Only the kinds that have an idle sound are tested, so "dragon" cannot hide a "cow".
    for (const SoundKind& kind : kKinds)
        if (kind.idle.id != kSilent.id && Contains(speciesId, kind.words))
            return kind.idle;
    return kSilent;
}

}  // namespace creatures
