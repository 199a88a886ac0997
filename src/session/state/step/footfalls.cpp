/*
 * Turns one fixed step of body movement into sounds and walking counts, in two halves.
 * TakeFootfalls is pure bookkeeping: it adds the step's distance to the caller's state and returns
 * what happened, without touching the audio engine. PlayFootfalls then turns that record into
 * sound calls and keeps nothing. The state must be passed back in every step, since strides and
 * walking credit build up over many of them.
 */
#include "session/state/step/footfalls.h"

#include <algorithm>
#include <array>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "session/state/sound/near_sound_reach.h"
#include "session/state/step/step_length.h"
#include "worldgen/generation_access.h"

namespace {

constexpr float kSprintStepVolume = 0.9f;
constexpr float kWalkStepVolume = 0.75f;
constexpr float kFastTrotPitch = 1.15f;
constexpr float kJumpVolume = 0.75f;

struct SurfaceRow {
    BlockId block;
    std::uint8_t surface;
};

// The blocks that sound of something else than grass, beside the mineral group and the
// corals, which sound of stone.
constexpr std::array<SurfaceRow, 20> kSurfaceRows = {{
    {blocks::kStone, kSurfaceStone},       {blocks::kDarkStone, kSurfaceStone},
    {blocks::kCobblestone, kSurfaceStone}, {blocks::kMossyStone, kSurfaceStone},
    {blocks::kPebbles, kSurfaceStone},     {blocks::kGravel, kSurfaceStone},
    {blocks::kSandstone, kSurfaceStone},   {blocks::kWood, kSurfaceWood},
    {blocks::kPlanks, kSurfaceWood},       {blocks::kBirchWood, kSurfaceWood},
    {blocks::kPineWood, kSurfaceWood},     {blocks::kAcaciaWood, kSurfaceWood},
    {blocks::kJungleWood, kSurfaceWood},   {blocks::kFence, kSurfaceWood},
    {blocks::kWater, kSurfaceWater},       {blocks::kSand, kSurfaceSand},
    {blocks::kSnow, kSurfaceSnow},         {blocks::kGlass, kSurfaceMetal},
    {blocks::kCrystal, kSurfaceMetal},     {blocks::kSeaLantern, kSurfaceMetal},
}};

bool IsCoral(BlockId block)
{
    return std::find(block_class::kCoralIds.begin(), block_class::kCoralIds.end(), block) != block_class::kCoralIds.end();
}

}  // namespace

std::uint8_t FootstepSurface(BlockId block)
{
    for (const SurfaceRow& row : kSurfaceRows) {
        if (row.block == block)
            return row.surface;
    }
    // The table is searched first, so a listed block keeps its row's surface even if it is also in
    // the mineral group. Whatever matches nothing falls back to grass.
    return IsBlockInGroupB(block) || IsCoral(block) ? kSurfaceStone : kSurfaceGrass;
}

Footfalls TakeFootfalls(FootfallState& state, const FootfallInput& input)
{
    Footfalls out;
    out.jump = input.jumped;
    // An impact of 7 gives volume 0.5 and 14 or more gives 1; at 4.5 or below the volume stays 0,
    // which PlayFootfalls takes as no landing.
    if (input.impactSpeed > kSilentLandingSpeed)
        out.landVolume = std::min(1.0f, input.impactSpeed / kFullLandingSpeed);
    // Jump and landing are already recorded above, so leaving here loses neither. Only the stride
    // starts over in the air; the walking credit is kept.
    if (!input.onGround || input.flying) {
        state.strideDistance = 0.0f;
        return out;
    }
    const float walked = input.horizontalSpeed * kStepSecondsFloat;
    state.strideDistance += walked;
    // The stride above also grows while riding, which is what makes the mount trot, but only the
    // player's own walking earns credit.
    if (!input.riding && !input.dead && input.horizontalSpeed < kWalkCountMaxSpeed) {
        state.walkCredit += walked;
        state.walkedMetres += walked;
        while (state.walkCredit >= kWalkCountBlocks) {
            // Subtracting keeps the remainder: a credit of 9.9 plus 0.2 walked counts once and
            // leaves 0.1.
            state.walkCredit -= kWalkCountBlocks;
            out.walkCounts += kWalkCountsPerBlocks;
        }
    }
    // The stride is chosen anew each step, so letting go of sprint with 2.0 blocks gathered
    // completes a walking stride at once.
    const float stride = input.sprinting ? kSprintStrideBlocks : kWalkStrideBlocks;
    if (state.strideDistance >= stride) {
        state.strideDistance = 0.0f;
        out.footstep = true;
        out.trot = input.onPet;
        out.surface = FootstepSurface(input.blockUnderFeet);
        out.stepVolume = input.sprinting ? kSprintStepVolume : kWalkStepVolume;
        out.trotPitch = input.horizontalSpeed > kFastTrotSpeed ? kFastTrotPitch : 1.0f;
    }
    return out;
}

void PlayFootfalls(const Footfalls& footfalls, const Vector3& feet)
{
    audio::AudioEngine& engine = audio::GetAudioEngine();
    if (footfalls.jump)
        engine.PlayAt(audio::kSoundJump, feet, kJumpVolume, 1.0f, kNearSoundReference, kNearSoundMaximum, Vector3{});
    if (footfalls.footstep && footfalls.trot)
        engine.PlayAt(audio::kSoundHorseTrot, feet, footfalls.stepVolume, footfalls.trotPitch, kNearSoundReference,
                      kNearSoundMaximum, Vector3{});
    else if (footfalls.footstep)
        engine.PlayFootstep(footfalls.surface, feet, footfalls.stepVolume);
    if (footfalls.landVolume > 0.0f)
        engine.PlayAt(audio::kSoundLand, feet, footfalls.landVolume, 1.0f, kNearSoundReference, kNearSoundMaximum,
                      Vector3{});
}
