/*
 * Draws the codex and resolves clicks on it from one shared set of rectangles. The tab index runs
 * over the categories and then one further, and that last index stands for the achievements. Both
 * kinds of page start at the panel's `firstRow`, so a row on screen has to be turned into a list
 * index by adding it. Texts that are composed, measured or cut here are translated first and then
 * drawn with translation off, so the measured width is that of the drawn text. A click writes only
 * the panel's tab and first row; wearing a title is left to the caller, who gets the achievement's
 * index.
 */
#include "screens/codex_panel.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "core/translation.h"
#include "render/ui_batch.h"
#include "screens/panel_look.h"

namespace screens {

namespace {

constexpr float kInset = 18.0f;
constexpr float kHeadingScale = 1.2f;
constexpr float kWornTitleTop = 22.0f;
constexpr float kTabsTop = 52.0f;
constexpr float kTabStep = 44.0f;
constexpr float kTabWidth = 200.0f;
constexpr float kTabHeight = 40.0f;
constexpr float kTabTextInset = 26.0f;
// The tab column ends at 18 + 200 = 218, which leaves 14 before the list. The width taken off
// below is these 232 plus the 18 inset on the right, so the two values change together.
constexpr float kListLeft = 232.0f;
constexpr float kListWidthLess = 250.0f;
constexpr float kEntryScale = 0.9f;
constexpr float kCountScale = 0.8f;
constexpr float kSmallScale = 0.85f;
constexpr float kAchievementBoxHeight = 44.0f;
// The text starts 8 inside the box and the button 136 from its right side, so 160 leaves a gap of
// 16 between them. The room is kept even in rows without a button.
constexpr float kAchievementTextRoom = 160.0f;
constexpr float kTitleButtonWidth = 130.0f;
constexpr float kTitleButtonHeight = 26.0f;
constexpr float kTitleButtonFromRight = 136.0f;
constexpr float kTitleButtonTop = 9.0f;
constexpr std::uint32_t kUnlockedFill = PackRgba(30, 40, 20, 200);

using Rect = PanelBox;

// `i` may equal the number of categories; that is the achievements tab.
Rect TabRect(const CodexPanel& panel, std::size_t i)
{
    return {panel.left + kInset, panel.top + kTabsTop + kTabStep * static_cast<float>(i), kTabWidth, kTabHeight};
}

float ListLeft(const CodexPanel& panel) { return panel.left + kListLeft; }
float ListTop(const CodexPanel& panel) { return panel.top + kTabsTop; }
float ListWidth(const CodexPanel& panel) { return panel.width - kListWidthLess; }

// `row` counts from the top of the visible part, not from the start of the list.
Rect AchievementRect(const CodexPanel& panel, std::uint32_t row)
{
    return {ListLeft(panel), ListTop(panel) + kCodexAchievementRowHeight * static_cast<float>(row), ListWidth(panel),
            kAchievementBoxHeight};
}

// Used by both the drawing and the click, so moving the button here moves its hit area too.
Rect TitleButtonRect(const CodexPanel& panel, std::uint32_t row)
{
    const Rect box = AchievementRect(panel, row);
    return {box.x + box.w - kTitleButtonFromRight, box.y + kTitleButtonTop, kTitleButtonWidth, kTitleButtonHeight};
}

// Draws a text that is already in the player's language.
void DrawAsItStands(UiBatch& batch, float x, float y, const std::string& text, std::uint32_t colour, float scale)
{
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the text is drawn.
    const NoTranslationScope asItStands;
    batch.DrawTextShadowed(x, y, text.c_str(), colour, scale);
}

// Measures under the same condition as DrawAsItStands draws; otherwise right-aligned and centred
// texts could be placed by the width of a different string.
float MeasureAsItStands(const UiBatch& batch, const std::string& text, float scale)
{
    const NoTranslationScope asItStands;
    return batch.MeasureText(text.c_str(), scale);
}

struct TabCount {
    std::uint32_t found = 0;
    std::uint32_t total = 0;
};

// A category brings its own count of discoveries, while the unlocked achievements are counted here
// on every call.
TabCount CountOfTab(std::size_t i, const std::vector<CodexCategory>& categories,
                    const std::vector<CodexAchievementRow>& achievements)
{
    if (i < categories.size())
        return {categories[i].discovered, static_cast<std::uint32_t>(categories[i].entries.size())};
    const auto unlocked = std::count_if(achievements.begin(), achievements.end(),
                                        [](const CodexAchievementRow& row) { return row.unlocked; });
    return {static_cast<std::uint32_t>(unlocked), static_cast<std::uint32_t>(achievements.size())};
}

void DrawHeading(const CodexPanel& panel, UiBatch& batch, const std::string& wornTitle)
{
    batch.DrawTextShadowed(panel.left + kInset, panel.top + kInset, "Códice del aventurero", kAccentGreen,
                           kHeadingScale);
    // The title is translated on its own before it goes into the translated frame, so the finished
    // line must not pass through translation again.
    const std::string shown = wornTitle.empty() ? TranslateString("Sin título")
                                                : TranslateKeyed("Título: {0}", {TranslateString(wornTitle)});
    // Right-aligned: the text ends at the inset, whatever its length in the player's language.
    const float width = MeasureAsItStands(batch, shown, 1.0f);
    DrawAsItStands(batch, panel.left + panel.width - kInset - width, panel.top + kWornTitleTop, shown,
                   wornTitle.empty() ? kTextGrey : kGold, 1.0f);
}

void DrawTabs(const CodexPanel& panel, UiBatch& batch, float mouseX, float mouseY,
              const std::vector<CodexCategory>& categories, const std::vector<CodexAchievementRow>& achievements)
{
    const float line = PanelLineStep(batch);
    // The `<=` adds one round after the last category, for the achievements. With no categories
    // that tab is still drawn, in first place.
    for (std::size_t i = 0; i <= categories.size(); ++i) {
        const Rect tab = TabRect(panel, i);
        const bool selected = panel.tab == i;
        const bool hovered = tab.Holds(mouseX, mouseY);
        batch.FillRect(tab.x, tab.y, tab.w, tab.h, selected ? kButtonGreen : (hovered ? kTabHover : kRowFill));
        batch.DrawRectOutline(tab.x, tab.y, tab.w, tab.h, selected ? 2.0f : 1.0f, selected ? kAccentGreen : kPanelEdge);
        const char* name = i < categories.size() ? categories[i].name.c_str() : "Logros";
        batch.DrawTextShadowed(panel.left + kTabTextInset, tab.y + 3.0f, name, selected ? kPanelWhite : kTextGrey, 1.0f);
        const TabCount count = CountOfTab(i, categories, achievements);
        // Widened to 64 bits because found * 100 would overflow 32 bits from 42,949,673 on. The
        // division rounds down, so 199 of 200 shows 99 and an unfinished tab can't show 100. An
        // empty tab shows 0 instead of dividing by zero.
        const std::uint32_t percent =
            count.total == 0 ? 0u : static_cast<std::uint32_t>(std::uint64_t{count.found} * 100u / count.total);
        char text[96];
        std::snprintf(text, sizeof(text), "%u de %u  (%u %%)", count.found, count.total, percent);
        // An empty tab has 0 of 0 but doesn't count as complete.
        const bool complete = count.total > 0 && count.found == count.total;
        batch.DrawTextShadowed(panel.left + kTabTextInset, tab.y + 3.0f + 0.95f * line, text,
                               complete ? kGold : kHintGrey, kCountScale);
    }
}

void DrawEntry(UiBatch& batch, float x, float y, float columnWidth, const CodexEntry& entry)
{
    // A count of 0 means not found yet, and the name stays hidden.
    if (entry.count == 0) {
        batch.DrawTextShadowed(x, y, "???", kHintGrey, kEntryScale);
        return;
    }
    char count[32];
    std::snprintf(count, sizeof(count), " x%" PRIu64, entry.count);
    const std::string countText(count);
    const float countWidth = MeasureAsItStands(batch, countText, kCountScale);
    // The count is measured first and the name gets what remains, so a long name is cut rather
    // than its count. In a column of 200 with a count 30 wide, the name may take 200 - 12 - 30 =
    // 158; the 12 separates it from the next column.
    const std::string name = FitPanelText(batch, entry.displayName, columnWidth - 12.0f - countWidth, kEntryScale);
    DrawAsItStands(batch, x, y, name, kPanelWhite, kEntryScale);
    DrawAsItStands(batch, x + MeasureAsItStands(batch, name, kEntryScale), y + 2.0f, countText, kTextGrey, kCountScale);
}

// Fills the grid row by row. With three columns and a first row of 2, the top left cell shows
// entry 6.
void DrawCategoryGrid(const CodexPanel& panel, UiBatch& batch, const CodexCategory& category)
{
    const std::uint32_t visible = CodexVisibleRows(panel, false);
    const float column = ListWidth(panel) / static_cast<float>(kCodexColumns);
    // A negative first row counts as 0; cast directly, it would become a huge index.
    const std::size_t first = panel.firstRow > 0 ? static_cast<std::size_t>(panel.firstRow) : 0;
    for (std::uint32_t i = 0; i < visible; ++i) {
        for (std::uint32_t j = 0; j < kCodexColumns; ++j) {
            const std::size_t k = (first + i) * kCodexColumns + j;
            if (k >= category.entries.size())
                break;
            DrawEntry(batch, ListLeft(panel) + static_cast<float>(j) * column,
                      ListTop(panel) + kCodexGridRowHeight * static_cast<float>(i), column, category.entries[k]);
        }
    }
    // Rounds up so that a partly filled last row counts: 10 entries in three columns make (10 + 2)
    // / 3 = 4 rows.
    const auto rows = static_cast<std::uint32_t>((category.entries.size() + kCodexColumns - 1) / kCodexColumns);
    if (rows <= visible)
        return;
    char text[96];
    // Rows are shown counted from 1, and the end is capped at the total. From first row 2 with 5
    // visible rows out of 6, the text reads 3-6, not 3-7.
    std::snprintf(text, sizeof(text), "filas %u-%u de %u (rueda)", static_cast<std::uint32_t>(first + 1),
                  std::min<std::uint32_t>(rows, static_cast<std::uint32_t>(first) + visible), rows);
    const std::string shown = TranslateString(text);
    const float width = MeasureAsItStands(batch, shown, kSmallScale);
    DrawAsItStands(batch, panel.left + panel.width - kInset - width,
                   panel.top + panel.height - kInset - kSmallScale * PanelLineStep(batch), shown, kTextGrey, kSmallScale);
}

// The worn state wins over hovering: that button doesn't light up, in keeping with ClickCodex,
// which ignores it.
void DrawTitleButton(UiBatch& batch, const Rect& button, bool worn, bool hovered)
{
    const std::uint32_t fill = worn ? kRowFill : (hovered ? kButtonHover : kButtonGreen);
    batch.FillRect(button.x, button.y, button.w, button.h, fill);
    batch.DrawRectOutline(button.x, button.y, button.w, button.h, 1.0f, worn ? kGold : kAccentGreen);
    const std::string label = TranslateString(worn ? "Lo llevas" : "Llevar título");
    const float width = MeasureAsItStands(batch, label, kSmallScale);
    DrawAsItStands(batch, button.x + (button.w - width) / 2.0f,
                   button.y + (button.h - kSmallScale * PanelLineStep(batch)) / 2.0f, label, worn ? kGold : kPanelWhite,
                   kSmallScale);
}

void DrawAchievements(const CodexPanel& panel, UiBatch& batch, float mouseX, float mouseY,
                      const std::vector<CodexAchievementRow>& achievements)
{
    const float line = PanelLineStep(batch);
    const std::uint32_t visible = CodexVisibleRows(panel, true);
    const std::size_t first = panel.firstRow > 0 ? static_cast<std::size_t>(panel.firstRow) : 0;
    for (std::uint32_t i = 0; i < visible && first + i < achievements.size(); ++i) {
        const CodexAchievementRow& row = achievements[first + i];
        const Rect box = AchievementRect(panel, i);
        batch.FillRect(box.x, box.y, box.w, box.h, row.unlocked ? kUnlockedFill : kRowFill);
        batch.DrawRectOutline(box.x, box.y, box.w, box.h, 1.0f, row.unlocked ? kGold : kPanelEdge);
        batch.DrawTextShadowed(box.x + 8.0f, box.y + 3.0f, row.name.c_str(), row.unlocked ? kGold : kPanelWhite, 1.0f);
        char tally[64];
        std::snprintf(tally, sizeof(tally), "  (%" PRIu64 "/%" PRIu64 ")", row.progress, row.goal);
        // The progress is appended after the translation, since its numbers change, and before the
        // fitting, so the width limit covers both together.
        const std::string detail = FitPanelText(batch, TranslateString(row.description) + tally,
                                                box.w - kAchievementTextRoom, kSmallScale);
        DrawAsItStands(batch, box.x + 8.0f, box.y + 3.0f + line, detail, kTextGrey, kSmallScale);
        // ClickCodex repeats this condition; a change here has to be made there too, or hidden
        // buttons would answer clicks.
        if (row.unlocked && !row.title.empty()) {
            const Rect button = TitleButtonRect(panel, i);
            DrawTitleButton(batch, button, row.worn, button.Holds(mouseX, mouseY));
        }
    }
}

}  // namespace

void DrawCodex(const CodexPanel& panel, UiBatch& batch, float mouseX, float mouseY,
               const std::vector<CodexCategory>& categories, const std::vector<CodexAchievementRow>& achievements,
               const std::string& wornTitle)
{
    if (panel.width > 0.0f && panel.height > 0.0f)
        batch.FillRect(panel.left, panel.top, panel.width, panel.height, kPanelFill);
    batch.DrawRectOutline(panel.left, panel.top, panel.width, panel.height, 1.0f, kPanelEdge);
    DrawHeading(panel, batch, wornTitle);
    DrawTabs(panel, batch, mouseX, mouseY, categories, achievements);
    // The grid uses the tab as an index into the categories, so it relies on this test being true
    // for the tab one past the last category.
    if (CodexShowsAchievements(panel, categories))
        DrawAchievements(panel, batch, mouseX, mouseY, achievements);
    else
        DrawCategoryGrid(panel, batch, categories[panel.tab]);
    batch.DrawTextShadowed(panel.left + kInset, panel.top + panel.height - kInset - kSmallScale * PanelLineStep(batch),
                           "J o Esc para cerrar", kHintGrey, kSmallScale);
}

std::int32_t ClickCodex(CodexPanel& panel, float mouseX, float mouseY, const std::vector<CodexCategory>& categories,
                        const std::vector<CodexAchievementRow>& achievements)
{
    for (std::size_t i = 0; i <= categories.size(); ++i) {
        if (!TabRect(panel, i).Holds(mouseX, mouseY))
            continue;
        // Clicking the tab already open keeps the scroll position.
        if (panel.tab != i) {
            panel.tab = static_cast<std::uint32_t>(i);
            panel.firstRow = 0;
        }
        // A tab click also returns -1, so the caller can't tell from the result that the page
        // changed.
        return -1;
    }
    if (!CodexShowsAchievements(panel, categories))
        return -1;
    const std::uint32_t visible = CodexVisibleRows(panel, true);
    const std::size_t first = panel.firstRow > 0 ? static_cast<std::size_t>(panel.firstRow) : 0;
    for (std::uint32_t i = 0; i < visible && first + i < achievements.size(); ++i) {
        const CodexAchievementRow& row = achievements[first + i];
        // A worn title is skipped, so clicking its button reports nothing. The result is a list
        // index: with first row 4, the third row on screen returns 6.
        if (row.unlocked && !row.title.empty() && !row.worn && TitleButtonRect(panel, i).Holds(mouseX, mouseY))
            return static_cast<std::int32_t>(first + i);
    }
    return -1;
}

}  // namespace screens
