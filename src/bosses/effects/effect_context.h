// What every operation of the attack-effects pass works in: the creature world with its
// effect lists, particle system and random generator, the block world for the ground
// searches, and the sound list.
#pragma once

struct World;

namespace audio {
struct SoundRequests;
}  // namespace audio

namespace creatures {
class CreatureWorld;
}  // namespace creatures

namespace game {

struct EffectContext {
    creatures::CreatureWorld& creatures;
    const World& world;
    audio::SoundRequests* sounds = nullptr;  // none: the effects are silent
};

}  // namespace game
