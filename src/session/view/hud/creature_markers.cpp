/*
 * Draws the HUD pieces tied to creatures and players straight into the UiBatch, from plain view
 * structs and without keeping state between frames. The pieces anchored in the world first project
 * their point and draw nothing when that fails, while the pet panel and the boss bar are laid out
 * from the hotbar and the screen width. Bars are issued from back to front: backing, fill,
 * outline. Text that must stay as it is gets measured and drawn under a NoTranslationScope.
 */
#include "session/view/hud/creature_markers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/translation.h"
#include "render/ui_batch.h"

namespace {

constexpr std::uint32_t kLockColour = PackRgba(255, 90, 70, 255);
constexpr float kLockBox = 22.0f;
constexpr float kLockThickness = 2.0f;
constexpr float kLockDot = 4.0f;

constexpr float kPetBarWidth = 150.0f;
constexpr float kPetBarHeight = 7.0f;
// The bar's own width plus a gap of 70, so the bar ends 70 units short of the hotbar unless the
// panel is held at the screen's left edge.
constexpr float kPetPanelLeftOfHotbar = 150.0f + 70.0f;
constexpr float kPetPanelAboveHotbar = 50.0f;
constexpr std::uint32_t kPetText = PackRgba(140, 230, 120, 255);
constexpr std::uint32_t kPetTextOut = PackRgba(200, 200, 200, 255);
constexpr std::uint32_t kPetFill = PackRgba(96, 208, 72, 255);
constexpr std::uint32_t kPetFillOut = PackRgba(120, 120, 120, 255);
constexpr std::uint32_t kPetBack = PackRgba(12, 15, 20, 200);
constexpr std::uint32_t kPetOutline = PackRgba(120, 136, 152, 230);
constexpr std::uint32_t kStoredPetText = PackRgba(170, 200, 170, 255);

constexpr std::uint32_t kHeartColour = PackRgba(255, 110, 160, 255);
constexpr std::uint32_t kBitesColour = PackRgba(255, 200, 220, 255);

constexpr float kBossBarTop = 46.0f;
constexpr float kBossBarHeight = 14.0f;
constexpr float kBossBarMaxWidth = 640.0f;
constexpr float kBossTitleScale = 1.3f;
constexpr float kBossLineTop = 64.0f;
constexpr std::uint32_t kBossTitle = PackRgba(255, 210, 120, 255);
constexpr std::uint32_t kBossTitleShadow = PackRgba(0, 0, 0, 180);
constexpr std::uint32_t kBossBack = PackRgba(12, 10, 14, 220);
constexpr std::uint32_t kBossMark = PackRgba(255, 230, 160, 220);
constexpr std::uint32_t kBossOutline = PackRgba(255, 210, 120, 200);
constexpr std::uint32_t kBossLine = PackRgba(255, 255, 255, 255);
// By phase: the first, the second, the third and later.
constexpr std::uint32_t kPhaseFill[] = {PackRgba(200, 48, 44, 255), PackRgba(226, 96, 36, 255),
                                        PackRgba(170, 40, 150, 255)};

constexpr float kTargetBarWidth = 96.0f;
constexpr float kTargetBarHeight = 7.0f;
constexpr std::uint32_t kTargetBack = PackRgba(12, 15, 20, 210);
constexpr std::uint32_t kTargetFill = PackRgba(224, 64, 52, 255);
constexpr std::uint32_t kTargetOutline = PackRgba(0, 0, 0, 200);
constexpr std::uint32_t kTargetShadow = PackRgba(0, 0, 0, 170);
constexpr std::uint32_t kWhite = PackRgba(255, 255, 255, 255);

// sx and sy are only to be used when this returns true; the callers return at once otherwise.
bool Project(const NameLabelView& view, const Vector3& point, float& sx, float& sy)
{
    return ProjectToScreen(view.viewProjection, point, view.screenWidth, view.screenHeight, sx, sy);
}

// The share of value to maximum in 0..1, none for a maximum of 0 or less.
float FillShare(float value, float maximum)
{
    // Testing the maximum first avoids a division by zero, and the clamp keeps the fill inside its
    // bar when the value is negative or above the maximum.
    return maximum > 0.0f ? std::clamp(value / maximum, 0.0f, 1.0f) : 0.0f;
}

// Rounded up, so a boss a hair above a number shows it; never "-0" for an empty life.
double ShownLife(float value)
{
    // The 0.01 absorbs small float excess: 99.005 shows 99, while 99.02 shows 100. For 0.005 the
    // ceiling is -0.0, which compares equal to 0.0; std::max then returns its first argument, so
    // the 0.0 has to stay first.
    return std::max(0.0, std::ceil(static_cast<double>(value) - 0.01));
}

}  // namespace

void DrawLockOnMarker(UiBatch& batch, const NameLabelView& view, const Vector3& centre)
{
    float sx = 0.0f;
    float sy = 0.0f;
    if (!Project(view, centre, sx, sy)) return;
    batch.DrawRectOutline(sx - kLockBox / 2.0f, sy - kLockBox / 2.0f, kLockBox, kLockBox, kLockThickness, kLockColour);
    batch.FillRect(sx - kLockDot / 2.0f, sy - kLockDot / 2.0f, kLockDot, kLockDot, kLockColour);
}

void DrawNameTags(UiBatch& batch, const NameLabelView& view, std::span<const NameTag> tags)
{
    const NoTranslationScope untranslated;  // a name is the player's own
    for (const NameTag& tag : tags) DrawNameLabel(batch, view, tag.position, tag.name.c_str(), tag.raised);
}

void DrawPetPanel(UiBatch& batch, float hotbarLeft, float hotbarTop, const PetPanelView& pet)
{
    // Never closer than 8 units to the left edge: a hotbar starting at 200 would put the panel at
    // -20, so it goes to 8.
    const float x = std::max(8.0f, hotbarLeft - kPetPanelLeftOfHotbar);
    const float y = hotbarTop - kPetPanelAboveHotbar;
    const float textY = y - batch.LineAdvance(1.0f) - 2.0f;
    if (!pet.active) {
        // A stored pet gets one line of text and no bar, and an active pet hides it altogether.
        if (!pet.stored) return;
        char line[160];
        std::snprintf(line, sizeof(line), "%s  (guardada)  silbato: sacarla", pet.storedName.c_str());
        batch.DrawText(x, textY, line, kStoredPetText, 1.0f);
        return;
    }
    // Knocked out is tested first, so it hides the mounted state if both are set.
    const char* state = pet.knockedOut ? "  (inconsciente)" : pet.mounted ? "  (montado)" : "";
    char line[160];
    std::snprintf(line, sizeof(line), "%s  Nv %d%s", pet.name.c_str(), static_cast<int>(pet.level), state);
    batch.DrawText(x, textY, line, pet.knockedOut ? kPetTextOut : kPetText, 1.0f);
    batch.FillRect(x, y, kPetBarWidth, kPetBarHeight, kPetBack);
    // Inset by 1 unit on each side, so a full bar is 148 wide and 5 high inside the outline.
    batch.FillRect(x + 1.0f, y + 1.0f, (kPetBarWidth - 2.0f) * FillShare(pet.health, pet.maxHealth),
                   kPetBarHeight - 2.0f, pet.knockedOut ? kPetFillOut : kPetFill);
    batch.DrawRectOutline(x, y, kPetBarWidth, kPetBarHeight, 1.0f, kPetOutline);
}

void DrawTamingProgress(UiBatch& batch, const NameLabelView& view, const TamingView& taming)
{
    float sx = 0.0f;
    float sy = 0.0f;
    if (!Project(view, taming.anchor, sx, sy)) return;
    // Swings between 0.85 and 1.15 about every 0.8 s. The heart's sizes and the text's distance
    // below it are all multiples of e, which runs from 4.25 to 5.75, so the shape keeps its
    // proportions.
    const float pulse = 1.0f + 0.15f * std::sin(8.0f * taming.playSeconds);
    const float e = 5.0f * pulse;
    // Two lobes and the point below them.
    batch.FillRect(sx - 1.5f * e, sy - e, 1.4f * e, 1.4f * e, kHeartColour);
    batch.FillRect(sx + 0.1f * e, sy - e, 1.4f * e, 1.4f * e, kHeartColour);
    // Starts 0.2 e above the anchor while the lobes reach 0.4 e below it, so the overlap closes
    // the lower part of the gap between them.
    batch.FillRect(sx - 0.9f * e, sy - 0.2f * e, 1.8f * e, 1.6f * e, kHeartColour);
    char text[48];
    std::snprintf(text, sizeof(text), "%u / %u", taming.bites, taming.needed);
    const NoTranslationScope untranslated;
    batch.DrawText(sx - batch.MeasureText(text, 1.0f) / 2.0f, sy + 1.8f * e, text, kBitesColour, 1.0f);
}

void DrawBossBar(UiBatch& batch, float screenWidth, const BossBarView& boss)
{
    // At most half the screen: a width of 1000 gives a bar of 500 starting at 250, and from 1280
    // on it stays at 640.
    const float barWidth = std::min(kBossBarMaxWidth, screenWidth / 2.0f);
    const float barLeft = (screenWidth - barWidth) / 2.0f;
    {
        // The title has a block of its own so that its NoTranslationScope ends before the line
        // under the bar is passed to TranslateText.
        const std::string title = boss.epithet.empty() ? boss.name : boss.name + ", " + boss.epithet;
        const NoTranslationScope untranslated;  // the species' texts are already in the player's language
        const float width = batch.MeasureText(title.c_str(), kBossTitleScale);
        // Measured upwards from the bar, so the scaled title line ends 6 units above it whatever
        // the font's line height.
        const float titleTop = kBossBarTop - kBossTitleScale * batch.LineAdvance(1.0f) - 6.0f;
        batch.DrawText((screenWidth - width) / 2.0f + 1.0f, titleTop + 1.0f, title.c_str(), kBossTitleShadow,
                       kBossTitleScale);
        batch.DrawText((screenWidth - width) / 2.0f, titleTop, title.c_str(), kBossTitle, kBossTitleScale);
    }
    // The width left after a border of 2 units on each side. The fill and the phase marks must
    // both use it, or the fill would not meet a mark at that phase's health share.
    const float inner = barWidth - 4.0f;
    batch.FillRect(barLeft, kBossBarTop, barWidth, kBossBarHeight, kBossBack);
    // Phases past the last colour keep it: phase 5 uses index 2.
    const std::size_t phaseColour = std::min<std::size_t>(boss.phase, std::size(kPhaseFill) - 1);
    batch.FillRect(barLeft + 2.0f, kBossBarTop + 2.0f, inner * FillShare(boss.health, boss.maxHealth),
                   kBossBarHeight - 4.0f, kPhaseFill[phaseColour]);
    // Each mark is 2 wide and centred on its share: for 0.5 on a 640 bar it starts at 2 + 318 - 1
    // = 319. It sticks out 2 units above and below the bar.
    for (const game::BossPhase& phase : boss.phases)
        batch.FillRect(barLeft + 2.0f + inner * phase.below - 1.0f, kBossBarTop - 2.0f, 2.0f, 18.0f, kBossMark);
    batch.DrawRectOutline(barLeft, kBossBarTop, barWidth, kBossBarHeight, 1.0f, kBossOutline);
    char line[160];
    // boss.phase counts from 0 and each threshold adds one phase to the opening one, so phase 0
    // with two thresholds reads "Fase 1 de 3".
    std::snprintf(line, sizeof(line), "Nv %d  ·  Fase %u de %u  ·  %.0f / %.0f", static_cast<int>(boss.level),
                  boss.phase + 1u, static_cast<unsigned>(boss.phases.size()) + 1u,
                  ShownLife(boss.health), ShownLife(boss.maxHealth));
    // The finished line is translated before the scope opens, and the result is both measured and
    // drawn, so the centring matches the words shown.
    const char* shown = TranslateText(line);
    const NoTranslationScope untranslated;
    batch.DrawText((screenWidth - batch.MeasureText(shown, 1.0f)) / 2.0f, kBossLineTop, shown, kBossLine, 1.0f);
}

void DrawTargetBar(UiBatch& batch, const NameLabelView& view, const TargetBarView& target)
{
    float sx = 0.0f;
    float sy = 0.0f;
    if (!Project(view, target.anchor, sx, sy)) return;
    std::string text = target.name;
    // Only the level part is translated, on its own, before the scope below opens; the name is
    // joined to it untouched.
    if (!target.passive) text += "  " + TranslateString("Nv " + std::to_string(target.level));
    const std::uint32_t colour = target.passive ? kWhite : target.levelColour;
    const NoTranslationScope untranslated;  // the species' name is already in the player's language
    const float x = sx - batch.MeasureText(text.c_str(), 1.0f) / 2.0f;
    // The projected point is the top of the bar, and the text line ends 6 units above it.
    const float y = sy - batch.LineAdvance(1.0f) - 6.0f;
    batch.DrawText(x + 1.0f, y + 1.0f, text.c_str(), kTargetShadow, 1.0f);
    batch.DrawText(x, y, text.c_str(), colour, 1.0f);
    const float left = sx - kTargetBarWidth / 2.0f;
    batch.FillRect(left, sy, kTargetBarWidth, kTargetBarHeight, kTargetBack);
    batch.FillRect(left + 1.0f, sy + 1.0f, (kTargetBarWidth - 2.0f) * FillShare(target.health, target.maxHealth),
                   kTargetBarHeight - 2.0f, kTargetFill);
    batch.DrawRectOutline(left, sy, kTargetBarWidth, kTargetBarHeight, 1.0f, kTargetOutline);
}
