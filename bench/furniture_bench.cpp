// The furniture lookup the session makes every frame (the item in hand and the
// pieces near the player) and loading a furniture and farming folder the size of
// the first game's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/farming.h"
#include "content/furniture_catalog.h"
#include "content/furniture_items.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"

namespace {

// Writes generated JSON into a scratch folder and runs the real loaders on it, in one benchmark as
// untimed preparation for item lookups and in the other as the timed work itself. The ids tie the
// parts together: the plain items registered first are the ones the furniture and crop texts name,
// so the counts here drive both the files and the registry. Furniture is loaded, then registered
// as items, and farming comes last against the same registry.
constexpr int kMaterialCount = 8;
constexpr int kMaterialPieceCount = 14;
constexpr int kCollectionPieceCount = 40;
constexpr int kCropCount = 16;
constexpr int kLookupsPerFrame = 65;  // the hand and 64 nearby pieces

// A scratch folder under the system's temporary folder, removed at the end.
struct ScratchFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "velk_furniture_bench";

    // The folder name is fixed, so this clears whatever an interrupted run left behind before new
    // files are written.
    ScratchFolder() { std::filesystem::remove_all(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    // Returns the folder rather than the file, as that is what the loaders take. The stream is a
    // temporary, destroyed at the end of its statement, so the text is flushed and closed before
    // the return.
    std::string Write(const std::string& folder, const std::string& name, const std::string& text) const
    {
        std::filesystem::create_directories(path / folder);
        std::ofstream(path / folder / name, std::ios::binary) << text;
        return (path / folder).string();
    }
};

// Ids must match AddPlainItems: materials use material_0 to material_7, and collection pieces need
// stone and material_0. The second ingredient has no count and some colours lack the leading #, so
// those forms are parsed too.
std::string FurnitureFile()
{
    std::string text = "{\"format\": 1, \"pieces\": [";
    for (int p = 0; p < kMaterialPieceCount; ++p) {
        // The comma goes before each entry except the first, since JSON allows none after the
        // last.
        text += (p ? ", " : "") + std::string("{\"id\": \"piece_") + std::to_string(p) +
                "\", \"name\": \"Pieza\", \"size\": [1, 1, 2], \"use\": \"seat\", \"cost\": 3}";
    }
    text += "], \"collection\": [";
    for (int p = 0; p < kCollectionPieceCount; ++p) {
        text += (p ? ", " : "") + std::string("{\"id\": \"special_") + std::to_string(p) +
                "\", \"name\": \"Especial\", \"station\": \"forge\", \"ingredients\": [{\"item\": \"stone\", "
                "\"count\": 4}, {\"item\": \"material_0\"}]}";
    }
    text += "], \"materials\": [";
    for (int m = 0; m < kMaterialCount; ++m) {
        text += (m ? ", " : "") + std::string("{\"id\": \"wood_") + std::to_string(m) +
                "\", \"name\": \"Madera\", \"item\": \"material_" + std::to_string(m) +
                "\", \"colors\": {\"main\": \"#8B5A2B\", \"dark\": \"5a3a1b\", \"trim\": \"c0c0c0\"}}";
    }
    return text + "]}";
}

// Crop c and its seed point at each other: crop_3 names seed_3 here, and AddPlainItems gives
// seed_3 the plant crop_3.
std::string FarmingFile()
{
    std::string text = "{\"rules\": {\"hydrateRadius\": 4, \"tillable\": [\"dirt\", \"grass\"]}, \"crops\": [";
    for (int c = 0; c < kCropCount; ++c) {
        const std::string id = "crop_" + std::to_string(c);
        text += (c ? ", " : "") + std::string("{\"id\": \"") + id + "\", \"name\": \"Cultivo\", \"seed\": \"seed_" +
                std::to_string(c) + "\", \"produce\": \"stone\", \"phases\": 4, \"yield\": [1, 3], \"seeds\": [0, 2]," +
                " \"soil\": [\"farmland\"], \"wild\": {\"chance\": 0.1, \"biomes\": [\"plains\"]}}";
    }
    return text + "]}";
}

void AddPlainItems(game::ItemRegistry& registry)
{
    // Receives any registration message; it is not read, so a refused item would show only through
    // what the loaders report later.
    std::string message;
    game::ItemDefinition stone;
    stone.id = "stone";
    registry.Register(std::move(stone), message);
    for (int m = 0; m < kMaterialCount; ++m) {
        game::ItemDefinition item;
        item.id = "material_" + std::to_string(m);
        registry.Register(std::move(item), message);
    }
    for (int c = 0; c < kCropCount; ++c) {
        game::ItemDefinition seed;
        seed.id = "seed_" + std::to_string(c);
        seed.plants = "crop_" + std::to_string(c);
        registry.Register(std::move(seed), message);
    }
}

void BM_FurnitureFindByItemPerFrame(benchmark::State& state)
{
    const ScratchFolder scratch;
    const std::string furnitureFolder = scratch.Write("furniture", "furniture.json", FurnitureFile());
    game::ItemRegistry registry;
    game::RecipeBook recipes;
    game::FurnitureCatalog catalog;
    std::vector<std::string> problems;
    AddPlainItems(registry);
    game::LoadFurniture(catalog, furnitureFolder, problems);
    game::RegisterFurnitureItems(catalog, registry, recipes, problems);
    // Counted after RegisterFurnitureItems, so the lookups cover the furniture's items as well as
    // the plain ones.
    const auto itemCount = static_cast<std::uint16_t>(registry.Count());
    std::uint16_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < kLookupsPerFrame; ++i) {
            benchmark::DoNotOptimize(catalog.FindByItem(next));
            // Striding by 7 mixes hits and misses instead of walking neighbours in order, and
            // carries on from one frame to the next. With an itemCount of 25 the indices run 0, 7,
            // 14, 21, 2.
            next = static_cast<std::uint16_t>((next + 7) % (itemCount + 1));  // the last one is no item
        }
    }
    state.counters["items"] = static_cast<double>(catalog.items.size());
    // Makes the reported rate count single lookups, while the time per iteration stays that of a
    // whole frame of 65.
    state.SetItemsProcessed(state.iterations() * kLookupsPerFrame);
}
BENCHMARK(BM_FurnitureFindByItemPerFrame);

void BM_LoadFurnitureAndFarming(benchmark::State& state)
{
    // The files are written once, outside the loop, so the timing covers loading them and not
    // creating them.
    const ScratchFolder scratch;
    const std::string furnitureFolder = scratch.Write("furniture", "furniture.json", FurnitureFile());
    const std::string farmingFolder = scratch.Write("farming", "crops.json", FarmingFile());
    std::size_t problemCount = 0;
    for (auto _ : state) {
        // Everything is built anew each pass, so no id is already registered from the pass before.
        // Filling the plain items and destroying the objects therefore count in the time.
        game::ItemRegistry registry;
        game::RecipeBook recipes;
        game::FurnitureCatalog catalog;
        game::CropBook crops;
        std::vector<std::string> problems;
        AddPlainItems(registry);
        game::LoadFurniture(catalog, furnitureFolder, problems);
        game::RegisterFurnitureItems(catalog, registry, recipes, problems);
        game::LoadFarming(crops, farmingFolder, registry, problems);
        benchmark::DoNotOptimize(crops.crops.data());
        // Copied out because the list dies with the pass; the counter shows the last pass's total,
        // where anything above 0 means the loaders complained about the generated files.
        problemCount = problems.size();
    }
    state.counters["problems"] = static_cast<double>(problemCount);
}
BENCHMARK(BM_LoadFurnitureAndFarming)->Unit(benchmark::kMillisecond);

}  // namespace
