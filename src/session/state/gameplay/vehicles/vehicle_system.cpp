/*
 * Holds the operations on the set of vehicle instances: creating and finding them, storing their
 * drive input and cargo, placing their seats, and tinting their cargo heaps. Instances are
 * addressed by id, with 0 meaning none, and point to their definition by index, which is checked
 * before use. Requests for an unknown id change nothing and return an empty result where there is
 * one. Carts differ from the rest in that they cannot be spawned away from a rail.
 */
#include "session/state/gameplay/vehicles/vehicle_system.h"

#include <algorithm>
#include <cmath>

#include "models/model_library.h"
#include "world/world.h"

namespace {

constexpr float kBoxHeightAllowance = 0.5f;  // blocks above or below a hull that still count
constexpr float kCartDuckDrop = 0.55f;       // blocks a ducking cart rider sinks
constexpr float kRailProbeLift = 0.1f;       // an existing cart looks for its rail just above its origin

const VehicleDefinition* DefinitionOf(const VehicleSystem& vehicles, const VehicleInstance& instance)
{
    return instance.definition < vehicles.definitions.size() ? &vehicles.definitions[instance.definition] : nullptr;
}

// The rail tile at a point: the block containing it, else the block below when that one is
// no rail.
bool PutOnRailAt(VehicleInstance& instance, const World& world, const Vector3& point)
{
    const auto x = static_cast<std::int32_t>(std::floor(point.x));
    const auto y = static_cast<std::int32_t>(std::floor(point.y));
    const auto z = static_cast<std::int32_t>(std::floor(point.z));
    // With the point at height 64.2 and no rail in block 64, the tile tried is 63. PlaceOnRailTile
    // then decides whether a rail is really there.
    const std::int32_t tileY = IsRailBlock(world, x, y, z) ? y : y - 1;
    return PlaceOnRailTile(instance, world, x, tileY, z);
}

// The cap matters for factors over 1: 255 * 1.25 is 318.75, which does not fit a byte. The factor
// must not be negative, as there is no lower limit.
std::uint8_t ScaledChannel(std::uint32_t channel, float factor)
{
    return static_cast<std::uint8_t>(std::min(255.0f, static_cast<float>(channel) * factor));
}

std::uint32_t ScaledColour(std::uint32_t rgb, float factor)
{
    return PackRgba(ScaledChannel((rgb >> 16) & 255u, factor), ScaledChannel((rgb >> 8) & 255u, factor),
                    ScaledChannel(rgb & 255u, factor), 255);
}

// A point as a row vector through a row-major matrix.
Vector3 TransformPoint(const Matrix4& matrix, const Vector3& p)
{
    // The translation sits in elements 12 to 14. The fourth component is not computed, so the
    // matrix must be a plain rotation and move, without perspective.
    const float* m = matrix.m;
    return Vector3(p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12], p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
                   p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]);
}

}  // namespace

// The first match in list order wins when ids repeat. A result of -1 passed on to SpawnVehicle
// turns into a huge unsigned index, which is refused there.
int FindVehicleDefinition(const VehicleSystem& vehicles, const std::string& id)
{
    for (std::size_t i = 0; i < vehicles.definitions.size(); ++i)
        if (vehicles.definitions[i].id == id)
            return static_cast<int>(i);
    return -1;
}

// Returns the new id, or 0 when the definition index is out of range or a cart finds no rail.
std::int32_t SpawnVehicle(VehicleSystem& vehicles, std::uint32_t definition, const Vector3& position, float yaw,
                          const World* world)
{
    if (definition >= vehicles.definitions.size())
        return 0;
    VehicleInstance instance;
    instance.definition = definition;
    instance.position = position;
    instance.yaw = yaw;
    // The cart is put on its rail while still a local value, so a failure adds nothing to the list
    // and uses up no id.
    if (vehicles.definitions[definition].isCart && (world == nullptr || !PutOnRailAt(instance, *world, position)))
        return 0;
    instance.id = vehicles.nextId++;
    vehicles.instances.push_back(instance);
    return instance.id;
}

void RemoveVehicle(VehicleSystem& vehicles, std::int32_t id)
{
    std::erase_if(vehicles.instances, [id](const VehicleInstance& instance) { return instance.id == id; });
}

// The pointer leads into the instance list, so it must not be kept across SpawnVehicle or
// RemoveVehicle, which may move the elements.
VehicleInstance* FindVehicle(VehicleSystem& vehicles, std::int32_t id)
{
    for (VehicleInstance& instance : vehicles.instances)
        if (instance.id == id)
            return &instance;
    return nullptr;
}

const VehicleInstance* FindVehicle(const VehicleSystem& vehicles, std::int32_t id)
{
    for (const VehicleInstance& instance : vehicles.instances)
        if (instance.id == id)
            return &instance;
    return nullptr;
}

void SetVehicleCargo(VehicleSystem& vehicles, std::int32_t id, float fill, const ColorRgba8& colour)
{
    if (VehicleInstance* instance = FindVehicle(vehicles, id)) {
        instance->cargoFill = std::clamp(fill, 0.0f, 1.0f);
        instance->cargoColour = colour;
    }
}

void SetDriveInput(VehicleSystem& vehicles, std::int32_t id, float throttle, float steer, bool duck)
{
    if (VehicleInstance* instance = FindVehicle(vehicles, id)) {
        instance->throttle = std::clamp(throttle, -1.0f, 1.0f);
        instance->steer = std::clamp(steer, -1.0f, 1.0f);
        instance->duck = duck;
    }
}

// Measures to the surface of each vehicle's box, not its centre, so a point inside gives 0 and
// long hulls can be reached from their ends. The box turns with the heading but ignores pitch and
// roll. Returns 0 when nothing lies within the distance.
std::int32_t FindVehicleNear(const VehicleSystem& vehicles, const Vector3& point, float maxDistance)
{
    std::int32_t best = 0;
    float bestDistance = 0.0f;
    for (const VehicleInstance& instance : vehicles.instances) {
        const VehicleDefinition* definition = DefinitionOf(vehicles, instance);
        if (definition == nullptr)
            continue;
        // The origin is at the bottom of the box, so its centre is half the height up. For a hull
        // of height 0.8 at y 63, a point at y 64.5 is 1.1 from the centre, and 1.1 - 0.4 - 0.5
        // leaves 0.2.
        const float halfHeight = definition->height * 0.5f;
        const float dy =
            std::max(0.0f, std::fabs(point.y - (instance.position.y + halfHeight)) - halfHeight - kBoxHeightAllowance);
        const float dx = point.x - instance.position.x;
        const float dz = point.z - instance.position.z;
        const float s = std::sin(instance.yaw);
        const float c = std::cos(instance.yaw);
        // Projects the offset on the heading and on the side axis, then takes off the half size.
        // With a half length of 1.6, a point 2.0 ahead is 0.4 away.
        const float along = std::max(0.0f, std::fabs(s * dx + c * dz) - definition->halfLength);
        const float side = std::max(0.0f, std::fabs(c * dx - s * dz) - definition->halfWidth);
        const float distance = std::sqrt(dy * dy + side * side + along * along);
        // On equal distance the later instance wins.
        if (distance <= maxDistance && (best == 0 || distance <= bestDistance)) {
            best = instance.id;
            bestDistance = distance;
        }
    }
    return best;
}

Matrix4 VehicleTransform(const VehicleInstance& instance)
{
    // Row vectors: the point turns by roll, then pitch, then yaw, and is moved last.
    Matrix4 result = MultiplyMatrix4(MakeRotationZ(instance.roll), MakeRotationX(-instance.pitch));
    result = MultiplyMatrix4(result, RotationYMatrix4(instance.yaw));
    return MultiplyMatrix4(result, TranslationMatrix4(instance.position));
}

SeatPlace SeatPosition(const VehicleSystem& vehicles, std::int32_t id, std::size_t seat)
{
    const VehicleInstance* instance = FindVehicle(vehicles, id);
    const VehicleDefinition* definition = instance != nullptr ? DefinitionOf(vehicles, *instance) : nullptr;
    if (definition == nullptr || seat >= definition->seats.size())
        return SeatPlace{};
    Vector3 local = definition->seats[seat];
    // The drop is applied in the cart's own space, before the transform, so a rider on a slope
    // sinks along the tilted cart. Half ducked means 0.275 blocks.
    if (definition->isCart)
        local.y -= kCartDuckDrop * instance->duckFactor;
    return SeatPlace{true, TransformPoint(VehicleTransform(*instance), local), instance->yaw};
}

bool AttachToRail(VehicleSystem& vehicles, std::int32_t id, const World& world)
{
    VehicleInstance* instance = FindVehicle(vehicles, id);
    const VehicleDefinition* definition = instance != nullptr ? DefinitionOf(vehicles, *instance) : nullptr;
    if (definition == nullptr || !definition->isCart)
        return false;
    // The lift guards against rounding: a cart at 63.95 on a rail in block 64 would otherwise
    // search blocks 63 and 62 and miss it.
    const Vector3 probe(instance->position.x, instance->position.y + kRailProbeLift, instance->position.z);
    if (PutOnRailAt(*instance, world, probe))
        return true;
    // The old rail state is cleared so that a cart without a rail does not keep a stale speed.
    instance->onRail = 0;
    instance->railSpeed = 0.0f;
    return false;
}

// Gives the heap model for a fill level in the cargo's colour, deriving each level and colour pair
// once and caching it. An invalid level or an unbuilt heap gives kNoVehicleModel.
std::uint16_t VehicleSystem::GetCargoModel(int level, std::uint32_t colour, IRenderDevice* device)
{
    if (level < 0 || level >= kCargoHeapLevels)
        return kNoVehicleModel;
    const std::uint16_t plain = cargoHeapModels[static_cast<std::size_t>(level)];
    if (plain == kNoVehicleModel)
        return kNoVehicleModel;
    const std::uint32_t rgb = colour & 0xFFFFFFu;
    // The level takes the top byte and the colour the low 24 bits: level 2 with 0x336699 gives
    // 0x02336699. The colour's own top byte is masked off first, or it would spill into the level.
    const std::uint32_t key = static_cast<std::uint32_t>(level) << 24 | rgb;
    if (const auto cached = tintedCargoModels.find(key); cached != tintedCargoModels.end())
        return cached->second;
    // The plain heap is returned without being cached, so a later call that has a device can still
    // make the tint.
    if (library == nullptr || device == nullptr)
        return plain;
    // Palette entries 1 to 3 become a dark, a true and a light shade: a channel of 200 turns into
    // 140, 200 and 250.
    const std::vector<PaletteOverride> overrides = {
        {1, ScaledColour(rgb, 0.7f)}, {2, ScaledColour(rgb, 1.0f)}, {3, ScaledColour(rgb, 1.25f)}};
    const std::uint16_t tinted = library->DeriveRecoloured(plain, 0, overrides);
    // Uploaded before the index is handed out, so the caller does not have to do it.
    library->UploadPending(device);
    tintedCargoModels[key] = tinted;
    return tinted;
}
