#include "session/frame/step/player_stats_refresh.h"

#include <algorithm>

#include "rules/combat_stats.h"
#include "rules/race_traits.h"

namespace {

constexpr float kNightEnds = 6.0f;
constexpr float kNightStarts = 20.0f;

}  // namespace

bool IsNightHour(float hour)
{
    return hour < kNightEnds || hour >= kNightStarts;
}

void RefreshPlayerStats(game::CombatStats& live, const game::CombatStats& computed, const game::RaceTraits* race,
                        bool night, bool inFloraBiome, float difficultyRegen)
{
    const float vigour = race != nullptr ? game::NightVigorFactor(*race, night) : 1.0f;
    const float regenFactor = race != nullptr ? game::RaceRegenFactor(*race, night, inFloraBiome) : 1.0f;
    live.level = computed.level;
    live.maxHealth = computed.maxHealth;
    live.health = std::min(live.health, live.maxHealth);
    live.armor = computed.armor * vigour;
    live.regen = computed.regen * regenFactor * difficultyRegen;
    live.damage = computed.damage;
    game::CopyCritDodgeAndResists(live, computed);
}
