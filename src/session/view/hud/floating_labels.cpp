/*
 * Draws damage numbers and player titles as centred text over projected world points. Both loops
 * work alike: skip an entry that cannot be shown, work out its alpha and scale, measure the text
 * at that scale, then draw a dark copy slightly offset and the coloured text over it. Numbers fade
 * by the life they have left and titles by their distance from the camera.
 */
#include "session/view/hud/floating_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/translation.h"
#include "render/ui_batch.h"

namespace {

constexpr float kNumberLift = 0.7f;
constexpr float kNumberFadeSeconds = 0.4f;
constexpr float kNumberShadowOffset = 1.5f;
constexpr float kPlainScale = 1.3f;
constexpr float kKillScale = 1.6f;
constexpr float kEmphasisedScale = 1.9f;
constexpr std::uint32_t kKillColour = PackRgba(255, 224, 70, 255);
constexpr std::uint32_t kEmphasisedColour = PackRgba(255, 140, 40, 255);
constexpr std::uint32_t kShadow = PackRgba(0, 0, 0, 255);
constexpr float kShadowShare = 0.7f;

constexpr float kTitleRangeBlocks = 40.0f;
// One sixteenth per block, so titles are opaque up to 24 blocks, half faded at 32 and gone at 40.
constexpr float kTitleFadePerBlock = 0.0625f;
constexpr float kTitleNearBlocks = 8.0f;
constexpr float kTitleFarScale = 0.85f;
constexpr std::uint32_t kTitleColour = PackRgba(255, 210, 90, 255);

// By damage kind: physical, fire, pure, ice, lightning, poison, shadow, holy.
constexpr std::uint32_t kKindColours[] = {
    PackRgba(255, 255, 255, 255), PackRgba(255, 150, 50, 255),  PackRgba(255, 255, 255, 255),
    PackRgba(140, 215, 255, 255), PackRgba(190, 200, 255, 255), PackRgba(150, 230, 90, 255),
    PackRgba(190, 120, 255, 255), PackRgba(230, 120, 255, 255),
};

// The order of the tests sets the priority, and NumberScale must keep the same one or a hit that
// is both emphasised and a kill would mix two styles. A kind outside the table takes the first
// colour.
std::uint32_t NumberColour(const game::HitEvent& number)
{
    if (number.emphasised) return kEmphasisedColour;
    if (number.killed) return kKillColour;
    const auto kind = static_cast<std::size_t>(number.kind);
    return kind < std::size(kKindColours) ? kKindColours[kind] : kKindColours[0];
}

float NumberScale(const game::HitEvent& number)
{
    if (number.emphasised) return kEmphasisedScale;
    return number.killed ? kKillScale : kPlainScale;
}

bool Project(const NameLabelView& view, const Vector3& point, float& sx, float& sy)
{
    return ProjectToScreen(view.viewProjection, point, view.screenWidth, view.screenHeight, sx, sy);
}

}  // namespace

void DrawDamageNumbers(UiBatch& batch, const NameLabelView& view, std::span<const game::HitEvent> numbers)
{
    const NoTranslationScope untranslated;  // numbers read the same in every language
    for (const game::HitEvent& number : numbers) {
        float sx = 0.0f;
        float sy = 0.0f;
        // NaN and infinite amounts are skipped before they can be rounded and printed.
        if (!std::isfinite(number.amount) || !Project(view, number.position + Vector3{0.0f, kNumberLift, 0.0f}, sx, sy))
            continue;
        // life counts down, so a number is opaque until 0.4 s remain and half faded at 0.2 s.
        const float alpha = std::clamp(number.life / kNumberFadeSeconds, 0.0f, 1.0f);
        // A hit of 0.3 shows 1 rather than 0; from 1 up, halves round away from zero, so 2.5 shows
        // 3.
        const double shown = number.amount < 1.0f ? 1.0 : std::round(static_cast<double>(number.amount));
        char text[48];
        std::snprintf(text, sizeof(text), number.killed || number.emphasised ? "%.0f!" : "%.0f", shown);
        const float scale = NumberScale(number);
        const float x = sx - batch.MeasureText(text, scale) * 0.5f;
        // The shadow's alpha is a share of the number's own, so the two fade out together.
        batch.DrawText(x + kNumberShadowOffset, sy + kNumberShadowOffset, text,
                       FadedColour(kShadow, kShadowShare * alpha), scale);
        batch.DrawText(x, sy, text, FadedColour(NumberColour(number), alpha), scale);
    }
}

void DrawTitleTags(UiBatch& batch, const NameLabelView& view, std::span<const TitleTag> tags)
{
    const NoTranslationScope untranslated;  // a title is the player's own words
    for (const TitleTag& tag : tags) {
        const Vector3 offset = tag.position - view.camera;
        const float distance = offset.Length();
        float sx = 0.0f;
        float sy = 0.0f;
        // Written as a negated comparison so that a NaN distance is skipped as well.
        if (!(distance <= kTitleRangeBlocks) || !Project(view, tag.position, sx, sy)) continue;
        const float alpha = std::clamp((kTitleRangeBlocks - distance) * kTitleFadePerBlock, 0.0f, 1.0f);
        // Measuring, line height and drawing all need this same scale, or the title would drift
        // off its point when it changes at 8 blocks.
        const float scale = distance < kTitleNearBlocks ? 1.0f : kTitleFarScale;
        const std::string text = "«" + tag.text + "»";
        const float x = sx - batch.MeasureText(text.c_str(), scale) * 0.5f;
        const float y = sy - batch.LineAdvance(scale);
        batch.DrawText(x + 1.0f, y + 1.0f, text.c_str(), FadedColour(kShadow, kShadowShare * alpha), scale);
        batch.DrawText(x, y, text.c_str(), FadedColour(kTitleColour, alpha), scale);
    }
}
