/*
 * DrawTraps walks the traps of all nearby plans, draws each pendulum at once and gathers the gas
 * puffs of the vents into one instance list, then draws the darts and finally all puffs in a
 * single instanced call. The shadow pass draws pendulums and darts alone, sets no light and leaves
 * the puff list untouched. Swing and puff strength come from the functions the simulation uses, so
 * no animation state is kept here.
 */
#include "dungeons/runtime/dungeon_traps_drawing.h"

#include <cmath>

#include "core/random.h"
#include "dungeons/runtime/dungeon_runtime.h"
#include "dungeons/runtime/dungeon_traps.h"
#include "models/model_library.h"
#include "render/render_device.h"
#include "world/model_lookup.h"
#include "world/world.h"

namespace {

// Far below the strength at which gas hurts, so a cloud shows shortly before it turns harmful and
// lingers shortly after.
constexpr float kVentPhaseDrawn = 0.02f;
constexpr float kSmallestPuff = 0.01f;
constexpr float kEmissiveScaleOffset = 64.0f;  // an instance's w at or below -64 glows, its scale -w - 64
constexpr std::uint32_t kPuffStep = 0x61C8864Fu;
constexpr std::uint32_t kPuffMix = 0x9E3779B9u;
constexpr float kDartVoxelScale = 0.05f;
constexpr float kBladeVoxelScale = 1.0f / 16.0f;
constexpr float kArmStretch = 1.25f;  // the arm's 32 voxels reach 2.5 blocks down to the blade

// Scales light levels so that 15 becomes 1.0. The setting stays on the device until changed, so it
// is made before each model's draw.
void SetLightAt(IRenderDevice& device, World& world, const Vector3& at)
{
    device.SetModelLight(static_cast<float>(world.BlockLightAt(at)) / 15.0f,
                         static_cast<float>(world.SkyLightAt(at)) / 15.0f);
}

// Chains transforms in reading order: the first argument acts on the model's points first.
Matrix4 Then(const Matrix4& first, const Matrix4& second) { return MultiplyMatrix4(first, second); }

// The pendulum swings about its pivot 4 blocks above the floor, across the corridor.
void DrawPendulum(const DungeonTrapState& traps, const DungeonTrap& trap, IRenderDevice& device,
                  const ModelLibrary& library, World& world, double worldSeconds, bool shadowPass)
{
    // Without the blade model the arm is not drawn either.
    if (traps.bladeModel == kNoModel) return;
    const float cx = static_cast<float>(trap.x) + 0.5f;
    const float cz = static_cast<float>(trap.z) + 0.5f;
    const Vector3 pivot{cx, static_cast<float>(trap.y) + kPendulumPivotHeightBlocks, cz};
    const float heading = std::atan2(static_cast<float>(trap.dx), static_cast<float>(trap.dz));
    // The swing about Z must come before the turn to the corridor's heading; that way it always
    // goes across the corridor, whichever way the trap faces.
    const Matrix4 base = Then(Then(MakeRotationZ(PendulumAngle(trap, worldSeconds)), RotationYMatrix4(heading)),
                              TranslationMatrix4(pivot));
    if (!shadowPass) SetLightAt(device, world, {cx, static_cast<float>(trap.y) + 1.5f, cz});
    if (traps.armModel != kNoModel) {
        // Puts voxel height 32, the arm's top, on the pivot; the foot then hangs 32 x 1.25 / 16 =
        // 2.5 blocks below.
        const Matrix4 arm = Then(Then(TranslationMatrix4({-2.5f, -32.0f, -2.5f}),
                                      ScaleMatrix4(Vector3{kBladeVoxelScale, kArmStretch * kBladeVoxelScale,
                                                           kBladeVoxelScale})),
                                 base);
        library.Draw(&device, traps.armModel, false, arm);
    }
    // Voxel height 19 of the blade meets the arm's foot 2.5 blocks down. The point 3.3 blocks down
    // that the hit test uses as the centre is 12.8 voxels lower, at height 6.2.
    const Matrix4 blade = Then(Then(Then(TranslationMatrix4({-16.0f, -19.0f, -2.5f}), ScaleMatrix4(kBladeVoxelScale)),
                                    TranslationMatrix4({0.0f, -2.5f, 0.0f})),
                               base);
    library.Draw(&device, traps.bladeModel, false, blade);
}

void DrawDarts(const DungeonTrapState& traps, IRenderDevice& device, const ModelLibrary& library, World& world,
               bool shadowPass)
{
    if (traps.dartModel == kNoModel) return;
    for (const Dart& dart : traps.darts) {
        const Vector3 at{dart.x, dart.y, dart.z};
        if (!shadowPass) SetLightAt(device, world, at);
        // The heading comes from the velocity, which a stuck dart keeps, so it still points the
        // way it flew.
        const Matrix4 transform =
            Then(Then(Then(TranslationMatrix4({-1.5f, -1.5f, -4.5f}), ScaleMatrix4(kDartVoxelScale)),
                      RotationYMatrix4(std::atan2(dart.vx, dart.vz))),
                 TranslationMatrix4(at));
        library.Draw(&device, traps.dartModel, false, transform);
    }
}

}  // namespace

// Appends to the puff list, which DrawTraps empties first. Each puff is worked out afresh from the
// vent's hash, its number and the time, so it circles smoothly with nothing stored between frames.
void CollectVentPuffs(DungeonRuntime& runtime, const DungeonTrap& vent, double worldSeconds, const Vector3& camera)
{
    const float phase = VentPhase(vent, worldSeconds);
    if (phase <= kVentPhaseDrawn) return;
    const std::uint32_t hash = TrapHash(vent);
    const double cx = static_cast<double>(vent.x) + 0.5;
    const double cz = static_cast<double>(vent.z) + 0.5;
    for (std::uint32_t k = 0; k < kGasPuffsPerVent; ++k) {
        // Unsigned arithmetic wraps by definition, and different bit ranges of u pick the angle,
        // speed, radius, height and size.
        const std::uint32_t u = (hash - k * kPuffStep) ^ (k * kPuffMix);
        // Start angles cover 0 to 6.27 radians, about a full turn, and speeds run from 0.3 to 0.65
        // radians per second.
        const double angle =
            static_cast<double>(u % 628u) * 0.01 + (static_cast<double>((u >> 6) & 7u) * 0.05 + 0.3) * worldSeconds;
        // At full strength the radius reaches 1.88 and the height below 2.23 blocks, close to the
        // 1.9 and 2.2 within which the gas hurts.
        const float radius = static_cast<float>((u >> 10) % 100u) * 0.017f * phase + 0.2f;
        float size = (static_cast<float>((u >> 24) & 15u) * 0.012f + 0.07f) * (phase + 0.5f);
        const Vector3 centre{static_cast<float>(cx + radius * std::cos(angle)),
                             static_cast<float>(vent.y) + 0.05f + static_cast<float>((u >> 17) % 100u) * 0.022f * phase,
                             static_cast<float>(cz + radius * std::sin(angle))};
        // A puff at the eye shrinks so it does not fill the view.
        const float distance = (centre - camera).Length();
        // At 0.2 blocks from the eye a puff keeps a tenth of its size; one that falls below the
        // smallest size is dropped.
        if (distance < 1.0f) size *= distance * 0.5f;
        if (size < kSmallestPuff) continue;
        // Half the size is taken off so that the cube is centred on the point. A size of 0.1 is
        // stored as -64.1, which reads back as a glowing 0.1.
        runtime.traps.puffInstances.push_back({centre.x - size / 2.0f, centre.y - size / 2.0f, centre.z - size / 2.0f,
                                               -(size + kEmissiveScaleOffset)});
    }
}

void DrawTraps(DungeonRuntime& runtime, IRenderDevice* device, const ModelLibrary& library, World& world,
               double worldSeconds, const Vector3& camera, bool shadowPass, const SingleBlockMesher& mesher)
{
    if (device == nullptr) return;
    DungeonTrapState& traps = runtime.traps;
    if (!shadowPass) traps.puffInstances.clear();
    for (const std::shared_ptr<const DungeonPlan>& plan : runtime.nearbyPlans) {
        if (plan == nullptr) continue;
        for (const DungeonTrap& trap : plan->traps) {
            const Vector3 point{static_cast<float>(trap.x) + 0.5f, static_cast<float>(trap.y),
                                static_cast<float>(trap.z) + 0.5f};
            const Vector3 d = point - camera;
            // Compares squares, which saves a root for each trap. Darts are not limited by this
            // distance.
            if (d.x * d.x + d.y * d.y + d.z * d.z > kTrapDrawDistanceSquared) continue;
            if (trap.kind == 2) DrawPendulum(traps, trap, *device, library, world, worldSeconds, shadowPass);
            if (trap.kind == 3 && !shadowPass) CollectVentPuffs(runtime, trap, worldSeconds, camera);
        }
    }
    DrawDarts(traps, *device, library, world, shadowPass);
    if (shadowPass) return;
    // Replaces the light left by the last pendulum or dart, and comes before the early return so
    // that it happens without puffs too.
    device->SetModelLight(0.0f, 1.0f);
    if (traps.puffInstances.empty()) return;
    // Makes the mesh on first need, for example after ReleaseTrapMeshes. If the mesher is empty
    // there is still none, and the puffs are skipped.
    if (traps.puffMesh.indexCount == 0) CreateTrapMeshes(runtime, device, mesher);
    if (traps.puffMesh.indexCount == 0) return;
    device->DrawInstanced(traps.puffMesh, traps.puffInstances.data(),
                          static_cast<std::uint32_t>(traps.puffInstances.size()), 0.0f);
}
