/*
 * Keeps a short list of timed messages and draws them as centred lines, oldest at the top. Pushing
 * adds a message with a full lifetime, ageing shortens the lifetimes and removes the spent ones,
 * and drawing turns the time left into opacity.
 */
#include "session/hud/hud_messages.h"

#include <algorithm>

#include "core/vector_math.h"
#include "render/ui_batch.h"

namespace {

constexpr float kTextScale = 1.3f;
constexpr float kFirstLineOfScreen = 0.37f;
constexpr float kLevelBannerDropPixels = 60.0f;
constexpr float kPanelSidePixels = 12.0f;
constexpr float kPanelAbovePixels = 5.0f;
constexpr float kPanelExtraHeightPixels = 10.0f;
constexpr float kLineGapPixels = 14.0f;
constexpr float kPanelAlphaShare = 0.8f;

std::uint32_t WithAlpha(int r, int g, int b, float alpha)
{
    // The conversion to int truncates, so an alpha of 0.5 becomes 127.
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    return PackRgba(r, g, b, static_cast<int>(clamped * 255.0f));
}

}  // namespace

void PushHudMessage(HudMessageList& list, std::string text)
{
    list.entries.push_back(HudMessage{std::move(text), kHudMessageSeconds});
    // Erases from the front, so over the limit the oldest messages go first whatever time they
    // have left.
    if (list.entries.size() > kHudMessageLimit)
        list.entries.erase(list.entries.begin(), list.entries.end() - kHudMessageLimit);
}

void AgeHudMessages(HudMessageList& list, float frameSeconds)
{
    for (HudMessage& entry : list.entries)
        entry.remainingSeconds -= frameSeconds;
    std::erase_if(list.entries, [](const HudMessage& entry) { return entry.remainingSeconds <= 0.0f; });
}

float HudMessageOpacity(float remainingSeconds)
{
    if (remainingSeconds <= 0.0f)
        return 0.0f;
    // Opaque until the fade time begins, then linear: with half the fade time left the result is
    // 0.5.
    return remainingSeconds < kHudMessageFadeSeconds ? remainingSeconds / kHudMessageFadeSeconds : 1.0f;
}

void DrawHudMessages(const HudMessageList& list, const HudMessageLayout& layout, UiBatch& batch)
{
    const float lineHeight = batch.LineAdvance(1.0f);
    // On a screen 720 high the first line starts at 266.4, or at 326.4 under the level banner.
    float y = layout.screenHeight * kFirstLineOfScreen + (layout.levelBannerShowing ? kLevelBannerDropPixels : 0.0f);
    for (const HudMessage& entry : list.entries) {
        const float alpha = HudMessageOpacity(entry.remainingSeconds);
        const float width = batch.MeasureText(entry.text.c_str(), kTextScale);
        const float x = (layout.screenWidth - width) * 0.5f;
        batch.FillRect(x - kPanelSidePixels, y - kPanelAbovePixels, width + 2.0f * kPanelSidePixels,
                       lineHeight * kTextScale + kPanelExtraHeightPixels, WithAlpha(12, 16, 22, kPanelAlphaShare * alpha));
        batch.DrawText(x, y, entry.text.c_str(), WithAlpha(255, 230, 150, alpha), kTextScale);
        // The panel is 10 pixels taller than its text and the step is 14, which leaves 4 pixels
        // between neighbouring panels.
        y += lineHeight * kTextScale + kLineGapPixels;
    }
}
