// Offerings at an altar in a networked game: a guest hands one item of its held stack to the
// host and keeps it aside until the answer; the host, who runs the unique monsters, judges
// the offering and answers; an offering refused or left unanswered comes back.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "net/altar_sends.h"
#include "session/state/network/shared_world_state.h"
#include "session/state/world_objects/shared_ground_objects.h"

struct HudMessageList;
struct UniqueWorld;
struct World;
namespace game {
struct FurnitureCatalog;
struct Inventory;
struct ItemRegistry;
}  // namespace game

inline constexpr float kOfferingReach = 8.0f;         // the guest stands this near the altar
inline constexpr float kOfferingWaitSeconds = 20.0f;  // then the offering comes back

// What the host judges an offering with; no uniques: no offering is taken.
struct AltarJudge {
    const World* world = nullptr;
    const game::FurnitureCatalog* furniture = nullptr;
    const game::ItemRegistry* items = nullptr;
    const UniqueWorld* uniques = nullptr;
};

// The host's answer to a guest's offering made from `senderPosition` (the guest's last
// state): an altar at the block, a known item and the guest within 8 blocks of the altar,
// then the uniques decide. Anything else is refused with no unique.
AltarRecord JudgeAltarOffering(const AltarJudge& judge, const AltarRecord& offering, const Vector3& senderPosition);

// A guest's use of an altar with a stack in the hand: nullptr when one item went to the host
// as an offering, else the hint to show (an offering still waits, or the item is bound).
const char* OfferAtAltar(SharedWorldState& shared, game::Inventory& inventory, const game::ItemRegistry* items,
                         LanSession& lan, const Vector3i& altar);

// What a guest's answer and wait touch: the offering, the inventory it goes back to (what
// does not fit is dropped and shared), the messages, and the uniques for a name.
struct AltarGuest {
    SharedWorldState& shared;
    SharedObjectState& objects;
    const SharedObjectLink& link;
    SharedObjectPlayer& player;
    HudMessageList& messages;
    const UniqueWorld* uniques = nullptr;
};

// The host's answer on a guest: a matching offering that was not accepted comes back; the
// answer is logged or shown.
void TakeAltarAnswer(AltarGuest& guest, const AltarRecord& answer);
// Every frame: an offering waits for 20 s while this player is a connected guest, then
// comes back.
void WaitForAltarAnswer(AltarGuest& guest, float seconds);
