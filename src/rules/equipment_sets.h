// The equipment sets of equipment/sets.json: worn in sufficient number, a set's
// pieces add its bonus stats and effects once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/effect_list.h"
#include "content/item_stats.h"

namespace game {

inline constexpr std::int32_t kDefaultSetPieces = 4;

struct EquipmentSet {
    std::string id;    // not empty, unique among the loaded sets
    std::string name;  // shown to the player; the id when the file gives none
    std::int32_t pieces = kDefaultSetPieces;  // 2 to 9
    StatBlock bonus;
    EffectList effects;
};

// Clears `sets`, then reads `path`. True when the file is absent or every set was
// valid; a faulty set is reported and skipped, and the others still load.
bool LoadEquipmentSets(const std::string& path, std::vector<EquipmentSet>& sets, std::vector<std::string>& problems);

}  // namespace game
