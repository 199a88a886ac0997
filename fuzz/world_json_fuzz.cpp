// Input: one byte that picks a JSON file of a world folder (world.json, players.json,
// boats.json, drops.json, crops.json or furniture.json), then that file's bytes. The file is
// put in an empty world folder and read by the loader the game opens a world with, against
// the game's own items, furniture and crops. The loader must never crash and must say why
// it refused a file; what it read is saved by the game's writer, read again and saved
// again, and the two saves must be the same text: nothing read is lost or changed by a
// save.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/farming.h"
#include "content/furniture_catalog.h"
#include "content/item_registry.h"
#include "core/file_read.h"
#include "saves/boats_file.h"
#include "saves/crops_file.h"
#include "saves/drops_file.h"
#include "saves/furniture_file.h"
#include "saves/players_file.h"
#include "saves/world_info.h"
#include "scratch_folder.h"
#include "shipped_content.h"

namespace {

using fuzzing::Check;
using fuzzing::Scratch;
using fuzzing::Shipped;

// Both rounds of the players check use this one name, so the second load looks for the record that
// the first store wrote.
constexpr char kHero[] = "Héroe";

// Both texts are built from the time stamp held in the info they save, never from the clock; a
// fresh time would make the comparison fail though nothing was lost.
void CheckWorldJson(const std::string& world)
{
    WorldInfo info;
    std::string error;
    const int result = LoadWorldJson(world, info, error);
    // The input was written to this folder just before, so 0 is not accepted; 2 is a refusal and
    // must bring a reason, and the reread below has to give exactly 1.
    Check(result != 0);
    if (result == 2) {
        Check(!error.empty());
        return;
    }
    const std::string saved = WorldJsonText(info, info.lastSaved, 0);
    Scratch().Write("world.json", saved);
    WorldInfo again;
    Check(LoadWorldJson(world, again, error) == 1);
    Check(WorldJsonText(again, again.lastSaved, 0) == saved);
}

// The save stores this hero's record and keeps every other member of the file.
void CheckPlayersJson(const std::string& world)
{
    PlayerWorldRecord record;
    std::vector<std::string> problems;
    // Any result but a record read swaps in a default record, so nothing half filled reaches the
    // store, and a file that lacks this hero still goes through the saving half of the check.
    if (LoadPlayersJson(world, kHero, record, problems) != kPlayerRecordRead) record = PlayerWorldRecord{};
    std::string error;
    if (!StorePlayerRecord(world, kHero, record, problems, error)) {
        Check(!error.empty());
        return;
    }
    // The store writes the file itself, so its text is taken from disk here, before the second
    // store replaces it.
    const std::string saved = Scratch().Read(kPlayersFileName);
    PlayerWorldRecord again;
    Check(LoadPlayersJson(world, kHero, again, problems) == kPlayerRecordRead);
    // This store goes over a file that already holds the hero's record, so it also proves that
    // storing the same record twice changes nothing.
    Check(StorePlayerRecord(world, kHero, again, problems, error));
    Check(Scratch().Read(kPlayersFileName) == saved);
}

void CheckBoatsJson(const std::string& world)
{
    const game::ItemRegistry& items = Shipped().items;
    std::vector<BoatRecord> boats;
    std::vector<std::string> problems;
    if (LoadBoatsJson(world, items, boats, problems) != kSideFileLoaded) return;
    std::string error;
    Check(SaveBoatsJson(world, boats, items, error));
    const std::string saved = Scratch().Read(kBoatsFileName);
    std::vector<BoatRecord> again;
    Check(LoadBoatsJson(world, items, again, problems) == kSideFileLoaded);
    // The second text is only built in memory. Comparing it with the file on disk also checks that
    // the saver writes exactly what the builder returns.
    Check(BuildBoatsJson(again, items) == saved);
}

void CheckDropsJson(const std::string& world)
{
    const game::ItemRegistry& items = Shipped().items;
    std::vector<DropRecord> drops;
    std::vector<std::string> problems;
    if (LoadDropsJson(world, items, drops, problems) != kSideFileLoaded) return;
    std::string error;
    // The same problems list goes through both loads and the save and is never checked, so
    // messages about single drops do not fail the input.
    Check(SaveDropsJson(world, drops, items, problems, error));
    const std::string saved = Scratch().Read(kDropsFileName);
    std::vector<DropRecord> again;
    Check(LoadDropsJson(world, items, again, problems) == kSideFileLoaded);
    Check(BuildDropsJson(again, items) == saved);
}

// Equal sizes plus every key of a found in b prove that the key sets match. With keys 1, 2 in a
// and 1, 2, 3 in b, the loop alone would miss the 3. Values must be exactly equal, with no
// tolerance for growth.
bool SameCrops(const CropRecords& a, const CropRecords& b)
{
    if (a.size() != b.size()) return false;
    for (const auto& [key, record] : a) {
        const auto found = b.find(key);
        if (found == b.end() || found->second.crop != record.crop || found->second.growth != record.growth ||
            found->second.lastUpdate != record.lastUpdate) {
            return false;
        }
    }
    return true;
}

void CheckCropsJson(const std::string& world)
{
    const game::CropBook& book = Shipped().farming;
    // Turns a crop id from the file into its index in the shipped book. The save is given that
    // same book, so ids and indices agree in both directions. The captured reference stays valid
    // because Shipped() returns a static object.
    const CropIndexLookup lookup = [&book](std::string_view id) { return game::CropIndexOf(book, id); };
    CropRecords crops;
    std::vector<std::string> problems;
    std::string error;
    const std::uint8_t result = LoadCropsFile(world, lookup, crops, problems, error);
    Check(result != kSideFileNone);
    if (result == kSideFileFailed) {
        Check(!error.empty() && crops.empty());
        return;
    }
    Check(SaveCropsFile(world, crops, book, error));
    CropRecords again;
    Check(LoadCropsFile(world, lookup, again, problems, error) == kSideFileLoaded);
    // Crops are compared as records, not as text, so the order in which they were written does not
    // matter.
    Check(SameCrops(again, crops));
}

void CheckFurnitureJson(const std::string& world)
{
    const game::ItemRegistry& items = Shipped().items;
    const game::FurnitureCatalog& catalog = Shipped().furniture;
    const FurnitureFootprint footprint = [&catalog](std::uint16_t item, PlacedFurniture& piece) {
        return game::CopyFurnitureFootprint(catalog, item, piece);
    };
    FurnitureStore store;
    std::vector<DormantEntry> dormant;
    std::vector<std::string> problems;
    std::string error;
    // The load fills both the store and the dormant list, and both must go to the save. Each round
    // keeps its own pair, so the last comparison covers the dormant entries as well as the placed
    // pieces.
    const std::uint8_t result = LoadFurnitureFile(world, items, footprint, store, problems, error, &dormant);
    Check(result != kSideFileNone);
    if (result == kSideFileFailed) {
        Check(!error.empty());
        return;
    }
    Check(SaveFurnitureFile(world, store, items, error, &dormant));
    const std::string saved = Scratch().Read(kFurnitureFileName);
    FurnitureStore again;
    std::vector<DormantEntry> dormantAgain;
    Check(LoadFurnitureFile(world, items, footprint, again, problems, error, &dormantAgain) == kSideFileLoaded);
    Check(SaveFurnitureJson(again, items, &dormantAgain) == saved);
}

// Ties the name the input is written under to the check that loads it. With a wrong pairing the
// loader would find no file, and the checks that rule out that result would abort.
struct SideFile {
    const char* name;
    void (*check)(const std::string& world);
};

// The order is part of the input format: the first byte picks an entry here, so moving or
// inserting one can make saved inputs test another file.
constexpr SideFile kSideFiles[] = {
    {"world.json", CheckWorldJson},       {kPlayersFileName, CheckPlayersJson},
    {kBoatsFileName, CheckBoatsJson},     {kDropsFileName, CheckDropsJson},
    {kCropsFileName, CheckCropsJson},     {kFurnitureFileName, CheckFurnitureJson},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The picker receives the data without its size, so an empty input has to leave before its
    // first byte is needed.
    if (size == 0) return 0;
    const SideFile& file = fuzzing::PickedKind(kSideFiles, data);
    // The reset comes before the write, since the checks save into this same folder and a later
    // input must not meet their files.
    const std::string world = Scratch().Reset();
    Scratch().Write(file.name, fuzzing::FileBytes(data, size));
    file.check(world);
    return 0;
}
