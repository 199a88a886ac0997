// Building the session's World and tuning it to the player's graphics settings.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/world.h"
#include "world/world_drawing.h"

namespace game {
struct FurnitureCatalog;
struct ItemRegistry;
}  // namespace game
class IRenderDevice;
struct SessionSky;
struct Settings;
struct WorldGenerationContent;

inline constexpr std::int32_t kSessionMinViewRadius = 2;
inline constexpr std::int32_t kSessionMaxViewRadius = 16;
inline constexpr char kLightEmittersFile[] = "world/light.json";

// The generator over the start-up's generation content (none when it is null), its danger
// settings, the section mesher and the machine's chunk workers; a world that is not drawn
// (the dedicated server's) builds no meshes.
WorldBindings SessionWorldBindings(const WorldGenerationContent* content, bool drawn);

// The name lookup the World places generated furniture with: a furniture item's id by
// its item name; kNoFurnitureItem for any name that is no furniture item.
std::function<std::uint16_t(std::string_view name)> FurnitureNameLookup(const game::ItemRegistry& items,
                                                                        const game::FurnitureCatalog& furniture);

// The World of the seed and surface, with the furniture lookup when one is given and the
// small plants' models.
std::unique_ptr<World> BuildSessionWorld(std::uint32_t seed, bool classicSurface, WorldBindings bindings,
                                         std::function<std::uint16_t(std::string_view name)> furnitureLookup,
                                         WorldDrawing& drawing);

// The distant-terrain builder (with the generation settings of `content`, the defaults when it
// is null), the cloud layer and the sky calendar of the World's seed.
void StartSessionSky(const World& world, bool classicSurface, const WorldGenerationContent* content, SessionSky& sky);

// View radius (2..16 columns), block light, cave culling, the distance meshes (each at
// least 0), the mesher's ambient occlusion and the two plant factors.
void ApplyWorldGraphics(const Settings& settings, World& world, WorldDrawing& drawing);

// The built-in emitter table, changed by world/light.json of the data folder when it is there.
void ApplyWorldLight(const std::string& dataFolder, World& world, std::vector<std::string>& problems);

// The graphics option bytes, minimal shading and render scale on the device, when there is one.
void ApplyDeviceOptions(const Settings& settings, IRenderDevice* device);
