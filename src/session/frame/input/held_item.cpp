#include "session/frame/input/held_item.h"

#include "content/item_definition.h"
#include "session/frame/game_session.h"
#include "session/frame/input/play_input.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/frame/upkeep/settlement_watch_frame.h"
#include "net/lan_session.h"
#include "session/play/crime/wanted_list.h"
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

HandWorld WorldOfHand(GameSession& session)
{
    HandWorld world{*session.world.world,
                    session.rules.files.world.mining,
                    session.items,
                    &session.world.sideFiles.furniture.containers,
                    &session.world.lava,
                    session.world.drops,
                    session.panels.hudMessages,
                    {}};
    world.lan = &session.lanSession;
    world.crops = session.app.farming;
    world.random = &session.farming.sessionRandom;
    world.particles = &session.upkeep.particles;
    world.map = &session.world.map;
    world.fights = session.dungeons.encounters;
    if (session.lanSession.Role() != kLanRoleClient)
        world.owners.emplace(SettlementOwners{CrimeWorldOf(session), session.crime, session.timing.realTime});
    if (session.lanSession.Role() == kLanRoleHost) {
        world.locks = &session.use.locks;
        world.ownSlot = OwnSlotOrZero(session.lanSession);
    }
    return world;
}

WeaponHand WeaponHandOf(GameSession& session)
{
    return WeaponHand{CombatWorldOf(session),     session.hand,          session.weapons,
                      session.spells,             session.hits,          session.progression,
                      session.upkeep.particles,   AimOf(session),        PlayInputActive(session),
                      SessionAttackFactors(session)};
}
