// The context of one boss's simulation step: what every boss helper is called with.
#pragma once

#include <cstdint>

struct World;

namespace audio {
struct SoundRequests;
}  // namespace audio

namespace creatures {
class CreatureWorld;
struct Creature;
}  // namespace creatures

namespace game {

struct BossDefinition;
struct CreatureSpecies;

// At most this many attack entries of a boss definition are ever used.
inline constexpr std::int32_t kMaxBossAttackEntries = 12;

struct BossStep {
    creatures::CreatureWorld& creatures;
    creatures::Creature& boss;
    const CreatureSpecies& species;
    const BossDefinition& definition;
    std::int32_t usable = 0;  // attack entries in use: min(entries, 12)
    std::uint32_t phase = 0;
    float life = 1.0f;  // health share, 0..1
    const World& world;
    float dt = 0.0f;
    audio::SoundRequests* sounds = nullptr;  // none: the step is silent
};

}  // namespace game
