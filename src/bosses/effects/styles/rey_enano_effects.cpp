// The dwarf king's gameplay here is only the joined client's measure of the fan its seismic
// waves run along; the waves, shells and drill are tested by its boss script.
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/beat_style_terms.h"

namespace game {

void ReyEnanoHazards(const CreatureEffects& effects) { RefreshFanClearanceOnClient(effects); }

}  // namespace game
