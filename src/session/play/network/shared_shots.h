// The spells, impacts, rings and arrows other players fire (type-46 effect messages),
// replayed here for the eye and the ear only: they hurt nothing on this instance (the
// shooter's own instance and the host settle the hits).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/vector_math.h"
#include "rules/projectiles.h"
#include "scene/spells/remote_spells.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
struct ModelAssets;
struct World;

inline constexpr float kShotReach = 256.0f;  // farther shots are not this player's to see
inline constexpr float kShotSpeedMax = 300.0f;

// The message as a remote effect when it is whole, every value is finite and the points
// lie within a million blocks, its spell kind is below 24 and its origin within 256 blocks
// of the player; none otherwise. The speed is held within 0..300.
std::optional<RemoteSpellEffect> ReadShot(std::span<const std::uint8_t> bytes, const Vector3& player);

// Where the replayed shots go.
struct ShotScene {
    SpellEffectSystem& spells;  // the remote system: it replays, it never breaks blocks
    const World* world = nullptr;
    game::ProjectileList& arrows;  // the other players' arrows
    std::span<std::uint8_t> castMarks;  // per player slot: the drawing poses a spell cast; may be empty
    audio::SoundRequests* sounds = nullptr;  // the shots' sounds; none: silent
};

// The cast marks of the model assets' other players; empty without models.
std::span<std::uint8_t> CastMarksOf(ModelAssets* models);

// The shot's effect and sound: a flying spell, a spell's impact (only for the spells that
// have one; its shooter is then drawn casting), a ground ring or an arrow.
void ReplayShot(ShotScene& scene, const RemoteSpellEffect& shot);
// The other players' arrows fly and stick in blocks, striking no creature.
void StepRemoteArrows(game::ProjectileList& arrows, const World& world, float seconds);
