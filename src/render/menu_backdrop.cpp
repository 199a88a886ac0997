/*
 * Keeps one process-wide clock for the menu sky and turns it into a drawn backdrop.
 * AdvanceBackdropClock is what moves the hour, the day count, the elapsed seconds and the camera's
 * turn; DrawMenuBackdrop reads them and changes nothing in the clock. The stars come from a seeded
 * generator and are handed in by the caller, so the list can be built once and reused for every
 * frame.
 */
#include "render/menu_backdrop.h"

#include <cmath>

#include "core/random.h"
#include "render/render_device.h"
#include "render/ui_batch.h"

namespace {

constexpr float kHoursPerDay = 24.0f;
constexpr std::uint32_t kStarSeed = 0x13579BDFu;
constexpr float kMinStarDistance = 0.2f;    // draws closer to the centre are rejected
constexpr float kMinStarElevation = 0.02f;  // y of the unit direction

float WrapHour(float hour)
{
    // fmod keeps the sign of its first argument, so a negative hour needs one more day added: -1
    // becomes 23, while 25 becomes 1.
    float wrapped = std::fmod(hour, kHoursPerDay);
    if (wrapped < 0.0f) {
        wrapped += kHoursPerDay;
    }
    return wrapped;
}

// The starfield's own generator.
struct StarRandom {
    std::uint32_t state = kStarSeed;

    float Next() { return NextLinearCongruentialUnit(state); }
};

}  // namespace

BackdropClockState& BackdropClock()
{
    // Process-wide: the menus' sky goes on where it was whenever the player comes back to them.
    static BackdropClockState clock = [] {
        BackdropClockState first;
        first.hour = WrapHour(first.hour);
        return first;
    }();
    return clock;
}

void AdvanceBackdropClock(float dtSeconds)
{
    BackdropClockState& clock = BackdropClock();
    clock.hour += kBackdropHoursPerSecond * dtSeconds;
    // The whole days are counted before the hour is wrapped, because wrapping discards them. An
    // hour of 49.5 adds 2 days and leaves 1.5.
    if (clock.hour >= kHoursPerDay) {
        clock.dayCount += static_cast<std::int32_t>(std::floor(clock.hour / kHoursPerDay));
        clock.hour = WrapHour(clock.hour);
    }
    clock.elapsedSeconds += dtSeconds;
    clock.camera.yaw += kBackdropYawPerSecond * dtSeconds;
}

std::vector<Star> BuildMenuStarfield()
{
    std::vector<Star> stars;
    stars.reserve(kMenuStarCount);
    StarRandom random;
    // The generator is read in a fixed order: three numbers for a candidate direction, then size
    // and brightness for an accepted one only. Changing that order, or a rejection limit, changes
    // the stars that follow.
    while (stars.size() < kMenuStarCount) {
        const float x = 2.0f * random.Next() - 1.0f;
        const float y = 2.0f * random.Next() - 1.0f;
        const float z = 2.0f * random.Next() - 1.0f;
        const float length = std::sqrt(x * x + y * y + z * z);
        // Besides rejecting points near the centre, this keeps the division below away from zero.
        if (length < kMinStarDistance) {
            continue;
        }
        const Vector3 direction(x / length, y / length, z / length);
        if (direction.y < kMinStarElevation) {
            continue;
        }
        Star star;
        star.direction = direction;
        star.size = 2.0f * random.Next() + 1.5f;
        star.brightness = random.Next() * 0.55f + 0.45f;
        stars.push_back(star);
    }
    return stars;
}

void DrawMenuBackdrop(IRenderDevice& device, UiBatch& batch, const std::vector<Star>& stars, std::uint32_t width,
                      std::uint32_t height)
{
    const BackdropClockState& clock = BackdropClock();
    const DaylightState sky = ComputeDaylight(clock.hour);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // A window of zero height would divide by zero, so the aspect ratio falls back to 1.
    const Matrix4 viewProjection = ComputeCameraViewProjection(clock.camera, h > 0.0f ? w / h : 1.0f);
    device.BeginFrame(sky.horizonColor.x, sky.horizonColor.y, sky.horizonColor.z);
    batch.BeginFrame();
    DrawSkyBackdrop(batch, sky, viewProjection, clock.camera.position, stars, w, h);
    batch.Flush(&device);
}
