#include "creatures/drawing/boss_kind_facts.h"

namespace creatures {

void OuroborosEffects(const KindFacts& /*f*/) {}

void WhirlpoolQueenEffects(const KindFacts& /*f*/) {}

}  // namespace creatures
