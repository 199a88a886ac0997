// The eight forge materials of the sculpting forge (keys 1 to 8) and what each pasted
// material gives a sculpted weapon, read from equipment/sculpt.json.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/effect_list.h"
#include "content/item_stats.h"

namespace game {

// Row 0 stands for no material; rows 1 to 8 are the forge materials.
inline constexpr std::size_t kForgeMaterialRows = 9;

// The row of an item id (exact, case-sensitive) among rows 1 to 8; 0 when none matches.
std::size_t FindForgeMaterial(std::string_view itemId);

struct SculptMaterialRules {
    StatBlock stats;
    EffectList effects;
    bool scaleValue = false;
};

struct SculptRules {
    std::array<SculptMaterialRules, kForgeMaterialRows> materials;
};

// Reads equipment/sculpt.json at `path` into the slots of the materials it names; each
// named material starts again from the defaults. Unreadable files change nothing silently.
void LoadSculptRules(const std::string& path, SculptRules& rules, std::vector<std::string>& problems);

}  // namespace game
