// The meteor showers of a session: how often one is tried and with what chance, from which
// danger level, how long it lasts, the warning, where meteors land, the crater and the hit,
// and the blocks the cores left in craters are made of.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/block_ids.h"

namespace game {

struct MeteorRules {
    float checkMinutes = 6.0f;
    float chance = 0.3f;
    std::int32_t minDanger = 220;
    float showerSeconds = 40.0f;
    float perShower = 7.0f;
    float furySeconds = 15.0f;
    float warnSeconds = 2.5f;
    float distanceMin = 6.0f;
    float distanceMax = 40.0f;
    float craterRadius = 1.6f;
    float damage = 220.0f;
    float hitRadius = 3.0f;
    std::vector<BlockId> cores = {blocks::kAdamantite, blocks::kAstralite};
};

// Reads world/meteors.json under `dataFolder` (nothing when the folder is empty or the file
// cannot be read). Values are not compared with each other.
void LoadMeteorRules(const std::string& dataFolder, MeteorRules& rules, std::vector<std::string>& problems);

}  // namespace game
