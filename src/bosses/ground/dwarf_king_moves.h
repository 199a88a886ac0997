// The steps of the dwarf king's attacks, shared between the family's table and the files that
// play them: the drill and the tunnel in dwarf_king_scripts.cpp, the shells and the seismic
// fan in dwarf_king_volleys.cpp.
#pragma once

#include <cstdint>

#include "bosses/scripts/script_frame.h"
#include "bosses/state/boss_step.h"

namespace game {

// Shrapnel: the aim toward the red marks, then the volley of shells along them.
ScriptEnd ShrapnelAim(const BossStep& step, const ScriptTerms& terms);
ScriptEnd ShrapnelVolley(const BossStep& step, const ScriptTerms& terms);

// Seismic waves: the strike that aims the fan, then the fronts running out along it.
ScriptEnd SeismicStrike(const BossStep& step, const ScriptTerms& terms);
ScriptEnd SeismicFronts(const BossStep& step, const ScriptTerms& terms);

// The shells that fall for `count` (1..12) and the waves of the fan for `count` (1..7).
std::uint32_t ShrapnelShells(std::uint32_t count);
std::uint32_t SeismicWaves(std::uint32_t count);

}  // namespace game
