// The adventurer's codex over the game: a column of tabs (one per discovery category and a
// last one for the achievements), a three-column grid of a category's entries with "???" for
// those not found yet, and the achievement rows with the button that wears a title. It only
// draws and hit-tests; the session fills the rows and wears what a click returns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/state/panels/codex_records.h"

struct UiBatch;

namespace screens {

// One frame of the panel, laid out beforehand with LayoutCodex; an empty `wornTitle` reads "Sin título".
void DrawCodex(const CodexPanel& panel, UiBatch& batch, float mouseX, float mouseY,
               const std::vector<CodexCategory>& categories, const std::vector<CodexAchievementRow>& achievements,
               const std::string& wornTitle);

// A left click: a tab is selected (the list starts again at its top when the tab changes), or
// the index of the achievement whose "Llevar título" button was hit; -1 for anything else.
std::int32_t ClickCodex(CodexPanel& panel, float mouseX, float mouseY, const std::vector<CodexCategory>& categories,
                        const std::vector<CodexAchievementRow>& achievements);

}  // namespace screens
