/*
 * Draws the vehicles near the viewer, then their particles. DrawVehicles goes through the
 * instances, and for each one in range sets the light, draws its parts with any cargo heap, and
 * adds the team of a carriage. It runs for a shadow pass and a main pass over the same
 * VehicleSystem; only the main pass uses up animation time, asks for tinted heaps and draws
 * particles. The particle meshes are made when first needed, and a nonzero index count marks a
 * mesh that exists.
 */
#include "session/view/vehicles/vehicle_drawing.h"

#include <algorithm>
#include <cmath>

#include "models/definitions/creature_species.h"
#include "models/draw/posed_model_drawing.h"
#include "models/model_library.h"
#include "models/pose/pose_dispatcher.h"
#include "models/pose/pose_params.h"
#include "render/render_device.h"
#include "scene/voxel_mesher.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/gameplay/vehicles/vehicle_waves.h"
#include "world/world.h"

namespace {

constexpr std::array<BlockId, 3> kParticleBlocks{228, 191, 241};  // spray, foam and chips, dust
constexpr std::size_t kSprayListReserve = 1024;
constexpr float kFullLight = 15.0f;
constexpr float kLightAboveMiddle = 0.3f;  // blocks over half the height, where the light is read
constexpr float kMinimumDrawnSize = 0.01f;
constexpr float kNearViewer = 2.0f;        // closer particles shrink so they do not fill the view
constexpr float kLandedLift = 0.02f;
constexpr float kGlowWord = 64.0f;         // dust's size word goes below -64: drawn glowing
constexpr float kCargoShownFill = 0.01f;
const Vector3 kHeapInBox{2.0f, 1.0f, 1.0f};  // voxels

Matrix4 RotationAboutY(float radians) { return RotationYMatrix4(radians); }

// A text shorter than the prefix is compared whole and so does not match: "sa" does not start with
// "sail".
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::uint32_t Rgb(const ColorRgba8& colour)
{
    return static_cast<std::uint32_t>(colour.r) << 16 | static_cast<std::uint32_t>(colour.g) << 8 | colour.b;
}

// The heap's model: a tinted one is only made in the main pass; the shadow pass takes a tint
// already made, else the plain heap.
std::uint16_t HeapModel(VehicleSystem& vehicles, int level, std::uint32_t colour, IRenderDevice* device,
                        bool shadowPass)
{
    if (!shadowPass) return vehicles.GetCargoModel(level, colour, device);
    // The level fills the top byte above the 24-bit colour, so level 2 with colour 0x102030 is
    // looked up as 0x02102030.
    const std::uint32_t key = static_cast<std::uint32_t>(level) << 24 | colour;
    if (const auto made = vehicles.tintedCargoModels.find(key); made != vehicles.tintedCargoModels.end())
        return made->second;
    return vehicles.cargoHeapModels[static_cast<std::size_t>(level)];
}

void DrawParts(VehicleSystem& vehicles, const VehicleInstance& instance, const VehicleDefinition& definition,
               IRenderDevice* device, const ModelLibrary& library, bool shadowPass)
{
    const Matrix4 placed = MultiplyMatrix4(ScaleMatrix4(definition.voxelSize), VehicleTransform(instance));
    for (const VehiclePart& part : definition.parts) {
        // The left matrix acts first: the part moves its pivot to the origin, turns there, and
        // only then goes to its place on the vehicle. Turning before the pivot shift would swing
        // the part around the model's corner instead of its axle.
        Matrix4 matrix = MultiplyMatrix4(TranslationMatrix4(part.pivot * -1.0f),
                                         VehiclePartAnimation(part.name, instance));
        // The scale inside placed comes after these moves, so pivot and at are in voxels.
        matrix = MultiplyMatrix4(MultiplyMatrix4(matrix, TranslationMatrix4(part.at)), placed);
        const bool box = definition.hasCargo && part.name == "box";
        std::uint16_t model = part.model;
        // The shared minecart box, once there is one, replaces the definition's own box model.
        if (box && vehicles.minecartBoxModel != kNoVehicleModel) model = vehicles.minecartBoxModel;
        if (model != kNoVehicleModel) library.Draw(device, model, false, matrix);
        if (!box) continue;
        const int level = CargoHeapLevel(instance.cargoFill);
        if (level < 0) continue;
        const std::uint16_t heap = HeapModel(vehicles, level, Rgb(instance.cargoColour), device, shadowPass);
        // The heap's offset is applied before the box's matrix, so the goods follow the box
        // through its whole placement.
        if (heap != kNoVehicleModel)
            library.Draw(device, heap, false, MultiplyMatrix4(TranslationMatrix4(kHeapInBox), matrix));
    }
}

// The carriage's draught animals, then its coachman and guard, seated; the main pass poses them
// with the time since the last main pass.
void DrawTeam(VehicleSystem& vehicles, VehicleInstance& instance, const VehicleDefinition& definition,
              IRenderDevice* device, const ModelLibrary& library, bool shadowPass)
{
    if (vehicles.species == nullptr) return;
    // The shadow pass poses with no elapsed time and leaves animationTime alone; otherwise the
    // main pass would find it already spent, or the team would advance twice in a frame.
    const float step = shadowPass ? 0.0f : instance.animationTime;
    if (!shadowPass) instance.animationTime = 0.0f;
    const TeamFigureView view{*vehicles.species, library, device, instance, step};
    // Capped at two because the figure number is also the pose slot, and the next number is the
    // coachman's.
    const int animals = static_cast<int>(std::min<std::size_t>(definition.teamAt.size(), kTeamAnimals));
    for (int figure = 0; figure < animals; ++figure)
        DrawTeamFigure(view, definition.teamAnimal, figure, false, definition.teamScale);
    if (!definition.teamDriver.empty()) DrawTeamFigure(view, definition.teamDriver, kCoachmanFigure, true, 1.0f);
    if (!definition.teamGuard.empty()) DrawTeamFigure(view, definition.teamGuard, kGuardFigure, true, 1.0f);
}

float DrawnSize(const VehicleParticle& particle, float distance)
{
    // A maxLife of zero gives age 0, hence size 0, and the particle is not drawn.
    const float age = particle.maxLife > 0.0f ? particle.life / particle.maxLife : 0.0f;
    // It swells from nothing over the first third of its age, holds full size, and shrinks near
    // the end to 0.35 of it. At age 0.1 it has 0.3 of its size, at 0.5 all of it, and at 0.95
    // about 0.65.
    float size = std::min((1.0f - age) * 6.0f + 0.35f, 1.0f) * particle.size * std::min(3.0f * age, 1.0f);
    // The factor is 1 at two blocks, so nothing jumps at the limit; at one block it is a third,
    // and at half a block or less it is zero.
    if (distance < kNearViewer) size *= std::max(distance - 0.5f, 0.0f) / 1.5f;
    return size;
}

void DrawParticles(VehicleSystem& vehicles, IRenderDevice* device, const Vector3& viewer, float distance)
{
    // The first kind's count stands for all three, since they are created and released together.
    // After a release the meshes are made again once there are particles.
    if (!vehicles.particles.empty() && vehicles.particleIndexCounts[0] == 0)
        CreateVehicleParticleMeshes(vehicles, device);
    // Clearing keeps each list's memory for the next frame.
    for (auto& list : vehicles.particleInstances) list.clear();
    const float time = static_cast<float>(vehicles.particleTime);
    for (const VehicleParticle& particle : vehicles.particles) {
        // The kind indexes the mesh, count and instance arrays, so one outside them is skipped.
        if (particle.kind >= kParticleBlocks.size()) continue;
        // Measured in all three directions, unlike the vehicles, whose height difference is
        // ignored.
        const float away = (particle.position - viewer).Length();
        if (away > distance) continue;
        const float size = DrawnSize(particle, away);
        if (size < kMinimumDrawnSize) continue;
        Vector3 at = particle.position;
        // A landed particle takes its height from the water, not from its own position, so it
        // rides the waves.
        if (particle.landed != 0)
            at.y = particle.waterLevel + (vehicles.waves ? WaveHeight(at.x, at.z, time) : 0.0f) + kLandedLift;
        const float half = size * 0.5f;
        // The sign and range of the word carry the look: at size 0.5 spray and foam send -0.5,
        // while dust sends -64.5.
        const float word = particle.kind == 2 ? -(size + kGlowWord) : -size;
        // The instance is placed by its lowest corner, so half the size is taken off to keep it
        // centred on the particle.
        vehicles.particleInstances[particle.kind].push_back({at.x - half, at.y - half, at.z - half, word});
    }
    for (std::size_t kind = 0; kind < kParticleBlocks.size(); ++kind) {
        const auto& list = vehicles.particleInstances[kind];
        if (list.empty() || vehicles.particleIndexCounts[kind] == 0) continue;
        device->DrawInstanced(vehicles.particleMeshes[kind], list.data(), static_cast<std::uint32_t>(list.size()), 0.0f);
    }
}

}  // namespace

void CreateVehicleParticleMeshes(VehicleSystem& vehicles, IRenderDevice* device)
{
    if (device == nullptr) return;
    for (std::size_t kind = 0; kind < kParticleBlocks.size(); ++kind) {
        // Calling this again replaces the meshes; the old ones are destroyed first so they do not
        // stay behind on the device.
        if (vehicles.particleIndexCounts[kind] != 0) device->DestroyMesh(vehicles.particleMeshes[kind]);
        const MeshData mesh = MeshSingleBlock(kParticleBlocks[kind]);
        vehicles.particleMeshes[kind] = device->CreateMesh(mesh);
        vehicles.particleIndexCounts[kind] = static_cast<std::uint32_t>(mesh.indices.size());
    }
    // Only the spray list gets room ahead of time; the other two grow as they fill.
    vehicles.particleInstances[0].reserve(kSprayListReserve);
}

void ReleaseVehicleParticleMeshes(VehicleSystem& vehicles, IRenderDevice* device)
{
    if (device == nullptr) return;
    for (std::size_t kind = 0; kind < kParticleBlocks.size(); ++kind) {
        if (vehicles.particleIndexCounts[kind] != 0) device->DestroyMesh(vehicles.particleMeshes[kind]);
        // The zero keeps a second release from destroying the mesh twice and lets DrawParticles
        // create it again.
        vehicles.particleIndexCounts[kind] = 0;
    }
}

// The names are matched exactly except for the wheel and sail prefixes, which cover numbered or
// sided parts; "paddle_wheel" does not start with "wheel" and keeps its own turn. A part with any
// other name stays still.
Matrix4 VehiclePartAnimation(std::string_view name, const VehicleInstance& instance)
{
    const float stroke = instance.stroke;
    if (name == "oar_r" || name == "oar_l") {
        // The side mirrors both angles so the oars move as a pair. At stroke 0 the right oar is
        // tilted -0.28 radians and the left +0.28, with no sweep; a quarter turn later the tilts
        // are 0.12 and the sweeps 0.55.
        const float side = name == "oar_r" ? 1.0f : -1.0f;
        return MultiplyMatrix4(MakeRotationZ(-side * (0.16f * std::cos(stroke) + 0.12f)),
                               RotationAboutY(0.55f * side * std::sin(stroke)));
    }
    if (name == "paddle")
        return MultiplyMatrix4(MakeRotationZ(0.6f * std::sin(stroke)), RotationAboutY(0.35f * std::cos(stroke)));
    if (name == "paddle_wheel") return MakeRotationX(stroke);
    if (StartsWith(name, "wheel")) return MakeRotationX(instance.wheelSpin);
    if (name == "propeller") return MakeRotationZ(stroke);
    // The drill turns three times for each turn of the wheels.
    if (name == "drill") return MakeRotationZ(3.0f * instance.wheelSpin);
    if (name == "rudder") return RotationAboutY(instance.rudderAngle);
    if (StartsWith(name, "sail")) return RotationAboutY(instance.sailAngle);
    return IdentityMatrix4();
}

void DrawTeamFigure(const TeamFigureView& view, std::string_view speciesId, int figure, bool sits, float scale)
{
    const std::int32_t index = FindCreatureSpecies(view.species, speciesId);
    // The figure indexes teamPoses and teamSpots below, so it is checked along with the species.
    if (index < 0 || figure < 0 || figure >= kTeamFigures) return;
    const game::CreatureSpecies& species = view.species[static_cast<std::size_t>(index)];
    VehicleInstance& carriage = view.carriage;
    PoseParams params;
    InitPoseParams(params);
    // Seated figures get no velocity, so the carriage's motion does not reach their pose as their
    // own.
    params.velocity = sits ? Vector3{} : carriage.velocity;
    params.facingYaw = carriage.yaw;
    params.hasWorldYaw = 1;
    params.worldYaw = carriage.yaw;
    params.seated = sits ? 1 : 0;
    params.seatYaw = carriage.yaw;
    HeldModel weapon;
    if (figure == kGuardFigure && species.weaponModel != game::kNoModelId) {
        weapon.model = species.weaponModel;
        weapon.grip = species.weaponGripAt;
        weapon.scale = species.weaponScale;
    }
    const std::size_t slot = static_cast<std::size_t>(figure);
    ModelPose pose;
    PoseModel(species, params, view.step, carriage.teamPoses[slot], pose);
    // The multiplication wraps at 32 bits and spreads neighbouring ids apart. Dividing by 256
    // keeps the result below 2^24, so the signed variant cannot turn negative. Carriage 1 gives
    // 10368889, and its guard, figure 3, gets 21 more; the same figure keeps its variant from
    // frame to frame.
    const std::uint32_t spread = static_cast<std::uint32_t>(carriage.id) * 2654435761u;
    const std::int32_t variant = figure * 7 + static_cast<std::int32_t>(spread / 256u);
    DrawPosedModel(view.device, view.library, species, pose, carriage.teamSpots[slot], weapon, variant, HeldModel{},
                   scale, GearAppearance{});
}

int CargoHeapLevel(float cargoFill)
{
    // Written as a negated comparison so that a NaN fill also counts as empty.
    if (!(cargoFill > kCargoShownFill)) return -1;
    // Each started quarter shows one level more: 0.25 gives 0, 0.3 gives 1 and 1.0 gives 3. The
    // clamp keeps an overfull cart within the heap models.
    return std::clamp(static_cast<int>(std::ceil(4.0f * cargoFill)) - 1, 0, kCargoHeapLevels - 1);
}

void DrawVehicles(VehicleSystem& vehicles, IRenderDevice* device, const ModelLibrary& library, World* world,
                  const Vector3& viewer, float distance, bool shadowPass)
{
    if (device == nullptr) return;
    for (VehicleInstance& instance : vehicles.instances) {
        const float dx = instance.position.x - viewer.x;
        const float dz = instance.position.z - viewer.z;
        // Squared distances are compared, which spares the root. An instance whose definition
        // index is out of range is skipped before the lookup.
        if (dx * dx + dz * dz > distance * distance || instance.definition >= vehicles.definitions.size()) continue;
        const VehicleDefinition& definition = vehicles.definitions[instance.definition];
        if (!shadowPass && world != nullptr) {
            const Vector3 lit{instance.position.x, instance.position.y + 0.5f * definition.height + kLightAboveMiddle,
                              instance.position.z};
            device->SetModelLight(static_cast<float>(world->BlockLightAt(lit)) / kFullLight,
                                  static_cast<float>(world->SkyLightAt(lit)) / kFullLight);
        }
        DrawParts(vehicles, instance, definition, device, library, shadowPass);
        if (definition.isCarriage) DrawTeam(vehicles, instance, definition, device, library, shadowPass);
    }
    if (shadowPass) return;
    // Block light none and sky light full, so the last vehicle's light does not carry over to
    // later draws.
    device->SetModelLight(0.0f, 1.0f);
    DrawParticles(vehicles, device, viewer, distance);
}
