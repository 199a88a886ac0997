#include "creatures/drawing/boss_kind_facts.h"

namespace creatures {

void KrakenEffects(const KindFacts& /*f*/) {}

}  // namespace creatures
