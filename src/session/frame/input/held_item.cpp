/*
 * Answers what the hero holds and where the hand points. Both overloads of the selected stack and
 * the item lookup read the same hero inventory, while the weapon's record adds the view ray, input
 * state and attack factors.
 */
#include "session/frame/input/held_item.h"

#include "content/item_definition.h"
#include "session/frame/game_session.h"
#include "session/frame/input/play_input.h"
#include "session/frame/loop/combat_world_of.h"
#include "net/lan_session.h"
#include "session/play/weapons/weapon_use.h"
#include "session/state/input/held_stack.h"
#include "session/play/combat/combat_context.h"

game::ItemStack& SelectedStack(GameSession& session) { return SelectedStackOf(session.character.hero.inventory); }

const game::ItemStack& SelectedStack(const GameSession& session)
{
    return SelectedStackOf(session.character.hero.inventory);
}

const game::ItemDefinition* HeldItem(const GameSession& session)
{
    return HeldItemOf(session.character.hero.inventory, session.items);
}

HandAim AimOf(const GameSession& session)
{
    return AimFromCamera(session.player.camera, EyePosition(session.player.playerBody));
}

WeaponHand WeaponHandOf(GameSession& session)
{
    // Filled by position, so the order must match WeaponHand's fields. The input state is a
    // snapshot; RunHandAttack reads it again before the weapon is used.
    return WeaponHand{CombatWorldOf(session),     session.hand,          session.weapons,
                      session.spells,             session.hits,          session.progression,
                      session.upkeep.particles,   AimOf(session),        PlayInputActive(session),
                      SessionAttackFactors(session)};
}
