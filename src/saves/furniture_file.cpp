/*
 * Loads and saves a world's placed furniture, the contents of its containers and the positions
 * already looted. Pieces and stacks whose item is unknown are not thrown away: when the caller
 * passes a `dormant` list, their raw JSON is kept there, written back on save and tried again on
 * the next load. Loading fills a fresh store in a fixed order, pieces, contents, dormant stacks
 * and looted positions, because a returning stack needs its chest to be there. Saving goes through
 * the keys in sorted order and skips items the registry does not have.
 */
#include "saves/furniture_file.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/item_registry.h"
#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_writer.h"
#include "saves/item_stack_file.h"
#include "saves/json_members.h"
#include "saves/save_files.h"

namespace {

// 64 MiB, applied only when reading from disk; LoadFurnitureJson does not use it.
constexpr std::uint64_t kFurnitureFileCapBytes = 67108864;
// The highest saved slot a returning stack may claim. It also bounds how far RestoreDormantStack
// can grow a list: to 64 slots at most.
constexpr double kMaxContainerSlot = 63.0;
// What a looted coordinate that is not a number counts as: far outside every range.
constexpr double kNotANumberCoordinate = 1e9;

// Tallies of one load, turned into messages at its end. `dormantStacks` counts only stacks found
// missing in `contents`; those already waiting in the `dormant` section are not counted again.
// Dormant pieces go back into the `furniture` array, so they are counted on every load while their
// item is missing.
struct LoadCounts {
    std::int32_t dormantPieces = 0;
    std::int32_t dormantStacks = 0;
    std::int32_t overlappingPieces = 0;
    std::int32_t restoredStacks = 0;
};

std::uint16_t FindItem(const game::ItemRegistry& registry, const data::JsonValue& object)
{
    const data::JsonValue* item = object.Find("item");
    return registry.FindByName(item != nullptr && item->kind == data::kJsonString ? std::string_view(item->text)
                                                                                  : std::string_view());
}

// Keeps the whole JSON value, so members this code does not know also survive until the next save.
// With a null list the entry is simply dropped.
void KeepDormant(std::vector<DormantEntry>* dormant, std::int32_t x, std::int32_t y, std::int32_t z,
                 const data::JsonValue& entry, bool isFurniture)
{
    if (dormant == nullptr) return;
    DormantEntry kept;
    kept.x = x;
    kept.y = y;
    kept.z = z;
    kept.entry = entry;
    kept.isFurniture = isFurniture;
    dormant->push_back(std::move(kept));
}

void ReadPieces(const data::JsonValue& list, const game::ItemRegistry& registry, const FurnitureFootprint& footprint,
                FurnitureStore& store, LoadCounts& counts, std::vector<DormantEntry>* dormant)
{
    for (std::size_t i = 0; i < list.values.size(); ++i) {
        const data::JsonValue& element = list.values[i];
        if (element.kind != data::kJsonObject) continue;
        PlacedFurniture piece;
        // Without a valid position the element is skipped and not kept as dormant either.
        if (!ReadSavedBlockPosition(element, piece.x, piece.y, piece.z)) continue;
        double facing = 0.0;
        // Anything but a whole number from 0 to 3 reads as facing 0.
        piece.facing = GetWholeNumber(element, "facing", 0.0, 3.0, facing) ? static_cast<std::uint8_t>(facing) : 0;
        piece.item = FindItem(registry, element);
        // A piece counts as known only when the registry finds its item and the footprint callback
        // accepts it. With no callback bound, every piece goes dormant.
        if (piece.item != game::kNoItem && footprint && footprint(piece.item, piece)) {
            const data::JsonValue* open = element.Find("open");
            piece.open = open != nullptr && open->kind == data::kJsonBool && open->boolean ? 1 : 0;
            // Files written before the mark have none: their pieces read as placed by a player.
            const data::JsonValue* generated = element.Find("generated");
            piece.generated = generated != nullptr && generated->kind == data::kJsonBool && generated->boolean ? 1 : 0;
            // A piece the store refuses is counted but not kept as dormant, so the next save no
            // longer has it.
            if (!AddPlacedFurniture(store, piece)) ++counts.overlappingPieces;
            continue;
        }
        ++counts.dormantPieces;
        // The full element is kept, facing and flags included, so the piece can return just as it
        // was saved.
        KeepDormant(dormant, piece.x, piece.y, piece.z, element, true);
    }
}

void ReadContents(const data::JsonValue& list, const game::ItemRegistry& registry, FurnitureStore& store,
                  LoadCounts& counts, std::vector<DormantEntry>* dormant)
{
    for (std::size_t i = 0; i < list.values.size(); ++i) {
        const data::JsonValue& element = list.values[i];
        if (element.kind != data::kJsonObject) continue;
        const data::JsonValue* items = element.Find("items");
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t z = 0;
        // Contents are read even where no piece stands: nothing here checks that the position has
        // furniture.
        if (items == nullptr || items->kind != data::kJsonArray || !ReadSavedBlockPosition(element, x, y, z)) continue;
        ContainerSlotList<game::ItemStack> slots;
        std::vector<data::JsonValue> kept;
        int missing = 0;
        // Stacks with unknown items are counted in `missing`. They are collected in `kept` only
        // when the caller has a dormant list to receive them.
        ReadItemStackSlots(*items, registry, slots, missing, dormant != nullptr ? &kept : nullptr);
        counts.dormantStacks += missing;
        // Each stack is kept with its chest's position, because its own entry does not say which
        // chest it came from.
        for (const data::JsonValue& entry : kept) KeepDormant(dormant, x, y, z, entry, false);
        if (!slots.empty()) SetContainerSlots(store.containers, MakeBlockPosKey(x, y, z), slots);
    }
}

// The slot a returning stack goes to in `slots`: its saved slot when free (or past the
// end), else the first empty one; -1 when there is none.
int ChooseReturnSlot(const data::JsonValue& entry, const ContainerSlotList<game::ItemStack>& slots)
{
    double saved = 0.0;
    if (GetWholeNumber(entry, "slot", 0.0, kMaxContainerSlot, saved)) {
        const std::size_t slot = static_cast<std::size_t>(saved);
        // A slot past the end is returned as it is, and the caller grows the list. With 10 slots,
        // a saved slot of 12 gives 12; a saved slot of 3 that is taken falls through to the first
        // empty one.
        if (slot >= slots.size() || IsEmptyStack(slots[slot])) return static_cast<int>(slot);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (IsEmptyStack(slots[i])) return static_cast<int>(i);
    }
    return -1;
}

// Puts a dormant stack whose item is known again into the chest at its position.
bool RestoreDormantStack(const data::JsonValue& entry, const game::ItemRegistry& registry, FurnitureStore& store,
                         std::int32_t x, std::int32_t y, std::int32_t z)
{
    game::ItemStack stack;
    // False here mostly means that the item is still unknown; the caller then keeps the entry for
    // another load.
    if (!ReadItemStack(entry, registry, stack)) return false;
    const BlockPosKey key = MakeBlockPosKey(x, y, z);
    ContainerSlotList<game::ItemStack>* existing = FindContainer(store.containers, key);
    // Either a container record or a piece at this position is enough. An empty chest has no
    // record, so the piece alone must allow the return.
    if (existing == nullptr && FindPieceAt(store.pieces, x, y, z) == nullptr) return false;
    // The work is done on a copy that goes back through SetContainerSlots, so giving up for lack
    // of a slot leaves the store unchanged.
    ContainerSlotList<game::ItemStack> slots = existing != nullptr ? *existing : ContainerSlotList<game::ItemStack>();
    const int slot = ChooseReturnSlot(entry, slots);
    if (slot < 0) return false;
    // Slot 12 in a list of 10 grows it to 13; the slots in between are empty.
    if (slots.size() <= static_cast<std::size_t>(slot)) slots.resize(static_cast<std::size_t>(slot) + 1);
    slots[static_cast<std::size_t>(slot)] = std::move(stack);
    SetContainerSlots(store.containers, key, slots);
    return true;
}

// Tries to return each waiting stack to its chest. One that cannot return, because its item is
// still unknown, its chest is gone or no slot is free, goes back to `dormant` and so into the next
// save.
void ReadDormantStacks(const data::JsonValue& list, const game::ItemRegistry& registry, FurnitureStore& store,
                       LoadCounts& counts, std::vector<DormantEntry>* dormant)
{
    for (std::size_t i = 0; i < list.values.size(); ++i) {
        const data::JsonValue& element = list.values[i];
        if (element.kind != data::kJsonObject) continue;
        const data::JsonValue* entry = element.Find("entry");
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t z = 0;
        if (entry == nullptr || entry->kind != data::kJsonObject || !ReadSavedBlockPosition(element, x, y, z)) continue;
        if (RestoreDormantStack(*entry, registry, store, x, y, z)) {
            ++counts.restoredStacks;
        } else {
            KeepDormant(dormant, x, y, z, *entry, false);
        }
    }
}

// A looted coordinate: a number cut toward zero, anything else far out of range.
double LootedCoordinate(const data::JsonValue& value)
{
    // Cut, not rounded down: -3.7 gives -3.
    return value.kind == data::kJsonNumber ? std::trunc(value.number) : kNotANumberCoordinate;
}

void ReadLooted(const data::JsonValue& list, FurnitureStore& store)
{
    for (std::size_t i = 0; i < list.values.size(); ++i) {
        const data::JsonValue& element = list.values[i];
        if (element.kind != data::kJsonArray || element.values.size() != 3) continue;
        const double x = LootedCoordinate(element.values[0]);
        const double y = LootedCoordinate(element.values[1]);
        const double z = LootedCoordinate(element.values[2]);
        // Each test asks for "not within range", so NaN, which fails every comparison, is skipped
        // as well. This has to come before the casts below, since casting a double that does not
        // fit a 32-bit integer is undefined.
        if (!(std::fabs(x) <= kMaxSavedBlockXZ) || !(std::fabs(z) <= kMaxSavedBlockXZ) || !(y >= kMinSavedBlockY) ||
            !(y <= kMaxSavedBlockY)) {
            continue;
        }
        // The set folds repeated positions into one.
        store.looted.insert(MakeBlockPosKey(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                                            static_cast<std::int32_t>(z)));
    }
}

// Null for a missing key and for a value of another kind alike, so the loader treats every section
// as optional.
const data::JsonValue* FindArray(const data::JsonValue& document, std::string_view key)
{
    const data::JsonValue* value = document.Find(key);
    return value != nullptr && value->kind == data::kJsonArray ? value : nullptr;
}

void ReportCounts(const LoadCounts& counts, std::vector<std::string>& problems)
{
    if (counts.dormantPieces > 0) {
        problems.push_back("Muebles: " + std::to_string(counts.dormantPieces) +
                           " ya no existen en los mods; se guardan aparte y vuelven si vuelve su mod (sus celdas "
                           "quedan como bloques vacíos: si se pican, el mueble se olvida)");
    }
    if (counts.dormantStacks > 0) {
        problems.push_back("Cofres: " + std::to_string(counts.dormantStacks) +
                           " pilas de objetos que ya no existen en los mods se guardan aparte: vuelven si vuelve su mod");
    }
    if (counts.overlappingPieces > 0) {
        problems.push_back("Muebles: " + std::to_string(counts.overlappingPieces) + " solapados con otro; se han saltado");
    }
}

// The shared end of both loaders. After the version check nothing can fail, and `store` is
// replaced only at the end. `dormant` is different: entries are appended to it as they are found
// and it is never cleared here, so the caller should pass an empty list.
std::uint8_t LoadFurnitureDocument(const data::JsonValue& document, const std::string& source,
                                   const game::ItemRegistry& registry, const FurnitureFootprint& footprint,
                                   FurnitureStore& store, std::vector<std::string>& problems, std::string& error,
                                   std::vector<DormantEntry>* dormant)
{
    if (CheckFormatVersion(document, kFurnitureFormatVersion, error, source)) return kSideFileFailed;
    FurnitureStore loaded;
    LoadCounts counts;
    if (const data::JsonValue* list = FindArray(document, "furniture")) {
        ReadPieces(*list, registry, footprint, loaded, counts, dormant);
    }
    if (const data::JsonValue* list = FindArray(document, "contents")) {
        ReadContents(*list, registry, loaded, counts, dormant);
    }
    // Must follow the two sections above: RestoreDormantStack looks for the chest among the pieces
    // and containers loaded so far, and needs the filled slots to find a free one.
    if (const data::JsonValue* list = FindArray(document, "dormant")) {
        ReadDormantStacks(*list, registry, loaded, counts, dormant);
        if (counts.restoredStacks > 0) {
            problems.push_back("Cofres: " + std::to_string(counts.restoredStacks) +
                               " pilas de un mod que ha vuelto están otra vez en su cofre");
        }
    }
    if (const data::JsonValue* list = FindArray(document, "looted")) ReadLooted(*list, loaded);
    ReportCounts(counts, problems);
    store = std::move(loaded);
    return kSideFileLoaded;
}

// Keys in ascending order, so that saving the same furniture twice writes the same text.
template <class Map>
std::vector<BlockPosKey> SortedKeys(const Map& map)
{
    std::vector<BlockPosKey> keys;
    keys.reserve(map.size());
    for (const auto& [key, value] : map) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The set needs its own overload because its elements are the keys themselves, not pairs.
std::vector<BlockPosKey> SortedKeys(const std::unordered_set<BlockPosKey, Fnv1aKeyHash>& set)
{
    std::vector<BlockPosKey> keys(set.begin(), set.end());
    std::sort(keys.begin(), keys.end());
    return keys;
}

void WritePosition(data::JsonTextWriter& writer, const Vector3i& position)
{
    data::WriteJsonKeyInteger(writer, "x", position.x);
    data::WriteJsonKeyInteger(writer, "y", position.y);
    data::WriteJsonKeyInteger(writer, "z", position.z);
}

// Guards the registry lookups while writing: WritePieces reads the id straight from the result of
// Get, without a null check.
bool InRegistry(const game::ItemRegistry& registry, std::uint16_t item)
{
    return item != game::kNoItem && item < registry.Count();
}

void WritePieces(data::JsonTextWriter& writer, const PieceStore& pieces, const game::ItemRegistry& registry,
                 const std::vector<DormantEntry>* dormant)
{
    WriteMemberKey(writer, "furniture");
    data::BeginJsonArray(writer, false);
    for (BlockPosKey key : SortedKeys(pieces.pieces)) {
        const PlacedFurniture& piece = pieces.pieces.at(key);
        if (!InRegistry(registry, piece.item)) continue;
        data::BeginJsonObject(writer, true);
        WriteMemberText(writer, "item", registry.Get(piece.item)->id);
        WritePosition(writer, {piece.x, piece.y, piece.z});
        // The mask keeps the value within the 0 to 3 that ReadPieces accepts; a 5 would be written
        // as 1.
        data::WriteJsonKeyInteger(writer, "facing", piece.facing & 3);
        // A piece is open if its own flag or the set of open pieces says so. The two flags are
        // written only when true, since the reader takes a missing one as false.
        if (piece.open != 0 || pieces.openPieces.count(key) != 0) data::WriteJsonKeyBool(writer, "open", true);
        if (piece.generated != 0) data::WriteJsonKeyBool(writer, "generated", true);
        data::EndJsonContainer(writer, '}');
    }
    if (dormant != nullptr) {
        // Dormant pieces go back into the same array in their raw form, so the next load tries
        // them like any other piece and needs no restoring step.
        for (const DormantEntry& entry : *dormant) {
            if (entry.isFurniture) WriteJsonValue(writer, entry.entry);
        }
    }
    data::EndJsonContainer(writer, ']');
}

void WriteContents(data::JsonTextWriter& writer, const FurnitureStore& store, const game::ItemRegistry& registry)
{
    WriteMemberKey(writer, "contents");
    data::BeginJsonArray(writer, false);
    for (BlockPosKey key : SortedKeys(store.containers)) {
        const ContainerSlotList<game::ItemStack>& slots = store.containers.at(key);
        // A container with nothing but empty slots gets no entry. The test ignores the registry,
        // so one holding only unregistered items is still written, with an empty `items` list.
        if (std::none_of(slots.begin(), slots.end(), [](const game::ItemStack& s) { return !IsEmptyStack(s); })) {
            continue;
        }
        data::BeginJsonObject(writer, false);
        WritePosition(writer, DecodeBlockPosKey(key));
        WriteMemberKey(writer, "items");
        data::BeginJsonArray(writer, false);
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            const game::ItemStack& stack = slots[slot];
            if (IsEmptyStack(stack) || !InRegistry(registry, stack.item)) continue;
            // The slot number goes with the stack, so skipped slots leave no shift: stacks in
            // slots 0 and 5 return to 0 and 5.
            WriteItemStackSlot(writer, slot, stack, registry);
        }
        data::EndJsonContainer(writer, ']');
        data::EndJsonContainer(writer, '}');
    }
    data::EndJsonContainer(writer, ']');
}

// Wraps each raw stack entry in an object with its chest's position, the shape ReadDormantStacks
// expects. Furniture entries are passed over because WritePieces has written them.
void WriteDormantStacks(data::JsonTextWriter& writer, const std::vector<DormantEntry>& dormant)
{
    WriteMemberKey(writer, "dormant");
    data::BeginJsonArray(writer, false);
    for (const DormantEntry& entry : dormant) {
        if (entry.isFurniture) continue;
        data::BeginJsonObject(writer, true);
        WritePosition(writer, {entry.x, entry.y, entry.z});
        WriteMemberKey(writer, "entry");
        WriteJsonValue(writer, entry.entry);
        data::EndJsonContainer(writer, '}');
    }
    data::EndJsonContainer(writer, ']');
}

// Each position is a bare array of three numbers, the only form ReadLooted accepts.
void WriteLooted(data::JsonTextWriter& writer, const FurnitureStore& store)
{
    WriteMemberKey(writer, "looted");
    data::BeginJsonArray(writer, false);
    for (BlockPosKey key : SortedKeys(store.looted)) {
        const Vector3i position = DecodeBlockPosKey(key);
        data::BeginJsonArray(writer, true);
        data::WriteJsonInteger(writer, position.x);
        data::WriteJsonInteger(writer, position.y);
        data::WriteJsonInteger(writer, position.z);
        data::EndJsonContainer(writer, ']');
    }
    data::EndJsonContainer(writer, ']');
}

}  // namespace

bool AddPlacedFurniture(FurnitureStore& store, const PlacedFurniture& piece)
{
    // False means the piece was not placed; ReadPieces counts that as an overlap.
    return store.pieces.Place(piece);
}

std::uint8_t LoadFurnitureJson(const std::string& text, const std::string& source,
                               const game::ItemRegistry& registry, const FurnitureFootprint& footprint,
                               FurnitureStore& store, std::vector<std::string>& problems, std::string& error,
                               std::vector<DormantEntry>* dormant)
{
    data::JsonValue document;
    if (!ParseWorldFileText(text, source, document, error)) return kSideFileFailed;
    return LoadFurnitureDocument(document, source, registry, footprint, store, problems, error, dormant);
}

std::uint8_t LoadFurnitureFile(const std::string& worldFolder, const game::ItemRegistry& registry,
                               const FurnitureFootprint& footprint, FurnitureStore& store,
                               std::vector<std::string>& problems, std::string& error,
                               std::vector<DormantEntry>* dormant)
{
    const std::string path = WorldFilePath(worldFolder, kFurnitureFileName);
    if (!WorldFileThere(path)) return kSideFileNone;
    data::JsonValue document;
    // Nothing has been added to `store` or `dormant` at this point, so an unreadable file leaves
    // both as they were.
    if (!ReadWorldFileOrSetAside(path, kFurnitureFileCapBytes, document, error)) return kSideFileFailed;
    return LoadFurnitureDocument(document, path, registry, footprint, store, problems, error, dormant);
}

std::string SaveFurnitureJson(const FurnitureStore& store, const game::ItemRegistry& registry,
                              const std::vector<DormantEntry>* dormant)
{
    return SaveFurnitureJson(store.pieces, store, registry, dormant);
}

// Pieces come from `pieces` alone and `store.pieces` is ignored, while containers and looted
// positions come from `store`. A caller can therefore save a separate set of pieces with the same
// store.
std::string SaveFurnitureJson(const PieceStore& pieces, const FurnitureStore& store,
                              const game::ItemRegistry& registry, const std::vector<DormantEntry>* dormant)
{
    data::JsonTextWriter writer;
    data::BeginJsonObject(writer, false);
    data::WriteJsonKeyInteger(writer, "formatVersion", kFurnitureFormatVersion);
    WritePieces(writer, pieces, registry, dormant);
    WriteContents(writer, store, registry);
    // The section is left out when nothing is dormant; the loader takes its absence as an empty
    // list.
    if (dormant != nullptr && !dormant->empty()) WriteDormantStacks(writer, *dormant);
    WriteLooted(writer, store);
    data::EndJsonContainer(writer, '}');
    return std::move(writer.output);
}

bool SaveFurnitureFile(const std::string& worldFolder, const FurnitureStore& store,
                       const game::ItemRegistry& registry, std::string& error,
                       const std::vector<DormantEntry>* dormant)
{
    return SaveFurnitureFile(worldFolder, store.pieces, store, registry, error, dormant);
}

bool SaveFurnitureFile(const std::string& worldFolder, const PieceStore& pieces, const FurnitureStore& store,
                       const game::ItemRegistry& registry, std::string& error,
                       const std::vector<DormantEntry>* dormant)
{
    const std::string path = WorldFilePath(worldFolder, kFurnitureFileName);
    // Dormant entries count as something to keep: a world whose only furniture has unknown items
    // must still be written, or those pieces would be lost.
    const bool nothingToKeep = pieces.pieces.empty() && store.containers.empty() && store.looted.empty() &&
                               (dormant == nullptr || dormant->empty());
    // With a file already there, even an empty world is written, so that removed furniture does
    // not return on the next load.
    if (nothingToKeep && !FileExists(path)) return true;
    if (!CreateWorldFolder(worldFolder, error)) return false;
    const std::string text = SaveFurnitureJson(pieces, store, registry, dormant);
    return WriteFileAtomicOrQueue(path, text.data(), text.size(), error);
}
