#include "creatures/drawing/creature_drawing.h"

#include <algorithm>
#include <cmath>

#include "creatures/ai/point_patterns.h"
#include "creatures/drawing/body_pieces.h"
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

// The dwarf king sinks out of sight during the two middle steps of his burrow attack.
constexpr game::BossAnimation kDwarfKing = 20;
constexpr std::uint8_t kBurrowAttack = 121;
constexpr float kSphereHeightShare = 0.5f;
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

bool HiddenByItsAttack(const Creature& creature, const game::CreatureSpecies& species)
{
    return species.dungeon == kDwarfKing && creature.attackId == kBurrowAttack &&
           (creature.attackStep == 1 || creature.attackStep == 2);
}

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
    if (!pass.shadow && creature.shatterPending != 0) {
        // Before the visibility tests, so a creature that died out of sight still breaks.
        creature.shatterPending = 0;
        pass.world.ShatterCreature(creature, species, pass.library);
    }
    if (creature.awake == 0 || creature.removed != 0 || HiddenByItsAttack(creature, species))
        return;
    const Vector3 d = creature.position - pass.camera;
    const float limit = CreatureDrawLimit(species, creature.scale, pass.world.drawDistanceFactor, pass.shadow);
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
        const float advance =
            creature.stats.frozenTimer > 0.0f ? 0.0f : std::clamp(creature.stats.speedFactor, 0.0f, 1.0f) * pass.timeStep;
        PoseModel(species, inputs.params, advance, creature.pose, posed);
    }
    if (species.movementType == game::MovementType::kAir && creature.perched == 0)
        posed.modelYaw = creature.Yaw();

    const Vector3 centre = creature.position + Vector3{0.0f, species.height * kSphereHeightShare * creature.scale, 0.0f};
    const float radius = (std::max(species.width, species.height) * kSphereWidthFactor * creature.scale + kSphereMargin) *
                         CullingSphereFactor(species);
    if (!SphereInsideViewPlanes(pass.view.planes, centre, radius))
        return;
    pass.device.SetModelLight(creature.blockLight, creature.skyLight);
    const GearAppearance options;  // no part overrides, no glow
    DrawPosedModel(&pass.device, pass.library, species, posed, creature.position, inputs.rightHand, creature.variant,
                   inputs.leftHand, creature.scale, options);
}

}  // namespace

void DrawCreatures(CreatureWorld& world, IRenderDevice& device, const ModelLibrary& library,
                   const SpeciesList& speciesList, const Matrix4& viewProjection, const Vector3& camera,
                   float timeStep, bool shadowPass)
{
    RefreshBurstBlocks(world.speciesBurstBlock, speciesList, library);
    const ViewPlanes view = PlanesOf(viewProjection);
    Pass pass{world, device, library, view, camera, timeStep, shadowPass, {}};
    pass.inputs.player = world.playerPosAfter;
    pass.inputs.telegraphWindow = world.Challenge().timingFloor;
    pass.inputs.probe = &GetPoseTestProbe();
    pass.inputs.probeClock = world.poseTestClock;
    pass.inputs.shadowPass = shadowPass;

    device.BeginModelBatch();
    for (Creature& creature : world.creatures) {
        const game::CreatureSpecies* species = game::GetCreatureSpecies(speciesList, creature.speciesIndex);
        if (species != nullptr)
            DrawCreature(pass, creature, *species);
    }
    DrawBodyPieces(world, device, library, camera);
    device.EndModelBatch();
    device.SetModelLight(0.0f, 1.0f);
    DrawCreatureProjectiles(world.projectiles, device, library, view.planes);
}

}  // namespace creatures
