#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/vector_math.h"
#include "session/state/use/board_records.h"
#include "session/state/use/use_locks.h"

// What the use key did and keeps doing: the seat or bed the player rests on, the
// night's sleep, the respawn point a bed or menhir set, the verb of what the crosshair
// rests on, and the panels a use opened.

// The panels the use links open; the panels themselves draw and close them.
struct UsePanels {
    bool inventoryOpen = false;
    bool containerOpen = false;
    bool boardOpen = false;
    bool shopOpen = false;
    Vector3i shopCounter;  // the counter's origin while the shop is open
    std::string shopKind;  // the counter's goods kind; empty for a general counter
    Vector3i boardCell;    // the bounty board's origin
    screens::BoardPanel boardPanel;  // its place beside the inventory and its tab
    bool boardPlaced = false;        // the screen had room for it this frame
    BoardView board;                 // its lines, rebuilt every frame it is open
    // The shared container a use opened: its cell, its kind (slot count) and title.
    Vector3i containerCell;
    std::uint8_t containerKind = 0;
    std::string containerName;
    std::int32_t browsedStall = -1;  // the slot of the other player whose stall is browsed
    bool shopListReset = false;      // the shop list scrolls to the top with its filter cleared
};

struct SessionUse {
    bool seatedOnFurniture = false;
    bool inBed = false;
    Vector3i seatPiece;  // the origin of the piece rested on
    Vector3 seatPoint;   // the used cell's centre in x and z, the piece's y
    float seatHeight = 0.0f;  // the body rests this far above seatPoint

    float sleepFade = 0.0f;   // 0..1: the screen darkens with alpha 235 x sleepFade
    float sleepTimer = 0.0f;  // seconds of full darkness with everyone in bed
    bool sleptThisNight = false;
    std::string sleepCountText;  // "1 de 2 en la cama"

    bool hasRespawnPoint = false;
    Vector3i respawnPoint;  // the bed or menhir where the player comes back

    std::string useVerb;  // the verb of what the crosshair rests on; empty for none
    std::optional<Vector3i> aimedPiece;  // the origin of the closed piece it rests on, for its highlight
    UsePanels panels;
    UseLocks locks;  // who has which shared container open, in a networked game
};

// The player sits in or stands on a vehicle.

// The body rests in a bed this far above the bed's cell.
inline constexpr float kBedRestHeight = 0.45f;
