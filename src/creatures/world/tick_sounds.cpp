/*
 * Holds three constant tables, for steps, voices and the start of a chase, and finds a kind's row
 * by a linear search. The three public functions differ just in the table they search. The
 * returned pointers refer to the constant tables, so they stay valid and callers need not copy the
 * row.
 */
#include "creatures/world/tick_sounds.h"

#include <array>

namespace creatures {

namespace {

using K = CreatureKind;

// The columns follow the field order of KindSound: kind, sound, volume, low and high pitch,
// reference and maximum distance, repeat seconds. The array size must match the row count, because
// a spare row would default to the kind None and be found by a search for it.
constexpr std::array<KindSound, 5> kStepSounds{{
    {K::Ogre, 38, 0.8f, 0.90f, 1.00f, 3.0f, 35.0f, 0.55f},
    {K::Insect, 44, 0.38f, 0.94f, 1.06f, 1.5f, 15.0f, 0.45f},
    {K::Ant, 44, 0.08f, 1.39f, 1.51f, 0.5f, 4.5f, 0.65f},
    {K::Golem, 69, 0.7f, 0.80f, 0.90f, 3.0f, 32.0f, 0.62f},
    {K::Horse, 61, 0.7f, 0.95f, 1.05f, 2.5f, 28.0f, 0.42f},
}};

// These rows leave out the repeat time, which stays 0; the gap between two voices comes from the
// creature's voice timer instead.
constexpr std::array<KindSound, 13> kVoiceSounds{{
    {K::Zombie, 32, 0.85f, 0.87f, 1.03f, 2.0f, 32.0f},
    {K::Ogre, 35, 0.7f, 0.70f, 0.80f, 3.0f, 40.0f},
    {K::Beast, 40, 0.65f, 0.92f, 1.08f, 2.0f, 28.0f},
    {K::Slime, 41, 0.7f, 0.90f, 1.10f, 1.5f, 25.0f},
    {K::Ghost, 42, 0.8f, 0.92f, 1.08f, 3.0f, 40.0f},
    {K::Insect, 43, 0.45f, 0.92f, 1.08f, 1.5f, 18.0f},
    {K::FlyingInsect, 45, 0.75f, 0.94f, 1.06f, 2.5f, 28.0f},
    {K::Dragon, 68, 0.8f, 0.85f, 0.95f, 4.0f, 50.0f},
    {K::Golem, 69, 0.75f, 0.84f, 0.96f, 3.0f, 35.0f},
    {K::Snake, 70, 0.7f, 0.92f, 1.08f, 2.0f, 25.0f},
    {K::Horse, 66, 0.75f, 0.94f, 1.06f, 2.5f, 30.0f},
    {K::Canine, 64, 0.75f, 0.94f, 1.06f, 2.5f, 28.0f},
    {K::Livestock, 71, 0.7f, 0.92f, 1.08f, 2.0f, 25.0f},
}};

constexpr std::array<KindSound, 13> kAggroSounds{{
    {K::Zombie, 33, 0.9f, 0.95f, 0.95f, 2.0f, 35.0f},
    {K::Ogre, 35, 1.0f, 0.95f, 0.95f, 4.0f, 55.0f},
    {K::Skeleton, 39, 0.85f, 1.0f, 1.0f, 2.0f, 30.0f},
    {K::Beast, 40, 0.9f, 1.05f, 1.05f, 2.5f, 35.0f},
    {K::Ghost, 42, 0.95f, 1.0f, 1.0f, 3.0f, 45.0f},
    {K::Insect, 46, 0.75f, 1.05f, 1.05f, 2.0f, 26.0f},
    {K::FlyingInsect, 45, 0.95f, 1.15f, 1.15f, 3.0f, 40.0f},
    {K::Dragon, 68, 1.0f, 1.0f, 1.0f, 5.0f, 60.0f},
    {K::Golem, 69, 0.95f, 0.9f, 0.9f, 3.5f, 45.0f},
    {K::Snake, 70, 0.9f, 1.05f, 1.05f, 2.5f, 32.0f},
    {K::Horse, 66, 0.95f, 1.05f, 1.05f, 3.0f, 38.0f},
    {K::Canine, 64, 0.95f, 1.05f, 1.05f, 3.0f, 35.0f},
    {K::Livestock, 71, 0.85f, 1.05f, 1.05f, 2.0f, 28.0f},
}};

// The first matching row wins, so a second row for the same kind would have no effect.
template <std::size_t N>
const KindSound* Find(const std::array<KindSound, N>& table, CreatureKind kind)
{
    for (const KindSound& row : table) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

}  // namespace

const KindSound* StepSoundOf(CreatureKind kind) { return Find(kStepSounds, kind); }
const KindSound* VoiceSoundOf(CreatureKind kind) { return Find(kVoiceSounds, kind); }
const KindSound* AggroSoundOf(CreatureKind kind) { return Find(kAggroSounds, kind); }

}  // namespace creatures
