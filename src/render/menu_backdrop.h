// The sky behind every front-end screen: a day that passes in two minutes and
// keeps running across screens.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "render/sky_backdrop.h"

class IRenderDevice;
struct UiBatch;

inline constexpr std::size_t kMenuStarCount = 260;
inline constexpr float kBackdropHoursPerSecond = 0.2f;
inline constexpr float kBackdropYawPerSecond = 0.02f;  // radians

// The eye the backdrop's sky is seen with: slightly up, slowly turning.
inline Camera MenuBackdropCamera()
{
    Camera camera;
    camera.position = Vector3(0.0f, 64.0f, 0.0f);
    camera.yaw = 1.2f;
    camera.pitch = -0.08f;
    camera.fovY = 1.2217300f;
    camera.zNear = 0.1f;
    camera.zFar = 1000.0f;
    camera.reserve = 25.0f;
    camera.sensitivity = 0.0025f;
    return camera;
}

// The process-wide backdrop clock, as it starts. The hour comes first, as in
// every clock the daylight is computed from.
struct BackdropClockState {
    float hour = 17.4f;  // 0 <= hour < 24
    std::int32_t dayCount = 0;
    std::uint32_t reserved = 0;       // unused by the backdrop
    float reservedSeconds = 1200.0f;  // unused by the backdrop
    Camera camera = MenuBackdropCamera();
    float elapsedSeconds = 0.0f;
};

// The clock, created on first use (thread-safe).
BackdropClockState& BackdropClock();
// The hour moves 0.2 per second and wraps into whole days; the camera turns slowly.
void AdvanceBackdropClock(float dtSeconds);
// The same 260 stars on every run, all above the horizon.
std::vector<Star> BuildMenuStarfield();
// One frame's backdrop in window pixels: begins the device frame, cleared to
// the horizon colour, and flushes the sky drawn into the batch.
void DrawMenuBackdrop(IRenderDevice& device, UiBatch& batch, const std::vector<Star>& stars, std::uint32_t width,
                      std::uint32_t height);
