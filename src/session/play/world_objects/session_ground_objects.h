// The session's ground drops and shared ground objects: restored from the save, stepped at the
// player's pick-up point, shared with the peers, drawn. It touches the world's ground objects,
// the hero's inventory and the HUD's pickup list.
#pragma once

#include <vector>

#include "saves/drops_file.h"
#include "session/state/world_objects/ground_objects_state.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
class IRenderDevice;
class LanSession;
struct SessionPlayer;
struct SessionRuleState;
struct SessionServer;
struct SaveTimers;
struct SessionWorld;
struct World;

namespace game {
struct Inventory;
struct ItemRegistry;
}  // namespace game

// The saved drops whose section is ready become live drops, with their seconds left,
// and are shared; the rest stay waiting in `pending`.
void RestoreSavedDrops(SessionGroundObjects& objects, const SharedObjectLink& link, const World& world,
                       std::vector<DropRecord>& pending);
// What drops.json keeps: the live drops with their seconds left (1 to 7,200), then the
// saved ones that never came to life.
std::vector<DropRecord> SavedDropRecords(const GroundDrops& drops, const std::vector<DropRecord>& pending);

// The session's link as the network session stands; role 0 gives a link that sends nothing.
SharedObjectLink SharedLinkOf(LanSession& lan, const SessionServer& server);

// What the drops' step and sharing read and change.
struct GroundObjectsRecords {
    SessionWorld& world;        // its ground objects, saved drops, water and blocks
    game::Inventory& inventory;  // the hero's: what the player picks up goes there
    const game::ItemRegistry* items = nullptr;  // none: the drops stand still
    const SessionRuleState& rules;  // the rarity rules in force
    const SessionPlayer& player;
    LanSession& lan;
    const SessionServer& server;  // the dedicated server's own body takes nothing
    SaveTimers& saveTimers;       // a client saves soon after items changed hands
    audio::SoundRequests* sounds = nullptr;  // the pick-ups'; none: silent
};

// The local player as the shared objects see it: the drops, the inventory, where it stands.
// The records must stay for as long as the view is used; it needs the item registry.
SharedObjectPlayer SharedPlayerOf(const GroundObjectsRecords& records);

// One fixed step of the drops at the player's pick-up point (far below the world while
// dead, and always for the dedicated server's own body), restoring saved drops first.
void StepSessionGroundDrops(const GroundObjectsRecords& records, float dt);
// After the network pump: the received ground objects, the pickup requests, then the sharing
// upkeep; the pickups wait for the goal pass.
void RunSessionSharedObjects(const GroundObjectsRecords& records, float dt);
// The drops in the world's drawing, their meshes made on first use; released at the end.
void DrawSessionGroundDrops(SessionGroundObjects& objects, IRenderDevice* device, const game::ItemRegistry* items);
void ReleaseSessionGroundDropMeshes(SessionGroundObjects& objects, IRenderDevice* device);
