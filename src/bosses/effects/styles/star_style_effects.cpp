#include "bosses/effects/named_style_blocks.h"

namespace game {

// Filled by this round's work on ankhor, behemoth, aethelgard, kraken.
void AnkhorHazards(const CreatureEffects& /*effects*/) {}
void PresentAnkhor(const CreatureEffects& /*effects*/) {}
void BehemothHazards(const CreatureEffects& /*effects*/) {}
void PresentBehemoth(const CreatureEffects& /*effects*/) {}
void AethelgardHazards(const CreatureEffects& /*effects*/) {}
void PresentAethelgard(const CreatureEffects& /*effects*/) {}
void KrakenHazards(const CreatureEffects& /*effects*/) {}
void PresentKraken(const CreatureEffects& /*effects*/) {}

}  // namespace game
