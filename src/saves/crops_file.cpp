/*
 * Turns a world's planted crops into the text of crops.json and back. In memory a crop is an
 * index, in the file it is an id text, so the caller passes a lookup for each direction. Loading
 * from a file and loading from a text both end in LoadCropsDocument, which fills a fresh map and
 * hands it over only at the end, so a failed load leaves the caller's crops as they were.
 * Malformed entries are skipped silently, while unknown crops are counted and reported in one
 * line.
 */
#include "saves/crops_file.h"

#include <cmath>
#include <utility>

#include "content/farming.h"
#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_writer.h"
#include "saves/json_members.h"
#include "saves/save_files.h"

namespace {

// 64 MiB. Only the file path is held to this limit; LoadCropsJson does not use it.
constexpr std::uint64_t kCropsFileCapBytes = 67108864;
// Just under 2^53, so a double holds every whole number up to it exactly and the cast to a 64-bit
// integer cannot overflow.
constexpr double kMaxLastUpdateSeconds = 9e15;

// Growth in minutes, 0 for anything unusable. The test is written as "not above zero" so that NaN
// fails it too, and a number too large for a float, such as 1e300, also ends as 0.
float ReadGrowth(const data::JsonValue& object)
{
    const data::JsonValue* growth = object.Find("growth");
    if (growth == nullptr || growth->kind != data::kJsonNumber || !(growth->number > 0.0)) return 0.0f;
    const float minutes = static_cast<float>(growth->number);
    return std::isfinite(minutes) ? minutes : 0.0f;
}

std::uint8_t LoadCropsDocument(const data::JsonValue& document, const std::string& source,
                               const CropIndexLookup& lookup, CropRecords& crops, std::vector<std::string>& problems,
                               std::string& error)
{
    // A true result means the version was refused, with the reason in `error`.
    if (CheckFormatVersion(document, kCropsFormatVersion, error, source)) return kSideFileFailed;
    CropRecords loaded;
    std::int32_t removed = 0;
    const data::JsonValue* list = document.Find("crops");
    // A missing list, or one that is not an array, counts as empty: the load still succeeds and
    // leaves no crops.
    const std::size_t count = list != nullptr && list->kind == data::kJsonArray ? list->values.size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const data::JsonValue& element = list->values[i];
        if (element.kind != data::kJsonObject) continue;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t z = 0;
        if (!ReadSavedBlockPosition(element, x, y, z)) continue;
        CropRecord record;
        double lastUpdate = 0.0;
        // A missing or out-of-range time stamp does not cost the plant; the record keeps its
        // default.
        if (GetWholeNumber(element, "lastUpdate", 0.0, kMaxLastUpdateSeconds, lastUpdate)) {
            record.lastUpdate = static_cast<std::int64_t>(lastUpdate);
        }
        const data::JsonValue* crop = element.Find("crop");
        const std::string_view id = crop != nullptr && crop->kind == data::kJsonString ? std::string_view(crop->text)
                                                                                       : std::string_view();
        // An entry without a crop text is looked up as an empty id. With no lookup bound, every
        // entry that gets this far counts as removed.
        const std::int32_t index = lookup ? lookup(id) : -1;
        if (index < 0) {
            ++removed;
            continue;
        }
        record.crop = static_cast<std::uint16_t>(index);
        record.growth = ReadGrowth(element);
        // Two entries for the same block leave only the later one.
        loaded[MakeBlockPosKey(x, y, z)] = record;
    }
    if (removed > 0) {
        problems.push_back("Cultivos: " + std::to_string(removed) + " plantas de cultivos que ya no existen se han quitado");
    }
    crops = std::move(loaded);
    return kSideFileLoaded;
}

}  // namespace

std::uint8_t LoadCropsJson(const std::string& text, const std::string& source, const CropIndexLookup& lookup,
                           CropRecords& crops, std::vector<std::string>& problems, std::string& error)
{
    data::JsonValue document;
    if (!ParseWorldFileText(text, source, document, error)) return kSideFileFailed;
    return LoadCropsDocument(document, source, lookup, crops, problems, error);
}

std::uint8_t LoadCropsFile(const std::string& worldFolder, const CropIndexLookup& lookup, CropRecords& crops,
                           std::vector<std::string>& problems, std::string& error)
{
    const std::string path = WorldFilePath(worldFolder, kCropsFileName);
    if (!WorldFileThere(path)) return kSideFileNone;
    data::JsonValue document;
    if (!ReadWorldFileOrSetAside(path, kCropsFileCapBytes, document, error)) return kSideFileFailed;
    return LoadCropsDocument(document, path, lookup, crops, problems, error);
}

std::string SaveCropsJson(const CropRecords& crops, const CropNameLookup& nameOf)
{
    data::JsonTextWriter writer;
    data::BeginJsonObject(writer, false);
    data::WriteJsonKeyInteger(writer, "formatVersion", kCropsFormatVersion);
    WriteMemberKey(writer, "crops");
    data::BeginJsonArray(writer, false);
    for (const auto& [key, record] : crops) {
        // Without a name the entry could not be matched on the next load, so it is not written.
        const std::string name(nameOf ? nameOf(static_cast<std::uint16_t>(record.crop & 0xFFFFu)) : std::string_view());
        if (name.empty()) continue;
        const Vector3i position = DecodeBlockPosKey(key);
        data::BeginJsonObject(writer, true);
        WriteMemberText(writer, "crop", name);
        data::WriteJsonKeyInteger(writer, "x", position.x);
        data::WriteJsonKeyInteger(writer, "y", position.y);
        data::WriteJsonKeyInteger(writer, "z", position.z);
        data::WriteJsonKeyFloat(writer, "growth", record.growth);
        data::WriteJsonKeyInteger(writer, "lastUpdate", record.lastUpdate);
        data::EndJsonContainer(writer, '}');
    }
    data::EndJsonContainer(writer, ']');
    data::EndJsonContainer(writer, '}');
    // The text is a member of the writer, so without the move the return would copy it.
    return std::move(writer.output);
}

bool SaveCropsFile(const std::string& worldFolder, const CropRecords& crops, const game::CropBook& book,
                   std::string& error)
{
    const std::string path = WorldFilePath(worldFolder, kCropsFileName);
    // An empty map still goes on when a file exists; otherwise the crops of the old file would
    // come back on the next load.
    if (crops.empty() && !FileExists(path)) return true;
    if (!CreateWorldFolder(worldFolder, error)) return false;
    // The views returned here point into the book's own ids, so the book must stay unchanged until
    // the text is built.
    const CropNameLookup nameOf = [&book](std::uint16_t index) {
        return index < book.crops.size() ? std::string_view(book.crops[index].id) : std::string_view();
    };
    const std::string text = SaveCropsJson(crops, nameOf);
    return WriteFileAtomicOrQueue(path, text.data(), text.size(), error);
}
