/*
 * Appends a strip to the world's shared list; once that is full, the newcomer is dropped without
 * telling the caller.
 */
#include "bosses/effects/styles/tide_style_terms.h"

#include "creatures/world/creature_world.h"

namespace game {

void AddCurrentStrip(creatures::CreatureWorld& creatures, const creatures::CurrentStrip& strip)
{
    std::vector<creatures::CurrentStrip>& strips = creatures.bossEffects.currentStrips;
    if (strips.size() < creatures::kMaxCurrentStrips) strips.push_back(strip);
}

}  // namespace game
