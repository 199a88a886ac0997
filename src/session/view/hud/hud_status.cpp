/*
 * Lays out and draws the HUD's boxes, notices, lists and level banner from views that were filled
 * beforehand. The right side is a chain: DrawMinimapFrame returns where the status column starts,
 * DrawStatusColumn returns where it ends, and DrawGuidePanel reads that end from SessionHud.
 * Timers in the HUD record decide what shows and how faded it is; the two ageing functions run
 * most of them down, and the level banner runs down its own. Many texts are translated while they
 * are built and then drawn under a NoTranslationScope, so that the batch leaves them as they are.
 */
#include "session/view/hud/hud_status.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "core/translation.h"
#include "core/vector_math.h"
#include "models/item_icons.h"
#include "render/glyph_atlas.h"
#include "render/ui_batch.h"
#include "render/world_palette.h"
#include "rules/rarity_rules.h"
#include "scene/sky_events.h"
#include "session/view/hud/hud_pieces.h"
#include "session/view/hud/hud_vitals.h"
#include "session/state/hud/hud_state.h"
#include "session/view/hud/interface_palette.h"
#include "session/view/hud/item_slot.h"

namespace {


constexpr float kMinimapSize = 168.0f;
// Distance of the minimap's left edge from the screen's right edge: its 168 units and a margin of
// 12. It has to change together with the size.
constexpr float kMinimapRight = 180.0f;
constexpr float kMinimapTop = 12.0f;
// Half the minimap's size, used both to find its centre and to place the compass letters.
constexpr float kMinimapRadius = 84.0f;
// Limits the lines in the box, not the count in its header.
constexpr std::size_t kShownProblems = 5;
constexpr float kGuideWidth = 330.0f;
// A share of the line height, not units: with a line of 20 it is 3 units.
constexpr float kGuideRowGap = 0.15f;
// The health figures and status chips right of the hotbar's bar, and the bars, experience and
// held item's name above the hotbar: the bottom-right notices keep clear of both.
constexpr float kVitalsFiguresRoom = 112.0f;
constexpr float kAboveVitals = 70.0f;  // of a line, between one goal's hint and the next title

// Indexed by the season number, which the reader masks to 0..3.
constexpr std::array<const char*, 4> kSeasons = {"Primavera", "Verano", "Otoño", "Invierno"};

struct SkyEventLook {
    const char* text;
    std::uint32_t fill;
    std::uint32_t colour;
};

constexpr float kEclipseBoxCoverage = 0.05f;

// The entry at index n belongs to event number n + 1, since 0 stands for no event. The order must
// therefore follow the enum that SkyEventBox reads.
constexpr std::array<SkyEventLook, 3> kNightEvents = {{
    {"Lluvia de Estrellas", PackRgba(25, 30, 60, 225), PackRgba(220, 240, 255, 255)},
    {"Aurora Boreal", PackRgba(10, 45, 35, 225), PackRgba(130, 255, 200, 255)},
    {"Brasas Carmesí", PackRgba(65, 12, 18, 225), PackRgba(255, 130, 110, 255)},
}};
// Numbered like the night table, by the day event's value minus one.
constexpr std::array<SkyEventLook, 4> kDayEvents = {{
    {"Eclipse Solar Total", PackRgba(35, 20, 50, 230), PackRgba(240, 210, 255, 255)},
    {"Halo Solar (22°)", PackRgba(45, 40, 15, 225), PackRgba(255, 235, 140, 255)},
    {"El Gran Cometa", PackRgba(20, 35, 55, 225), PackRgba(180, 230, 255, 255)},
    {"Polvo Dorado Solar", PackRgba(45, 38, 12, 225), PackRgba(255, 225, 120, 255)},
}};

StatusBox Box(const char* text, std::uint32_t fill, std::uint32_t colour) { return {text, fill, colour}; }

// A centred notice box with its text 14 in and 7 down, faded over its last half second.
void DrawCentredNotice(UiBatch& batch, float screenWidth, float y, const std::string& text, float timer)
{
    const float fade = std::min(1.0f, 2.0f * timer);
    // Twice the 14-unit inset, so the text has the same room on both sides.
    const float width = batch.MeasureText(text.c_str(), 1.0f) + 28.0f;
    const float x = (screenWidth - width) * 0.5f;
    batch.FillRect(x, y, width, batch.LineAdvance(1.0f) + 14.0f, FadedColour(palette::kDarkBox, fade));
    batch.DrawTextShadowed(x + 14.0f, y + 7.0f, text.c_str(), FadedColour(palette::kWhite, fade), 1.0f);
}

}  // namespace

// Stops each timer at 0, which the drawing code reads as not showing. The level banner's timer is
// left out because DrawLevelUpBanner runs it down, and counting it here too would halve the
// banner's time.
void AgeHudNotices(SessionHud& hud, float frameSeconds)
{
    for (float* timer : {&hud.viewNoticeTimer, &hud.weatherNoticeTimer, &hud.raceNoticeTimer, &hud.guideFlashTimer})
        *timer = std::max(0.0f, *timer - frameSeconds);
}

// The right edge is fixed and the box grows to the left with its text. Its height of one line plus
// 10 is what the rows of DrawStatusColumn are spaced for.
void DrawStatusBoxRight(UiBatch& batch, float screenWidth, float y, const StatusBox& box)
{
    const float width = batch.MeasureText(box.text.c_str(), 1.0f) + 24.0f;
    const float x = screenWidth - width - kStatusRightMargin;
    batch.FillRect(x, y, width, batch.LineAdvance(1.0f) + 10.0f, box.fill);
    batch.DrawTextShadowed(x + 12.0f, y + 5.0f, box.text.c_str(), box.textColour, 1.0f);
}

// Returns the height used at the top right, for the status column to start below. A hidden minimap
// uses none, and its contents callback is not called.
float DrawMinimapFrame(UiBatch& batch, float screenWidth, bool shown, bool english, const std::string& mapKey,
                       MinimapContents contents, const void* owner)
{
    if (!shown)
        return 0.0f;
    const float x = screenWidth - kMinimapRight;
    const float y = kMinimapTop;
    batch.FillRect(x - 2.0f, y - 2.0f, kMinimapSize + 4.0f, kMinimapSize + 4.0f, PackRgba(0, 0, 0, 170));
    batch.FillRect(x, y, kMinimapSize, kMinimapSize, PackRgba(14, 18, 24, 220));
    // Runs between the background and the outline, so the outline, the compass and the key label
    // stay on top of what it draws.
    if (contents != nullptr)
        contents(owner, batch, x, y, kMinimapSize);
    batch.DrawRectOutline(x, y, kMinimapSize, kMinimapSize, 1.0f, palette::kOutline);
    // With the margin of -8 each letter is centred 8 units inside its edge; N, for instance, lies
    // at y + 84 - 84 + 8.
    DrawCompassLetters(batch, x + kMinimapRadius, y + kMinimapRadius, kMinimapRadius, kMinimapRadius, -8.0f, 0.75f,
                       english);
    const std::string label = mapKey + TranslateString(": mapa");
    const NoTranslationScope untranslated;  // the key name and the word are shown as built
    const float width = batch.MeasureText(label.c_str(), 0.75f);
    batch.DrawTextShadowed(x + kMinimapSize - 3.0f - width, y + kMinimapSize - 2.0f - batch.LineAdvance(0.75f),
                           label.c_str(), PackRgba(220, 225, 230, 200), 0.75f);
    // The 12-unit top margin and the 168-unit square together, which is the square's bottom edge.
    // It must follow those constants.
    return 180.0f;
}

// The network and danger rows have fixed places. The others are optional and stack below them, and
// a row that is absent leaves no gap.
float DrawStatusColumn(UiBatch& batch, float screenWidth, float top, const StatusColumnView& view)
{
    const float line = batch.LineAdvance(1.0f);
    DrawStatusBoxRight(batch, screenWidth, top + 12.0f,
                       {view.networkText, palette::kPanelFill, view.networked ? palette::kLime : palette::kGold});
    char text[160];
    std::snprintf(text, sizeof(text), "Peligro Nv %d", view.dangerLevel);
    DrawStatusBoxRight(batch, screenWidth, top + 18.0f + line, {text, palette::kPanelFill, view.dangerColour});

    float y = top + 30.0f + 2.0f * line;
    // Draws one optional row and moves on. A box is one line plus 10 tall and the step is one line
    // plus 14, which leaves 4 units between rows.
    const auto next = [&](const StatusBox& box) {
        DrawStatusBoxRight(batch, screenWidth, y, box);
        y += line + 14.0f;
    };
    if (view.hasSeason) {
        // The day is stored from 0 and shown from 1. Cold and sand can both be added to the same
        // row.
        std::string season = TranslateString(kSeasons[view.season & 3u]) + TranslateString(" · día ") +
                             std::to_string(view.dayIndex + 1);
        if (view.cold)
            season += TranslateString(" · Frío");
        if (view.sandstorm)
            season += TranslateString(" · Arena");
        // When both hazards hold, the text names both but cold decides the colour.
        const std::uint32_t colour = view.cold        ? PackRgba(150, 200, 255, 255)
                                     : view.sandstorm ? PackRgba(230, 190, 110, 255)
                                                      : PackRgba(210, 220, 200, 255);
        // Ends with this block. The moon's box below arrives in the source language and relies on
        // translation being on again when it is drawn.
        const NoTranslationScope untranslated;
        next({season, palette::kPanelFill, colour});
    }
    if (view.crimsonMoon)
        next(Box("Luna Carmesí", PackRgba(60, 8, 12, 220), PackRgba(255, 90, 90, 255)));
    if (!view.structureText.empty())
        next({view.structureText, PackRgba(30, 22, 14, 225), PackRgba(240, 200, 140, 255)});
    if (view.foodSeconds > 0.0f) {
        // Cuts off the fraction: 125.9 seconds become 125 and show as 2:05. In its last second the
        // food shows 0:00 until the effect ends.
        const int seconds = static_cast<int>(view.foodSeconds);
        const std::string name = view.foodName.empty() ? TranslateString("Comida") : TranslateString(view.foodName);
        std::snprintf(text, sizeof(text), "%s · %d:%02d", name.c_str(), seconds / 60, seconds % 60);
        const NoTranslationScope untranslated;
        next({text, PackRgba(20, 40, 20, 220), PackRgba(160, 240, 140, 255)});
    }
    if (!view.skyEvent.text.empty())
        next(view.skyEvent);
    // Already one step past the last row, so it is where another box would go. The caller keeps it
    // for the guide panel.
    return y;
}

// Gives the look of the event visible by night or by day. A box with empty text means there is
// nothing to show, and the status column skips it.
StatusBox SkyEventBox(bool night, const SkyEvents& sky)
{
    if (night) {
        const auto event = static_cast<std::size_t>(VisibleSkyNightEvent(sky));
        // 0 is no event. The upper test means that an event number without a row in the table
        // gives no box instead of a read past its end.
        if (event == 0 || event > kNightEvents.size())
            return {};
        const SkyEventLook& look = kNightEvents[event - 1];
        return Box(look.text, look.fill, look.colour);
    }
    // An eclipse covering exactly 0.05 still gets no box, as the test asks for more than that.
    const SkyDayEvent visible = VisibleSkyDayEvent(sky);
    // The sky always shows the eclipse; the box waits until it covers a little of the sun.
    if (visible == SkyDayEvent::kSolarEclipse && !(sky.eclipse > kEclipseBoxCoverage))
        return {};
    const auto event = static_cast<std::size_t>(visible);
    if (event == 0 || event > kDayEvents.size())
        return {};
    const SkyEventLook& look = kDayEvents[event - 1];
    return Box(look.text, look.fill, look.colour);
}

// Factors come first and trait names after them, with the dash only between entries. A health
// factor of 1.2, the rest at 1 and one trait give "Vida x1,2  -  " and the trait's name.
std::string RaceModifierLine(const float (&factors)[5], const std::vector<std::string>& traits)
{
    static constexpr const char* kNames[5] = {"Vida", "Daño", "Armadura", "Regen.", "Velocidad"};
    std::string line;
    for (std::size_t i = 0; i < 5; ++i)
        AppendModifierText(line, TranslateString(kNames[i]), factors[i]);
    for (const std::string& trait : traits) {
        if (!line.empty())
            line += "  -  ";
        line += TranslateString(trait);
    }
    // Reached with an empty line only when all five factors are neutral and there are no traits.
    return line.empty() ? TranslateString("Sin modificadores") : line;
}

// The weather and view notices have fixed places, so neither jumps when the other runs out. With a
// line of 20 they start 42 and 84 units below a fifth of the screen's height; each box is 34 tall,
// which leaves 8 between them. The race notice has a place of its own, set by the screen's height
// alone.
void DrawChangeNotices(UiBatch& batch, float screenWidth, float screenHeight, const SessionHud& hud,
                       const ChangeNoticeView& view)
{
    const float line = batch.LineAdvance(1.0f);
    const NoTranslationScope untranslated;  // every notice arrives translated
    if (hud.viewNoticeTimer > 0.0f)
        DrawCentredNotice(batch, screenWidth, 0.2f * screenHeight + 2.0f * (line + 22.0f), view.viewText,
                          hud.viewNoticeTimer);
    if (hud.weatherNoticeTimer > 0.0f)
        DrawCentredNotice(batch, screenWidth, 0.2f * screenHeight + line + 22.0f, view.weatherText,
                          hud.weatherNoticeTimer);
    if (hud.raceNoticeTimer > 0.0f && !view.raceText.empty()) {
        const float fade = std::min(1.0f, 2.0f * hud.raceNoticeTimer);
        // The wider of the two lines sets the width, so both fit with 14 units on each side.
        const float width = std::max(batch.MeasureText(view.raceText.c_str(), 1.0f),
                                     batch.MeasureText(view.raceModifiers.c_str(), 1.0f)) +
                            28.0f;
        const float x = (screenWidth - width) * 0.5f;
        const float y = 0.27f * screenHeight;
        batch.FillRect(x, y, width, 2.0f * line + 18.0f, FadedColour(palette::kDarkBox, fade));
        batch.DrawTextShadowed(x + 14.0f, y + 7.0f, view.raceText.c_str(), FadedColour(palette::kWhite, fade), 1.0f);
        batch.DrawTextShadowed(x + 14.0f, y + 11.0f + line, view.raceModifiers.c_str(),
                               FadedColour(PackRgba(190, 215, 255, 255), fade), 1.0f);
    }
}

// Only builds text, and DrawProblemsBox measures and draws it. The header counts every problem
// even when fewer are listed: with eight problems it says 8 and the first five follow. A folded
// box keeps the header alone, with the key that opens it.
ProblemsBox BuildProblemsBox(const std::vector<std::string>& problems, bool folded, const std::string& foldKey)
{
    ProblemsBox box;
    box.header = TranslateString("Problemas al cargar: ") + std::to_string(problems.size()) + " · " + foldKey +
                 TranslateString(folded ? ": ver" : ": plegar");
    if (!folded) {
        for (std::size_t i = 0; i < problems.size() && i < kShownProblems; ++i)
            box.lines.push_back(problems[i]);
    }
    return box;
}

void DrawProblemsBox(UiBatch& batch, float screenWidth, const ProblemsBox& box)
{
    const NoTranslationScope untranslated;  // the header is built translated; problem lines stay as written
    const float line = batch.LineAdvance(1.0f);
    float width = batch.MeasureText(box.header.c_str(), 1.0f);
    // The header and the lines are all measured before anything is drawn, because the background
    // has to go down first at its final width.
    for (const std::string& text : box.lines)
        width = std::max(width, batch.MeasureText(text.c_str(), 1.0f));
    width += 24.0f;
    // The extra line is the header. Three problems with a line of 20 give 4 * 20 + 12 = 92 units.
    const float height = static_cast<float>(box.lines.size() + 1) * line + 12.0f;
    const float x = (screenWidth - width) * 0.5f;
    batch.FillRect(x, 12.0f, width, height, PackRgba(70, 16, 16, 220));
    batch.DrawRectOutline(x, 12.0f, width, height, 1.0f, PackRgba(220, 80, 80, 255));
    batch.DrawTextShadowed(x + 12.0f, 18.0f, box.header.c_str(), PackRgba(255, 150, 150, 255), 1.0f);
    for (std::size_t i = 0; i < box.lines.size(); ++i)
        batch.DrawTextShadowed(x + 12.0f, static_cast<float>(i + 1) * line + 18.0f, box.lines[i].c_str(), palette::kWhite, 1.0f);
}

// Rows run down from the middle of the screen in list order. An item the registry does not know is
// skipped before the row advances, so it leaves no gap.
void DrawPickupList(UiBatch& batch, float screenHeight, const std::vector<HudPickup>& pickups, const PickupLook& look)
{
    if (look.items == nullptr)
        return;
    float y = screenHeight * 0.5f;
    for (const HudPickup& pickup : pickups) {
        const game::ItemDefinition* item = look.items->Get(pickup.item);
        if (item == nullptr)
            continue;
        // Solid until half a second is left, then fading: 0.25 seconds give 0.5 * 255, cut to 127.
        // The inner maximum keeps an expired pick-up from turning a negative number into an
        // unsigned byte.
        const auto alpha = static_cast<std::uint8_t>(std::min(1.0f, 2.0f * std::max(0.0f, pickup.secondsLeft)) * 255.0f);
        std::uint32_t colour = PackRgba(255, 255, 255, alpha);
        std::string text = "+" + std::to_string(pickup.count) + " " + TranslateString(item->name);
        // Rarity 0 is the plain case and keeps white text without a suffix. The size test keeps a
        // rarity number beyond the rules' list from being used as an index.
        if (pickup.rarity != 0 && look.rarity != nullptr && pickup.rarity < look.rarity->rarities.size()) {
            text += " (" + TranslateString(look.rarity->rarities[pickup.rarity].name) + ")";
            RarityColour(*look.rarity, pickup.rarity, alpha, colour);
        }
        const bool icon = look.icons != nullptr && DrawItemIcon(*look.icons, batch, pickup.item, 18.0f, y, 16.0f, alpha);
        if (!icon && item->color >= kFirstColoredId && item->color <= kLastColoredId) {
            const PaletteColor& c = kBlockPaletteColors[item->color - kFirstColoredId];
            batch.FillRect(22.0f, y + 4.0f, 10.0f, 10.0f,
                           PackRgba(static_cast<int>(c.r * 255.0f), static_cast<int>(c.g * 255.0f),
                                    static_cast<int>(c.b * 255.0f), alpha));
        }
        const NoTranslationScope untranslated;
        batch.DrawTextShadowed(38.0f, y, text.c_str(), colour, 1.0f);
        y += batch.LineAdvance(1.0f) + 2.0f;
    }
}

// Time comes off every entry before the expired ones are removed, so what remains has time left.
// The order of the rest is kept, and rows below a removed one move up.
void AgePickupList(std::vector<HudPickup>& pickups, float frameSeconds)
{
    for (HudPickup& pickup : pickups)
        pickup.secondsLeft -= frameSeconds;
    std::erase_if(pickups, [](const HudPickup& pickup) { return pickup.secondsLeft <= 0.0f; });
}

// Works in two passes: the first builds and measures all the rows to size the background, the
// second draws them over it. Widths and text scales must be the same in both, or the rows would
// not fit the box.
void DrawGuidePanel(UiBatch& batch, float screenWidth, const SessionHud& hud, const GuidePanelView& view)
{
    if (hud.guideHidden || view.goals.empty())
        return;
    const float line = batch.LineAdvance(1.0f);
    const float x = screenWidth - kGuideWidth - 12.0f;
    // Starts 6 units below the status column but no higher than 290: a column ending at 320 puts
    // the panel at 326, one ending at 200 puts it at 290.
    const float y = std::max(290.0f, hud.statusColumnBottom + 6.0f);
    // Titles and hints wrap inside the panel; the panel grows to hold their lines.
    const float titleWidth = kGuideWidth - 16.0f;
    // Hints are indented by 20 units and titles by 8, and both stop 8 units before the right edge.
    const float hintWidth = kGuideWidth - 28.0f;
    std::vector<std::string> titles;
    std::vector<std::string> hints;
    // Room for the header before any row: the rows start 0.9 of a line plus 13 below the top, and
    // 1 unit is left at the bottom.
    float height = 0.9f * line + 14.0f;
    for (const GuideGoalLine& goal : view.goals) {
        std::string title = "- " + TranslateString(goal.title);
        // A goal that needs one thing shows no counter; 3 of 10 shows "(3/10)".
        if (goal.count >= 2)
            title += " (" + std::to_string(goal.progress) + "/" + std::to_string(goal.count) + ")";
        titles.push_back(std::move(title));
        hints.push_back(TranslateString(goal.description));
        // Rows are measured as they will be drawn, with no second translation that could change
        // how they wrap. The scope ends with each turn of the loop.
        const NoTranslationScope measuredAsShown;
        height += batch.WrappedTextHeight(titleWidth, titles.back().c_str(), 0.0f, 0.9f) +
                  batch.WrappedTextHeight(hintWidth, hints.back().c_str(), 0.0f, 0.8f) + kGuideRowGap * line;
    }
    batch.FillRect(x, y, kGuideWidth, height, PackRgba(12, 15, 20, 170));
    batch.DrawRectOutline(x, y, kGuideWidth, height, 1.0f, hud.guideFlashTimer > 0.0f ? palette::kLime : palette::kOutline);
    char text[256];
    std::snprintf(text, sizeof(text), "Primeros pasos (%u de %u)  [%s] ocultar", view.done, view.total,
                  view.guideKey.c_str());
    const std::string header = TranslateString(text);
    const NoTranslationScope untranslated;
    batch.DrawTextShadowed(x + 8.0f, y + 5.0f, header.c_str(), palette::kLime, 0.85f);
    float rowY = y + 5.0f + 0.9f * line + 8.0f;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // Each call gives the height at which the next text starts, so a hint follows its title
        // however many lines the title took.
        rowY = batch.DrawWrappedText(x + 8.0f, rowY, titleWidth, titles[i].c_str(), palette::kWhite, 0.0f, 0.9f);
        rowY = batch.DrawWrappedText(x + 20.0f, rowY, hintWidth, hints[i].c_str(), PackRgba(150, 160, 175, 255), 0.0f,
                                     0.8f);
        rowY += kGuideRowGap * line;
    }
}

// A notice needs both time left and a text. The two places are fixed, with the capture at the
// bottom and the status 6 units above it, so the status does not drop when the capture goes.
void DrawBottomRightNotices(UiBatch& batch, float screenWidth, float screenHeight, const std::string& capture,
                            float captureSeconds, const std::string& status, float statusSeconds)
{
    const float line = batch.LineAdvance(1.0f);
    const bool showCapture = captureSeconds > 0.0f && !capture.empty();
    const bool showStatus = statusSeconds > 0.0f && !status.empty();
    // Beside the hotbar they keep right of its health figures; a wider notice (a developer
    // key's long report) goes up above the bars and the held item's name.
    const float vitalsRight = (screenWidth + kHotbarWidth) * 0.5f + kVitalsFiguresRoom;
    float widest = 0.0f;
    if (showCapture)
        widest = std::max(widest, batch.MeasureText(capture.c_str(), 1.0f) + 24.0f);
    if (showStatus)
        widest = std::max(widest, batch.MeasureText(status.c_str(), 1.0f) + 24.0f);
    // The wider notice decides for both, so they move up together. The test is whether its left
    // edge would fall short of the end of the health figures.
    const bool raised = screenWidth - widest - kStatusRightMargin < vitalsRight;
    const float bottom = raised ? screenHeight - kHotbarAboveBottom - kAboveVitals : screenHeight;
    if (showCapture)
        DrawStatusBoxRight(batch, screenWidth, bottom - line - 22.0f, {capture, palette::kPanelFill, palette::kLime});
    if (showStatus)
        DrawStatusBoxRight(batch, screenWidth, bottom - 2.0f * line - 38.0f, {status, palette::kPanelFill, palette::kLime});
}

// Returns whether a banner counts as showing, which the caller passes to the message layout. The
// time comes off before drawing, so the call that uses up the timer still draws and returns true,
// and the next returns false.
bool DrawLevelUpBanner(UiBatch& batch, const GlyphAtlas* atlas, SessionHud& hud, std::int32_t level,
                       float screenWidth, float screenHeight, float frameSeconds)
{
    if (hud.levelUpTimer <= 0.0f)
        return false;
    hud.levelUpTimer -= frameSeconds;
    // Without an atlas nothing can be drawn, but the timer has already run and the messages are
    // still told of a banner.
    if (atlas == nullptr)
        return true;
    char text[32];
    std::snprintf(text, sizeof(text), "NIVEL %d", level);
    const std::string shown = TranslateString(text);
    const NoTranslationScope untranslated;
    const float pixel = 3.0f;
    const float width = batch.MeasureBitmapText(*atlas, shown.c_str(), pixel);
    batch.DrawBitmapText(*atlas, (screenWidth - width) * 0.5f, 0.37f * screenHeight, shown.c_str(), pixel,
                         PackRgba(235, 245, 255, 255), PackRgba(120, 170, 255, 255), PackRgba(10, 20, 50, 190));
    return true;
}
