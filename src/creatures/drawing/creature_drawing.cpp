/*
 * Runs one render pass over a creature world. DrawCreatures fills a Pass with what all creatures
 * share, then DrawCreature takes each one through shattering, distance test, posing, view test,
 * boss look and the draw itself. Body pieces, attack markers and projectiles follow. The main pass
 * writes back to the world (pose state, shatter flag, markers), so the order of these steps
 * matters as much as what they draw.
 */
#include "creatures/drawing/creature_drawing.h"

#include <algorithm>
#include <cmath>

#include "creatures/ai/point_patterns.h"
#include "creatures/drawing/attack_markers.h"
#include "creatures/drawing/body_pieces.h"
#include "creatures/drawing/boss_attack_look.h"
#include "creatures/drawing/burst_blocks.h"
#include "creatures/drawing/creature_pose_inputs.h"
#include "creatures/drawing/draw_limits.h"
#include "creatures/drawing/pose_test_probe.h"
#include "creatures/drawing/projectile_drawing.h"
#include "models/draw/gear_appearance.h"
#include "models/draw/posed_model_drawing.h"
#include "models/model_library.h"
#include "models/pose/pose_dispatcher.h"
#include "render/render_device.h"

namespace creatures {

namespace {

constexpr float kSphereHeightShare = 0.5f;
// With width 1, height 2 and scale 1 the culling sphere sits 1 above the creature's position with
// radius 2 * 1.2 + 0.6 = 3, before the species' own factor.
constexpr float kSphereWidthFactor = 1.2f;
constexpr float kSphereMargin = 0.6f;

struct ViewPlanes {
    float planes[4][4];
};

ViewPlanes PlanesOf(const Matrix4& viewProjection)
{
    ViewPlanes view{};
    ViewPlanesOf(viewProjection, view.planes);
    return view;
}

// The copies are the boss's posed body without its first four parts, each turned to the target.
constexpr std::size_t kCopyHiddenSlots = 4;
constexpr float kCopyHiddenScale = 0.01f;

// Holds references to the caller's objects and to a local of DrawCreatures, so it must not outlive
// that call.
struct Pass {
    CreatureWorld& world;
    IRenderDevice& device;
    const ModelLibrary& library;
    const ViewPlanes& view;
    const Vector3& camera;
    float timeStep = 0.0f;
    bool shadow = false;
    PoseInputContext inputs;
};

void DrawCreature(Pass& pass, Creature& creature, const game::CreatureSpecies& species)
{
    // The shadow pass leaves the flag set for the main pass; clearing it there makes the body
    // break once.
    if (!pass.shadow && creature.shatterPending != 0) {
        // Before the visibility tests, so a creature that died out of sight still breaks.
        creature.shatterPending = 0;
        pass.world.ShatterCreature(creature, species, pass.library);
    }
    if (creature.awake == 0 || creature.removed != 0)
        return;
    const Vector3 d = creature.position - pass.camera;
    const float limit = CreatureDrawLimit(species, creature.scale, pass.world.drawDistanceFactor, pass.shadow);
    // Squared lengths are compared to avoid a root. A creature past the limit is not posed at all,
    // so its animation stands still until it is near again.
    if (d.x * d.x + d.y * d.y + d.z * d.z > limit * limit)
        return;

    CreaturePoseInputs inputs;
    FillCreaturePoseInputs(creature, species, pass.inputs, inputs);
    ModelPose posed;
    ResetModelPose(posed);
    if (pass.shadow) {
        // The shadow pass poses a copy: it leaves the animation as the main pass left it.
        PoseState still = creature.pose;
        PoseModel(species, inputs.params, 0.0f, still, posed);
    } else {
        // A frozen creature holds its pose. Otherwise slowing scales the step, so a speed factor
        // of 0.5 turns 0.016 into 0.008, while factors above 1 do not speed the animation up.
        const float advance =
            creature.stats.frozenTimer > 0.0f ? 0.0f : std::clamp(creature.stats.speedFactor, 0.0f, 1.0f) * pass.timeStep;
        PoseModel(species, inputs.params, advance, creature.pose, posed);
    }
    // Runs after PoseModel, because it replaces the yaw in the finished pose.
    if (species.movementType == game::MovementType::kAir && creature.perched == 0)
        posed.modelYaw = creature.Yaw();

    const Vector3 centre = creature.position + Vector3{0.0f, species.height * kSphereHeightShare * creature.scale, 0.0f};
    const float radius = (std::max(species.width, species.height) * kSphereWidthFactor * creature.scale + kSphereMargin) *
                         CullingSphereFactor(species);
    // This test comes after posing, so creatures outside the view but within the draw limit keep
    // animating.
    if (!SphereInsideViewPlanes(pass.view.planes, centre, radius))
        return;
    const BossLookContext lookContext{pass.inputs.port, pass.inputs.player, pass.inputs.effectClock};
    const BossLook look = ChooseBossLook(creature, species, inputs.params.bossPhase, lookContext);
    // Leaves before the copies are placed, so a hidden boss shows none of them either.
    if (look.hidden)
        return;
    pass.device.SetModelLight(creature.blockLight, creature.skyLight);
    GearAppearance plain;
    BossCopies copies;
    if (PlaceBossCopies(creature, species, copies)) {
        // Copies use the model sets that start at heartVariant: with heartVariant 3, variant 1
        // gives set 4, and variant 3 or higher falls back to set 3.
        const std::int32_t base = creature.variant < species.heartVariant ? creature.variant : 0;
        ModelPose copy = posed;
        // Slots 1 to 4 are shrunk in a copy of the pose, since the real body is still drawn from
        // the original below.
        for (std::size_t slot = 1; slot <= kCopyHiddenSlots; ++slot)
            copy.slots[slot].scale = Vector3{kCopyHiddenScale, kCopyHiddenScale, kCopyHiddenScale};
        for (std::size_t m = 0; m < 3; ++m) {
            copy.modelYaw = copies.yaws[m];
            // Copies get the plain appearance; a glow goes to the real body alone.
            DrawPosedModel(&pass.device, pass.library, species, copy, copies.points[m], inputs.rightHand,
                           base + species.heartVariant, inputs.leftHand, creature.scale, plain);
        }
    }
    GearAppearance options;
    if (look.glowOn) {
        options.glowStrength = look.glow;
        options.glowColour = look.glowColour;
        options.glowFullBody = 1;
    }
    DrawPosedModel(&pass.device, pass.library, species, posed, creature.position, inputs.rightHand, look.modelSet,
                   inputs.leftHand, creature.scale, options);
}

}  // namespace

void DrawCreatures(CreatureWorld& world, IRenderDevice& device, const ModelLibrary& library,
                   const SpeciesList& speciesList, const Matrix4& viewProjection, const Vector3& camera,
                   float timeStep, bool shadowPass, const SingleBlockMesher& mesher)
{
    // Must precede the creature loop, where ShatterCreature receives the world and with it this
    // list.
    RefreshBurstBlocks(world.speciesBurstBlock, speciesList, library);
    const ViewPlanes view = PlanesOf(viewProjection);
    Pass pass{world, device, library, view, camera, timeStep, shadowPass, {}};
    pass.inputs.player = world.playerPosAfter;
    pass.inputs.telegraphWindow = world.Challenge().timingFloor;
    pass.inputs.probe = &GetPoseTestProbe();
    pass.inputs.probeClock = world.poseTestClock;
    pass.inputs.shadowPass = shadowPass;
    pass.inputs.port = world.bossPort;
    pass.inputs.effectClock = static_cast<float>(world.bossEffects.effectsClock);

    device.BeginModelBatch();
    for (Creature& creature : world.creatures) {
        const game::CreatureSpecies* species = game::GetCreatureSpecies(speciesList, creature.speciesIndex);
        if (species != nullptr)
            DrawCreature(pass, creature, *species);
    }
    // The shadow pass builds no markers of its own, yet DrawAttackMarkers runs in both passes on
    // what the world holds.
    if (!shadowPass)
        BuildAttackMarkers(world, speciesList, library, camera);
    DrawBodyPieces(world, device, library, camera);
    device.EndModelBatch();
    DrawAttackMarkers(world, device, library, mesher, view.planes, shadowPass);
    // Replaces the light set for the last creature, so projectiles start from no block light and
    // full sky light.
    device.SetModelLight(0.0f, 1.0f);
    DrawCreatureProjectiles(world.projectiles, device, library, view.planes);
}

}  // namespace creatures
