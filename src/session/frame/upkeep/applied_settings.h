// The player's options applied while the session runs: the camera, the world, the device,
// the particles and the weather each take what changed. Reads the settings; keeps what it last applied.
#pragma once

#include <cstdint>

#include "session/state/upkeep/upkeep_state.h"

class IRenderDevice;
struct Camera;
struct GameSession;
struct ParticleSystem;
struct Settings;
struct WeatherState;
struct World;
struct WorldDrawing;

// Who takes the player's options while the session runs; a missing receiver is skipped.
struct SettingsReceivers {
    Camera* camera = nullptr;
    World* world = nullptr;
    WorldDrawing* worldDrawing = nullptr;
    IRenderDevice* device = nullptr;
    ParticleSystem* particles = nullptr;
    WeatherState* weather = nullptr;
};

inline constexpr float kSensitivityPerSetting = 0.0025f;  // radians per unit of mouse motion
inline constexpr float kDensityWithParticles = 1.0f;
inline constexpr float kDensityWithFewParticles = 0.33f;
inline constexpr float kWeatherRangeWithFarLife = 1.5f;  // how much farther rain and snow reach

// The weather's particle detail of the graphics tier the options match: 0.35 for the lowest,
// 0.6 for the next, else full.
float WeatherDetailOfTier(std::uint8_t tier);

// The camera takes sensitivity and field of view every frame; every other receiver only
// what changed since the values last applied (all of it the first time).
void ApplyChangedSettings(AppliedSettings& applied, const Settings& settings, const SettingsReceivers& receivers);

// The session's receivers as they stand.
void ApplySessionSettings(GameSession& session);
