/*
 * Builds lightning strikes as random polylines in state.bolts and decides when automatic ones
 * happen. Both public strike functions find the ground with ScanGround and hand over to BuildBolt,
 * which also sets the flash and requests the sounds. UpdateLightning fades the flash and ages
 * existing bolts before it may strike, so a new bolt leaves that update with age zero and the
 * flash at full strength.
 */
#include "scene/weather_lightning.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/vector_math.h"
#include "scene/weather_precipitation.h"

namespace {

constexpr float kCosmicRate = 0.25f;
// A full flash is gone after 0.25 seconds, before the bolt's own 0.36 seconds are over.
constexpr float kFlashFadePerSecond = 4.0f;
constexpr std::uint8_t kThunderSpirePeaksBiome = 35;
constexpr float kBoltStartHeight = 70.0f;
constexpr float kZapDistance = 90.0f;

// The found flag is needed because a height of 0 can be real ground.
struct GroundScan {
    float height = 0.0f;
    bool found = false;
};

// The first block from the top of the world down that weather does not pass.
GroundScan ScanGround(const World& world, float x, float z)
{
    const std::int32_t bx = WeatherBlockCoord(x);
    const std::int32_t bz = WeatherBlockCoord(z);
    // Returns the top face of the blocking block: a block at y 63 gives height 64. The lowest
    // layer of the world is not tested.
    for (std::int32_t y = kMaxBlockY; y >= kMinBlockY + 1; --y) {
        if (!IsWeatherPassable(world.GetBlock(bx, y, bz))) return {static_cast<float>(y + 1), true};
    }
    return {};
}

void BuildBolt(WeatherState& state, const Vector3& player, float x, float z, float ground, const WeatherSoundHook& sound)
{
    LightningBolt bolt;
    std::vector<Vector3>& points = bolt.points;
    float px = x + (NextWeatherRandom(state) - 0.5f) * 6.0f;
    // Starting from the higher of ground and player keeps the start 70 blocks above both: ground
    // 64 and player 80 give 150.
    float u = std::max(ground, player.y) + kBoltStartHeight;
    float pz = z + (NextWeatherRandom(state) - 0.5f) * 6.0f;
    points.push_back({px, u, pz});
    // The path wanders but is pulled toward the strike point by 8 % per step.
    while (u > ground) {
        // Each step drops 1.6 to 3.8 blocks, and the clamp makes the last point land exactly on
        // the ground, which also ends the loop.
        u = std::max(u - (NextWeatherRandom(state) * 2.2f + 1.6f), ground);
        px += (NextWeatherRandom(state) - 0.5f) * 2.4f + (x - px) * 0.08f;
        pz += (NextWeatherRandom(state) - 0.5f) * 2.4f + (z - pz) * 0.08f;
        points.push_back({px, u, pz});
    }
    // Taken before any branch is added, so branches start only from the main path and never from a
    // separator or another branch.
    const std::size_t mainCount = points.size();
    const int branches = static_cast<int>(NextWeatherRandom(state) * 3.0f) + 1;
    for (int b = 0; b < branches; ++b) {
        if (mainCount < 7) break;
        // For 30 main points this picks index 1 to 15, so a branch leaves the upper half of the
        // path and never its first point.
        const std::size_t pick =
            static_cast<std::size_t>(NextWeatherRandom(state) * static_cast<float>(mainCount / 2)) + 1;
        const float heading = NextWeatherRandom(state) * kTwoPi;
        points.push_back({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f});
        // A copy, not a reference: the push_back calls that follow may reallocate points.
        Vector3 at = points[pick];
        points.push_back(at);
        const int steps = static_cast<int>(NextWeatherRandom(state) * 8.0f) + 4;
        // A branch ends after 4 to 11 steps or once it reaches the ground, whichever comes first.
        for (int s = 0; s < steps && at.y > ground; ++s) {
            at.y -= NextWeatherRandom(state) * 1.8f + 1.2f;
            at.x += std::sin(heading) * (NextWeatherRandom(state) + 1.0f) + (NextWeatherRandom(state) - 0.5f) * 1.2f;
            at.z += std::cos(heading) * (NextWeatherRandom(state) + 1.0f) + (NextWeatherRandom(state) - 0.5f) * 1.2f;
            points.push_back(at);
        }
    }
    state.bolts.push_back(std::move(bolt));
    state.flash = 1.0f;

    // The pitches are drawn with or without audio so the weather's draws stay the same.
    const Vector3 place{x, ground, z};
    const float dx = x - player.x;
    const float dz = z - player.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    const float thunderPitch = 0.95f + (NextWeatherRandom(state) - 0.5f) * 0.12f;
    if (sound) sound({kThunderSound, place, 1.0f, thunderPitch, 30.0f, 350.0f});
    if (distance < kZapDistance) {
        const float zapPitch = 0.95f + (NextWeatherRandom(state) - 0.5f) * 0.15f;
        if (sound) sound({kLightningZapSound, place, 1.0f, zapPitch, 15.0f, 100.0f});
    }
}

}  // namespace

void CreateLightningBolt(WeatherState& state, const World& world, const Vector3& player, float x, float z,
                         const WeatherSoundHook& sound)
{
    const GroundScan scan = ScanGround(world, x, z);
    BuildBolt(state, player, x, z, scan.found ? scan.height : player.y - 4.0f, sound);
}

// When no block is found the bolt still ends 4 blocks below the player, while the returned height
// is player.y itself.
float StrikeLightningAt(WeatherState& state, const World& world, const Vector3& player, float x, float z,
                        const WeatherSoundHook& sound)
{
    const GroundScan scan = ScanGround(world, x, z);
    BuildBolt(state, player, x, z, scan.found ? scan.height : player.y - 4.0f, sound);
    return scan.found ? scan.height : player.y;
}

void UpdateLightning(WeatherState& state, float dt, const World& world, const Vector3& player, float visible,
                     std::uint8_t biome, const WeatherSoundHook& sound)
{
    const float target = state.cosmicStorm ? 1.0f : 0.0f;
    // The exponential form makes the approach independent of frame rate. From 0, the level passes
    // the 0.6 needed for cosmic strikes after about 3.7 seconds.
    state.cosmicLevel += (target - state.cosmicLevel) * (1.0f - std::exp(-kCosmicRate * dt));
    state.flash = std::max(0.0f, state.flash - kFlashFadePerSecond * dt);

    for (std::size_t i = 0; i < state.bolts.size();) {
        state.bolts[i].age += dt;
        if (state.bolts[i].age >= kBoltLifeSeconds) {
            // The size check avoids moving the last bolt, and the vector it owns, onto itself. The
            // index stays put so the moved bolt is aged too.
            if (i + 1 != state.bolts.size()) state.bolts[i] = std::move(state.bolts.back());
            state.bolts.pop_back();
        } else {
            ++i;
        }
    }

    // Uses the smoothed level, so cosmic strikes remain possible for about 2 seconds after a full
    // storm is switched off.
    const bool cosmic = state.cosmicLevel > 0.6f;
    const bool allowed = cosmic || (visible > 0.85f && state.snowFraction < 0.25f && state.storminess > 0.6f) ||
                         biome == kThunderSpirePeaksBiome;
    if (!allowed) return;  // the timer stands still
    state.lightningTimer -= dt;
    if (state.lightningTimer > 0.0f) return;
    const float angle = NextWeatherRandom(state) * kTwoPi;
    const float dist = NextWeatherRandom(state) * 65.0f + 25.0f;
    CreateLightningBolt(state, world, player, player.x + std::sin(angle) * dist,
                        player.z + std::cos(angle) * dist, sound);
    // One strike in four is followed by another within 0.25 to 0.6 seconds. Otherwise the pause is
    // 1.5 to 5 seconds in a cosmic storm and 3 to 8 in others.
    if (NextWeatherRandom(state) < 0.25f) {
        state.lightningTimer = NextWeatherRandom(state) * 0.35f + 0.25f;  // a quick second strike
    } else if (cosmic) {
        state.lightningTimer = NextWeatherRandom(state) * 3.5f + 1.5f;
    } else {
        state.lightningTimer = NextWeatherRandom(state) * 5.0f + 3.0f;
    }
}
