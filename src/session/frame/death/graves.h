#pragma once

#include <cstdint>
#include <vector>

#include "content/item_stack.h"
#include "core/vector_math.h"

struct GameSession;

// Graves: a `tomb` piece with a container at the place of death, spilling into at most
// three more graves and then onto the ground; emptied back into the slots the stacks
// came from.

inline constexpr std::uint32_t kMostOverflowGraves = 3;
inline constexpr const char* kGraveMarkerName = "Tu tumba";
inline constexpr const char* kGraveMissingText = "No te cabe todo: lo demás sigue en la tumba";
inline constexpr const char* kGraveRecoveredText = "Recuperas tus cosas de la tumba";

// A death's stack on the ground for the death rules' lifetime, shared with the peers.
void DropDeathStack(GameSession& session, const Vector3& point, const game::ItemStack& stack);

// Places one grave near the player holding `stacks` (depth 0 for the first, up to three
// more for what does not fit); the stacks' former slots are the session's current grave
// slots from its cursor on. False when no grave could be placed.
bool PlaceGrave(GameSession& session, const std::vector<game::ItemStack>& stacks, std::uint32_t depth);

// Moves a grave's contents back to the player: worn pieces onto free matching positions,
// the rest into their former slots when free, else wherever they fit. An emptied grave goes.
void RecoverGraveContents(GameSession& session, const Vector3i& position, std::uint8_t capacity);
