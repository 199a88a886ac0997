/*
 * Loads the game's content in two halves: files into records, which needs no device, and then
 * meshes on the render device. StartContentLoad runs the file half on a worker with its own
 * progress and problem list, so the two threads share neither. FinishContentLoad moves the visible
 * bar by polling until the worker ends, takes over its problems and runs the device half on the
 * calling thread. Between the two calls the content, the models and the task belong to the worker.
 */
#include "app/content_loading.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "app/loading_progress.h"
#include "app/missing_data_folder.h"
#include "colossal/colossal_definitions.h"
#include "content_load/content_steps.h"
#include "core/file_read.h"
#include "models/draw/model_device_resources.h"
#include "models/assets/model_asset_loading.h"
#include "models/assets/model_assets.h"
#include "models/assets/prop_model_loading.h"
#include "world/movement_rules.h"

namespace {

// Bar positions where the steps end: the data fills 0 to 0.1, models and creatures 0.1 to 0.6, and
// the meshes 0.6 to 1.
constexpr float kDataStepEnd = 0.1f;
constexpr float kModelStepEnd = 0.6f;
constexpr float kLoadingEnd = 1.0f;
constexpr char kReadingStep[] = "Leyendo los datos";
// How often the main thread looks whether the worker is done; the bar redraws on its own gap.
constexpr std::chrono::milliseconds kContentPollInterval{10};

void AppendAll(std::vector<std::string>& problems, const std::vector<std::string>& more)
{
    problems.insert(problems.end(), more.begin(), more.end());
}

// The session reads the movement rules into the player's body; start-up reads them into
// scratch records only to list their problems.
void ListMovementRuleProblems(const std::string& dataFolder, std::vector<std::string>& problems)
{
    const std::string path = MovementRulesPath(dataFolder);
    SwimmingRules swimming;
    ClimbingRules climbing;
    LoadSwimmingRules(path, swimming, problems);
    LoadClimbingRules(path, climbing, problems);
}

}  // namespace

// The file half of the models' load: the models and their companions, the furniture and item
// models with their icons.
void LoadModelFiles(ModelAssets& models, const ContentRecords& content, const std::string& dataFolder, ModelUse use,
                    StartupProgress& progress, std::vector<std::string>& problems)
{
    const std::uint32_t modelFiles = CountDataFiles(dataFolder, {"models"});
    const std::uint32_t creatureFiles = CountDataFiles(dataFolder, {"mobs", "factions", "villagers", "races"});
    // The item count is added to the file count because models pulse as well as files.
    progress.BeginStep("Cargando modelos y criaturas", kDataStepEnd, kModelStepEnd,
                       modelFiles + creatureFiles + static_cast<std::uint32_t>(content.items.Count()));
    LoadModelAssets(models, dataFolder, content.items, problems, use);
    BuildFurnitureModels(models, content.furniture, problems, use);
    RegisterBuiltinItemModels(models, content.farming, problems);
}

// The device half: the models' meshes, one pulse per record that owns its meshes.
void UploadModels(ModelAssets& models, IRenderDevice& device, StartupProgress& progress)
{
    // Records that take their meshes from another model are left out: of 100 records, 30 of them
    // with a sourceId set, 70 pulses are expected.
    const auto ownMeshes = static_cast<std::uint32_t>(
        std::count_if(models.library.records.begin(), models.library.records.end(),
                      [](const ModelRecord& record) { return record.sourceId == kNoModel; }));
    progress.BeginStep("Preparando los modelos", kModelStepEnd, kLoadingEnd, std::max(ownMeshes, 1u));
    CreateModelGpuResources(models, &device);
    // Beginning this step closes the one before, which puts the mesh time into the timings. With
    // from equal to to, the bar rests at its end whatever is counted.
    progress.BeginStep("Listo", kLoadingEnd, kLoadingEnd, 1);
}

void LoadGameData(ContentRecords& content, const std::string& dataFolder, StartupProgress& progress,
                  std::vector<std::string>& problems)
{
    progress.BeginStep(kReadingStep, 0.0f, kDataStepEnd,
                       CountDataFiles(dataFolder, {"items", "equipment", "recipes", "furniture", "farming", "fishing",
                                                   "combat", "progression", "races", "skills"}));
    // Without a data folder one problem stands for all the skipped steps. The generators' content
    // and the colossal definitions below are loaded in both cases.
    if (dataFolder.empty()) {
        problems.emplace_back(kNoDataFolderProblem);
    } else {
        ContentLoadState state{dataFolder, problems, content, nullptr, {}};
        RunContentSteps(ContentLoadSteps().first(kGameDataStepCount), state);
        ListMovementRuleProblems(dataFolder, problems);
    }
    LoadWorldGenerationContent(content.worldGeneration, dataFolder, problems);
    ColossalDefinitions();
    AppendAll(problems, ColossalDefinitionProblems());
}

void StartContentLoad(ContentLoadTask& task, ContentRecords& content, ModelAssets& models,
                      const std::string& dataFolder, ModelUse use)
{
    // Read before the worker starts, so that its first files count even if the bar is shown much
    // later.
    task.pulseAtStart = static_cast<std::uint32_t>(GetFileReadPulses());
    // The task, content and models are captured by reference, so they must stay in place until the
    // worker ends. The folder is captured by value because the caller's string may be gone by
    // then.
    auto load = [&task, &content, &models, dataFolder, use] {
        LoadGameData(content, dataFolder, task.progress, task.problems);
        LoadModelFiles(models, content, dataFolder, use, task.progress, task.problems);
    };
    // With launch::async, std::async throws system_error when no thread can be started. The load
    // then runs here and worker stays invalid, which tells FinishContentLoad that there is nothing
    // to wait for.
    try {
        task.worker = std::async(std::launch::async, load);
    } catch (const std::system_error&) {
        load();  // no thread to spare: loaded here
    }
}

void FinishContentLoad(ContentLoadTask& task, ModelAssets& models, const std::string& dataFolder,
                       IRenderDevice& device, StartupProgress& shown, std::vector<std::string>& problems)
{
    if (task.worker.valid()) {
        // The bar runs over both of the worker's steps, counted from the worker's first file.
        const std::uint32_t expected =
            CountDataFiles(dataFolder, {"items", "equipment", "recipes", "furniture", "farming", "fishing", "combat",
                                        "progression", "races", "skills", "models", "mobs", "factions", "villagers"});
        shown.BeginStep(kReadingStep, 0.0f, kModelStepEnd, expected);
        // BeginStep has just set this to the current counter, so the order matters. With a start
        // of 40, a counter of 90 and 100 files expected, the bar stands at 0.6 * 50 / 100 = 0.3.
        shown.pulseAtStart = task.pulseAtStart;
        while (task.worker.wait_for(kContentPollInterval) != std::future_status::ready)
            shown.Tick();
        // Rethrows here whatever the worker threw. Until it returns, task.problems may not be
        // read.
        task.worker.get();
    }
    AppendAll(problems, task.problems);
    // Emptied so that the same problems cannot be appended twice from this task.
    task.problems.clear();
    UploadModels(models, device, shown);
}
