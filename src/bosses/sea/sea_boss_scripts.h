// The swimming bosses' scripts, one per boss style. The sea step runs the one of the species'
// style once per step; each answers true when it handled the boss.
#pragma once

#include "bosses/sea/sea_boss_frame.h"

namespace game {

// The gorgon's song, gaze, serpents and claws.
bool RunGorgonScript(SeaBossFrame& frame);
// The sea king's muster, tidal wave, current, thrown trident and trident thrusts.
bool RunSeaKingScript(SeaBossFrame& frame);
// The leviathan's sonar, swallow, bite from the abyss and amethyst shards.
bool RunLeviathanScript(SeaBossFrame& frame);
// The whirlpool queen's crown bolts, maelstrom, gulp and spit, and neck lash.
bool RunWhirlpoolQueenScript(SeaBossFrame& frame);
// The kraken's plasma water, eight tentacles, four origins and foresight.
bool RunKrakenScript(SeaBossFrame& frame);
// Every other swimming boss lurks in holes: jaw, lurk, breakout and tail lash.
bool RunHoleLurkerScript(SeaBossFrame& frame);

}  // namespace game
