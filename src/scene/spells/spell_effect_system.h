// The spell effect system: the glowing box particles, flying spell bodies, fire whirls,
// lingering zones, lightning arcs, ground marks, grave hands and flashes of the spells, with
// the hit and blast lists its step hands to the rules and the world. A session owns two: the
// local player's and a remote one that replays other players' spells and never breaks blocks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/spell_names.h"
#include "core/vector_math.h"
#include "render/mesh_data.h"
#include "render/render_device.h"
#include "rules/hit_targets.h"

struct World;

// Caps of the lists; adds beyond them are dropped silently.
inline constexpr std::size_t kSpellParticleCap = 12000;
inline constexpr std::size_t kWhirlParticleCap = 16000;
inline constexpr std::size_t kSpellProjectileCap = 64;
inline constexpr std::size_t kFireWhirlSlots = 12;
inline constexpr std::size_t kEffectFlashCap = 64;
inline constexpr std::size_t kGroundMarkCap = 8;
inline constexpr std::size_t kLightningArcCap = 48;
inline constexpr std::size_t kSpellZoneCap = 24;
inline constexpr std::size_t kGraveHandCap = 32;
inline constexpr std::size_t kSpellHitReserve = 64;

// The 19 effect colours are the world palette entries of these block values.
inline constexpr std::uint8_t kFirstEffectMesh = 228;
inline constexpr std::size_t kEffectMeshCount = 19;
inline constexpr std::size_t kInstanceReserve = 4096;

inline constexpr std::uint32_t kSpellRandomSeed = 0x2F6B3A91u;

// The sounds the spells ask for.
inline constexpr int kSpellThunderSound = 30;
inline constexpr int kSpellZapSound = 31;

// The elements, as game::SpellElement numbers them.
inline constexpr std::uint8_t kFireElement = 0;
inline constexpr std::uint8_t kIceElement = 1;
inline constexpr std::uint8_t kLightningElement = 2;
inline constexpr std::uint8_t kPoisonElement = 3;
inline constexpr std::uint8_t kShadowElement = 4;
inline constexpr std::uint8_t kHolyElement = 5;

// How the step moves a particle and the draw sizes it.
inline constexpr std::uint8_t kMotionGlow = 0;   // slows down, fire rises, ice sinks
inline constexpr std::uint8_t kMotionLine = 1;   // straight line, grows as it dies
inline constexpr std::uint8_t kMotionPuff = 2;   // slows down and rises, drawn lit
inline constexpr std::uint8_t kMotionSpark = 3;  // falls

// The kind byte of a spell.
constexpr std::uint8_t SpellKind(game::SpellId spell) { return static_cast<std::uint8_t>(spell); }

struct SpellParticle {
    Vector3 position;
    Vector3 velocity;
    float life = 0.0f;     // seconds left
    float invLife = 0.0f;  // 1 / the initial life
    float size = 0.0f;     // box edge
    std::uint8_t motion = 0;
    std::uint8_t element = 0;
};

struct SpellProjectile {
    Vector3 position;
    Vector3 velocity;
    float life = 0.0f;
    float power = 0.0f;  // a meteor's blast radius, a fireball's power from the caster
    float trailDebt = 0.0f;
    float phase = 0.0f;
    std::uint8_t kind = 0;  // game::SpellId
    Vector3 target;         // end of the flight for falling and homing kinds
    float radius = 0.0f;    // impact radius
    float timer = 0.0f;     // star fall: delay before it shows; ball lightning: zap timer
    std::int32_t targetId = 0;
    std::array<std::int32_t, 4> piercedIds{};
    std::uint8_t piercedCount = 0;
    float hitScale = 1.0f;
};

struct FireWhirl {
    std::uint16_t id = 0;  // 0: the slot is free
    Vector3 position;
    Vector3 drift;  // unit direction of travel, y 0
    float radius = 1.0f;
    float height = 4.0f;
    float age = 0.0f;
    float duration = 4.0f;
    float power = 1.0f;
    float emitDebt = 0.0f;
    float groundTimer = 0.0f;
};

struct WhirlParticle {
    std::uint16_t slot = 0;  // owning fire-whirl slot
    float angle = 0.0f;
    float height = 0.0f;
    float radiusFactor = 0.0f;
    float angularSpeed = 0.0f;
    float riseSpeed = 0.0f;
    float size = 0.0f;
    float drift = 0.0f;
};

struct SpellZone {
    std::uint8_t kind = 0;  // game::SpellId
    Vector3 position;
    float radius = 0.0f;
    float age = 0.0f;
    float duration = 0.0f;
    float power = 0.0f;
    float emitDebt = 0.0f;
    float strikeTimer = 0.0f;
    std::int32_t targetId = 0;
    Vector3 drainPoint;
};

struct EffectFlash {
    Vector3 position;
    float remaining = 0.0f;
    float duration = 0.0f;
    float radius = 0.0f;
    std::uint32_t colour = 0;  // 0xRRGGBB
};

struct GroundMark {
    Vector3 position;
    float radius = 0.0f;  // final radius
    float age = 0.0f;
    float duration = 0.0f;
    std::uint8_t element = 0;
};

struct LightningArc {
    Vector3 from;
    Vector3 to;
    float remaining = 0.0f;
    float width = 0.0f;
    std::uint32_t seed = 0;  // fixes the jagged path
};

struct GraveHand {
    Vector3 position;  // ground point
    float age = 0.0f;
    float yaw = 0.0f;
};

// One spell hit for the rules: radius 0 hits targetId alone.
struct SpellHit {
    std::uint8_t kind = 0;  // game::SpellId
    Vector3 point;
    float radius = 0.0f;
    std::int32_t targetId = 0;  // 0: none
    float scale = 1.0f;
};

// A block blast of this step: the block holding its centre.
struct BlastEvent {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    float radius = 0.0f;
};

struct GlowPoint {
    Vector3 position;
    float size = 0.0f;
};

// A sound a spell asks for at a place; the session plays it when it connects the hook.
struct SpellSound {
    int sound = 0;
    Vector3 position;
    float volume = 1.0f;
    float pitch = 1.0f;
    float referenceDistance = 1.0f;
    float maxDistance = 1.0f;
};
using SpellSoundHook = std::function<void(const SpellSound&)>;

// A sphere round a nearby creature, handed to the effects by the session every frame.
struct CreatureSphere {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float radius = 0.0f;
};

struct SpellEffectSystem {
    std::uint8_t remote = 0;  // 1: replays other players' spells; never breaks blocks
    std::vector<SpellParticle> particles;
    std::vector<WhirlParticle> whirlParticles;
    std::vector<SpellProjectile> projectiles;
    std::vector<FireWhirl> fireWhirls;  // kFireWhirlSlots once prepared
    std::vector<EffectFlash> flashes;
    std::vector<BlastEvent> blasts;  // of the current step
    std::vector<GroundMark> groundMarks;
    std::vector<LightningArc> arcs;
    std::vector<SpellZone> zones;
    std::vector<GraveHand> graveHands;
    std::vector<SpellHit> hits;  // of the current step
    Vector3 viewerPos;
    std::uint8_t viewerKnown = 0;
    std::vector<SpellHit> pendingHits;  // queued by spawn calls between steps; 64 at most on the remote system
    std::vector<std::int32_t> scratchIds;
    World* world = nullptr;  // not owned; stored by every step
    std::uint8_t chargeElement = 0;
    std::uint8_t charging = 0;
    float chargeLevel = 0.0f;
    float chargeEmitDebt = 0.0f;
    Vector3 chargePoint;
    std::vector<GlowPoint> glowPoints;  // emptied by each draw
    float clock = 0.0f;
    std::uint16_t nextWhirlId = 1;
    std::uint32_t random = kSpellRandomSeed;
    std::array<GpuMesh, kEffectMeshCount> meshes{};
    std::array<std::vector<MeshInstance>, kEffectMeshCount> instances;
    std::uint32_t particleCount = 0;
    std::uint32_t whirlParticleCount = 0;
    std::uint32_t projectileCount = 0;
    std::uint32_t activeWhirls = 0;
    std::uint32_t drawnInstances = 0;
    std::uint32_t drawCalls = 0;
    float updateMs = 0.0f;
    float drawMs = 0.0f;
    SpellSoundHook sound;  // empty: silent
    std::vector<CreatureSphere> creatureSpheres;  // emptied and refilled by the session every frame

    SpellEffectSystem() = default;
    SpellEffectSystem(const SpellEffectSystem&) = delete;
    SpellEffectSystem& operator=(const SpellEffectSystem&) = delete;

    // Accessors of the session.
    void SetViewer(const Vector3& position);
    bool IsCharging() const { return charging != 0; }
    float ChargeLevel() const { return charging != 0 ? chargeLevel : 0.0f; }
    // Three orbs circling the point in the next drawing (a timed light over the player's head).
    void AddGlowPoint(const Vector3& position, float size);
    const std::vector<SpellHit>& Hits() const { return hits; }
    const std::vector<BlastEvent>& Blasts() const { return blasts; }

    // One xorshift step; the top 24 bits of the new state as a value in [0, 1).
    float NextRandom();
    // a + (b - a) * NextRandom().
    float Range(float a, float b);
    Vector3 RandomUnitVector();
    // Refused at the particle cap or with a life not above 0.
    void EmitParticle(const Vector3& position, const Vector3& velocity, float life, float size, std::uint8_t motion,
                      std::uint8_t element);
    void AddFlash(const Vector3& position, float remaining, float duration, float radius, std::uint32_t colour);
    void AddGroundMark(const Vector3& position, float radius, float duration, std::uint8_t element);
    void AddPendingHit(std::uint8_t kind, const Vector3& point, float radius, std::int32_t targetId, float scale);
    void AddLightningArc(const Vector3& from, const Vector3& to, float width);
    // Null at the zone cap; the zone stays valid until the next zone is added or removed.
    SpellZone* AddSpellZone(std::uint8_t kind, const Vector3& position, float radius, float duration, float power);
    // 1 before the first SetViewer; else the distance to the viewer / 2.5 within 0.1..1.
    float ParticleDistanceFactor(const Vector3& point) const;
    // The creature the ray picks, else the one nearest the ray's line within a narrow cone.
    bool FindSpellTarget(const game::HitTargets* creatures, const Vector3& origin, const Vector3& direction,
                         float range, std::int32_t& id, Vector3& point);
    void PlaySound(int id, const Vector3& position, float volume, float pitch, float reference, float maximum) const;
};

// Meshes of the 19 effect colours on the device (nothing without one), and the working
// capacity of the small lists with the twelve fire-whirl slots (prepared even without a device,
// so a windowless session keeps its spells). Safe to call again after a renderer switch.
void CreateParticleGpuResources(SpellEffectSystem& system, IRenderDevice* device);
// The full capacity of the particle and instance lists, so a drawn frame never grows them; a
// world nobody draws (the dedicated server) lets them grow only as its spells need.
void ReserveSpellDrawingLists(SpellEffectSystem& system);
void ReleaseParticleGpuResources(SpellEffectSystem& system, IRenderDevice* device);

// The effect colour (block value 228..246) of an element at brightness f.
std::uint8_t ElementEffectMesh(std::uint8_t element, float f);
// 0xRRGGBB.
std::uint32_t ElementLightColour(std::uint8_t element);
// The element of a spell kind.
std::uint8_t SpellElementOf(std::uint8_t kind);
// The top of the first solid, non-leaves block in the 20 cells from floor(y) + up downward;
// point.y when there is none (or no world).
float SurfaceHeightBelow(const World* world, const Vector3& point, int up);

// Block coordinate of a position value: floor, held within the 32-bit range.
std::int32_t BlockCoord(float value);
bool IsFinite(const Vector3& v);
// clamp(min(age / fadeIn, (duration - age) / fadeOut), 0, 1).
float FadeInOut(float age, float duration, float fadeIn, float fadeOut);
