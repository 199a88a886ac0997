#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/state/panels/codex_records.h"

// What the session keeps of the player's exploration and progress between frames: the
// discovery checks' clock, the danger band last seen, the settlements found, the biome under
// the player, the goal counters' change count at the last guide and achievement checks, and
// the codex's panel with the rows it shows.

struct DangerBand;

inline constexpr float kDiscoverySeconds = 0.5f;

struct SessionGoalWatch {
    float discoveryTimer = 0.0f;           // simulation seconds to the next exploration check
    const DangerBand* lastBand = nullptr;  // the band last seen; none at first
    bool bandChecked = false;              // the session's first band is never announced
    std::vector<std::uint64_t> discoveredSites;
    std::string currentBiomeName;          // the display name of the biome under the player
    bool inFloraBiome = false;             // forests, swamps and the other green biomes
    std::uint32_t lastGuideChange = 0;
    std::uint32_t lastAchievementChange = 0;

    screens::CodexPanel codexPanel;
    std::vector<screens::CodexCategory> codexCategories;
    std::vector<screens::CodexAchievementRow> achievementsView;
    std::uint32_t codexChange = 0;  // the counters' change count the codex rows were built at
    bool codexBuilt = false;
    bool codexWasOpen = false;
};
