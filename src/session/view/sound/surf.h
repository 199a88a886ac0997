// The surf: every few seconds near the sea the waves are heard where they break ahead of
// the player, or out at sea when he stands in it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/vector_math.h"

struct SessionPlayer;
struct World;

inline constexpr std::array<float, 4> kSurfSampleBlocks = {6.0f, 13.0f, 20.0f, 27.0f};
inline constexpr std::int32_t kSurfLowestShore = 50;
inline constexpr std::int32_t kSurfHighestShore = 65;
inline constexpr float kSurfBandLowY = 50.0f;  // the feet within this band listen for the surf
inline constexpr float kSurfBandHighY = 68.0f;
inline constexpr float kOpenSeaAheadBlocks = 12.0f;
inline constexpr float kOpenSeaY = 62.5f;

// A column sampled ahead of the player: its surface and whether water lies on it.
struct SurfColumn {
    std::int32_t x = 0;
    std::int32_t z = 0;
    std::int32_t surfaceHeight = 0;
    bool waterOnTop = false;
};

// The first sampled column whose surface lies in the shore band with water on it gives the
// point; else out at sea, ahead of the feet along the horizontal forward, when the player's
// own column is sea; else none.
std::optional<Vector3> FindSurfPoint(const std::array<SurfColumn, kSurfSampleBlocks.size()>& ahead, bool seaColumn,
                                     const Vector3& feet, const Vector3& forward);

// One fixed step of the surf's timer, listening when it runs out; only in a game with a
// window, never on the dedicated server.
void StepSessionSurf(SessionPlayer& player, const World* world, double stepLength);
