#include "bosses/effects/styles/forge_style_terms.h"

#include <cmath>

#include "bosses/effects/effect_ground.h"
#include "creatures/world/creature_record.h"

namespace game {

std::optional<std::int32_t> GroundBlockUnder(const World& world, float x, float y, float z)
{
    // The shared search looks from two above to four below the height it is given.
    const auto floorOf = [](float v) { return static_cast<std::int32_t>(std::floor(v)); };
    std::int32_t ground = 0;
    if (!effects::FindGroundBelow(world, floorOf(x), floorOf(y) - 1, floorOf(z), ground)) return std::nullopt;
    return ground;
}

std::int32_t IdTurn(std::int32_t id, std::int32_t m)
{
    const std::int32_t r = id % m;
    return r < 0 ? r + m : r;
}

}  // namespace game
