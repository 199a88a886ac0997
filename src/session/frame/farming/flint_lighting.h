#pragma once

struct BlockRayHit;
struct GameSession;

// Flint lights the aimed land plant's cell, else the air cell before the aimed face,
// outside settlements, structures and dungeon walls; one in four strikes uses it up.
void LightWithFlint(GameSession& session, const BlockRayHit& hit);
