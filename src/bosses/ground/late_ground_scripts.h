// The attack scripts of the late walking bosses, one entry per boss family. The dispatch hands
// each the running step; the family's own files play its attacks step by step.
#pragma once

#include "bosses/scripts/script_frame.h"

namespace game {

// The amethyst bell's tolls, staff and tempo (ids 108-110).
ScriptEnd CarillonScript(const BossStep& step, const ScriptTerms& terms);
// The blood priestess's orbs, circle, sacrifice and Red Core (ids 112-115).
ScriptEnd KharraScript(const BossStep& step, const ScriptTerms& terms);
// The trident colossus's solar trident, statue pose, golden rays and whirlpools (ids 116-119).
ScriptEnd PoseidonScript(const BossStep& step, const ScriptTerms& terms);
// The dwarf king's drill charge, tunnelling, shrapnel and seismic waves (ids 120-123).
ScriptEnd DwarfKingScript(const BossStep& step, const ScriptTerms& terms);
// The ring serpent's bite, rebirth, wall climb, rock rain and roll round the ring (128-131, 148).
ScriptEnd RingSerpentScript(const BossStep& step, const ScriptTerms& terms);
// The storm knight's halberd, lightning step, coils and plasma javelins (ids 136-139).
ScriptEnd StormKnightScript(const BossStep& step, const ScriptTerms& terms);
// The lava heart's and the void behemoth's attacks (ids 140-147).
ScriptEnd AnkhorBehemothScript(const BossStep& step, const ScriptTerms& terms);
// The golem of origin's fists, remake, element shift and Alpha Stone (ids 157-160).
ScriptEnd GolemOrigenScript(const BossStep& step, const ScriptTerms& terms);
// The void architect's sword, blueprint, void weave and divine fury (ids 161-164).
ScriptEnd DemiurgoScript(const BossStep& step, const ScriptTerms& terms);
// The magnet any walking boss may list: it pulls the players to its chest (id 165).
ScriptEnd MagnetScript(const BossStep& step, const ScriptTerms& terms);

}  // namespace game
