// Start-up's loading of the game's content: the data files into the records main owns for the whole
// run, then the models and their device meshes, each step moving the loading bar.
#pragma once

#include <string>
#include <vector>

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

// The steps "Cargando modelos y criaturas", "Preparando los modelos" and
// "Listo": the models and their companions, the furniture and item models with
// their icons, then the models' device meshes; a program that never draws makes
// neither icons nor meshes.
void LoadModels(ModelAssets& models, const ContentRecords& content, const std::string& dataFolder,
                IRenderDevice& device, ModelUse use, StartupProgress& progress,
                std::vector<std::string>& problems);
