#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The adventurer's codex as the session fills it and the screens draw it: the panel's place,
// tab and first row, the discovery categories with their entries, and the achievement rows.
// Positions are interface pixels.

namespace screens {

struct CodexPanel {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::uint32_t tab = 0;       // a category, or the number of categories for the achievements
    std::int32_t firstRow = 0;   // the first visible list row
};

struct CodexEntry {
    std::string displayName;
    std::string id;
    std::uint64_t count = 0;  // found once above 0
};

struct CodexCategory {
    std::string name;
    std::vector<CodexEntry> entries;
    std::uint32_t discovered = 0;  // entries whose count is above 0
};

struct CodexAchievementRow {
    std::string name;
    std::string description;
    std::string title;  // empty: the achievement grants none
    std::uint64_t progress = 0;
    std::uint64_t goal = 1;
    bool unlocked = false;
    bool worn = false;  // its title is the one the player wears
};

inline constexpr float kCodexMaxWidth = 980.0f;
inline constexpr float kCodexMaxHeight = 600.0f;
inline constexpr float kCodexScreenMargin = 40.0f;
inline constexpr float kCodexGridRowHeight = 26.0f;
inline constexpr float kCodexAchievementRowHeight = 48.0f;
inline constexpr float kCodexListChrome = 92.0f;  // the heading above the list and the footer under it
inline constexpr std::uint32_t kCodexColumns = 3;

// Sizes the panel to the screen (at most 980 x 600, 20 clear on each side) and centres it.
void LayoutCodex(CodexPanel& panel, float screenWidth, float screenHeight);

// True while the last tab, the achievements, is selected.
bool CodexShowsAchievements(const CodexPanel& panel, const std::vector<CodexCategory>& categories);

// The list rows of the selected tab: a third of a category's entries rounded up, or one per achievement.
std::uint32_t CodexRowCount(const CodexPanel& panel, const std::vector<CodexCategory>& categories,
                            const std::vector<CodexAchievementRow>& achievements);

// How many list rows fit the panel for the grid or for the achievements; never fewer than 1.
std::uint32_t CodexVisibleRows(const CodexPanel& panel, bool achievements);

// One row up for a positive wheel movement, one down for a negative, held inside the rows that
// can come first.
void ScrollCodex(CodexPanel& panel, float wheel, std::uint32_t rowCount, bool achievements);

}  // namespace screens
