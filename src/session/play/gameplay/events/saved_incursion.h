// An incursion outlives the session: the save keeps its boss and escorts in the world record,
// and when the world opens again they wait, ageing, until a player comes near; then they come
// back at the health they had and the incursion runs on ("¡… sigue aquí!").
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "saves/world_info.h"
#include "session/play/gameplay/events/incursion_reactions.h"
#include "session/state/uniques/session_uniques.h"

struct World;
namespace game {
struct IncursionRules;
}

// Moves the saved incursion (kinds 2 and 3) out of the saved foes into the incursion's own wait
// list, once per session; the other foes stay where they are.
void TakeSavedIncursion(SessionIncursions& incursions, std::vector<KeptFoe>& keptFoes);

// The world record's foes with the session's incursion in place of the saved one: the
// waiting foes as they wait, then the running boss (kind 2) and its living escorts (kind 3).
// Before the session took the saved incursion the record is left as it was loaded.
void WriteIncursionFoes(const SessionIncursions& incursions, const creatures::CreatureWorld* creatures,
                        std::vector<KeptFoe>& keptFoes);

// Counts `seconds` into the pass; once a second the waiting incursion ages, retreats for good
// after the rules' retreat time, or comes back near a player whose column is loaded.
void StepSavedIncursion(const IncursionReactionWorld& where, const World& world, const game::IncursionRules& rules,
                        const Vector3& localPlayer, float seconds);
