/*
 * Builds the state and the view of the first-person model and passes them to the drawing overload
 * that takes a device. The state comes from the localState callback when one is set, otherwise
 * from the selected stack and the worn off-hand slot.
 */
#include "session/drawing/first_person_frame.h"

#include "content/item_definition.h"
#include "models/assets/model_assets.h"
#include "models/races/model_sets.h"
#include "rules/equipment_stats.h"
#include "session/drawing/drawing_seams.h"
#include "session/game_session.h"
#include "session/input/held_item.h"

namespace {

// Until the character drawing hands over its state: the race, the held item, held as a blade
// when it is a weapon, and the worn off-hand piece as the shield.
void FillRestingState(const GameSession& session, const ModelAssets& models, FirstPersonState& state)
{
    state.race = session.character.state.raceIndex;
    const game::ItemStack& held = SelectedStack(session);
    // Emptiness decides, not the id: an empty stack gives kNoItem whatever its item field holds.
    state.heldItem = held.IsEmpty() ? game::kNoItem : held.item;
    const game::ItemDefinition* item = HeldItem(session);
    if (item == nullptr)
        state.holdPose = std::uint8_t(HoldPose::kNone);
    else
        state.holdPose = std::uint8_t(item->category == game::ItemCategory::kWeapon ? HoldPose::kSlash : HoldPose::kOtherItem);
    const game::ItemStack& offhand = session.character.hero.inventory.equipment[game::kWornOffhand];
    // Whatever is worn in the off-hand is taken as the shield; an empty slot leaves the field at
    // its default.
    if (!offhand.IsEmpty()) state.shield = game::HeldItemModel(models, offhand.item);
}

}  // namespace

void DrawHeldModel(GameSession& session)
{
    IRenderDevice* device = session.device != nullptr ? session.device->get() : nullptr;
    // Returning here also skips the localState callback and leaves handPoint as it was.
    if (device == nullptr || session.app.models == nullptr) return;
    ModelAssets& models = *session.app.models;
    FirstPersonState state;
    if (session.firstPerson.localState)
        session.firstPerson.localState(state);
    else
        FillRestingState(session, models, state);
    const Camera& camera = session.player.camera;
    FirstPersonView view;
    view.eye = camera.position;
    view.yaw = camera.yaw;
    view.pitch = camera.pitch;
    view.aspect = session.view.aspect;
    view.fovY = camera.fovY;
    // Copied, not derived from the eye and angles above, so the session's matrix must already
    // match this camera.
    view.worldViewProjection = session.view.deviceViewProjection;
    DrawHeldModel(models, device, state, view, session.firstPerson.handPoint);
}
