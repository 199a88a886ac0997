// The session's side of the dungeon traps: each frame the traps run on the world clock for
// the local player, the blocks they change go to the peers, and what they did to him is
// applied: damage at the place's level, poison, push, hurt flash, camera shake, sound and a
// short message.
#pragma once

#include <cstdint>
#include <string_view>

#include "dungeons/runtime/dungeon_trap_state.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
struct CameraShake;
struct DungeonRuntime;
struct HudMessageList;
struct ParticleSystem;
struct SessionPlayer;
struct World;
struct WorldClock;
namespace game {
struct CombatJuice;
struct CombatRules;
}  // namespace game

inline constexpr float kTrapMessagePauseSeconds = 4.0f;
inline constexpr const char* kFloorCollapseMessage = "¡El suelo se hunde!";

// The world time in seconds of play, (day × 24 + hour) × seconds per day / 24, so that every
// instance sees the same swing of the blades and puff of the vents.
double TrapClockSeconds(const WorldClock& clock);

// The message of a hurting trap's kind ("¡Pinchos!" …); empty for the sinking floor, whose
// message shows without the pause.
std::string_view TrapHitMessage(TrapEventKind kind);

// The local player as the traps touch him, with the whole run's message pause.
struct TrapVictim {
    SessionPlayer& player;
    HudMessageList& messages;
    float& trapMessageTimer;
};

// What the traps read and write besides the player.
struct TrapWorld {
    DungeonRuntime& dungeons;
    World& world;
    ParticleSystem* particles = nullptr;
    const game::CombatRules& combatRules;
    const game::CombatJuice& juice;
    audio::SoundRequests* sounds = nullptr;  // none: silent
};

struct TrapFrame {
    float simSeconds = 0.0f;    // the frame's simulation time: the traps run by it
    float frameSeconds = 0.0f;  // the frame time: the message pause runs down by it
    double clockSeconds = 0.0;  // TrapClockSeconds of the world clock
    bool joinedClient = false;  // another process runs the dungeons: only follow the plan
};

// One trap event on the local player. Kinds 0 to 3 hurt by damage × the level's factor (poison,
// kind 5, when set), leave a poison of 3 × factor per second, push and lift him; a hit that
// dealt damage flashes (0.25 s for gas, 0.5 s otherwise), shakes the camera (not for gas) and
// sounds. Their message shows when the pause has run out. A sinking floor bursts into chips,
// sounds where it fell and always says so.
void ApplyTrapEvent(TrapWorld& world, TrapVictim& victim, const TrapEvent& event, std::int32_t level);

// Each frame while the local player is alive: on a joined client the plan he stands in is
// followed first; the traps run; their block changes are sent; their events are applied at
// the zone level of the plan he is in (his own level outside any) and emptied.
void RunDungeonTraps(TrapWorld world, TrapVictim victim, const TrapFrame& frame);
