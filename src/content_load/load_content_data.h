// The whole content of one data folder loaded in the game's order into records of the
// caller's own, on the calling thread, writing nothing: what the pack check compares.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content_load/content_set.h"

namespace game {
struct ItemRegistry;
}  // namespace game

// Never fails as a whole: every fault is one problem line with its area. Reads every file
// through the file layer, so the thread's game-data redirection applies.
std::unique_ptr<ContentSet> LoadContentData(const std::string& dataFolder);

// Labels the problems added since the last mark with an area.
using ProblemAreaMarker = std::function<void(std::string_view area)>;

// The second half: the rule and tuning files a session reads, into records of its own that
// are released on return; problems are appended and marked as each step ends.
void LoadSessionData(const std::string& dataFolder, const game::ItemRegistry& items,
                     const std::vector<game::CreatureSpecies>& creatures, std::vector<std::string>& problems,
                     const ProblemAreaMarker& markArea);
