// The companion in the session: woken by the developer key, stepped after the ambient life
// at every fixed step, dropping what it breaks on the session's ground and taking it back.
#pragma once

#include "core/vector_math.h"
#include "creatures/companion/companion.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
struct GroundDrops;
struct ModelAssets;
struct ParticleSystem;
struct World;
namespace game {
struct ItemRegistry;
}  // namespace game

// What one step of the companion touches of the session.
struct CompanionWorld {
    creatures::Companion& companion;
    World* world = nullptr;  // none: it does nothing
    const game::ItemRegistry* items = nullptr;
    ParticleSystem& particles;
    GroundDrops& drops;
    Vector3 player;  // the player's feet
    audio::SoundRequests* sounds = nullptr;  // none: silent
};

// The companion's drops are the session's own ground drops. It takes only a local drop of
// the item, the nearest within reach of the point; a shared one is the host's to hand out.
class SessionCompanionGround final : public creatures::CompanionGround {
public:
    GroundDrops* drops = nullptr;  // none: nothing falls and nothing is there to take

    void Drop(const Vector3& point, std::uint16_t item) override;
    bool Take(const Vector3& point, std::uint16_t item) override;
};

// Wakes it at the point as the default race ("human"), named "Kaelen (LPC)".
void WakeSessionCompanion(creatures::Companion& companion, const ModelAssets* assets, const Vector3& point);

void StepSessionCompanion(const CompanionWorld& world, float stepSeconds);
