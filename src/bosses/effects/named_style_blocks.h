// The attack effects of each named boss style (the species' `anim.dungeon`, 3 van_der_meer to
// 30 demiurgo) and of the magnet any walking boss may use: one hazard block, run for the boss
// wherever it is, on the host and on joined clients alike, and one presentation block, run only
// near the local player. The pass calls them through the table of named_style_blocks.cpp.
#pragma once

#include "bosses/effects/later_attack_effects.h"

namespace game {

// van_der_meer, escila, golem_supervisor, excavadora.
void VanDerMeerHazards(const CreatureEffects& effects);
void PresentVanDerMeer(const CreatureEffects& effects);
void PresentEscila(const CreatureEffects& effects);
void PresentGolemSupervisor(const CreatureEffects& effects);
void PresentExcavadora(const CreatureEffects& effects);

// gorgona, morkath, akhen_sun.
void GorgonaHazards(const CreatureEffects& effects);
void PresentGorgona(const CreatureEffects& effects);
void MorkathHazards(const CreatureEffects& effects);
void PresentMorkath(const CreatureEffects& effects);
void AkhenSunHazards(const CreatureEffects& effects);
void PresentAkhenSun(const CreatureEffects& effects);

// rey_triton, kukulcan, hrimfaxi.
void ReyTritonHazards(const CreatureEffects& effects);
void PresentReyTriton(const CreatureEffects& effects);
void KukulcanHazards(const CreatureEffects& effects);
void PresentKukulcan(const CreatureEffects& effects);
void HrimfaxiHazards(const CreatureEffects& effects);
void PresentHrimfaxi(const CreatureEffects& effects);

// vulcanus, morrigan, vorgrath, leviatan.
void VulcanusHazards(const CreatureEffects& effects);
void PresentVulcanus(const CreatureEffects& effects);
void MorriganHazards(const CreatureEffects& effects);
void PresentMorrigan(const CreatureEffects& effects);
void VorgrathHazards(const CreatureEffects& effects);
void PresentVorgrath(const CreatureEffects& effects);
void LeviatanHazards(const CreatureEffects& effects);
void PresentLeviatan(const CreatureEffects& effects);

// carillon, kharra, poseidon, rey_enano.
void CarillonHazards(const CreatureEffects& effects);
void PresentCarillon(const CreatureEffects& effects);
void KharraHazards(const CreatureEffects& effects);
void PresentKharra(const CreatureEffects& effects);
void PoseidonHazards(const CreatureEffects& effects);
void PresentPoseidon(const CreatureEffects& effects);
void ReyEnanoHazards(const CreatureEffects& effects);
void PresentReyEnano(const CreatureEffects& effects);
// The magnet (attack 165) of any boss that lists it: its pull zone and the particles drawn
// into the boss's chest, wherever the boss is (it has no presentation of its own).
void MagnetHazards(const CreatureEffects& effects);

// zephyros, ouroboros, karybdis, thorkael.
void ZephyrosHazards(const CreatureEffects& effects);
void PresentZephyros(const CreatureEffects& effects);
void OuroborosHazards(const CreatureEffects& effects);
void PresentOuroboros(const CreatureEffects& effects);
void KarybdisHazards(const CreatureEffects& effects);
void PresentKarybdis(const CreatureEffects& effects);
void ThorkaelHazards(const CreatureEffects& effects);
void PresentThorkael(const CreatureEffects& effects);

// ankhor, behemoth, aethelgard, kraken.
void AnkhorHazards(const CreatureEffects& effects);
void PresentAnkhor(const CreatureEffects& effects);
void BehemothHazards(const CreatureEffects& effects);
void PresentBehemoth(const CreatureEffects& effects);
void AethelgardHazards(const CreatureEffects& effects);
void PresentAethelgard(const CreatureEffects& effects);
void KrakenHazards(const CreatureEffects& effects);
void PresentKraken(const CreatureEffects& effects);

// golem_origen, demiurgo.
void GolemOrigenHazards(const CreatureEffects& effects);
void PresentGolemOrigen(const CreatureEffects& effects);
void DemiurgoHazards(const CreatureEffects& effects);
void PresentDemiurgo(const CreatureEffects& effects);

}  // namespace game
