#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/json_value.h"
#include "models/model_library.h"
#include "models/vox_file.h"
#include "models/voxel_model.h"
#include "support/temp_folder.h"
#include "world/cave_effects.h"

// The .vox files of the data folder as the model library reads them: every file loads under
// the library's largest side with at least one voxel, the cave effects are drawn 16 voxels to
// a block, and every furniture piece, crop phase and model the game asks for by name has its
// file (scripts/content/make_models.py writes them from the furniture and farming files).

namespace {

namespace fs = std::filesystem;

fs::path DataFolder() { return testing_support::SourceFolder() / "mods"; }

// Every model file under the models folder by model name ("blocks/flare"), read whole.
struct ModelFiles {
    std::map<std::string, VoxelModel> models;
    std::vector<std::string> problems;
};

ModelFiles ReadModelFiles()
{
    ModelFiles files;
    const fs::path root = DataFolder() / "models";
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".vox") continue;
        std::string name = fs::relative(it->path(), root).replace_extension().generic_string();
        VoxelModel model;
        std::string problem;
        if (!ReadVoxFile(testing_support::ReadBytes(it->path()), model, problem, kModelMaxSide)) {
            files.problems.push_back(name + ": " + problem);
            continue;
        }
        if (std::none_of(model.voxels.begin(), model.voxels.end(), [](std::uint8_t v) { return v != 0; })) {
            files.problems.push_back(name + ": modelo vacío");
            continue;
        }
        files.models.emplace(std::move(name), std::move(model));
    }
    return files;
}

// The JSON files of a data subfolder, parsed.
std::vector<data::JsonValue> ReadJsonFiles(const char* folder)
{
    std::vector<data::JsonValue> out;
    std::error_code error;
    std::vector<fs::path> paths;
    for (fs::directory_iterator it(DataFolder() / folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".json") paths.push_back(it->path());
    }
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
        data::JsonValue value;
        data::JsonError parseError;
        EXPECT_TRUE(data::ParseJson(testing_support::ReadBytes(path), value, parseError))
            << path << ": " << parseError.message;
        out.push_back(std::move(value));
    }
    return out;
}

// The model names the data's furniture pieces and crop phases ask for.
std::set<std::string> ModelsTheDataAsksFor()
{
    std::set<std::string> names;
    for (const data::JsonValue& file : ReadJsonFiles("furniture")) {
        for (const char* list : {"pieces", "collection"}) {
            const data::JsonValue* pieces = file.Find(list);
            if (pieces == nullptr || pieces->kind != data::kJsonArray) continue;
            for (const data::JsonValue& piece : pieces->values) {
                const std::string id(piece.GetString("id", ""));
                const std::string model(piece.GetString("model", ""));
                names.insert(model.empty() ? "furniture/" + id : model);
                if (id == "fence_gate") names.insert("furniture/fence_gate_open");
            }
        }
    }
    for (const data::JsonValue& file : ReadJsonFiles("farming")) {
        const data::JsonValue* crops = file.Find("crops");
        if (crops == nullptr || crops->kind != data::kJsonArray) continue;
        for (const data::JsonValue& crop : crops->values) {
            const std::string model(crop.GetString("model", ""));
            const std::string prefix = model.empty() ? "crops/" + std::string(crop.GetString("id", "")) : model;
            const int phases = static_cast<int>(crop.GetNumber("phases", 4.0));
            for (int phase = 0; phase < phases; ++phase) names.insert(prefix + "_" + std::to_string(phase));
        }
    }
    return names;
}

TEST(DataFolderModels, EveryModelFileReadsWithItsVoxels)
{
    const ModelFiles files = ReadModelFiles();
    std::string problems;
    for (const std::string& problem : files.problems) problems += problem + "\n";
    EXPECT_EQ(problems, "");
    EXPECT_GE(files.models.size(), 7u);
}

TEST(DataFolderModels, CaveEffectsFillTheirBlockAtSixteenVoxelsAndTheFlareBurns)
{
    const ModelFiles files = ReadModelFiles();
    const struct {
        const char* name;
        bool emissive;
    } cases[] = {
        {"blocks/stalactite_stone", false}, {"blocks/stalactite_stone_tip", false},
        {"blocks/stalactite_lime", false},  {"blocks/stalactite_lime_tip", false},
        {"blocks/icicle", false},           {"blocks/icicle_tip", false},
        {"blocks/flare", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = files.models.find(c.name);
        ASSERT_NE(found, files.models.end());
        const VoxelModel& model = found->second;
        // Centred by half their size when falling and by 8 when placed: both agree at 16.
        EXPECT_EQ(model.sizeX, 16);
        EXPECT_EQ(model.sizeZ, 16);
        EXPECT_LE(model.sizeY, 16);
        bool glows = false;
        for (std::uint8_t v : model.voxels) glows = glows || (v != 0 && model.materials[v] != 0);
        EXPECT_EQ(glows, c.emissive);
    }
    // The file's axes come back as written: the flare burns at its front end (+z).
    const VoxelModel& flare = files.models.at("blocks/flare");
    for (int z = 0; z < flare.sizeZ; ++z)
        for (int y = 0; y < flare.sizeY; ++y)
            for (int x = 0; x < flare.sizeX; ++x) {
                const std::uint8_t v = flare.voxels[x + flare.sizeX * (y + flare.sizeY * z)];
                if (v != 0 && flare.materials[v] != 0) {
                    EXPECT_GE(z, flare.sizeZ / 2) << x << "," << y << "," << z;
                }
            }
    // A hanging run joins up: each body is solid at its top layer's centre, where it meets
    // the block above, and reaches down to its bottom layer.
    for (const char* name : {"blocks/stalactite_stone", "blocks/stalactite_lime", "blocks/icicle"}) {
        SCOPED_TRACE(name);
        const VoxelModel& model = files.models.at(name);
        const auto at = [&](int x, int y, int z) { return model.voxels[x + model.sizeX * (y + model.sizeY * z)]; };
        EXPECT_NE(at(8, model.sizeY - 1, 8), 0);
        EXPECT_NE(at(8, 0, 8), 0);
    }
}

// The line is drawn as a row of tiny copies of the model's unit cell: a longer model would
// stick out of the line past the rod's tip.
TEST(DataFolderModels, TheFishingLineIsOneVoxel)
{
    const ModelFiles files = ReadModelFiles();
    const auto found = files.models.find("items/fishing_line");
    ASSERT_NE(found, files.models.end());
    EXPECT_EQ(found->second.sizeX, 1);
    EXPECT_EQ(found->second.sizeY, 1);
    EXPECT_EQ(found->second.sizeZ, 1);
}

TEST(DataFolderModels, EveryPieceCropPhaseAndNamedModelHasItsFile)
{
    const ModelFiles files = ReadModelFiles();
    std::set<std::string> wanted = ModelsTheDataAsksFor();
    // Asked for by name at start-up and by the session, whatever the data holds.
    for (const char* name : {"furniture/merchant_stall_0", "furniture/merchant_stall_1", "furniture/merchant_stall_2",
                             "furniture/merchant_stall_3", "furniture/persian_carpet_red", "furniture/merchant_bag",
                             "furniture/travel_menhir_active", "furniture/travel_menhir_crystal",
                             "furniture/travel_menhir_ring"}) {
        wanted.insert(name);
    }
    for (const std::string& name : wanted) {
        EXPECT_TRUE(files.models.contains(name)) << name << ".vox is missing: run scripts/content/make_models.py";
    }
}

TEST(DataFolderModels, CaveEffectsFindTheirModelsThroughTheLibrary)
{
    ModelLibrary library;
    library.modelsFolder = (DataFolder() / "models").string();
    CaveEffects effects;
    std::vector<std::string> problems;
    LoadCaveEffectModels(effects, MakeModelLookup(library), problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_NE(effects.flareModel, kNoModel);
    EXPECT_EQ(library.records[effects.flareModel].name, "blocks/flare");
    for (const std::uint16_t id : effects.stalactiteModels) {
        ASSERT_NE(id, kNoModel);
        EXPECT_EQ(library.GetModel(id)->sizeX, 16) << library.records[id].name;
    }
}

}  // namespace
