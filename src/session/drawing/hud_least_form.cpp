/*
 * Queues the crosshair, the mining bar and the status line as rectangles and text in a UI batch.
 * The session entry point gathers its values into a HudLeastForm, turning window pixels into UI
 * units, and the drawing below it works from that struct alone. Each piece queues its dark backing
 * before its foreground.
 */
#include "session/drawing/hud_least_form.h"

#include <string>

#include "core/translation.h"
#include "core/vector_math.h"
#include "platform/app_window.h"
#include "render/ui_batch.h"
#include "session/game_session.h"

namespace {

// The common palette of the HUD and its panels.
constexpr std::uint32_t kPanelFill = PackRgba(18, 22, 28, 205);
constexpr std::uint32_t kOutline = PackRgba(120, 136, 152, 230);
constexpr std::uint32_t kHighlight = PackRgba(124, 255, 0, 255);
constexpr std::uint32_t kGoldText = PackRgba(240, 200, 40, 255);
constexpr std::uint32_t kDarkBox = PackRgba(12, 15, 20, 200);
constexpr std::uint32_t kCrosshair = PackRgba(240, 240, 240, 220);

constexpr float kCrossArm = 7.0f;  // units from the centre
constexpr float kCrossThickness = 2.0f;
constexpr float kOutlineWidth = 1.0f;
constexpr float kBarWidth = 60.0f;
constexpr float kBarHeight = 6.0f;
constexpr float kBarBelowCentre = 16.0f;
constexpr float kStatusAboveBottom = 96.0f;
constexpr float kStatusPadding = 6.0f;
constexpr float kTextScale = 1.0f;

void DrawCrosshair(float cx, float cy, UiBatch& batch)
{
    const float half = kCrossThickness * 0.5f;
    // Both dark bars go in before either light one, so the second dark bar cannot cover the first
    // light bar at the centre. Each is one outline width larger on every side: 2 * (7 + 1) = 16
    // long and 2 + 2 = 4 thick, against 14 by 2.
    batch.FillRect(cx - kCrossArm - kOutlineWidth, cy - half - kOutlineWidth, 2.0f * (kCrossArm + kOutlineWidth),
                   kCrossThickness + 2.0f * kOutlineWidth, kDarkBox);
    batch.FillRect(cx - half - kOutlineWidth, cy - kCrossArm - kOutlineWidth, kCrossThickness + 2.0f * kOutlineWidth,
                   2.0f * (kCrossArm + kOutlineWidth), kDarkBox);
    batch.FillRect(cx - kCrossArm, cy - half, 2.0f * kCrossArm, kCrossThickness, kCrosshair);
    batch.FillRect(cx - half, cy - kCrossArm, kCrossThickness, 2.0f * kCrossArm, kCrosshair);
}

void DrawMiningBar(float cx, float cy, float progress, UiBatch& batch)
{
    const float x = cx - kBarWidth * 0.5f;
    // The bar starts 16 units below the centre, clear of the crosshair, whose outlined arm ends at
    // 8.
    const float y = cy + kBarBelowCentre;
    batch.FillRect(x, y, kBarWidth, kBarHeight, kDarkBox);
    // The fill is not clamped, so progress must lie in 0..1: 0.25 fills 15 of the 60 units.
    batch.FillRect(x, y, kBarWidth * progress, kBarHeight, kHighlight);
    batch.DrawRectOutline(x, y, kBarWidth, kBarHeight, kOutlineWidth, kOutline);
}

void DrawStatusLine(const HudLeastForm& hud, UiBatch& batch)
{
    // A string_view need not end in a zero, while the text calls below are given a C string, hence
    // the copy.
    const std::string text(hud.statusText);
    const float width = batch.MeasureText(text.c_str(), kTextScale);
    const float height = batch.LineAdvance(kTextScale);
    // Centres the text itself; the padding only grows the box outwards. A 200-unit line on a
    // 960-unit screen starts at 380.
    const float x = (hud.screenWidth - width) * 0.5f;
    const float y = hud.screenHeight - kStatusAboveBottom;
    batch.FillRect(x - kStatusPadding, y - kStatusPadding, width + 2.0f * kStatusPadding, height + 2.0f * kStatusPadding,
                   kPanelFill);
    batch.DrawRectOutline(x - kStatusPadding, y - kStatusPadding, width + 2.0f * kStatusPadding,
                          height + 2.0f * kStatusPadding, kOutlineWidth, kOutline);
    batch.DrawTextShadowed(x, y, text.c_str(), kGoldText, kTextScale);
}

}  // namespace

float MiningProgress(std::uint32_t hits, std::uint32_t hitsNeeded)
{
    // The zero test on hitsNeeded also guards the division. 3 hits of 4 give 0.75, while 4 of 4
    // give 0, which hides the bar.
    if (hits == 0 || hitsNeeded == 0 || hits >= hitsNeeded)
        return 0.0f;
    return static_cast<float>(hits) / static_cast<float>(hitsNeeded);
}

void DrawHudLeastForm(const HudLeastForm& hud, UiBatch& batch)
{
    const float cx = hud.screenWidth * 0.5f;
    const float cy = hud.screenHeight * 0.5f;
    DrawCrosshair(cx, cy, batch);
    if (hud.miningProgress > 0.0f)
        DrawMiningBar(cx, cy, hud.miningProgress, batch);
    if (hud.statusSeconds > 0.0f && !hud.statusText.empty())
        DrawStatusLine(hud, batch);
}

void DrawSessionHudLeastForm(GameSession& session)
{
    UiBatch* batch = session.app.uiBatch;
    if (batch == nullptr || session.window == nullptr)
        return;
    const float scale = platform::UiScaleOf(*session.window);
    // hud.statusText only views this string, so it must stay alive until the drawing call returns.
    const std::string status = TranslateString(session.panels.statusText);
    HudLeastForm hud;
    // Layout is in UI units: a window 1920 pixels wide at scale 2 counts as 960.
    hud.screenWidth = static_cast<float>(session.window->Width()) / scale;
    hud.screenHeight = static_cast<float>(session.window->Height()) / scale;
    hud.miningProgress = MiningProgress(session.hand.mineHits, session.hand.mineHitsNeeded);
    hud.statusText = status;
    hud.statusSeconds = session.panels.statusTimer;
    DrawHudLeastForm(hud, *batch);
}
