// The numbers that govern pets in general, from player/pets.json: luring, following,
// fighting, recovery, growth and riding.
#pragma once

#include <string>
#include <vector>

namespace game {

struct PetRules {
    float lureRadius = 5.0f;
    float feedRadius = 2.5f;
    float scareSeconds = 6.0f;
    float followDistance = 3.5f;
    float runDistance = 8.0f;
    float teleportDistance = 40.0f;
    float chaseDistance = 20.0f;
    float attackInterval = 1.2f;
    float recoverSeconds = 12.0f;
    float recoverHealth = 0.5f;
    float xpShare = 0.5f;
    float sneakSpeed = 0.45f;
    float growthPer50 = 0.05f;
    float mountFlyRise = 7.0f;
    float mountFall = 2.5f;
    float mountDiveFall = 12.0f;
    float waterMountLandSpeed = 0.35f;
};

// Sets the defaults, then reads the file over them; a bad key keeps its default with one
// line. True when the file is absent or was read without a problem line.
bool LoadPetRules(const std::string& path, PetRules& rules, std::vector<std::string>& problems);

}  // namespace game
