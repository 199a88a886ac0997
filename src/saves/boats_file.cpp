/*
 * Stores a world's boats as JSON and reads them back. Loading judges the file first and then the
 * boats one by one: a fault in the file as a whole fails the load, while a bad boat is dropped
 * with a message and the rest are kept. Saving builds the whole text in memory before handing it
 * to the file writer. The returned code tells a world without the file from one whose file could
 * not be used.
 */
#include "saves/boats_file.h"

#include <cmath>
#include <limits>

#include "content/item_registry.h"
#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_writer.h"
#include "saves/item_stack_file.h"
#include "saves/json_members.h"
#include "saves/save_files.h"

namespace {

// Below 2^24, so a position in this range still has whole-block precision once stored as a float.
constexpr double kMaxBoatXZ = 10000000.0;
constexpr double kMinBoatY = -512.0;
constexpr double kMaxBoatY = 1024.0;

// A wrong kind of value becomes NaN, so the finite test in IsPossiblePosition rejects it together
// with impossible numbers.
double NumberOrNaN(const data::JsonValue& value)
{
    return value.kind == data::kJsonNumber ? value.number : std::numeric_limits<double>::quiet_NaN();
}

bool IsPossiblePosition(double x, double y, double z, double yaw)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || !std::isfinite(yaw)) return false;
    return std::fabs(x) <= kMaxBoatXZ && std::fabs(z) <= kMaxBoatXZ && y >= kMinBoatY && y <= kMaxBoatY;
}

bool HasCargo(const BoatRecord& boat)
{
    for (const game::ItemStack& stack : boat.cargo) {
        if (!stack.IsEmpty()) return true;
    }
    return false;
}

void ReadBoat(const data::JsonValue& element, const game::ItemRegistry& registry, std::vector<BoatRecord>& boats,
              std::vector<std::string>& problems)
{
    const bool isObject = element.kind == data::kJsonObject;
    const data::JsonValue* type = isObject ? element.Find("type") : nullptr;
    const data::JsonValue* position = isObject ? element.Find("position") : nullptr;
    // The size test has to come before the three elements are indexed below.
    if (type == nullptr || type->kind != data::kJsonString || type->text.empty() || position == nullptr ||
        position->kind != data::kJsonArray || position->values.size() != 3) {
        problems.push_back("boats.json: una barca sin 'type' o sin 'position' de 3 números; se deja fuera");
        return;
    }
    const double x = NumberOrNaN(position->values[0]);
    const double y = NumberOrNaN(position->values[1]);
    const double z = NumberOrNaN(position->values[2]);
    const data::JsonValue* yawValue = element.Find("yaw");
    // The yaw is optional: a missing one, or one that is not a number, counts as 0 and the boat is
    // kept.
    const double yaw = yawValue != nullptr && yawValue->kind == data::kJsonNumber ? yawValue->number : 0.0;
    // The yaw has no range limit, so a value such as 1e300 is finite as a double but not as a
    // float. The coordinates are bounded and need no such test.
    if (!IsPossiblePosition(x, y, z, yaw) || !std::isfinite(static_cast<float>(yaw))) {
        problems.push_back("boats.json: una barca con una posición imposible; se deja fuera");
        return;
    }
    BoatRecord boat;
    boat.type = type->text;
    boat.x = static_cast<float>(x);
    boat.y = static_cast<float>(y);
    boat.z = static_cast<float>(z);
    boat.yaw = static_cast<float>(yaw);
    const data::JsonValue* cargo = element.Find("cargo");
    if (cargo != nullptr && cargo->kind == data::kJsonArray) {
        int lost = 0;
        ReadItemStackSlots(*cargo, registry, boat.cargo, lost, nullptr);
        // Items that no longer exist cost the boat only those items, not its place in the list.
        if (lost > 0) {
            problems.push_back("boats.json: " + std::to_string(lost) + " objetos de una carga ya no existen; se pierden");
        }
    }
    boats.push_back(std::move(boat));
}

void WriteCargo(data::JsonTextWriter& writer, const BoatRecord& boat, const game::ItemRegistry& registry)
{
    WriteMemberKey(writer, "cargo");
    data::BeginJsonArray(writer, false);
    for (std::size_t slot = 0; slot < boat.cargo.size(); ++slot) {
        const game::ItemStack& stack = boat.cargo[slot];
        // Skipped slots leave gaps, which is why the slot index is written along with the stack.
        // An item id at or past the count has no entry in the registry.
        if (stack.IsEmpty() || stack.item >= registry.Count()) continue;
        WriteItemStackSlot(writer, slot, stack, registry);
    }
    data::EndJsonContainer(writer, ']');
}

}  // namespace

std::uint8_t LoadBoatsJson(const std::string& worldFolder, const game::ItemRegistry& registry,
                           std::vector<BoatRecord>& boats, std::vector<std::string>& problems)
{
    boats.clear();
    const std::string path = WorldFilePath(worldFolder, kBoatsFileName);
    // A world without the file is normal and adds no message.
    if (!WorldFileThere(path)) return kSideFileNone;
    data::JsonValue document;
    std::string error;
    if (!LoadJsonFile(path, document, error)) {
        SetDamagedWorldFileAside(path, error);
        problems.push_back("boats.json: " + error + "; las barcas no se cargan");
        return kSideFileFailed;
    }
    const data::JsonValue* version = document.Find("formatVersion");
    // Tested before the list is looked for: a newer layout without it would otherwise be set aside
    // as damaged. A missing version is accepted.
    if (version != nullptr && version->kind == data::kJsonNumber && version->number > kBoatsFormatVersion) {
        // A newer game's file is left as it is.
        problems.push_back("boats.json es de una versión más nueva del juego; las barcas no se cargan");
        return kSideFileFailed;
    }
    const data::JsonValue* list = document.Find("boats");
    if (list == nullptr || list->kind != data::kJsonArray) {
        error = path + ": falta la lista «boats»";
        SetDamagedWorldFileAside(path, error);
        problems.push_back("boats.json: " + error + "; las barcas no se cargan");
        return kSideFileFailed;
    }
    // Boats dropped here do not change the result, which is still kSideFileLoaded.
    for (std::size_t i = 0; i < list->values.size(); ++i) ReadBoat(list->values[i], registry, boats, problems);
    return kSideFileLoaded;
}

std::string BuildBoatsJson(const std::vector<BoatRecord>& boats, const game::ItemRegistry& registry)
{
    data::JsonTextWriter writer;
    data::BeginJsonObject(writer, false);
    data::WriteJsonKeyInteger(writer, "formatVersion", kBoatsFormatVersion);
    WriteMemberKey(writer, "boats");
    data::BeginJsonArray(writer, false);
    for (const BoatRecord& boat : boats) {
        data::BeginJsonObject(writer, true);
        WriteMemberText(writer, "type", boat.type);
        WriteMemberKey(writer, "position");
        data::BeginJsonArray(writer, true);
        data::WriteJsonFloat(writer, boat.x);
        data::WriteJsonFloat(writer, boat.y);
        data::WriteJsonFloat(writer, boat.z);
        data::EndJsonContainer(writer, ']');
        data::WriteJsonKeyFloat(writer, "yaw", boat.yaw);
        // A boat with nothing aboard gets no cargo key, which ReadBoat accepts.
        if (HasCargo(boat)) WriteCargo(writer, boat, registry);
        data::EndJsonContainer(writer, '}');
    }
    data::EndJsonContainer(writer, ']');
    data::EndJsonContainer(writer, '}');
    // The output is a member of a local, so without the move it would be copied.
    return std::move(writer.output);
}

bool SaveBoatsJson(const std::string& worldFolder, const std::vector<BoatRecord>& boats,
                   const game::ItemRegistry& registry, std::string& error)
{
    // The folder must exist before the file is written; on failure nothing is built and the reason
    // is left in error.
    if (!CreateWorldFolder(worldFolder, error)) return false;
    const std::string text = BuildBoatsJson(boats, registry);
    return WriteFileAtomicOrQueue(WorldFilePath(worldFolder, kBoatsFileName), text.data(), text.size(), error);
}
