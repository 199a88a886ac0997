// What the players see and hear of an incursion around the step: the boss made tougher for
// the group, the announcements, the rain, the shake, the combat music, the map marker that
// follows the boss, the reliquary when it falls, the goal count, and the notices the host
// sends its guests (and how a guest shows them).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "session/state/gameplay/events/incursion_message.h"
#include "session/state/gameplay/events/incursion_state.h"
#include "session/state/world_objects/shared_ground_objects.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
class LanSession;
struct CameraShake;
struct HudMessageList;
struct SessionCharacter;
struct SessionLoot;
struct SessionRuleState;
struct SessionWorld;
struct WorldMap;
namespace game {
struct CombatJuice;
struct IncursionGroupTuning;
struct ItemRegistry;
}  // namespace game

inline constexpr float kIncursionShakeSeconds = 2.5f;
inline constexpr float kIncursionMusicSeconds = 12.0f;
inline constexpr float kIncursionNoticeSeconds = 2.0f;
inline constexpr float kIncursionGuestSilenceSeconds = 10.0f;
inline constexpr std::int32_t kIncursionMarkerStayDistanceSq = 37;
inline constexpr std::uint8_t kIncursionMarkerKind = 1;
inline constexpr char kIncursionMarkerSuffix[] = " (incursión)";

// min(groupHealthMax, 1 + groupHealth × (players − 1)).
float IncursionGroupFactor(const game::IncursionGroupTuning& groups, std::uint32_t players);

// The players within the radius of the point, at least 1.
std::uint32_t CountPlayersNear(std::span<const Vector3> players, const Vector3& point, float radius);

// Keeps the marker on the column of (x, z): it stays while that column lies at a squared
// distance below 37 from the marker's, else moves there labelled name + " (incursión)".
// Nothing for a point that is not finite.
void MoveIncursionMarker(WorldMap& map, IncursionMarker& marker, float x, float z, const std::string& name);
void RemoveIncursionMarker(WorldMap& map, IncursionMarker& marker);

// What the reactions read and change.
struct IncursionReactionWorld {
    SessionIncursions& incursions;
    SessionWorld& world;  // its map, weather, creatures and ground objects
    const SessionRuleState& rules;
    const creatures::SpeciesList& species;
    const game::ItemRegistry* items;
    SessionLoot& loot;
    SessionCharacter& character;  // the goals
    HudMessageList& messages;
    CameraShake& shake;
    LanSession& lan;
    SharedObjectLink link;
    std::span<const Vector3> players;  // every player whose place counts (local and guests)
    bool host = false;                 // a host with guests to tell
    audio::SoundRequests* sounds = nullptr;  // the combat music held up; none: silent
};

// Right after a step that reported `event`, on the host or alone.
void ReactToIncursionEvent(const IncursionReactionWorld& where, const game::IncursionEvent& event);

// Each frame on the host or alone while an incursion runs: the marker follows the boss, the
// host tells the guests where it is every 2 s.
void FollowRunningIncursion(const IncursionReactionWorld& where, float frameSeconds);

// Each frame on a joined client: the host's notices in arrival order, then the silence check.
void HandleIncursionNotices(const IncursionReactionWorld& where, std::span<const game::IncursionNotice> notices,
                            const Vector3& localPlayer, float frameSeconds);

// Each frame in every role: the wake-up shake fades over 2.5 s.
void UpdateIncursionShake(SessionIncursions& incursions, CameraShake& shake, const game::CombatJuice& juice,
                          float frameSeconds);

// The notice the host sends for the running incursion's record.
game::IncursionNotice IncursionNoticeOf(const SessionIncursions& incursions, game::IncursionNoticeKind kind, float x,
                                        float z);
