#include "bosses/effects/styles/forge_style_terms.h"

#include <cmath>

#include "bosses/effects/effect_ground.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"

namespace game {

const BossAttack* RunningAttackEntry(const CreatureEffects& effects)
{
    const std::uint8_t attack = effects.creature.attackId;
    return attack != 0 ? FindBossAttack(effects.species.boss, attack) : nullptr;
}

float EntryValueOr(const BossAttack* entry, float BossAttack::*field, float fallback)
{
    return entry != nullptr ? entry->*field : fallback;
}

std::uint32_t EntryCountOr(const BossAttack* entry, std::uint32_t fallback)
{
    return entry != nullptr ? entry->count : fallback;
}

std::optional<std::int32_t> GroundBlockUnder(const World& world, float x, float y, float z)
{
    // The shared search looks from two above to four below the height it is given.
    const auto floorOf = [](float v) { return static_cast<std::int32_t>(std::floor(v)); };
    std::int32_t ground = 0;
    if (!effects::FindGroundBelow(world, floorOf(x), floorOf(y) - 1, floorOf(z), ground)) return std::nullopt;
    return ground;
}

float HorizontalSpeed(const creatures::Creature& creature)
{
    return std::hypot(creature.velocity.x, creature.velocity.z);
}

std::int32_t IdTurn(std::int32_t id, std::int32_t m)
{
    const std::int32_t r = id % m;
    return r < 0 ? r + m : r;
}

}  // namespace game
