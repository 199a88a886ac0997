// The attack scripts of the dungeon bosses, one entry per boss family. The dispatch hands each
// the running step; the family's own files play its attacks step by step.
#pragma once

#include "bosses/scripts/script_frame.h"

namespace game {

// The crawling centipede's attacks, and the rest and awakening many bosses share (ids 20-28).
ScriptEnd CentipedeScript(const BossStep& step, const ScriptTerms& terms);
// The frost giant's club, sweep, stomp, thrown ice, ice spikes and exhaustion (ids 29-34).
ScriptEnd GiantScript(const BossStep& step, const ScriptTerms& terms);
// The dungeon chief's guard, falling apart, pick rush, cave-in and dynamite (ids 44-48).
ScriptEnd DungeonChiefScript(const BossStep& step, const ScriptTerms& terms);
// The pirate captain's sabre, hook, cannons, whirlpools and mist (ids 49-53).
ScriptEnd PirateCaptainScript(const BossStep& step, const ScriptTerms& terms);
// The mine golems' rhythmic pick, cart, overheating, ram, steam jets and frenzy (ids 59-64).
ScriptEnd MineGolemScript(const BossStep& step, const ScriptTerms& terms);
// The swamp sorcerer's orbs, mud hands, sulphur cloud and life drain (ids 69-72).
ScriptEnd SwampSorcererScript(const BossStep& step, const ScriptTerms& terms);
// The sun priest's khopesh, sunbeam, wraps, sandstorm and scarabs (ids 73-77).
ScriptEnd AkhenSunScript(const BossStep& step, const ScriptTerms& terms);
// The frost mammoth's tusks, trunk, frost blow, shake and stampede (ids 86-90).
ScriptEnd HrimfaxiScript(const BossStep& step, const ScriptTerms& terms);
// The forge smith's hammer, anvil, vents, basalt columns and lava room (ids 91-95).
ScriptEnd VulcanusScript(const BossStep& step, const ScriptTerms& terms);
// The crow witch's scythe, crows, blood mark and flock (ids 96-99).
ScriptEnd MorriganScript(const BossStep& step, const ScriptTerms& terms);
// The bone dragon's bite, broken flight, bone walls and their follow-up (ids 100-103).
ScriptEnd VorgrathScript(const BossStep& step, const ScriptTerms& terms);

}  // namespace game
