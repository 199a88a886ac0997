/*
 * Keeps a short list of timed messages and draws them stacked down the middle of the screen. A
 * pushed entry starts with the full time, ageing takes the frame time off and removes spent
 * entries, and the time left sets the opacity when drawing. Drawing leaves the list unchanged, so
 * messages vanish only through AgeHudMessages or when newer ones push them out. A message too wide
 * for the screen is translated first and then wrapped, because line breaks must fit the words
 * really shown.
 */
#include "session/state/hud/hud_messages.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/translation.h"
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
constexpr float kScreenMarginPixels = 24.0f;

std::uint32_t WithAlpha(int r, int g, int b, float alpha)
{
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    return PackRgba(r, g, b, static_cast<int>(clamped * 255.0f));
}

// The shown text broken at its spaces into lines no wider than the limit, filled greedily; a
// word wider than that stands alone on its line.
std::vector<std::string> WrappedLines(const UiBatch& batch, std::string_view text, float limit)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    // The last word has no space after it: end becomes the text size, start then passes it and the
    // loop ends. Using <= also lets an empty text run once, giving no lines.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        // The test for an empty line lets a word wider than the limit open a line; without it, an
        // empty line would be pushed first.
        if (!line.empty() && batch.MeasureText(candidate.c_str(), kTextScale) > limit) {
            lines.push_back(std::move(line));
            line.assign(word);
        } else {
            line = std::move(candidate);
        }
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// One message, line by line, centred on one dimmed panel; returns the height it took. Each
// line is a whole string, so its text ends where the view does.
float DrawMessage(UiBatch& batch, std::span<const std::string_view> lines, float screenWidth, float y, float alpha)
{
    const float lineHeight = batch.LineAdvance(1.0f) * kTextScale;
    float widest = 0.0f;
    for (const std::string_view line : lines) widest = std::max(widest, batch.MeasureText(line.data(), kTextScale));
    const float height = lineHeight * static_cast<float>(lines.size());
    // The panel starts 5 above the text and is 10 taller, so it reaches 5 below. With the 14
    // between messages, 4 pixels stay clear between neighbouring panels.
    batch.FillRect((screenWidth - widest) * 0.5f - kPanelSidePixels, y - kPanelAbovePixels,
                   widest + 2.0f * kPanelSidePixels, height + kPanelExtraHeightPixels,
                   WithAlpha(12, 16, 22, kPanelAlphaShare * alpha));
    for (const std::string_view line : lines) {
        const float width = batch.MeasureText(line.data(), kTextScale);
        batch.DrawText((screenWidth - width) * 0.5f, y, line.data(), WithAlpha(255, 230, 150, alpha), kTextScale);
        y += lineHeight;
    }
    return height;
}

}  // namespace

namespace {

void PushEntry(HudMessageList& list, HudMessage entry)
{
    list.entries.push_back(std::move(entry));
    // Drops from the front, where the oldest entries are, so the newest ones keep their order.
    if (list.entries.size() > kHudMessageLimit)
        list.entries.erase(list.entries.begin(), list.entries.end() - kHudMessageLimit);
}

}  // namespace

void PushHudMessage(HudMessageList& list, std::string text)
{
    PushEntry(list, HudMessage{std::move(text), kHudMessageSeconds, false});
}

void PushShownHudMessage(HudMessageList& list, std::string text)
{
    PushEntry(list, HudMessage{std::move(text), kHudMessageSeconds, true});
}

void PushHudMessageIfAny(HudMessageList& list, std::string text)
{
    if (!text.empty()) PushHudMessage(list, std::move(text));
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
    // Full opacity until the fade time is reached, then linear: 0.4 s left of 0.8 gives 0.5.
    return remainingSeconds < kHudMessageFadeSeconds ? remainingSeconds / kHudMessageFadeSeconds : 1.0f;
}

void DrawHudMessages(const HudMessageList& list, const HudMessageLayout& layout, UiBatch& batch)
{
    float y = layout.screenHeight * kFirstLineOfScreen + (layout.levelBannerShowing ? kLevelBannerDropPixels : 0.0f);
    // Leaves room on both sides for the panel's padding and the screen margin: a width of 1000
    // gives 1000 - 2 * (12 + 24) = 928 for text.
    const float limit = layout.screenWidth - 2.0f * (kPanelSidePixels + kScreenMarginPixels);
    for (const HudMessage& entry : list.entries) {
        // The optional lets the scope start conditionally yet last until the end of this
        // iteration, covering both the measuring and the drawing of the entry.
        std::optional<NoTranslationScope> translatedAlready;
        if (entry.asShown) translatedAlready.emplace();
        const float alpha = HudMessageOpacity(entry.remainingSeconds);
        if (batch.MeasureText(entry.text.c_str(), kTextScale) <= limit) {
            const std::string_view whole[] = {entry.text};
            y += DrawMessage(batch, whole, layout.screenWidth, y, alpha) + kLineGapPixels;
            continue;
        }
        // Too wide for the screen: its translation breaks into lines, each drawn as it stands.
        const std::string shown = TranslateString(entry.text);
        // Opened only after the whole text is translated, so the wrapped pieces are not looked up
        // as texts of their own.
        const NoTranslationScope asShown;
        const std::vector<std::string> lines = WrappedLines(batch, shown, limit);
        // The views point into the strings of lines, which must stay alive and unchanged until
        // DrawMessage returns.
        const std::vector<std::string_view> views(lines.begin(), lines.end());
        y += DrawMessage(batch, views, layout.screenWidth, y, alpha) + kLineGapPixels;
    }
}
