/*
 * Draws the travel menu from the back forward: box, title, visible rows, experience bar with the
 * cost of the selected trip, and key line. The layout comes from TravelMenuBoxOf, which works from
 * the screen size, line height and row count alone. Drawing also writes to the menu: rowRects is
 * rebuilt on each call, one rectangle per drawn row in list order from firstVisible. Selection and
 * scroll position are only read.
 */
#include "session/view/panels/travel_menu_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/translation.h"
#include "render/ui_batch.h"
#include "session/play/world_objects/travel_costs.h"

namespace {

constexpr float kMaxWidth = 620.0f;
constexpr float kKeyLineMargin = 12.0f;
constexpr float kRowsTop = 48.0f;
// The part of the box that isn't rows, 160 in all: kRowsTop takes 48 above them, which leaves 112
// below for the bar, its texts and the key line.
constexpr float kChromeHeight = 56.0f + 104.0f;
constexpr std::int32_t kSeaLevel = 64;

float Fraction(std::int32_t level, std::uint64_t xp, const game::XpRules& rules)
{
    const std::uint64_t need = game::XpToNextLevel(level, rules);
    // No experience needed counts as a full bar, which also avoids dividing by zero.
    if (need == 0) return 1.0f;
    return std::clamp(static_cast<float>(xp) / static_cast<float>(need), 0.0f, 1.0f);
}

// Cuts instead of rounding, so a bar at 0.999 reads 99 and not 100.
int Percent(float fraction) { return static_cast<int>(fraction * 100.0f); }

// The menhir's and its owner's names are the players' own words: only the marks round them
// are translated, and the row is drawn as it stands.
std::string RowName(const TravelDestination& row, const std::string& hero)
{
    // The current place is marked as such whoever owns it, and the hero's own menhirs carry no
    // owner. The public mark wraps the result, so a public "Paso" of Ana reads "Paso  · de Ana  ·
    // público".
    std::string text = row.name;
    if (row.here)
        text = TranslateKeyed("{0}  (aquí)", {row.name});
    else if (!row.owner.empty() && row.owner != hero)
        text = TranslateKeyed("{0}  · de {1}", {row.name, row.owner});
    if (row.isPublic) text = TranslateKeyed("{0}  · público", {text});
    return text;
}

void DrawRows(UiBatch& batch, const TravelMenuBox& box, TravelMenu& menu, const TravelMenuView& view)
{
    // Less than one second of rest left no longer counts as resting. The rest line in
    // DrawExperience uses the same limit and must agree with it.
    const bool resting = view.restSeconds >= 1;
    for (std::int32_t i = 0; i < box.visibleRows; ++i) {
        const std::int32_t index = menu.firstVisible + i;
        // Stops early when the scroll position leaves fewer rows than the box has room for.
        if (index >= static_cast<std::int32_t>(menu.rows.size())) break;
        const TravelDestination& row = menu.rows[static_cast<std::size_t>(index)];
        const float top = box.y + kRowsTop + static_cast<float>(i) * box.rowHeight;
        const bool disabled = row.here || resting;
        const bool selected = index == menu.selected;
        // Two units shorter than the row pitch, which leaves a gap between neighbouring rows.
        const TravelMenuRect rect{box.x + 8.0f, top, box.width - 16.0f, box.rowHeight - 2.0f};
        if (selected)
            batch.FillRect(rect.x, rect.y, rect.width, rect.height,
                           disabled ? PackRgba(40, 44, 52, 220) : PackRgba(18, 70, 84, 220));
        // Recorded for disabled rows too, so that rowRects[i] stays the row at firstVisible + i.
        menu.rowRects.push_back(rect);
        const std::uint32_t colour = disabled ? PackRgba(130, 136, 146, 255)
                                     : selected ? PackRgba(220, 252, 255, 255)
                                                : PackRgba(214, 220, 232, 255);
        {
            // Built before the scope opens, because the marks that RowName adds still have to be
            // translated.
            const std::string name = RowName(row, view.hero);
            const NoTranslationScope asTyped;
            batch.DrawText(box.x + 18.0f, top + 6.0f, name.c_str(), colour, 1.0f);
        }
        if (row.here) continue;
        const std::string cost = TravelRowCostText(row);
        const float right = box.x + box.width - 18.0f;
        batch.DrawText(right - batch.MeasureText(cost.c_str(), 1.0f), top + 6.0f, cost.c_str(),
                       disabled ? PackRgba(120, 126, 136, 255) : PackRgba(255, 160, 150, 255), 1.0f);
    }
}

void DrawExperience(UiBatch& batch, const TravelMenuBox& box, const TravelMenu& menu, const TravelMenuView& view)
{
    const float barX = box.x + 20.0f;
    const float barY = box.y + kRowsTop + static_cast<float>(box.visibleRows) * box.rowHeight + 12.0f;
    const float barWidth = box.width - 40.0f;
    const float f = Fraction(view.level, view.xp, view.xpRules);
    // An empty list or a selection out of range gives a null row, which is then treated as no
    // trip.
    const bool valid = menu.selected >= 0 && menu.selected < static_cast<std::int32_t>(menu.rows.size());
    const TravelDestination* row = valid ? &menu.rows[static_cast<std::size_t>(menu.selected)] : nullptr;
    const bool trip = row != nullptr && !row->here;
    const bool payable = trip && HasTotalXp(view.level, view.xp, row->cost, view.xpRules);
    std::int32_t afterLevel = view.level;
    std::uint64_t afterXp = view.xp;
    // Spends from the copies, so this is a preview and the player's real level and experience
    // don't change.
    if (payable) SpendXp(afterLevel, afterXp, row->cost, view.xpRules);
    const float g = Fraction(afterLevel, afterXp, view.xpRules);
    batch.FillRect(barX, barY, barWidth, 12.0f, PackRgba(48, 56, 72, 255));
    batch.FillRect(barX, barY, barWidth * f, 12.0f, PackRgba(80, 200, 240, 255));
    if (payable && row->cost > 0) {
        // The red part is what the trip takes from the bar. Going from 0.7 to 0.4 within a level
        // paints 0.4 to 0.7. If a level is lost, the new fraction belongs to another level's
        // scale, so the whole filled part up to 0.7 turns red.
        const float k = afterLevel == view.level ? g : 0.0f;
        batch.FillRect(barX + barWidth * k, barY, barWidth * std::max(0.0f, f - k), 12.0f, PackRgba(220, 60, 60, 255));
    }
    char text[160];
    // `trip` is tested first because `payable` is also false when no trip is selected, and the "te
    // falta experiencia" text would then be wrong.
    if (!trip)
        std::snprintf(text, sizeof text, "Nivel %d · %d %%", view.level, Percent(f));
    else if (payable)
        std::snprintf(text, sizeof text, "Nivel %d · %d %% → tras viajar: nivel %d · %d %%", view.level, Percent(f),
                      afterLevel, Percent(g));
    else
        std::snprintf(text, sizeof text, "Nivel %d · %d %% · te falta experiencia para este viaje", view.level,
                      Percent(f));
    // The warning colour marks a trip that costs at least one level.
    batch.DrawText(barX, barY + 18.0f, text,
                   afterLevel < view.level ? PackRgba(255, 150, 140, 255) : PackRgba(210, 220, 235, 255), 1.0f);
    if (view.restSeconds >= 1)
        batch.DrawText(barX, barY + 24.0f + batch.LineAdvance(1.0f), TravelRestText(view.restSeconds).c_str(),
                       PackRgba(255, 190, 110, 255), 1.0f);
}

void DrawCentred(UiBatch& batch, float x, float width, float y, const std::string& text, std::uint32_t colour,
                 float scale)
{
    batch.DrawText(std::floor(x + (width - batch.MeasureText(text.c_str(), scale)) * 0.5f), y, text.c_str(), colour,
                   scale);
}

}  // namespace

TravelMenuBox TravelMenuBoxOf(const TravelMenu& menu, float screenWidth, float screenHeight, float lineHeight)
{
    // On a 1280 by 720 screen with a line height of 16 and five rows shown, the box is 620 wide,
    // rows are 28 high, the height is 5 * 28 + 160 = 300, and it starts at (330, 210).
    TravelMenuBox box;
    box.width = std::min(kMaxWidth, screenWidth - 40.0f);
    box.rowHeight = lineHeight + 12.0f;
    box.visibleRows = static_cast<std::int32_t>(std::min(menu.rows.size(), kTravelMenuVisibleRows));
    box.height = static_cast<float>(box.visibleRows) * box.rowHeight + kChromeHeight;
    box.x = std::floor((screenWidth - box.width) * 0.5f);
    box.y = std::floor((screenHeight - box.height) * 0.5f);
    return box;
}

std::string TravelRowCostText(const TravelDestination& row)
{
    char text[64];
    // Height is given relative to sea level, so a menhir at y 80 shows "Y 16"; the distance is cut
    // to whole metres.
    std::snprintf(text, sizeof text, "Y %.0f · %d m · ", static_cast<double>(row.position.y - kSeaLevel),
                  static_cast<int>(row.distance));
    return text + std::string("−") + FormatThousands(row.cost) + " XP";
}

void DrawTravelMenu(UiBatch& batch, float screenWidth, float screenHeight, TravelMenu& menu,
                    const TravelMenuView& view)
{
    // Cleared before the open check, so a closed menu leaves no row rectangles behind from its
    // last drawing.
    menu.rowRects.clear();
    if (!menu.open) return;
    const TravelMenuBox box = TravelMenuBoxOf(menu, screenWidth, screenHeight, batch.LineAdvance(1.0f));
    batch.FillRect(box.x, box.y, box.width, box.height, PackRgba(10, 14, 22, 238));
    batch.DrawRectOutline(box.x, box.y, box.width, box.height, 1.5f, PackRgba(104, 230, 255, 230));
    // The cast is there because FindMenhirAt takes a non-const list; the result is only read. With
    // no menhir at that place the title falls back to "Menhir".
    const TravelMenhir* here = FindMenhirAt(const_cast<MenhirList&>(view.list), menu.at.x, menu.at.y, menu.at.z);
    {
        const std::string title = TranslateKeyed("Menhir de Paso · {0}", {here != nullptr ? here->name : "Menhir"});
        const NoTranslationScope asTyped;
        DrawCentred(batch, box.x, box.width, box.y + 14.0f, title, PackRgba(150, 240, 255, 255), 1.2f);
    }
    DrawRows(batch, box, menu, view);
    DrawExperience(batch, box, menu, view);
    // The key line shrinks to stay inside the box, in either language.
    const std::string keys =
        TranslateString("Flechas o ratón: elegir · Intro o clic: viajar · R: nombre · P: público · Esc: cerrar");
    // The line is already translated, so the scope keeps it from being looked up again and the
    // text measured is the text drawn.
    const NoTranslationScope translatedAlready;
    const float keysWidth = batch.MeasureText(keys.c_str(), 1.0f);
    // A 620-wide box leaves 596 between the margins, so a line measuring 745 is drawn at 0.8.
    // Shorter lines keep scale 1, and an empty one skips the division.
    const float keysScale = keysWidth > 0.0f ? std::min(1.0f, (box.width - 2.0f * kKeyLineMargin) / keysWidth) : 1.0f;
    DrawCentred(batch, box.x, box.width, box.y + box.height - 22.0f, keys, PackRgba(150, 160, 180, 255), keysScale);
}
