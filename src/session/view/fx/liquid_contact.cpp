/*
 * Plays the puff and the hiss for one hardened cell, from a single point above it, and names the
 * resulting block for the probe's log.
 */
#include "session/view/fx/liquid_contact.h"

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "core/log.h"
#include "session/state/sound/near_sound_reach.h"
#include "world/particle_system.h"
#include "world/physics_probe.h"

namespace {

constexpr float kHissVolume = 0.7f;
constexpr float kHissPitch = 0.55f;

}  // namespace

const char* HardenedBlockName(BlockId block)
{
    // Anything other than obsidian or cobblestone is reported as stone.
    if (block == blocks::kObsidian) return "obsidiana";
    if (block == blocks::kCobblestone) return "adoquín";
    return "piedra";
}

void PlayLiquidContactEffect(ParticleSystem& particles, const Vector3i& cell, BlockId block)
{
    // The middle of the cell, just clear of its top: cell (3, 10, -2) steams at (3.5, 11.05,
    // -1.5). The sound uses the same point.
    const Vector3 steam(static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + kSteamRise,
                        static_cast<float>(cell.z) + 0.5f);
    particles.EmitBurst(steam, kSteamColourBlock, kSteamParticles, kSteamParticleSize);
    audio::GetAudioEngine().PlayAt(audio::kSoundSnakeHiss, steam, kHissVolume, kHissPitch, kNearSoundReference,
                                   kNearSoundMaximum, Vector3{});
    if (IsPhysicsProbeOn())
        LogPrintf("SONDA física: agua y lava: %s en (%d, %d, %d)", HardenedBlockName(block), cell.x, cell.y, cell.z);
}
