/*
 * Moves mana and stamina forward in time within maxima built from the rules and bonuses.
 * UpdateVitalsMaxima sets the maxima and the mana regeneration that TickVitals then works with.
 * Exhaustion is a latch between steps: running dry sets it, recovering enough stamina clears it,
 * and until then CanUseStamina refuses.
 */
#include "rules/vitals.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr std::string_view kVitalsName = "player/vitals.json";

// Ties a JSON key to its field and accepted range, so a new rule needs only a new row in the
// table.
struct VitalsKey {
    const char* key;
    float VitalsRules::*field;
    double lower;
    double upper;
};

constexpr VitalsKey kVitalsKeys[] = {
    {"mana", &VitalsRules::mana, 1, 100000},
    {"manaRegen", &VitalsRules::manaRegen, 0, 10000},
    {"calmDelay", &VitalsRules::calmDelay, 0, 600},
    {"calmManaFactor", &VitalsRules::calmManaFactor, 1, 100},
    {"stamina", &VitalsRules::stamina, 1, 100000},
    {"staminaRegen", &VitalsRules::staminaRegen, 0, 10000},
    {"staminaDelay", &VitalsRules::staminaDelay, 0, 60},
    {"sprintCost", &VitalsRules::sprintCost, 0, 10000},
    {"sprintResume", &VitalsRules::sprintResume, 0, 100000},
    {"flyCost", &VitalsRules::flyCost, 0, 10000},
    {"air", &VitalsRules::air, 1, 3600},
    {"drownFraction", &VitalsRules::drownFraction, 0, 1},
    {"airRefill", &VitalsRules::airRefill, 0, 3600},
};

// A NaN bonus would pass through std::max and stay in the maxima, so it counts as no bonus.
float FiniteOrZero(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

float FillRatio(float value, float maximum)
{
    // A maximum of zero, below zero or NaN has no ratio and counts as full.
    if (!(maximum > 0.0f)) {
        return 1.0f;
    }
    const float ratio = value / maximum;
    return std::isfinite(ratio) ? std::clamp(ratio, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void LoadVitalsRules(const std::string& path, VitalsRules& rules, ProblemList& problems)
{
    rules = VitalsRules();
    data::JsonValue root;
    if (LoadPositionedRuleFile(path, kVitalsName, root, problems) != RuleFileRead::kRead) {
        return;
    }
    const std::string prefix = std::string(kVitalsName) + ": ";
    for (const VitalsKey& key : kVitalsKeys) {
        ReadRulePrintfNumber(root, key.key, key.lower, key.upper, rules.*key.field, prefix, problems);
    }
}

void UpdateVitalsMaxima(Vitals& vitals, const VitalsRules& rules, float manaBonus, float manaRegenBonus,
                        float staminaBonus, bool fillUp)
{
    // The ratios must be taken before the maxima change. With 30 of 100 mana and a new maximum of
    // 200, the hero ends with 60.
    const float manaRatio = FillRatio(vitals.mana, vitals.manaMax);
    const float staminaRatio = FillRatio(vitals.stamina, vitals.staminaMax);
    vitals.manaMax = std::max(rules.mana + FiniteOrZero(manaBonus), 1.0f);
    vitals.staminaMax = std::max(rules.stamina + FiniteOrZero(staminaBonus), 1.0f);
    vitals.manaRegen = std::max(rules.manaRegen + FiniteOrZero(manaRegenBonus), 0.0f);
    if (fillUp) {
        vitals.mana = vitals.manaMax;
        vitals.stamina = vitals.staminaMax;
        vitals.exhausted = false;
    } else {
        vitals.mana = vitals.manaMax * manaRatio;
        vitals.stamina = vitals.staminaMax * staminaRatio;
    }
}

void TickVitals(Vitals& vitals, float stepSeconds, bool sprinting, const VitalsRules& rules, bool flying)
{
    const float dt = stepSeconds;
    // The negated test also catches NaN, which would otherwise spread into the timers and pools.
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        return;
    }
    vitals.calmTimer += dt;
    // With the default rules, 4 mana per second becomes 10 once 5 seconds have passed since the
    // last reset.
    const float calmFactor = vitals.calmTimer >= rules.calmDelay ? rules.calmManaFactor : 1.0f;
    vitals.mana += calmFactor * vitals.manaRegen * dt;
    vitals.mana = vitals.mana < 0.0f ? 0.0f : std::min(vitals.mana, vitals.manaMax);

    // An exhausted hero takes the other branch even while sprinting or flying is asked for, and so
    // recovers.
    if ((sprinting || flying) && !vitals.exhausted && vitals.stamina > 0.0f) {
        vitals.staminaIdle = 0.0f;
        // The costs add up: with the defaults, doing both takes 35 per second.
        const float cost = (sprinting ? vitals.sprintCostFactor * rules.sprintCost : 0.0f) +
                           (flying ? rules.flyCost : 0.0f);
        vitals.stamina -= cost * dt;
        if (!(vitals.stamina > 0.0f)) {
            vitals.stamina = 0.0f;
            vitals.exhausted = true;
        }
    } else {
        vitals.staminaIdle += dt;
        if (vitals.staminaIdle >= rules.staminaDelay) {
            vitals.stamina += (1.0f + std::max(0.0f, vitals.staminaRegenBonus)) * rules.staminaRegen *
                              std::max(0.0f, vitals.staminaRegenFactor) * dt;
            vitals.stamina = vitals.stamina < 0.0f ? 0.0f : std::min(vitals.stamina, vitals.staminaMax);
        }
    }
    // The lower of the two is used because a maximum of 20 could never reach a sprintResume of 25,
    // and exhaustion would not end.
    if (vitals.exhausted && vitals.stamina >= std::min(rules.sprintResume, vitals.staminaMax)) {
        vitals.exhausted = false;
    }
}

bool CanUseStamina(const Vitals& vitals)
{
    return !vitals.exhausted && vitals.stamina > 0.0f;
}

void ResetCalmTimer(Vitals& vitals)
{
    vitals.calmTimer = 0.0f;
}

}  // namespace game
