#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "render/graphics_settings.h"
#include "render/render_device.h"

// The number of key bindings; each is one virtual-key code, 0 for no key.
inline constexpr std::size_t kKeyActionCount = 47;

// The player's options, one record in `main` for the whole run. Every member above
// `path` is an option; `path` and `damaged` belong to the file.
struct Settings {
    std::int32_t viewDistance = 12;  // in chunks
    float mouseSensitivity = 1.0f;
    std::int32_t fov = 70;  // degrees
    // Direct3D 11 cannot exist on this system, so new settings start on OpenGL.
    std::uint8_t backend = kBackendOpenGL;
    bool captureMouse = true;
    bool wheelHotbar = true;
    std::string language = "auto";  // "auto", "es" or "en"
    bool devMode = false;
    bool caveCulling = true;  // read from the file, never written back
    std::int32_t lodFrom = -1;     // -1: the built-in choice
    std::int32_t lodFarFrom = -1;  // -1: the built-in choice
    bool minimalShading = false;
    bool meshAO = true;
    std::int32_t plantLevel = -1;     // -1 built-in, 0 none, 1 few, 2 half, 3 all
    std::int32_t creatureRange = -1;  // -1 automatic, 0 near, 1 normal, 2 far
    bool critters = true;
    std::int32_t particles = 1;     // 0 few, 1 normal
    bool clouds = true;
    std::int32_t terrainLoad = -1;  // -1 built-in, 0 smooth, 1 fast
    float renderScale = 1.0f;       // share of the screen resolution, 0.5 to 1
    float guiScale = 0.0f;          // 0 automatic, else 1 to 3 in steps of 0.25
    float master = 0.8f;
    float music = 0.65f;
    float sfx = 1.0f;
    float creatures = 1.0f;
    float environment = 1.0f;
    GraphicsOptions graphics;
    std::int32_t maxFps = 60;  // 0: no limit
    bool gpuBackendChecked = false;
    bool discordPresence = true;
    bool blockNames = true;
    std::uint8_t colorFilter = 0;  // 0 none, 1 deuteranopia, 2 protanopia, 3 tritanopia
    float colorFilterStrength = 1.0f;
    std::array<std::uint8_t, kKeyActionCount> keys {};

    std::string path;      // UTF-8 path of settings.json; empty when nothing may be saved
    bool damaged = false;  // the file at `path` was unusable and must be set aside before the next save

    // Every default, the default key bindings, an empty path and the damaged flag clear.
    Settings();
    // Copies every option of `from`; the path and the damaged flag stay.
    void CopyOptions(const Settings& from);
};

// The first preset 0 to 6 whose block and view radius equal these; 7 when none does.
std::uint8_t FindMatchingGraphicsPreset(const GraphicsOptions& graphics, std::int32_t viewDistance);
// Sets what a preset decides (graphics block, view distance, plants, creatures, the
// minimal-shading group and the render scale); preset 7 changes nothing.
void ApplyGraphicsPreset(Settings& settings, std::uint8_t preset);

// Drawing-distance factor and drawn share of grass and flowers, from `plantLevel`.
float PlantDistanceFactor(const Settings& settings);
float PlantDensityFactor(const Settings& settings);
// Factor of the creature sight and simulation range, from `creatureRange` or, when
// automatic, from the preset the options match.
float CreatureRangeFactor(const Settings& settings);
