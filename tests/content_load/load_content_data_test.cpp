/*
 * Loads whole data folders through LoadContentData and checks the records it fills, the problem
 * lines it gathers and the area attached to each line. The tests build a small folder with chosen
 * mistakes, load it, and pick out the lines of one source by their prefix. Problems and areas are
 * two parallel lists, so several tests also compare their lengths. The last test uses the shipped
 * data, checks that loading leaves it untouched, and runs the first content steps on their own to
 * compare them with the full load.
 */
#include "content_load/load_content_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content_load/content_steps.h"
#include "models/races/skin_package.h"
#include "models/vox_file.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

constexpr const char* kNoRaces = "mods/races: no hay ninguna raza válida; los jugadores no se dibujarán";

// Matches the complete line, not a part of it, so a change of wording makes the check fail.
bool HasProblem(const ContentSet& content, std::string_view line)
{
    return std::find(content.problems.begin(), content.problems.end(), line) != content.problems.end();
}

// The problems that begin with a prefix, each with its area.
std::vector<std::pair<std::string, std::string>> ProblemsStartingWith(const ContentSet& content,
                                                                      std::string_view prefix)
{
    // Pairs the two lists by index, which relies on problemAreas having an entry for every problem
    // at the same position. The result keeps the order in which the problems were reported, and
    // duplicates stay.
    std::vector<std::pair<std::string, std::string>> found;
    for (std::size_t i = 0; i < content.problems.size(); ++i)
        if (content.problems[i].starts_with(prefix))
            found.emplace_back(content.problems[i], content.problemAreas[i]);
    return found;
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> TreeOf(const std::filesystem::path& folder)
{
    // A map sorts by path, so two snapshots compare equal whatever order the directory iterator
    // returned. Comparing them reveals added, removed and rewritten files alike.
    std::map<std::string, std::string> tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            tree[entry.path().string()] = testing_support::ReadBytes(entry.path());
    return tree;
}

// With nothing to load, the missing races must still be told exactly once, and the load must hand
// back a usable set with empty lists.
TEST(LoadContentData, AnEmptyDataFolderGivesTheNoRaceLineAndEmptyListsWithEveryProblemInAnArea)
{
    TempFolder temp;
    const std::string data = temp.File("mods");
    std::filesystem::create_directories(data);
    const std::unique_ptr<ContentSet> content = LoadContentData(data);
    // Stops the test here if no set came back, since every later line dereferences it.
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(HasProblem(*content, kNoRaces));
    EXPECT_EQ(content->problemAreas.size(), content->problems.size());
    EXPECT_EQ(content->data.items.Count(), 0u);
    EXPECT_TRUE(content->races.empty());
    EXPECT_TRUE(content->creatures.empty());
    EXPECT_TRUE(content->hordes.empty());
    EXPECT_TRUE(content->dungeons.empty());
    const auto races = ProblemsStartingWith(*content, "mods/races:");
    ASSERT_EQ(races.size(), 1u);
    EXPECT_EQ(races[0].second, "races");
}

// Each file carries one mistake for a different step, and no mistake may keep the later steps from
// running. Lines about items begin with the bare file name, while the others begin with their
// folder, which is why the prefixes below differ.
TEST(LoadContentData, EachStepsProblemsGetItsArea)
{
    TempFolder temp;
    const std::string data = temp.File("mods");
    ASSERT_TRUE(WriteBytes(data + "/items/a.json", "[{"));
    ASSERT_TRUE(WriteBytes(data + "/items/b.json", "{ nope"));
    ASSERT_TRUE(WriteBytes(data + "/world/vehicle_fit.json", R"({"vehicles": {}})"));
    // carriageFare is exactly on the upper limit and must pass; airshipFare is half a unit above
    // it and gives the only line for this file.
    ASSERT_TRUE(WriteBytes(data + "/economy/transport.json", R"({"carriageFare": 1000000, "airshipFare": 1000000.5})"));
    // Text that is not JSON is reported through the setting that falls back, so the line expected
    // below speaks of dayMinutes and its default of 20.
    ASSERT_TRUE(WriteBytes(data + "/world/time.json", "{ not json"));
    // Only the misspelt name may be reported. `stone` must be recognised as a block even though
    // both item files in this folder are broken.
    ASSERT_TRUE(WriteBytes(data + "/world/meteors.json", R"({"cores": ["stone", "stnoe"]})"));
    const std::unique_ptr<ContentSet> content = LoadContentData(data);

    const auto items = ProblemsStartingWith(*content, "a.json");
    const auto moreItems = ProblemsStartingWith(*content, "b.json");
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(moreItems.size(), 1u);
    EXPECT_EQ(items[0].second, "items");
    EXPECT_EQ(moreItems[0].second, "items");

    using Lines = std::vector<std::pair<std::string, std::string>>;
    // Comparing the entire list, and not just looking for a line, also fails when the same file
    // yields an extra problem.
    EXPECT_EQ(ProblemsStartingWith(*content, "world/vehicle_fit.json"),
              (Lines{{"world/vehicle_fit.json: falta la lista 'vehicles'", "world"}}));
    EXPECT_EQ(ProblemsStartingWith(*content, "economy/transport.json"),
              (Lines{{"economy/transport.json: 'airshipFare' debe ser un número de 0 a 1000000", "economy"}}));
    EXPECT_EQ(ProblemsStartingWith(*content, "world/time.json"),
              (Lines{{"world/time.json: 'dayMinutes' debe ser un número de 1 a 1440; se usan 20", "world"}}));
    EXPECT_EQ(ProblemsStartingWith(*content, "world/meteors.json"),
              (Lines{{"world/meteors.json: 'cores' nombra 'stnoe', que no es un bloque", "world"}}));
    EXPECT_EQ(content->problemAreas.size(), content->problems.size());
}

// Missing models are used as the evidence: every request for a model that cannot be found leaves
// one line. Three phases must therefore give three lines, numbered from 0 to 2.
TEST(LoadContentData, EveryPhaseOfACropIsRequestedAsAModel)
{
    TempFolder temp;
    const std::string data = temp.File("mods");
    // The seed and the crop refer to each other: `plants` names the crop and the crop's `seed`
    // names this item. Both items are defined so that the crop's references resolve.
    ASSERT_TRUE(WriteBytes(data + "/items/seeds.json",
                           R"([{"id": "bean_seeds", "name": "S", "category": "material", "plants": "bean"},
                               {"id": "bean", "name": "B", "category": "material"}])"));
    ASSERT_TRUE(WriteBytes(data + "/farming/crops.json",
                           R"({"crops": [{"id": "bean", "name": "Judía", "seed": "bean_seeds", "produce": "bean",
                                          "phases": 3, "model": "crops/bean"}]})"));
    const std::unique_ptr<ContentSet> content = LoadContentData(data);
    // None of the three exists, so each request is told, in the crops' area.
    const auto requests = ProblemsStartingWith(*content, "Modelo 'crops/bean_");
    using Lines = std::vector<std::pair<std::string, std::string>>;
    const std::string missing = ".vox ni un modelo integrado con ese nombre";
    EXPECT_EQ(requests, (Lines{{"Modelo 'crops/bean_0': no existe mods/models/crops/bean_0" + missing, "farming"},
                               {"Modelo 'crops/bean_1': no existe mods/models/crops/bean_1" + missing, "farming"},
                               {"Modelo 'crops/bean_2': no existe mods/models/crops/bean_2" + missing, "farming"}}));
}

// A .vox file of one voxel padded with a chunk the reader passes over to exactly `bytes`.
std::string VoxFileOfSize(std::size_t bytes)
{
    // Builds the smallest real model first, so that the size is the only unusual thing about the
    // file.
    VoxelModel model;
    model.Allocate(1, 1, 1, 1);
    model.voxels[0] = 1;
    std::string file;
    EXPECT_TRUE(WriteVoxFile(model, file));
    // A chunk header is a four-byte name followed by two 32-bit sizes, its content and its
    // children: 4 + 4 + 4 = 12.
    constexpr std::size_t kChunkHeaderBytes = 12;
    // The subtraction is unsigned, so `bytes` must be at least the size of the written model plus
    // 12. For example, a model of 100 bytes and a target of 1000 leave 1000 - 100 - 12 = 888 bytes
    // of padding.
    const std::size_t padding = bytes - file.size() - kChunkHeaderBytes;
    // Writes the lowest byte first, as the format requires on any machine: 888 is 0x378 and
    // becomes 78 03 00 00.
    const auto putU32 = [&file](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            file.push_back(static_cast<char>((value >> shift) & 0xFFu));
    };
    file += "PADD";
    putU32(static_cast<std::uint32_t>(padding));
    putU32(0);
    file.append(padding, '\0');
    return file;
}

// The head is exactly at the limit and must pass without a line; the hand is one byte above it.
// One hand file serves both hands of a race, so each race gives one line and the two races give
// two equal lines.
TEST(LoadContentData, ASkinPartAbove48KilobytesIsToldOncePerPartNamePerRace)
{
    TempFolder temp;
    const std::string data = temp.File("mods");
    const std::filesystem::path shipped = testing_support::SourceFolder() / "mods";
    // The standard copy functions do not create missing parent folders, so `races` and `models`
    // must exist before anything is copied into them.
    std::filesystem::create_directories(data + "/races");
    std::filesystem::copy_file(shipped / "races/human.json", data + "/races/human.json");
    std::filesystem::create_directories(data + "/models");
    std::filesystem::copy(shipped / "models/human", data + "/models/human");
    ASSERT_TRUE(WriteBytes(data + "/models/meta/female.json",
                           testing_support::ReadBytes(shipped / "models/meta/female.json")));
    ASSERT_TRUE(WriteBytes(data + "/skins/human/head.vox", VoxFileOfSize(game::kSkinFileMaxBytes)));
    ASSERT_TRUE(WriteBytes(data + "/skins/human/hand.vox", VoxFileOfSize(game::kSkinFileMaxBytes + 1)));
    const std::unique_ptr<ContentSet> content = LoadContentData(data);
    ASSERT_EQ(content->races.size(), 2u);  // human and its female version, both with two hands

    // The area is `skins`, although the line comes up while the parts of a race are being looked
    // at.
    const std::pair<std::string, std::string> tooLarge = {
        "mods/skins/human/hand.vox: más de 48 KB; tú la ves, pero los demás jugadores no", "skins"};
    using Lines = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(ProblemsStartingWith(*content, "mods/skins/"), (Lines{tooLarge, tooLarge}));
}

// The shipped data: start-up's first steps fill the same records as the whole load, which
// labels every line and leaves the data folder as it was.
TEST(LoadContentData, TheShippedDataLoadsWholeWithoutWritingAndStartUpsFirstStepsAgree)
{
    const std::filesystem::path data = testing_support::SourceFolder() / "mods";
    // Taken before the load, so that a file written, changed or deleted by loading shows up in the
    // comparison after it.
    const std::map<std::string, std::string> before = TreeOf(data);
    const std::unique_ptr<ContentSet> content = LoadContentData(data.string());
    EXPECT_EQ(TreeOf(data), before);
    EXPECT_EQ(content->problemAreas.size(), content->problems.size());
    EXPECT_FALSE(content->races.empty());
    EXPECT_FALSE(content->creatures.empty());
    EXPECT_FALSE(content->dungeons.empty());
    // The item list points at the rarity record beside it in the same object. If the records were
    // copied or moved to another address, the pointer would have to be set again, so it is checked
    // here and once more for the separate records below.
    EXPECT_EQ(content->data.items.rarity, &content->data.rarity);

    GameDataRecords records;
    std::vector<std::string> problems;
    // The state works on the local `problems` and `records`, which are read after the run, so both
    // must outlive it.
    ContentLoadState state{data.string(), problems, records, nullptr, {}};
    // Runs only the leading steps, in list order. The records they fill must match those of the
    // full load, so these steps cannot depend on any that come later.
    RunContentSteps(ContentLoadSteps().first(kGameDataStepCount), state);
    EXPECT_EQ(records.items.Count(), content->data.items.Count());
    EXPECT_EQ(records.recipes.recipes.size(), content->data.recipes.recipes.size());
    EXPECT_EQ(records.items.rarity, &records.rarity);
    // Checked in one direction only: the full load runs more steps and may have more to report,
    // but it may not lose a line that the first steps gave.
    for (const std::string& line : problems)
        EXPECT_TRUE(HasProblem(*content, line)) << line;
}

}  // namespace
