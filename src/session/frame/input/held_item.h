// The frame's view of what the hand holds: the selected stack, its definition, the view
// ray, and the narrow weapon world built from the whole session.
#pragma once

#include "session/play/hand/hand_world.h"

struct GameSession;

namespace game {
struct ItemDefinition;
struct ItemStack;
}  // namespace game

// The selected hotbar stack of the hero, its item's definition (null for an empty
// hand or an unknown item), and this frame's view ray.
game::ItemStack& SelectedStack(GameSession& session);
const game::ItemStack& SelectedStack(const GameSession& session);
const game::ItemDefinition* HeldItem(const GameSession& session);
HandAim AimOf(const GameSession& session);
// The weapon in the hand with this frame's view, input and attack factors.
struct WeaponHand;
WeaponHand WeaponHandOf(GameSession& session);
