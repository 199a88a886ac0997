// The pets of the network slots: beside their owner, or carrying him. Their species, look,
// scale and rider state come from the slot's appearance message, their place from its
// pet-state message.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/vector_math.h"
#include "models/draw/character_state.h"

struct ModelAssets;
struct World;
class IRenderDevice;

// Poses and draws the slot's pet before its rider; a slot without a pet out, or with a
// species index past the species table, draws none.
void DrawRemotePet(ModelAssets& assets, IRenderDevice* device, std::size_t slot, const RemotePlayerState& player,
                   World* world, const MotionSmoother& riderSmoother, float dt);

// The dust a ground quadruped kicks up when its mount layer jumps, lands or rears.
void EmitMountDust(ModelAssets& assets, const game::CreatureSpecies& species, const PoseState& state,
                   const Vector3& position, float scale, const World* world);

// The prepared dust particle and the arc it is spread along.
struct DustArc {
    float lateral = 0.0f;  // a: offset along the forward axis at the arc's centre
    float radius = 0.0f;   // b
    float forward = 0.0f;  // c: the arc's reach along the forward axis
    float speed = 0.0f;
    float angle0 = 0.0f;
    float angle1 = 0.0f;
    std::int32_t count = 0;
};
void EmitDustArc(ModelAssets& assets, const DustParticle& prepared, const Vector3& body, float yaw,
                 const DustArc& arc);

// The pet scale of an appearance: the sent one strictly between 0.05 and 8, else 1.
float PetScale(float sent);
