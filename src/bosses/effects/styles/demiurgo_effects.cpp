// What the void architect leaves in the world, on the host and on joined clients alike: the
// square of blueprint walls round the point its sword will fall on, and on a client the
// clearance ring its divine fury measures where it lands (the host's script fills it).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "bosses/effects/named_style_blocks.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using boss_moves::kBlueprint;
using boss_moves::kDivineFury;

constexpr float kLeastHalfSide = 2.0f;
constexpr float kMostHalfSide = 8.0f;
constexpr float kLeastWallHeight = 2.0f;
constexpr float kLeastWallSeconds = 1.0f;

// A fifth square while four stand is not raised.
void RaiseBlueprintWalls(creatures::CreatureWorld& creatures, const creatures::Creature& architect,
                         const BossAttack& entry)
{
    std::vector<creatures::PlanesField>& walls = creatures.bossEffects.planes;
    if (walls.size() >= creatures::kMaxPlanesFields) return;
    creatures::PlanesField square;
    square.centre = StrikePoint(architect);
    square.halfSize = std::clamp(entry.radius, kLeastHalfSide, kMostHalfSide);
    square.height = std::max(kLeastWallHeight, entry.height);
    square.remaining = std::max(kLeastWallSeconds, entry.seconds);
    square.total = square.remaining;
    square.sourceId = architect.id;
    walls.push_back(square);
}

}  // namespace

void DemiurgoHazards(const CreatureEffects& effects)
{
    creatures::Creature& architect = effects.creature;
    if (architect.attackId == 0 || !effects.newStep || !StrikePointSet(architect)) return;
    const BossAttack* entry = FindBossAttack(effects.species.boss, architect.attackId);
    if (entry == nullptr) return;
    creatures::CreatureWorld& creatures = effects.context.creatures;
    if (architect.attackId == kBlueprint && architect.attackStep == 1) RaiseBlueprintWalls(creatures, architect, *entry);
    if (architect.attackId == kDivineFury && architect.attackStep == 2 && creatures.joinedClient != 0) {
        creatures::RadialClearance24(effects.context.world, StrikePoint(architect), entry->radius,
                                     architect.boss.clearanceRing);
    }
}

}  // namespace game
