/*
 * Feeds the character drawing's callbacks into this session's particle frame, and turns the drawn
 * characters into rarity glows and sparkles. Each callback finds the character's state by slot,
 * packs an input and emits into the shared `fx.frame`. BeginCharacterFxFrame has to run before the
 * characters are drawn, since the callbacks take their budgets and time step from what it stored.
 * Glows and sparkles don't pass through the callbacks: they read the drawn records in the assets,
 * so they belong after the drawing has filled those.
 */
#include "session/state/fx/session_character_fx.h"

#include "content/item_definition.h"
#include "models/assets/model_assets.h"
#include "models/draw/character_pose_inputs.h"
#include "models/draw/staff_effects.h"

namespace {

// Guards each index into the per-slot arrays; the local character is told apart before this test
// is asked.
bool IsRemoteSlot(std::int32_t slot) { return slot >= 0 && static_cast<std::size_t>(slot) < game::kRemoteSlotCount; }

// The race a character was drawn with last: the local race, or the slot's (race 0 for an
// index past the races).
const game::CreatureSpecies* RaceOf(const ModelAssets& assets, std::int32_t slot)
{
    const CharacterDrawState& c = assets.characters;
    // With no definitions there is not even a race 0 to fall back on, so the callers must handle
    // null.
    if (assets.raceDefinitions.empty())
        return nullptr;
    std::int32_t race = 0;
    if (slot == kLocalCharacter)
        race = c.localRace;
    else if (IsRemoteSlot(slot))
        race = c.remoteRace[static_cast<std::size_t>(slot)];
    else
        return nullptr;
    // A negative index falls back as well: with 5 definitions, both -1 and 7 give race 0.
    if (race < 0 || static_cast<std::size_t>(race) >= assets.raceDefinitions.size())
        race = 0;
    return &assets.raceDefinitions[static_cast<std::size_t>(race)];
}

const PoseState* PoseStateOf(const ModelAssets& assets, std::int32_t slot)
{
    const CharacterDrawState& c = assets.characters;
    if (slot == kLocalCharacter)
        return &c.localPoseState;
    return IsRemoteSlot(slot) ? &c.remotePoseState[static_cast<std::size_t>(slot)] : nullptr;
}

// Points into `fx` itself, so a reset through the pointer clears the real accumulators; null for a
// slot that is neither local nor remote.
SparkleAccumulators* SparklesOf(SessionCharacterFx& fx, std::int32_t slot)
{
    if (slot == kLocalCharacter)
        return &fx.localSparkles;
    return IsRemoteSlot(slot) ? &fx.remoteSparkles[static_cast<std::size_t>(slot)] : nullptr;
}

// Borrows the pose and the gear by address, so `drawn` must outlive the result. That is why the
// callers pass records held in the assets and not temporaries.
RarityCharacter RarityOf(const DrawnCharacter& drawn, const ModelLibrary& library)
{
    RarityCharacter c;
    c.drawn = drawn.drawn != 0;
    c.species = drawn.species;
    c.pose = &drawn.pose;
    c.position = drawn.position;
    c.held = HeldItemTip(drawn.held, library);
    c.gear = &drawn.gear;
    return c;
}

// Keeps an entry for every slot, drawn or not, so that index i here is still slot i in
// `remoteSparkles`.
std::array<RarityCharacter, game::kRemoteSlotCount> RemoteRarities(const ModelAssets& assets)
{
    std::array<RarityCharacter, game::kRemoteSlotCount> remotes;
    for (std::size_t i = 0; i < remotes.size(); ++i)
        remotes[i] = RarityOf(assets.characters.remoteDrawn[i], assets.library);
    return remotes;
}

}  // namespace

SessionCharacterFx::~SessionCharacterFx() { RemoveCharacterFxSeams(*this); }

CharacterEffectsState* CharacterFxState(SessionCharacterFx& fx, std::int32_t slot)
{
    if (slot == kLocalCharacter)
        return &fx.local;
    return IsRemoteSlot(slot) ? &fx.remote[static_cast<std::size_t>(slot)] : nullptr;
}

void InstallCharacterFxSeams(SessionCharacterFx& fx, ModelAssets& assets)
{
    // Cheap enough to call again whenever the assets may have changed: the same assets keep the
    // callbacks they have.
    if (fx.seamsOn == &assets)
        return;
    RemoveCharacterFxSeams(fx);
    fx.seamsOn = &assets;
    CharacterDrawSeams& seams = assets.characters.seams;
    // The callbacks hold `fx` by reference, so it must stay at its address while they are
    // installed; its deleted copy operations help to keep that true. `fx.dt` is read when a
    // callback runs, not when it is installed, so each frame's value is seen.
    seams.groundEffects = [&fx](ModelAssets& a, std::int32_t slot, const Vector3& position, const Vector3& velocity,
                                bool grounded, bool effectsAllowed, bool visible) {
        CharacterEffectsState* state = CharacterFxState(fx, slot);
        const game::CreatureSpecies* species = RaceOf(a, slot);
        const PoseState* pose = PoseStateOf(a, slot);
        // An unknown slot or an empty race list drops the effect without touching any state.
        if (state == nullptr || species == nullptr || pose == nullptr)
            return;
        GroundEffectsInput in;
        in.position = position;
        in.velocity = velocity;
        in.grounded = grounded;
        in.effectsAllowed = effectsAllowed;
        in.visible = visible;
        in.dt = fx.dt;
        EmitCharacterGroundEffects(fx.frame, SpeciesBodyExtent(*species, a.library), *pose, *state, in, a.world);
    };
    // Clears wetness, heat and the sparkles still owed together, so that whoever next uses the
    // slot doesn't inherit them.
    seams.resetEffects = [&fx](ModelAssets&, std::int32_t slot) {
        if (CharacterEffectsState* state = CharacterFxState(fx, slot))
            *state = CharacterEffectsState{};
        if (SparkleAccumulators* owed = SparklesOf(fx, slot))
            *owed = SparkleAccumulators{};
    };
    seams.shade = [&fx](const ModelAssets&, std::int32_t slot) {
        const CharacterEffectsState* state = CharacterFxState(fx, slot);
        // An unknown slot gets the default shade, because this callback must return something.
        return state != nullptr ? CharacterShade{state->wetness, state->heat} : CharacterShade{};
    };
    seams.bucketWater = [&fx](ModelAssets& a, std::int32_t slot, const HeldModel& held, std::uint16_t heldItem,
                              const game::CreatureSpecies& species, const ModelPose& pose, const Vector3& position) {
        CharacterEffectsState* state = CharacterFxState(fx, slot);
        const PoseState* poseState = PoseStateOf(a, slot);
        if (state == nullptr || poseState == nullptr)
            return;
        BucketWaterInput in;
        in.species = &species;
        in.pose = &pose;
        in.position = position;
        in.held = &held;
        // The test against kNoItem keeps an empty hand from counting as a bucket when the assets'
        // bucket id is itself kNoItem.
        in.waterBucket = heldItem != game::kNoItem && heldItem == a.waterBucketItem;
        in.bucket = heldItem != game::kNoItem && heldItem == a.bucketItem;
        in.sloshQuadrant = static_cast<std::uint8_t>(SloshDirection(*poseState));
        in.dt = fx.dt;
        EmitBucketWater(fx.frame, in, *poseState, *state);
    };
    seams.staffEffects = [&fx](ModelAssets& a, std::int32_t slot, std::uint8_t tier, const game::ItemDefinition& staff,
                               float charge, const game::CreatureSpecies& species, const ModelPose& pose,
                               const Vector3& position, const HeldModel& held) {
        CharacterEffectsState* state = CharacterFxState(fx, slot);
        const PoseState* poseState = PoseStateOf(a, slot);
        if (state == nullptr || poseState == nullptr)
            return;
        StaffEffectsInput in;
        in.species = &species;
        in.pose = &pose;
        in.position = position;
        in.held = held;
        in.tier = tier;
        // Fills the swing part of the input from the staff's definition, so it must come before
        // the emission below.
        SetStaffSwing(staff, in);
        in.charge = charge;
        in.dt = fx.dt;
        EmitStaffEffects(fx.frame, in, *poseState, *state);
    };
    // Needs nothing from `fx`: the events are copied straight out of the pose state handed in.
    seams.mountEvents = [](const PoseState& state) { return MountEvents{state.mountEvents, state.rearKind}; };
    seams.mountDust = [&fx](ModelAssets&, const DustParticle& dust) {
        EmitDustParticle(fx.frame, dust.position, dust.velocity, dust.groundBlock);
    };
}

// Writes to the assets it was installed on, so these must still exist when this runs, also when it
// runs from the destructor.
void RemoveCharacterFxSeams(SessionCharacterFx& fx)
{
    if (fx.seamsOn == nullptr)
        return;
    // Replaces the whole set of seams, not just the ones filled above. Forgetting the assets
    // afterwards makes a second call do nothing.
    fx.seamsOn->characters.seams = CharacterDrawSeams{};
    fx.seamsOn = nullptr;
}

void BeginCharacterFxFrame(SessionCharacterFx& fx, const Vector3& viewer, bool reduced, float dt)
{
    fx.frame.BeginFrame(viewer, reduced);
    fx.dt = dt;
}

void CollectCharacterGlows(SessionCharacterFx& fx, const ModelAssets& assets, float time)
{
    fx.glows.clear();
    const CharacterDrawState& c = assets.characters;
    const RarityCharacter local = RarityOf(c.localDrawn, assets.library);
    const std::array<RarityCharacter, game::kRemoteSlotCount> remotes = RemoteRarities(assets);
    // A hidden local body is passed as null, while the remotes carry their own `drawn` flag.
    CollectRarityGlows(c.localBodyVisible != 0 ? &local : nullptr, remotes, time, fx.glows);
}

void UpdateCharacterSparkles(SessionCharacterFx& fx, ModelAssets& assets, IRenderDevice* device, float dt)
{
    const CharacterDrawState& c = assets.characters;
    if (c.localBodyVisible != 0)
        EmitRaritySparkles(fx.sparkles, RarityOf(c.localDrawn, assets.library), fx.localSparkles, dt);
    else
        fx.localSparkles = SparkleAccumulators{};
    // Remote slots have no visibility test here; an undrawn one is still passed on with its
    // `drawn` flag off, next to its own accumulator.
    const std::array<RarityCharacter, game::kRemoteSlotCount> remotes = RemoteRarities(assets);
    for (std::size_t i = 0; i < remotes.size(); ++i)
        EmitRaritySparkles(fx.sparkles, remotes[i], fx.remoteSparkles[i], dt);
    // Runs once after all emissions and whether or not the local body is shown, so sparkles
    // already in the air live on when it is hidden.
    UpdateRaritySparkles(fx.sparkles, assets.sparkleMeshes, assets.sparkleInstances, device, dt);
}
