// Small cosmetic effects every drawn character leaves in the world: entry splashes, drips and
// embers after water or magma, footstep puffs, skid dust and landing rings. Nothing here
// changes the world or the character; all output is particles bounded by a per-frame budget.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/random.h"
#include "core/vector_math.h"
#include "world/block_ids.h"
#include "world/particle_system.h"

namespace game {
struct CreatureSpecies;
}
struct ModelLibrary;
struct ModelPose;
struct HeldModel;
struct PoseState;
struct World;

inline constexpr int kCharacterParticleBudget = 48;  // block-coloured particles per frame
inline constexpr int kCharacterSpellBudget = 40;     // spell particles per frame
inline constexpr std::uint32_t kDrawRandomSeed = 0x2545f491u;

struct SpellEffectSystem;

// The per-character memory of the effects, one per drawn character.
struct CharacterEffectsState {
    std::uint8_t initialised = 0;  // no entry splash before the first update
    std::uint8_t wasInWater = 0;
    std::uint8_t wasInLava = 0;
    float fallPeak = 0.0f;  // highest downward speed since leaving the ground
    float splashCooldown = 0.0f;
    float wetness = 0.0f;  // 0..1
    float heat = 0.0f;     // 0..1
    float dripAccumulator = 0.0f;
    std::uint32_t dripCounter = 0;
    std::int8_t lastStepSide = -1;
    float lastSkidClock = 10.0f;
    float lastLandClock = 10.0f;
    std::uint8_t lastSloshSide = 0;
    std::uint32_t sloshChanges = 0;
    float bucketAccumulator = 0.0f;

    // Staff effects.
    float staffAccumulator = 0.0f;  // fractional spell particles owed, shared by every emitter
    float lastSwingClock = 10.0f;   // 10 while not swinging
    float lastCastClock = 10.0f;
    float lastChargeFraction = -1.0f;  // -1 after a finished cast
    std::int32_t hexCounter = 0;
    std::uint32_t trailCount = 0;
    std::array<Vector3, 20> trail{};  // the off hand while charging, relative to the feet
};

// The liquid effects of the session: a large splash (true when it was made) and a falling drop.
using SpawnLiquidSplashFn =
    std::function<bool(const Vector3& at, bool lava, float strength, float width, float light, bool reduced)>;
using SpawnLiquidDropFn = std::function<void(const Vector3& start, float floorY, bool ember, float light)>;

// What all characters of one frame share: where particles go, the viewer, the budget.
struct CharacterEffectsFrame {
    ParticleSystem* particles = nullptr;
    SpawnLiquidSplashFn spawnLiquidSplash;  // empty: the session has no liquid effects
    SpawnLiquidDropFn spawnLiquidDrop;
    Vector3 viewer;
    bool reducedParticles = false;
    int particleBudget = kCharacterParticleBudget;  // refilled by BeginFrame
    SpellEffectSystem* spellEffects = nullptr;
    int spellBudget = kCharacterSpellBudget;  // halved when particles are reduced
    XorShift32 drawRandom{kDrawRandomSeed};  // cosmetic only; gameplay never reads it

    void BeginFrame(const Vector3& viewerPosition, bool reduced)
    {
        viewer = viewerPosition;
        reducedParticles = reduced;
        particleBudget = kCharacterParticleBudget;
        spellBudget = reduced ? kCharacterSpellBudget / 2 : kCharacterSpellBudget;
    }
};

// The body's height and reported width from its parts' models.
struct BodyExtent {
    float height = 1.8f;
    float width = 0.6f;
};

// What one character is doing this frame, as the ground effects read it.
struct GroundEffectsInput {
    Vector3 position;
    Vector3 velocity;
    bool grounded = false;
    bool effectsAllowed = true;  // false while flying, gliding or sitting at a stall
    bool visible = true;
    float dt = 0.0f;
};

// A fraction in [0, 1) from the top 24 bits of the generator's next value.
inline float DrawFraction(XorShift32& random) { return static_cast<float>(random.Next() >> 8) / 16777216.0f; }

// Emits one emission through the frame's budget (halved when particles are reduced); spends
// the budget and returns the count emitted.
int EmitBudgetedParticles(CharacterEffectsFrame& frame, ParticleEffect emission);

// One budgeted speck of the dust a mount kicks up at `centre`, in the colour of the ground.
int EmitDustParticle(CharacterEffectsFrame& frame, const Vector3& centre, const Vector3& velocity, BlockId ground);

// The block whose colour a splash of dust shows: dirt for grassy tops and unknown ids.
BlockId SplashColourBlock(BlockId id);

BodyExtent SpeciesBodyExtent(const game::CreatureSpecies& species, const ModelLibrary& library);

// One character's ground effects for this frame; `world` may be null (nothing happens).
void EmitCharacterGroundEffects(CharacterEffectsFrame& frame, const BodyExtent& body, const PoseState& pose,
                                CharacterEffectsState& state, const GroundEffectsInput& input, const World* world);

// What the bucket water reads of one posed character this frame.
struct BucketWaterInput {
    const game::CreatureSpecies* species = nullptr;
    const ModelPose* pose = nullptr;
    Vector3 position;
    const HeldModel* held = nullptr;
    bool waterBucket = false;  // the held item is the water bucket
    bool bucket = false;       // the held item is the empty bucket
    std::uint8_t sloshQuadrant = 0;  // the carried water's slosh direction, 0..3
    float dt = 0.0f;
};

// Water rising into a filling bucket, a pour's stream, a full bucket's drips and the spills of
// a carried water bucket's sloshing.
void EmitBucketWater(CharacterEffectsFrame& frame, const BucketWaterInput& input, const PoseState& pose,
                     CharacterEffectsState& state);
