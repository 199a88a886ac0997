/*
 * Resets the pose parameters and hands, then layers movement, facing, warning and stagger timers,
 * species flags, armed state and boss attacks over them in that order. Later steps may replace
 * what earlier ones wrote, so the order matters: the facing chosen for a nearby player is chosen
 * again while an armed creature chases. The creature is taken as mutable because the armed step
 * consumes its pending swing start in the main pass.
 */
#include "creatures/drawing/creature_pose_inputs.h"

#include <algorithm>
#include <cmath>

#include "creatures/drawing/boss_attack_look.h"

namespace creatures {

namespace {

constexpr float kFaceThePlayerSquared = 49.0f;  // 7 blocks, horizontally
constexpr float kTelegraphShownSeconds = 0.6f;
constexpr float kRangedSwingSeconds = 1.1f;
constexpr float kMeleeSwingSeconds = 0.75f;
constexpr float kStaffChargeSeconds = 0.75f;
constexpr float kPlayerChestHeight = 1.1f;
constexpr float kHeadShareOfHeight = 0.8f;
constexpr std::uint8_t kFlightDragon = 2;

HeldModel HeldOf(const game::HandHold& hold)
{
    HeldModel held;
    // An empty hand returns the default record; its grip is not copied, since there is nothing to
    // hold.
    if (hold.model == game::kNoModelId)
        return held;
    held.model = hold.model;
    held.grip = hold.grip;
    return held;
}

bool IsArmed(const Creature& creature, const game::CreatureSpecies& species)
{
    // A dungeon number alone does not arm a creature; the species must also have a boss entry.
    return creature.villager != 0 || creature.mountedShooter != 0 || creature.summonArmed != 0 ||
           (species.boss.present && species.dungeon != 0);
}

// Yaw 0 points along +z and grows towards +x, so a target due +x gives half pi. Height plays no
// part.
float YawTowards(const Vector3& from, const Vector3& to) { return std::atan2(to.x - from.x, to.z - from.z); }

// What a creature that holds a weapon or casts shows: its hands, its swing and its aim.
void FillArmedInputs(Creature& creature, const game::CreatureSpecies& species, const PoseInputContext& context,
                     float playerSquared, CreaturePoseInputs& out);

}  // namespace

bool BodySwims(const PhysicsBody& body)
{
    return body.flying == 0 && body.waterFraction >= body.swimDepth;
}

void FillCreaturePoseInputs(Creature& creature, const game::CreatureSpecies& species, const PoseInputContext& context,
                            CreaturePoseInputs& out)
{
    PoseParams& p = out.params;
    // Many fields below are written only under a condition, so a reused `out` must be reset first
    // or it could show the previous creature's timers and weapons.
    InitPoseParams(p);
    out.rightHand = HeldModel{};
    out.leftHand = HeldModel{};
    const Vector3& at = creature.position;
    const float yaw = creature.Yaw();
    const float dx = context.player.x - at.x;
    const float dz = context.player.z - at.z;
    const float playerSquared = dx * dx + dz * dz;

    p.velocity = creature.velocity;
    const bool swims = BodySwims(creature.body);
    switch (species.movementType) {
    case game::MovementType::kAir:
        p.onGround = creature.perched;
        break;
    case game::MovementType::kWater:
        p.onGround = 0;
        break;
    default:
        // The conditional covers the whole "or": a walker counts as grounded when it stands or
        // when it swims.
        p.onGround = creature.body.onGround != 0 || swims ? 1 : 0;
        break;
    }
    p.facingYaw = playerSquared < kFaceThePlayerSquared ? YawTowards(at, context.player) : yaw;
    p.stillLegs = creature.mountedShooter;
    p.inWater = swims ? 1 : 0;

    // The warning and stagger states show in every game, on the difficulties that have them;
    // the probe only forces the pose it names.
    p.parryStagger = creature.stats.parriedTimer;
    // The window only switches the warning on; its length is not used here. A wind-up with 2
    // seconds left shows 0.6 until the last 0.6 seconds, then counts down with the timer.
    if (context.telegraphWindow > 0.0f && creature.windUpTimer > 0.0f)
        p.telegraphLeft = std::min(creature.windUpTimer, kTelegraphShownSeconds);
    if (context.probe != nullptr) {
        if (PoseTestNameIs(*context.probe, "parried"))
            p.parryStagger = PoseTestParriedTime(*context.probe, context.probeClock);
        else if (PoseTestNameIs(*context.probe, "telegraph"))
            p.telegraphLeft = PoseTestTelegraphTime(*context.probe, context.probeClock);
    }

    if (species.crawl != 0) {
        p.hasWorldYaw = 1;
        // The body's own yaw goes out separately because facingYaw may already point at the player
        // instead.
        p.worldYaw = yaw;
        p.sizeScale = creature.scale;
    }
    if (species.flight == kFlightDragon)
        p.sizeScale = creature.scale;
    if (species.giant != 0 || species.dungeon != 0) {
        p.hasWorldYaw = 1;
        p.worldYaw = yaw;
    }

    // Must follow the facing choice above, which it overwrites during a chase at any distance.
    if (IsArmed(creature, species))
        FillArmedInputs(creature, species, context, playerSquared, out);
    if (species.boss.present || species.idle) {
        const BossLookContext look{context.port, context.player, context.effectClock};
        FillBossAttackInputs(creature, species, look, p);
    }
}

namespace {

void FillArmedInputs(Creature& creature, const game::CreatureSpecies& species, const PoseInputContext& context,
                     float playerSquared, CreaturePoseInputs& out)
{
    PoseParams& p = out.params;
    const Vector3& at = creature.position;
    out.rightHand = HeldOf(species.rightHand);
    out.leftHand = HeldOf(species.leftHand);
    p.holdPose = static_cast<std::uint8_t>(species.factionPose);
    p.attacking = creature.swingTime > 0.0f ? 1 : 0;
    // A shadow pass leaves the start pending; clearing it there would hide the swing from the main
    // pass.
    if (!context.shadowPass) {
        p.attackStart = creature.swingStart;
        creature.swingStart = 0;
    }
    p.swingTime = species.rangedRange > 0.0f ? kRangedSwingSeconds : kMeleeSwingSeconds;
    if (creature.chaseTimer > 0.0f) {
        // Measured from 0.8 of the creature's height to the player's chest. A creature 2 blocks
        // tall on level ground with the player gives 1.1 - 1.6 = -0.5; at 5 blocks the pitch is
        // about +0.1, so positive looks down.
        const float rise = context.player.y + kPlayerChestHeight - (at.y + kHeadShareOfHeight * species.height);
        // The 0.1 floor keeps the pitch short of vertical when the player is straight above or
        // below.
        p.lookPitch = -std::atan2(rise, std::max(0.1f, std::sqrt(playerSquared)));
        p.facingYaw = YawTowards(at, context.player);
    }
    // Charge rises as the wind-up runs out: 0.3 seconds left gives 1 - 0.3 / 0.75 = 0.6. At zero
    // the reset value stands again.
    if (species.factionPose == game::FactionPose::kStaff && creature.windUpTimer > 0.0f)
        p.charge = 1.0f - creature.windUpTimer / kStaffChargeSeconds;
}

}  // namespace

}  // namespace creatures
