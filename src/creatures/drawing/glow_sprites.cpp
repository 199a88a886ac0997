/*
 * Filters the lights by screen position, then distance, then a ray through the blocks, leaving the
 * ray for the few that pass the cheaper tests. Each survivor adds its sprites from widest to
 * narrowest with the core last, so drawing them in list order puts the core on top.
 */
#include "creatures/drawing/glow_sprites.h"

#include <algorithm>
#include <cmath>

#include "world/ray_pick.h"

namespace creatures {

namespace {

constexpr float kNearestGlowDistance = 0.3f;
constexpr float kOcclusionSlack = 0.25f;
constexpr float kSmallestGlowPixels = 4.0f;
constexpr std::uint32_t kCoreColour = 0xFFFFE6;
constexpr float kCoreWidth = 0.22f;
constexpr float kCoreAlpha = 230.0f;
constexpr float kHaloAlpha = 110.0f;

// The light's pixel position; false when it falls behind the camera or off the screen.
bool ProjectToScreen(const Matrix4& m, const Vector3& p, float width, float height, float& sx, float& sy)
{
    const float* r = m.m;
    const float cx = p.x * r[0] + p.y * r[4] + p.z * r[8] + r[12];
    const float cy = p.x * r[1] + p.y * r[5] + p.z * r[9] + r[13];
    const float cw = p.x * r[3] + p.y * r[7] + p.z * r[11] + r[15];
    // The negated test also turns away NaN. A w of zero or less lies level with or behind the
    // camera, where the division would fail or mirror the point.
    if (!(cw > 0.0f)) return false;
    const float nx = cx / cw;
    const float ny = cy / cw;
    if (nx < -1.0f || nx > 1.0f || ny < -1.0f || ny > 1.0f) return false;
    sx = (nx * 0.5f + 0.5f) * width;
    // Pixel rows grow downwards, so y is flipped: ny = 1 lands on row 0.
    sy = (0.5f - ny * 0.5f) * height;
    return true;
}

}  // namespace

void PlanGlowSprites(const std::vector<GlowLight>& lights, const GlowView& view, const World& world,
                     std::vector<GlowSprite>& out)
{
    out.clear();
    // The pixels one block covers at a distance of one block. A 1080-pixel screen with a 90 degree
    // view gives 540, so a radius of 0.5 at 10 blocks becomes 27 pixels.
    const float pixelsPerBlockAtOne = view.screenHeight / (2.0f * std::tan(0.5f * view.fovY));
    for (const GlowLight& light : lights) {
        const Vector3 at{light.posX, light.posY, light.posZ};
        float sx = 0.0f;
        float sy = 0.0f;
        if (!ProjectToScreen(view.viewProjection, at, view.screenWidth, view.screenHeight, sx, sy)) continue;
        const Vector3 toLight = at - view.camera;
        const float distance = toLight.Length();
        // Size grows as distance shrinks; this bound also keeps the ray length below positive, at
        // least about 0.05.
        if (distance < kNearestGlowDistance) continue;
        // Stopping short of the light keeps the block it sits in or against from hiding it.
        const BlockRayHit hit = RayPickBlock(world, view.camera, toLight, distance - kOcclusionSlack, true);
        if (hit.hit) continue;

        const float size = std::max(kSmallestGlowPixels, light.radius * pixelsPerBlockAtOne / distance);
        // Widths are 1.25, 0.95 and 0.65 of the size; at intensity 1 the alphas are about 37, 55
        // and 110, so the glow thickens inwards.
        for (std::int32_t k = 3; k >= 1; --k) {
            const float kf = static_cast<float>(k);
            out.push_back({sx, sy, (0.3f * kf + 0.35f) * size, light.colour,
                           std::clamp(light.intensity * kHaloAlpha / kf, 0.0f, 255.0f)});
        }
        out.push_back({sx, sy, kCoreWidth * size, kCoreColour, std::clamp(light.intensity * kCoreAlpha, 0.0f, 255.0f)});
    }
}

}  // namespace creatures
