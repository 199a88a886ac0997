/*
 * Reads the vehicles' JSON files into definitions and loads the models their parts name. Each file
 * fills a scratch definition, in an order that matters: scale, waterline and parts come first,
 * because seats, wheels, hull size and drive are worked out from them. The result reaches the
 * caller only when it is complete. Numbers out of range are clamped instead of rejecting the file,
 * and failures are reported as text in a shared list. The loader also builds the heaps of cargo as
 * generated models and uploads everything at the end.
 */
#include "session/state/gameplay/vehicles/vehicle_definition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/file_read.h"
#include "core/json_value.h"
#include "models/model_library.h"
#include "models/voxel_model.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"

namespace {

constexpr char kVehiclesFolder[] = "vehicles";
constexpr char kLabelPrefix[] = "vehicles/";
constexpr char kMissingIdOrParts[] = ": barca sin 'id' o sin 'parts'";
constexpr char kNotAnObject[] = ": se esperaba un objeto";
constexpr char kCargoHeapPrefix[] = "cargo_heap_";
constexpr std::size_t kMaxTeamAnimals = 2;
// A wheel measure replaces its default only above this (blocks).
constexpr float kWheelMeasureFloor = 0.1f;

// Speeds and rates a vehicle starts from before its file overrides them.
struct DriveTuning {
    float speed;
    float reverse;
    float turn;
    float accel;
};
// By drive: oars, paddle, sail, steam.
constexpr std::array<DriveTuning, 4> kDriveTuning = {{
    {12.0f, 4.0f, 1.8f, 2.0f},
    {15.0f, 5.0f, 2.6f, 2.6f},
    {26.0f, 3.0f, 1.1f, 0.9f},
    {18.0f, 6.0f, 1.3f, 1.4f},
}};
constexpr DriveTuning kCartTuning = {20.0f, 4.0f, 0.0f, 3.0f};

struct Range {
    float low;
    float high;
};
constexpr Range kTeamScaleRange = {0.3f, 4.0f};
constexpr Range kVoxelSizeRange = {0.02f, 1.0f};
constexpr Range kWaterlineRange = {0.05f, 3.0f};
constexpr Range kSpeedRange = {0.5f, 60.0f};
constexpr Range kReverseRange = {0.0f, 30.0f};
constexpr Range kTurnRange = {0.1f, 6.0f};
constexpr Range kAccelRange = {0.05f, 10.0f};

// Cargo heap grid and its three greys.
constexpr int kHeapSizeX = 12;
constexpr int kHeapSizeY = 15;
constexpr int kHeapSizeZ = 18;

// The fallback goes through the clamp too, so a default outside the range does not come through
// unchanged.
float ClampedNumber(const data::JsonValue& object, std::string_view key, float fallback, Range range)
{
    return std::clamp(static_cast<float>(object.GetNumber(key, fallback)), range.low, range.high);
}

// A missing member and one of another kind both give an empty string, so callers need only one
// test.
std::string StringMember(const data::JsonValue& object, std::string_view key)
{
    const data::JsonValue* value = object.Find(key);
    return value != nullptr && value->kind == data::kJsonString ? value->text : std::string();
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of the text, so a text shorter than the prefix simply compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool IsHullName(std::string_view name)
{
    return name == "hull" || name == "box" || name == "gondola" || name == "body";
}

// Accepts both separators, and returns a path without any as it is.
std::string_view FileNameOf(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void ReadParts(const data::JsonValue& parts, ModelLibrary& library, VehicleDefinition& out,
               std::vector<std::string>& problems)
{
    for (const data::JsonValue& element : parts.values) {
        // Elements that are not objects are dropped, so a part's index may differ from its place
        // in the file.
        if (element.kind != data::kJsonObject)
            continue;
        VehiclePart part;
        part.name = StringMember(element, "name");
        // A part that names no model draws nothing; only a named one can fail to load.
        const std::string model = StringMember(element, "model");
        if (!model.empty())
            part.model = library.GetOrLoad(model, 0, problems);
        part.pivot = ReadVec3OrDefault(element.Find("pivot"), Vector3());
        part.at = ReadVec3OrDefault(element.Find("at"), Vector3());
        const std::string spin = StringMember(element, "spin");
        // Only a single character counts: "x" is kept as 'x', while "xy" or a missing member gives
        // 0.
        part.spin = spin.size() == 1 ? spin[0] : 0;
        out.parts.push_back(std::move(part));
    }
}

// Leaves at least one seat and exactly one standing flag per seat. A malformed seat becomes the
// origin instead of being dropped, which keeps the later seats lined up with their poses.
void ReadSeats(const data::JsonValue& root, VehicleDefinition& out)
{
    if (const data::JsonValue* seats = root.Find("seats"); seats != nullptr && seats->kind == data::kJsonArray)
        for (const data::JsonValue& seat : seats->values)
            out.seats.push_back(ReadVec3OrDefault(&seat, Vector3()));
    // The default seat sits at the waterline, so that must have been read before.
    if (out.seats.empty())
        out.seats.push_back(Vector3(0.0f, out.waterline, 0.0f));
    out.seatStands.assign(out.seats.size(), false);
    // Spare poses are ignored, and seats without one keep the false set above.
    if (const data::JsonValue* poses = root.Find("seat_poses"); poses != nullptr && poses->kind == data::kJsonArray)
        for (std::size_t i = 0; i < poses->values.size() && i < out.seats.size(); ++i)
            out.seatStands[i] = poses->values[i].kind == data::kJsonString && poses->values[i].text == "stand";
    // This is a list of points even for one pet: [[0, 1, 0]], not [0, 1, 0].
    if (const data::JsonValue* pets = root.Find("pet_seat"); pets != nullptr && pets->kind == data::kJsonArray)
        for (const data::JsonValue& pet : pets->values)
            out.petSeats.push_back(ReadVec3OrDefault(&pet, Vector3()));
}

void ReadTeam(const data::JsonValue& root, VehicleDefinition& out)
{
    const data::JsonValue* team = root.Find("team");
    if (team == nullptr || team->kind != data::kJsonObject)
        return;
    out.teamAnimal = StringMember(*team, "animal");
    out.teamDriver = StringMember(*team, "driver");
    out.teamGuard = StringMember(*team, "guard");
    out.teamScale = ClampedNumber(*team, "scale", 1.0f, kTeamScaleRange);
    // Entries past the second are ignored, while a malformed one among the first two still takes
    // its place, at the origin.
    if (const data::JsonValue* at = team->Find("at"); at != nullptr && at->kind == data::kJsonArray)
        for (std::size_t i = 0; i < at->values.size() && i < kMaxTeamAnimals; ++i)
            out.teamAt.push_back(ReadVec3OrDefault(&at->values[i], Vector3()));
    out.driverSeat = ReadVec3OrDefault(team->Find("driver_seat"), Vector3());
    out.guardSeat = ReadVec3OrDefault(team->Find("guard_seat"), Vector3());
}

// A carriage sizes its wheel base from its wheel parts.
void MeasureWheels(const ModelLibrary& library, VehicleDefinition& out)
{
    // These stay 0 when no wheel is found, and the definition's defaults then survive the checks
    // at the end.
    float halfLength = 0.0f;
    float halfWidth = 0.0f;
    float radius = 0.0f;
    for (const VehiclePart& part : out.parts) {
        if (!StartsWith(part.name, "wheel"))
            continue;
        // Takes the farthest wheel on either side of the origin, turning voxels into blocks: a
        // wheel at z -20 with voxels of 0.0625 gives 1.25.
        halfLength = std::max(halfLength, std::fabs(part.at.z) * out.voxelSize);
        halfWidth = std::max(halfWidth, std::fabs(part.at.x) * out.voxelSize);
        // A wheel without a model still counts for the base but not for the radius. The wheel's
        // thickness, along x, is left out; 16 voxels of 0.0625 across give a radius of 0.5.
        if (const VoxelModel* model = library.GetModel(part.model))
            radius = std::max(radius, static_cast<float>(std::max(model->sizeY, model->sizeZ)) * out.voxelSize * 0.5f);
    }
    if (halfLength > kWheelMeasureFloor)
        out.wheelHalfLength = halfLength;
    if (halfWidth > kWheelMeasureFloor)
        out.wheelHalfWidth = halfWidth;
    if (radius > kWheelMeasureFloor)
        out.wheelRadius = radius;
}

// Needs at least one part, which the caller has checked. The last part with a hull name gives the
// size, else the first part; if its model is not available the default size stays.
void SizeHull(const ModelLibrary& library, VehicleDefinition& out)
{
    const VehiclePart* hull = &out.parts.front();
    for (const VehiclePart& part : out.parts)
        if (IsHullName(part.name))
            hull = &part;
    if (const VoxelModel* model = library.GetModel(hull->model)) {
        // Half the model's extent in blocks: 32 voxels of 0.0625 are 2 blocks wide, so 1.
        out.halfWidth = static_cast<float>(model->sizeX) * out.voxelSize * 0.5f;
        out.halfLength = static_cast<float>(model->sizeZ) * out.voxelSize * 0.5f;
        out.height = static_cast<float>(model->sizeY) * out.voxelSize;
    }
}

// Guesses the drive from the part names and lets a named drive in the file overrule it. Oars are
// the result when nothing matches.
std::uint8_t DriveOfParts(const data::JsonValue& root, const std::vector<VehiclePart>& parts)
{
    std::uint8_t drive = kDriveOars;
    for (const VehiclePart& part : parts) {
        // Between sails and a paddle wheel the later part wins; a plain paddle never displaces
        // either of them, wherever it stands in the list.
        if (StartsWith(part.name, "sail"))
            drive = kDriveSail;
        else if (part.name == "paddle_wheel")
            drive = kDriveSteam;
        else if (part.name == "paddle" && drive != kDriveSail && drive != kDriveSteam)
            drive = kDrivePaddle;
    }
    if (const data::JsonValue* boat = root.Find("boat"); boat != nullptr && boat->kind == data::kJsonObject) {
        // The index found becomes the drive value and also picks the row of kDriveTuning, so the
        // orders must agree. An unknown name leaves the guess in place.
        constexpr std::array<std::string_view, 4> kDriveNames = {"oars", "paddle", "sail", "steam"};
        const data::JsonValue* named = boat->Find("drive");
        for (std::size_t i = 0; named != nullptr && named->kind == data::kJsonString && i < kDriveNames.size(); ++i)
            if (named->text == kDriveNames[i])
                drive = static_cast<std::uint8_t>(i);
    }
    return drive;
}

void ReadDriveTuning(const data::JsonValue& root, VehicleDefinition& out)
{
    out.drive = DriveOfParts(root, out.parts);
    // Carts take their own row whatever drive the parts suggest.
    const DriveTuning tuning = out.isCart ? kCartTuning : kDriveTuning[out.drive];
    out.speed = tuning.speed;
    out.reverse = tuning.reverse;
    out.turn = tuning.turn;
    out.accel = tuning.accel;
    // The object is honoured for every vehicle type, not just boats.
    const data::JsonValue* boat = root.Find("boat");
    if (boat == nullptr || boat->kind != data::kJsonObject)
        return;
    // The values set above serve as fallbacks, so a file may override a single one.
    out.speed = ClampedNumber(*boat, "speed", out.speed, kSpeedRange);
    out.reverse = ClampedNumber(*boat, "reverse", out.reverse, kReverseRange);
    out.turn = ClampedNumber(*boat, "turn", out.turn, kTurnRange);
    out.accel = ClampedNumber(*boat, "accel", out.accel, kAccelRange);
}

}  // namespace

// The fallback stands in for the whole vector only: fewer than three elements give it, while a
// single component that is no number becomes 0. Elements after the third are ignored.
Vector3 ReadVec3OrDefault(const data::JsonValue* value, const Vector3& fallback)
{
    if (value == nullptr || value->kind != data::kJsonArray || value->values.size() < 3)
        return fallback;
    const auto component = [value](std::size_t i) {
        const data::JsonValue& element = value->values[i];
        return element.kind == data::kJsonNumber ? static_cast<float>(element.number) : 0.0f;
    };
    return Vector3(component(0), component(1), component(2));
}

// On false, out is left as it was, though models loaded on the way stay in the library.
bool ReadVehicleDefinition(const std::string& label, const std::string& text, ModelLibrary& library,
                           VehicleDefinition& out, std::vector<std::string>& problems)
{
    data::JsonValue root;
    data::JsonError error;
    if (!data::ParseJson(text, root, error)) {
        problems.push_back(label + ": " + error.message);
        return false;
    }
    if (root.kind != data::kJsonObject) {
        problems.push_back(label + kNotAnObject);
        return false;
    }
    const std::string type = StringMember(root, "type");
    // Another type is passed over without a problem being noted, so other JSON files may share the
    // folder.
    if (type != "boat" && type != "cart" && type != "airship" && type != "carriage")
        return false;

    VehicleDefinition definition;
    definition.isCart = type == "cart";
    definition.isAirship = type == "airship";
    definition.isCarriage = type == "carriage";
    definition.id = StringMember(root, "id");
    definition.name = StringMember(root, "name");
    if (definition.name.empty())
        definition.name = definition.id;
    // Must come before the seats and measurements below, which use both values.
    definition.voxelSize = ClampedNumber(root, "voxelSize", definition.voxelSize, kVoxelSizeRange);
    definition.waterline = ClampedNumber(root, "waterline", definition.waterline, kWaterlineRange);
    if (const data::JsonValue* parts = root.Find("parts"); parts != nullptr && parts->kind == data::kJsonArray)
        ReadParts(*parts, library, definition, problems);
    if (definition.id.empty() || definition.parts.empty()) {
        problems.push_back(label + kMissingIdOrParts);
        return false;
    }
    ReadSeats(root, definition);
    if (definition.isCarriage) {
        ReadTeam(root, definition);
        MeasureWheels(library, definition);
    }
    SizeHull(library, definition);
    for (const VehiclePart& part : definition.parts)
        definition.hasDrill = definition.hasDrill || (definition.isCart && part.name == "drill");
    // Either sign is enough: an id containing "cargo" gives cargo even when the file says false.
    if (definition.isCart)
        definition.hasCargo = root.GetBool("cargo", false) || definition.id.find("cargo") != std::string::npos;
    // Comes after the parts and the cart flag, since both choose the starting values.
    ReadDriveTuning(root, definition);
    out = std::move(definition);
    return true;
}

// Fills each column up to a height taken from a dome, and picks its greys by a hash of the
// position, so the same fill gives the same model on every run.
VoxelModel BuildCargoHeapModel(float fill)
{
    VoxelModel model;
    model.Allocate(kHeapSizeX, kHeapSizeY, kHeapSizeZ, kModelMaxSide);
    model.palette[1] = PackRgba(96u, 96u, 96u, 255u);
    model.palette[2] = PackRgba(150u, 150u, 150u, 255u);
    model.palette[3] = PackRgba(205u, 205u, 205u, 255u);
    for (int z = 0; z < kHeapSizeZ; ++z) {
        for (int x = 0; x < kHeapSizeX; ++x) {
            // 8.5 and 5.5 are the middles of 0..17 and 0..11. The dome is nearly 1 there and 0 in
            // the corners.
            const float a = (static_cast<float>(z) - 8.5f) / 9.0f;
            const float b = (static_cast<float>(x) - 5.5f) / 6.0f;
            const float dome = std::max(0.0f, 1.0f - (a * a + b * b));
            const std::uint32_t hz =
                (static_cast<std::uint32_t>(z) * 19349663u) ^ (static_cast<std::uint32_t>(x) * 73856093u);
            // Gives -0.7, 0 or 0.7, which roughens the surface. It is not scaled by the fill.
            const float jitter = (static_cast<float>((hz >> 5) % 3u) - 1.0f) * 0.7f;
            // At fill 1 the middle is 13.95 plus jitter, cut to 13 or 14, and the corners start
            // from 9. At 0.25 the middle is 2 to 4 and the lowest column still has one voxel.
            const int h = static_cast<int>((dome * 5.0f + 9.0f) * fill + jitter);
            for (int y = 0; y < std::min(h, kHeapSizeY); ++y) {
                const std::uint32_t grain = ((hz >> 9) ^ ((static_cast<std::uint32_t>(y) * 83492791u) >> 9)) & 1u;
                const std::uint32_t top = y == h - 1 ? 1u : 0u;
                // Below the top the index is 1 or 2, on the top voxel 2 or 3, so the surface is
                // the lighter part.
                model.SetVoxel(x, y, z, static_cast<std::uint8_t>(1u + top + grain));
            }
        }
    }
    return model;
}

void LoadVehicles(VehicleSystem& vehicles, const std::string& dataFolder, ModelLibrary& library,
                  IRenderDevice* device, std::vector<std::string>& problems)
{
    // Clearing first lets this run again without doubling the list.
    vehicles.definitions.clear();
    vehicles.tintedCargoModels.clear();
    // Only the address is kept, so the library has to outlive its use through the vehicles.
    vehicles.library = &library;
    vehicles.minecartBoxModel = library.GetOrLoad(kMinecartBoxModel, 0, problems);
    // Level i is filled to (i + 1) quarters, so level 0 is a quarter full, not empty.
    for (int i = 0; i < kCargoHeapLevels; ++i)
        vehicles.cargoHeapModels[static_cast<std::size_t>(i)] = library.AddGenerated(
            kCargoHeapPrefix + std::to_string(i), BuildCargoHeapModel(static_cast<float>(i + 1) * 0.25f));

    for (const std::string& path : ListFiles(JoinPath(dataFolder, kVehiclesFolder), "*.json")) {
        std::string text;
        // A file that cannot be read is skipped without an entry in the problems.
        if (!ReadTextFile(path, text, kJsonFileCapBytes))
            continue;
        const std::string label = kLabelPrefix + std::string(FileNameOf(path));
        VehicleDefinition definition;
        if (ReadVehicleDefinition(label, text, library, definition, problems))
            vehicles.definitions.push_back(std::move(definition));
    }
    // Done once, after all models are in; without a device they are loaded but not uploaded.
    if (device != nullptr)
        library.UploadPending(device);
}
