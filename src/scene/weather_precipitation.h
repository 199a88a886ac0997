#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "scene/weather_state.h"
#include "world/world.h"

// Rain, snow, splashes, blown sand and dust devils around the local player. Purely
// visual: nothing here changes blocks.

// Pool sizes the drawing gives the pools when it creates its device resources; without
// them the pools stay empty and nothing falls.
inline constexpr std::size_t kRainPoolSize = 5850;
inline constexpr std::size_t kSnowPoolSize = 4050;
inline constexpr std::size_t kSandPoolSize = 3825;
inline constexpr std::size_t kMaxSplashes = 400;
inline constexpr std::size_t kMaxDustDevils = 2;

// Blocks that weather passes through: air and the small plants.
bool IsWeatherPassable(BlockId block);
// The block coordinate (floor) of a position; non-numbers and values beyond the 32-bit
// range give the nearest representable coordinate instead of overflowing.
std::int32_t WeatherBlockCoord(float coordinate);

// The loaded columns around the player, looked up once per frame: every particle asks
// for its column twice a frame, and a hash lookup each time cost more than the rest of
// the particle step. Columns outside the window are looked up in the world.
inline constexpr std::int32_t kWeatherWindowColumns = 16;

struct WeatherColumnWindow {
    const World* world = nullptr;
    std::int32_t firstCx = 0;
    std::int32_t firstCz = 0;
    std::array<const ChunkColumn*, kWeatherWindowColumns * kWeatherWindowColumns> columns{};

    // The loaded column (cx, cz), from the window or else the world; none when not loaded.
    const ChunkColumn* Find(std::int32_t cx, std::int32_t cz) const;
};

// The window of columns centred on the player's column.
WeatherColumnWindow MakeWeatherColumnWindow(const World& world, const Vector3& player);

// Whether the loaded column over (floor x, floor z) has its sky height above y. Columns
// not loaded give no cover.
bool IsUnderWeatherCover(const WeatherColumnWindow& window, const Vector3& position);

void SpawnPrecipitationParticle(WeatherState& state, PrecipitationParticle& particle, const Vector3& player, bool snow,
                                bool fresh);
// Two or three droplets, as many as fit under the cap.
void SpawnSplash(WeatherState& state, const Vector3& position);
// windDirection is the unit horizontal wind as (x, z) in a Vector3's x and z.
void SpawnSandGrain(WeatherState& state, SandGrain& grain, const Vector3& player, const Vector3& windDirection,
                    bool fresh);

// The live counts from the intensities, then every rain drop, snowflake, sand grain and
// dust devil one step on. dt is already capped.
void UpdatePrecipitation(WeatherState& state, float dt, const World& world, const Vector3& player);
void UpdateSplashes(WeatherState& state, float dt);
