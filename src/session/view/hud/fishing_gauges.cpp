/*
 * Draws the gauge that goes with the current fishing state and supplies the matching hint line.
 * Both public functions switch on fishing.state separately: waiting has a hint but no gauge, a
 * bite has a gauge but no hint, and charging and the fight have both. In the fight gauge 0 is the
 * bottom of the track and 1 the top, so positions are flipped because y grows downwards.
 */
#include "session/view/hud/fishing_gauges.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "render/ui_batch.h"

namespace {

void DrawPowerBar(UiBatch& batch, float cx, float cy, float charge)
{
    batch.FillRect(cx - 70.0f, cy + 40.0f, 140.0f, 10.0f, PackRgba(10, 12, 18, 200));
    batch.FillRect(cx - 70.0f, cy + 40.0f, 140.0f * std::clamp(charge, 0.0f, 1.0f), 10.0f, PackRgba(120, 200, 255, 255));
}

void DrawBiteCall(UiBatch& batch, float cx, float cy, const FishingHintKeys& keys, float realTime)
{
    const std::string text = "¡Pica! " + keys.useBite;
    constexpr float kScale = 1.6f;
    // Alpha swings between 145 and 255 nearly three times a second, so the call flickers without
    // vanishing.
    const float alpha = std::clamp(200.0f + 55.0f * std::sin(18.0f * realTime), 0.0f, 255.0f);
    const float w = batch.MeasureText(text.c_str(), kScale);
    const float h = batch.LineAdvance(kScale);
    batch.DrawText(cx - w * 0.5f, cy - 70.0f - h * 0.5f, text.c_str(), PackRgba(255, 230, 90, static_cast<int>(alpha)),
                   kScale);
}

void DrawFightGauge(UiBatch& batch, float cx, float cy, const game::FishFight& fight, const game::FishingRules& rules)
{
    const float x = cx + kFightGaugeRight;
    const float y = cy - kFightGaugeUp;
    const float H = kFightGaugeHeight;
    batch.FillRect(x - 4.0f, y - 4.0f, 50.0f, H + 8.0f, PackRgba(10, 14, 22, 210));
    batch.FillRect(x, y, 28.0f, H, PackRgba(30, 60, 90, 230));
    // The top of the track, where holding too long breaks the line.
    batch.FillRect(x, y, 28.0f, std::max(6.0f, (1.0f - rules.snapAbove) * H), PackRgba(200, 60, 60, 160));
    const float size = fight.zoneSize * H;
    // Centred on zonePos, then kept inside the track: a zone of 0.2 is 52 units high and at
    // position 1 would start 26 above the top, so it is held at y. std::clamp needs its low bound
    // not above the high one, hence zoneSize must not exceed 1.
    const float barY = std::clamp((1.0f - fight.zonePos) * H + y - size * 0.5f, y, y + H - size);
    const bool onFish = std::fabs(fight.fishPos - fight.zonePos) <= fight.zoneSize * 0.5f;
    // A snapSeconds of 0 or less shows no strain instead of dividing by it.
    const float strain = rules.snapSeconds > 0.0f ? fight.strainTimer / rules.snapSeconds : 0.0f;
    const int t = static_cast<int>(200.0f * std::clamp(strain, 0.0f, 1.0f));
    // Off the fish, strain shifts the colour towards red: at full strain t is 200, giving 245 red
    // and 100 green. On the fish the bar stays green whatever the strain.
    const std::uint32_t barColour = onFish ? PackRgba(90, 220, 110, 200) : PackRgba(220 + t / 8, 200 - t / 2, 80, 190);
    batch.FillRect(x, barY, 28.0f, size, barColour);
    batch.FillRect(x + 6.0f, (1.0f - fight.fishPos) * H + y - 5.0f, 16.0f, 10.0f, PackRgba(255, 170, 60, 255));
    batch.FillRect(x + 34.0f, y, 10.0f, H, PackRgba(20, 24, 30, 230));
    // The progress column fills from the bottom: 0.25 is 65 units high and starts 195 below the
    // top.
    const float filled = std::clamp(fight.progress, 0.0f, 1.0f) * H;
    batch.FillRect(x + 34.0f, y + H - filled, 10.0f, filled, PackRgba(120, 230, 120, 255));
}

}  // namespace

std::string FishingHintLine(const FishingState& fishing, const FishingHintKeys& keys)
{
    switch (fishing.state) {
    case kFishingCharging:
        return "Suelta para lanzar";
    case kFishingWaiting:
        return "Esperando a que pique · " + keys.attack + ": recoger";
    case kFishingFight:
        return "Mantén " + keys.useHold + " para tensar: sigue al pez";
    // The bite falls here too, since DrawBiteCall already names the key to press.
    default:
        return {};
    }
}

void DrawFishingGauges(UiBatch& batch, float cx, float cy, const FishingState& fishing,
                       const game::FishingRules& rules, const FishingHintKeys& keys, float realTime)
{
    switch (fishing.state) {
    case kFishingCharging:
        DrawPowerBar(batch, cx, cy, fishing.charge);
        break;
    case kFishingBite:
        DrawBiteCall(batch, cx, cy, keys, realTime);
        break;
    case kFishingFight:
        DrawFightGauge(batch, cx, cy, fishing.fight, rules);
        break;
    default:
        break;
    }
}
