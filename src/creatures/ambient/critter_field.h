// Small scenery animals (birds, insects, bats and the like) living in colonies around the
// local player, chosen by biome, hour, rain and the crimson moon. Scenery only: no entity id,
// never saved or sent. One field per session, advanced every fixed step, drawn instanced every
// frame. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/vector_math.h"
#include "models/prop_models.h"
#include "render/render_device.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
struct World;

namespace creatures {

enum class CritterBehaviour : std::uint8_t {
    Hover = 0,
    Flutter = 1,
    Dart = 2,
    Perch = 3,
    Soar = 4,
    Crawl = 5,
    Scurry = 6,
    Creep = 7,
    Drift = 8,
    Swoop = 9,
};

inline constexpr std::int32_t kNoCachedColumn = 2147483647;

struct CritterColony {
    std::uint8_t species = 0;
    std::uint8_t behaviour = 0;  // a CritterBehaviour value
    float centreX = 0.0f, baseY = 0.0f, centreZ = 0.0f;
    float radius = 6.0f;
    float groundY = 0.0f;
    float minHeight = 0.0f, maxHeight = 0.0f;  // flight band above baseY
    std::uint32_t firstCritter = 0;
    std::uint32_t critterCount = 0;
    bool atNight = false;
    bool byDay = false;
    float soundTimer = 0.0f;
};

struct Critter {
    float posX = 0.0f, posY = 0.0f, posZ = 0.0f;
    float velX = 0.0f, velY = 0.0f, velZ = 0.0f;
    float targetX = 0.0f, targetY = 0.0f, targetZ = 0.0f;
    float yaw = 0.0f;
    float pitch = 0.0f;
    float phase = 0.0f;
    float pose = 0.0f;   // wings folded or spread, for the model animation
    float scale = 0.0f;  // fades toward fullScale while the colony is active
    float fullScale = 0.0f;
    float speed = 0.0f;
    float timer = 0.0f;
    std::uint8_t state = 0;
    float cachedGroundY = 0.0f;
    std::int32_t cachedColumnX = kNoCachedColumn;
    std::int32_t cachedColumnZ = kNoCachedColumn;
    float flapTimer = 0.0f;
    bool flapping = true;
    std::int8_t circleDirection = 1;
};

// The field's generator: a 32-bit linear congruential step, 16 bits taken from the middle.
struct CritterRandom {
    std::uint32_t state = 77713u;
    std::uint32_t NextBits()
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) & 0xFFFFu;
    }
    float Unit() { return static_cast<float>(NextBits()) / 65535.0f; }
};

// A colony call: the sound id, the point, volume, pitch, reference and maximum distance.
using CritterSoundPlayer =
    std::function<void(std::uint16_t sound, const Vector3& at, float volume, float pitch, float reference, float maximum)>;

struct CritterField {
    CritterMeshes meshes;
    std::vector<CritterColony> colonies;  // seeding order
    std::vector<Critter> critterList;     // each colony owns one contiguous run
    std::array<std::vector<SwarmInstance>, kCritterKindCount> instanceLists;
    float seedTimer = 0.0f;
    bool farLife = false;
    float density = 1.0f;  // 1..3: scales caps and ranges
    float clock = 0.0f;    // seconds of simulation; drives the soaring circles
    CritterRandom random;
    // Plays the colony calls; empty: they go onto the sound list.
    CritterSoundPlayer playSound;
    audio::SoundRequests* sounds = nullptr;  // not owned; none: silent
};

// What the hour, the weather and the moon say to the seeding and the colonies.
struct CritterSky {
    float hour = 12.0f;  // 0..24
    bool raining = false;
    bool crimsonMoon = false;
};

void CreateCritterMeshes(CritterField& field, IRenderDevice* device);
void ReleaseCritterMeshes(CritterField& field, IRenderDevice* device);

// One fixed step: the cull-and-seed pass every 2 s, the calls, the movement, leash and fade.
void UpdateCritters(CritterField& field, float dt, const World& world, const Vector3& player, const CritterSky& sky);
void CullCritterColonies(CritterField& field, const Vector3& player);
void SeedCritterColonies(CritterField& field, const World& world, const Vector3& player, const CritterSky& sky);
void SpawnColonyCritters(CritterField& field, CritterColony& colony);

void CollectCritterInstances(CritterField& field, IRenderDevice* device, const Vector3& camera);

// The number of distinct species among the colonies.
std::size_t CountCritterSpecies(const CritterField& field);

// The ranges that follow the far-life setting and the density.
struct CritterRanges {
    std::size_t colonyCap = 48;
    int seedingRings = 3;
    float farthestSeed = 58.0f;
    float cullDistance = 72.0f;
    float drawScale = 1.0f;  // times 55, or 95 for soaring colonies
};
CritterRanges CritterRangesFor(bool farLife, float density);

// Night for the critters: 19:30 to 05:30, both ends included.
bool IsCritterNight(float hour);

// The density override of an environment text: its number when above 0, else 0 (no text, not
// a number, 0 or below). Parsed without the locale.
float ParseDensityOverride(const char* text);

// The density the session hands the field: the override when above 0, else the preset's
// value, clamped to 1..3.
float CritterDensityFrom(float presetDensity, float densityOverride);

}  // namespace creatures
