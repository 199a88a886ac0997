/*
 * Builds a map from vehicle id to seating data out of one JSON list. The loader settles whether
 * the list exists, then converts its entries one at a time; missing or mistyped members fall back
 * to zero or false without a message, so the problem lines concern the list itself.
 */
#include "content/vehicle_fit.h"

#include "content/tuning_file.h"
#include "core/file_read.h"

namespace game {

namespace {

constexpr std::string_view kFitFile = "world/vehicle_fit.json";

// Zero stands for both an absent member and one that is not a number, matching the defaults of the
// struct.
float NumberMember(const data::JsonValue& object, std::string_view key)
{
    const data::JsonValue* value = object.Find(key);
    return value != nullptr && value->kind == data::kJsonNumber ? static_cast<float>(value->number) : 0.0f;
}

VehicleFit ReadFit(const data::JsonValue& entry)
{
    VehicleFit fit;
    const data::JsonValue* enclosed = entry.Find("enclosed");
    fit.enclosed = enclosed != nullptr && enclosed->kind == data::kJsonBool && enclosed->boolean;
    if (const data::JsonValue* cabin = entry.Find("cabin")) {
        fit.cabinWidth = NumberMember(*cabin, "width");
        fit.cabinHeight = NumberMember(*cabin, "height");
    }
    const data::JsonValue* poses = entry.Find("poses");
    if (poses != nullptr && poses->kind == data::kJsonArray) {
        for (const data::JsonValue& pose : poses->values) {
            // Each entry adds one value, even a mistyped one, so positions match the file:
            // ["stand", "sit", 3] gives 0, 1, 0.
            fit.seatPoses.push_back(pose.kind == data::kJsonString && pose.text != "stand" ? 1 : 0);
        }
    }
    if (const data::JsonValue* weight = entry.Find("weight")) {
        fit.slowPerSize = NumberMember(*weight, "slowPerSize");
    }
    return fit;
}

}  // namespace

void LoadVehicleFit(const std::string& dataFolder, VehicleFitMap& fits, std::vector<std::string>& problems)
{
    // Emptied before the early returns, so a load that finds nothing does not leave the previous
    // vehicles behind.
    fits.clear();
    if (dataFolder.empty()) {
        return;
    }
    data::JsonValue root;
    data::JsonError error;
    const TuningFileRead read = ReadTuningFile(JoinPath(dataFolder, kFitFile), root, error);
    // A skipped file ends here silently, while a bad one goes on to the missing-list line below;
    // the parser's own message in `error` is not shown.
    if (read == TuningFileRead::kSkipped) {
        return;
    }
    // The list is looked for only in an object, so any other top level lacks it.
    const data::JsonValue* vehicles = read == TuningFileRead::kRead ? root.Find("vehicles") : nullptr;
    if (vehicles == nullptr || vehicles->kind != data::kJsonArray) {
        problems.push_back(std::string(kFitFile) + ": falta la lista 'vehicles'");
        return;
    }
    for (const data::JsonValue& entry : vehicles->values) {
        if (entry.kind != data::kJsonObject) {
            continue;
        }
        const data::JsonValue* id = entry.Find("id");
        // Entries without a text id share the empty key, so the last of them is the one kept.
        fits[id != nullptr && id->kind == data::kJsonString ? id->text : std::string()] = ReadFit(entry);
    }
}

}  // namespace game
