/*
 * Assembles a session's World and sets up what surrounds it: sky, light table, graphics values and
 * device options. The bindings come first, because they are moved into the World's constructor.
 * The sky needs the finished World, since it reads the seed, spawn point and danger bands from it.
 * The Apply functions push values into objects that already exist.
 */
#include "session/frame/opening/world_building.h"

#include <algorithm>
#include <unordered_map>

#include "content/content_ids.h"
#include "content/furniture_catalog.h"
#include "content/item_registry.h"
#include "content/light_emitters_file.h"
#include "core/file_read.h"
#include "colossal/generation_inputs.h"
#include "models/prop_models.h"
#include "platform/thread_priority.h"
#include "render/render_device.h"
#include "saves/settings.h"
#include "scene/chunk_meshing.h"
#include "scene/generator_terrain.h"
#include "scene/voxel_mesher.h"
#include "session/state/opening/session_world.h"

WorldBindings SessionWorldBindings(const WorldGenerationContent* content, bool drawn)
{
    WorldBindings bindings;
    bindings.drawn = drawn;
    // Without content the generation bindings keep their defaults; the section mesher is set
    // either way, and `drawn` is passed on as a flag.
    if (content != nullptr)
        BindWorldGeneration(*content, bindings);
    bindings.mesher = MakeChunkSectionMesher();
    return bindings;
}

std::function<std::uint16_t(std::string_view name)> FurnitureNameLookup(const game::ItemRegistry& items,
                                                                        const game::FurnitureCatalog& furniture)
{
    // Built once from the furniture items, so the generation hook never walks the registry.
    auto byName = std::make_shared<std::unordered_map<std::string, std::uint16_t>>();
    // Items without a definition or with an empty id are left out, and for a repeated id the first
    // entry stays, because emplace doesn't overwrite.
    for (const game::FurnitureItem& entry : furniture.items) {
        const game::ItemDefinition* definition = items.Get(entry.item);
        if (definition != nullptr && !definition->id.empty())
            byName->emplace(definition->id, entry.item);
    }
    // The shared pointer keeps the table alive for every copy of the function. The registry and
    // catalog are not captured, so the lookup doesn't depend on them afterwards.
    return [byName](std::string_view name) -> std::uint16_t {
        // The map is keyed by std::string, so the view is copied into a key for the search.
        const auto found = byName->find(std::string(name));
        return found == byName->end() ? kNoFurnitureItem : found->second;
    };
}

std::unique_ptr<World> BuildSessionWorld(std::uint32_t seed, bool classicSurface, WorldBindings bindings,
                                         std::function<std::uint16_t(std::string_view name)> furnitureLookup,
                                         WorldDrawing& drawing)
{
    // A seed above 2147483647 turns negative with the same bits: 4294967295 becomes -1, and a cast
    // back to unsigned restores it.
    auto world = std::make_unique<World>(static_cast<std::int32_t>(seed), classicSurface ? 1 : 0,
                                         std::move(bindings));
    if (furnitureLookup)
        world->SetFurnitureNameLookup(std::move(furnitureLookup));
    // The small plants (tall grass, flowers, pebbles...) are drawn as instanced models.
    drawing.buildPropModel = [](int kind) { return BuildSmallPropModel(static_cast<std::uint8_t>(kind)); };
    return world;
}

void StartSessionSky(const World& world, bool classicSurface, const WorldGenerationContent* content, SessionSky& sky)
{
    HorizonGeneration generation;
    // A pointer into the caller's content; the settings are not copied here.
    generation.settings = content != nullptr ? &content->settings : nullptr;
    generation.lowHeight = classicSurface ? 1 : 0;
    generation.seed = static_cast<std::uint32_t>(world.seed);
    // Whole blocks, cut toward zero: 8.5 gives 8 and -8.5 gives -8.
    generation.spawnX = static_cast<std::int32_t>(world.spawnPoint.x);
    generation.spawnZ = static_cast<std::int32_t>(world.spawnPoint.z);
    // The danger bands give kilometres, while the spawn position beside it is in blocks.
    generation.cradleRadius = world.DangerBands().cradleKm * kBlocksPerKm;
    // Both callbacks are set before the builder starts, since it is handed the struct that holds
    // them.
    sky.horizon.makeTerrain = MakeGeneratorHorizonTerrain;
    sky.horizon.lowerThreadPriority = [] { platform::LowerCurrentThreadPriority(); };
    StartHorizonBuilder(sky.horizon, generation);

    InitCloudLayer(sky.clouds, MakeGeneratorCloudNoise());
    InitSkyEvents(sky.events);
    // Set after InitSkyEvents, so nothing that call writes can replace the seed.
    sky.events.worldSeed = static_cast<std::uint32_t>(world.seed);
}

void ApplyWorldGraphics(const Settings& settings, World& world, WorldDrawing& drawing)
{
    // A setting of 40 becomes 16 and a setting of 0 becomes 2.
    world.SetViewRadius(std::clamp(settings.viewDistance, kSessionMinViewRadius, kSessionMaxViewRadius));
    world.SetBlockLightEnabled(settings.graphics.blockLight != 0);
    drawing.occlusionCulling = settings.caveCulling ? 1 : 0;
    world.SetDistanceMeshDistances(std::max(settings.lodFrom, 0), std::max(settings.lodFarFrom, 0));
    // This call takes neither the World nor the drawing state, so the value is not tied to the
    // World passed in.
    SetMeshAmbientOcclusion(settings.meshAO);
    drawing.plantDistance = PlantDistanceFactor(settings);
    drawing.plantDensity = PlantDensityFactor(settings);
}

void ApplyWorldLight(const std::string& dataFolder, World& world, std::vector<std::string>& problems)
{
    BlockLightTable table;
    DefaultLightEmitters(table);
    if (!dataFolder.empty()) {
        const std::string path = JoinPath(dataFolder, kLightEmittersFile);
        // A missing file is normal: the loader isn't called and no problem line is added.
        if (FileExists(path))
            LoadLightEmitters(path, FindBlockByName, table, problems);
    }
    // Handed over once, after the file's changes are in, so the World never gets the half-built
    // table.
    world.SetLightTable(table);
}

void ApplyDeviceOptions(const Settings& settings, IRenderDevice* device)
{
    // Without a device there is nothing to set.
    if (device == nullptr)
        return;
    device->SetShaderOptions(settings.graphics);
    device->SetMinimalShading(settings.minimalShading);
    device->SetRenderScale(settings.renderScale);
}
