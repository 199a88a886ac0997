#include "session/view/hud/hud_vitals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/item_definition.h"
#include "content/item_stack.h"
#include "core/translation.h"
#include "core/vector_math.h"
#include "render/ui_batch.h"
#include "rules/rarity_rules.h"
#include "session/view/hud/hud_pieces.h"
#include "session/state/hud/hud_state.h"
#include "session/view/hud/interface_palette.h"

namespace {

constexpr std::uint32_t kHealthHigh = PackRgba(96, 208, 72, 255);
constexpr std::uint32_t kHealthMiddle = PackRgba(232, 188, 48, 255);
constexpr std::uint32_t kHealthLow = PackRgba(224, 64, 52, 255);
constexpr std::uint32_t kMana = PackRgba(70, 130, 245, 255);
constexpr std::uint32_t kStamina = PackRgba(60, 200, 140, 255);
constexpr std::uint32_t kStaminaExhausted = PackRgba(235, 140, 50, 255);
constexpr std::uint32_t kBubbleEmpty = PackRgba(70, 110, 140, 120);
constexpr std::uint32_t kBubbleFill = PackRgba(110, 190, 245, 230);
constexpr std::uint32_t kBubbleShine = PackRgba(235, 250, 255, 255);
constexpr std::uint32_t kBubbleEdge = PackRgba(30, 80, 120, 255);
constexpr std::uint32_t kNoAir = PackRgba(255, 90, 80, 255);
constexpr std::uint32_t kExperience = PackRgba(120, 170, 255, 255);
constexpr std::uint32_t kLevelText = PackRgba(160, 200, 255, 255);
constexpr std::uint32_t kExperienceText = PackRgba(160, 180, 210, 255);
constexpr std::uint32_t kTitleText = PackRgba(255, 210, 90, 255);
constexpr std::uint32_t kCrosshair = PackRgba(255, 255, 255, 255);
constexpr std::uint32_t kBreakBack = PackRgba(0, 0, 0, 150);
constexpr std::uint32_t kBreakFill = PackRgba(235, 220, 170, 230);

constexpr float kHealthHeight = 10.0f;
// Mana and stamina split the hotbar width around a 6-unit gap: (428 - 6) / 2 = 211 each.
constexpr float kSmallBarWidth = (kHotbarWidth - 6.0f) / 2.0f;
constexpr float kSmallBarHeight = 5.0f;
// DrawBreath also multiplies the air fraction by a literal 10, so a different count means changing
// both.
constexpr int kBubbles = 10;
constexpr float kBubbleStep = 13.0f;
constexpr float kBubbleSide = 10.0f;
constexpr float kXpNoticeFadeSeconds = 0.6f;
constexpr float kTextGapLeft = 10.0f;

struct StatusChip {
    const char* name;
    std::uint32_t colour;
};

// Returns the x for the first status chip: the text starts 8 after the bar, and 8 more are left
// free after its measured width.
float DrawHealth(UiBatch& batch, const HudVitalsView& view, float left, float barY)
{
    // A maximum of zero counts as an empty bar instead of dividing by it. The thresholds are
    // strict, so exactly half is already the middle colour and exactly a quarter the low one.
    const float share = view.maxHealth > 0.0f ? view.health / view.maxHealth : 0.0f;
    const std::uint32_t colour = share > 0.5f ? kHealthHigh : share > 0.25f ? kHealthMiddle : kHealthLow;
    DrawFillBar(batch, left, barY, kHotbarWidth, kHealthHeight, view.health, view.maxHealth, colour);
    batch.DrawRectOutline(left, barY, kHotbarWidth, kHealthHeight, 1.0f, palette::kOutline);
    const std::string text = HealthText(view.health, view.maxHealth);
    const float textY = barY + (kHealthHeight - batch.LineAdvance(1.0f)) * 0.5f;
    batch.DrawTextShadowed(left + kHotbarWidth + 8.0f, textY, text.c_str(), palette::kWhite, 1.0f);
    return left + kHotbarWidth + 16.0f + batch.MeasureText(text.c_str(), 1.0f);
}

// Each drawn chip moves x on for the next, so a timer that is not running leaves no hole. The last
// chip drops the returned x because nothing follows it.
void DrawStatusChips(UiBatch& batch, const StatusTimers& status, float x, float barY)
{
    if (status.damageOverTimeSeconds > 0.0f) {
        const StatusChip chip = status.damageOverTimeKind == 1   ? StatusChip{"Ardiendo", PackRgba(255, 150, 60, 255)}
                                : status.damageOverTimeKind == 5 ? StatusChip{"Envenenado", PackRgba(150, 220, 70, 255)}
                                                                 : StatusChip{"Sangrando", PackRgba(230, 70, 70, 255)};
        x = DrawTimerText(batch, x, barY, chip.name, status.damageOverTimeSeconds, chip.colour);
    }
    // This timer is separate from damage over time of kind 5, although both use the same word and
    // colour.
    if (status.poisonSeconds > 0.0f)
        x = DrawTimerText(batch, x, barY, "Envenenado", status.poisonSeconds, PackRgba(150, 220, 70, 255));
    if (status.stunSeconds > 0.0f)
        x = DrawTimerText(batch, x, barY, "Aturdido", status.stunSeconds, PackRgba(250, 230, 110, 255));
    if (status.slowSeconds > 0.0f)
        DrawTimerText(batch, x, barY, "Ralentizado", status.slowSeconds, PackRgba(130, 190, 255, 255));
}

void DrawBreath(UiBatch& batch, const HudVitalsView& view, float left, float barY)
{
    // The row stays after surfacing until the air has refilled. The 0.01 margin stops a tiny
    // rounding remainder from keeping it on screen.
    if (view.dead || !(view.submerged || view.air < view.maxAir - 0.01f))
        return;
    const float fraction = view.maxAir > 0.0f ? view.air / view.maxAir : 1.0f;
    const float y = barY - 22.0f;
    for (int i = 0; i < kBubbles; ++i) {
        // The row is aligned right: the first bubble starts at 428 - 130 + 3 = 301 and the tenth
        // at 418, so it ends flush with the hotbar.
        const float x = left + kHotbarWidth - static_cast<float>(kBubbles - i) * kBubbleStep + 3.0f;
        // Each bubble holds a tenth of the air. At 0.37 the scaled value is 3.7: bubbles 0 to 2
        // are full, bubble 3 is at 0.7 and the rest are bare outlines.
        const float f = std::clamp(fraction * 10.0f - static_cast<float>(i), 0.0f, 1.0f);
        if (f <= 0.0f) {
            batch.DrawRectOutline(x, y, kBubbleSide, kBubbleSide, 1.0f, kBubbleEmpty);
            continue;
        }
        // A partly filled bubble shrinks towards its centre but never below 0.45 of full size. At
        // f = 0.7 the side is 8.35 and the inset 0.825.
        const float side = (0.55f * f + 0.45f) * kBubbleSide;
        const float inset = (kBubbleSide - side) * 0.5f;
        batch.FillRect(x + inset, y + inset, side, side, kBubbleFill);
        const float shine = std::min(1.0f, 0.3f * side);
        batch.FillRect(x + inset + 2.0f, y + inset + 2.0f, shine, shine, kBubbleShine);
        batch.DrawRectOutline(x + inset, y + inset, side, side, 1.0f, kBubbleEdge);
    }
    // The warning shows for the first quarter second of every half second of real time.
    if (view.air <= 0.0f && std::fmod(view.realTime, 0.5) < 0.25)
        DrawRightAlignedText(batch, left + kHotbarWidth, y - batch.LineAdvance(1.0f) - 2.0f, "¡Sin aire!", kNoAir, 1.0f);
}

// Also runs the experience notice's timer down, so it must be called once per frame; a second call
// would shorten the notice.
void DrawExperience(UiBatch& batch, const HudVitalsView& view, SessionHud& hud, float frameSeconds, float left,
                    float top, float barY)
{
    // Zero needed means the maximum level, which fills the bar and avoids the division. The ratio
    // is taken in double because the counters are 64-bit, and is capped so the fill cannot pass
    // the hotbar.
    const float share = view.experienceToNext == 0
                            ? 1.0f
                            : std::min(1.0f, static_cast<float>(static_cast<double>(view.experience) /
                                                                 static_cast<double>(view.experienceToNext)));
    batch.FillRect(left, top - 6.0f, kHotbarWidth, 4.0f, palette::kDarkBox);
    batch.FillRect(left, top - 6.0f, kHotbarWidth * share, 4.0f, kExperience);

    // The level, experience, title and gain texts all end on this edge, 10 left of the hotbar, and
    // grow leftwards.
    const float right = left - kTextGapLeft;
    const float line = batch.LineAdvance(1.0f);
    char text[96];
    std::snprintf(text, sizeof(text), "Nv %d", view.level);
    DrawRightAlignedText(batch, right, barY - 1.0f, text, kLevelText, 1.3f);
    if (view.experienceToNext == 0)
        DrawRightAlignedText(batch, right, barY + line + 4.0f, "nivel máximo", kExperienceText, 1.0f);
    else {
        std::snprintf(text, sizeof(text), "%llu / %llu EXP", static_cast<unsigned long long>(view.experience),
                      static_cast<unsigned long long>(view.experienceToNext));
        DrawRightAlignedText(batch, right, barY + line + 4.0f, text, kExperienceText, 1.0f);
    }
    if (!view.title.empty()) {
        const std::string title = "«" + view.title + "»";
        DrawRightAlignedText(batch, right, barY + 2.1f * line + 6.0f, title.c_str(), kTitleText, 0.85f);
    }
    if (hud.xpGainTimer > 0.0f) {
        hud.xpGainTimer -= frameSeconds;
        // Opaque until the last 0.6 seconds, then fading: with 0.3 left, alpha is about 127. The
        // inner max keeps alpha at 0 on the frame where the timer passes below zero.
        const int alpha = static_cast<int>(std::min(1.0f, std::max(0.0f, hud.xpGainTimer) / kXpNoticeFadeSeconds) * 255.0f);
        std::snprintf(text, sizeof(text), "+%llu EXP", static_cast<unsigned long long>(hud.xpGainShown));
        DrawRightAlignedText(batch, right, barY - line - 6.0f, text, PackRgba(160, 210, 255, alpha), 1.0f);
        // The amount is cleared together with the timer, so no old gain is left in the state once
        // the notice ends.
        if (hud.xpGainTimer <= 0.0f)
            hud.xpGainShown = 0;
    }
}

void DrawHeldName(UiBatch& batch, const HudVitalsView& view, float top)
{
    if (view.heldItem == nullptr)
        return;
    // An item may be held without a stack; it then counts as level 0 and gets no "+N" suffix.
    const std::uint8_t level = view.heldStack != nullptr ? view.heldStack->level : 0;
    std::string name = TranslateString(view.heldItem->name);
    if (level > 0)
        name += " +" + std::to_string(level);
    // The upgrade level sets the default colour; a rarity colour replaces it only when there is a
    // stack, a rule table and RarityColour reports success.
    std::uint32_t colour = UpgradeLevelColour(level);
    std::uint32_t rarity = 0;
    if (view.heldStack != nullptr && view.slotLook.rarity != nullptr &&
        RarityColour(*view.slotLook.rarity, view.heldStack->rarity, 255, rarity))
        colour = rarity;
    const NoTranslationScope untranslated;  // the name is translated already
    // The line ends 32 above the hotbar, clear of the mana and stamina bars, whose tops are 18 + 8
    // = 26 above it.
    DrawCentredText(batch, view.screenWidth, top - batch.LineAdvance(1.0f) - 32.0f, name.c_str(), colour, 1.0f);
}

}  // namespace

// On a 1280 by 720 screen this gives left = (1280 - 428) / 2 = 426 and top = 720 - 60 = 660.
HotbarOrigin HotbarOriginFor(float screenWidth, float screenHeight)
{
    return {(screenWidth - kHotbarWidth) * 0.5f, screenHeight - kHotbarAboveBottom};
}

std::string HealthText(float health, float maxHealth)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.0f / %.0f", static_cast<double>(std::max(0.0f, std::ceil(health - 0.01f))),
                  static_cast<double>(std::ceil(maxHealth - 0.01f)));
    return text;
}

void DrawHotbarAndVitals(UiBatch& batch, const HudVitalsView& view, SessionHud& hud, float frameSeconds)
{
    const HotbarOrigin origin = HotbarOriginFor(view.screenWidth, view.screenHeight);
    const float left = origin.left;
    const float top = origin.top;
    const float barY = top - 18.0f;
    // Stands in for null hotbar entries so that their slots are still drawn. It is declared
    // outside the loop because the reference below binds to it without a copy.
    const game::ItemStack empty;
    for (std::size_t i = 0; i < kHotbarSlots; ++i) {
        const game::ItemStack& stack = view.hotbar[i] != nullptr ? *view.hotbar[i] : empty;
        DrawItemSlot(batch, view.slotLook, left + kHotbarPitch * static_cast<float>(i), top, stack,
                     i == view.selectedSlot);
    }
    const float chipsX = DrawHealth(batch, view, left, barY);
    DrawStatusChips(batch, view.status, chipsX, barY);
    DrawFillBar(batch, left, barY - 8.0f, kSmallBarWidth, kSmallBarHeight, view.mana, view.maxMana, kMana);
    DrawFillBar(batch, left + kSmallBarWidth + 6.0f, barY - 8.0f, kSmallBarWidth, kSmallBarHeight, view.stamina,
                view.maxStamina, view.exhausted ? kStaminaExhausted : kStamina);
    DrawBreath(batch, view, left, barY);
    DrawExperience(batch, view, hud, frameSeconds, left, top, barY);
    DrawHeldName(batch, view, top);
}

void DrawCrosshairAndBreaking(UiBatch& batch, float screenWidth, float screenHeight, std::uint32_t mineHits,
                              std::uint32_t mineHitsNeeded)
{
    const float cx = screenWidth * 0.5f;
    const float cy = screenHeight * 0.5f;
    batch.FillRect(cx - 9.0f, cy - 1.0f, 18.0f, 2.0f, kCrosshair);
    batch.FillRect(cx - 1.0f, cy - 9.0f, 2.0f, 18.0f, kCrosshair);
    // Blocks that break in one hit get no bar, and this test also keeps a zero count out of the
    // division below.
    if (mineHits == 0 || mineHitsNeeded < 2)
        return;
    // Three hits of four give 0.75, a fill 30 wide out of 40. The cap holds the fill inside its
    // backing, which shows one unit on each side.
    const float share = std::min(1.0f, static_cast<float>(mineHits) / static_cast<float>(mineHitsNeeded));
    batch.FillRect(cx - 21.0f, cy + 13.0f, 42.0f, 6.0f, kBreakBack);
    batch.FillRect(cx - 20.0f, cy + 14.0f, 40.0f * share, 4.0f, kBreakFill);
}
