// The extra moves of a Dark Velk world, once a frame in the gameplay section: the dodge
// roll on a tap of sprint, the sap flask and the parry on the use key, the starter flasks
// and the lock-on that keeps the camera on one enemy. The roll's motion and the flask's
// slowness belong to the fixed steps, which read the clocks written here.
#pragma once

#include <cstdint>

#include "session/play/darkvelk/darkvelk_lock.h"

struct HudMessageList;
struct SessionHits;
struct SessionPlayer;

namespace game {
struct Inventory;
struct ItemRegistry;
}  // namespace game

inline constexpr float kRollTapSeconds = 0.25f;    // a longer hold is sprinting, not a tap
inline constexpr float kRollSeconds = 0.55f;
inline constexpr float kRollAirLimit = 0.2f;
inline constexpr float kRollStamina = 20.0f;
inline constexpr float kFlaskDrinkSeconds = 1.0f;
inline constexpr float kFlaskHealAt = 0.6f;
inline constexpr float kFlaskHealShare = 0.4f;
inline constexpr float kParryWindowSeconds = 0.2f;
inline constexpr int kStarterFlasks = 3;

inline constexpr const char* kFlaskItem = "flask_sap";
inline constexpr const char* kEmptyFlaskItem = "flask_empty";
inline constexpr const char* kNoRoomForEmptyFlask = "No te cabe el frasco vacío";
inline constexpr const char* kStarterFlasksText =
    "Recibes 3 frascos de savia: clic derecho con uno en la mano para beber (se rellenan descansando en un Menhir)";

// The keys of one frame, read by the frame or set by a test.
struct DarkVelkKeys {
    float forward = 0.0f;   // +1 forward, -1 back
    float sideways = 0.0f;  // +1 right, -1 left
    bool sprintHeld = false;
    bool useHeld = false;
    bool lockPressed = false;
    bool panelOpen = false;
};

// What the moves read and change: the moves' clocks, the player's step, vitals and camera,
// the parry, the hero's inventory, the messages and the lock's sight.
struct DarkVelkRecords {
    SessionDarkVelk& moves;
    SessionPlayer& player;
    SessionHits& hits;
    game::Inventory& inventory;
    const game::ItemRegistry* items = nullptr;
    HudMessageList& messages;
    std::uint8_t challenge = 0;  // the world's challenge: the moves run in a Dark Velk world only
    LockSight sight;
    bool ridingPet = false;  // no roll from the saddle
};

void RunDarkVelkMoves(const DarkVelkRecords& records, const DarkVelkKeys& keys, float frameSeconds);

// Whether a press of use drinks the sap flask in the hand: in a Dark Velk world that press
// is the flask move's, so the hand's other uses (eating the flask too) leave it alone.
bool UseDrinksHeldFlask(std::uint8_t challenge, const game::Inventory& inventory, const game::ItemRegistry* items);
