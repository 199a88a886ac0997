#pragma once

struct GameSession;

// The session's side of the creature world: what it hands over every frame, the step it
// runs in every fixed step, and what it takes back.

// Combat rules, challenge, particles, network role, remote players, draw distance, the
// view direction and the season's young and night-sight factors, once per frame.
void HandFrameToCreatureWorld(GameSession& session);

// One creature step of 1/60 s after the player's own motion and vitals, then the push of
// the overlapping creatures on the player.
void StepCreatureWorld(GameSession& session);

// The developer's bestiary key: one creature of every species around the player.
void BringSessionBestiary(GameSession& session);
