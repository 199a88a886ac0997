// The local player's vitals in one fixed step: health, air, burns, lava and water, and the
// world's hits on him. Touches the player's record and the HUD messages.
#pragma once

#include "rules/combat_stats.h"

struct HudMessageList;
struct SessionPlayer;
struct World;

namespace game {
struct ChallengeRow;
struct CombatRules;
struct RaceTraits;
struct VitalsRules;
}  // namespace game

inline constexpr const char* kLavaBurnsText = "¡La lava quema! Sal cuanto antes";
inline constexpr const char* kWaterQuenchesText = "El agua apaga la quemadura";

// What the world and the rules bring to one step of the player's vitals.
struct VitalsContext {
    const World& world;
    const game::CombatRules& combatRules;
    const game::VitalsRules& breathRules;  // base air, drowning share per second, refill rate
    const game::ChallengeRow& difficulty;  // fall, regeneration and status-duration factors
    HudMessageList& messages;
    const game::RaceTraits* race = nullptr;            // none: no racial traits
    const game::CombatStats* computedStats = nullptr;  // level and equipment now; none: kept as they are
    float hour = 12.0f;
    bool inFloraBiome = false;
    bool lavaSpared = false;  // riding, seated or the dedicated server's parked body
    bool ridingWaterMount = false;  // the rider of a water mount does not run out of air
    float rain = 0.0f;        // 0..1
    float skyLightAtEye = 0.0f;
};

// A hit from the world on the player (pure damage by default): a dodge roll's short
// shield does not stop it, any longer protection does. Returns the damage dealt; a
// non-finite or non-positive amount is never applied.
float ApplyEnvironmentDamage(SessionPlayer& player, float amount, game::DamageKind kind,
                             const game::CombatRules& rules);

// One step of what the world does to the player's health, after the body moved: falls,
// breath and drowning, lava and its burn, water quenching the burn, queued heals and
// hits, status timers, damage over time and death. Nothing while the player is dead.
void StepPlayerVitals(SessionPlayer& player, const VitalsContext& context);
