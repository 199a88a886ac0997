/*
 * Draws a box of wrapped text with a small tail over each speaker that ProjectSpeaker can place
 * within range. Distance and remaining time become one opacity, which scales the alpha of fill,
 * outline and text together. The box is laid out from the measured lines, then kept inside the
 * screen's sides, and the tail is placed last because it depends on where the box ended up.
 */
#include "session/view/chat/speech_bubble_drawing.h"

#include <algorithm>

#include "core/translation.h"
#include "render/ui_batch.h"
#include "screens/panel_look.h"

namespace {

constexpr float kBubbleRise = 0.5f;  // blocks over the speaker's point
constexpr float kEdgeGap = 4.0f;
constexpr float kHighestTop = 40.0f;
constexpr float kTailInset = 10.0f;

// The fill is a little more transparent than the outline and text, which take `alpha` whole.
std::uint32_t Fill(int alpha) { return PackRgba(250, 246, 232, static_cast<int>(static_cast<float>(alpha) * 0.92f)); }

void DrawBubble(UiBatch& batch, const SpeechBubble& bubble, float distance, float sx, float sy, float screenWidth)
{
    const int alpha = static_cast<int>(SpeechBubbleOpacity(bubble, distance) * 255.0f);
    const float step = screens::PanelLineStep(batch);
    const std::vector<std::string> lines = screens::WrapPanelText(batch, bubble.text, kBubbleWrapWidth, 1.0f);
    float widest = 0.0f;
    for (const std::string& line : lines)
        widest = std::max(widest, batch.MeasureText(line.c_str(), 1.0f));
    const float width = widest + 20.0f;
    const float height = static_cast<float>(lines.size()) * step + 12.0f;
    float left = sx - width / 2.0f;
    if (screenWidth - width - kEdgeGap < left)
        left = screenWidth - width - kEdgeGap;
    else if (left < kEdgeGap)
        left = kEdgeGap;
    // The box ends 10 above the point and the tail takes 8 of that, leaving a gap of 2. A speaker
    // high on the screen gets the box at 40 instead, even if it then covers the point.
    const float top = std::max(sy - height - 10.0f, kHighestTop);
    const std::uint32_t fill = Fill(alpha);
    batch.FillRect(left, top, width, height, fill);
    batch.DrawRectOutline(left, top, width, height, 1.5f, PackRgba(70, 58, 40, alpha));
    // The tail follows the speaker, but never out of the box's corners.
    float tail = sx;
    if (tail > left + width - kTailInset)
        tail = left + width - kTailInset;
    // `width` is at least 20, so the two tail limits never cross, even for a box without text.
    if (tail < left + kTailInset)
        tail = left + kTailInset;
    batch.FillRect(tail - 4.0f, top + height, 8.0f, 4.0f, fill);
    batch.FillRect(tail - 2.0f, top + height + 4.0f, 4.0f, 4.0f, fill);
    const std::uint32_t ink = PackRgba(40, 32, 22, alpha);
    for (std::size_t i = 0; i < lines.size(); ++i)
        batch.DrawText(left + 10.0f, top + 6.0f + static_cast<float>(i) * step, lines[i].c_str(), ink, 1.0f);
}

}  // namespace

float SpeechBubbleOpacity(const SpeechBubble& bubble, float distance)
{
    const float near = 1.0f - std::clamp((distance - 18.0f) / 10.0f, 0.0f, 0.6f);
    // `seconds` is the time left, not the age. At the start this gives 0.2, and 0.16 s later 0.16
    // / 0.2 + 0.2 = 1.
    const float fadeIn = (bubble.totalSeconds - bubble.seconds) / 0.2f + 0.2f;
    const float time = std::min(1.0f, std::min(2.0f * bubble.seconds, fadeIn));
    return std::clamp(near * time, 0.0f, 1.0f);
}

void DrawSpeechBubbles(const std::vector<SpeechBubble>& bubbles, UiBatch& batch, const OverHeadView& view)
{
    // What players say is drawn as they said it.
    const NoTranslationScope asItStands;
    for (const SpeechBubble& bubble : bubbles) {
        float distance = 0.0f;
        float sx = 0.0f;
        float sy = 0.0f;
        if (ProjectSpeaker(view, bubble.slot, kBubbleRise, kBubbleFarthest, distance, sx, sy))
            DrawBubble(batch, bubble, distance, sx, sy, view.width);
    }
}
