// The one ordered table of the content load's steps. Start-up runs its first
// kGameDataStepCount steps into the records it keeps; LoadContentData runs it whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content_load/content_set.h"
#include "content_load/game_data_records.h"

// What the steps read and fill. `content` is absent when only the first steps run.
struct ContentLoadState {
    std::string dataFolder;
    std::vector<std::string>& problems;
    GameDataRecords& data;
    ContentSet* content = nullptr;
    std::vector<std::int32_t> femaleVariants;  // per race: its female version's index, -1 none
};

struct ContentStep {
    std::string_view area;  // marked after the step; empty: the next mark covers its problems
    void (*run)(ContentLoadState& state);
};

// Items, rarity, recipes, furniture, farming, fishing, combat, experience, race traits, skills.
inline constexpr std::size_t kGameDataStepCount = 10;

// The first half's steps in order; the last runs LoadSessionData.
std::span<const ContentStep> ContentLoadSteps();

// Runs the steps in order; with a ContentSet, marks each step's area after it.
void RunContentSteps(std::span<const ContentStep> steps, ContentLoadState& state);
