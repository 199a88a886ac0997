#include "session/frame/input/held_item.h"

#include "content/item_definition.h"
#include "session/frame/game_session.h"

game::ItemStack& SelectedStack(GameSession& session)
{
    game::Inventory& inventory = session.character.hero.inventory;
    return inventory.slots[inventory.selectedSlot % inventory.slots.size()];
}

const game::ItemStack& SelectedStack(const GameSession& session)
{
    const game::Inventory& inventory = session.character.hero.inventory;
    return inventory.slots[inventory.selectedSlot % inventory.slots.size()];
}

const game::ItemDefinition* HeldItem(const GameSession& session)
{
    const game::ItemStack& stack = SelectedStack(session);
    if (session.items == nullptr || stack.count == 0) return nullptr;
    return session.items->Get(stack.item);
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
                    session.device != nullptr ? session.device->get() : nullptr,
                    {}};
    world.lan = &session.lanSession;
    world.crops = session.app.farming;
    world.random = &session.farming.sessionRandom;
    world.particles = &session.upkeep.particles;
    world.map = &session.world.map;
    return world;
}
