// How hits feel: the brief freeze of the picture on a hit (hitstop) and the camera shake
// of hits, heavy blows, wounds and explosions. Times in seconds, shakes from 0 to 1.
#pragma once

#include <string>
#include <vector>

namespace game {

struct CombatJuice {
    bool enabled = true;
    float hitstopSeconds = 0.05f;
    float heavyCooldown = 0.8f;
    bool hitstopOnCrit = true;
    float shakeSeconds = 0.18f;
    float shakeHit = 0.035f;
    float shakeHeavy = 0.09f;
    float shakeHurt = 0.08f;
    float shakeExplosion = 0.18f;
};

// Overrides the fields that combat/juice.json at `path` sets; a bad key keeps its value
// and adds one line, an unreadable file keeps every value silently.
void LoadCombatJuice(const std::string& path, CombatJuice& juice, std::vector<std::string>& problems);

}  // namespace game
