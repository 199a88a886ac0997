/*
 * Moves graphics presets in and out of the option record and turns its level fields into factors.
 * ApplyGraphicsPreset writes a preset's values, and FindMatchingGraphicsPreset works back from the
 * graphics block and view distance to a preset number. CreatureRangeFactor uses that reverse
 * lookup when the range is automatic, so a change to either option can also change the creature
 * range.
 */
#include "saves/settings.h"

#include <utility>

#include "render/graphics_presets.h"
#include "saves/key_bindings.h"

namespace {

constexpr std::uint8_t kMinimalGraphicsPreset = 0;
constexpr std::uint8_t kLowGraphicsPreset = 1;
constexpr std::uint8_t kMediumGraphicsPreset = 2;

// The minimal preset draws at most three quarters of the screen resolution; the
// others undo exactly that choice and keep any other scale the player set.
constexpr float kMinimalRenderScale = 0.75f;
constexpr float kFullRenderScale = 1.0f;

}  // namespace

Settings::Settings()
{
    // The member initialisers leave every key at 0, which means no key, so the default bindings
    // are filled in here.
    ResetKeyBindings(*this);
}

void Settings::CopyOptions(const Settings& from)
{
    // The whole-record assignment below also overwrites the path and the flag, so both are kept
    // here and put back after it.
    std::string keptPath = std::move(path);
    const bool keptDamaged = damaged;
    *this = from;
    path = std::move(keptPath);
    damaged = keptDamaged;
}

std::uint8_t FindMatchingGraphicsPreset(const GraphicsOptions& graphics, std::int32_t viewDistance)
{
    for (std::uint8_t preset = 0; preset < kGraphicsPresetCount; ++preset) {
        const GraphicsPreset values = GraphicsPresetOptions(preset);
        if (SameStateKey(values.options, graphics) && values.viewRadius == viewDistance) {
            return preset;
        }
    }
    return kCustomGraphicsPreset;
}

void ApplyGraphicsPreset(Settings& settings, std::uint8_t preset)
{
    if (preset == kCustomGraphicsPreset) {
        return;
    }
    const GraphicsPreset values = GraphicsPresetOptions(preset);
    settings.graphics = values.options;
    settings.viewDistance = values.viewRadius;
    settings.creatureRange = -1;
    settings.plantLevel = preset == kLowGraphicsPreset ? 2 : -1;
    const bool minimal = preset == kMinimalGraphicsPreset;
    if (minimal) {
        settings.plantLevel = 1;
    }
    settings.minimalShading = minimal;
    settings.meshAO = !minimal;
    settings.clouds = !minimal;
    settings.critters = !minimal;
    settings.lodFrom = minimal ? 3 : -1;
    settings.lodFarFrom = minimal ? 8 : -1;
    settings.particles = minimal ? 0 : 1;
    if (minimal) {
        // A scale of 1 drops to 0.75 here and returns to 1 under another preset, while 0.6 stays
        // 0.6 through both. A 0.75 the player chose cannot be told apart and also becomes 1.
        if (settings.renderScale > kMinimalRenderScale) {
            settings.renderScale = kMinimalRenderScale;
        }
    } else if (settings.renderScale == kMinimalRenderScale) {
        settings.renderScale = kFullRenderScale;
    }
}

float PlantDistanceFactor(const Settings& settings)
{
    const std::int32_t level = settings.plantLevel;
    if (level < 0 || level >= 3) {
        return 1.0f;
    }
    return level == 2 ? 0.6f : 0.5f;
}

float PlantDensityFactor(const Settings& settings)
{
    // Indexed by levels 0 to 2; the guard sends -1 and 3 to the full share before the table is
    // read.
    constexpr float kShareByLevel[] = {0.0f, 0.25f, 0.5f};
    const std::int32_t level = settings.plantLevel;
    if (level < 0 || level >= 3) {
        return 1.0f;
    }
    return kShareByLevel[level];
}

float CreatureRangeFactor(const Settings& settings)
{
    switch (settings.creatureRange) {
    case 0:
        return 0.5f;
    case 1:
        return 1.0f;
    default:
        break;
    }
    if (settings.creatureRange >= 2) {
        return 1.5f;
    }
    // Only negative values get this far. Presets 3 to 6 and options that match no preset give 1.
    switch (FindMatchingGraphicsPreset(settings.graphics, settings.viewDistance)) {
    case kMinimalGraphicsPreset:
        return 0.5f;
    case kLowGraphicsPreset:
        return 0.6f;
    case kMediumGraphicsPreset:
        return 0.8f;
    default:
        return 1.0f;
    }
}
