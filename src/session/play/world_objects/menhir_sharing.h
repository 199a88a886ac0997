// What players do with travel menhirs and how the list stays shared: discovering one by
// using it, building one, naming it, making it public, the host's answers to its guests,
// a guest's mirror of the host's list, and the removal of menhirs whose piece is gone.
#pragma once

#include <cstdint>
#include <string>

#include "content/travel_values.h"
#include "core/vector_math.h"
#include "rules/xp_rules.h"
#include "session/state/world_objects/menhir_list.h"
#include "session/state/world_objects/menhir_travel_state.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
class LanSession;
struct Character;
struct HudMessageList;
struct NamingEntry;
struct World;
namespace platform {
struct AppWindow;
}  // namespace platform

// The records the menhirs read and change, gathered by the frame for one frame.
struct MenhirWorld {
    MenhirList& list;
    SessionMenhirs& menhirs;
    LanSession& lan;
    HudMessageList& messages;
    NamingEntry& naming;
    const std::string& hero;      // the local player's name
    Character& character;         // level, experience and the last travel
    game::LevelProgress& progress; // the experience curve, kept in step with the hero
    const game::XpRules& xp;
    const game::TravelRules& travel;
    World* world = nullptr;        // the pieces; none: no piece is found
    std::uint16_t menhirItem = 0xFFFF;  // the item of the travel menhir piece; none: no piece counts
    platform::AppWindow* window = nullptr;  // its keys go to the naming from the moment it opens
    audio::SoundRequests* sounds = nullptr;  // the discovery's; none: silent
};

inline constexpr float kMenhirSweepSeconds = 2.0f;
// A guest acts on a menhir only standing this near it, by its last state.
inline constexpr float kMenhirGuestReach = 8.0f;

// The hero used a travel menhir piece at `position` (its origin).
void UseMenhir(MenhirWorld& world, const Vector3i& position);
// The hero placed a travel menhir piece at `position` with a press of `placeKey`: it is his,
// shared and named.
void RegisterBuiltMenhir(MenhirWorld& world, const Vector3i& position, std::uint32_t placeKey);
// The naming dialog was confirmed for the menhir at `position`.
void NameMenhir(MenhirWorld& world, const Vector3i& position, const std::string& text);
void ToggleMenhirPublic(MenhirWorld& world, const Vector3i& position);
// The naming dialog for the menhir at `position`, with `text`, opened by a press of
// `openingKey`: what that press typed, and what came before it, is not the name; the letters
// typed after it in the same batch of events are. The keys pressed with the one that opened it
// act on nothing else from here on, in this frame too.
void OpenMenhirNaming(MenhirWorld& world, const Vector3i& position, std::string text, std::uint32_t openingKey);
void ShowMenhirDiscovered(MenhirWorld& world, const Vector3i& position, const std::string& name);
// Builds the rows and opens the menu, or asks the hero to discover another menhir.
void OpenTravelMenu(MenhirWorld& world, const Vector3i& position);

// Host: the guests' requests, in arrival order.
void HandleMenhirRequests(MenhirWorld& world);
// Joined client: asks for the list once, then applies what the host sends.
void HandleMenhirUpdates(MenhirWorld& world);
// Every role: the travels of other players, as effects.
void HandleTravelEffects(MenhirWorld& world);
// Host or solo: every 2 s, the menhirs whose loaded cell lost its piece leave the list.
void SweepMissingMenhirs(MenhirWorld& world, float dt);
