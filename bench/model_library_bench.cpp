/*
 * Measures what a model library costs to fill, upload, turn into icons and keep in memory, with no
 * real graphics device. Each benchmark has a library of its own, so none inherits another's
 * records. Three fill it through LoadBuiltins; the icon run uses LoadModelAssets with an empty
 * data path and a made-up item registry. Only the first benchmark loads models inside the timed
 * loop, and the others prepare theirs beforehand.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "models/builtin_models.h"
#include "models/draw/model_device_resources.h"
#include "models/assets/item_icon_building.h"
#include "models/assets/model_asset_loading.h"
#include "models/assets/model_assets.h"
#include "render/null_render_device.h"

// The model library's load-time costs: building the 79 built-in models by name, uploading
// them (plain and mirrored meshes) to the null device, rasterising the icon of every item of
// a first game's size, and the bytes the library then holds.

namespace {

// Keep this at 255 or less: BM_BytesTheLibraryHolds casts each number to uint8_t, where 256 would
// wrap to 0.
constexpr int kBlockItemCount = 200;  // items that place a block, as a first game has

void LoadBuiltins(ModelLibrary& library)
{
    std::vector<std::string> problems;
    for (const BuiltinModelEntry& entry : CopyBuiltinModelTable())
        library.GetOrLoad(entry.name, kModelRequestMirrored, problems);
}

// Counts reserved capacity, not just what is in use: 100 records in a vector with room for 128
// count as 128. The sizeof covers the library object itself, and the loop adds the voxel and name
// buffers of the records in use.
std::size_t LibraryBytes(const ModelLibrary& library)
{
    std::size_t bytes = sizeof(ModelLibrary) + library.records.capacity() * sizeof(ModelRecord) +
                        library.palettePages.capacity() * sizeof(PalettePage);
    for (const ModelRecord& record : library.records)
        bytes += record.model.voxels.capacity() + record.name.capacity();
    return bytes;
}

// One item per built-in model and one per placed block.
game::ItemRegistry FirstGameItems()
{
    game::ItemRegistry registry;
    std::string message;
    for (const BuiltinModelEntry& entry : CopyBuiltinModelTable()) {
        game::ItemDefinition item;
        // Count grows with each accepted item, so the ids run modelo_0, modelo_1 and on without a
        // separate index.
        item.id = "modelo_" + std::to_string(registry.Count());
        item.model = std::string(entry.name);
        registry.Register(std::move(item), message);
    }
    for (int block = 1; block <= kBlockItemCount; ++block) {
        game::ItemDefinition item;
        item.id = "bloque_" + std::to_string(block);
        item.placesBlock = static_cast<BlockId>(block);
        registry.Register(std::move(item), message);
    }
    return registry;
}

void BM_BuildTheBuiltinModels(benchmark::State& state)
{
    for (auto _ : state) {
        // A new library on every pass makes each model get built again; its destruction is timed
        // too.
        ModelLibrary library;
        LoadBuiltins(library);
        benchmark::DoNotOptimize(library.records.data());
    }
}
BENCHMARK(BM_BuildTheBuiltinModels)->Unit(benchmark::kMillisecond);

// The release comes before the upload, so on the first pass it meets assets that were never
// uploaded.
void BM_UploadTheBuiltinModelsOnTheNullDevice(benchmark::State& state)
{
    ModelAssets assets;
    LoadBuiltins(assets.library);
    NullRenderDevice device;
    for (auto _ : state) {
        // Released without a device, as after a device switch: every page and mesh goes again.
        ReleaseModelGpuResources(assets, nullptr);
        CreateModelGpuResources(assets, &device);
    }
    state.counters["models"] = static_cast<double>(assets.library.records.size());
    state.counters["pages"] = static_cast<double>(assets.library.palettePages.size());
}
BENCHMARK(BM_UploadTheBuiltinModelsOnTheNullDevice)->Unit(benchmark::kMillisecond);

void BM_RasteriseEveryItemIcon(benchmark::State& state)
{
    const game::ItemRegistry registry = FirstGameItems();
    ModelAssets assets;
    std::vector<std::string> problems;
    LoadModelAssets(assets, "", registry, problems);  // models loaded once, outside the timing
    for (auto _ : state) {
        BuildItemIcons(assets, "", registry);
        benchmark::DoNotOptimize(assets.itemIcons.icons.data());
    }
    // Dividing by the item count gives a true average only if there is one icon per item and each
    // rebuild replaces the last set.
    std::size_t rects = 0;
    for (const ItemIcon& icon : assets.itemIcons.icons)
        rects += icon.rects32.size() + icon.rects16.size();
    state.counters["items"] = static_cast<double>(registry.Count());
    state.counters["rects_per_icon"] = static_cast<double>(rects) / static_cast<double>(registry.Count());
    // The two flags together turn the item count into seconds per item: 279 items in a 2.79 ms
    // pass give 0.00001, which the console shows as 10u.
    state.counters["per_item_us"] = benchmark::Counter(static_cast<double>(registry.Count()),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_RasteriseEveryItemIcon)->Unit(benchmark::kMillisecond);

void BM_BytesTheLibraryHolds(benchmark::State& state)
{
    ModelLibrary library;
    LoadBuiltins(library);
    // Block models are added before measuring, so the byte counters cover them along with the
    // built-in ones. The time itself is just that of walking the records.
    for (int block = 1; block <= kBlockItemCount; ++block)
        library.BlockModel(static_cast<std::uint8_t>(block));
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = LibraryBytes(library);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["records"] = static_cast<double>(library.records.size());
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["bytes_per_record"] = static_cast<double>(bytes) / static_cast<double>(library.records.size());
}
BENCHMARK(BM_BytesTheLibraryHolds);

}  // namespace
