/*
 * Copies the local player's drawing fields into a FirstPersonState, pairs it with a view built
 * from the camera and the scene, and hands both to DrawHeldModel. The held item's tip goes in with
 * that call and is stored again afterwards.
 */
#include "session/view/drawing/first_person_frame.h"

#include "models/assets/model_assets.h"
#include "models/draw/character_pose_inputs.h"
#include "render/render_device.h"
#include "session/state/drawing/session_view.h"

FirstPersonState LocalFirstPersonState(const ModelAssets& assets)
{
    const CharacterDrawState& c = assets.characters;
    FirstPersonState state;
    state.race = c.localRace;
    state.modelSet = assets.localModelSet;
    state.modelSetRace = assets.localModelSetRace;
    state.pose = c.localPoseState;
    state.heldItem = c.localHeldItem;
    state.holdPose = c.localHoldPose;
    state.swingTime = c.localSwingTime;
    state.charge = c.localCharge;
    state.lastHeld = c.localLastHeld;
    state.shield = c.localGear.shield;
    state.offHandUp = c.localGear.offHandUp;
    // The bucket's fill and slosh, as the body's hand shows them.
    state.resolveHeld = [&assets](const HeldModel& entry, std::uint16_t item, const PoseState& pose) {
        // The assets are captured by reference, so a state that is kept must not outlive them.
        return ResolveHeldModel(assets, entry, item, pose);
    };
    return state;
}

void DrawFirstPersonHands(ModelAssets* assets, IRenderDevice* device, const Camera& camera, const SessionView& scene)
{
    if (device == nullptr || assets == nullptr) return;
    ModelAssets& models = *assets;
    const FirstPersonState state = LocalFirstPersonState(models);
    FirstPersonView view;
    view.eye = camera.position;
    view.yaw = camera.yaw;
    view.pitch = camera.pitch;
    view.aspect = scene.aspect;
    view.fovY = camera.fovY;
    view.worldViewProjection = scene.deviceViewProjection;
    CharacterDrawState& c = models.characters;
    // The tip starts from the stored point and flag, so if the call leaves it alone the write-back
    // below changes nothing.
    HandPoint tip{c.localHandPoint, c.localHandPointValid != 0};
    DrawHeldModel(models, device, state, view, tip);
    c.localHandPoint = tip.point;
    c.localHandPointValid = tip.valid ? 1 : 0;
}
