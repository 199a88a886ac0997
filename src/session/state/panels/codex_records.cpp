/*
 * Works out the codex panel's place and which list rows it shows, keeping all state in CodexPanel.
 * LayoutCodex comes first, since CodexVisibleRows divides the height it stores. ScrollCodex then
 * uses that count to limit the first row.
 */
#include "session/state/panels/codex_records.h"

#include <algorithm>
#include <cmath>

namespace screens {

void LayoutCodex(CodexPanel& panel, float screenWidth, float screenHeight)
{
    panel.width = std::min(screenWidth - kCodexScreenMargin, kCodexMaxWidth);
    panel.height = std::min(screenHeight - kCodexScreenMargin, kCodexMaxHeight);
    panel.left = (screenWidth - panel.width) / 2.0f;
    panel.top = (screenHeight - panel.height) / 2.0f;
}

bool CodexShowsAchievements(const CodexPanel& panel, const std::vector<CodexCategory>& categories)
{
    // With 4 categories, tabs 0 to 3 are categories and 4 or above is the achievements; this also
    // guards the indexing in CodexRowCount.
    return panel.tab >= categories.size();
}

std::uint32_t CodexRowCount(const CodexPanel& panel, const std::vector<CodexCategory>& categories,
                            const std::vector<CodexAchievementRow>& achievements)
{
    if (CodexShowsAchievements(panel, categories))
        return static_cast<std::uint32_t>(achievements.size());
    const auto entries = static_cast<std::uint32_t>(categories[panel.tab].entries.size());
    // Rounds up: 7 entries give (7 + 2) / 3 = 3 rows, none give 0.
    return (entries + kCodexColumns - 1) / kCodexColumns;
}

std::uint32_t CodexVisibleRows(const CodexPanel& panel, bool achievements)
{
    const float rowHeight = achievements ? kCodexAchievementRowHeight : kCodexGridRowHeight;
    // At height 600 the grid fits 508 / 26 = 19 whole rows.
    const float rows = std::floor((panel.height - kCodexListChrome) / rowHeight);
    // Compared before the cast, as a negative float has no defined unsigned value.
    return rows >= 1.0f ? static_cast<std::uint32_t>(rows) : 1u;
}

void ScrollCodex(CodexPanel& panel, float wheel, std::uint32_t rowCount, bool achievements)
{
    const std::uint32_t visible = CodexVisibleRows(panel, achievements);
    const std::int32_t last = rowCount > visible ? static_cast<std::int32_t>(rowCount - visible) : 0;
    std::int32_t first = panel.firstRow;
    if (wheel > 0.0f && first > 0)
        first = std::min(last, first - 1);
    else if (wheel < 0.0f && first < last)
        first = first + 1;
    // Also pulls the row back without wheel movement when the list has become shorter.
    panel.firstRow = std::min(first, last);
}

}  // namespace screens
