// The rooms of the dungeons round the players at play time: following the plans near each
// player, barring a room's doors with iron bars when a player gets well inside it and handing
// its encounter to the session, lifting the bars when the room is won or given up, the skull
// gates of the boss rooms, and the steps done for good (rooms of dungeons, stages of colossal
// structures) that the session saves. Main thread only.
//
// Every block written goes through World::SetBlock and, when the caller passes a list, is
// appended to it as a BlockChange so that the session can send it to the other players.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/vector_math.h"
#include "creatures/hordes/encounter_start.h"
#include "dungeons/runtime/dungeon_runtime.h"
#include "world/simulation_cells.h"
#include "worldgen/dungeon_plan.h"

struct World;

// Whether a point lies in the boss arena of the colossal structure a plan's part belongs to.
// The colossal structures answer it (ColossalArenaContains); they are built on the dungeons,
// so the session hands their test in. Null: no arena forces its boss room.
using ColossalArenaTest = bool (*)(const DungeonPlan& part, const Vector3& point);

using BlockChangeList = std::vector<BlockChange>;

inline constexpr float kDungeonFetchRadius = 48.0f;
inline constexpr float kDungeonFetchEvery = 30.0f;       // calls between two plan fetches
inline constexpr std::size_t kTrackedBeforePruning = 64;  // entries kept before the far idle ones go
inline constexpr std::uint16_t kRoomEntered = 0x0001;
inline constexpr std::uint16_t kRoomCleared = 0x0100;
inline constexpr std::uint16_t kRoomDone = kRoomEntered | kRoomCleared;

// The local player's frame where this process runs the dungeons (single player or host): every
// 30 calls (the first call at once) the plans within 48 blocks are fetched and tracked, and the
// table pruned past 64 entries; every call the plan holding the player becomes currentPlan and
// its room entry is checked, appending an encounter when a room starts.
void UpdateNearbyDungeons(DungeonRuntime& runtime, const Vector3& player, World& world, ColossalArenaTest arena,
                          std::vector<EncounterStart>& encounters, BlockChangeList* changes);

// The same for the other players, on the host: their plans are fetched every 30 calls into
// othersPlans (without duplicates) and each player's room entry is checked every call.
void UpdateDungeonsNearOthers(DungeonRuntime& runtime, const std::vector<Vector3>& others, World& world,
                              ColossalArenaTest arena, std::vector<EncounterStart>& encounters,
                              BlockChangeList* changes);

// Tracks a newly fetched plan list: a new entry (or one without a plan) gets the plan, idle
// room states, its saved done steps, the key-room rule and its doors unbarred (bars left from
// an earlier session go). Entries already filled are left alone.
void RefreshTrackedDungeons(DungeonRuntime& runtime, const std::vector<std::shared_ptr<const DungeonPlan>>& plans,
                            World& world, BlockChangeList* changes);

// Room entry for one player inside the plan: an ordinary or boss room not yet entered is
// entered once the player is more than 1.5 blocks inside its walls (a colossal part's boss
// room as soon as the player is inside its arena): its doors are barred and an encounter
// appended. Gives the room holding the player, -1 for none (or an entry that disagrees).
std::int32_t TrackDungeonRooms(DungeonRuntime& runtime, const DungeonPlan& plan, const Vector3& player, World& world,
                               ColossalArenaTest arena, std::vector<EncounterStart>& encounters,
                               BlockChangeList* changes);

// A joined client's frame: the same fetch every 30 calls, currentPlan and currentRoom from the
// plan holding the player; nothing is tracked, written or started.
void FollowNearbyDungeons(DungeonRuntime& runtime, const Vector3& player, const World& world);

// Every 0.5 s where the dungeons run: the sealable cells of the openings of every active room
// of the nearby and the others' plans become iron bars again, except where a player stands.
void ResealActiveRooms(DungeonRuntime& runtime, const std::vector<Vector3>& players, World& world,
                       BlockChangeList* changes);

// A room's fight was won: the room is done for good, a key room hands its key out, its bars
// lift (a boss room's also the treasure room's). Nothing for a key not tracked or a room out
// of range.
void ClearDungeonRoom(DungeonRuntime& runtime, std::uint64_t key, std::uint16_t room, World& world,
                      BlockChangeList* changes);

// A room's fight was given up: the room is no longer entered (its cleared byte stays) and its
// bars lift, so the next entry starts it again.
void ResetDungeonRoom(DungeonRuntime& runtime, std::uint64_t key, std::uint16_t room, World& world,
                      BlockChangeList* changes);

// The key of the tracked plan whose skull-gate opening holds the block, 0 for none.
std::uint64_t FindBossGateAt(const DungeonRuntime& runtime, std::int32_t x, std::int32_t y, std::int32_t z);

// Every locked_gate of the plan's skull-gate openings becomes air; true when one did.
bool OpenBossGates(DungeonRuntime& runtime, std::uint64_t key, World& world, BlockChangeList* changes);

// The done steps of a structure (dungeon rooms, colossal stages, secrets): each step once, in the
// order added; a tracked room marked done becomes 0x0101, one cleared becomes idle.
void MarkStructureStepDone(DungeonRuntime& runtime, std::uint64_t key, std::uint16_t step);
bool IsStructureStepDone(const DungeonRuntime& runtime, std::uint64_t key, std::uint16_t step);
// True when the step was done or the room state was there to reset.
bool ClearStructureStep(DungeonRuntime& runtime, std::uint64_t key, std::uint16_t step);

// The dungeons whose boss-room key was handed out.
void MarkKeyGiven(DungeonRuntime& runtime, std::uint64_t key);
bool IsKeyGiven(const DungeonRuntime& runtime, std::uint64_t key);

// The plan of the tracked entry of the key; null when the key is not tracked or its entry empty.
const DungeonPlan* TrackedPlanOf(const DungeonRuntime& runtime, std::uint64_t key);
