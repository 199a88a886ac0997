// Start-up's loading of the game's content: the data files into the records main owns for the whole
// run, then the models and their device meshes, each step moving the loading bar. The files can be
// read on a worker thread while the main thread opens the window; the meshes are made on the main
// thread, whose device they belong to.
#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "app/loading_progress.h"

#include "content_load/game_data_records.h"
#include "dungeons/world_generation_content.h"
#include "models/assets/model_use.h"

class IRenderDevice;
struct ModelAssets;
struct StartupProgress;

// The content records `main` owns for the whole run: those the content load's first steps
// fill, each at its defaults until its step runs, and the world generators' content.
struct ContentRecords : GameDataRecords {
    // What every World's generator is built from (BindWorldGeneration).
    WorldGenerationContent worldGeneration;
};

// The loading step "Leyendo los datos": the content load's first steps (items, rarity,
// recipes, furniture, farming, fishing, combat rules, experience, races and skill trees)
// from the data folder in that order, the problems of the movement rules, then those of
// the world-generation settings, the prefab structures, dungeon definitions and danger
// settings the generators read (kept in `worldGeneration`) and of the colossal
// structures. Problems are appended.
void LoadGameData(ContentRecords& content, const std::string& dataFolder, StartupProgress& progress,
                  std::vector<std::string>& problems);

// The file half of the models' load, the step "Cargando modelos y criaturas": the models and
// their companions, the furniture and item models with their icons (a program that never
// draws makes no icons). It may run on a worker thread.
void LoadModelFiles(ModelAssets& models, const ContentRecords& content, const std::string& dataFolder, ModelUse use,
                    StartupProgress& progress, std::vector<std::string>& problems);
// The device half, on the thread that owns the device: the steps "Preparando los modelos"
// (the models' device meshes, one pulse per record that owns its meshes) and "Listo".
void UploadModels(ModelAssets& models, IRenderDevice& device, StartupProgress& progress);

// The content load run on a worker thread: LoadGameData and LoadModelFiles, with a
// progress of its own that draws nothing. The records it fills and its problems belong to the
// worker until FinishContentLoad returns. Destroying it waits for the worker.
struct ContentLoadTask {
    StartupProgress progress;
    std::vector<std::string> problems;
    std::uint32_t pulseAtStart = 0;
    // Last, so that it is destroyed first: its end waits for the worker, which writes the others.
    std::future<void> worker;
};

// Starts the load of `content` and `models` from the data folder on a worker thread. The data
// folder's packs must be reconciled and the language chosen before: both change what is read.
void StartContentLoad(ContentLoadTask& task, ContentRecords& content, ModelAssets& models,
                      const std::string& dataFolder, ModelUse use);

// Waits for the worker, moving `shown` (the loading screen's reporter) by the files it reads,
// appends its problems to `problems` in the order a load on this thread lists them, then makes
// the models' meshes on `device` under the steps "Preparando los modelos" and "Listo".
void FinishContentLoad(ContentLoadTask& task, ModelAssets& models, const std::string& dataFolder,
                       IRenderDevice& device, StartupProgress& shown, std::vector<std::string>& problems);
