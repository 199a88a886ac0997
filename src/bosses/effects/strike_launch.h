// When a boss's strike point launches its hazards: once when the script places the point and
// again each time it moves the point more than half a block. The body-style blocks and the
// dungeon bosses' strike-point hazards share the one mark in the creature record, so a boss
// that matches several of them launches in the first that sees the point moved.
#pragma once

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

// Forgets the last launch while the strike point is not set.
void ForgetLaunchWithoutStrikePoint(creatures::Creature& creature);

// True when the strike point is set and either nothing was launched since it was set or it
// lies more than half a block (horizontally) from the last launch point; the point then
// becomes the last launch point.
bool TakeStrikeLaunch(creatures::Creature& creature);

}  // namespace game
