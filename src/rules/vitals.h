// Mana, stamina and breath: the rules of "player/vitals.json" and the hero's
// vitals state with its per-step update.
#pragma once

#include <string>

#include "rules/rule_values.h"

namespace game {

struct VitalsRules {
    float mana = 100.0f;           // base maximum mana
    float manaRegen = 4.0f;        // mana per second
    float calmDelay = 5.0f;        // seconds without spending before regeneration speeds up
    float calmManaFactor = 2.5f;   // factor on regeneration once calm
    float stamina = 100.0f;        // base maximum stamina
    float staminaRegen = 30.0f;    // stamina per second
    float staminaDelay = 0.6f;     // seconds without use before stamina regenerates
    float sprintCost = 15.0f;      // stamina per second sprinting
    float sprintResume = 25.0f;    // stamina that ends exhaustion
    float flyCost = 20.0f;         // stamina per second flying
    float air = 30.0f;             // seconds of breath under water
    float drownFraction = 0.15f;   // share of maximum health drowning takes
    float airRefill = 10.0f;       // how fast breath refills out of the water
};

struct Vitals {
    float mana = 100.0f;
    float manaMax = 100.0f;
    float manaRegen = 4.0f;
    float stamina = 100.0f;
    float staminaMax = 100.0f;
    float calmTimer = 0.0f;    // seconds since mana was last spent
    float staminaIdle = 0.0f;  // seconds since stamina was last used
    bool exhausted = false;
    // Set by the session from equipment and state.
    float staminaRegenBonus = 0.0f;   // regeneration x (1 + bonus); negative counts as 0
    float sprintCostFactor = 1.0f;    // multiplies sprintCost
    float staminaRegenFactor = 1.0f;  // multiplies regeneration; negative counts as 0
};

// Writes the defaults, then reads the file; every line opens with "player/vitals.json".
void LoadVitalsRules(const std::string& path, VitalsRules& rules, ProblemList& problems);

// Maxima and mana regeneration from the rules plus bonuses; the fill ratios are
// kept unless `fillUp`, which fills both and ends exhaustion.
void UpdateVitalsMaxima(Vitals& vitals, const VitalsRules& rules, float manaBonus, float manaRegenBonus,
                        float staminaBonus, bool fillUp);

// One step of mana regeneration and stamina use or regeneration.
void TickVitals(Vitals& vitals, float stepSeconds, bool sprinting, const VitalsRules& rules, bool flying);

bool CanUseStamina(const Vitals& vitals);

// Called whenever mana is spent: regeneration slows back down.
void ResetCalmTimer(Vitals& vitals);

}  // namespace game
