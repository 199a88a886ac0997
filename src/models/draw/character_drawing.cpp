/*
 * Poses and draws the local character and the remote players with their pets, and keeps the
 * results for the shadow pass. Each frame a character's position is smoothed, its actions and
 * inputs are gathered, PoseCharacter makes the pose, and DrawPosedModel draws it under light taken
 * from the world. The lasting state sits in ModelAssets::characters, where a remote player's
 * smoothing, pose state and clocks share one slot index. DrawCharacterShadows poses nothing and
 * replays the stored results, so it must run after the other two passes.
 */
#include "models/draw/character_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "models/assets/model_assets.h"
#include "models/draw/bone_matrices.h"
#include "models/draw/character_pose_inputs.h"
#include "models/draw/posed_model_drawing.h"
#include "models/draw/remote_pets.h"
#include "models/draw/remote_slots.h"
#include "models/races/model_sets.h"
#include "render/render_device.h"
#include "scene/spells/spell_effect_system.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

// The swap clock value from which the hand shows the new item instead of the old one.
constexpr float kSwapShowsNewAt = 0.15f;
constexpr float kFillSeconds = 1.0f;
constexpr float kPourSeconds = 0.9f;
// Minus a quarter turn in radians, which lays the upright body flat.
constexpr float kSleepPitch = -1.5708f;
constexpr float kSleepPivotMetres = 0.9f;
constexpr float kSleepDrop = 0.6f;
constexpr float kMaxRiderLift = 6.0f;
constexpr float kGlideMinSpeed = 0.5f;

// Yaw and pitch of remote players pass through here, since one NaN would spread through every
// matrix of the pose.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

// The shade hook is optional; without one the character gets a default CharacterShade.
CharacterShade ShadeOf(const ModelAssets& assets, std::int32_t slot)
{
    const auto& shade = assets.characters.seams.shade;
    return shade ? shade(assets, slot) : CharacterShade{};
}

void SetCharacterLight(IRenderDevice& device, World* world, const Vector3& feet, const CharacterShade& shade)
{
    // Wet and hot characters are drawn darker: with wetness 1 and heat 1 the factor is 1 - 0.18 -
    // 0.08 = 0.74, applied to block and sky light alike.
    const float s = 1.0f - 0.18f * shade.wetness - 0.08f * shade.heat;
    // The light is sampled one unit above the feet, at the body instead of at the ground it stands
    // on.
    const ModelLightLevels light = ModelLightAt(world, feet + Vector3{0.0f, 1.0f, 0.0f});
    device.SetModelLight(light.block * s, light.sky * s);
}

// What the hand holds this frame: nothing at an open stall, else the item's placement,
// sculpted when it has cuts, with the bucket's fill state.
HeldModel HeldPlacement(ModelAssets& assets, IRenderDevice* device, std::uint16_t heldItem,
                        const std::vector<SculptCut>& cuts, const PoseState& state, bool atStall)
{
    if (atStall)
        return HeldModel{};
    HeldModel placement = game::HeldItemModel(assets, heldItem);
    if (!cuts.empty())
        placement = SculptedModel(assets.sculptCache, assets.library, device, placement, cuts);
    return ResolveHeldModel(assets, placement, heldItem, state);
}

// While the old item lowers the hand still shows it.
const HeldModel& SwappedPlacement(const PoseState& state, const HeldModel& placement, HeldModel& kept)
{
    // Once the clock has passed the mark, kept follows the placement every frame, so at the next
    // swap it still holds the item that was last shown. The result refers to kept, and the callers
    // copy it.
    if (state.swapClock >= kSwapShowsNewAt)
        kept = placement;
    return kept;
}

// 0 stands for an item without a level of its own, and also for an item id past the end of the
// table.
std::int32_t StaffLevelOf(const ModelAssets& assets, std::uint16_t item)
{
    return item < assets.staffLevels.size() ? assets.staffLevels[item] : 0;
}

bool IsStaff(const game::ItemDefinition* item)
{
    return item != nullptr && item->weaponKind == game::WeaponKind::kStaff;
}

// Grows a bucket action's clock; false once it has ended.
bool StepBucketAction(float& time, bool fills, float dt)
{
    time += dt;
    return time < (fills ? kFillSeconds : kPourSeconds);
}

// Runs on every frame in which the slot is inactive, so the next player to take it does not
// inherit the smoothed position, pose state, pending cast or bucket action of the last one.
// Clearing remoteHeldKnown keeps that player's first held item from being compared with the old
// one.
void ResetRemoteSlot(ModelAssets& assets, std::size_t i)
{
    CharacterDrawState& c = assets.characters;
    c.remoteSmoother[i].started = 0;
    InitMovementTuning(c.remotePoseState[i]);
    if (c.seams.resetEffects)
        c.seams.resetEffects(assets, static_cast<std::int32_t>(i));
    c.remoteCastEvent[i] = 0;
    c.remoteHeldKnown[i] = 0;
    c.remoteBucketActive[i] = 0;
    c.remoteDrawn[i].drawn = 0;
    c.petDrawn[i].drawn = 0;
}

// A view into the message, not a copy: its length comes from the count byte, and it lasts only as
// long as the message does.
std::span<const std::uint8_t> AppearanceColours(const AppearanceMessage& message)
{
    return {message.data() + appearance_bytes::kColours, message[appearance_bytes::kColourCount]};
}

// Guards the later index into creatureDefinitions, so the species must be used only after this has
// returned true.
bool PetSpeciesValid(const ModelAssets& assets, const AppearanceMessage& message)
{
    return MessageU16(message, appearance_bytes::kPetSpecies) < assets.creatureDefinitions.size();
}

// Turns the event counters into ages in seconds. The order is hit, swing, strike, use, the same as
// in EventCounters, and the indexes below depend on it.
EventClocks StepEventClocks(RemoteEventState& events, const RemotePlayerState& e, float dt)
{
    const std::array<std::uint8_t, 4> counters = EventCounters(e);
    // The clocks grow before the counters are compared, so a new event reports an age of exactly 0
    // in its first frame.
    for (float& clock : events.clocks)
        clock += dt;
    // The first counters seen are only recorded. Otherwise a player who arrives with counters
    // above 0 would seem to be hit and to swing at once.
    if (events.countersKnown == 0) {
        events.counters = counters;
        events.countersKnown = 1;
    }
    for (std::size_t k = 0; k < counters.size(); ++k) {
        // Any difference counts as an event, not just an increase, because a four-bit counter goes
        // from 15 back to 0.
        if (counters[k] != events.counters[k]) {
            events.counters[k] = counters[k];
            events.clocks[k] = 0.0f;
        }
    }
    EventClocks clocks;
    clocks.hitAge = events.clocks[0];
    // Scales the yaw byte so that 127 means pi: a value of 64 gives about 1.58 radians, close to a
    // quarter turn.
    clocks.hitFromYaw = static_cast<float>(e.hitYaw) / 127.0f * std::numbers::pi_v<float>;
    clocks.swingAge = events.clocks[1];
    clocks.strikeAge = events.clocks[2];
    clocks.useAge = events.clocks[3];
    return clocks;
}

bool UnderRoof(const World& world, const game::CreatureSpecies& race, const Vector3& feet)
{
    // A race with no positive limit skips the block lookups altogether.
    if (race.roofLimit <= 0.0f)
        return false;
    const std::int32_t x = BlockCoord(feet.x);
    const std::int32_t z = BlockCoord(feet.z);
    const std::int32_t base = BlockCoord(feet.y + 0.05f);
    const auto limit = static_cast<std::int32_t>(std::floor(race.roofLimit));
    // The search starts two blocks above the feet's block, leaving out the space the body fills. A
    // roofLimit of 3.7 is floored to 3 and tests offsets 2 and 3; a limit below 2 tests nothing
    // and gives false.
    for (std::int32_t k = 2; k <= limit; ++k) {
        if (!IsPassableBlock(world.GetBlock(x, base + k, z)))
            return true;
    }
    return false;
}

}  // namespace

// Puts each pose state, local, remote and pet, through InitMovementTuning before its first use.
CharacterDrawState::CharacterDrawState()
{
    InitMovementTuning(localPoseState);
    for (PoseState& state : remotePoseState)
        InitMovementTuning(state);
    for (PoseState& state : petPoseState)
        InitMovementTuning(state);
    // No race sent by a player equals -1, so the first active frame of a slot sees a change and
    // builds its model set.
    remoteRace.fill(-1);
    remoteLastHeld.fill(0xFFFF);
}

std::array<std::uint8_t, 4> EventCounters(const RemotePlayerState& player)
{
    // Each byte packs two counters, the low half first: bytes 0x21 and 0x43 unpack to 1, 2, 3, 4.
    const std::uint8_t a = player.eventCounters[0];
    const std::uint8_t b = player.eventCounters[1];
    return {static_cast<std::uint8_t>(a & 15u), static_cast<std::uint8_t>(a >> 4), static_cast<std::uint8_t>(b & 15u),
            static_cast<std::uint8_t>(b >> 4)};
}

// Every change to gear and actions is made on copies of the caller's frame and the stored state.
// The character is posed and recorded even with a hidden body or no device; only the drawing at
// the end depends on those two.
void DrawCharacter(ModelAssets& assets, IRenderDevice* device, const game::ItemRegistry& items,
                   const LocalCharacterFrame& frame)
{
    if (assets.raceDefinitions.empty())
        return;
    CharacterDrawState& c = assets.characters;
    // A negative or too large race falls back to race 0, which exists because an empty list has
    // already returned.
    const std::int32_t race =
        frame.race >= 0 && static_cast<std::size_t>(frame.race) < assets.raceDefinitions.size() ? frame.race : 0;
    const game::CreatureSpecies& species = assets.raceDefinitions[static_cast<std::size_t>(race)];
    // A change of race sets up the pose state again, so the tuning of the old body does not carry
    // over to the new one.
    if (race != c.localRace) {
        InitMovementTuning(c.localPoseState);
        c.localRace = race;
    }
    c.localSmoother.Update(frame.position, frame.dt, 0.0f);
    if (c.localSmoother.started == 0) {
        // No finite position yet: nothing to pose or draw.
        c.localDrawn.drawn = 0;
        return;
    }
    const Vector3 position = c.localSmoother.position;

    // Keeps the gear as the caller gave it; the copy below gains stall models, heat and other
    // values of this frame.
    c.localGear = frame.gear;
    GearAppearance gear = frame.gear;
    gear.stallModels = {assets.merchantStallModels[0], assets.merchantStallModels[1], assets.merchantStallModels[2],
                        assets.merchantStallModels[3], assets.persianCarpetModel,     assets.merchantBagModel};

    CharacterActions actions = c.localActions;
    actions.eventClocks = &c.localEventClocks;
    // The body's own yaw is the starting value, so climbYaw is usable even when LadderFacing is
    // not asked or finds no ladder.
    actions.climbYaw = c.localPoseState.bodyYaw;
    if (actions.climbing != 0 && assets.world != nullptr)
        LadderFacing(*assets.world, position, c.localPoseState.bodyYaw, actions.climbYaw);

    const bool fills = assets.bucketActionFills != 0;
    // A negative time means no bucket action is running. When one ends the time goes back to -1,
    // so the progress below stays under 1: 0.45 seconds into a pour of 0.9 gives 0.5.
    if (assets.bucketActionTime >= 0.0f && !StepBucketAction(assets.bucketActionTime, fills, frame.dt))
        assets.bucketActionTime = -1.0f;
    actions.actionActive = assets.bucketActionTime >= 0.0f ? 1 : 0;
    actions.actionProgress =
        actions.actionActive != 0 ? assets.bucketActionTime / (fills ? kFillSeconds : kPourSeconds) : 0.0f;
    actions.actionStyle = assets.bucketActionFills;

    const game::ItemDefinition* held = items.Get(frame.heldItem);
    // The override wins, then the level of the held item, then the default; a level of 0 counts as
    // none.
    if (c.staffLevelOverride > 0)
        actions.staffLevel = c.staffLevelOverride;
    else if (const std::int32_t level = StaffLevelOf(assets, frame.heldItem); level != 0)
        actions.staffLevel = level;
    else
        actions.staffLevel = c.defaultStaffLevel;
    // The cast is already in the local copy of the actions. Clearing the stored one here makes it
    // last a single frame.
    c.localActions.spellCast = 0;

    // Starts from the caller's inputs; the fields set below replace what follows from the gear and
    // the current emote.
    CharacterPoseInputs in = frame;
    in.wingsOut = gear.wingsModel != kNoModel ? 1 : 0;
    in.offHand = gear.shield.model != kNoModel ? 1 : 0;
    in.offHandUp = gear.offHandUp;
    in.wingsFlap = gear.wingsFlap;
    in.wingsRest = gear.wingsRest;
    in.stillLegs = gear.stillLegs;
    in.glidePitch = gear.glidePitch;
    in.seated = gear.stallOpen;
    in.seatYaw = gear.stallYaw;
    // The gliding pose needs a glider to hang from, so the flag alone is not enough.
    in.gliding = gear.gliding != 0 && gear.gliderModel != kNoModel ? 1 : 0;
    in.emoteTime = c.localEmoteTime;
    in.emoteIndex = static_cast<std::int16_t>(c.localEmoteIndex);
    ModelPose pose;
    PoseCharacter(assets, items, species, c.localPoseState, c.localSmoother, in, actions, frame.dt, pose);

    // Read after PoseCharacter, so a change made to the pose state during this frame's step
    // reaches the gear at once.
    gear.sleepHead = c.localPoseState.sleepHead;
    SetHandGlow(species, c.localPoseState, gear);
    if (assets.world != nullptr && c.seams.groundEffects) {
        // Ground effects are held back while the character flies, glides, keeps its legs still or
        // sits at a stall.
        const bool allowed =
            !(frame.flying != 0 || gear.stillLegs != 0 || gear.gliding != 0 || gear.stallOpen != 0);
        c.seams.groundEffects(assets, kLocalCharacter, position, c.localSmoother.velocity, frame.onGround != 0,
                              allowed, frame.bodyVisible);
    }
    const CharacterShade shade = ShadeOf(assets, kLocalCharacter);
    gear.heat = shade.heat;

    const bool atStall = gear.stallOpen != 0;
    // Two placements are in play from here: this one is the item really held and drives the tip
    // and the effects, while drawnHeld may still be the old item during a swap.
    const HeldModel placement =
        HeldPlacement(assets, device, frame.heldItem, assets.heldSculptCuts, c.localPoseState, atStall);
    const HeldModel drawnHeld = SwappedPlacement(c.localPoseState, placement, c.localLastHeld);
    if (frame.bodyVisible && c.seams.bucketWater)
        c.seams.bucketWater(assets, kLocalCharacter, placement, atStall ? game::kNoItem : frame.heldItem, species,
                            pose, position);
    Vector3 tip;
    // When no tip is found the old point stays in place, so readers must check localHandPointValid
    // first.
    c.localHandPointValid = HeldItemTipPosition(species, pose, position, placement, tip) ? 1 : 0;
    if (c.localHandPointValid != 0)
        c.localHandPoint = tip;
    // IsStaff is false for a null item, which is what allows held to be dereferenced in the call.
    if (frame.bodyVisible && !atStall && IsStaff(held) && c.seams.staffEffects)
        c.seams.staffEffects(assets, kLocalCharacter, StaffTier(actions.staffLevel), *held, frame.charge, species,
                             pose, position, placement);

    c.localHeldItem = frame.heldItem;
    c.localHoldPose = HeldItemGrip(held);
    c.localSwingTime = HeldItemSwingTime(held);
    c.localCharge = frame.charge;

    gear.emotePlaying = c.localEmoteTime >= 0.0f ? 1 : 0;
    // The character's own model set is used only if it was built for the race in the frame;
    // otherwise the caller's fallback is drawn.
    const std::int32_t modelSet = assets.localModelSetRace == frame.race ? assets.localModelSet : frame.fallbackModelSet;
    // Stored before the visibility test, so a body hidden from view can still be drawn by the
    // shadow pass.
    c.localDrawn.drawn = 1;
    c.localDrawn.species = &species;
    c.localDrawn.pose = pose;
    c.localDrawn.position = position;
    c.localDrawn.held = drawnHeld;
    c.localDrawn.modelSet = modelSet;
    c.localDrawn.gear = gear;
    c.localBodyVisible = frame.bodyVisible ? 1 : 0;
    if (!frame.bodyVisible || device == nullptr)
        return;

    SetCharacterLight(*device, assets.world, position, shade);
    DrawPosedModel(device, assets.library, species, pose, position, drawnHeld, modelSet, gear.shield,
                   gear.vehicleScale, gear);
    // Puts back block light 0 and sky light 1, so models drawn later do not take over this
    // character's light.
    device->SetModelLight(0.0f, 1.0f);
}

// Takes each remote slot through the same steps as the local character, but has to derive much of
// the input, such as ground contact, water, ladders and bucket use, from the player's state and
// the world. Players past kRemoteSlotCount are ignored.
void DrawCharacters(ModelAssets& assets, IRenderDevice* device, std::span<const RemotePlayerState> players,
                    World* world, const game::ItemRegistry& items, float dt)
{
    CharacterDrawState& c = assets.characters;
    const std::size_t count = std::min(players.size(), game::kRemoteSlotCount);
    for (std::size_t i = 0; i < count; ++i) {
        const RemotePlayerState& e = players[i];
        const auto slot = static_cast<std::int32_t>(i);
        if (e.active == 0) {
            ResetRemoteSlot(assets, i);
            continue;
        }
        if (assets.raceDefinitions.empty())
            continue;
        const std::int32_t race = e.race < assets.raceDefinitions.size() ? e.race : 0;
        const game::CreatureSpecies& species = assets.raceDefinitions[static_cast<std::size_t>(race)];
        MotionSmoother& smoother = c.remoteSmoother[i];
        smoother.Update(e.position, dt, kRemotePositionRate);
        if (smoother.started == 0) {
            // No finite position has arrived yet: nothing to draw.
            c.remoteDrawn[i].drawn = 0;
            c.petDrawn[i].drawn = 0;
            continue;
        }
        PoseState& state = c.remotePoseState[i];
        const Vector3 smoothed = smoother.position;
        const bool flying = (e.flags & remote_flags::kFlying) != 0;
        const bool gliding = (e.flags & remote_flags::kGliding) != 0;
        const bool atStall = (e.flags & remote_flags::kAtStall) != 0;
        const bool sleeping = (e.flags & remote_flags::kSleeping) != 0;
        const float facingYaw = Finite(e.yaw);
        // Without a world there are no blocks to stand on, so a small vertical speed counts as
        // being on the ground.
        const bool grounded = !flying && (world != nullptr ? StandsOnGround(*world, smoothed, smoother.velocity.y)
                                                           : std::fabs(smoother.velocity.y) < kGroundedFallSpeed);

        const bool hasLooks = c.hasRemoteAppearance[i] != 0;
        const AppearanceMessage& looks = c.remoteAppearance[i];
        const std::uint8_t petFlags = hasLooks ? looks[appearance_bytes::kPetFlags] : 0;
        // This flag comes first in every later test that reads the pet's species, and so keeps an
        // unknown species from being looked up.
        const bool petValid = hasLooks && PetSpeciesValid(assets, looks);
        const bool mounted = petValid && (petFlags & appearance_bytes::kPetRidden) != 0;
        // A ridden pet or the riding flag is enough, but sleep wins over both.
        const bool riding = (mounted || (e.flags & remote_flags::kRiding) != 0) && !sleeping;
        // From here position is where the body is drawn, while smoothed stays the tracked place
        // that the water, ladder and ground checks use. Rider lift and sleep move only the first.
        Vector3 position = smoothed;
        if (mounted) {
            const float lift = MessageFloat(looks, appearance_bytes::kRiderLift);
            // The lift comes from a message, so it is bounded before use: 9 becomes 6, a negative
            // value or a NaN becomes 0.
            position.y += std::isfinite(lift) ? std::clamp(lift, 0.0f, kMaxRiderLift) : 0.0f;
        }

        // The model set is rebuilt only after a change of race or when the slot is marked dirty,
        // not on every frame.
        if (assets.raceModelSetDirty[i] || c.remoteRace[i] != e.race) {
            assets.raceModelSetDirty[i] = false;
            // Stores the race as sent, not the corrected one. With 5 races and a sent race of 200,
            // storing the fallback 0 would make the test above true on every frame.
            c.remoteRace[i] = e.race;
            const std::span<const std::uint8_t> colours = hasLooks ? AppearanceColours(looks) : std::span<const std::uint8_t>{};
            c.raceModelSet[i] = game::BuildSlotModelSet(assets, device, slot, race,
                                                        std::vector<std::uint8_t>(colours.begin(), colours.end()),
                                                        &assets.remoteSkins[i]);
        }

        const float speed = smoother.velocity.Length();
        // The vertical share of the speed: a velocity of (3, -4, 0) has length 5 and gives -0.8.
        // The minimum speed avoids a division by nearly 0.
        const float glidePitch = gliding && speed > kGlideMinSpeed ? smoother.velocity.y / speed : 0.0f;

        GearAppearance gear = hasLooks ? c.remoteGear[i] : GearAppearance{};
        // A remote player may glide without a known glider model, so the plain frame stands in for
        // it.
        if (gear.gliderModel == kNoModel)
            gear.gliderModel = assets.gliderFrameModel;
        const bool wingsOut = gear.wingsModel != kNoModel;
        gear.wingsFlap = flying && wingsOut ? 1 : 0;

        const RemoteEmote emote = AdvanceRemoteEmote(c.remoteEvents[i].emote, e.emote, e.emoteSequence, dt);
        const EventClocks clocks = StepEventClocks(c.remoteEvents[i], e, dt);

        CharacterActions actions;
        actions.sprinting = (e.flags & remote_flags::kSprinting) != 0 ? 1 : 0;
        actions.climbYaw = state.bodyYaw;
        // Flying, riding and gliding bodies do not swim or climb, so their blocks are not looked
        // up.
        if (!flying && !riding && !gliding && world != nullptr) {
            actions.inWater = IsWaterLikeBlock(world->GetBlock(BlockCoord(smoothed.x), BlockCoord(smoothed.y + 0.65f),
                                                        BlockCoord(smoothed.z)))
                                  ? 1
                                  : 0;
            // Water goes before ladders: a body in water is not made to climb even next to one.
            if (actions.inWater == 0 && !sleeping)
                actions.climbing = LadderFacing(*world, smoothed, state.bodyYaw, actions.climbYaw) ? 1 : 0;
        }
        actions.staffLevel = StaffLevelOf(assets, e.heldItem);
        // Hands the pending cast to this frame's actions and clears it, so that it starts only
        // once.
        actions.spellCast = c.remoteCastEvent[i];
        c.remoteCastEvent[i] = 0;
        actions.eventClocks = &clocks;

        const std::uint16_t water = assets.waterBucketItem;
        const std::uint16_t empty = assets.bucketItem;
        // A bucket action is recognised by the held item alone: full to empty is a pour, empty to
        // full is a fill. Both ids must be known, and remoteHeldKnown keeps a player's first frame
        // from counting as a change.
        if (c.remoteHeldKnown[i] != 0 && e.heldItem != c.remoteLastHeld[i] && water != game::kNoItem &&
            empty != game::kNoItem &&
            ((c.remoteLastHeld[i] == water && e.heldItem == empty) ||
             (c.remoteLastHeld[i] == empty && e.heldItem == water))) {
            c.remoteBucketActive[i] = 1;
            c.remoteBucketTime[i] = 0.0f;
            c.remoteBucketFills[i] = e.heldItem == water ? 1 : 0;
        }
        // Must come after the comparison above, which needs the item of the previous frame.
        c.remoteLastHeld[i] = e.heldItem;
        c.remoteHeldKnown[i] = 1;
        // The clock also advances in the frame that started the action. Once it has ended the slot
        // is switched off before the progress is worked out, so the progress stays below 1.
        if (c.remoteBucketActive[i] != 0 &&
            !StepBucketAction(c.remoteBucketTime[i], c.remoteBucketFills[i] != 0, dt))
            c.remoteBucketActive[i] = 0;
        if (c.remoteBucketActive[i] != 0) {
            actions.actionActive = 1;
            actions.actionProgress =
                c.remoteBucketTime[i] / (c.remoteBucketFills[i] != 0 ? kFillSeconds : kPourSeconds);
        }
        actions.actionStyle = c.remoteBucketFills[i];

        CharacterPoseInputs in;
        in.onGround = grounded ? 1 : 0;
        in.flying = flying ? 1 : 0;
        in.facingYaw = facingYaw;
        in.lookPitch = Finite(e.pitch);
        in.heldItem = e.heldItem;
        in.attacking = (e.flags & remote_flags::kAttacking) != 0 ? 1 : 0;
        in.wingsOut = wingsOut ? 1 : 0;
        in.wingsFlap = gear.wingsFlap;
        in.stillLegs = riding ? 1 : 0;
        in.gliding = gliding ? 1 : 0;
        in.glidePitch = glidePitch;
        in.seated = atStall ? 1 : 0;
        in.seatYaw = facingYaw;
        in.offHand = gear.shield.model != kNoModel ? 1 : 0;
        in.emoteTime = emote.seconds;
        in.emoteIndex = static_cast<std::int16_t>(emote.index);
        ModelPose pose;
        PoseCharacter(assets, items, species, state, smoother, in, actions, dt, pose);

        // Sleep is laid over the finished pose, so it replaces whatever pitch PoseCharacter gave
        // the body.
        if (sleeping) {
            pose.bodyPitch = kSleepPitch;
            // Metres become voxels, the unit of pivotHeight in ComputeBoneMatrices: 0.9 at a voxel
            // size of 0.05 gives 18. A voxel size of 0 gives 0 instead of a division by zero.
            pose.pivotHeight = species.voxelSize > 0.0f ? kSleepPivotMetres / species.voxelSize : 0.0f;
            position.y -= kSleepDrop;
        }
        gear.stillLegs = riding ? 1 : 0;
        gear.emotePlaying = emote.seconds >= 0.0f ? 1 : 0;
        gear.sleeping = sleeping ? 1 : 0;
        gear.sleepHead = state.sleepHead;
        SetHandGlow(species, state, gear);
        if (!sleeping && c.seams.groundEffects)
            c.seams.groundEffects(assets, slot, smoothed, smoother.velocity, grounded,
                                  !(flying || riding || gliding || atStall), true);
        const CharacterShade shade = ShadeOf(assets, slot);
        gear.heat = shade.heat;
        gear.dead = 0;
        gear.underRoof = world != nullptr && UnderRoof(*world, species, position) ? 1 : 0;
        // The bird parts are hidden while a flying pet is out and not ridden. petValid is tested
        // first because the species is used as an index.
        gear.hideBirdParts =
            petValid && (petFlags & appearance_bytes::kPetOut) != 0 && (petFlags & appearance_bytes::kPetRidden) == 0 &&
                    assets.creatureDefinitions[MessageU16(looks, appearance_bytes::kPetSpecies)].movementType ==
                        game::MovementType::kAir
                ? 1
                : 0;
        gear.gliding = gliding ? 1 : 0;
        gear.stallOpen = atStall ? 1 : 0;
        gear.stallYaw = facingYaw;
        gear.stallModels = {assets.merchantStallModels[0], assets.merchantStallModels[1],
                            assets.merchantStallModels[2], assets.merchantStallModels[3],
                            assets.persianCarpetModel,     assets.merchantBagModel};

        DrawRemotePet(assets, device, i, e, world, smoother, dt);

        // Set after DrawRemotePet, so whatever light the pet's drawing leaves behind does not
        // reach the character.
        if (device != nullptr)
            SetCharacterLight(*device, world, position, shade);
        // The rarity belongs to the item named in the appearance message. If the player has since
        // changed items it would colour the wrong one, so it is dropped.
        if (!hasLooks || MessageU16(looks, appearance_bytes::kHeld) != e.heldItem)
            gear.heldRarity = 0;
        const game::ItemDefinition* held = items.Get(e.heldItem);
        const HeldModel placement = HeldPlacement(assets, device, e.heldItem, assets.remoteSculptCuts[i], state, atStall);
        // A sleeper shows no bucket water or staff effects, though the held item itself is still
        // placed and drawn.
        if (!sleeping) {
            if (c.seams.bucketWater)
                c.seams.bucketWater(assets, slot, placement, atStall ? game::kNoItem : e.heldItem, species, pose,
                                    position);
            if (!atStall && IsStaff(held) && c.seams.staffEffects)
                c.seams.staffEffects(assets, slot, StaffTier(actions.staffLevel), *held, 0.0f, species, pose,
                                     position, placement);
        }
        // Comes after PoseCharacter, so the swap clock it reads is the one for this frame.
        const HeldModel drawnHeld = SwappedPlacement(state, placement, c.remoteLastHeldModel[i]);
        if (device != nullptr)
            DrawPosedModel(device, assets.library, species, pose, position, drawnHeld, c.raceModelSet[i], gear.shield,
                           1.0f, gear);
        // Filled even without a device. The species is kept as a pointer into raceDefinitions, so
        // that list must stay in place until the shadows are drawn.
        DrawnCharacter& drawn = c.remoteDrawn[i];
        drawn.drawn = 1;
        drawn.species = &species;
        drawn.pose = pose;
        drawn.position = position;
        drawn.held = drawnHeld;
        drawn.modelSet = c.raceModelSet[i];
        drawn.gear = gear;
    }
    // One reset after the loop is enough, since each character sets its own light before it is
    // drawn.
    if (device != nullptr)
        device->SetModelLight(0.0f, 1.0f);
}

void DrawCharacterShadows(const ModelAssets& assets, IRenderDevice* device)
{
    if (device == nullptr)
        return;
    const CharacterDrawState& c = assets.characters;
    const auto drawOne = [&](const DrawnCharacter& d) {
        // Slots that were reset or have no position yet have drawn at 0 and are passed over.
        if (d.drawn != 0 && d.species != nullptr)
            DrawPosedModel(device, assets.library, *d.species, d.pose, d.position, d.held, d.modelSet, d.gear.shield,
                           1.0f, d.gear);
    };
    drawOne(c.localDrawn);
    for (const DrawnCharacter& d : c.remoteDrawn)
        drawOne(d);
    for (const DrawnPet& pet : c.petDrawn) {
        if (pet.drawn == 0 || pet.species == nullptr)
            continue;
        // Pets carry no item and no shield, so empty models are passed; saddle parts are asked for
        // only when the species can be a mount.
        GearAppearance saddles;
        saddles.showSaddles = pet.species->tame.mount ? 1 : 0;
        DrawPosedModel(device, assets.library, *pet.species, pet.pose, pet.position, HeldModel{}, pet.variant,
                       HeldModel{}, pet.scale, saddles);
    }
}
