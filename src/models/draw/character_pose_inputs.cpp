/*
 * Turns a character's raw position, held item and current actions into the parameters of one pose,
 * then settles what its hands show. MotionSmoother::Update measures velocity from positions that
 * may arrive in steps; PoseCharacter reads that velocity, adds the item's grip and swing time, and
 * hands everything to PoseModel along with the PoseState. ResolveHeldModel, SloshDirection and
 * SetHandGlow read blends and phases from a PoseState, so they show the state the last posing
 * left. The world queries for ladders, ground and light stand apart and keep no state.
 */
#include "models/draw/character_pose_inputs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "models/assets/model_assets.h"
#include "models/pose/pose_dispatcher.h"
#include "models/pose/pose_params.h"
#include "models/pose/species_lookups.h"
#include "models/races/model_sets.h"
#include "rules/area_hits.h"
#include "scene/mesh_block_classes.h"
#include "scene/spells/spell_effect_system.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

// Peers send floats; past this a coordinate is no place in any world.
constexpr float kFarthestCoord = 1.0e7f;
// Floor for the divisor of the raw velocity, so a position change in a frame with dt 0 does not
// divide by zero.
constexpr float kMinSmoothStep = 1.0f / 120.0f;
constexpr float kVelocityRate = 12.0f;
constexpr float kStillAfterSeconds = 0.2f;

// NaN and infinity are refused along with far coordinates, because one such value blended into the
// smoother would persist in every later frame.
bool Usable(const Vector3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::fabs(p.x) < kFarthestCoord &&
           std::fabs(p.y) < kFarthestCoord && std::fabs(p.z) < kFarthestCoord;
}

float Distance(const Vector3& a, const Vector3& b) { return (a - b).Length(); }

// The four named blocks count as closed whatever the passable and drawn-as-model tests below would
// say of them, so the order of the two checks matters.
bool IsLadderRowOpen(BlockId id)
{
    if (id == blocks::kCactus || id == blocks::kCrate || id == blocks::kDwarfPillar || id == blocks::kCobaltBeam)
        return false;
    return id == blocks::kAir || id == blocks::kWater || IsPassableBlock(id) || IsBlockDrawnAsModel(id);
}

// Glow colours of a big cast by its element.
constexpr std::array<std::uint32_t, 5> kCastGlowColours{0xFF8C28u, 0x96E6FFu, 0xFFF678u, 0xDCFFAAu, 0xD696FFu};
constexpr std::uint32_t kOtherCastGlow = 0xE878FFu;

}  // namespace

bool IsWaterLikeBlock(BlockId id)
{
    return id == blocks::kWater || id == blocks::kKelp || id == blocks::kSeaGrass;
}

bool StandsOnGround(const World& world, const Vector3& feet, float velocityY)
{
    // Probes 0.1 below the feet, so feet resting exactly on a block's top face find that block and
    // not the cell they stand in.
    return !IsPassableBlock(world.GetBlock(BlockCoord(feet.x), BlockCoord(feet.y - 0.1f), BlockCoord(feet.z))) &&
           std::fabs(velocityY) < kGroundedFallSpeed;
}

ModelLightLevels ModelLightAt(World* world, const Vector3& point)
{
    if (world == nullptr)
        return {};
    return {static_cast<float>(world->BlockLightAt(point)) / 15.0f, static_cast<float>(world->SkyLightAt(point)) / 15.0f};
}

bool MotionSmoother::Update(const Vector3& raw, float dt, float rate)
{
    if (!Usable(raw))
        return false;
    // The snap distance is measured from the drawn position, not from the last raw one, so a drawn
    // position that lags far behind also snaps.
    if (started != 0 && Distance(raw, position) <= kSmootherSnapDistance) {
        sinceChange += dt;
        if (raw.x != lastRaw.x || raw.y != lastRaw.y || raw.z != lastRaw.z) {
            // Divides by the whole time since the last change, not by this frame's dt. A step of
            // 0.3 arriving after 0.05 s gives a speed of 6, though the frames between showed no
            // movement.
            rawVelocity = (raw - lastRaw) * (1.0f / std::max(sinceChange, kMinSmoothStep));
            lastRaw = raw;
            sinceChange = 0.0f;
        } else if (sinceChange > kStillAfterSeconds) {
            // A repeated position keeps the last velocity for 0.2 s, which bridges the gaps
            // between updates; after that the body counts as standing.
            rawVelocity = Vector3{};
        }
        // The exponential makes the blend independent of frame rate: at dt 1/60 about 18% of the
        // difference is closed.
        velocity = Lerp(velocity, rawVelocity, 1.0f - std::exp(-kVelocityRate * dt));
        position = rate <= 0.0f ? raw : Lerp(position, raw, 1.0f - std::exp(-rate * dt));
        return true;
    }
    // First position or a teleport: the velocities are cleared so the jump is not read as a burst
    // of speed.
    started = 1;
    position = lastRaw = raw;
    velocity = rawVelocity = Vector3{};
    sinceChange = 0.0f;
    return true;
}

std::uint8_t HeldItemGrip(const game::ItemDefinition* item)
{
    if (item == nullptr)
        return kHoldNone;
    switch (item->weaponKind) {
    case game::WeaponKind::kStaff:
        return kHoldStaff;
    case game::WeaponKind::kMelee:
        return item->style == game::MeleeStyle::kHeavy    ? kHoldHeavy
               : item->style == game::MeleeStyle::kThrust ? kHoldThrust
                                                          : kHoldSlash;
    case game::WeaponKind::kBow:
        // Crossbows share the bow weapon kind, so only the item's id tells them apart.
        return item->id.find("crossbow") != std::string::npos ? kHoldGun : kHoldBow;
    default:
        break;
    }
    switch (item->category) {
    case game::ItemCategory::kTool:
        return kHoldTool;
    case game::ItemCategory::kWeapon:
        return kHoldGun;
    default:
        return kHoldBlock;
    }
}

float HeldItemSwingTime(const game::ItemDefinition* item)
{
    constexpr float kDefaultSwing = 0.45f;
    if (item == nullptr)
        return kDefaultSwing;
    // A weapon's cooldown is taken as it is, even when zero; only the mining interval falls back
    // to the default.
    if (item->weaponKind != game::WeaponKind::kNone)
        return item->cooldown;
    return item->mineInterval > 0.0f ? item->mineInterval : kDefaultSwing;
}

std::uint8_t StaffTier(std::int32_t staffLevel)
{
    // Each bound belongs to the upper tier: 99 gives 1, 100 gives 2, 400 gives 4. Negative levels
    // give 1.
    return staffLevel < 100 ? 1 : staffLevel < 250 ? 2 : staffLevel < 400 ? 3 : 4;
}

void PoseCharacter(const ModelAssets& assets, const game::ItemRegistry& items, const game::CreatureSpecies& race,
                   PoseState& state, const MotionSmoother& smoother, const CharacterPoseInputs& inputs,
                   const CharacterActions& actions, float dt, ModelPose& pose)
{
    const game::ItemDefinition* held = items.Get(inputs.heldItem);
    PoseParams p;
    InitPoseParams(p);
    p.velocity = smoother.velocity;
    p.onGround = inputs.onGround;
    p.flying = inputs.flying;
    p.facingYaw = inputs.facingYaw;
    p.lookPitch = inputs.lookPitch;
    p.attacking = inputs.attacking;
    p.attackStart = inputs.attackStart;
    p.charge = inputs.charge;
    p.holdPose = HeldItemGrip(held);
    p.swingTime = HeldItemSwingTime(held);
    p.wingsOut = inputs.wingsOut;
    p.wingsFlap = inputs.wingsFlap;
    p.wingsRest = inputs.wingsRest;
    p.stillLegs = inputs.stillLegs;
    p.gliding = inputs.gliding;
    p.glidePitch = inputs.glidePitch;
    p.seated = inputs.seated;
    p.seatYaw = inputs.seatYaw;
    p.offHand = inputs.offHand;
    p.offHandUp = inputs.offHandUp;
    p.emoteTime = inputs.emoteTime;
    p.emoteIndex = inputs.emoteIndex;
    p.isPlayer = 1;
    p.sprinting = actions.sprinting;
    p.sneaking = actions.sneaking;
    p.noMoveInput = actions.noMoveInput;
    p.inWater = actions.inWater;
    p.climbing = actions.climbing;
    p.climbYaw = actions.climbYaw;
    p.useAlt = actions.useAlt;
    p.swingDepth = actions.swingDepth;
    p.actionStyle = actions.actionStyle;
    if (held != nullptr) {
        // The empty bucket poses as the full one, so a fill or pour is no item swap.
        const bool bucketAsWater = inputs.heldItem == assets.bucketItem && assets.waterBucketItem != game::kNoItem;
        // Shifted by one, so item 0 stays distinct from a parameter value of 0.
        p.heldItem = (bucketAsWater ? assets.waterBucketItem : inputs.heldItem) + 1;
    }
    // -1 marks no use at all, since 0 is a valid progress at the start of one.
    p.useProgress = actions.useActive != 0 ? actions.useProgress : -1.0f;
    p.actionProgress = actions.actionActive != 0 ? actions.actionProgress : -1.0f;
    const EventClocks clocks = actions.eventClocks != nullptr ? *actions.eventClocks : EventClocks{};
    p.hitAge = clocks.hitAge;
    p.hitFromYaw = clocks.hitFromYaw;
    p.swingAge = clocks.swingAge;
    p.strikeAge = clocks.strikeAge;
    p.useAge = clocks.useAge;
    p.parryStagger = clocks.parryStagger;
    p.telegraphLeft = clocks.telegraphLeft;
    if (held != nullptr && held->weaponKind == game::WeaponKind::kStaff) {
        p.spellTier = StaffTier(actions.staffLevel);
        // The secondary spell decides the element when the staff has one; the primary is the
        // fallback.
        const game::SpellId spell =
            held->secondarySpell != game::SpellId::kNone ? held->secondarySpell : held->primarySpell;
        p.spellElement = static_cast<std::uint8_t>(game::DamageKindGroup(static_cast<std::uint8_t>(spell)));
        p.spellCast = actions.spellCast;
        p.spellCharge = actions.spellCharge;
    }
    PoseModel(race, p, dt, state, pose);
}

bool LadderFacing(const World& world, const Vector3& position, float defaultYaw, float& yaw)
{
    const std::int32_t bx = BlockCoord(position.x);
    const std::int32_t bz = BlockCoord(position.z);
    // Looks just above the feet first, then 0.9 up. With feet at 64.5 these are rows 64 and 65, so
    // a body whose feet are below the ladder's lowest block still finds it. The row found is also
    // the one searched for the wall.
    std::int32_t row = BlockCoord(position.y + 0.05f);
    if (world.GetBlock(bx, row, bz) != blocks::kLadder) {
        row = BlockCoord(position.y + 0.9f);
        if (world.GetBlock(bx, row, bz) != blocks::kLadder)
            return false;
    }
    yaw = defaultYaw;
    constexpr std::array<std::array<std::int32_t, 2>, 4> kSides{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        const auto& open = kSides[i];
        const auto& wall = kSides[(i + 2) % 4];
        // A wall counts only when the opposite side is open; the first match in table order wins.
        // A wall at -z with +z open gives atan2(0, -1), a yaw of pi.
        if (!IsLadderRowOpen(world.GetBlock(bx + wall[0], row, bz + wall[1])) &&
            IsLadderRowOpen(world.GetBlock(bx + open[0], row, bz + open[1]))) {
            yaw = std::atan2(static_cast<float>(wall[0]), static_cast<float>(wall[1]));
            break;
        }
    }
    return true;
}

std::uint32_t SloshDirection(const PoseState& state)
{
    const float g = state.gaitPhase;
    // The sideways swing reaches full strength at a move blend of 0.5. Near 0.15 it peaks at about
    // 0.3, so slow walking shows only directions 0 and 2.
    const float w = std::clamp(2.0f * state.moveBlend, 0.0f, 1.0f);
    const float s = std::sin(g) * w;
    if (s > 0.3f)
        return 1;
    if (s < -0.3f)
        return 3;
    return std::cos(g) > 0.0f ? 0 : 2;
}

HeldModel ResolveHeldModel(const ModelAssets& assets, const HeldModel& placement, std::uint16_t heldItem,
                           const PoseState& state)
{
    const std::uint16_t water = assets.waterBucketItem;
    const std::uint16_t empty = assets.bucketItem;
    // The missing-item test comes first, because a bucket id may itself be kNoItem and would then
    // match an empty hand.
    if (heldItem == game::kNoItem || (heldItem != water && heldItem != empty))
        return placement;
    if (state.actionBlend > 0.001f) {
        // The held item may already have changed when the action is drawn, so the old bucket is
        // shown until the motion catches up. When filling, an amount of 0.3 still shows the empty
        // bucket and 0.5 the full one; a pour switches at 7/9.
        if (state.actionStyleKept != 0 && heldItem == water && state.actionAmount < 4.0f / 9.0f)
            return game::HeldItemModel(assets, empty);
        if (state.actionStyleKept == 0 && heldItem == empty && state.actionAmount < 7.0f / 9.0f) {
            HeldModel full = game::HeldItemModel(assets, water);
            if (assets.waterBucketSloshModels[1] != kNoModel)
                full.model = assets.waterBucketSloshModels[1];
            return full;
        }
        // A bucket action returns here, so the walking slosh never overrides it.
        return placement;
    }
    if (heldItem == water && state.moveBlend >= 0.15f) {
        HeldModel sloshing = placement;
        const std::uint16_t model = assets.waterBucketSloshModels[SloshDirection(state)];
        if (model != kNoModel)
            sloshing.model = model;
        return sloshing;
    }
    return placement;
}

void SetHandGlow(const game::CreatureSpecies& race, const PoseState& state, GearAppearance& gear)
{
    const float a = state.bigCastBlend;
    // The gear is left untouched below this blend, so a glow set earlier stays unless the caller
    // resets it.
    if (a <= 0.01f)
        return;
    const bool golem = RaceKindOf(race) == RaceKind::kGolem;
    gear.glowStrength = a * (golem ? 0.5f : 0.85f);
    gear.glowFullBody = golem ? 1 : 0;
    // The bound check keeps elements past the table from reading outside it; they share one
    // colour.
    gear.glowColour = state.castElement < kCastGlowColours.size() ? kCastGlowColours[state.castElement] : kOtherCastGlow;
}
