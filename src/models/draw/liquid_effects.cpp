/*
 * Finds where water and magma fall or bubble near the player and keeps short-lived particles and
 * splash marks going there. LoadLiquidEffectModels fills the model ids and reserves the lists;
 * UpdateLiquidEffects then drives the rest. Each update drops distant chunks, rescans at most one,
 * lets the emitters in reach spawn particles, and last ages rings and particles. ScanLiquidChunk
 * turns blocks into emitters, and EmitLiquidParticles turns their rates into spawns. All of it
 * shares the LiquidEffects record, including its random state, so the order of the draws affects
 * the results.
 */
#include "models/draw/liquid_effects.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/model_library.h"
#include "scene/effect_cells.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_coords.h"

namespace {

// UpdateLiquidEffects divides by this as a literal 0.125; the two must change together.
constexpr int kChunkSide = 8;
constexpr int kScanReach = 3;
// One chunk wider than the scan reach, so stepping back and forth over a chunk border does not
// throw scanned chunks away.
constexpr int kKeepReach = 4;
constexpr float kRescanSeconds = 2.5f;
constexpr float kEmitReachSq = 24.0f * 24.0f;
constexpr int kScanAbove = 10;
// With kScanAbove this gives a window of 25 levels around the player's height, from 10 above to 14
// below.
constexpr int kScanBelow = 14;
constexpr int kLongestFall = 10;
// Water effects sit this far under the top of the cell; magma uses the full cell height.
constexpr float kWaterSurfaceDrop = 0.16f;
constexpr float kGravity = 9.8f;

struct ParticleModel {
    const char* name;
    // Lower bound for the material bytes of a glowing copy; 0 keeps the model as loaded.
    std::uint8_t glowMinimum;
};
// Indexed by particle type, so the rows must stay in the order of the type codes.
constexpr std::array<ParticleModel, kLiquidParticleTypes> kParticleModels = {{
    {"fx/water_bubble", 0},
    {"fx/water_foam", 0},
    {"fx/water_drop", 0},
    {"fx/water_mist", 0},
    {"fx/lava_bubble", 150},
    {"fx/lava_bubble_pop", 150},
    {"fx/lava_ember", 255},
    {"fx/lava_smoke", 0},
    {"fx/lava_crust", 0},
}};
constexpr std::array<const char*, 2> kSplashPrefixes = {"fx/splash_water_", "fx/splash_lava_"};

// The two water plants count as water, so one growing in a column does not cut it short.
bool IsWater(BlockId id) { return id == blocks::kWater || id == blocks::kKelp || id == blocks::kSeaGrass; }
bool IsSameLiquid(BlockId id, bool lava) { return lava ? id == blocks::kMagma : IsWater(id); }

// Red is the lowest byte and blue the third: 0x0000FF is pure red here.
std::uint32_t Red(std::uint32_t colour) { return colour & 0xFFu; }
std::uint32_t Blue(std::uint32_t colour) { return (colour >> 16) & 0xFFu; }

// A glowing copy of the model registered under name + "_glow"; the original id when that fails.
template <typename Raise>
std::uint16_t GlowingCopy(ModelLibrary& library, std::uint16_t id, const std::string& name, Raise raise)
{
    const VoxelModel* model = library.GetModel(id);
    if (model == nullptr) return id;
    // Works on a copy, so other users of the library model keep its normal look. The raise
    // callback gets indices 1 to 255; entry 0 stays unchanged.
    VoxelModel copy = *model;
    for (int i = 1; i < 256; ++i) raise(copy, i);
    const std::uint16_t glowing = library.AddGenerated(name + "_glow", copy);
    return glowing != kNoModel ? glowing : id;
}

bool InWorld(int y) { return y >= kMinBlockY && y <= kMaxBlockY; }

// How many cells of the liquid stand stacked from (x, y, z) upward, 1 included, while the
// side cell at the same height is air when a side is given; at most ten.
int FallHeight(const World& world, int x, int y, int z, bool lava, int besideX, int besideZ, bool needAirBeside)
{
    // The starting cell is counted without a test, as the callers have checked it. Liquid at y, y
    // + 1 and y + 2 with something else above gives 3.
    int w = 1;
    for (int h = y + 1; w < kLongestFall && InWorld(h); ++h) {
        if (!IsSameLiquid(world.GetBlock(x, h, z), lava)) break;
        if (needAirBeside && world.GetBlock(besideX, h, besideZ) != blocks::kAir) break;
        ++w;
    }
    return w;
}

// Magma bubbles at a fixed fifth of its open cells.
bool IsBubblingMagmaCell(std::int32_t x, std::int32_t y, std::int32_t z)
{
    // Depends on the position alone, so a rescan picks the same cells again. The unsigned casts
    // make negative coordinates and overflowing products wrap in a defined way.
    std::uint32_t h = (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(z) * 83492791u) ^
                      (static_cast<std::uint32_t>(y) * 19349663u);
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h % 5u == 0;
}

// A direction of (0, 0) means none, and particles then leave at any angle. A fall of 0 marks
// still, bubbling magma.
void AddEmitter(LiquidChunk& chunk, float x, float y, float z, float dirX, float dirZ, float fall, bool lava)
{
    LiquidEmitter emitter;
    emitter.x = x;
    emitter.y = y;
    emitter.z = z;
    emitter.dirX = dirX;
    emitter.dirZ = dirZ;
    emitter.fall = fall;
    emitter.lava = lava;
    chunk.emitters.push_back(emitter);
}

// Adds at most one emitter for the cell. An open surface cell looks for a fall beside it; a cell
// with the same liquid above is treated as part of a fall itself.
void ScanCell(const World& world, std::int32_t x, std::int32_t y, std::int32_t z, LiquidChunk& chunk)
{
    const BlockId b = world.GetBlock(x, y, z);
    const bool lava = b == blocks::kMagma;
    if (!lava && !IsWater(b)) return;
    const BlockId above = world.GetBlock(x, y + 1, z);
    // For a water cell at y = 63 the surface is 64 - 0.16 = 63.84; for magma it is 64.
    const float s = static_cast<float>(y + 1) - (lava ? 0.0f : kWaterSurfaceDrop);
    const float fx = static_cast<float>(x);
    const float fz = static_cast<float>(z);
    static constexpr std::array<std::pair<int, int>, 4> kSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    if (above == blocks::kAir) {
        // The liquid falls beside this open surface cell; the spray is thrown away from the fall.
        for (const auto& [dx, dz] : kSides) {
            if (!IsSameLiquid(world.GetBlock(x + dx, y + 1, z + dz), lava)) continue;
            const int w = FallHeight(world, x + dx, y + 1, z + dz, lava, x, z, true);
            // A single raised cell is only a step in the liquid; two or more stacked cells count
            // as a fall.
            if (w < 2) continue;
            // Placed 0.45 from the cell's centre towards the fall, just inside the shared edge,
            // with the direction pointing the opposite way.
            AddEmitter(chunk, fx + 0.5f + 0.45f * static_cast<float>(dx), s, fz + 0.5f + 0.45f * static_cast<float>(dz),
                       static_cast<float>(-dx), static_cast<float>(-dz), static_cast<float>(w), lava);
            // The first matching side wins, in the order of kSides, so a corner between two falls
            // still gets one emitter.
            return;
        }
        // Reached only when no side had a fall, so spray takes precedence over bubbling.
        if (lava && IsBubblingMagmaCell(x, y, z)) AddEmitter(chunk, fx + 0.5f, s, fz + 0.5f, 0.0f, 0.0f, 0.0f, true);
        return;
    }
    if (!IsSameLiquid(above, lava)) return;
    // A falling column passing the surface level: it foams where it meets open liquid.
    int openSides = 0;
    bool openNeighbour = false;
    for (const auto& [dx, dz] : kSides) {
        if (world.GetBlock(x + dx, y + 1, z + dz) == blocks::kAir) ++openSides;
        // Needs liquid next to the column at this level with air over it, which is the open
        // surface the fall lands in.
        if (IsSameLiquid(world.GetBlock(x + dx, y, z + dz), lava) && world.GetBlock(x + dx, y + 1, z + dz) == blocks::kAir)
            openNeighbour = true;
    }
    // A column enclosed on three or four sides gives no effect, nor does one that meets no open
    // surface.
    if (openSides < 2 || !openNeighbour) return;
    // The count starts one cell above the surface level. The side arguments are not read, as the
    // last flag is false.
    const int w = FallHeight(world, x, y + 1, z, lava, x, z, false);
    if (w >= 2) AddEmitter(chunk, fx + 0.5f, s, fz + 0.5f, 0.0f, 0.0f, static_cast<float>(w), lava);
}

struct SlotRate {
    std::uint8_t type;
    float rate;
};

// Particles per second for the four slots of an emitter. The position in the array selects the
// accumulator, so the reduced tables keep the same types in the same places and set rates to 0
// rather than leaving slots out.
std::array<SlotRate, 4> SlotRates(const LiquidEmitter& emitter, bool reduced)
{
    // A fall of 4 cells gives f = 1, so foam runs at 7 per second; from 6 cells up f stays at 1.5.
    const float f = emitter.fall > 0.0f ? std::min(emitter.fall, 6.0f) * 0.25f : 0.0f;
    if (!emitter.lava) {
        if (reduced) return {{{kWaterFoam, 4.0f * f}, {kWaterBubble, 0.0f}, {kWaterMist, 0.0f}, {kWaterDrop, 0.0f}}};
        return {{{kWaterFoam, 7.0f * f}, {kWaterBubble, 3.0f * f}, {kWaterMist, 1.2f * f}, {kWaterDrop, 4.0f * f}}};
    }
    if (emitter.fall <= 0.0f) {
        if (reduced) return {{{kLavaEmber, 0.3f}, {kLavaSmoke, 0.0f}, {kLavaBubble, 0.0f}, {kLavaCrust, 0.0f}}};
        return {{{kLavaEmber, 0.9f}, {kLavaSmoke, 0.35f}, {kLavaBubble, 0.35f}, {kLavaCrust, 0.08f}}};
    }
    if (reduced) return {{{kLavaEmber, f}, {kLavaSmoke, 0.0f}, {kLavaBubble, 0.0f}, {kLavaCrust, 0.0f}}};
    return {{{kLavaEmber, 3.0f * f}, {kLavaSmoke, 0.8f * f}, {kLavaBubble, 0.6f * f}, {kLavaCrust, 0.0f}}};
}

// Ages one particle; false when it is gone (the caller swaps the last one in).
bool StepParticle(LiquidEffects& effects, std::size_t index, float dt)
{
    LiquidParticle& p = effects.liveParticles[index];
    p.age += dt;
    bool dead = p.lifetime <= p.age;
    switch (p.type) {
    case kWaterBubble:
        // For a bubble floorY is a ceiling: it ends on rising past the surface.
        dead = dead || p.floorY < p.y;
        break;
    case kWaterFoam:
    case kLavaCrust: {
        // The lower bound matters for long steps: above about 0.9 s the factor would turn negative
        // and reverse the motion.
        const float k = std::max(0.0f, 1.0f - 1.1f * dt);
        p.vx *= k;
        p.vy *= k;
        p.vz *= k;
        p.angle += 0.3f * dt;
        break;
    }
    case kWaterDrop:
        // While the delay runs there is no gravity and no floor test, but the drop still ages and
        // moves with its velocity.
        if (p.delay > 0.0f) {
            p.delay -= dt;
        } else {
            p.vy -= kGravity * dt;
            // Only a falling drop can land, so one that starts level with the floor gets to rise
            // first.
            if (p.vy < 0.0f && p.y < p.floorY) {
                dead = true;
                // With the ring list full the drop still dies and simply leaves no mark.
                if (p.splat && effects.splatModelId != kNoLiquidModel && effects.rings.size() < kMaxSplashRings) {
                    SplashRing mark;
                    mark.x = p.x;
                    // Raised a little so that the mark does not lie in the same plane as the
                    // surface.
                    mark.y = p.floorY + 0.01f;
                    mark.z = p.z;
                    mark.size = p.size;
                    mark.light = p.light;
                    mark.angle = p.angle;
                    mark.kind = kSplashMark;
                    mark.style = kSplashFull;
                    effects.rings.push_back(mark);
                }
            }
        }
        break;
    case kWaterMist:
    case kLavaSmoke: {
        const float k = std::max(0.0f, 1.0f - 0.25f * dt);
        p.vx *= k;
        p.vy *= k;
        p.vz *= k;
        break;
    }
    case kLavaEmber:
        // The start angle shifts the phase, so embers with different angles do not sway in step.
        p.vx += std::sin(p.age * 5.0f + p.angle) * 0.6f * dt;
        break;
    default:
        break;
    }
    if (dead && p.type == kLavaBubble) {
        // A bubble pops and, half of the time, throws an ember.
        p.type = kLavaBubblePop;
        p.age = 0.0f;
        p.lifetime = 0.3f;
        // The push_back below may move the vector and leave p dangling, so the values are copied
        // here and the particle is fetched again by index before it moves.
        const LiquidParticle popped = p;
        if (effects.liveParticles.size() < kMaxLiquidParticles && NextLiquidUnit(effects.random) < 0.5f) {
            LiquidParticle ember;
            ember.x = popped.x;
            ember.y = popped.y + 0.15f;
            ember.z = popped.z;
            ember.vx = (NextLiquidUnit(effects.random) - 0.5f) * 0.6f;
            ember.vy = 0.8f * NextLiquidUnit(effects.random) + 1.2f;
            ember.vz = (NextLiquidUnit(effects.random) - 0.5f) * 0.6f;
            ember.lifetime = NextLiquidUnit(effects.random) + 1.0f;
            ember.size = 0.9f;
            ember.angle = 0.0f;
            ember.light = 1.0f;
            ember.type = kLavaEmber;
            effects.liveParticles.push_back(ember);
        }
        dead = false;
    }
    if (dead) return false;
    LiquidParticle& moving = effects.liveParticles[index];
    moving.x += moving.vx * dt;
    moving.y += moving.vy * dt;
    moving.z += moving.vz * dt;
    return true;
}

}  // namespace

float NextLiquidUnit(std::uint32_t& x) { return NextEffectUnit(x); }

// Particle models report their load failures through problems. A model that fails keeps the id
// kNoModel and gets no glowing copy.
void LoadLiquidEffectModels(LiquidEffects& effects, ModelLibrary& library, std::vector<std::string>& problems)
{
    for (int type = 0; type < kLiquidParticleTypes; ++type) {
        const ParticleModel& entry = kParticleModels[type];
        std::uint16_t id = library.GetOrLoad(entry.name, 0, problems);
        if (id != kNoModel && entry.glowMinimum > 0) {
            const std::uint8_t minimum = entry.glowMinimum;
            id = GlowingCopy(library, id, entry.name, [minimum](VoxelModel& model, int i) {
                model.materials[i] = std::max(model.materials[i], minimum);
            });
        }
        effects.modelIds[type] = id;
    }
    // Both places that add particles check the same limit, so the list does not grow beyond this
    // reservation.
    effects.liveParticles.reserve(kMaxLiquidParticles);
    // The splash frames and the splat mark are optional looks: their problems are dropped.
    std::vector<std::string> optional;
    for (int liquid = 0; liquid < 2; ++liquid) {
        for (int frame = 0; frame < kSplashFrames; ++frame) {
            const std::string name = kSplashPrefixes[liquid] + std::to_string(frame);
            std::uint16_t id = library.GetOrLoad(name, 0, optional);
            // Index 1 is lava; the water splash frames stay as loaded.
            if (id != kNoModel && liquid == 1) {
                id = GlowingCopy(library, id, name, [](VoxelModel& model, int i) {
                    const std::uint32_t colour = model.palette[i];
                    // Picks the reddish palette entries only: red 200 with blue 100 passes, red
                    // 200 with blue 150 does not.
                    if (Red(colour) > 150 && Red(colour) > Blue(colour) + 60)
                        model.materials[i] = std::max<std::uint8_t>(model.materials[i], 150);
                });
            }
            effects.splashModelIds[liquid][frame] = id;
        }
    }
    effects.splatModelId = library.GetOrLoad("fx/water_splat", 0, optional);
    effects.rings.reserve(kMaxSplashRings);
}

void UpdateLiquidEffects(LiquidEffects& effects, float dt, const World& world, const Vector3& player, bool reduced)
{
    // Built once, on the first update; the order lets the scan below serve the nearest chunks
    // first.
    if (effects.scanOrder.empty()) BuildNearestFirstOffsets(kScanReach, effects.scanOrder);
    // floor and not a plain cast, so x = -1 falls into chunk -1 instead of sharing chunk 0.
    const auto pcx = static_cast<std::int32_t>(std::floor(player.x * 0.125f));
    const auto pcz = static_cast<std::int32_t>(std::floor(player.z * 0.125f));
    for (auto it = effects.chunks.begin(); it != effects.chunks.end();) {
        const auto [cx, cz] = CellOfEffectKey(it->first);
        // Widened to 64 bits so that the difference of two distant chunk numbers cannot overflow.
        const std::int64_t offX = static_cast<std::int64_t>(cx) - pcx;
        const std::int64_t offZ = static_cast<std::int64_t>(cz) - pcz;
        if (offX > kKeepReach || offX < -kKeepReach || offZ > kKeepReach || offZ < -kKeepReach) {
            it = effects.chunks.erase(it);
        } else {
            it->second.age += dt;
            ++it;
        }
    }
    // Stops after the first chunk that is new or older than kRescanSeconds, which spreads the cost
    // of scanning over many updates.
    for (const auto& [dx, dz] : effects.scanOrder) {
        const std::uint64_t key = LiquidChunkKey(pcx + dx, pcz + dz);
        auto found = effects.chunks.find(key);
        if (found != effects.chunks.end() && found->second.age < kRescanSeconds) continue;
        // The index operator creates the entry for a new chunk; a known one is refilled in place
        // and its age returns to 0.
        ScanLiquidChunk(world, pcx + dx, pcz + dz, static_cast<std::int32_t>(std::floor(player.y)),
                        effects.chunks[key]);
        break;
    }
    for (auto& [key, chunk] : effects.chunks) {
        for (LiquidEmitter& emitter : chunk.emitters) {
            const float ex = emitter.x - player.x, ey = emitter.y - player.y, ez = emitter.z - player.z;
            if (ex * ex + ey * ey + ez * ez <= kEmitReachSq) EmitLiquidParticles(effects, emitter, dt, reduced);
        }
    }
    for (std::size_t i = 0; i < effects.rings.size();) {
        SplashRing& ring = effects.rings[i];
        ring.age += dt;
        // Marks last 0.5 s, full splashes 0.6 s and other styles 0.24 s.
        const float lifetime = ring.kind == kSplashMark ? 0.5f : ring.style == kSplashFull ? 0.6f : 0.24f;
        if (ring.age >= lifetime) {
            // Filled with the last ring, so order is not kept. The index stays where it is,
            // because the ring moved in has not been aged yet.
            ring = effects.rings.back();
            effects.rings.pop_back();
            continue;
        }
        ++i;
    }
    // The size is read afresh on each pass, so an ember thrown by a popping bubble is stepped in
    // this same update.
    for (std::size_t i = 0; i < effects.liveParticles.size();) {
        if (StepParticle(effects, i, dt)) {
            ++i;
            continue;
        }
        effects.liveParticles[i] = effects.liveParticles.back();
        effects.liveParticles.pop_back();
    }
}

// Rebuilds the emitter list from nothing, so the accumulators of the old emitters go with it.
// Columns the world does not have are skipped.
void ScanLiquidChunk(const World& world, std::int32_t cx, std::int32_t cz, std::int32_t y0, LiquidChunk& chunk)
{
    chunk.emitters.clear();
    chunk.age = 0.0f;
    for (int j = 0; j < kChunkSide; ++j) {
        for (int i = 0; i < kChunkSide; ++i) {
            const std::int32_t x = cx * kChunkSide + i;
            const std::int32_t z = cz * kChunkSide + j;
            if (!world.HasColumn(x, z)) continue;
            // Goes from the top down, so when the limit is reached the higher emitters of a column
            // are the ones kept.
            for (std::int32_t y = y0 + kScanAbove; y >= y0 - kScanBelow; --y) {
                // ScanCell also reads the cell above, so both heights have to lie inside the
                // world.
                if (!InWorld(y) || !InWorld(y + 1)) continue;
                ScanCell(world, x, y, z, chunk);
                if (chunk.emitters.size() >= kMaxEmittersPerChunk) {
                    chunk.emitters.resize(kMaxEmittersPerChunk);
                    break;
                }
            }
            if (chunk.emitters.size() >= kMaxEmittersPerChunk) break;
        }
        if (chunk.emitters.size() >= kMaxEmittersPerChunk) break;
    }
    // Only water takes its brightness from the sky, sampled half a block above the emitter; lava
    // keeps the emitter's default light.
    for (LiquidEmitter& emitter : chunk.emitters) {
        if (emitter.lava) continue;
        emitter.light = static_cast<float>(world.SkyLightAt({emitter.x, emitter.y + 0.5f, emitter.z})) / 15.0f;
    }
}

void EmitLiquidParticles(LiquidEffects& effects, LiquidEmitter& emitter, float dt, bool reduced)
{
    const std::array<SlotRate, 4> slots = SlotRates(emitter, reduced);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot].rate <= 0.0f) continue;
        float& owed = emitter.accumulators[slot];
        // The random factor runs from 0.6 to 1.4 and averages 1, so the mean rate is kept while
        // the timing varies. At 7 per second and a step of 0.02 s about 0.14 is added each time,
        // or one particle in roughly seven steps.
        owed += (0.6f + 0.8f * NextLiquidUnit(effects.random)) * slots[slot].rate * dt;
        // A long step can owe several particles at once; the fraction left over carries on to the
        // next call.
        while (owed >= 1.0f) {
            owed -= 1.0f;
            SpawnLiquidParticle(effects, emitter, slots[slot].type);
        }
    }
}

// Adds one particle of the type at the emitter, or nothing when the list is full. A pop cannot be
// spawned here, as it only arises from a bubble in StepParticle.
void SpawnLiquidParticle(LiquidEffects& effects, const LiquidEmitter& e, std::uint8_t type)
{
    if (effects.liveParticles.size() >= kMaxLiquidParticles || type == kLavaBubblePop || type >= kLiquidParticleTypes)
        return;
    std::uint32_t& rs = effects.random;
    const auto r = [&rs]() { return NextLiquidUnit(rs); };
    LiquidParticle p;
    p.angle = kTwoPi * r();
    p.light = e.light;
    p.type = type;
    const bool directed = e.dirX != 0.0f || e.dirZ != 0.0f;
    // With a direction the angle stays within 1.2 radians to either side of it; without one it
    // covers the full circle.
    const float theta = directed ? (r() - 0.5f) * 2.4f + std::atan2(e.dirZ, e.dirX) : kTwoPi * r();
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    switch (type) {
    case kWaterBubble: {
        const float u = 0.4f + 1.1f * r();
        p.x = e.x + u * c + (r() - 0.5f) * 0.6f;
        p.z = e.z + u * s + (r() - 0.5f) * 0.6f;
        p.y = e.y - 0.35f;
        p.vy = 0.5f + 0.4f * r();
        p.lifetime = 2.0f;
        p.size = 0.8f + 0.5f * r();
        // From 0.35 below the surface to 0.06 above it is 0.41 blocks. At 0.5 to 0.9 blocks per
        // second that takes under a second, so this limit normally ends the bubble before its
        // lifetime does.
        p.floorY = e.y + 0.06f;
        break;
    }
    case kWaterFoam: {
        p.x = e.x + 0.2f * c + (r() - 0.5f) * 0.5f;
        p.z = e.z + 0.2f * s + (r() - 0.5f) * 0.5f;
        p.y = e.y + 0.02f;
        const float v = 0.5f + 0.6f * r();
        p.vx = v * c;
        p.vz = v * s;
        p.lifetime = 1.4f + 0.8f * r();
        p.size = 0.9f + 0.5f * r();
        break;
    }
    case kWaterDrop: {
        p.x = e.x + 0.1f * c + (r() - 0.5f) * 0.4f;
        p.z = e.z + 0.1f * s + (r() - 0.5f) * 0.4f;
        // Starts anywhere in the lower half of the fall, counting at most 3 cells: a fall of 6
        // gives 0 to 1.5 blocks above the surface.
        p.y = e.y + std::min(e.fall, 3.0f) * r() * 0.5f;
        p.lifetime = 2.5f;
        p.vx = (1.0f + 1.2f * r()) * c;
        p.vy = 1.5f + 1.5f * r();
        p.vz = (1.0f + 1.2f * r()) * s;
        p.size = 1.0f + 0.4f * r();
        // The surface is where the drop ends once gravity has turned it downwards.
        p.floorY = e.y;
        break;
    }
    case kWaterMist: {
        p.x = e.x + 0.35f * c + (r() - 0.5f) * 0.6f;
        p.z = e.z + 0.35f * s + (r() - 0.5f) * 0.6f;
        p.y = e.y + 0.1f;
        p.vx = 0.15f * c;
        p.vy = 0.45f + 0.25f * r();
        p.vz = 0.15f * s;
        p.lifetime = 2.0f + r();
        break;
    }
    case kLavaBubble: {
        p.x = e.x + (r() - 0.5f) * 0.7f;
        p.z = e.z + (r() - 0.5f) * 0.7f;
        // Sits just under the surface and is given no velocity, so it stays in place until it
        // pops.
        p.y = e.y - 0.08f;
        p.lifetime = 1.0f + 0.6f * r();
        p.size = 0.8f + 0.5f * r();
        break;
    }
    case kLavaEmber: {
        p.x = e.x + 0.1f * c + (r() - 0.5f) * 0.7f;
        p.z = e.z + 0.1f * s + (r() - 0.5f) * 0.7f;
        p.y = e.y + 0.1f;
        p.vx = (r() - 0.5f) * 0.4f;
        p.vy = 0.8f + 0.8f * r();
        p.vz = (r() - 0.5f) * 0.4f;
        p.lifetime = 1.2f + 1.2f * r();
        p.size = 0.9f + 0.6f * r();
        break;
    }
    case kLavaSmoke: {
        p.x = e.x + 0.1f * c + (r() - 0.5f) * 0.7f;
        p.z = e.z + 0.1f * s + (r() - 0.5f) * 0.7f;
        p.y = e.y + 0.4f;
        p.vx = (r() - 0.5f) * 0.2f;
        p.vy = 0.35f + 0.2f * r();
        p.vz = (r() - 0.5f) * 0.2f;
        p.lifetime = 2.5f + r();
        break;
    }
    default: {  // crust
        p.x = e.x + 0.2f * c + (r() - 0.5f) * 1.2f;
        p.z = e.z + 0.2f * s + (r() - 0.5f) * 1.2f;
        p.y = e.y - 0.03f;
        // Crust drifts outward slowly and gets the longest lifetime of all types, 5 to 8 s.
        p.vx = 0.08f * c;
        p.vz = 0.08f * s;
        p.lifetime = 5.0f + 3.0f * r();
        p.size = 0.9f + 0.4f * r();
        break;
    }
    }
    effects.liveParticles.push_back(p);
}
