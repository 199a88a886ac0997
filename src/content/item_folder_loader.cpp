/*
 * Turns the JSON files of a folder into registered items and gathers a text line for each fault.
 * LoadItemDefinitions reads and parses a file, then RegisterFileItems parses and registers its
 * elements one by one and hands each accepted one to ReadDroppedBy. An item needs its index before
 * a block can drop it. Ids and block drops both go to the first claimant, so the order of files
 * and elements settles conflicts. Only a full registry ends the load early.
 */
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_ids.h"
#include "content/file_problem.h"
#include "content/item_registry.h"
#include "core/file_read.h"
#include "core/json_value.h"

namespace game {
namespace {

constexpr std::string_view kUnreadable = "no se pudo leer (¿más de 1 MB?)";
constexpr std::string_view kRegistryFull = "demasiados objetos registrados";

// Fills the drops of the item just registered at `index` from its "droppedBy" list. Only
// an array names blocks; any other value names none.
void ReadDroppedBy(const data::JsonValue& element, const std::string& id, std::uint16_t index,
                   ItemRegistry& registry, std::string_view fileName, std::vector<std::string>& problems)
{
    const data::JsonValue* droppedBy = element.Find("droppedBy");
    if (droppedBy == nullptr || droppedBy->kind != data::kJsonArray) {
        return;
    }
    for (const data::JsonValue& name : droppedBy->values) {
        BlockId block = blocks::kAir;
        // The air test also turns away a name that does resolve, but to air. A bad name costs only
        // its own entry: the item stays registered and the later names are still tried.
        if (name.kind != data::kJsonString || !FindBlockByName(name.text, block) || block == blocks::kAir) {
            problems.push_back(FormatFileProblem(fileName, "'" + id + "': bloque desconocido en 'droppedBy'"));
        } else if (!registry.SetBlockDrop(block, index)) {
            // The block keeps the item that named it first.
            problems.push_back(FormatFileProblem(fileName, "'" + id + "': ese bloque ya suelta otro objeto"));
        }
    }
}

// Reads the items of one parsed file; false when the registry is full and the load ends.
bool RegisterFileItems(const data::JsonValue& root, ItemRegistry& registry, std::string_view fileName,
                       std::vector<std::string>& problems)
{
    // A root that is not an array is viewed as a list of one, so a file may hold a bare item. The
    // span points into `root` without copying. An empty array gives no elements and counts as
    // success.
    const std::span<const data::JsonValue> elements =
        root.kind == data::kJsonArray ? std::span<const data::JsonValue>(root.values.data(), root.values.size())
                                      : std::span<const data::JsonValue>(&root, 1);
    for (const data::JsonValue& element : elements) {
        // Tested before parsing, so a full registry gives one line instead of one for each element
        // left.
        if (registry.Count() >= kMaxItemDefinitions) {
            problems.push_back(FormatFileProblem(fileName, kRegistryFull));
            return false;
        }
        ItemDefinition item;
        std::string message;
        if (!ParseItemDefinition(element, item, message)) {
            problems.push_back(FormatFileProblem(fileName, message));
            continue;
        }
        // The first definition wins across files too. Skipping here also ignores the repeated
        // element's "droppedBy" list.
        if (registry.FindByName(item.id) != kNoItem) {
            problems.push_back(FormatFileProblem(fileName, "'" + item.id + "' ya estaba definido; se ignora"));
            continue;
        }
        // Copied because the next line moves `item` away, while the drop messages still need the
        // id.
        const std::string id = item.id;
        const std::uint16_t index = registry.Register(std::move(item), message);
        if (index == kNoItem) {
            // Not reached after the tests above; kept so a refusal is never silent.
            problems.push_back(FormatFileProblem(fileName, message));
            continue;
        }
        ReadDroppedBy(element, id, index, registry, fileName, problems);
    }
    return true;
}

}  // namespace

void LoadItemDefinitions(ItemRegistry& registry, const std::string& itemsFolder, std::vector<std::string>& problems)
{
    for (const std::string& path : ListFiles(itemsFolder, "*.json")) {
        const std::string_view fileName = ProblemFileName(path);
        std::string text;
        if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
            problems.push_back(FormatFileProblem(fileName, kUnreadable));
            continue;
        }
        data::JsonValue root;
        data::JsonError error;
        if (!data::ParseJson(text, root, error)) {
            std::string line(fileName);
            line += ":" + std::to_string(static_cast<std::uint32_t>(error.line)) + ":" +
                    std::to_string(static_cast<std::uint32_t>(error.column)) + ": " + error.message;
            problems.push_back(std::move(line));
            continue;
        }
        // False means no further item can fit, so the remaining files are not opened. Items
        // registered so far stay.
        if (!RegisterFileItems(root, registry, fileName, problems)) {
            return;
        }
    }
}

}  // namespace game
