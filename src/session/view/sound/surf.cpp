/*
 * Runs a countdown kept in the player's step state and, when it expires, looks for a place where
 * waves can be heard. The player's own column and height decide first whether to look at all; then
 * columns are sampled along his horizontal view and FindSurfPoint picks a position. Each outcome
 * sets the timer again, so the world is sampled once per expiry and not on every step.
 */
#include "session/view/sound/surf.h"

#include <cmath>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "session/state/opening/session_character.h"
#include "session/view/sound/music_choice.h"
#include "world/block_ids.h"
#include "world/column_source.h"
#include "world/world.h"
#include "worldgen/biomes.h"

namespace {

constexpr float kSurfVolume = 0.85f;
constexpr float kSurfPitch = 0.98f;
constexpr float kSurfPitchPerDraw = 0.0006f;
constexpr float kSurfReference = 5.0f;
constexpr float kSurfMaximum = 64.0f;
constexpr float kSurfPauseSeconds = 4.2f;
constexpr float kSurfPausePerDraw = 0.018f;
constexpr float kNoSurfAheadSeconds = 3.0f;
constexpr float kAwayFromSeaSeconds = 2.5f;

// Floors before the cast, because a cast alone rounds toward zero: -0.5 must give cell -1, not 0.
std::int32_t Cell(float coordinate) { return static_cast<std::int32_t>(std::floor(coordinate)); }

bool IsSeaColumn(const TerrainSample& column)
{
    return column.baseBiome == biome::kOcean || column.baseBiome == biome::kBeach || IsDeepSeaBiome(column.biome);
}

SurfColumn SampleAhead(const World& world, const Vector3& at)
{
    SurfColumn column;
    column.x = Cell(at.x);
    column.z = Cell(at.z);
    TerrainSample sample;
    world.SampleColumn(column.x, column.z, sample);
    column.surfaceHeight = sample.surfaceHeight;
    // The generator's height is tested against the block actually in the world one above it, so
    // the water must lie directly on the surface.
    column.waterOnTop = IsWaterBlock(world.GetBlock(column.x, sample.surfaceHeight + 1, column.z));
    return column;
}

}  // namespace

std::optional<Vector3> FindSurfPoint(const std::array<SurfColumn, kSurfSampleBlocks.size()>& ahead, bool seaColumn,
                                     const Vector3& feet, const Vector3& forward)
{
    for (const SurfColumn& column : ahead) {
        // Both ends of the shore band count, and the array runs from near to far, so the nearest
        // match wins. A column at x -3 with surface 62 gives x -2.5 and y 62.2.
        if (column.surfaceHeight >= kSurfLowestShore && column.surfaceHeight <= kSurfHighestShore &&
            column.waterOnTop)
            return Vector3(static_cast<float>(column.x) + 0.5f, static_cast<float>(column.surfaceHeight) + 0.2f,
                           static_cast<float>(column.z) + 0.5f);
    }
    if (!seaColumn)
        return std::nullopt;
    const Vector3 out = feet + forward * kOpenSeaAheadBlocks;
    // The height is fixed whatever the feet's height: from (10, 64, 20) facing +z the point is
    // (10, 62.5, 32).
    return Vector3(out.x, kOpenSeaY, out.z);
}

void StepSessionSurf(SessionPlayer& player, const World* world, double stepLength)
{
    if (world == nullptr || world->generator == nullptr)
        return;
    PlayerStepState& state = player.step;
    state.surfTimer -= static_cast<float>(stepLength);
    if (state.surfTimer > 0.0f)
        return;
    const Vector3& feet = player.playerBody.position;
    TerrainSample own;
    world->SampleColumn(Cell(feet.x), Cell(feet.z), own);
    const bool sea = IsSeaColumn(own);
    // A sea column passes at any height; elsewhere the feet must be in the band.
    if (!sea && !(feet.y >= kSurfBandLowY && feet.y <= kSurfBandHighY)) {
        state.surfTimer = kAwayFromSeaSeconds;
        return;
    }
    const float yaw = player.camera.yaw;
    // Yaw 0 faces +z, and the pitch is left out, so the sample distances stay horizontal.
    const Vector3 forward(std::sin(yaw), 0.0f, std::cos(yaw));
    std::array<SurfColumn, kSurfSampleBlocks.size()> ahead;
    for (std::size_t i = 0; i < ahead.size(); ++i)
        ahead[i] = SampleAhead(*world, feet + forward * kSurfSampleBlocks[i]);
    const std::optional<Vector3> point = FindSurfPoint(ahead, sea, feet, forward);
    if (!point) {
        state.surfTimer = kNoSurfAheadSeconds;
        return;
    }
    // A draw of 50 gives pitch 1.01, and a second draw of 50 below gives a pause of 5.1 seconds.
    // Both come from surfRandom, so their order affects the sequence.
    const float pitch = kSurfPitch + static_cast<float>(state.surfRandom.Range(0, 99)) * kSurfPitchPerDraw;
    audio::GetAudioEngine().PlayAt(audio::kSoundOceanWaves, *point, kSurfVolume, pitch, kSurfReference, kSurfMaximum,
                                   Vector3{});
    state.surfTimer = kSurfPauseSeconds + static_cast<float>(state.surfRandom.Range(0, 99)) * kSurfPausePerDraw;
}
