/*
 * Spawns, moves and draws small block meshes as particles, along with bombs that blast the world
 * on contact. The emitters append to one shared particle list and draw their variation from one
 * generator, so the order of calls decides the random values. Update ages, moves and removes
 * entries; Draw then sorts what is left into one instance list per block id and issues one
 * instanced draw for each filled list whose mesh has been built. Gravity doubles as a particle's
 * kind: at 0 it sticks where it is blocked and is drawn glowing.
 */
#include "world/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "world/block_edit_types.h"
#include "world/world.h"

namespace {

constexpr float kRandomUnit = 1.0f / 16777216.0f;  // 2^-24
constexpr float kBounceKeep = -0.35f;              // of the vertical speed
constexpr float kBounceSlow = 0.6f;                // of the horizontal speed
constexpr float kStuckLifeSeconds = 0.6f;
constexpr float kEmissiveOffset = 64.0f;
constexpr float kAmbientRatePerSecond = 34.0f;
constexpr float kBombSparkChance = 0.4f;  // a spark when Rand(0, 1) is above it
constexpr BlockId kBombMeshBlock = blocks::kFlowerRed;
constexpr float kBombDrawScale = 0.5f;

// Floors instead of casting because a cast rounds toward zero: -0.5 belongs to cell -1, but a
// plain cast would give 0.
std::int32_t FloorCell(float v) { return static_cast<std::int32_t>(std::floor(v)); }

Particle NewParticle(const Vector3& at)
{
    Particle p;
    p.x = at.x;
    p.y = at.y;
    p.z = at.z;
    return p;
}

// Sets both values together, since Draw divides life by maxLife and a new particle has to start at
// a ratio of 1.
void SetLife(Particle& p, float life)
{
    p.life = life;
    p.maxLife = life;
}

// A particle may move into air and water only.
bool IsOpenForParticle(BlockId id) { return id == blocks::kAir || id == blocks::kWater; }

// The offset of one axis of an effect: Rand(-s, s) for a spread above 0, else -s.
float SpreadOffset(ParticleSystem& system, float spread)
{
    // A spread of 0 adds nothing and uses up no random number. A negative spread becomes a fixed
    // shift: -0.5 moves the value by +0.5.
    return spread > 0.0f ? system.Rand(-spread, spread) : -spread;
}

}  // namespace

// Rounds to the nearest whole number, then lifts the result to 1, so a low density thins effects
// without removing them. Amount 3 at density 0.5 gives 2; amount 1 at density 0.2 rounds to 0 and
// becomes 1.
int ParticleCount(int amount, float density)
{
    if (amount <= 0) return 0;
    return std::max(static_cast<int>(static_cast<float>(amount) * density + 0.5f), 1);
}

float ParticleSystem::Rand(float a, float b)
{
    // Dropping 8 of the 32 random bits leaves 24, which a float holds exactly, so the factor
    // before scaling runs from 0 to just under 1.
    return static_cast<float>(random() >> 8) * kRandomUnit * (b - a) + a;
}

void ParticleSystem::EmitBurst(const Vector3& position, BlockId block, int amount, float sizeFactor)
{
    const int count = ParticleCount(amount, density);
    for (int i = 0; i < count; ++i) {
        Particle p = NewParticle(position);
        p.x += Rand(-0.3f, 0.3f);
        p.y += Rand(-0.3f, 0.3f);
        p.z += Rand(-0.3f, 0.3f);
        p.vx = Rand(-6.0f, 6.0f);
        p.vy = Rand(4.0f, 10.0f);
        p.vz = Rand(-6.0f, 6.0f);
        SetLife(p, Rand(0.8f, 1.8f));
        p.size = Rand(0.2f, 0.35f) * sizeFactor;
        p.block = block;
        particles.push_back(p);
    }
}

void ParticleSystem::EmitDirected(const Vector3& position, const Vector3& direction, BlockId block, int amount)
{
    const int count = ParticleCount(amount, density);
    // A direction too short to give a meaningful heading is replaced by a fixed one, up and along
    // +z.
    const Vector3 d = direction.Length() > 0.001f ? direction.Normalized() : Vector3(0.0f, 0.5f, 1.0f);
    for (int i = 0; i < count; ++i) {
        Particle p = NewParticle(position);
        p.x += Rand(-0.12f, 0.12f);
        p.y += Rand(-0.2f, 0.2f);
        p.z += Rand(-0.12f, 0.12f);
        const float a = Rand(-2.2f, 2.2f);
        const float b = Rand(0.5f, 3.5f);
        const float c = Rand(-2.2f, 2.2f);
        const float s = Rand(2.5f, 5.5f);
        p.vx = d.x * s + a;
        p.vy = d.y * s + b;
        p.vz = d.z * s + c;
        // The first matching test wins, so 15 gives thatch, not wood. Index 0 matches the first
        // test: a spray of one particle shows iron bars, and the caller's block first appears at
        // index 1.
        p.block = i % 7 == 0 ? blocks::kIronBars : i % 5 == 0 ? blocks::kThatch : i % 3 == 0 ? blocks::kWood : block;
        SetLife(p, Rand(0.35f, 0.6f));
        p.size = Rand(0.04f, 0.075f);
        particles.push_back(p);
    }
}

void ParticleSystem::EmitSweep(const Vector3& position, const Vector3& direction, BlockId block, int amount)
{
    const int count = ParticleCount(amount, density);
    const Vector3 d = direction.Normalized();
    const Vector3 flat(-d.z, 0.0f, d.x);
    // side is horizontal and at right angles to d. When d points straight up or down, flat has no
    // length, so the x axis stands in.
    const Vector3 side = flat.Length() > 0.001f ? flat.Normalized() : Vector3(1.0f, 0.0f, 0.0f);
    const Vector3 up = Cross(side, d).Normalized();
    // At least 1, so that a single particle does not divide by zero; it then gets u = 0.5. With
    // five particles u runs 0.5, 0.25, 0, -0.25, -0.5.
    const float n = static_cast<float>(std::max(count - 1, 1));
    for (int i = 0; i < count; ++i) {
        const float u = 0.5f - static_cast<float>(i) / n;
        const float v = Rand(-0.06f, 0.06f) + 1.35f * u;
        const float w0 = Rand(0.9f, 1.35f);
        const float e = Rand(-0.06f, 0.06f) + 0.35f * u;
        // w0 scales the forward and the sideways distance alike, so particles farther out also sit
        // wider and the line fans out. Through e the start of the sweep lies higher than its end.
        const Vector3 at = position + d * (0.95f * w0) + side * (0.85f * v * w0) + up * e;
        Particle p = NewParticle(at);
        const float f = Rand(2.0f, 4.0f);
        const float g = Rand(4.0f, 8.0f);
        const float h = Rand(-1.0f, 0.8f);
        const float jx = Rand(-0.6f, 0.6f);
        const float jy = Rand(-0.6f, 0.6f);
        const float jz = Rand(-0.6f, 0.6f);
        // The sideways part is negative because u falls with i: the particles fly the way the
        // sweep runs, from +side to -side.
        const Vector3 velocity = d * f - side * g + up * h + Vector3(jx, jy, jz);
        p.vx = velocity.x;
        p.vy = velocity.y;
        p.vz = velocity.z;
        // Indices 0 to 7 give silver, block, cobblestone, block, silver, block, yellow, block. At
        // 12 both even tests match and silver wins by coming first.
        p.block = i % 4 == 0 ? blocks::kSilverOre : i % 6 == 0 ? blocks::kFlowerYellow : i % 2 == 1 ? block
                                                                                              : blocks::kCobblestone;
        SetLife(p, Rand(0.2f, 0.38f));
        p.size = Rand(0.045f, 0.075f);
        particles.push_back(p);
    }
}

void ParticleSystem::EmitImpact(const Vector3& position, const Vector3& direction, BlockId block, float strength,
                                bool sparks)
{
    // Splits strength into two amounts from 0 to 1, at least one of which is 0: -0.5 gives neg 0.5
    // and pos 0.
    const float neg = std::clamp(-strength, 0.0f, 1.0f);
    const float pos = std::clamp(strength, 0.0f, 1.0f);
    const Vector3 origin = position + direction * 0.05f;
    const auto emit = [&](float spread, const Vector3& velocity, float vsx, float vsy, float vsz, float lifeMin,
                          float lifeMax, float sizeMin, float sizeMax, float gravity, BlockId id, int count,
                          std::uint8_t glow) {
        ParticleEffect effect;
        effect.x = origin.x;
        effect.y = origin.y;
        effect.z = origin.z;
        effect.spreadX = effect.spreadY = effect.spreadZ = spread;
        effect.vx = velocity.x;
        effect.vy = velocity.y;
        effect.vz = velocity.z;
        effect.velocitySpreadX = vsx;
        effect.velocitySpreadY = vsy;
        effect.velocitySpreadZ = vsz;
        effect.lifeMin = lifeMin;
        effect.lifeMax = lifeMax;
        effect.sizeMin = sizeMin;
        effect.sizeMax = sizeMax;
        effect.gravity = gravity;
        effect.block = id;
        effect.count = count;
        effect.glow = glow;
        EmitEffectParticles(*this, effect);
    };
    // Chips always; grit on a hard hit; sparks when asked.
    const float k = 1.6f + 1.8f * pos;
    // Negative strength makes chips larger, positive makes them smaller: t is 0.11 at -1, 0.06 at
    // 0 and 0.04 at 1. The chip count at these strengths is 4, 2 and 3, before density is applied.
    const float t = 0.06f + 0.05f * neg - 0.02f * pos;
    emit(0.1f, direction * k + Vector3(0.0f, 2.2f, 0.0f), 1.2f * (pos + 1.0f), 0.8f * (pos + 1.0f),
         1.2f * (pos + 1.0f), 0.45f, 0.85f, t, t + 0.05f, kParticleGravity, block,
         static_cast<int>(std::floor(2.0f * neg + pos + 0.5f)) + 2, 0);
    if (pos > 0.0f) {
        const float c = 3.0f + 1.5f * pos;
        emit(0.1f, direction * c + Vector3(0.0f, 2.6f, 0.0f), 2.0f, 1.4f, 2.0f, 0.3f, 0.55f, 0.035f, 0.06f,
             kParticleGravity, blocks::kStone, static_cast<int>(std::floor(2.0f * pos + 0.5f)) + 1, 0);
    }
    if (sparks) {
        emit(0.05f, direction * 4.5f + Vector3(0.0f, 1.8f, 0.0f), 3.0f, 2.4f, 3.0f, 0.12f, 0.3f, 0.025f, 0.045f,
             12.0f, blocks::kFlowerYellow, static_cast<int>(std::floor(3.0f * pos + 0.5f)) + 3, 1);
    }
}

// The limit counts the whole particle list, whoever filled it, and is tested before each particle,
// so an effect can be cut short partway.
void EmitEffectParticles(ParticleSystem& system, const ParticleEffect& effect)
{
    const int count = ParticleCount(effect.count, system.density);
    for (int i = 0; i < count && system.particles.size() < kMaxEffectParticles; ++i) {
        Particle p;
        p.x = effect.x + SpreadOffset(system, effect.spreadX);
        p.y = effect.y + SpreadOffset(system, effect.spreadY);
        p.z = effect.z + SpreadOffset(system, effect.spreadZ);
        p.vx = effect.vx + SpreadOffset(system, effect.velocitySpreadX);
        p.vy = effect.vy + SpreadOffset(system, effect.velocitySpreadY);
        p.vz = effect.vz + SpreadOffset(system, effect.velocitySpreadZ);
        SetLife(p, effect.lifeMax > effect.lifeMin ? system.Rand(effect.lifeMin, effect.lifeMax) : effect.lifeMin);
        p.size = effect.sizeMax > effect.sizeMin ? system.Rand(effect.sizeMin, effect.sizeMax) : effect.sizeMin;
        // Kept above 0 because Update and Draw treat zero gravity as a floating mote, which would
        // stick to blocks and glow.
        p.gravity = effect.gravity > 0.0f ? effect.gravity : 0.01f;
        p.block = effect.block;
        p.glow = effect.glow;
        p.killY = effect.killY;
        system.particles.push_back(p);
    }
}

void ParticleSystem::EmitAmbient(const Vector3& centre, float dt, float intensity, const World& world)
{
    // Carries the fraction over so that the rate does not depend on frame length. At 60 steps a
    // second with intensity and density 1, each step adds about 0.57, and the first mote comes on
    // the second step.
    ambientCarry += dt * kAmbientRatePerSecond * intensity * density;
    while (ambientCarry >= 1.0f) {
        ambientCarry -= 1.0f;
        // Continues instead of leaving the loop, so the carry is still used up while the list is
        // full and no backlog bursts out once there is room.
        if (particles.size() >= kMaxAmbientParticles) continue;
        const float angle = Rand(0.0f, 2.0f * std::numbers::pi_v<float>);
        // The square root pushes motes outward, so they do not crowd the centre: a draw of 0.25
        // gives radius 16.5 in a range of 3 to 30.
        const float radius = std::sqrt(Rand(0.0f, 1.0f)) * 27.0f + 3.0f;
        const float height = Rand(10.0f, 24.0f);
        const Vector3 spot(centre.x + std::cos(angle) * radius, centre.y + height, centre.z + std::sin(angle) * radius);
        // A spot that is not air uses up its mote without a retry, so enclosed places get fewer.
        if (world.GetBlock(FloorCell(spot.x), FloorCell(spot.y), FloorCell(spot.z)) != blocks::kAir) continue;
        Particle p = NewParticle(spot);
        p.vx = Rand(-0.7f, 0.7f);
        p.vy = Rand(-3.8f, -2.2f);
        p.vz = Rand(-0.7f, 0.7f);
        p.block = blocks::kFlowerYellow;
        SetLife(p, Rand(7.0f, 10.0f));
        p.size = Rand(0.1f, 0.19f);
        p.gravity = 0.0f;
        particles.push_back(p);
    }
}

void ParticleSystem::LaunchBomb(const Vector3& position, const Vector3& direction, float speed, float radius)
{
    const Vector3 velocity = direction.Normalized() * speed;
    bombs.push_back({position.x, position.y, position.z, velocity.x, velocity.y, velocity.z, radius,
                     kBombLifeSeconds, 1});
}

void ParticleSystem::Update(float dt, World& world)
{
    // The list holds the blasts of one call, so callers have to read it before the next Update.
    explosions.clear();

    // Removal swaps in the last element, which is handled next.
    for (std::size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.life -= dt;
        // The height test applies only while falling, so a particle that starts below killY can
        // still rise.
        if (p.life <= 0.0f || (p.vy < 0.0f && p.killY > p.y)) {
            p = particles.back();
            particles.pop_back();
            continue;
        }
        p.vy -= p.gravity * dt;
        const float nx = p.x + p.vx * dt;
        const float ny = p.y + p.vy * dt;
        const float nz = p.z + p.vz * dt;
        if (IsOpenForParticle(world.GetBlock(FloorCell(nx), FloorCell(ny), FloorCell(nz)))) {
            p.x = nx;
            p.y = ny;
            p.z = nz;
        } else if (p.gravity <= 0.0f) {
            // A blocked mote stays at its last open position, and the shortened life makes Draw
            // start shrinking it at once.
            p.vx = p.vy = p.vz = 0.0f;
            p.life = std::min(p.life, kStuckLifeSeconds);
        } else {
            // The position is left unchanged and all three speeds are damped, whichever side was
            // hit: falling at 10 turns into rising at 3.5.
            p.vy *= kBounceKeep;
            p.vx *= kBounceSlow;
            p.vz *= kBounceSlow;
        }
        ++i;
    }

    // Handed to BlastSphere as its chip emitter. It appends to particles, which can move that
    // vector's storage, so it must not run while the loop above holds a reference into it.
    const BurstEmitter chips = [this](const Vector3& at, BlockId block, int amount, float sizeFactor) {
        EmitBurst(at, block, amount, sizeFactor);
    };
    for (std::size_t i = 0; i < bombs.size();) {
        Bomb& bomb = bombs[i];
        bomb.life -= dt;
        // A bomb that runs out of time is removed without a blast.
        if (bomb.life <= 0.0f || bomb.alive == 0) {
            bomb = bombs.back();
            bombs.pop_back();
            continue;
        }
        bomb.vy -= kBombGravity * dt;
        const float nx = bomb.x + bomb.vx * dt;
        const float ny = bomb.y + bomb.vy * dt;
        const float nz = bomb.z + bomb.vz * dt;
        const std::int32_t cx = FloorCell(nx);
        const std::int32_t cy = FloorCell(ny);
        const std::int32_t cz = FloorCell(nz);
        if (IsPassableBlock(world.GetBlock(cx, cy, cz))) {
            // Drawn once per step, not per second, so about six steps in ten leave a spark and
            // shorter steps leave more of them.
            if (Rand(0.0f, 1.0f) > kBombSparkChance) {
                EmitBurst(Vector3(bomb.x, bomb.y, bomb.z), blocks::kFlowerYellow, 1, 0.35f);
            }
            bomb.x = nx;
            bomb.y = ny;
            bomb.z = nz;
            ++i;
            continue;
        }
        // Copied first, because the removal below overwrites the bomb that the reference points
        // to.
        const float radius = bomb.radius;
        bomb = bombs.back();
        bombs.pop_back();
        world.BlastSphere(Vector3(static_cast<float>(cx) + 0.5f, static_cast<float>(cy) + 0.5f,
                                  static_cast<float>(cz) + 0.5f),
                          radius, chips);
        explosions.push_back({cx, cy, cz, radius});
    }
}

void ParticleSystem::Draw(IRenderDevice* device)
{
    if (device == nullptr) return;
    for (auto& list : instanceLists) list.clear();
    for (const Bomb& bomb : bombs) {
        if (bomb.alive == 0) continue;
        // The offset is half the draw scale, which centres the mesh on the bomb's position.
        instanceLists[kBombMeshBlock].push_back(
            {bomb.x - 0.25f, bomb.y - 0.25f, bomb.z - 0.25f, kBombDrawScale});
    }
    for (const Particle& p : particles) {
        // Entry 0 is skipped by the draw loop below, so a particle marked as air is shown as
        // stone.
        const BlockId id = p.block == blocks::kAir ? blocks::kStone : p.block;
        if (id >= kBlockMeshCount) continue;
        const float f = p.maxLife > 0.0f ? p.life / p.maxLife : 0.0f;
        // Shrinks from full size to 35 percent over the particle's life; halfway through it is
        // 67.5 percent.
        const float k = 0.35f + 0.65f * f;
        if (p.glow != 0 || p.gravity > 0.0f) {
            const float scale = k * p.size;
            if (scale <= 0.0f) continue;
            const float half = scale / 2.0f;
            instanceLists[id].push_back(p.glow != 0 ? MakeEmissiveInstance(p.x - half, p.y - half, p.z - half, scale)
                                                    : MeshInstance{p.x - half, p.y - half, p.z - half, scale});
        } else {
            // Motes without gravity fade out glowing over their last 0.6 s.
            const float scale = std::min(p.life * 1.6f, 1.0f) * p.size;
            const float half = scale / 2.0f;
            instanceLists[id].push_back(MakeEmissiveInstance(p.x - half, p.y - half, p.z - half, scale));
        }
    }
    for (std::size_t id = 1; id < kBlockMeshCount; ++id) {
        const auto& list = instanceLists[id];
        if (list.empty() || blockMeshes[id].indexCount == 0) continue;
        device->DrawInstanced(blockMeshes[id], list.data(), static_cast<std::uint32_t>(list.size()), 0.0f);
    }
}

// Overwrites the entries without destroying what they held, so after a device switch
// ReleaseBlockItemMeshes has to run first, with the old device.
void BuildBlockItemMeshes(ParticleSystem& system, IRenderDevice* device, const SingleBlockMesher& mesher)
{
    if (device == nullptr || !mesher) return;
    for (std::size_t id = 1; id < kBlockMeshCount; ++id) {
        system.blockMeshes[id] = device->CreateMesh(mesher(static_cast<BlockId>(id)));
    }
}

void ReleaseBlockItemMeshes(ParticleSystem& system, IRenderDevice* device)
{
    // Covers entry 0 as well, which is never built, so DestroyMesh also receives default meshes.
    // Without a device the handles are only reset.
    for (GpuMesh& mesh : system.blockMeshes) {
        if (device != nullptr) device->DestroyMesh(mesh);
        mesh = GpuMesh{};
    }
    system.particles.clear();
    system.bombs.clear();
}

MeshInstance MakeEmissiveInstance(float x, float y, float z, float scale)
{
    // Ordinary instances store their positive scale here, so the sign tells the two kinds apart:
    // scale 0.25 becomes -64.25.
    return {x, y, z, -(scale + kEmissiveOffset)};
}
