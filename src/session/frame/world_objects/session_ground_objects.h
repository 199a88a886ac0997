#pragma once

#include <vector>

#include "saves/drops_file.h"
#include "session/state/world_objects/ground_objects_state.h"

struct GameSession;
struct World;

// The saved drops whose section is ready become live drops, with their seconds left,
// and are shared; the rest stay waiting in `pending`.
void RestoreSavedDrops(SessionGroundObjects& objects, const SharedObjectLink& link, const World& world,
                       std::vector<DropRecord>& pending);
// What drops.json keeps: the live drops with their seconds left (1 to 7,200), then the
// saved ones that never came to life.
std::vector<DropRecord> SavedDropRecords(const GroundDrops& drops, const std::vector<DropRecord>& pending);

// The session's link as the network session stands; role 0 gives a link that sends nothing.
SharedObjectLink SharedLinkOf(const GameSession& session);

// One fixed step of the drops at the player's pick-up point (far below the world while
// dead, and always for the dedicated server's own body), restoring saved drops first.
void StepSessionGroundDrops(GameSession& session, float dt);
// After the network pump: pickup requests, then the sharing upkeep.
void RunSessionSharedObjects(GameSession& session, float dt);
// The drops in the world's drawing, their meshes made on first use; released at the end.
void DrawSessionGroundDrops(GameSession& session);
void ReleaseSessionGroundDropMeshes(GameSession& session);
