/*
 * Gathers the live travel effects into three lists of boxes, one per sparkle mesh, and draws each
 * list in a single instanced call. DrawTravelSparkles gives up early when there is nothing to draw
 * or draw with, then has CollectTravelSparkles fill the lists. Arrival flashes share the first
 * list with the sparkles of colour 0.
 */
#include "session/view/fx/travel_sparkles_drawing.h"

#include <algorithm>

#include "models/assets/model_assets.h"
#include "render/render_device.h"

namespace {

constexpr float kFlashSize = 0.6f;
constexpr float kFlashHeight = 1.0f;

// w = -(64 + size) draws an unlit, self-coloured box of that size.
MeshInstance Glow(const Vector3& at, float size)
{
    return {at.x - size / 2, at.y - size / 2, at.z - size / 2, -(64.0f + size)};
}

}  // namespace

void CollectTravelSparkles(const TravelEffects& effects, std::array<std::vector<MeshInstance>, 3>& lists)
{
    for (auto& list : lists) list.clear();
    for (const TravelSparkle& sparkle : effects.sparkles) {
        // Full size for the first half of the life, then a straight shrink: with a quarter left
        // the box is half size. A life of 0 gives size 0.
        const float left = sparkle.life > 0.0f ? (sparkle.life - sparkle.age) / sparkle.life : 0.0f;
        lists[std::min<std::size_t>(sparkle.colour, 2)].push_back(
            Glow(sparkle.position, sparkle.size * std::clamp(2.0f * left, 0.0f, 1.0f)));
    }
    for (const TravelEffect& effect : effects.effects) {
        // Dropping durations of 0 or less here keeps the division below valid.
        if (effect.kind != TravelEffectKind::kArrivalFlash || effect.duration <= 0.0f) continue;
        const float left = std::clamp(1.0f - effect.age / effect.duration, 0.0f, 1.0f);
        lists[0].push_back(Glow(effect.position + Vector3{0.0f, kFlashHeight, 0.0f}, kFlashSize * left));
    }
}

void DrawTravelSparkles(const TravelEffects& effects, const ModelAssets* models, IRenderDevice* device)
{
    if (models == nullptr || device == nullptr || (effects.sparkles.empty() && effects.effects.empty())) return;
    std::array<std::vector<MeshInstance>, 3> lists;
    CollectTravelSparkles(effects, lists);
    for (std::size_t c = 0; c < lists.size() && c < models->sparkleMeshes.size(); ++c) {
        if (lists[c].empty() || models->sparkleMeshes[c].indexCount == 0) continue;
        device->DrawInstanced(models->sparkleMeshes[c], lists[c].data(), static_cast<std::uint32_t>(lists[c].size()),
                              0.0f);
    }
}
