/*
 * Turns a character's movement through the world into splashes, drips, embers, step puffs, skid
 * dust, landing rings and bucket water. EmitCharacterGroundEffects samples the blocks around the
 * body once per call, updates the character's wetness, heat and fall peak, and hands the samples
 * to the helpers. CharacterEffectsState carries what must survive between frames: accumulators,
 * cooldowns and the previous value of each watched clock or side, so that an event fires on a
 * change and not on every frame. Particles draw on the budget in CharacterEffectsFrame, which the
 * characters drawn with that frame share, while large splashes and drops go through its optional
 * callbacks. EmitBucketWater works separately, from the held item and the action pose.
 */
#include "models/draw/character_effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "models/assets/held_model.h"
#include "models/definitions/creature_species.h"
#include "models/draw/bone_matrices.h"
#include "models/model_library.h"
#include "models/pose/pose_state.h"
#include "world/world.h"

namespace {

// Ranges are stored squared so they compare directly with a squared distance, without a square
// root.
constexpr float kSplashRangeSq = 32.0f * 32.0f;  // splashes and drips
constexpr float kStepRangeSq = 24.0f * 24.0f;    // steps, skids and landings
constexpr float kSkyLightLevels = 15.0f;
constexpr BlockId kRippleColour = 18;  // no placeable block: the ripple's own colour

bool IsWaterLike(BlockId id) { return IsWaterBlock(id); }

// Rounds towards minus infinity, which block lookups need at negative coordinates: -0.3 lies in
// cell -1, where a plain cast would give 0. The input must be finite and within int range.
int Floor(float v) { return static_cast<int>(std::floor(v)); }

// Scales the light level to a fraction: level 15 gives 1.0 and level 6 gives 0.4.
float SkyLight(const World& world, const Vector3& point)
{
    return static_cast<float>(world.SkyLightAt(point)) / kSkyLightLevels;
}

// Drop points: x across the body, y as a share of the height, z along the facing.
const std::array<Vector3, 12> kDripPoints = {{
    {0.40f, 0.36f, 0.04f}, {0.44f, 0.35f, -0.03f}, {0.37f, 0.35f, -0.05f},
    {-0.40f, 0.36f, 0.04f}, {-0.44f, 0.35f, -0.03f}, {-0.37f, 0.35f, -0.05f},
    {0.22f, 0.80f, 0.0f}, {-0.22f, 0.80f, 0.0f}, {0.0f, 0.79f, -0.20f},
    {0.16f, 0.42f, 0.08f}, {-0.16f, 0.42f, 0.08f}, {0.0f, 0.41f, -0.15f},
}};

// Ground that puffs when sprinted on. Snow is handled apart in FootstepPuffs with a lighter,
// higher puff, and other ground gives none.
bool IsDustBlock(BlockId id)
{
    switch (id) {
    case 2: case 5: case 22: case 31: case 69: case 91: case 121: case 131: case 183: case 187: return true;
    default: return false;
    }
}

// Packs the arguments into an effect. Fields not set here, such as glow, keep their defaults, so a
// caller that needs one sets it afterwards, as EntrySplash does. Pass kNoKillY as floorY for
// particles that need no cut-off height.
ParticleEffect Emission(const Vector3& centre, const Vector3& jitter, const Vector3& velocity,
                        const Vector3& velocityJitter, float lifeMin, float lifeMax, float sizeMin, float sizeMax,
                        float gravity, float floorY, BlockId colour, int count)
{
    ParticleEffect e;
    e.x = centre.x;
    e.y = centre.y;
    e.z = centre.z;
    e.spreadX = jitter.x;
    e.spreadY = jitter.y;
    e.spreadZ = jitter.z;
    e.vx = velocity.x;
    e.vy = velocity.y;
    e.vz = velocity.z;
    e.velocitySpreadX = velocityJitter.x;
    e.velocitySpreadY = velocityJitter.y;
    e.velocitySpreadZ = velocityJitter.z;
    e.lifeMin = lifeMin;
    e.lifeMax = lifeMax;
    e.sizeMin = sizeMin;
    e.sizeMax = sizeMax;
    e.gravity = gravity;
    e.killY = floorY;
    e.block = colour;
    e.count = count;
    return e;
}

// One particle that spends one unit of the budget directly (no halving).
void EmitSingle(CharacterEffectsFrame& frame, const ParticleEffect& emission)
{
    // A ring built from repeated calls is simply cut short when the budget runs out partway. The
    // emission's count must be 1 to match the one unit charged.
    if (frame.particles == nullptr || frame.particleBudget <= 0) return;
    --frame.particleBudget;
    EmitEffectParticles(*frame.particles, emission);
}

// Top of the surface of the water column starting at row y (at most six rows up).
float WaterSurface(const World& world, int x, int y, int z)
{
    // The row y is taken as water without a test. With y = 10 and water in rows 11 and 12, top
    // ends at 12 and the surface at 12.84, because the surface lies 0.16 below the top of its
    // cell.
    int top = y;
    for (int i = 0; i < 6 && IsWaterLike(world.GetBlock(x, top + 1, z)); ++i) ++top;
    return static_cast<float>(top) + 1.0f - 0.16f;
}

struct Column {
    BlockId feet = 0;
    BlockId waist = 0;
    BlockId head = 0;
    BlockId below = 0;
    int x = 0;
    int z = 0;
};

// Makes the splash for the frame in which the body enters water or magma. Strength comes from the
// fall peak gathered in earlier frames, so this must run before the caller clears it. A slow
// entry, with little fall and little sideways speed, returns without starting the cooldown.
void EntrySplash(CharacterEffectsFrame& frame, const BodyExtent& body, CharacterEffectsState& state,
                 const GroundEffectsInput& in, const World& world, const Column& col, bool inWater)
{
    const Vector3& p = in.position;
    float strength = 0.0f;
    if (state.fallPeak >= 3.0f) {
        // A peak fall speed of 3 gives the minimum 0.05, 8.5 gives 0.5, and 14 or more gives 1.
        // Wading in at 1.5 or faster without such a fall keeps strength 0 and still makes a small
        // splash.
        strength = std::max(0.05f, std::clamp((state.fallPeak - 3.0f) / 11.0f, 0.0f, 1.0f));
    } else if (std::sqrt(in.velocity.x * in.velocity.x + in.velocity.z * in.velocity.z) < 1.5f) {
        return;
    }
    float surface = 0.0f;
    if (inWater) {
        // The feet can be in a dry cell while the waist sample is in water, so the search starts
        // from whichever of the two rows is wet.
        const int row = IsWaterLike(col.feet) ? Floor(p.y + 0.15f) : Floor(p.y + 0.6f);
        surface = WaterSurface(world, col.x, row, col.z);
    } else {
        surface = static_cast<float>(col.below == blocks::kMagma ? Floor(p.y - 0.08f) : Floor(p.y + 0.15f)) + 1.0f;
    }
    surface += 0.02f;
    const float width = std::max(body.width / 1.1f, 1.0f);
    const float light = inWater ? SkyLight(world, {p.x, surface + 0.5f, p.z}) : 1.0f;
    // False when the callback is unset or reports that it spawned nothing; the particles below
    // then carry the splash alone and are more numerous.
    const bool big = frame.spawnLiquidSplash &&
                     frame.spawnLiquidSplash({p.x, surface, p.z}, !inWater, strength, width, light, frame.reducedParticles);
    if (!(big && frame.reducedParticles)) {
        const float spread = strength + 0.6f;
        // At strength 0.5 this gives 4 particles beside a large splash and 9 without one.
        // EmitBudgetedParticles may then lower the number.
        const int count = static_cast<int>(std::floor((big ? 4.0f : 8.0f) * strength)) + (big ? 2 : 5);
        ParticleEffect e = Emission({p.x, surface, p.z}, {0.35f * width, 0.02f, 0.35f * width},
                                    {0.0f, 3.5f * strength + 3.0f, 0.0f}, {1.8f * spread, 1.2f * spread, 1.8f * spread},
                                    0.5f, 0.9f, 0.06f, 0.12f, inWater ? 20.0f : 16.0f, surface - 0.05f,
                                    inWater ? blocks::kWater : blocks::kMagma, count);
        e.glow = inWater ? 0 : 1;
        EmitBudgetedParticles(frame, e);
    }
    state.splashCooldown = 0.6f;
}

// Sheds drops from a wet body that has left the water, or embers from a hot one that has left the
// magma. Wetness takes precedence when both remain. The caller updates wetness and heat first, so
// both values are this frame's.
void DripsAndEmbers(CharacterEffectsFrame& frame, const BodyExtent& body, const PoseState& pose,
                    CharacterEffectsState& state, const GroundEffectsInput& in, const World& world, bool inWater,
                    bool inLava, float distanceSq)
{
    const bool dripping = !inWater && state.wetness > 0.01f;
    const bool embers = !dripping && !inLava && state.heat > 0.01f;
    if (!in.visible || !(dripping || embers) || !frame.spawnLiquidDrop || distanceSq >= kSplashRangeSq) {
        // Clearing the fraction keeps a drop that was partly due from falling the moment the
        // character is visible or in range again.
        state.dripAccumulator = 0.0f;
        return;
    }
    const Vector3& p = in.position;
    const float rate = dripping ? 7.0f : 5.0f;
    const float amount = dripping ? state.wetness : state.heat;
    const float f = frame.reducedParticles ? 0.5f : 1.0f;
    // The amount is squared so the flow thins out quickly as the body dries: 7 drops a second at
    // wetness 1, but about 1.4 at 0.45. The cap of 4 limits the burst after a long frame.
    state.dripAccumulator = std::min(4.0f, state.dripAccumulator + rate * in.dt * amount * amount * f);
    if (state.dripAccumulator < 1.0f) return;
    const float s = std::sin(pose.bodyYaw);
    const float c = std::cos(pose.bodyYaw);
    const float light = dripping ? SkyLight(world, {p.x, p.y + 1.0f, p.z}) : 1.0f;
    // The floor under the body: the first blocking cell within four rows, else four below.
    float floorY = p.y - 4.0f;
    const int x = Floor(p.x);
    const int z = Floor(p.z);
    // The first row is the one just under the feet: at p.y = 10.0 it is row 9, and if that blocks,
    // the floor is at 10.0.
    for (int y = Floor(p.y - 0.08f), i = 0; i < 4; ++i, --y) {
        if (!IsPassableBlock(world.GetBlock(x, y, z))) {
            floorY = static_cast<float>(y) + 1.0f;
            break;
        }
    }
    while (state.dripAccumulator >= 1.0f) {
        state.dripAccumulator -= 1.0f;
        // The counter persists between frames, so successive drops walk through the twelve points
        // instead of restarting at the first.
        const Vector3& row = kDripPoints[state.dripCounter % kDripPoints.size()];
        ++state.dripCounter;
        const float a = body.width * row.x;
        const float b = body.width * row.z;
        // Turns the body-space offset by the yaw. Facing is (sin, cos) in x and z, so at yaw 0 the
        // across offset a lies along x and the forward offset b along z.
        frame.spawnLiquidDrop({p.x + a * c + b * s, p.y + body.height * row.y, p.z - a * s + b * c}, floorY, embers,
                              light);
    }
}

// Puffs at the foot each time the gait changes side during a sprint. Wading above the waist sample
// suppresses it.
void FootstepPuffs(CharacterEffectsFrame& frame, const PoseState& pose, CharacterEffectsState& state,
                   const GroundEffectsInput& in, const World& world, const Column& col, float distanceSq)
{
    if (!in.effectsAllowed || !in.grounded || pose.sprintBlend <= 0.5f || distanceSq >= kStepRangeSq ||
        IsWaterLike(col.waist)) {
        // Minus one means no side is known, so the first step after a break only records its side
        // and makes no puff.
        state.lastStepSide = -1;
        return;
    }
    // Splits the cycle into two halves: phases from a quarter to three quarters of a turn are side
    // 0, the rest side 1. This expects the phase to be within 0 to 2 pi.
    const std::int8_t side = (pose.gaitPhase < kPi / 2.0f || pose.gaitPhase >= 1.5f * kPi) ? 1 : 0;
    if (state.lastStepSide != -1 && state.lastStepSide != side) {
        const Vector3& p = in.position;
        const float s = std::sin(pose.bodyYaw);
        const float c = std::cos(pose.bodyYaw);
        const float o = side == 0 ? 0.14f : -0.14f;
        // The foot sits 0.14 to one side of the body's centre line and 0.22 ahead. Its own cell is
        // looked up next, since it may differ from the body's.
        const Vector3 foot{p.x + o * c + 0.22f * s, p.y, p.z - o * s + 0.22f * c};
        const int footRow = Floor(p.y + 0.05f);
        const BlockId at = world.GetBlock(Floor(foot.x), footRow, Floor(foot.z));
        if (IsWaterLike(at)) {
            const float surface = static_cast<float>(footRow) + 1.0f - 0.16f;
            EmitBudgetedParticles(frame, Emission({foot.x, surface - 0.02f, foot.z}, {0.08f, 0.0f, 0.08f},
                                                  {-0.6f * s, 2.6f, -0.6f * c}, {0.9f, 0.7f, 0.9f}, 0.35f, 0.6f,
                                                  0.045f, 0.08f, 18.0f, surface - 0.02f, blocks::kWater, 3));
            // Five single particles 72 degrees apart move outwards with almost no gravity, so they
            // spread as a flat ring on the surface.
            for (int k = 0; k < 5; ++k) {
                const float t = static_cast<float>(k) * 2.0f * kPi / 5.0f;
                EmitSingle(frame, Emission({foot.x + 0.12f * std::cos(t), surface + 0.01f, foot.z + 0.12f * std::sin(t)},
                                           {}, {0.7f * std::cos(t), 0.0f, 0.7f * std::sin(t)}, {}, 0.45f, 0.6f, 0.04f,
                                           0.06f, 0.01f, kNoKillY, kRippleColour, 1));
            }
        } else {
            // Looks just below the sole, so the puff takes the colour of the block being stepped
            // on.
            const BlockId under = world.GetBlock(Floor(foot.x), Floor(p.y - 0.08f), Floor(foot.z));
            const Vector3 centre{foot.x, p.y + 0.05f, foot.z};
            if (IsDustBlock(under)) {
                // The negative facing terms throw the dust backwards, behind the runner.
                EmitBudgetedParticles(frame, Emission(centre, {0.08f, 0.02f, 0.08f}, {-1.2f * s, 0.9f, -1.2f * c},
                                                      {0.7f, 0.4f, 0.7f}, 0.45f, 0.8f, 0.06f, 0.11f, 2.5f, kNoKillY,
                                                      under, 3));
            } else if (under == blocks::kSnow) {
                EmitBudgetedParticles(frame, Emission(centre, {0.08f, 0.02f, 0.08f}, {-0.5f * s, 1.4f, -0.5f * c},
                                                      {0.6f, 0.5f, 0.6f}, 0.6f, 1.0f, 0.03f, 0.055f, 3.0f, kNoKillY,
                                                      under, 4));
            }
        }
    }
    state.lastStepSide = side;
}

// Detects a new skid or landing by its clock jumping back: a clock that read 0.8 and now reads
// 0.02 fires, and the next frame's 0.04 does not.
void SkidAndLanding(CharacterEffectsFrame& frame, const PoseState& pose, CharacterEffectsState& state,
                    const GroundEffectsInput& in, bool solidFooting, BlockId below, float distanceSq)
{
    const Vector3& p = in.position;
    const float s = std::sin(pose.bodyYaw);
    const float c = std::cos(pose.bodyYaw);
    const bool near = in.effectsAllowed && solidFooting && distanceSq < kStepRangeSq;
    if (pose.skidClock < 0.1f && pose.skidClock < state.lastSkidClock && near) {
        EmitBudgetedParticles(frame, Emission({p.x + 0.35f * s, p.y + 0.05f, p.z + 0.35f * c}, {0.2f, 0.02f, 0.2f},
                                              {1.6f * s, 0.9f, 1.6f * c}, {0.8f, 0.4f, 0.8f}, 0.5f, 0.9f, 0.07f, 0.13f,
                                              2.5f, kNoKillY, SplashColourBlock(below), 4));
    }
    // Stored even when nothing was emitted, so a skid that began out of range or off solid ground
    // is not mistaken for a new one later.
    state.lastSkidClock = pose.skidClock;
    if (pose.landClock < 0.1f && pose.landClock < state.lastLandClock && pose.landStrength >= 0.45f && near) {
        // Harder landings throw the ring out faster: 1.83 at the threshold strength of 0.45, 2.6
        // at strength 1.
        const float speed = 1.4f * pose.landStrength + 1.2f;
        for (int k = 0; k < 6; ++k) {
            const float t = static_cast<float>(k) * 2.0f * kPi / 6.0f;
            EmitSingle(frame, Emission({p.x + 0.2f * std::cos(t), p.y + 0.05f, p.z + 0.2f * std::sin(t)},
                                       {0.03f, 0.02f, 0.03f}, {speed * std::cos(t), 0.5f, speed * std::sin(t)},
                                       {0.3f, 0.2f, 0.3f}, 0.5f, 0.9f, 0.07f, 0.12f, 2.5f, kNoKillY,
                                       SplashColourBlock(below), 1));
        }
    }
    state.lastLandClock = pose.landClock;
}

}  // namespace

// Spends from the shared budget and returns the number requested from the emitter, 0 if there is
// no particle system or no budget left. The emission is taken by value because its count is
// overwritten.
int EmitBudgetedParticles(CharacterEffectsFrame& frame, ParticleEffect emission)
{
    if (frame.particles == nullptr || frame.particleBudget <= 0) return 0;
    int count = emission.count;
    // Halving rounds down but keeps at least one: 5 becomes 2, and 1 stays 1.
    if (frame.reducedParticles) count = std::max(1, count / 2);
    count = std::min(count, frame.particleBudget);
    frame.particleBudget -= count;
    emission.count = count;
    EmitEffectParticles(*frame.particles, emission);
    return count;
}

int EmitDustParticle(CharacterEffectsFrame& frame, const Vector3& centre, const Vector3& velocity, BlockId ground)
{
    return EmitBudgetedParticles(frame, Emission(centre, {0.05f, 0.02f, 0.05f}, velocity, {0.3f, 0.2f, 0.3f}, 0.5f,
                                                 0.9f, 0.07f, 0.13f, 2.5f, kNoKillY, SplashColourBlock(ground), 1));
}

// Gives the block whose colour stands for this ground in dust. The listed ids, and ids outside 1
// to 249, fall back to dirt.
BlockId SplashColourBlock(BlockId id)
{
    switch (id) {
    case 1: case 169: case 174: case 176: case 90: return blocks::kDirt;
    default: return (id < 1 || id > 249) ? blocks::kDirt : id;
    }
}

BodyExtent SpeciesBodyExtent(const game::CreatureSpecies& species, const ModelLibrary& library)
{
    float height = 0.0f;
    float halfWidth = 0.0f;
    for (const game::ModelPart& part : species.parts) {
        const VoxelModel* model = library.GetModel(part.model);
        if (model == nullptr) continue;
        const float dx = part.at.x - part.pivot.x;
        const float dy = part.at.y - part.pivot.y;
        height = std::max(height, (dy + static_cast<float>(model->sizeY)) * species.voxelSize);
        // Takes the farther of the part's two x edges from the centre. A part 8 voxels wide
        // starting at -4 reaches 4, which at a voxel size of 0.1 gives a half width of 0.4 and a
        // width of 0.8.
        halfWidth = std::max(halfWidth, std::max(std::abs(dx + static_cast<float>(model->sizeX)), std::abs(dx)) *
                                            species.voxelSize);
    }
    BodyExtent extent;
    extent.height = height < 0.5f ? 1.8f : height;
    extent.width = halfWidth > 0.1f ? 2.0f * halfWidth : 0.6f;
    return extent;
}

// Runs one character's ground effects for a frame. The order matters: the splash reads the old
// fall peak and the previous in-liquid flags, drips read the new wetness, and the flags are stored
// last. An early return leaves the state untouched.
void EmitCharacterGroundEffects(CharacterEffectsFrame& frame, const BodyExtent& body, const PoseState& pose,
                                CharacterEffectsState& state, const GroundEffectsInput& in, const World* world)
{
    // A position that is not finite would reach the floor-to-int block lookups below.
    const Vector3& p = in.position;
    // Written as a negated comparison so that a NaN time step is rejected along with zero and
    // negative ones.
    if (world == nullptr || !(in.dt > 0.0f) || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
        return;
    Column col;
    col.x = Floor(p.x);
    col.z = Floor(p.z);
    col.feet = world->GetBlock(col.x, Floor(p.y + 0.15f), col.z);
    col.waist = world->GetBlock(col.x, Floor(p.y + 0.6f), col.z);
    col.head = world->GetBlock(col.x, Floor(p.y + 1.2f), col.z);
    col.below = world->GetBlock(col.x, Floor(p.y - 0.08f), col.z);
    const bool inWater = IsWaterLike(col.feet) || IsWaterLike(col.waist);
    const bool inLava = !inWater && (col.below == blocks::kMagma || col.feet == blocks::kMagma);
    const float dx = p.x - frame.viewer.x;
    const float dy = p.y - frame.viewer.y;
    const float dz = p.z - frame.viewer.z;
    const float distanceSq = dx * dx + dy * dy + dz * dz;

    state.splashCooldown = std::max(0.0f, state.splashCooldown - in.dt);
    const bool entered = (inWater && state.wasInWater == 0) || (inLava && state.wasInLava == 0);
    // The initialised test stops a character first seen already in liquid from splashing. An entry
    // missed through cooldown or distance is dropped, not postponed, because the flags below are
    // updated regardless.
    if (state.initialised != 0 && state.splashCooldown <= 0.0f && entered && distanceSq < kSplashRangeSq)
        EntrySplash(frame, body, state, in, *world, col, inWater);

    if (!inWater && !inLava && !in.grounded) {
        const float down = -in.velocity.y;
        // Keeps the fastest descent since the body last had ground or liquid under it. An infinite
        // speed would otherwise stick as the peak.
        if (std::isfinite(down)) state.fallPeak = std::max(state.fallPeak, down);
    } else {
        state.fallPeak = 0.0f;
    }

    if (inWater) {
        // Wading wets to 0.45 and submerging the head to 1. The maximum keeps a swimmer who has
        // surfaced fully wet until leaving the water.
        state.wetness = std::max(state.wetness, IsWaterLike(col.head) ? 1.0f : 0.45f);
        state.heat = 0.0f;
    } else {
        // Full wetness dries in 8 seconds and wading wetness in 3.6; heat fades in 6. Water clears
        // heat at once.
        state.wetness = std::max(0.0f, state.wetness - in.dt / 8.0f);
        state.heat = inLava ? 1.0f : std::max(0.0f, state.heat - in.dt / 6.0f);
    }

    DripsAndEmbers(frame, body, pose, state, in, *world, inWater, inLava, distanceSq);
    FootstepPuffs(frame, pose, state, in, *world, col, distanceSq);
    const bool solidFooting = !inWater && !inLava && !IsPassableBlock(col.below);
    SkidAndLanding(frame, pose, state, in, solidFooting, col.below, distanceSq);

    state.wasInLava = inLava ? 1 : 0;
    state.wasInWater = inWater ? 1 : 0;
    state.initialised = 1;
}

// Pours, scoops or sloshes water around the held bucket. During an action the pose's progress
// picks the emission; otherwise a carried water bucket spills while its holder moves.
void EmitBucketWater(CharacterEffectsFrame& frame, const BucketWaterInput& in, const PoseState& pose,
                     CharacterEffectsState& state)
{
    if (!(in.waterBucket || in.bucket) || frame.particles == nullptr || !(in.dt > 0.0f) || in.held == nullptr ||
        in.held->model == kNoModel || in.species == nullptr) {
        state.lastSloshSide = 0;
        state.bucketAccumulator = 0.0f;
        return;
    }
    const Vector3& p = in.position;
    const float dx = p.x - frame.viewer.x;
    const float dy = p.y - frame.viewer.y;
    const float dz = p.z - frame.viewer.z;
    Vector3 m;
    Vector3 tip;
    // Positions come from the stored pose, so without one there is nothing to anchor the water to.
    // This return keeps the slosh and accumulator state, unlike the one above.
    if (dx * dx + dy * dy + dz * dz > kStepRangeSq || in.pose == nullptr ||
        !HandAndTipPositions(*in.species, *in.pose, p, *in.held, m, tip))
        return;
    // Offsets from the hand are multiples of this scale, so they follow the size of both the
    // species and the held item.
    const float e = in.species->voxelSize * in.species->weaponScale * in.held->scale;
    const float s = std::sin(pose.bodyYaw);
    const float c = std::cos(pose.bodyYaw);
    if (pose.actionBlend > 0.5f) {
        const float u = pose.actionAmount;
        ParticleEffect emission;
        float rate = 0.0f;
        // Action progress selects the emission. With a nonzero style, water rises in the middle
        // third and drips from 7/9 onwards; with style 0 it streams forward from 1/3 to 7/9. In
        // the gaps rate stays 0.
        if (pose.actionStyleKept != 0 && u >= 1.0f / 3 && u < 2.0f / 3) {
            rate = 12.0f;
            emission = Emission({m.x + 1.75f * e * s, m.y + 4.5f * e, m.z + 1.75f * e * c}, {3.5f * e, 0.02f, 3.5f * e},
                                {0.0f, 1.0f, 0.0f}, {0.1f, 0.3f, 0.1f}, 0.3f, 0.5f, 0.03f, 0.05f, 0.01f, kNoKillY,
                                blocks::kWater, 1);
        } else if (pose.actionStyleKept != 0 && u >= 7.0f / 9) {
            rate = 8.0f;
            emission = Emission({m.x, m.y - 4.0f * e, m.z}, {3.5f * e, 0.02f, 3.5f * e}, {0.0f, -0.3f, 0.0f},
                                {0.05f, 0.1f, 0.05f}, 0.4f, 0.6f, 0.035f, 0.055f, 18.0f, kNoKillY, blocks::kWater, 1);
        } else if (pose.actionStyleKept == 0 && u >= 1.0f / 3 && u < 7.0f / 9) {
            rate = 30.0f;
            emission = Emission({m.x + 3.5f * e * s, m.y + 4.5f * e, m.z + 3.5f * e * c}, {0.03f, 0.02f, 0.03f},
                                {1.4f * s, -0.5f, 1.4f * c}, {0.15f, 0.1f, 0.15f}, 0.5f, 0.7f, 0.05f, 0.08f, 20.0f,
                                kNoKillY, blocks::kWater, 2);
        }
        if (rate == 0.0f) {
            state.bucketAccumulator = 0.0f;
            return;
        }
        // Turns the rate into whole emissions independently of frame length: at 30 a second, a
        // frame of 0.05 adds 1.5, so one is emitted and 0.5 carries over. The cap limits a long
        // frame to four.
        state.bucketAccumulator = std::min(4.0f, state.bucketAccumulator + rate * in.dt);
        while (state.bucketAccumulator >= 1.0f) {
            state.bucketAccumulator -= 1.0f;
            EmitBudgetedParticles(frame, emission);
        }
        return;
    }
    if (!in.waterBucket) return;
    if (pose.moveBlend < 0.15f) {
        state.lastSloshSide = 0;
        return;
    }
    const std::uint8_t q = in.sloshQuadrant;
    // Counts entries into quadrant 1 or 3, not the frames spent there. The last quadrant is stored
    // even when it is 0 or 2, so returning to the same side counts again.
    if ((q == 1 || q == 3) && q != state.lastSloshSide) {
        ++state.sloshChanges;
        // Spills on every third entry, so carrying water drips now and then instead of at each
        // swing. Quadrant 1 spills forwards and 3 backwards.
        if (state.sloshChanges % 3 == 0) {
            const float t = q == 1 ? 1.0f : -1.0f;
            EmitBudgetedParticles(frame, Emission({m.x + 3.5f * t * e * s, m.y + 4.5f * e, m.z + 3.5f * t * e * c},
                                                  {0.02f, 0.02f, 0.02f}, {0.8f * t * s, 1.6f, 0.8f * t * c},
                                                  {0.3f, 0.3f, 0.3f}, 0.5f, 0.8f, 0.04f, 0.06f, 20.0f, kNoKillY,
                                                  blocks::kWater, 2));
        }
    }
    state.lastSloshSide = q;
}
