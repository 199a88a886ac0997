// What boss attacks leave in the creature world: strikes that fall after a delay, things in
// flight, clouds, burning and frozen ground, whirlwinds, carts, fences, columns, scarabs and
// the per-step pushes, debris and shakes. Each is a plain record in a capped list; the
// attack-effects pass fills and ages them, the hazard tests hurt the players with them and the
// drawing shows some. Every record starts with the defaults given here.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"

namespace creatures {

// A ground cell: x and z of the column, y the ground block's height.
struct GroundCell {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
};
using GroundCells = std::vector<GroundCell>;

// The most cells one frozen ring, cloud, burning strip or column covers.
inline constexpr std::size_t kMaxEffectCells = 1400;

struct PendingLightning {
    Vector3 position;
    float delayLeft = 1.2f;
    float delayTotal = 1.2f;
    float radius = 2.0f;
    float damage = 0.0f;
    std::int32_t sourceLevel = 1;
    std::int32_t sourceId = 0;
};

struct GaleCone {
    Vector3 origin;
    Vector3 direction;
    float length = 12.0f;
    float halfAngleCos = 0.8f;
    float strength = 9.0f;
};

struct LobbedGlob {
    Vector3 start;
    Vector3 target;
    float elapsed = 0.0f;
    float flightTime = 0.8f;
    float radius = 2.0f;
    float damage = 0.0f;
    float cloudTime = 8.0f;
    std::int32_t sourceLevel = 1;
    std::int32_t sourceId = 0;
    Vector3 bounceTarget;
    std::uint8_t bounces = 0;  // set: it splashes on landing and flies on to the bounce target
};

struct PoisonPool {
    Vector3 centre;
    float radius = 2.0f;
    float remaining = 8.0f;
    float total = 8.0f;
    float tickDamage = 0.0f;
    float tickTimer = 0.5f;
    float puffTimer = 0.0f;
    std::int32_t sourceLevel = 1;
    std::int32_t sourceId = 0;
    GroundCells cells;
};

struct FallingIceBlock {
    Vector3 start;
    Vector3 landing;
    float elapsed = 0.0f;
    float flightTime = 1.0f;
    float size = 1.6f;
    float radius = 3.0f;
    float damage = 0.0f;
    std::int32_t sourceLevel = 1;
    std::int32_t sourceId = 0;
};

inline constexpr std::uint16_t kNoHazardModel = 65535;

// Dynamite, cannon balls, the anvil's sparks, the cave-in's rocks and the like.
struct FallingHazard {
    Vector3 landing;
    Vector3 start;
    float elapsed = 0.0f;
    float flightTime = 0.8f;
    float fuse = 0.0f;
    float groundTime = 0.0f;
    float radius = 1.5f;
    float damage = 0.0f;
    float size = 1.0f;
    std::int32_t sourceLevel = 1;
    std::int32_t sourceId = 0;
    std::uint16_t model = kNoHazardModel;
    std::uint8_t lit = 0;
    std::uint8_t landed = 0;
    std::uint8_t cannonball = 0;
    std::uint8_t ice = 0;
    std::uint8_t spark = 0;
};

struct MineCart {
    Vector3 start;
    Vector3 end;
    Vector3 position;
    float elapsed = 0.0f;
    float speed = 10.0f;
    float trackLength = 0.0f;
    float lifetime = 6.0f;
    float radius = 1.4f;
    float damage = 0.0f;
    std::int32_t sourceLevel = 1;
    std::int32_t sourceId = 0;
    std::uint32_t hitMask = 0;  // bit min(player index, 31)
    std::uint8_t crashed = 0;
};

struct BasaltColumn {
    Vector3 position;
    float elapsed = 0.0f;
    float warningTime = 0.6f;
    float riseTime = 1.5f;
    float standingTime = 20.0f;
    float launch = 3.0f;
    float radius = 1.5f;
    float damage = 0.0f;
    std::int32_t sourceLevel = 1;
    std::int32_t sourceId = 0;
    GroundCells cells;
};

struct Whirlwind {
    Vector3 anchor;
    Vector3 centre;
    float orbitAngle = 0.0f;
    float orbitRadius = 4.5f;
    float remaining = 8.0f;
    float total = 8.0f;
    float radius = 4.0f;
    float pull = 4.0f;
    float damage = 0.0f;
    float hitTimer = 1.0f;
    float soundTimer = 0.0f;
    std::int32_t sourceLevel = 1;
    std::int32_t sourceId = 0;
};

struct Scarab {
    Vector3 position;
    Vector3 velocity;
    float life = 6.0f;
    float hopTimer = 0.3f;
    float damage = 0.0f;
    std::int32_t sourceLevel = 1;
    std::int32_t sourceId = 0;
    std::uint8_t hopsLeft = 3;
};

struct BoneWall {
    Vector3 centre;
    float radius = 4.5f;
    float push = 9.0f;
    float remaining = 10.0f;
    float total = 10.0f;
    std::int32_t pieceCount = 0;
    std::uint64_t raisedPieces = 0;  // bit i: piece i stands
    std::int32_t sourceId = 0;
};

// A pull toward a point: a burrower's sand vortex (which swirls as well) or a swallowing
// mouth's draw.
struct PullZone {
    Vector3 centre;
    float radius = 6.0f;
    float pull = 4.0f;
};

// A magnet's pull toward a boss's chest: `share` of it draws every body, the rest only the
// metal a player carries.
struct MagnetZone {
    Vector3 centre;        // where the players are drawn to
    float radius = 22.0f;  // horizontal reach, blocks
    float pull = 5.0f;     // blocks per second at the rim
    float share = 0.0f;    // 0..1
};

// A sandstorm that carries the players round its centre and a little outward.
struct SandstormZone {
    Vector3 centre;
    float radius = 18.0f;
    float push = 4.0f;
};

// A band of water (or wind) that carries the players along its direction.
struct CurrentStrip {
    Vector3 centre;
    Vector3 direction;  // unit; its horizontal part measures the band
    float halfLength = 8.0f;
    float halfWidth = 2.0f;
    float push = 4.0f;
};

// What made a tornado zone.
enum class TornadoKind : std::int32_t { kNone = 0, kTwinTornado = 1, kGulpCone = 2, kMaelstrom = 3, kVoidGrasp = 4 };

// A tornado's or maelstrom's pull toward its centre, turned partly sideways, within a height
// band and, with a cone, only on one side. A point at horizontal distance d (0.5 to the radius)
// is drawn in at ((1 - d / radius) * 0.5 + 0.5) * pull, and sideways at swirl times that.
struct TornadoZone {
    Vector3 centre;
    Vector3 axis;  // horizontal; read only with a cone
    float radius = 6.0f;
    float pull = 4.0f;  // blocks per second near the centre, half of it at the rim
    float swirl = 0.0f;  // share of the pull turned along the horizontal tangent
    float coneCos = -1.0f;  // -1 or below: every direction
    float bandLow = -4.0f;  // height band relative to the centre
    float bandHigh = 4.0f;
    TornadoKind kind = TornadoKind::kNone;
    std::int32_t ownerId = 0;  // the creature that made it
};

struct LightningFence {
    Vector3 coilA;
    Vector3 coilB;
    float remaining = 6.0f;
    float total = 6.0f;
    float damage = 0.0f;
    std::int32_t sourceLevel = 1;
    std::int32_t sourceId = 0;
    std::uint32_t hitMask = 0;  // bit min(player index, 31)
};

struct PlanesField {
    Vector3 centre;
    float halfSize = 3.5f;
    float height = 6.0f;
    float remaining = 5.0f;
    float total = 5.0f;
    std::int32_t sourceId = 0;
};

struct FrostRing {
    Vector3 centre;
    float facing = 0.0f;  // radians; the cone's axis is (sin, cos) in x, z
    float outerRadius = 0.0f;
    float innerRadius = 0.0f;
    float coneCos = -1.0f;
    float remaining = 0.0f;
    float total = 0.0f;
    GroundCells cells;
};

struct BurningGround {
    Vector3 start;
    Vector3 end;
    float halfWidth = 0.0f;
    float remaining = 0.0f;
    float total = 0.0f;  // above 100 s: a lava floor that burns while its source lives
    float rampIn = 0.0f;
    float damage = 0.0f;
    std::int32_t sourceLevel = 1;
    std::int32_t sourceId = 0;
    std::uint8_t lava = 0;
    std::uint8_t sight = 0;
    float flameTimer = 0.0f;
    GroundCells cells;
};

struct DebrisBlock {
    Vector3 corner;
    float size = 0.0f;
    std::uint8_t block = 0;
};

struct FrostPatch {
    Vector3 position;
    float remaining = 6.0f;
    float total = 6.0f;
};

struct ShakeSource {
    Vector3 position;
    float strength = 0.0f;
    float radius = 0.0f;
};

// The limits of the lists (see each list's rule: full lists take no more, others drop their oldest).
inline constexpr std::size_t kMaxPendingLightning = 24;
inline constexpr std::size_t kMaxGaleCones = 8;
inline constexpr std::size_t kMaxLobbedGlobs = 16;
inline constexpr std::size_t kMaxLobbedGlobsWide = 32;
inline constexpr std::size_t kMaxPoisonPools = 12;
inline constexpr std::size_t kMaxFallingIceBlocks = 8;
inline constexpr std::size_t kMaxFallingHazards = 24;
inline constexpr std::size_t kMaxMineCarts = 4;
inline constexpr std::size_t kMaxBasaltColumns = 24;
inline constexpr std::size_t kMaxWhirlwinds = 12;
inline constexpr std::size_t kMaxScarabs = 64;
inline constexpr std::size_t kMaxBoneWalls = 4;
inline constexpr std::size_t kMaxVortexZones = 4;
inline constexpr std::size_t kMaxSwallowZones = 4;
inline constexpr std::size_t kMaxSwallowZonesWide = 8;
inline constexpr std::size_t kMaxMagnetZones = 8;
inline constexpr std::size_t kMaxSandstormZones = 4;
inline constexpr std::size_t kMaxCurrentStrips = 8;
inline constexpr std::size_t kMaxTornadoZones = 12;
inline constexpr std::size_t kMaxLightningFences = 16;
inline constexpr std::size_t kMaxPlanesFields = 4;
inline constexpr std::size_t kMaxFrostRings = 6;
inline constexpr std::size_t kMaxBurningGround = 64;
inline constexpr std::size_t kMaxDebrisBlocks = 200;
inline constexpr std::size_t kMaxDebrisBlocksStacked = 260;
inline constexpr std::size_t kMaxFrostPatches = 160;
inline constexpr std::size_t kMaxShakeSources = 16;

// Every list of the attack effects, kept by the creature world. The gales, the pull, magnet,
// sandstorm, current and tornado zones, the debris and the shakes are per step: emptied at the
// start of each pass and filled by the attacks of that step; the others are timed. The planes
// fields are the blueprint walls, the frost rings the danger zones and the frost patches the
// ground marks.
struct BossEffectLists {
    std::vector<PendingLightning> lightning;
    std::vector<GaleCone> gales;
    std::vector<LobbedGlob> globs;
    std::vector<PoisonPool> poisonPools;
    std::vector<FallingIceBlock> iceBlocks;
    std::vector<FallingHazard> hazards;
    std::vector<MineCart> mineCarts;
    std::vector<BasaltColumn> basaltColumns;
    std::vector<Whirlwind> whirlwinds;
    std::vector<Scarab> scarabs;
    std::vector<BoneWall> boneWalls;
    std::vector<PullZone> vortexZones;
    std::vector<PullZone> swallowZones;
    std::vector<MagnetZone> magnetZones;
    std::vector<SandstormZone> sandstormZones;
    std::vector<CurrentStrip> currentStrips;
    std::vector<TornadoZone> tornadoZones;
    std::vector<LightningFence> fences;
    std::vector<PlanesField> planes;
    std::vector<FrostRing> frostRings;
    std::vector<BurningGround> burningGround;
    std::vector<DebrisBlock> debris;
    std::vector<FrostPatch> frostPatches;
    std::vector<ShakeSource> shakes;
    // Seconds the pass has run, kept in double: it only grows, and a server runs for days.
    double effectsClock = 0.0;
    // Where lightning struck since the session last drew the bolts (at most 16).
    std::vector<Vector3> lightningBolts;
    // Ground cells under falling hazards, drawn as a warning; per step, at most 600.
    GroundCells warningCells;
    // The countdown of the half-second tick at which burning ground hurts.
    float burnTickTimer = 0.0f;
    // The cell lists of the burning strips, poison pools and frost rings that went out, handed
    // to the next ones laid, so that once the pass is warm laying one allocates nothing.
    std::vector<GroundCells> spareCells;
};

// The ground cells a step may mark (falling hazards' warnings, a flyer's shadow).
inline constexpr std::size_t kMaxWarningCells = 600;

}  // namespace creatures
