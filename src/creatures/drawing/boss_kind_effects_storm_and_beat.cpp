#include "creatures/drawing/boss_kind_facts.h"

namespace creatures {

void StormKnightEffects(const KindFacts& /*f*/) {}

void AnkhorEffects(const KindFacts& /*f*/) {}

}  // namespace creatures
