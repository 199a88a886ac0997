/*
 * Builds the frame's sky and light in layers, each working on the result of those before.
 * LightScene computes the hour's daylight, tints it, derives light and fog from it, then applies
 * weather, submersion, interior darkening, dark water, roof shelter and carried light in that
 * order. The Apply functions hold the colour arithmetic on plain values, while LightScene
 * questions the world and passes the answers in. The darkening factor and the dust count in
 * DrawingRunState last between frames; daylight and light are rebuilt each time.
 */
#include "session/view/drawing/scene_lighting.h"

#include <algorithm>
#include <cmath>

#include "colossal/colossal_runtime.h"
#include "content/furniture_catalog.h"
#include "content/item_definition.h"
#include "content/item_stats.h"
#include "rules/equipment_stats.h"
#include "saves/settings.h"
#include "scene/weather_tint.h"
#include "session/state/drawing/drawing_run_state.h"
#include "session/view/drawing/scene_seams.h"
#include "session/state/drawing/session_view.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "world/danger_bands.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace {

const Vector3 kStormSky{0.42f, 0.12f, 0.55f};
const Vector3 kStormFog{0.62f, 0.22f, 0.45f};
constexpr float kStormShare = 0.6f;
const Vector3 kCrimsonZenith{0.2f, 0.02f, 0.04f};
const Vector3 kCrimsonHorizon{0.42f, 0.07f, 0.06f};
const Vector3 kCrimsonLight{0.42f, 0.1f, 0.08f};
const Vector3 kWaterFog{0.06f, 0.24f, 0.36f};
const Vector3 kMagmaFog{0.85f, 0.32f, 0.06f};
constexpr float kMagmaSightBlocks = 1.6f;
constexpr float kCaveFactorFloor = 0.002f;
const Vector3 kCaveColour{0.58f, 0.64f, 0.74f};
constexpr float kCaveSightBlocks = 46.0f;
const Vector3 kDarkWaterFog{0.07f, 0.02f, 0.1f};
constexpr float kDarkWaterSightBlocks = 2.5f;
const Vector3 kShelterGrey{0.3f, 0.32f, 0.38f};
constexpr float kShelterShare = 0.75f;
constexpr float kShelterFogEnd = 220.0f;
constexpr float kShelterFogStart = 70.0f;
constexpr float kShelterLight = 0.65f;
constexpr float kShelterAmbient = 0.8f;
constexpr float kDustPerSecond = 110.0f;
constexpr int kDustMotesMax = 40;
// Relative to the camera: the box spans x -4 to 10, y 5 to 10 and z -2 to 12, so the motes start
// overhead and sink into sight.
const Vector3 kDustBoxCorner{-4.0f, 5.0f, -2.0f};
const Vector3 kDustBoxSize{14.0f, 5.0f, 14.0f};
constexpr float kDustLifeMin = 3.0f;
constexpr float kDustLifeMax = 6.0f;
constexpr float kDustSizeMin = 0.04f;
constexpr float kDustSizeMax = 0.09f;
constexpr float kDustDrift = 0.25f;    // blocks per second either way
constexpr float kDustSettling = 0.15f;  // the motes sink slowly
constexpr float kCarriedLightHeight = 1.2f;
constexpr float kHeldLampRadius = 12.0f;

float Luminance(const Vector3& c) { return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z; }

// Floor, not a bare cast, which truncates towards zero: -0.5 lies in cell -1, but the cast alone
// would give 0.
std::int32_t Cell(float coordinate) { return static_cast<std::int32_t>(std::floor(coordinate)); }

BlockId BlockAt(const World& world, const Vector3& point)
{
    return world.GetBlock(Cell(point.x), Cell(point.y), Cell(point.z));
}

std::int32_t HeldBlockLight(const game::ItemDefinition* held, const World& world)
{
    return held == nullptr || held->placesBlock == blocks::kAir ? 0 : world.LightLevelOfBlock(held->placesBlock);
}

// What the worn equipment gives, with the food in effect: the last recompute's totals.
float EquipmentStat(const SceneLightSources& sources, game::StatId stat) { return sources.equipment.stats[stat]; }

bool HeldFurnitureGivesLight(const game::FurniturePiece* held) { return held != nullptr && held->light; }

// Stone-grey motes anywhere in the box, drifting and sinking slowly.
void EmitCaveDust(ParticleSystem& particles, int motes, const Vector3& boxCorner, const Vector3& boxSize)
{
    ParticleEffect dust;
    // The effect takes a centre and a spread to either side, so the corner and full size are
    // turned into a midpoint and half sizes.
    const Vector3 half = boxSize * 0.5f;
    dust.x = boxCorner.x + half.x;
    dust.y = boxCorner.y + half.y;
    dust.z = boxCorner.z + half.z;
    dust.spreadX = half.x;
    dust.spreadY = half.y;
    dust.spreadZ = half.z;
    dust.velocitySpreadX = kDustDrift;
    dust.velocitySpreadY = kDustDrift;
    dust.velocitySpreadZ = kDustDrift;
    dust.lifeMin = kDustLifeMin;
    dust.lifeMax = kDustLifeMax;
    dust.sizeMin = kDustSizeMin;
    dust.sizeMax = kDustSizeMax;
    dust.gravity = kDustSettling;
    dust.block = blocks::kStone;
    dust.count = motes;
    EmitEffectParticles(particles, dust);
}

}  // namespace

void ApplyStormSkyTint(DaylightState& daylight, float stormStrength)
{
    if (stormStrength <= 0.0f)
        return;
    // Strength is capped at 1, so the storm colours never take more than 60% of the sky; strength
    // 0.5 gives k = 0.3.
    const float k = std::min(1.0f, stormStrength) * kStormShare;
    daylight.skyColor = Lerp(daylight.skyColor, kStormSky, k);
    daylight.horizonColor = Lerp(daylight.horizonColor, kStormFog, k);
}

void ApplyCrimsonMoonTint(DaylightState& daylight, float strength, float skyDarkening)
{
    // An eclipse at 0.25 leaves a full moon k = 0.75, and a total one leaves nothing to tint.
    const float k = (1.0f - skyDarkening) * strength;
    if (k <= 0.0f)
        return;
    daylight.skyColor = Lerp(daylight.skyColor, kCrimsonZenith, 0.85f * k);
    daylight.horizonColor = Lerp(daylight.horizonColor, kCrimsonHorizon, 0.8f * k);
    daylight.lightColor = Lerp(daylight.lightColor, kCrimsonLight, k);
    daylight.starVisibility *= 1.0f - 0.6f * k;
}

SceneLighting LightingFromDaylight(const DaylightState& daylight, float viewDistance, float horizonKm)
{
    SceneLighting lighting;
    lighting.lightDirection = daylight.lightDirection;
    lighting.lightColor = daylight.lightColor;
    lighting.fogColor = daylight.horizonColor;
    lighting.ambient = daylight.ambient;
    lighting.fogEnd = viewDistance + kBlocksPerKm * horizonKm;
    // The start scales with the whole fog end, horizon included: a view of 200 blocks with horizon
    // 0 fogs from 90 to 200.
    lighting.fogStart = lighting.fogEnd * kFogStartShare;
    return lighting;
}

bool IsSubmergingBlock(BlockId id) { return IsWaterBlock(id) || id == blocks::kMagma; }

void ApplySubmergedFog(SceneLighting& lighting, const DaylightState& daylight, BlockId cameraBlock,
                       float underwaterSight)
{
    // Magma's fog starts at the camera too, or a fog start beyond its end would invert it.
    lighting.fogStart = 0.0f;
    if (cameraBlock == blocks::kMagma) {
        lighting.fogColor = kMagmaFog;
        lighting.fogEnd = kMagmaSightBlocks;
        return;
    }
    // The water's colour follows the tinted horizon's brightness: luminance 0.5 scales it by 0.8,
    // 0.625 and above by 1, and a dark night still keeps 0.2.
    lighting.fogColor = kWaterFog * std::clamp(1.6f * Luminance(daylight.horizonColor), 0.2f, 1.0f);
    lighting.fogEnd = underwaterSight;
}

float StepCaveFactor(float caveFactor, float target, float simSeconds)
{
    // Covers a share of the remaining gap, so the change slows as it nears the target: 0.1 s
    // closes 16% of it. The cap makes steps of 0.625 s or more land on the target instead of
    // overshooting.
    caveFactor += (target - caveFactor) * std::min(1.0f, kCaveDarkeningRate * simSeconds);
    // Shrinking by shares would leave a tiny remainder for a long time, so it is cut to exactly 0,
    // which ends the darkening in LightScene. With a positive target small values are kept, or
    // short frames could never start it.
    return target <= 0.0f && caveFactor < kCaveFactorFloor ? 0.0f : caveFactor;
}

void ApplyCaveDarkness(float f, float viewDistance, DaylightState& daylight, SceneLighting& lighting)
{
    if (f <= 0.0f)
        return;
    // Taken from the horizon before it is blended below, so the cave colour does not feed on its
    // own result.
    const Vector3 cave = kCaveColour * std::clamp(1.4f * Luminance(daylight.horizonColor), 0.25f, 0.9f);
    const float sight = std::min(viewDistance, kCaveSightBlocks);
    lighting.fogColor = Lerp(lighting.fogColor, cave, f);
    // With 46 blocks of sight the fog starts at 4; under 40 blocks it starts at a tenth of the
    // sight, which keeps the start well short of the end.
    lighting.fogStart = Lerp(lighting.fogStart, std::min(4.0f, 0.1f * sight), f);
    lighting.fogEnd = Lerp(lighting.fogEnd, sight, f);
    daylight.skyColor = Lerp(daylight.skyColor, cave * 0.85f, 0.7f * f);
    daylight.horizonColor = Lerp(daylight.horizonColor, cave, 0.85f * f);
}

void ApplyDarkWater(SceneLighting& lighting)
{
    lighting.fogColor = kDarkWaterFog;
    lighting.fogStart = 0.0f;
    lighting.fogEnd = kDarkWaterSightBlocks;
}

void ApplyShelter(DaylightState& daylight, SceneLighting& lighting, bool submerged)
{
    daylight.skyColor = Lerp(daylight.skyColor, kShelterGrey * 0.8f, kShelterShare);
    daylight.horizonColor = Lerp(daylight.horizonColor, kShelterGrey, kShelterShare);
    // Under water the short fog already set must stay, so only the sky, light and ambient change
    // there.
    if (!submerged) {
        lighting.fogColor = Lerp(lighting.fogColor, kShelterGrey, kShelterShare);
        // The minimum only ever pulls the fog nearer: an end of 46 left by the darkening is not
        // pushed out to 220.
        lighting.fogEnd = std::min(lighting.fogEnd, kShelterFogEnd);
        lighting.fogStart = std::min(lighting.fogStart, kShelterFogStart);
    }
    lighting.lightColor = lighting.lightColor * kShelterLight;
    lighting.ambient *= kShelterAmbient;
}

// The strongest source wins and they do not add up. Equipment of 10 with a held block of level 15
// gives 0.6 × 15 + 4 = 13, more than the lamp's 12; a level of 0 adds nothing, not even the 4.
float CarriedLightRadius(float equipmentLight, std::int32_t heldBlockLight, bool heldFurnitureLight)
{
    float radius = equipmentLight;
    if (heldBlockLight > 0)
        radius = std::max(radius, 0.6f * static_cast<float>(heldBlockLight) + 4.0f);
    if (heldFurnitureLight)
        radius = std::max(radius, kHeldLampRadius);
    return radius;
}

void LightScene(const SceneLightSources& sources, SessionView& view, DrawingRunState& run)
{
    // The world is dereferenced without a test, so callers must have one open. The settings may be
    // null, which gives no horizon and no dust.
    const World& world = *sources.world.world;
    const Settings* settings = sources.settings;
    const Vector3 camera = sources.player.camera.position;
    const float viewDistance = world.GetViewDistance();
    const float horizonKm = settings != nullptr ? settings->graphics.horizonKm : 0.0f;
    const SkyEvents& sky = sources.world.sky.events;

    // The colossal structures ask their questions of the live world (their plan caches fill as they answer).
    World& live = *sources.world.world;
    DaylightState& daylight = view.daylight;
    // Recomputed from the hour each frame, so the tints that follow never pile up.
    daylight = ComputeDaylight(sources.world.clock.Hour());
    ApplySkyEventTint(sky, daylight);
    // Within the nest's storm the sky darkens as in a full Cosmic Storm.
    NestStormState nest;
    const bool nestStorm = NestStormAt(live, camera, 0.0f, nest) && nest.storm != 0;
    ApplyStormSkyTint(daylight, nestStorm ? 1.0f : sources.stormStrength);
    ApplyCrimsonMoonTint(daylight, sources.crimsonMoon ? 1.0f : 0.0f, sky.eclipse);

    SceneLighting& lighting = view.sceneLighting;
    // Copies the horizon and light colours as they stand, so the sky tints must come first. Later
    // changes to daylight no longer reach the light, which is why the steps below are handed the
    // light as well.
    lighting = LightingFromDaylight(daylight, viewDistance, horizonKm);
    ApplyWeatherTint(sources.world.sky.weather, daylight, lighting);

    const BlockId cameraBlock = BlockAt(world, camera);
    view.submerged = IsSubmergingBlock(cameraBlock);
    if (view.submerged)
        ApplySubmergedFog(lighting, daylight, cameraBlock,
                          sources.player.playerBody.underwaterView + EquipmentStat(sources, game::StatId::kWaterVision));

    const float simSeconds = static_cast<float>(sources.simSeconds);
    // Under water the target is 0, so the darkening fades while the camera is submerged and is not
    // drawn until it surfaces.
    const float target = view.submerged ? 0.0f : std::clamp(DenHazeAt(live, camera), 0.0f, 1.0f);
    run.caveFactor = StepCaveFactor(run.caveFactor, target, simSeconds);
    if (run.caveFactor > 0.0f && !view.submerged) {
        ApplyCaveDarkness(run.caveFactor, viewDistance, daylight, lighting);
        const bool dust = !sources.dedicatedServer && settings != nullptr && settings->particles != 0 &&
                          sources.particles != nullptr;
        if (dust) {
            // Fractions add up over frames until a whole mote is due: at factor 0.1 and 60 frames
            // per second each adds about 0.18, so the sixth emits one. After a long frame the cap
            // holds the burst to 40.
            run.caveDust += simSeconds * kDustPerSecond * run.caveFactor;
            if (run.caveDust >= 1.0f) {
                EmitCaveDust(*sources.particles, std::min(kDustMotesMax, static_cast<int>(run.caveDust)),
                             camera + kDustBoxCorner, kDustBoxSize);
                run.caveDust = 0.0f;
            }
        }
    } else {
        // Leaving the darkness or diving drops the partial count, so the next interior starts from
        // zero.
        run.caveDust = 0.0f;
    }
    // Must follow the ordinary submerged fog, since it replaces that fog's colour and end.
    if (view.submerged && SanctuaryDarkWaterAt(live, camera))
        ApplyDarkWater(lighting);
    if (IsUnderStructureRoof(live, camera))
        ApplyShelter(daylight, lighting, view.submerged);

    const float radius = CarriedLightRadius(EquipmentStat(sources, game::StatId::kLight),
                                            HeldBlockLight(sources.heldItem, world),
                                            HeldFurnitureGivesLight(sources.heldFurniture));
    // Without a source the carried light stays as LightingFromDaylight returned it, so nothing
    // remains from an earlier frame. The position is measured from the body, not the camera.
    if (radius > 0.0f) {
        lighting.carriedLightPosition = sources.player.playerBody.position + Vector3{0.0f, kCarriedLightHeight, 0.0f};
        lighting.carriedLightRadius = radius;
    }
}
