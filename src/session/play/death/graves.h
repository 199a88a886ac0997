// Graves: a `tomb` piece with a container at the place of death, spilling into at most
// three more graves and then onto the ground; emptied back into the slots the stacks
// came from.
#pragma once

#include <cstdint>
#include <vector>

#include "content/item_stack.h"
#include "core/vector_math.h"
#include "session/play/progression/progression_world.h"
#include "session/state/world_objects/shared_ground_objects.h"

class LanSession;
struct HudMessageList;
struct SessionCharacter;
struct SessionDeath;
struct SessionWorld;
struct UsePanels;
namespace game {
struct DeathRules;
struct FurnitureCatalog;
struct ItemRegistry;
}  // namespace game

// What a grave reads and changes: the world's blocks, containers, drops and map, the death
// record's grave slots, the hero's inventory, the open container panel, the messages and the
// peers. The frame builds it (GraveWorldOf); a test may hand in records of its own.
struct GraveWorld {
    SessionWorld& world;
    SessionDeath& death;
    SessionCharacter& character;
    const Vector3& feet;  // the player's feet: the graves go around them, spilled stacks above
    const game::DeathRules& rules;
    const game::FurnitureCatalog* furniture = nullptr;  // null: no grave can be placed
    const game::ItemRegistry* items = nullptr;          // null: nothing is recovered
    UsePanels& panels;
    HudMessageList& messages;
    LanSession& lan;
    SharedObjectLink shared{};
    ProgressionWorld progression;  // the stats recomputed when the worn pieces change
};

inline constexpr std::uint32_t kMostOverflowGraves = 3;
inline constexpr const char* kGraveMarkerName = "Tu tumba";
inline constexpr const char* kGraveMissingText = "No te cabe todo: lo demás sigue en la tumba";
inline constexpr const char* kGraveRecoveredText = "Recuperas tus cosas de la tumba";

// A death's stack on the ground for the death rules' lifetime, shared with the peers.
void DropDeathStack(GraveWorld& graves, const Vector3& point, const game::ItemStack& stack);

// Places one grave near the player holding `stacks` (depth 0 for the first, up to three
// more for what does not fit); the stacks' former slots are the session's current grave
// slots from its cursor on. False when no grave could be placed.
bool PlaceGrave(GraveWorld& graves, const std::vector<game::ItemStack>& stacks, std::uint32_t depth);

// Moves a grave's contents back to the player: worn pieces onto free matching positions,
// the rest into their former slots when free, else wherever they fit. An emptied grave goes.
void RecoverGraveContents(GraveWorld& graves, const Vector3i& position, std::uint8_t capacity);
