/*
 * Appends the sky from back to front: the gradient, then the stars, then the glow and disc of a
 * single body. Stars and body go the same way, from a direction to a world point around the
 * camera, through ProjectToScreen to a solid square. The order of the calls is the order of the
 * layers, because the batch keeps its quads as they were appended.
 */
#include "render/sky_backdrop.h"

#include <algorithm>

#include "render/ui_batch.h"

namespace {

constexpr float kStarMargin = 8.0f;  // pixels a star may stand outside the screen
constexpr float kStarsVisibleAbove = 0.01f;
constexpr float kBodyVisibleAbove = 0.02f;
constexpr float kSunSize = 46.0f;   // pixels
constexpr float kMoonSize = 34.0f;  // pixels
const Vector3 kSunColor{1.0f, 0.95f, 0.75f};
const Vector3 kMoonColor{0.88f, 0.92f, 1.0f};

std::uint32_t ClampedByte(float value)
{
    return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 255.0f));
}

// Maps 0 to 1 onto 0 to 255, clamping what lies outside and cutting the fraction: 0.5 gives 127.
std::uint32_t Channel(float value)
{
    return ClampedByte(value * 255.0f);
}

std::uint32_t PackColor(const Vector3& color, std::uint32_t alpha)
{
    return Channel(color.x) | Channel(color.y) << 8 | Channel(color.z) << 16 | (alpha & 255u) << 24;
}

void SolidSquare(UiBatch& batch, float x, float y, float side, std::uint32_t color)
{
    batch.AddQuad(x, y, side, side, kWhiteTexel, kWhiteTexel, kWhiteTexel, kWhiteTexel, color);
}

}  // namespace

void DrawSkyBackdrop(UiBatch& batch, const DaylightState& sky, const Matrix4& viewProjection,
                     const Vector3& cameraPosition, const std::vector<Star>& stars, float width, float height)
{
    if (width > 0.0f && height > 0.0f) {
        batch.AddGradientRect(0.0f, 0.0f, width, height, PackColor(sky.skyColor, 255),
                              PackColor(sky.horizonColor, 255));
    }
    if (sky.starVisibility > kStarsVisibleAbove) {
        for (const Star& star : stars) {
            float sx = 0.0f;
            float sy = 0.0f;
            // Adding the camera position cancels the viewer's own movement, so a star shifts on
            // screen only when the view turns.
            if (!ProjectToScreen(viewProjection, cameraPosition + star.direction * kSkyDistance, width, height, sx,
                                 sy)) {
                continue;
            }
            // The negated size test also drops a size that is not a number.
            if (sx < -kStarMargin || sy < -kStarMargin || sx > width + kStarMargin || sy > height + kStarMargin ||
                !(star.size > 0.0f)) {
                continue;
            }
            const auto alpha = static_cast<std::uint32_t>(static_cast<int>(star.brightness * sky.starVisibility * 255.0f));
            SolidSquare(batch, sx, sy, star.size, 0x00FFFFFFu | (alpha & 255u) << 24);
        }
    }

    // The sun when it outshines the moon, else the moon opposite it.
    const bool sun = sky.sunVisibility > sky.moonVisibility;
    // Equal visibilities choose the moon, since the sun must be strictly stronger.
    Vector3 direction = sky.sunDirection;
    float strength = sky.sunVisibility;
    float baseSize = kSunSize;
    Vector3 color = kSunColor;
    float glowTint = 0.0f;
    if (!sun) {
        direction = sky.sunDirection * -1.0f;
        strength = sky.moonVisibility;
        const float m = sky.redMoon;
        if (m > 0.0f) {
            // A full red moon (m = 1) is 1.45 * 34 = 49.3 wide and coloured 1.0, 0.22, 0.18; as m
            // nears 0, both size and colour meet the plain moon's.
            baseSize = (m * 0.45f + 1.0f) * kMoonSize;
            color = Vector3(0.88f + 0.12f * m, 0.92f - 0.7f * m, 1.0f - 0.82f * m);
        } else {
            baseSize = kMoonSize;
            color = kMoonColor;
        }
        glowTint = m;
    }
    if (strength <= kBodyVisibleAbove) {
        return;
    }
    float sx = 0.0f;
    float sy = 0.0f;
    if (!ProjectToScreen(viewProjection, cameraPosition + direction * kSkyDistance, width, height, sx, sy)) {
        return;
    }
    // The widest and faintest square goes first. For the sun at full strength, n = 3 is 3.55 * 46
    // = 163.3 wide with alpha 7, and n = 1 is 85.1 wide with alpha 22.
    for (int n = 3; n >= 1; --n) {
        const float side = (static_cast<float>(n) * 0.85f + 1.0f) * baseSize;
        const float alpha = (glowTint * 0.07f + 0.09f) * strength / static_cast<float>(n) * 255.0f;
        SolidSquare(batch, sx - side * 0.5f, sy - side * 0.5f, side, PackColor(color, ClampedByte(alpha)));
    }
    // The disc comes last so that it lies over its glow.
    SolidSquare(batch, sx - baseSize * 0.5f, sy - baseSize * 0.5f, baseSize, PackColor(color, Channel(strength)));
}
