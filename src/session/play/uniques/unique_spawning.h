// Unique monsters woken by what players do near them and put into the world at a level that
// suits the place; the register of the uniques roaming the world.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "session/play/gameplay/uniques/unique_waking.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
class LanSession;
namespace creatures {
class CreatureWorld;
class HordeSystem;
}  // namespace creatures
struct HudMessageList;
struct ModelAssets;
struct SessionPlayer;
struct SessionRuleState;
struct RoamingUnique;
struct SessionUniques;
struct SessionWorld;

// What the uniques read and change of the session.
struct UniqueWorld {
    SessionUniques& uniques;
    SessionRuleState& rules;
    SessionWorld& world;
    const SessionPlayer& player;
    const LanSession& lan;
    HudMessageList& messages;
    const ModelAssets* models = nullptr;
    double elapsedSeconds = 0.0;  // the session's own time, for the grace and the trigger windows
    float precipitation = 0.0f;   // the weather's, 0..1
    bool dedicatedServer = false;  // no local player stands in the world
    bool arenaRunning = false;     // a dungeon arena's fight is on: its uniques stay
    audio::SoundRequests* sounds = nullptr;  // a woken one holds the combat music up; none: silent
};

inline constexpr float kUniqueNearRadius = 200.0f;  // a unique this close counts as roaming there
inline constexpr float kUniqueUnitSearchRadius = 64.0f;
inline constexpr float kWokenCombatMusicSeconds = 10.0f;

// The players' feet: the local player (alive, and not on a dedicated server) and every
// connected remote player.
std::vector<Vector3> UniquePlayerPositions(const UniqueWorld& world);

// The event of one kind (break 1, throw 2, explode 3, altar 4) with its block or item id at the
// point. Only the host or a solo game counts, never while the local player is dead, and not in
// the grace of a new session but for an altar; a point far from every player or near a unique
// already roaming counts nothing. A unique woken is spawned at the point and announced.
game::TriggerResult TryWakeUnique(const UniqueWorld& world, std::uint8_t kind, std::uint16_t id, const Vector3& point);

// The species at the point's level: a flyer or swimmer at the point, a walker ahead of where the
// camera looks, as the boss of its own horde. Registered as roaming, logged, and raised by the
// crimson moon. False when it has no boss section or finds no room.
bool SpawnUnique(const UniqueWorld& world, std::int32_t speciesIndex, const Vector3& point);

// The species' own horde ("boss:" + id), which the session appends after the horde folder's;
// -1 when the species has none.
std::int32_t FindBossHorde(const creatures::HordeSystem& hordes, std::string_view speciesId);

// The unit a walking unique just came as: the highest-numbered horde unit of the species within
// 64 blocks of the point that is not registered yet; 0 when none.
std::int32_t FindNewUniqueUnit(const creatures::CreatureWorld& creatures, std::span<const RoamingUnique> registered,
                               std::int32_t speciesIndex, const Vector3& point);

// The display name of the species, its id when it has none; empty for no species.
std::string UniqueShownName(const UniqueWorld& world, std::int32_t speciesIndex);

// Adds the pair once; a creature (id 0 or above) is kept through the creature world's
// persistence from then on. Id 0 does nothing.
void RegisterRoamingUnique(const UniqueWorld& world, std::int32_t entity, std::string_view speciesId);
