/*
 * Turns each named effect into a fixed mix of sounds, particle bursts, ground records and screen
 * shake. The recipes send particles through EmitBurst and sounds through PlaySoundAt, while debris
 * and frost patches are appended to the creature world's capped lists. Without a particle system
 * the bursts vanish but the rest of a recipe still runs. Full lists cut a recipe short without any
 * error.
 */
#include "bosses/effects/effect_recipes.h"

#include <cmath>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/effect_lists.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::kMaxDebrisBlocks;
using creatures::kMaxDebrisBlocksStacked;
using creatures::kMaxFrostPatches;

constexpr float kSoundReferenceDistance = 4.0f;
constexpr BlockId kCloudColour = 18;  // the cloud voxel's colour, a block id without a name
constexpr BlockId kFallbackColour = blocks::kDirt;
constexpr BlockId kFirstUnnamedId = 250;
constexpr std::int32_t kGustPuffs = 14;
constexpr std::int32_t kBellowPuffs = 12;
constexpr std::int32_t kFrostRays = 6;
constexpr std::int32_t kFrostPatchesPerRay = 5;
constexpr std::int32_t kDebrisSearchUp = 1;
constexpr std::int32_t kDebrisSearchDown = 5;

std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

// The first block that is not passable from floor(y) + 1 down to floor(y) - 5: the debris and
// frost patches rest on it.
bool FindRestingBlock(const World& world, float x, float y, float z, std::int32_t& height, BlockId& block)
{
    const std::int32_t bx = Floor(x);
    const std::int32_t bz = Floor(z);
    const std::int32_t top = Floor(y) + kDebrisSearchUp;
    // `top` is already 1 above floor(y), hence both constants are taken off: a y of 10.3 searches
    // blocks 11 down to 5. When nothing is found the outputs stay unset by this function, so
    // callers must skip the spot.
    for (std::int32_t h = top; h >= top - kDebrisSearchUp - kDebrisSearchDown; --h) {
        const BlockId id = world.GetBlock(bx, h, bz);
        if (!IsPassableBlock(id)) {
            height = h;
            block = id;
            return true;
        }
    }
    return false;
}

// Small puffs thrown out in a flat ring, shared by the gust and the bellow.
void EmitPuffRing(const EffectContext& context, const Vector3& point, std::int32_t puffs, float lift,
                  BlockId block, float size)
{
    constexpr float kPuffSpeed = 3.0f;
    constexpr float kPuffBox = 0.05f;
    constexpr float kPuffJitter = 0.15f;
    constexpr float kPuffLife = 0.8f;
    for (std::int32_t i = 0; i < puffs; ++i) {
        const float angle = kTwoPi / static_cast<float>(puffs) * static_cast<float>(i);
        // The doubled angle makes the vertical speed change sign every quarter turn, so the ring
        // ripples, two arcs rising and two sinking. A lift of 0 leaves it flat.
        const Vector3 velocity(kPuffSpeed * std::cos(angle), lift * std::sin(2.0f * angle),
                               kPuffSpeed * std::sin(angle));
        // One particle per call, since each puff needs its own direction.
        EmitBurst(context, point, velocity, {kPuffBox, kPuffBox, kPuffBox}, kPuffJitter, size, kPuffLife, 0.0f,
                  block, 1);
    }
}

}  // namespace

// `box` spreads the starting points and `jitter` the velocity, the same amount on each axis.
void EmitBurst(const EffectContext& context, const Vector3& position, const Vector3& velocity, const Vector3& box,
               float jitter, float size, float life, float gravity, BlockId block, std::int32_t count)
{
    ParticleSystem* particles = context.creatures.particles;
    // A count of 0 is an ordinary case: small scales round the counts in FrostImpact down to it.
    if (particles == nullptr || count <= 0) return;
    ParticleEffect effect;
    effect.x = position.x;
    effect.y = position.y;
    effect.z = position.z;
    effect.spreadX = box.x;
    effect.spreadY = box.y;
    effect.spreadZ = box.z;
    effect.vx = velocity.x;
    effect.vy = velocity.y;
    effect.vz = velocity.z;
    effect.velocitySpreadX = jitter;
    effect.velocitySpreadY = jitter;
    effect.velocitySpreadZ = jitter;
    // Sizes vary by a quarter and lifetimes by three tenths either way: a size of 0.12 gives 0.09
    // to 0.15, a life of 1.0 gives 0.7 to 1.3.
    effect.sizeMin = 0.75f * size;
    effect.sizeMax = 1.25f * size;
    effect.lifeMin = 0.7f * life;
    effect.lifeMax = 1.3f * life;
    effect.gravity = gravity;
    effect.killY = kNoKillY;
    // Id 0 and ids from 250 up have no usable colour here and turn into dirt.
    effect.block = block >= 1 && block < kFirstUnnamedId ? block : kFallbackColour;
    effect.count = count;
    EmitEffectParticles(*particles, effect);
}

void PlaySoundAt(const EffectContext& context, const Vector3& position, std::uint16_t soundId, float volume,
                 float pitch, float maxDistance)
{
    audio::RequestSoundAt(context.sounds, soundId, position, volume, pitch, kSoundReferenceDistance, maxDistance, {});
}

void GustRing(const EffectContext& context, const Vector3& point, float pitch, float range, float scale)
{
    constexpr float kGustLift = 1.05f;
    constexpr float kGustPuffSize = 0.08f;
    PlaySoundAt(context, point, audio::kSoundSeagullCry, 1.0f, pitch, range);
    // `scale` changes only the size of the puffs; their number and speed stay the same.
    EmitPuffRing(context, point, kGustPuffs, kGustLift, kCloudColour, kGustPuffSize * scale);
}

void SpawnDebrisRing(const EffectContext& context, const Vector3& centre, float radius, float scale,
                     std::int32_t count, float phase)
{
    std::vector<creatures::DebrisBlock>& debris = context.creatures.bossEffects.debris;
    // The lower bound of 1 avoids dividing by zero when `count` is 0, which still lays the centre
    // piece.
    const float step = kTwoPi / static_cast<float>(std::max(count, 1));
    // Runs to `count` inclusive, because piece 0 lies at the centre and the others form the ring:
    // a count of 8 lays up to 9 pieces.
    for (std::int32_t i = 0; i <= count && debris.size() < kMaxDebrisBlocks; ++i) {
        const float angle = step * static_cast<float>(i) + 0.4f;
        // Odd and even pieces alternate between two distances, so the ring looks scattered: with
        // radius 4 the even ones lie at 1.8 and the odd ones at 3.2.
        const float f = i == 0 ? 0.0f : (0.45f + 0.35f * static_cast<float>(i & 1)) * radius;
        const float x = centre.x + std::cos(angle) * f;
        const float z = centre.z + std::sin(angle) * f;
        std::int32_t height = 0;
        BlockId block = blocks::kAir;
        // A spot without support is left out, and no other piece takes its place.
        if (!FindRestingBlock(context.world, x, centre.y, z, height, block)) continue;
        const float wobble = 1.0f + 0.12f * std::sin(1.7f * static_cast<float>(i) + 31.0f * phase);
        // Pieces shrink outwards. At 3.2 of radius 4 and scale 1 the factor is 0.6, which the
        // wobble moves between about 0.53 and 0.67. The wobble comes from index and `phase` alone,
        // so equal inputs give equal rings.
        const float s = std::clamp(wobble * (1.0f - 0.5f * f / std::max(radius, 0.5f)) * scale, 0.15f, 1.2f);
        creatures::DebrisBlock piece;
        // The block's top is at `height` + 1 and the piece is sunk by 0.45 of its size, so a piece
        // of size 1 shows 0.55 above ground.
        piece.corner = {x - s / 2.0f, static_cast<float>(height) + 1.0f - 0.45f * s, z - s / 2.0f};
        piece.size = s;
        piece.block = block >= 1 && block < kFirstUnnamedId ? block : blocks::kSand;
        debris.push_back(piece);
    }
}

void StackDebris(const EffectContext& context, const Vector3& point, float height)
{
    constexpr float kSizes[] = {1.0f, 0.75f, 0.5f};
    std::vector<creatures::DebrisBlock>& debris = context.creatures.bossEffects.debris;
    // The pile starts 2.5 below the given height: for a point at y 10 and height 5 the three
    // bottoms lie at 12.5, 13.35 and about 13.99.
    float bottom = point.y + height - 2.5f;
    for (const float s : kSizes) {
        // The stack has a limit of its own, checked for each block, so a pile may end after one or
        // two.
        if (debris.size() >= kMaxDebrisBlocksStacked) return;
        creatures::DebrisBlock piece;
        piece.corner = {point.x - s / 2.0f, bottom, point.z - s / 2.0f};
        piece.size = s;
        piece.block = blocks::kBlueIce;
        debris.push_back(piece);
        // Rises by less than the block's size, so the next block overlaps this one by 15 percent
        // and no gap shows.
        bottom += 0.85f * s;
    }
}

void FrostImpact(const EffectContext& context, const Vector3& point, const Vector3& direction, float scale)
{
    const float s = scale;
    EmitBurst(context, point + direction * 0.4f, direction * (6.0f * s), {0.8f * s, 0.2f, 0.8f * s}, 4.0f * s,
              0.15f, 1.0f, 14.0f, blocks::kBlueIce, static_cast<std::int32_t>(std::floor(28.0f * s)));
    EmitBurst(context, point + direction * 0.3f, direction * (3.0f * s), {1.5f * s, 0.2f, 1.5f * s}, 3.0f * s,
              0.11f, 1.2f, 8.0f, blocks::kSnow, static_cast<std::int32_t>(std::floor(24.0f * s)));
    std::vector<creatures::FrostPatch>& patches = context.creatures.bossEffects.frostPatches;
    for (std::int32_t k = 0; k < kFrostRays; ++k) {
        // 1.0472 radians is a sixth of a turn, one ray each. The sine bends a ray by up to 0.3
        // depending on the point's x, so impacts at different places differ while the same point
        // repeats its pattern.
        const float angle = 1.0472f * static_cast<float>(k) + 0.3f * std::sin(3.1f * point.x + static_cast<float>(k));
        for (std::int32_t d = 1; d <= kFrostPatchesPerRay; ++d) {
            // Leaves only the current ray; the later ones stop at their first step in the same
            // way.
            if (patches.size() >= kMaxFrostPatches) break;
            // At scale 1 the patches lie from 0.55 to 2.75 out.
            const float reach = 0.55f * s * static_cast<float>(d);
            const float x = point.x + std::cos(angle) * reach;
            const float z = point.z + std::sin(angle) * reach;
            std::int32_t height = 0;
            BlockId block = blocks::kAir;
            if (!FindRestingBlock(context.world, x, point.y, z, height, block)) continue;
            creatures::FrostPatch patch;
            patch.position = {x, static_cast<float>(height) + 1.0f, z};
            patches.push_back(patch);
        }
    }
    // Smaller impacts sound higher: pitch 0.35 at scale 1, 0.40 at scale 0.5.
    PlaySoundAt(context, point, audio::kSoundOgreSmash, 1.0f, 0.35f + 0.1f * (1.0f - s), 100.0f);
    PlaySoundAt(context, point, audio::kSoundBlockBreak, 1.0f, 0.45f, 80.0f);
    AddShakeSource(context.creatures, point, 1.6f * s, 24.0f * s);
}

void BellowRing(const EffectContext& context, const Vector3& point)
{
    constexpr float kSnowPuffSize = 0.08f;
    PlaySoundAt(context, point, audio::kSoundHorseWhinny, 1.0f, 0.42f, 110.0f);
    PlaySoundAt(context, point, audio::kSoundBeastRoar, 0.8f, 0.6f, 90.0f);
    // With zero lift the snow goes out level, apart from the jitter.
    EmitPuffRing(context, point, kBellowPuffs, 0.0f, blocks::kSnow, kSnowPuffSize);
}

void BoneWallBurst(const EffectContext& context, const Vector3& point, float scale)
{
    // `scale` is passed as the bell's pitch and used nowhere else, so the bursts and the shake do
    // not grow with it.
    PlaySoundAt(context, point, audio::kSoundAlarmBell, 1.0f, scale, 140.0f);
    PlaySoundAt(context, point, audio::kSoundGolemClank, 0.9f, 0.5f, 90.0f);
    EmitBurst(context, point, {0.0f, 3.0f, 0.0f}, {1.0f, 0.3f, 1.0f}, 2.5f, 0.12f, 0.9f, 12.0f,
              blocks::kRoofTilesStairs, 20);
    EmitBurst(context, point, {0.0f, 3.0f, 0.0f}, {1.0f, 0.3f, 1.0f}, 2.5f, 0.12f, 0.9f, 12.0f, blocks::kStoneSlab,
              16);
    AddShakeSource(context.creatures, point, 0.5f, 20.0f);
}

void LightningImpact(const EffectContext& context, const Vector3& point)
{
    PlaySoundAt(context, point, audio::kSoundThunder, 1.0f, 0.8f, 140.0f);
    PlaySoundAt(context, point, audio::kSoundOgreSmash, 1.0f, 0.4f, 100.0f);
    EmitBurst(context, point, {0.0f, 4.0f, 0.0f}, {0.4f, 0.1f, 0.4f}, 3.0f, 0.12f, 0.5f, 9.0f, blocks::kStoneSlab,
              30);
    // The second burst takes the colour of the block under the strike. That block is looked up one
    // below the point's own, so the point should lie on top of the floor.
    EmitBurst(context, point, {0.0f, 3.0f, 0.0f}, {0.8f, 0.1f, 0.8f}, 2.5f, 0.12f, 1.0f, 14.0f,
              GroundColourBlock(context.world, point), 24);
    AddShakeSource(context.creatures, point, 1.0f, 30.0f);
}

}  // namespace game
