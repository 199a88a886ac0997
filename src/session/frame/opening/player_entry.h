// The local player entering the opened world: the body's first record, the saved record
// of a returning hero, and the placement after the column wait.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "saves/players_file.h"
#include "session/frame/opening/player_placement.h"

struct PhysicsBody;
struct SessionUse;

inline constexpr float kPlayerBodyStartX = 16.0f;
inline constexpr float kPlayerBodyStartY = 192.0f;
inline constexpr float kPlayerBodyStartZ = 16.0f;

// The body's defaults at (16, 192, 16), with the swimming and climbing rules of
// player/movement.json when the data folder is known. The file's problem lines were
// listed at start-up, so they are not repeated here.
void InitPlayerBody(const std::string& dataFolder, PhysicsBody& body);

// The hero's record in players.json of a world that was read; none otherwise, or when
// the file has none for the hero (an unusable file adds its line).
std::optional<PlayerWorldRecord> LoadSavedPlayer(const std::string& worldFolder, bool worldWasRead,
                                                 std::string_view heroName, std::vector<std::string>& problems);

// A returning hero comes back to the bed (or menhir) the saved record names; without a
// saved bed the session has none.
void RestoreSavedBed(const std::optional<PlayerWorldRecord>& saved, SessionUse& use);

// Places the player: a returning hero at the saved spot (moved to the ground when saved
// unplaced; one saved in the air falls on at its saved speed), a new one on the spawn
// ground. The body and camera take the place; `left` when a loading screen was left.
Placement PlaceSessionPlayer(LoadingWaitContext& context, const std::optional<PlayerWorldRecord>& saved,
                             PhysicsBody& body, Camera& camera);

// The record players.json keeps of the player now: the saved record's other fields
// (bed, discoveries, bounties) with the body's place and the view.
PlayerWorldRecord CurrentPlayerRecord(const std::optional<PlayerWorldRecord>& saved, const PhysicsBody& body,
                                      const Camera& camera);
// The air state of the record: the fall and the open glider with its speed while the
// hero is in the air on his own (`inAir`), none otherwise.
void SetAirState(PlayerWorldRecord& record, const PhysicsBody& body, bool inAir);
// A hero saved in the air falls on at the saved speed, under the glider when it was open.
void RestoreAirState(const PlayerWorldRecord& saved, PhysicsBody& body);
