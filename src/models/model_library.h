// Every voxel model the game draws, by 16-bit id: models loaded by name (a .vox file of the
// models folder first, else the built-in model of that name), block models, recoloured
// copies that share their source's meshes, and models generated while the game runs. Records
// and palette pages are only ever appended, so an id names the same model for the whole run.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "models/voxel_model.h"
#include "render/render_device.h"
#include "world/model_lookup.h"

inline constexpr std::size_t kMaxModelRecords = 65535;  // ids 0 to 65,534
inline constexpr std::size_t kMaxModelNameLength = 64;
inline constexpr std::uint64_t kModelFileCapBytes = 4194304;
// Request flag: the record also needs a mirrored mesh.
inline constexpr std::uint8_t kModelRequestMirrored = 1;

// 256 words: red in the low byte, then green, blue, and the emission byte in the high byte.
using PalettePage = std::array<std::uint32_t, kPaletteColors>;

// One palette entry a recoloured copy replaces; the colour as in a model palette.
struct PaletteOverride {
    std::uint8_t index = 0;
    std::uint32_t color = 0;
};

struct ModelRecord {
    std::string name;  // model name, "block:<id>", "#<generated name>" or "<source name>#<id>"
    VoxelModel model;
    std::uint32_t palettePage = 0;
    std::uint16_t sourceId = kNoModel;  // a copy's mesh owner; kNoModel for own meshes
    std::uint8_t requestFlags = 0;
    GpuMesh mesh;
    GpuMesh mirroredMesh;
    bool meshUploaded = false;
    bool mirroredUploaded = false;
};

struct ModelLibrary {
    std::string modelsFolder;  // data folder + "/models"; empty: built-in models only
    std::vector<ModelRecord> records;
    std::vector<PalettePage> palettePages;
    std::uint32_t uploadedPages = 0;
    // Set at start-up by a program that never draws (the server, the bot): no upload makes a mesh.
    bool neverDrawn = false;
    std::vector<std::uint16_t> freeIds;  // freed generated records, reused by AddGenerated
    std::array<std::uint16_t, 256> blockModelIds{};
    bool blockTableReady = false;

    // The id of the named model, loading it on first use; kNoModel when it cannot be had.
    std::uint16_t GetOrLoad(std::string_view name, std::uint8_t requestFlags, std::vector<std::string>& problems);
    // Null when the id is not below the record count.
    const VoxelModel* GetModel(std::uint16_t id) const;
    // The 4x4x4 model of a block's colour; kNoModel for air or a full library.
    std::uint16_t BlockModel(std::uint8_t blockId);
    // A copy of a model with some palette entries replaced, drawn with the source's meshes.
    std::uint16_t DeriveRecoloured(std::uint16_t id, std::uint8_t requestFlags,
                                   const std::vector<PaletteOverride>& overrides);
    // A model made while the game runs, shared with an identical one already registered.
    std::uint16_t AddGenerated(const std::string& name, const VoxelModel& model);
    // Frees a generated record (its meshes destroyed through the device) so AddGenerated can
    // reuse its id; false, nothing changed, for another kind of record, or for one already
    // uploaded when no device is given.
    bool FreeGenerated(std::uint16_t id, IRenderDevice* device);
    // The page for a model's palette; page 0 (with a problem line when a list is given) when
    // every page slot is taken.
    std::uint32_t MergePalette(const VoxelModel& model, std::vector<std::string>* problems);
    // Sends new pages and creates missing meshes; nothing without a device or when never drawn.
    void UploadPending(IRenderDevice* device);
    // Draws one model with its own palette page (a copy on its source's mesh).
    void Draw(IRenderDevice* device, std::uint16_t id, bool mirrored, const Matrix4& transform) const;
};

// The library's lookup by name for the world's effects (plain meshes, no mirrored copy).
ModelLookup MakeModelLookup(ModelLibrary& library);

// True for 1 to 64 characters of a-z, 0-9, _ and /, not starting or ending with / and
// without two / in a row.
bool IsValidModelName(std::string_view name);
// The file of a model name: folder, '/', the name, ".vox", every backslash turned into '/'.
// Names under "skins/" are looked up beside the models folder, in the data folder.
std::string ModelFilePath(std::string_view folder, std::string_view name);
// Page 0: the block colours, emission 0.
PalettePage BuildBlockPalettePage();
