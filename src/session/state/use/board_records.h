#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "rules/quests.h"
#include "saves/players_file.h"

// The notice board as the session builds it and the screens draw it: the panel's place
// and tab, one row of either list, what a click asks for, and the open board's view.

namespace screens {

struct BoardPanel {
    // Placed beside the inventory every frame, in interface pixels.
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::int32_t tab = 0;  // 0 the hunts, 1 the village orders
};

// One offer or one accepted entry.
struct BoardRow {
    std::string title;
    std::string detail;  // where it is handed in or where the monster lives; the progress once accepted
    std::string reward;
    bool flag = false;       // an offer already taken; an accepted entry done and ready to claim
    std::string claimLabel;  // the done entry's button; empty reads "Cobrar"
};

enum class BoardActionKind : std::uint8_t { kNone = 0, kAccept = 1, kClaim = 2, kAbandon = 3 };

struct BoardAction {
    BoardActionKind kind = BoardActionKind::kNone;
    std::uint32_t index = 0;  // into the offers for an accept, into the accepted list otherwise
};

}  // namespace screens

// The board kind of the village orders; every other kind is a hunting board.
inline constexpr std::uint8_t kVillageBoardKind = 1;

// The open board, rebuilt every frame from the day, the board's place and the player.
struct BoardView {
    Vector3i cell;
    std::uint8_t kind = 0;
    std::string title;
    std::vector<game::BoardQuest> villageOffers;
    std::vector<std::int32_t> huntOffers;  // species indices
    std::vector<screens::BoardRow> offers;
    std::vector<screens::BoardRow> active;
    std::uint32_t activeLimit = 0;
};

// One accepted hunting contract on a unique monster, kept as the hero's entry of the world
// stores it.
using HuntContract = PlayerBounty;
