/*
 * Runs a cart's drill, debris and sounds for one rail step. The drill counts time against the tile
 * past the track's end, then queues a request; the world is read here but not changed, so the
 * cutting and laying belong to whoever takes the queue. The drilling flag it leaves on the cart
 * decides which sound plays, so the drill has to run before the sounds. Debris and clicks draw
 * from one generator state in the vehicle system, so each draw shifts the later ones.
 */
#include "session/state/gameplay/vehicles/rail_drill.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "core/random.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

// A request at the threshold itself, however the steps' float seconds added up.
constexpr float kTimerSlack = 1e-4f;

constexpr int kDebrisPerStep = 3;
constexpr float kDrillFrontInset = 0.1f;  // the bit sits this far inside the hull's front
constexpr float kDrillHeight = 0.65f;
constexpr float kDustShare = 0.35f;

constexpr float kDrillLoopSeconds = 0.5f;
constexpr float kRollingFrom = 0.25f;     // blocks per second; slower carts are silent
constexpr float kClickingFrom = 3.0f;
constexpr float kRollPeriod = 0.55f;

// Water is listed for clearing even where it is passable, and the test below refuses it as a bed
// for the rail.
bool IsClearedByDrill(BlockId block) { return !IsPassableBlock(block) || IsWaterBlock(block); }
bool IsSolidGround(BlockId block) { return !IsPassableBlock(block) && !IsWaterBlock(block); }

float Draw(VehicleSystem& vehicles, float low, float high)
{
    // The state is copied out and must be written back, or the next draw would repeat this value.
    XorShift32 random{vehicles.random};
    const float value = random.Between(low, high);
    vehicles.random = random.state;
    return value;
}

void Play(audio::SoundId sound, const VehicleInstance& cart, float volume, float pitch, float reference, float reach)
{
    audio::GetAudioEngine().PlayAt(sound, cart.position, volume, pitch, reference, reach, cart.velocity);
}

void AskForRail(VehicleSystem& vehicles, const VehicleInstance& cart, const World& world, const RailTile& ahead)
{
    // A full queue drops the request; the caller resets its timer either way, so the cart asks
    // again after another whole interval.
    if (vehicles.railRequests.size() >= kMaxVehicleRequests) return;
    RailRequest request;
    request.vehicleId = cart.id;
    // Looks at the rail's own cell and the one above it, so clearCount ends at 0, 1 or 2.
    for (std::int32_t lift = 0; lift < 2; ++lift) {
        const Vector3i cell{ahead[0], ahead[1] + lift, ahead[2]};
        if (IsClearedByDrill(world.GetBlock(cell.x, cell.y, cell.z))) request.clear[request.clearCount++] = cell;
    }
    request.railTile = {ahead[0], ahead[1], ahead[2]};
    vehicles.railRequests.push_back(request);
}

}  // namespace

void RunCartDrill(VehicleSystem& vehicles, VehicleInstance& cart, const RailTile& ahead, const World& world, float h)
{
    const auto [x, y, z] = ahead;
    // A rail already there, or no solid ground below, leaves nothing to lay, and the count starts
    // again from zero.
    if (IsRailBlock(world.GetBlock(x, y, z)) || !IsSolidGround(world.GetBlock(x, y - 1, z))) {
        cart.drilling = false;
        cart.drillTimer = 0.0f;
        return;
    }
    // Only impassable blocks choose the slower cutting pace; passable water goes at the laying
    // pace though it is still listed for clearing.
    cart.drilling = !IsPassableBlock(world.GetBlock(x, y, z)) || !IsPassableBlock(world.GetBlock(x, y + 1, z));
    cart.drillTimer += h;
    // In steps of 0.05 s a cut falls due on the fourteenth step and a bare rail on the third.
    if (cart.drillTimer + kTimerSlack < (cart.drilling ? kDrillCutSeconds : kDrillLaySeconds)) return;
    AskForRail(vehicles, cart, world, ahead);
    cart.drillTimer = 0.0f;
}

void ThrowDrillDebris(VehicleSystem& vehicles, VehicleInstance& cart, const VehicleDefinition& definition)
{
    const Vector3 forward(std::sin(cart.yaw), 0.0f, std::cos(cart.yaw));
    const Vector3 side(std::cos(cart.yaw), 0.0f, -std::sin(cart.yaw));
    const Vector3 up(0.0f, 1.0f, 0.0f);
    const Vector3 front = cart.position + forward * (definition.halfLength - kDrillFrontInset) + up * kDrillHeight;
    // The small lift absorbs rounding in the height: a cart at y 63.98 gets floor 64, not 63.
    const float floor = std::floor(cart.position.y + 0.05f);
    for (int i = 0; i < kDebrisPerStep && vehicles.particles.size() < kMaxVehicleParticles; ++i) {
        VehicleParticle particle;
        particle.position = front + side * Draw(vehicles, -0.3f, 0.3f) + up * Draw(vehicles, -0.25f, 0.25f);
        particle.velocity = forward * Draw(vehicles, 1.0f, 3.0f) + side * Draw(vehicles, -2.0f, 2.0f) +
                            up * Draw(vehicles, 1.0f, 3.5f);
        const bool dust = Draw(vehicles, 0.0f, 1.0f) < kDustShare;
        particle.kind = dust ? 2 : 1;
        particle.life = dust ? Draw(vehicles, 0.25f, 0.5f) : Draw(vehicles, 0.8f, 1.6f);
        particle.maxLife = particle.life;
        particle.size = dust ? Draw(vehicles, 0.07f, 0.12f) : Draw(vehicles, 0.08f, 0.17f);
        particle.waterLevel = floor;
        vehicles.particles.push_back(particle);
    }
}

void PlayCartSounds(VehicleSystem& vehicles, VehicleInstance& cart, float h)
{
    if (cart.drilling) {
        // Both sounds share one timer, so a cart that begins to cut first waits out the rest of
        // its last roll period.
        cart.soundTimer -= h;
        if (cart.soundTimer > 0.0f) return;
        Play(audio::kSoundDrillLoop, cart, 0.9f, 1.0f, 3.0f, 40.0f);
        cart.soundTimer = kDrillLoopSeconds;
        return;
    }
    if (cart.railSpeed <= kRollingFrom) return;
    cart.soundTimer -= h;
    if (cart.soundTimer > 0.0f) return;
    // At 8 blocks per second the intensity is 1, giving volume 0.75, pitch 1.2 and a repeat after
    // 0.55 s; at 2 it is held at 0.4 and repeats after 1.375 s.
    const float intensity = std::clamp(cart.railSpeed * 0.125f, 0.4f, 1.5f);
    Play(audio::kSoundCartRoll, cart, 0.75f * intensity, 0.85f + 0.35f * intensity, 3.0f, 45.0f);
    // About one roll in three brings a click.
    if (cart.railSpeed > kClickingFrom && Draw(vehicles, 0.0f, 3.0f) < 1.0f)
        Play(audio::kSoundRailClick, cart, 0.7f, 0.95f + Draw(vehicles, 0.0f, 0.09f), 3.0f, 35.0f);
    cart.soundTimer = kRollPeriod / std::max(intensity, 0.3f);
}
