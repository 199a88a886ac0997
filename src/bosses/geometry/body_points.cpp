/*
 * Turns model points in voxels, or offsets in blocks, into the world points where a boss's attacks
 * start and land. Points on the body take a part's joint from the species, add a fixed offset and
 * go through BossModelPoint, so they follow the creature's present position, facing and size.
 * Ground points are laid out from an origin along an angle instead. A missing part is replaced by
 * a fixed point or a share of the height, or reported as false. No state is kept between calls;
 * the beam and the sweep also read the world.
 */
#include "bosses/geometry/body_points.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/species_geometry.h"
#include "creatures/ai/world_traces.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

using boss_moves::kOrbs;
using boss_moves::kPickaxe;
using boss_moves::kRedCore;
using boss_moves::kBloodOrbs;

// Counted from the body part's joint less its pivot, whereas kBodyVoxelWithoutBody is a complete
// model point; the two can't be exchanged.
const Vector3 kBodyVoxel{6.5f, 22.0f, 19.5f};
const Vector3 kBodyVoxelWithoutBody{0.0f, 24.0f, 7.5f};
const Vector3 kRightHandWithoutPart{14.5f, 21.0f, 6.0f};
const Vector3 kRaisedHandBase{8.0f, 16.0f, 4.0f};
const Vector3 kLeftHandBase{-19.0f, 35.0f, 4.0f};
const Vector3 kLeftHandTip{12.0f, 5.0f, 20.0f};
const Vector3 kHeadWithoutPart{10.0f, 41.0f, 2.0f};

constexpr float kBeamStepBlocks = 0.5f;
constexpr float kBeamReachBlocks = 64.0f;
constexpr float kSweepHalfLengthBlocks = 14.0f;

// The blocks a left-hand beam passes through: air, water, leaves, small plants and the
// like; anything else stops it.
constexpr std::array<BlockId, 44> kBeamPassBlocks{
    blocks::kAir,           blocks::kWater,           blocks::kLeaves,          blocks::kBirchLeaves,
    blocks::kPineLeaves,    blocks::kBushLeaves,      blocks::kAcaciaLeaves,    blocks::kJungleLeaves,
    blocks::kMapleLeaves,   blocks::kGoldenLeaves,    blocks::kBambooLeaves,    blocks::kMangroveLeaves,
    blocks::kDarkLeaves,    blocks::kPalmLeaves,      blocks::kPrimordialLeaves, blocks::kCelestialLeaves,
    blocks::kFlowerRed,     blocks::kFlowerYellow,    blocks::kFlowerBlue,      blocks::kFlowerWhite,
    blocks::kFlowerPink,    blocks::kTallGrass,       blocks::kDryTallGrass,    blocks::kPebbles,
    blocks::kMushroomRed,   blocks::kMushroomBrown,   blocks::kDeadBush,        blocks::kGiantFern,
    blocks::kKelp,          blocks::kSeaGrass,        blocks::kCrop,            blocks::kLadder,
    blocks::kRail,          blocks::kRailSwitch,      blocks::kSpikes,          blocks::kFlare,
    blocks::kCoralPinkPlaced, blocks::kCoralCyanPlaced, blocks::kCoralYellowPlaced, blocks::kCoralPurplePlaced,
    blocks::kBubbleCoralPlaced, blocks::kGlowCapPlaced, blocks::kGlowLichenPlaced, blocks::kFire,
};

// Built at compile time so the beam pays one array read per sample instead of searching the list.
// The block id is the index, so a listed id of 256 or more would stop the build.
constexpr std::array<bool, 256> MakeBeamPassTable()
{
    std::array<bool, 256> table{};
    for (const BlockId id : kBeamPassBlocks) {
        table[id] = true;
    }
    return table;
}

constexpr std::array<bool, 256> kBeamPasses = MakeBeamPassTable();

// The ground ahead of the origin along the angle and beside it, at the origin's height.
Vector3 GroundAhead(const Vector3& origin, float angle, float forward, float side)
{
    const Vector3 p = origin + FacingDirection(angle) * forward + SideDirection(angle) * side;
    return {p.x, origin.y, p.z};
}

// How far the top of the head stands above the head part's joint, in model voxels.
constexpr float kHeadRiseVoxels = 6.0f;

// Gives the three centre-line head points below a joint even for a species without a head part;
// HeadPartPoint refuses such a species instead.
Vector3 HeadAt(const CreatureSpecies& species)
{
    const ModelPart* head = BonePart(species, BoneId::kHead);
    return head != nullptr ? head->at : kHeadWithoutPart;
}

float HorizontalLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace

float PartReach(const CreatureSpecies& species, float scale)
{
    // The sign of the hand's x is dropped, so a hand on either side gives a positive reach. With x
    // at -15, a voxel size of 0.1 and scale 2, the reach is 0.8 * 15 * 0.1 * 2 = 2.4 blocks.
    constexpr float kReachPartShare = 0.8f;
    constexpr float kReachWithoutHand = 8.0f;
    const ModelPart* hand = species.FindPart(BoneId::kHandR);
    const float voxels = hand != nullptr ? kReachPartShare * std::fabs(hand->at.x) : kReachWithoutHand;
    return scale * species.voxelSize * voxels;
}

Vector3 AttackOriginPoint(const CreatureSpecies& species, const Vector3& position, float yaw, float scale)
{
    const ModelPart* head = BonePart(species, BoneId::kHead);
    // Without a head part the mouth offset is itself taken as a point of the model.
    const Vector3 mouth = head != nullptr ? head->at + species.mouth : species.mouth;
    return creatures::ModelPointToWorld(species, position, yaw, scale, mouth);
}

Vector3 AboveAttackOriginPoint(const creatures::Creature& creature, const CreatureSpecies& species)
{
    const float s = creature.scale * species.voxelSize;
    const Vector3 mouth = AttackOriginPoint(species, creature.position, creature.Yaw(), creature.scale);
    return mouth + Vector3{0.0f, 9.0f * s, 0.0f} - FacingDirection(creature.Yaw()) * (3.0f * s);
}

Vector3 CoilCentrePoint(const CreatureSpecies& species, const Vector3& position, float yaw, float scale)
{
    if (species.crawlSegments <= 0) {
        return position;
    }
    // The height is fixed at 0 in the model, so the centre stays at the level of the creature's
    // base.
    return creatures::ModelPointToWorld(species, position, yaw, scale,
                                        {species.crawlCentre.x, 0.0f, species.crawlCentre.z});
}

Vector3 FrontStrikePoint(const creatures::Creature& creature, const CreatureSpecies& species)
{
    // With a body radius of 1.9 the reach is 3 blocks: the pickaxe lands 2.7 ahead and never
    // sways, while other strikes land 5.5 ahead.
    const float reach = BodyRadius(species, creature.scale) + 1.1f;
    if (creature.attackId == kPickaxe) {
        return LocalOffsetPoint(creature.position, creature.Yaw(), {0.0f, 0.0f, 0.9f * reach});
    }
    const float speedSquared = creature.velocity.x * creature.velocity.x + creature.velocity.z * creature.velocity.z;
    // Either the moving flag or a horizontal speed above 0.5 counts as walking. Vertical speed is
    // left out, so a fall alone starts no sway.
    const bool walking = creature.moving != 0 || speedSquared > 0.25f;
    // Swings up to 2 blocks to either side, one full swing taking about 4.8 units of the pose
    // clock.
    const float sway = walking ? 2.0f * std::sin(1.3f * creature.pose.clock) : 0.0f;
    return LocalOffsetPoint(creature.position, creature.Yaw(), {sway, 0.0f, reach + 2.5f});
}

Vector3 BodyVoxelPoint(const creatures::Creature& creature, const CreatureSpecies& species)
{
    const ModelPart* body = BonePart(species, BoneId::kBody);
    const Vector3 voxel = body != nullptr ? body->at - body->pivot + kBodyVoxel : kBodyVoxelWithoutBody;
    return BossModelPoint(creature, species, voxel);
}

Vector3 OrbLaunchPoint(const creatures::Creature& creature, const CreatureSpecies& species)
{
    const float r = BodyRadius(species, creature.scale);
    const float h = BodyHeight(species, creature.scale);
    // Only step 0 of the orb attack counts as gathering. Both offsets keep the orb a quarter block
    // outside the body's radius on the side.
    const bool gathering = InAttackSteps(creature, kOrbs, 0, 0);
    const Vector3 offset = gathering ? Vector3{r + 0.25f, 1.25f * h, 0.3f} : Vector3{r + 0.25f, 0.95f * h, 0.5f};
    return LocalOffsetPoint(creature.position, creature.Yaw(), offset);
}

Vector3 TridentGripPoint(const creatures::Creature& creature, const CreatureSpecies& species)
{
    const ModelPart* hand = BonePart(species, BoneId::kHandR);
    return BossModelPoint(creature, species, hand != nullptr ? hand->at : kRightHandWithoutPart);
}

Vector3 HandGroundPoint(const CreatureSpecies& species, const Vector3& origin, float angle, float scale)
{
    const ModelPart* hand = BonePart(species, BoneId::kHandR);
    if (hand == nullptr) {
        return GroundAhead(origin, angle, 0.7f * species.height * scale, 0.0f);
    }
    const float s = scale * species.voxelSize;
    // The hand's height in the model serves as the forward length, as if the hanging arm were
    // swung out level. A hand at x 20, y 30 with s = 0.1 lands 3 blocks ahead and 1.1 aside; the
    // sign of x picks the side.
    return GroundAhead(origin, angle, s * hand->at.y, 0.55f * s * hand->at.x);
}

Vector3 SmashGroundPoint(const CreatureSpecies& species, const Vector3& origin, float angle, float scale)
{
    const ModelPart* hand = BonePart(species, BoneId::kHandR);
    if (hand == nullptr) {
        return GroundAhead(origin, angle, 1.6f * species.height * scale, 0.0f);
    }
    const float s = scale * species.voxelSize;
    // The same hand at x 20, y 30 with s = 0.1 lands 3.9 blocks ahead and 2 aside, since the side
    // offset isn't shortened here.
    return GroundAhead(origin, angle, 1.3f * s * hand->at.y, s * hand->at.x);
}

Vector3 RaisedHandPoint(const creatures::Creature& creature, const CreatureSpecies& species)
{
    const ModelPart* hand = BonePart(species, BoneId::kHandR);
    const Vector3 base = hand != nullptr ? hand->at : kRaisedHandBase;
    // Used whenever neither attack below is in the listed steps; the offsets are in voxels from
    // the hand's joint.
    Vector3 offset{0.0f, 18.0f, 1.0f};
    if (InAttackSteps(creature, kRedCore, 0, 3)) {
        offset = {-3.0f, 21.0f, 2.0f};
    } else if (InAttackSteps(creature, kBloodOrbs, 0, 0)) {
        offset = {-1.0f, 25.0f, 2.0f};
    }
    return BossModelPoint(creature, species, base + offset);
}

bool HeldWeaponSegment(const creatures::Creature& creature, const CreatureSpecies& species, Vector3& first,
                       Vector3& second)
{
    const ModelPart* hand = BonePart(species, BoneId::kHandR);
    // Both output points are left untouched here, so callers must test the result before using
    // them.
    if (hand == nullptr) {
        return false;
    }
    const Vector3 grip{hand->at.x - 15.0f, hand->at.y - 12.0f, hand->at.z + 3.0f};
    first = BossModelPoint(creature, species, grip);
    second = BossModelPoint(creature, species, grip + Vector3{0.0f, 0.0f, 27.0f});
    return true;
}

Vector3 LeftHandTipPoint(const creatures::Creature& creature, const CreatureSpecies& species)
{
    const ModelPart* hand = BonePart(species, BoneId::kHandL);
    return BossModelPoint(creature, species, (hand != nullptr ? hand->at : kLeftHandBase) + kLeftHandTip);
}

Vector3 LeftHandBeamEnd(const creatures::Creature& creature, const CreatureSpecies& species, const World& world)
{
    const Vector3 start = LeftHandTipPoint(creature, species);
    // Call this only while the strike point is set, because StrikePoint has no meaning otherwise
    // and no check is made here.
    const Vector3 toStrike = StrikePoint(creature) - start;
    const float length = toStrike.Length();
    // A strike point within 0.1 blocks of the hand gives no usable direction, and dividing by a
    // length near zero would blow up; the facing is used instead.
    const Vector3 direction = length > 0.1f ? toStrike * (1.0f / length) : FacingDirection(creature.Yaw());
    Vector3 lastFree = start;
    // Samples every half block, the last one exactly at 64. The hand's own block isn't tested, and
    // a stop at the first sample returns the hand tip itself.
    for (float k = kBeamStepBlocks; k <= kBeamReachBlocks; k += kBeamStepBlocks) {
        const Vector3 p = start + direction * k;
        const BlockId id = world.GetBlock(static_cast<std::int32_t>(std::floor(p.x)),
                                          static_cast<std::int32_t>(std::floor(p.y)),
                                          static_cast<std::int32_t>(std::floor(p.z)));
        if (!kBeamPasses[id]) {
            // Returns the sample before the blocked one, which keeps the beam's end outside the
            // block that stops it.
            return lastFree;
        }
        lastFree = p;
    }
    return lastFree;
}

bool SweepLinePoint(const creatures::Creature& creature, const BossAttack& entry, const World& world,
                    std::int32_t side, float elapsed, Vector3& point)
{
    // On false the output point keeps whatever it held.
    if (!StrikePointSet(creature) || side < 0 || side > 1) {
        return false;
    }
    const float sign = side == 0 ? 1.0f : -1.0f;
    const Vector3& strike = StrikePoint(creature);
    const Vector3 across = SideDirection(creature.Yaw()) * (kSweepHalfLengthBlocks * sign);
    const Vector3 anchor = strike + FacingDirection(creature.Yaw()) * (2.0f * sign);
    // Each end is traced outward from the anchor, so an obstacle on one side shortens only that
    // half.
    const Vector3 from = creatures::TraceWalkXZ(world, anchor, anchor - across);
    const Vector3 to = creatures::TraceWalkXZ(world, anchor, anchor + across);
    // The share covers the line as shortened, so a blocked sweep moves more slowly but takes the
    // same time. One second into a 4-second attack gives 0.25, or 7 blocks along a free 28-block
    // line. The floor of 0.5 seconds prevents a division by zero.
    const float share = std::clamp(elapsed / std::max(entry.seconds, 0.5f), 0.0f, 1.0f);
    point = from + (to - from) * share;
    // The height the traces arrived at is discarded, keeping the sweep level with the strike
    // point.
    point.y = strike.y;
    return true;
}

Vector3 HeadAxisPoint(const creatures::Creature& creature, const CreatureSpecies& species)
{
    const Vector3 head = HeadAt(species);
    // Swings a head that sits off to the side onto the centre line without changing its distance
    // from the model's axis: a joint at (6, 40, 8) becomes (0, 40, 10).
    return BossModelPoint(creature, species, {0.0f, head.y, HorizontalLength(head)});
}

Vector3 HeadTopPoint(const creatures::Creature& creature, const CreatureSpecies& species)
{
    const Vector3 head = HeadAt(species);
    return BossModelPoint(creature, species, {0.0f, head.y + kHeadRiseVoxels, HorizontalLength(head)});
}

Vector3 HeadFrontPoint(const creatures::Creature& creature, const CreatureSpecies& species)
{
    const Vector3 head = HeadAt(species);
    return BossModelPoint(creature, species, {0.0f, head.y + kHeadRiseVoxels, HorizontalLength(head) + 6.9f});
}

// Finds the lean of the running attack step, turns the heart about the hip in the up-forward
// plane, lowers it, then places it in the world. Outside the listed steps angle and drop stay 0,
// which leaves the heart where the species puts it.
Vector3 WeakPointPosition(const creatures::Creature& creature, const CreatureSpecies& species)
{
    // The heart leans forward about the hip while the body bends into these attacks.
    struct Lean {
        std::uint8_t attack;
        std::uint8_t firstStep;
        std::uint8_t lastStep;
        // In radians, positive forward; the drop is in voxels.
        float angle;
        float drop;
    };
    static constexpr std::array<Lean, 4> kLeans{{
        {28, 0, 1, 0.25f, 7.0f},  // awaken
        {34, 0, 1, 0.25f, 7.0f},  // exhaust
        {33, 0, 1, 0.75f, 6.0f},  // spikes
        {29, 1, 2, 0.6f, 4.0f},   // smash
    }};
    float angle = 0.0f;
    float drop = 0.0f;
    for (const Lean& lean : kLeans) {
        if (InAttackSteps(creature, lean.attack, lean.firstStep, lean.lastStep)) {
            angle = lean.angle;
            drop = lean.drop;
            break;
        }
    }
    const Vector3& heart = species.heart;
    const ModelPart* body = BonePart(species, BoneId::kBody);
    // The body joint's height is the pivot of the lean; without a body part the heart turns about
    // the model's base.
    const float hip = body != nullptr ? body->at.y : 0.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // For a heart at y 30, z 4 over a hip at 20, the 0.25 lean with drop 7 gives z of about 6.35
    // and y of about 21.7: forward and down.
    const float z = c * heart.z + s * (heart.y - hip);
    const float y = c * (heart.y - hip) - s * heart.z + hip - drop;
    return BossModelPoint(creature, species, {heart.x, y, z});
}

bool HeadPartPoint(const creatures::Creature& creature, const CreatureSpecies& species, const Vector3& offset,
                   Vector3& point)
{
    const ModelPart* head = BonePart(species, BoneId::kHead);
    if (head == nullptr) {
        return false;
    }
    point = BossModelPoint(creature, species, head->at + offset);
    return true;
}

}  // namespace game
