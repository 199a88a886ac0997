/*
 * Loads and saves the items lying on the ground of a world as drops.json. Loading accepts a
 * document only if it has a `drops` array, then judges each element alone, so one bad drop does
 * not cost the others. Saving applies the same document test to the file already there and moves a
 * damaged one aside before writing over its name. Items are stored by name and looked up in the
 * registry again on load.
 */
#include "saves/drops_file.h"

#include <algorithm>
#include <cmath>

#include "content/item_registry.h"
#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_writer.h"
#include "saves/item_stack_file.h"
#include "saves/json_members.h"
#include "saves/save_files.h"

namespace {

// A position beyond these limits discards the drop; it is not pulled back to the edge.
constexpr double kMaxDropXZ = 10000000.0;
constexpr double kMaxDropAbsY = 10000.0;
constexpr double kMaxDropLevel = 20.0;
// The largest value of the 16-bit count, so the cast in ReadDrop cannot overflow.
constexpr double kMaxDropCount = 65535.0;
// Used when an entry has no number of seconds; a number that is there is clamped to the two limits
// below.
constexpr double kDefaultDropSeconds = 60.0;
constexpr double kMinDropSeconds = 1.0;
constexpr double kMaxDropSeconds = 7200.0;

// x, y, z of `position`: exactly three finite numbers within the drop ranges.
bool ReadDropPosition(const data::JsonValue& element, DropRecord& drop)
{
    const data::JsonValue* position = element.Find("position");
    if (position == nullptr || position->kind != data::kJsonArray || position->values.size() != 3) return false;
    double values[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const data::JsonValue& value = position->values[i];
        // All three values are checked before the first is stored, so a refused position leaves
        // `drop` untouched.
        if (value.kind != data::kJsonNumber || !std::isfinite(value.number)) return false;
        values[i] = value.number;
    }
    if (std::fabs(values[0]) > kMaxDropXZ || std::fabs(values[1]) > kMaxDropAbsY || std::fabs(values[2]) > kMaxDropXZ) {
        return false;
    }
    // Floats this large lose their fraction: above 8,388,608 the step is a whole unit, so
    // 9,000,000.4 comes back as 9,000,000.
    drop.x = static_cast<float>(values[0]);
    drop.y = static_cast<float>(values[1]);
    drop.z = static_cast<float>(values[2]);
    return true;
}

// False when the element is left out; `lost` counts items that no longer exist.
bool ReadDrop(const data::JsonValue& element, const game::ItemRegistry& registry, DropRecord& drop, int& lost)
{
    // The position is tested before the item, so an unknown item at a bad position is left out
    // without counting as lost.
    if (!ReadDropPosition(element, drop)) return false;
    const data::JsonValue* itemName = element.Find("item");
    const std::uint16_t item = registry.FindByName(
        itemName != nullptr && itemName->kind == data::kJsonString ? std::string_view(itemName->text) : std::string_view());
    const game::ItemDefinition* definition = item == game::kNoItem ? nullptr : registry.Get(item);
    if (definition == nullptr) {
        ++lost;
        return false;
    }
    double count = 0.0;
    // A count is required, since there is no sensible amount to assume. A bad level only falls
    // back to 0.
    if (!GetWholeNumber(element, "count", 1.0, kMaxDropCount, count)) return false;
    double level = 0.0;
    if (!GetWholeNumber(element, "level", 0.0, kMaxDropLevel, level)) level = 0.0;
    drop.stack.Clear();
    drop.stack.item = item;
    // A stack on the ground never holds more than the item stacks to.
    const double maxStack = std::max<double>(definition->maxStack, 1.0);
    // A saved 500 of an item that stacks to 99 comes back as 99 and the rest is gone. The limit is
    // at least 1, so a definition with a maxStack of 0 still gives one item.
    drop.stack.count = static_cast<std::uint16_t>(std::min(count, maxStack));
    drop.stack.level = static_cast<std::uint8_t>(level);
    ReadItemStackExtras(element, registry, drop.stack);
    const data::JsonValue* seconds = element.Find("seconds");
    const double left = seconds != nullptr && seconds->kind == data::kJsonNumber ? seconds->number : kDefaultDropSeconds;
    // So 0.2 seconds becomes 1 and 10,000 becomes 7,200: a drop never loads with its time already
    // over.
    drop.seconds = static_cast<float>(std::clamp(left, kMinDropSeconds, kMaxDropSeconds));
    return true;
}

// The `drops` array of a document, or null when it has none.
const data::JsonValue* DropsArray(const data::JsonValue& document)
{
    const data::JsonValue* list = document.Find("drops");
    return list != nullptr && list->kind == data::kJsonArray ? list : nullptr;
}

}  // namespace

std::uint8_t LoadDropsJson(const std::string& worldFolder, const game::ItemRegistry& registry,
                           std::vector<DropRecord>& drops, std::vector<std::string>& problems)
{
    // Cleared before any check, so a missing or damaged file leaves an empty list, not the drops
    // of an earlier load.
    drops.clear();
    const std::string path = WorldFilePath(worldFolder, kDropsFileName);
    if (!WorldFileThere(path)) return kSideFileNone;
    data::JsonValue document;
    std::string error;
    const bool read = LoadJsonFile(path, document, error);
    // The pointer looks into `document`, which therefore has to live until the loop below is done.
    const data::JsonValue* list = read ? DropsArray(document) : nullptr;
    // A file that does not parse and one without the list share this path. The first already has
    // its reason in `error`; the second gets it here.
    if (list == nullptr) {
        if (read)
            error = path + ": falta la lista «drops»";
        SetDamagedWorldFileAside(path, error);
        problems.push_back("drops.json: " + error + "; lo del suelo no se carga");
        return kSideFileFailed;
    }
    int lost = 0;
    for (std::size_t i = 0; i < list->values.size(); ++i) {
        const data::JsonValue& element = list->values[i];
        if (element.kind != data::kJsonObject) continue;
        DropRecord drop;
        if (ReadDrop(element, registry, drop, lost)) drops.push_back(std::move(drop));
    }
    if (lost > 0) problems.push_back("drops.json: " + std::to_string(lost) + " objetos del suelo ya no existen; se pierden");
    return kSideFileLoaded;
}

std::string BuildDropsJson(const std::vector<DropRecord>& drops, const game::ItemRegistry& registry)
{
    data::JsonTextWriter writer;
    data::BeginJsonObject(writer, false);
    data::WriteJsonKeyInteger(writer, "formatVersion", 1);
    WriteMemberKey(writer, "drops");
    data::BeginJsonArray(writer, false);
    for (const DropRecord& drop : drops) {
        // An index past the end of the registry has no name to save, so the drop is left out.
        if (drop.stack.IsEmpty() || drop.stack.item >= registry.Count()) continue;
        data::BeginJsonObject(writer, true);
        // Written as an array in x, y, z order, the only shape ReadDropPosition accepts.
        WriteMemberKey(writer, "position");
        data::BeginJsonArray(writer, true);
        data::WriteJsonFloat(writer, drop.x);
        data::WriteJsonFloat(writer, drop.y);
        data::WriteJsonFloat(writer, drop.z);
        data::EndJsonContainer(writer, ']');
        WriteItemStackMembers(writer, drop.stack, registry);
        data::WriteJsonKeyFloat(writer, "seconds", drop.seconds);
        data::EndJsonContainer(writer, '}');
    }
    data::EndJsonContainer(writer, ']');
    data::EndJsonContainer(writer, '}');
    return std::move(writer.output);
}

bool SaveDropsJson(const std::string& worldFolder, const std::vector<DropRecord>& drops,
                   const game::ItemRegistry& registry, std::vector<std::string>& problems, std::string& error)
{
    const std::string path = WorldFilePath(worldFolder, kDropsFileName);
    if (WorldFileThere(path)) {
        // A damaged file that could not be set aside when it was loaded is tried again
        // here and never written over while the move fails.
        data::JsonValue document;
        std::string readError;
        if (!LoadJsonFile(path, document, readError) || DropsArray(document) == nullptr) {
            // The problem line is added whether or not the move worked. If it failed, the save
            // stops here, because writing would destroy the only copy of the damaged file.
            const bool moved = SetDamagedWorldFileAside(path, readError);
            problems.push_back(readError);
            if (!moved) {
                error = readError;
                return false;
            }
        }
    }
    if (!CreateWorldFolder(worldFolder, error)) return false;
    const std::string text = BuildDropsJson(drops, registry);
    return WriteFileAtomicOrQueue(path, text.data(), text.size(), error);
}
