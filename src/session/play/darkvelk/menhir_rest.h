// Resting at a travel menhir in a Dark Velk world: full health, the sap flasks filled
// again, the respawn point at the menhir, and every fallen creature group due back. It
// touches the player's health, the hero's inventory, the use record and the creature world.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct DarkVelkRecords;
struct SessionUse;

namespace creatures {
class CreatureWorld;
}  // namespace creatures

namespace game {
struct Inventory;
struct ItemRegistry;
}  // namespace game

inline constexpr std::uint32_t kRestedFlasksLeast = 3;
inline constexpr const char* kMenhirRestText = "Descansas junto al menhir: vida y frascos llenos, y aquí reaparecerás";

// Every full and empty flask stack leaves the inventory and one stack of at least three
// full flasks comes back. False, with nothing changed, when the flask item is unknown.
bool RefillSapFlasks(game::Inventory& inventory, const game::ItemRegistry& items);

// The rest, for the menhir whose cell is given; false when this world does not rest
// (not Dark Velk, or the player is dead). The menhir's own use follows in every case.
// The creature world may be null (nothing is revived).
bool RestAtMenhir(const DarkVelkRecords& records, SessionUse& use, creatures::CreatureWorld* creatures,
                  const Vector3i& cell);
