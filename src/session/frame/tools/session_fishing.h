#pragma once

struct GameSession;

// The session's side of the rod: the frame handed to the fishing line (keys, camera, the
// rod's tip, the biomes where the float lands) and what the line did applied to the session
// (messages, catches, bait, experience, splashes and sounds).
void RunFishingLine(GameSession& session, bool attackHeld, bool useHeld);
