#pragma once

#include <cstddef>

#include "scene/weather_state.h"
#include "world/world.h"

// Underwater bubbles: from bubble-coral vents near the player and from the player's breath.

inline constexpr std::size_t kMaxBubbles = 700;

// Ignored when the cap is reached.
void SpawnBubble(WeatherState& state, const Vector3& position, float size);
void UpdateBubbles(WeatherState& state, float dt, const World& world, const Vector3& player);
