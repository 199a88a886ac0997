// Every problem line and error text of players.json and the world's side files, read
// from faulty files by the loaders themselves, has English in the game's own files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "saves/boats_file.h"
#include "saves/crops_file.h"
#include "saves/drops_file.h"
#include "saves/furniture_file.h"
#include "saves/players_file.h"
#include "support/english_expectation.h"
#include "support/temp_folder.h"
#include "support/world_file_fixture.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// Problem lines from several loaders gather in one list, and the test checks them together at the
// end. The registry knows only "cofre", so "farol" and "oro" in the test files are unknown items.
class WorldSideTextsInEnglish : public testing_support::ShippedEnglishTest {
protected:
    TempFolder root;
    std::string world = root.File("mundo");
    game::ItemRegistry registry = testing_support::MakeItemRegistry({{"cofre", 1}});
    std::vector<std::string> lines;

    // Writes each text as the file in turn and runs the loader over it.
    template <class Load>
    void LoadEach(const char* fileName, std::initializer_list<const char*> texts, Load load)
    {
        for (const char* text : texts) {
            // Starts from an empty folder, so nothing that an earlier text left behind can affect
            // this load.
            std::filesystem::remove_all(root.Path() / "mundo");
            ASSERT_TRUE(WriteBytes(root.File(std::string("mundo/") + fileName), text));
            const std::size_t before = lines.size();
            load();
            // The list must grow for each text. Without this, a text that stopped causing a
            // problem would leave nothing to check and the test would still pass.
            EXPECT_GT(lines.size(), before) << fileName << ": " << text;
        }
    }
};

TEST_F(WorldSideTextsInEnglish, LoaderLines)
{
    // An unclosed object, then format versions 1 and 4; each has to produce at least one line.
    LoadEach("players.json", {"{", "{\"formatVersion\": 1}", "{\"formatVersion\": 4, \"players\": {}}"}, [&] {
        PlayerWorldRecord record;
        LoadPlayersJson(world, "Ana", record, lines);
    });
    // Accepts any item and leaves the piece's size alone, so no piece is turned away for lack of a
    // footprint.
    const FurnitureFootprint footprint = [](std::uint16_t, PlacedFurniture&) { return true; };
    // The last text puts several faults in one file: an unknown item, two chests at the same
    // position and unknown contents.
    LoadEach("furniture.json",
             {"{", "[]", "{\"formatVersion\": 3}",
              R"({"furniture": [{"item": "farol", "x": 0, "y": 0, "z": 0}, {"item": "cofre", "x": 1, "y": 0, "z": 0},
                                {"item": "cofre", "x": 1, "y": 0, "z": 0}],
                  "contents": [{"x": 1, "y": 0, "z": 0, "items": [{"slot": 0, "item": "oro", "count": 1}]}],
                  "dormant": [{"x": 1, "y": 0, "z": 0, "entry": {"slot": 3, "item": "cofre", "count": 1}}]})"},
             [&] {
                 // A new store per load keeps pieces from one text from clashing with those of the
                 // next.
                 FurnitureStore store;
                 std::string error;
                 // A failed load gives its reason in error, not in the return value. Adding it to
                 // lines gets it counted by LoadEach and checked for English with the others.
                 if (LoadFurnitureFile(world, registry, footprint, store, lines, error, nullptr) == kSideFileFailed)
                     lines.push_back(error);
             });
    // Knows no crop at all, so "maiz" below is an unknown crop.
    const CropIndexLookup lookup = [](std::string_view) { return -1; };
    LoadEach("crops.json", {"{", "{\"formatVersion\": 2}", R"({"crops": [{"crop": "maiz", "x": 0, "y": 0, "z": 0}]})"},
             [&] {
                 CropRecords crops;
                 std::string error;
                 if (LoadCropsFile(world, lookup, crops, lines, error) == kSideFileFailed) lines.push_back(error);
             });
    // The last text has a boat without a position, one at height 9999 and one carrying an unknown
    // item.
    LoadEach("boats.json",
             {"{", "{\"formatVersion\": 3, \"boats\": []}", "{}",
              R"({"boats": [{"type": "b"}, {"type": "b", "position": [0, 9999, 0]},
                            {"type": "b", "position": [0, 0, 0], "cargo": [{"slot": 0, "item": "oro", "count": 1}]}]})"},
             [&] {
                 std::vector<BoatRecord> boats;
                 LoadBoatsJson(world, registry, boats, lines);
             });
    LoadEach("drops.json", {"{", "{}", R"({"drops": [{"position": [0, 0, 0], "item": "oro", "count": 1}]})"}, [&] {
        std::vector<DropRecord> drops;
        LoadDropsJson(world, registry, drops, lines);
    });
    std::string error;
    FurnitureStore store;
    // These loaders take the text and the name of its source as arguments, so the host's source
    // names can be tested without a file. An array at the top level is the fault in both calls.
    LoadFurnitureJson("[]", kHostFurnitureSource, registry, footprint, store, lines, error, nullptr);
    lines.push_back(error);
    CropRecords crops;
    LoadCropsJson("[]", kHostCropsSource, lookup, crops, lines, error);
    lines.push_back(error);
    // Checked after the last load, so one run reports every line that lacks English.
    for (const std::string& line : lines) ExpectEnglish(line);
}

TEST_F(WorldSideTextsInEnglish, SetAsideFailureLine)
{
    const std::string path = root.File("mundo/drops.json");
    std::string error;
    // The first lambda leaves an unreadable drops.json at the path and the second saves over it.
    // The save must then report in error that the old file could not be set aside. The inner
    // ASSERT returns only from its own lambda.
    ASSERT_TRUE(testing_support::WithSetAsideBlocked(
        path, [&] { ASSERT_TRUE(WriteBytes(path, "{")); },
        [&] { SaveDropsJson(world, {}, registry, lines, error); }));
    ExpectEnglish(error);
}

}  // namespace
