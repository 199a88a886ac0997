/*
 * Runs the start-up load of content and models against scratch data folders and checks the
 * records, meshes and problem lines it leaves. LoadGameData fills a ContentRecords first;
 * LoadAndUploadModels then builds the models from it and uploads them through a
 * MeshTrackingDevice, whose counters show what was made and destroyed. Two tests compare whole
 * loads with one another: drawn against never drawn, and the worker's load through
 * StartContentLoad and FinishContentLoad against the same work on this thread. The problem list is
 * passed from step to step, so the order of its lines is compared too.
 */
#include "app/content_loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/loading_progress.h"
#include "app/program_paths.h"
#include "content/furniture_catalog.h"
#include "content/item_registry.h"
#include "core/file_read.h"
#include "models/draw/model_device_resources.h"
#include "models/assets/model_assets.h"
#include "models/vox_file.h"
#include "support/mesh_tracking_device.h"
#include "support/model_loading.h"
#include "support/temp_folder.h"

namespace {

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(LoadGameData, ListsTheProblemsOfTheMovementRules)
{
    testing_support::TempFolder data;
    const std::string file = data.File("player/movement.json");
    // A speed of 40 lies outside 0.5 to 30 and gives way to 4.5, and a 3 where an object belongs
    // gives the default ladders. Both are in one file to show that the first problem does not hide
    // the second.
    ASSERT_TRUE(testing_support::WriteBytes(file, R"({"swimming": {"speed": 40}, "climbing": 3})"));
    ContentRecords content;
    StartupProgress progress;
    std::vector<std::string> problems;
    LoadGameData(content, data.Path().string(), progress, problems);
    EXPECT_TRUE(HasLine(problems, file + ": 'speed' debe estar entre 0.5 y 30; se usa 4.5"));
    EXPECT_TRUE(HasLine(problems, file + ": 'climbing' debe ser un objeto; escaleras por defecto"));
}

TEST(LoadGameData, AMissingMovementRulesFileIsSilent)
{
    testing_support::TempFolder data;
    ContentRecords content;
    StartupProgress progress;
    std::vector<std::string> problems;
    LoadGameData(content, data.Path().string(), progress, problems);
    // The search is for lines about this one file, since an empty data folder may well give
    // problem lines about other content.
    for (const std::string& line : problems) {
        EXPECT_EQ(line.find("movement.json"), std::string::npos) << line;
    }
}

// The generators' content is kept in the records: the structure list, the dungeon files and
// the danger settings, whose problem lines join the others.
TEST(LoadGameData, KeepsTheWorldGenerationContentAndListsItsProblems)
{
    testing_support::TempFolder data;
    ASSERT_TRUE(testing_support::WriteBytes(data.File("dungeons/cripta.json"),
                                            R"({"id": "cripta", "biomes": ["forest"], "floors": 2})"));
    ASSERT_TRUE(testing_support::WriteBytes(data.File("dungeons/mala.json"), R"({"id": "mala"})"));
    ContentRecords content;
    StartupProgress progress;
    std::vector<std::string> problems;
    LoadGameData(content, data.Path().string(), progress, problems);
    // The dungeon line names its file from "mods/" on, while the movement line carries the full
    // path of the scratch folder.
    EXPECT_TRUE(HasLine(problems, "mods/dungeons/mala.json: falta 'biomes'"));
    // The file without 'biomes' is left out and the sound one beside it is kept, so one bad
    // dungeon does not cost the others.
    ASSERT_EQ(content.worldGeneration.dungeons.size(), 1u);
    EXPECT_EQ(content.worldGeneration.dungeons[0].floors, 2);
    EXPECT_TRUE(content.worldGeneration.structures.empty());
    EXPECT_EQ(content.worldGeneration.danger.bands.size(), 7u) << "the built-in bands without a danger file";

    // An array cut short is not valid JSON, so the danger settings fall back to the seven built-in
    // bands, as they do with no file.
    ASSERT_TRUE(testing_support::WriteBytes(data.File("world/danger.json"), "[1, 2"));
    ContentRecords again;
    std::vector<std::string> more;
    LoadGameData(again, data.Path().string(), progress, more);
    // Fresh records and a fresh list make the two counts comparable. The danger file is the one
    // change in the folder between the loads, so the longer list comes from it.
    EXPECT_GT(more.size(), problems.size()) << "the danger file's problem is listed";
    EXPECT_EQ(again.worldGeneration.danger.bands.size(), 7u);
}

TEST(LoadModels, NamesResolveToTheModelsFolderFirstAndTheLibraryIsUploadedThenReleasedAtShutdown)
{
    testing_support::TempFolder data;
    VoxelModel own;
    // "human/head" is also the name of a built-in model. This file has a small box with a single
    // voxel in its far corner, (1, 2, 0), so the voxels tell later which of the two was loaded.
    ASSERT_TRUE(own.Allocate(2, 3, 1, kModelMaxSide));
    own.SetVoxel(1, 2, 0, 4);
    std::string bytes;
    ASSERT_TRUE(WriteVoxFile(own, bytes));
    ASSERT_TRUE(testing_support::WriteBytes(data.File("models/human/head.vox"), bytes));

    ModelAssets models;
    VoxelModel earlier;
    ASSERT_TRUE(earlier.Allocate(1, 1, 1, kModelMaxSide));
    earlier.SetVoxel(0, 0, 0, 1);
    // This model is in the library before the load starts. The upload has to reach it too, as the
    // loop over the records checks below.
    ASSERT_NE(models.library.AddGenerated("antes", earlier), kNoModel);
    ContentRecords content;
    StartupProgress progress;
    std::vector<std::string> problems;
    // ShutDownServer takes the address of the owning pointer, hence the unique_ptr to the
    // interface. The reference below gives access to the counters, also after that call, so the
    // device has to outlive it.
    std::unique_ptr<IRenderDevice> device = std::make_unique<MeshTrackingDevice>();
    auto& tracking = static_cast<MeshTrackingDevice&>(*device);
    LoadAndUploadModels(models, content, data.Path().string(), *device, ModelUse::kDrawn, progress, problems);

    EXPECT_EQ(models.library.modelsFolder, data.File("models"));
    for (const ModelRecord& record : models.library.records)
        EXPECT_TRUE(record.meshUploaded) << record.name;
    EXPECT_EQ(models.library.uploadedPages, models.library.palettePages.size());
    // Noted here so that the mesh made by CreateModelGpuResources shows as a difference of one,
    // whatever the number of models in the library.
    const std::size_t liveAfterLoading = tracking.liveMeshes.size();
    EXPECT_GE(liveAfterLoading, 1u);
    const std::uint16_t head = models.library.GetOrLoad("human/head", 0, problems);
    ASSERT_NE(head, kNoModel);
    EXPECT_EQ(models.library.GetModel(head)->voxels, own.voxels) << "the file comes before the built-in model";
    CreateModelGpuResources(models, device.get());
    EXPECT_EQ(tracking.liveMeshes.size(), liveAfterLoading + 1);

    // The first target is null, so what this call has to release here is what the device and the
    // models hold.
    ShutDownServer(ShutdownTargets{nullptr, &device, &models});
    EXPECT_TRUE(tracking.liveMeshes.empty());
    // Equal counts beside an empty live list mean that the number of destroy calls matches the
    // number of meshes made.
    EXPECT_EQ(tracking.destroyed, tracking.created);
    EXPECT_EQ(models.library.uploadedPages, 0u);
    for (const ModelRecord& record : models.library.records)
        EXPECT_FALSE(record.meshUploaded || record.mirroredUploaded) << record.name;
}

TEST(LoadModels, WithoutADataFolderOnlyBuiltInModelsLoad)
{
    ModelAssets models;
    ContentRecords content;
    StartupProgress progress;
    std::vector<std::string> problems;
    MeshTrackingDevice device;
    // With an empty data path the library's models folder stays empty, so a name found afterwards
    // comes from the built-in models.
    LoadAndUploadModels(models, content, "", device, ModelUse::kDrawn, progress, problems);
    EXPECT_TRUE(models.library.modelsFolder.empty());
    EXPECT_NE(models.library.GetOrLoad("human/head", 0, problems), kNoModel);
}

// A bench model of the data folder's own, at furniture/banco.
void WriteBenchModel(testing_support::TempFolder& data)
{
    VoxelModel bench;
    ASSERT_TRUE(bench.Allocate(3, 2, 2, kModelMaxSide));
    // Two voxels of different colours in opposite corners of the 3 by 2 by 2 box.
    bench.SetVoxel(0, 0, 0, 2);
    bench.SetVoxel(2, 1, 1, 5);
    std::string bytes;
    ASSERT_TRUE(WriteVoxFile(bench, bytes));
    ASSERT_TRUE(testing_support::WriteBytes(data.File("models/furniture/banco.vox"), bytes));
}

// A program that never draws (the server, the bot) loads every model the game does, furniture
// too, but rasterises no icon and makes no mesh, also when the session uploads later; the game
// has an icon for the block item and the furniture, and a mesh for each model.
TEST(LoadModels, AProgramThatNeverDrawsLoadsTheSameModelsWithoutIconsOrMeshes)
{
    testing_support::TempFolder data;
    WriteBenchModel(data);

    // Both runs below read this one set of records, so what differs between them comes from the
    // ModelUse.
    ContentRecords content;
    std::string message;
    game::ItemDefinition stone;
    stone.id = stone.name = "piedra";
    // The two items get their icons by different roads: the stone as an item that places a block,
    // the bench through the furniture piece whose model is the file written above.
    stone.placesBlock = 3;
    const std::uint16_t stoneId = content.items.Register(stone, message);
    game::ItemDefinition seat;
    seat.id = seat.name = "banco";
    const std::uint16_t seatId = content.items.Register(seat, message);
    game::FurniturePiece piece;
    piece.id = "banco";
    piece.model = "furniture/banco";
    content.furniture.pieces.push_back(piece);
    // The 0 is the place of the piece in the list it was just added to, and seatId ties that piece
    // to its item.
    content.furniture.items.push_back(game::FurnitureItem{0, game::kNoFurnitureMaterial, seatId});

    struct Loaded {
        ModelAssets models;
        std::vector<std::string> problems;
        std::size_t meshesMade = 0;
    };
    std::vector<std::unique_ptr<Loaded>> runs;
    for (const ModelUse use : {ModelUse::kDrawn, ModelUse::kNeverDrawn}) {
        runs.push_back(std::make_unique<Loaded>());
        Loaded& run = *runs.back();
        // A device for this run alone, so its count starts at zero. The meshes have to be released
        // before it goes away at the end of the loop body.
        MeshTrackingDevice device;
        StartupProgress progress;
        LoadAndUploadModels(run.models, content, data.Path().string(), device, use, progress, run.problems);
        // A model the session loads afterwards and uploads, as the menhirs and vehicles do.
        run.models.library.GetOrLoad("furniture/banco", 1, run.problems);
        // The never-drawn run gets a real device here as well. Its count of zero therefore shows
        // that the library holds the meshes back, not that it had nowhere to put them.
        run.models.library.UploadPending(&device);
        run.meshesMade = device.created;
        ReleaseModelGpuResources(run.models, &device);
    }
    const ModelAssets& drawn = runs[0]->models;
    const ModelAssets& unseen = runs[1]->models;
    // The icons are indexed by item id, so the list has to reach past the larger of the two ids
    // before either is looked up.
    ASSERT_GT(drawn.itemIcons.icons.size(), std::max(stoneId, seatId));
    EXPECT_TRUE(drawn.itemIcons.icons[stoneId].valid);
    EXPECT_TRUE(drawn.itemIcons.icons[seatId].valid) << "the furniture's icon";
    for (const ItemIcon& icon : unseen.itemIcons.icons)
        EXPECT_FALSE(icon.valid);
    EXPECT_GT(runs[0]->meshesMade, 0u);
    EXPECT_EQ(runs[1]->meshesMade, 0u);

    EXPECT_EQ(runs[1]->problems, runs[0]->problems);
    // The sizes are asserted first because the loop indexes both lists by the same number. The
    // same goes for the held models below.
    ASSERT_EQ(unseen.library.records.size(), drawn.library.records.size());
    for (std::size_t i = 0; i < drawn.library.records.size(); ++i) {
        EXPECT_EQ(unseen.library.records[i].name, drawn.library.records[i].name);
        EXPECT_EQ(unseen.library.records[i].model.voxels, drawn.library.records[i].model.voxels);
    }
    ASSERT_EQ(unseen.heldModels.size(), drawn.heldModels.size());
    for (std::size_t i = 0; i < drawn.heldModels.size(); ++i)
        EXPECT_EQ(unseen.heldModels[i].model, drawn.heldModels[i].model);
    EXPECT_EQ(unseen.furnitureModels, drawn.furnitureModels);
    // Two empty maps would be equal too. Finding the bench's id shows that the comparison above
    // had something to compare.
    EXPECT_NE(drawn.furnitureModels.count(seatId), 0u);
}

// A data folder with a model of its own, an item and two broken files, so the load has records,
// meshes and problem lines to compare.
void WriteSmallContent(testing_support::TempFolder& data)
{
    WriteBenchModel(data);
    ASSERT_TRUE(testing_support::WriteBytes(
        data.File("items/piedra.json"),
        R"([{"id": "piedra", "name": "Piedra", "category": "block", "placesBlock": "stone"}])"));
    ASSERT_TRUE(testing_support::WriteBytes(data.File("dungeons/mala.json"), R"({"id": "mala"})"));
    ASSERT_TRUE(testing_support::WriteBytes(data.File("player/movement.json"), R"({"climbing": 3})"));
}

// What one load leaves behind, kept until the runs are compared, when their devices are already
// gone.
struct LoadedContent {
    ContentRecords content;
    ModelAssets models;
    // A line that is there before the load starts. It has to stay first in the list, which shows
    // that loading appends and does not clear.
    std::vector<std::string> problems{"antes de cargar"};
    std::uint64_t meshesMade = 0;
    std::uint64_t filesRead = 0;
    std::vector<bool> uploaded;  // per model record, before the meshes are released
};

// The worker's load and the load on this thread read the same files once and leave the same
// records, meshes and problem lines, in the same order after the ones already listed.
TEST(ContentLoadTask, TheWorkerLoadsWhatTheMainThreadLoadsOnce)
{
    testing_support::TempFolder data;
    WriteSmallContent(data);
    const std::string folder = data.Path().string();
    std::vector<std::unique_ptr<LoadedContent>> runs;
    // Some definitions are read once per process (the colossal structures): the first load reads
    // them, so the two compared loads both come after it.
    for (const bool onWorker : {false, false, true}) {
        runs.push_back(std::make_unique<LoadedContent>());
        LoadedContent& run = *runs.back();
        MeshTrackingDevice device;
        StartupProgress progress;
        // The counter is read before and after the load and the difference is kept, so the reads
        // of earlier runs do not count.
        const std::uint64_t pulsesBefore = GetFileReadPulses();
        if (onWorker) {
            ContentLoadTask task;
            // The worker gets the records and the models but no device. The device is handed over
            // in FinishContentLoad, on this thread.
            StartContentLoad(task, run.content, run.models, folder, ModelUse::kDrawn);
            // The worker's problem lines wait in the task until this call adds them to the run's
            // own list, which leaves the task's list empty.
            FinishContentLoad(task, run.models, folder, device, progress, run.problems);
            EXPECT_TRUE(task.problems.empty()) << "handed over once";
            EXPECT_EQ(progress.label, "Listo");
        } else {
            LoadGameData(run.content, folder, progress, run.problems);
            LoadAndUploadModels(run.models, run.content, folder, device, ModelUse::kDrawn, progress, run.problems);
        }
        run.filesRead = GetFileReadPulses() - pulsesBefore;
        run.meshesMade = device.created;
        for (const ModelRecord& record : run.models.library.records)
            run.uploaded.push_back(record.meshUploaded);
        ReleaseModelGpuResources(run.models, &device);
    }
    const LoadedContent& here = *runs[1];
    const LoadedContent& worker = *runs[2];
    // One line was there from the start and the two broken files should add theirs, so a list of
    // three or more shows that loading reported something.
    ASSERT_GT(here.problems.size(), 2u);
    EXPECT_EQ(worker.problems, here.problems);
    // Asserted above zero so that the equality below cannot be met by two loads that read nothing.
    ASSERT_GT(here.filesRead, 0u);
    EXPECT_EQ(worker.filesRead, here.filesRead);
    EXPECT_GT(here.meshesMade, 0u);
    EXPECT_EQ(worker.meshesMade, here.meshesMade);
    EXPECT_EQ(worker.uploaded, here.uploaded);
    EXPECT_EQ(worker.content.items.Count(), here.content.items.Count());
    EXPECT_EQ(worker.content.worldGeneration.dungeons.size(), here.content.worldGeneration.dungeons.size());
    ASSERT_EQ(worker.models.library.records.size(), here.models.library.records.size());
    for (std::size_t i = 0; i < here.models.library.records.size(); ++i) {
        EXPECT_EQ(worker.models.library.records[i].name, here.models.library.records[i].name);
        EXPECT_EQ(worker.models.library.records[i].model.voxels, here.models.library.records[i].model.voxels);
    }
    ASSERT_EQ(worker.models.itemIcons.icons.size(), here.models.itemIcons.icons.size());
    for (std::size_t i = 0; i < here.models.itemIcons.icons.size(); ++i)
        EXPECT_EQ(worker.models.itemIcons.icons[i].valid, here.models.itemIcons.icons[i].valid) << i;
}

// Leaving start-up early (the window could not be made) never finishes the load: the task's
// end waits for the worker, so the records it writes outlive it.
TEST(ContentLoadTask, AnUnfinishedLoadIsWaitedForWhenItsTaskEnds)
{
    testing_support::TempFolder data;
    WriteSmallContent(data);
    // Both are made outside the inner block, so they are still there when the task ends and its
    // worker stops writing to them.
    auto content = std::make_unique<ContentRecords>();
    auto models = std::make_unique<ModelAssets>();
    {
        // FinishContentLoad is not called, so the closing brace, where the task is destroyed, is
        // the one place that waits for the worker. If it returned early, the checks below would
        // read records still being written.
        ContentLoadTask task;
        StartContentLoad(task, *content, *models, data.Path().string(), ModelUse::kNeverDrawn);
    }
    EXPECT_GT(content->items.Count(), 0u);
    EXPECT_FALSE(models->library.records.empty());
}

}  // namespace
