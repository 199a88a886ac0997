/*
 * Throws a single item from the selected stack into the world, provided input is active, the
 * player is alive and the item is not bound.
 */
#include "session/frame/input/drop_key.h"

#include "content/item_definition.h"
#include "session/frame/game_session.h"
#include "session/play/hand/hand_world.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/play_input.h"
#include "session/play/world_objects/session_ground_objects.h"

void DropHeldItem(GameSession& session)
{
    if (!PlayInputActive(session) || session.player.playerDead) return;
    game::ItemStack& held = SelectedStack(session);
    if (held.IsEmpty()) return;
    const game::ItemDefinition* item = HeldItem(session);
    if (item != nullptr && item->bound) {
        PushHandHint(session.panels.hudMessages, session.hand, kBoundWeaponHint, kBoundHintSeconds);
        return;
    }
    const HandAim aim = AimOf(session);
    // A copy keeps whatever else the stack carries; only its count becomes 1.
    game::ItemStack thrown = held;
    thrown.count = 1;
    const Vector3 start = aim.eye + aim.direction * kThrowAheadOfEye;
    const Vector3 velocity =
        aim.direction * kThrowSpeed + Vector3{0.0f, kThrowLift, 0.0f} + session.player.playerBody.velocity;
    SessionGroundObjects& objects = session.world.groundObjects;
    DropItemStackWithVelocity(objects.drops, start, velocity, thrown, kThrownPickupDelaySeconds);
    // The stack is held by reference, so this pays for the throw; the last item leaves it cleared.
    if (--held.count == 0) held.Clear();
    // Must follow the drop, since it shares the newest entry of the list.
    ShareNewestDrop(objects.shared, SharedLinkOf(session.lanSession, session.server), objects.drops);
}
