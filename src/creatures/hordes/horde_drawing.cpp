/*
 * Horde units are culled, posed and drawn here, with a separate simpler path for the shadow pass.
 * DrawUnits adds up each unit's animation time, poses those whose turn it is and draws them from
 * their stored part states. DrawUnitsSimple draws from those same part states without changing
 * them, so it depends on an earlier DrawUnits having posed the unit. A unit that is not posed in a
 * frame is still drawn at its current position, in its last pose.
 */
#include "creatures/hordes/horde_drawing.h"

#include <algorithm>

#include "creatures/ai/point_patterns.h"
#include "creatures/drawing/pose_test_probe.h"
#include "creatures/drawing/projectile_drawing.h"
#include "creatures/hordes/horde_system.h"
#include "creatures/hordes/scoped_timer.h"
#include "models/draw/gear_appearance.h"
#include "models/draw/posed_model_drawing.h"
#include "models/model_library.h"
#include "models/pose/pose_dispatcher.h"
#include "render/render_device.h"

namespace creatures {

namespace {

constexpr float kFarthestDraw = 320.0f;
constexpr float kBossDrawReach = 220.0f;
constexpr float kSizeDrawFactor = 14.0f;
constexpr float kShadowReach = 80.0f;
constexpr std::int32_t kFarPoseEvery = 3;
constexpr float kWindUpPoseMargin = 0.3f;
constexpr float kTelegraphShownSeconds = 0.6f;
constexpr float kSphereHeightShare = 0.5f;
constexpr float kSphereHeightFactor = 0.7f;
constexpr float kSphereMargin = 0.5f;

struct Planes {
    float planes[4][4];
};

// Gives null for an index outside the table, and both draw loops then skip the unit. The pointer
// aims into the caller's table.
const game::CreatureSpecies* SpeciesOf(const HordeUnit& unit, const std::vector<game::CreatureSpecies>& species)
{
    if (unit.speciesIndex < 0 || static_cast<std::size_t>(unit.speciesIndex) >= species.size()) return nullptr;
    return &species[static_cast<std::size_t>(unit.speciesIndex)];
}

// Tests a sphere around the middle of the body. A unit of height 2 gets a centre 1 above its feet
// and a radius of 0.7 * 2 + 0.5 = 1.9.
bool InView(const Planes& view, const HordeUnit& unit)
{
    const Vector3 centre{unit.position.x, unit.position.y + unit.height * kSphereHeightShare, unit.position.z};
    return SphereInsideViewPlanes(view.planes, centre, unit.height * kSphereHeightFactor + kSphereMargin);
}

HeldModel HeldOf(const game::HandHold& hold)
{
    HeldModel held;
    if (hold.model == game::kNoModelId) return held;
    held.model = hold.model;
    held.grip = hold.grip;
    return held;
}

void DrawPosed(IRenderDevice& device, const ModelLibrary& library, const game::CreatureSpecies& kind,
               const HordeUnit& unit)
{
    const GearAppearance options;
    DrawPosedModel(&device, library, kind, unit.partStates, unit.position, HeldOf(kind.rightHand), unit.variant,
                   HeldOf(kind.leftHand), unit.scale, options);
}

// What the posing of a unit is told: its motion and facing, its swing and wind-up.
PoseParams UnitPoseParams(const HordeUnit& unit, const game::CreatureSpecies& kind, const HordeRules& rules,
                          float telegraphWindow)
{
    PoseParams p;
    InitPoseParams(p);
    p.velocity = unit.velocity;
    p.facingYaw = unit.yaw;
    p.holdPose = static_cast<std::uint8_t>(kind.factionPose);
    p.attacking = unit.swingTimer > 0.0f ? 1 : 0;
    p.attackStart = unit.attackStarted;
    const float windUp = unit.range > 0.0f ? rules.rangedWindup : rules.windup;
    p.swingTime = windUp + kWindUpPoseMargin;
    // windUp is the time left, so charge rises towards 1 as it runs out: 0.25 left of a
    // rangedWindup of 1 gives 0.75. The check on rangedWindup avoids a division by zero.
    if (kind.factionPose == game::FactionPose::kStaff && unit.windUp > 0.0f && rules.rangedWindup > 0.0f)
        p.charge = 1.0f - unit.windUp / rules.rangedWindup;
    const PoseTestProbe& probe = GetPoseTestProbe();
    if (probe.enabled == 0) return p;
    // Only while the pose probe is on do the stagger and the warning show on horde units; a
    // probe without a fixed time follows the unit's own pose clock.
    p.parryStagger = unit.stats.parriedTimer;
    // The warning is for melee units alone, and the cap holds it at 0.6 while a longer wind-up has
    // more than that left.
    if (telegraphWindow > 0.0f && unit.range <= 0.0f && unit.windUp > 0.0f)
        p.telegraphLeft = std::min(unit.windUp, kTelegraphShownSeconds);
    // A probe asking for one of these poses by name overrides the value taken from the unit above.
    if (PoseTestNameIs(probe, "parried"))
        p.parryStagger = PoseTestParriedTime(probe, unit.animState.clock);
    else if (PoseTestNameIs(probe, "telegraph"))
        p.telegraphLeft = PoseTestTelegraphTime(probe, unit.animState.clock);
    return p;
}

void PoseUnit(HordeUnit& unit, const game::CreatureSpecies& kind, const HordeRules& rules, float telegraphWindow)
{
    const PoseParams params = UnitPoseParams(unit, kind, rules, telegraphWindow);
    // The flag is cleared only after the parameters have copied it. An attack that starts between
    // two poses of a far unit therefore still reaches its next pose.
    unit.attackStarted = 0;
    // A slowed unit animates more slowly, but one with a factor above 1 keeps normal speed.
    const float speed = std::clamp(unit.stats.speedFactor, 0.0f, 1.0f);
    // animTime holds all the time since the last pose: three frames of 0.016 at half speed advance
    // the pose by 0.024. Frozen time counts as zero and is dropped by the reset below, so a thawed
    // unit does not jump ahead.
    const float advance = unit.stats.frozenTimer > 0.0f ? 0.0f : unit.animTime * speed;
    ResetModelPose(unit.partStates);
    PoseModel(kind, params, advance, unit.animState, unit.partStates);
    unit.animTime = 0.0f;
}

}  // namespace

bool HordeUnitInDrawReach(float distanceSq, float drawDistance, bool boss, float width, float height)
{
    if (distanceSq <= drawDistance * drawDistance) return true;
    // With a drawDistance of 100, a unit 10 high is drawn out to 140, a boss of that size to 220,
    // and one 25 high to 320 instead of 350. The cap limits only this extended reach, as the test
    // above takes drawDistance as it is.
    const float reach =
        std::min(kFarthestDraw, std::max(boss ? kBossDrawReach : 0.0f, kSizeDrawFactor * std::max(width, height)));
    return drawDistance < reach && distanceSq <= reach * reach;
}

bool HordeUnitPosesNow(float distanceSq, float animDistance, std::int32_t drawFrame, std::size_t slot,
                       bool posedBefore)
{
    if (!posedBefore || distanceSq <= animDistance * animDistance) return true;
    // Adding the slot spreads the posing work over the frames: on frame 7 slot 2 is posed (9 % 3
    // is 0), while slot 3 waits until frame 9.
    return (static_cast<std::size_t>(drawFrame) + slot) % kFarPoseEvery == 0;
}

void HordeSystem::DrawUnits(IRenderDevice* device, const ModelLibrary& library,
                            const std::vector<game::CreatureSpecies>& speciesTable, const Matrix4& viewProjection,
                            const Vector3& camera, float dt, bool shadowPass)
{
    // The shadow pass leaves before drawFrame and the animation times change; otherwise a frame
    // with shadows would count twice.
    if (shadowPass) {
        DrawUnitsSimple(device, library, speciesTable, viewProjection, camera);
        return;
    }
    ScopedTimerMs timer{drawMs};
    drawnCount = 0;
    ++drawFrame;
    if (livingCount == 0 || device == nullptr) return;
    Planes view{};
    ViewPlanesOf(viewProjection, view.planes);
    const float telegraphWindow = Challenge().timingFloor;
    device->BeginModelBatch();
    for (std::size_t slot = 0; slot < units.size(); ++slot) {
        HordeUnit& unit = units[slot];
        const game::CreatureSpecies* kind = SpeciesOf(unit, speciesTable);
        if (unit.gone != 0 || kind == nullptr) continue;
        // Time is added before the culling, so a unit out of view catches up in one advance when
        // it is next posed.
        unit.animTime += dt;
        const Vector3 d = unit.position - camera;
        const float distanceSq = d.x * d.x + d.y * d.y + d.z * d.z;
        if (!HordeUnitInDrawReach(distanceSq, rules.drawDistance, kind->boss.present, unit.width, unit.height) ||
            !InView(view, unit))
            continue;
        if (HordeUnitPosesNow(distanceSq, rules.animDistance, drawFrame, slot, unit.animState.initialized != 0))
            PoseUnit(unit, *kind, rules, telegraphWindow);
        device->SetModelLight(unit.blockLight, unit.skyLight);
        DrawPosed(*device, library, *kind, unit);
        ++drawnCount;
    }
    device->EndModelBatch();
    // Puts back the light that was last set for a unit, so later models do not inherit it.
    device->SetModelLight(0.0f, 1.0f);
}

void HordeSystem::DrawUnitsSimple(IRenderDevice* device, const ModelLibrary& library,
                                  const std::vector<game::CreatureSpecies>& speciesTable,
                                  const Matrix4& viewProjection, const Vector3& camera)
{
    ScopedTimerMs timer{simpleDrawMs};
    simpleDrawnCount = 0;
    if (livingCount == 0 || device == nullptr) return;
    Planes view{};
    ViewPlanesOf(viewProjection, view.planes);
    // Big units and bosses get no extended reach here, and the distance below ignores height.
    const float limit = std::min(rules.drawDistance, kShadowReach);
    device->BeginModelBatch();
    for (const HordeUnit& unit : units) {
        const game::CreatureSpecies* kind = SpeciesOf(unit, speciesTable);
        // A unit that has not been posed yet has no part states fit to draw, so it casts no shadow
        // until DrawUnits has posed it.
        if (unit.gone != 0 || kind == nullptr || unit.animState.initialized == 0) continue;
        const float dx = unit.position.x - camera.x;
        const float dz = unit.position.z - camera.z;
        if (dx * dx + dz * dz > limit * limit || !InView(view, unit)) continue;
        DrawPosed(*device, library, *kind, unit);
        ++simpleDrawnCount;
    }
    device->EndModelBatch();
}

}  // namespace creatures
