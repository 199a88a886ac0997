/*
 * Simulates rain, snow, sand, dust devils and splashes around the player. Rain, snow and sand live
 * in pools of fixed size whose live particles are the first count entries; those that land or
 * stray are respawned in place, not removed. UpdatePrecipitation derives target counts from the
 * weather levels, resizes the live prefixes, builds a window of nearby chunk columns and then
 * moves each kind in turn. Dust devils and splashes are vectors that grow and shrink, and splashes
 * made by landing rain advance only in UpdateSplashes.
 */
#include "scene/weather_precipitation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"

namespace {

constexpr int kCoveredSpawnTries = 4;
// Parked particles are still part of the live prefix and are still drawn, so this height is what
// takes them out of sight.
constexpr float kParkedY = -1000.0f;
constexpr float kParkedSeconds = 0.5f;
constexpr float kSplashChance = 0.35f;
constexpr float kGravity = 9.8f;

// Builds the lookup table at compile time. Ids not listed block weather, so a new block that rain
// should fall through has to be added here.
constexpr std::array<bool, 256> MakePassable()
{
    std::array<bool, 256> table{};
    for (int id : {0, 9, 10, 17, 19, 27, 28, 32, 35, 60, 61, 84, 85, 86}) table[id] = true;
    return table;
}
constexpr std::array<bool, 256> kPassable = MakePassable();

// Positions outside the world's height, in columns that are not loaded and in absent sections
// count as air, so particles there keep moving until a distance or height limit respawns them.
bool PassableAt(const WeatherColumnWindow& window, const Vector3& p)
{
    const std::int32_t x = WeatherBlockCoord(p.x);
    const std::int32_t y = WeatherBlockCoord(p.y);
    const std::int32_t z = WeatherBlockCoord(p.z);
    if (!IsBlockYInRange(y)) return true;  // air outside the world
    const ChunkColumn* column = window.Find(ColumnOf(x), ColumnOf(z));
    if (column == nullptr) return true;
    const ChunkSection* section = column->slots[SlotOfY(y)].section.get();
    return section == nullptr || IsWeatherPassable(section->blocks[SectionIndex(LocalOf(x), LocalOf(y), LocalOf(z))]);
}

float HorizontalDistanceSquared(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// A particle that keeps landing under cover is parked for a moment instead of being
// retried every frame.
void RespawnOutOfCover(WeatherState& state, const WeatherColumnWindow& world, PrecipitationParticle& particle,
                       const Vector3& player, bool snow)
{
    // Each try picks a new place above the player. After four covered ones the particle waits half
    // a second; the groundTimer branch in UpdateRain or UpdateSnow then respawns it, and the cover
    // test applies again on the next update.
    for (int tries = 0; tries < kCoveredSpawnTries; ++tries) {
        SpawnPrecipitationParticle(state, particle, player, snow, false);
        if (!IsUnderWeatherCover(world, particle.position)) return;
    }
    particle.position.y = kParkedY;
    particle.groundTimer = kParkedSeconds;
}

// Grows the live prefix of a pool to target, spawning only the new tail.
template <typename Spawn>
std::uint32_t ResizeLive(std::uint32_t count, std::size_t target, Spawn spawn)
{
    // Going from 100 to 150 spawns entries 100 to 149; going from 150 to 60 spawns nothing and
    // just shortens the prefix. Entries past the prefix keep old data, which is harmless to
    // regrowth because they are spawned anew first.
    for (std::size_t i = count; i < target; ++i) spawn(i);
    return static_cast<std::uint32_t>(target);
}

void UpdateRain(WeatherState& state, float dt, const WeatherColumnWindow& world, const Vector3& player)
{
    const float keepRadius = 22.0f * state.range;
    // At range 1 the limit is about 26 blocks, beyond the 23.8 at which a drop can spawn, so new
    // drops are not discarded at once.
    const float keepSquared = keepRadius * keepRadius * 1.4f;
    for (std::uint32_t i = 0; i < state.rainCount; ++i) {
        PrecipitationParticle& drop = state.rainDrops[i];
        // For rain a running timer means parked, since drops that hit a block are respawned
        // without waiting.
        if (drop.groundTimer > 0.0f) {
            drop.groundTimer -= dt;
            if (drop.groundTimer <= 0.0f) SpawnPrecipitationParticle(state, drop, player, false, false);
            continue;
        }
        drop.position.x += state.wind.x * 0.35f * dt;
        drop.position.y -= drop.fallSpeed * dt;
        drop.position.z += state.wind.z * 0.35f * dt;
        // Tested before the block hit, so a drop below its column's height moves elsewhere without
        // making a splash.
        if (IsUnderWeatherCover(world, drop.position)) {
            RespawnOutOfCover(state, world, drop, player, false);
            continue;
        }
        if (PassableAt(world, drop.position)) {
            if (drop.position.y < player.y - 16.0f || HorizontalDistanceSquared(drop.position, player) > keepSquared)
                SpawnPrecipitationParticle(state, drop, player, false, false);
            continue;
        }
        // About a third of the hits splash. The droplets start just above the block's top face: a
        // hit at y 63.4 puts them at 64.02.
        if (NextWeatherRandom(state) < kSplashChance)
            SpawnSplash(state, {drop.position.x, std::floor(drop.position.y) + 1.02f, drop.position.z});
        SpawnPrecipitationParticle(state, drop, player, false, false);
    }
}

void UpdateSnow(WeatherState& state, float dt, const WeatherColumnWindow& world, const Vector3& player)
{
    const float keepRadius = 18.0f * state.range;
    const float keepSquared = keepRadius * keepRadius * 1.4f;
    // Wind carries flakes ten times as far in a full blizzard, 5.0 against 0.5 in calm snow, while
    // the fall speed rises only from 1.0 to 1.8 times.
    const float drift = state.blizzard * 4.5f + 0.5f;
    const float fall = state.blizzard * 0.8f + 1.0f;
    for (std::uint32_t i = 0; i < state.snowCount; ++i) {
        PrecipitationParticle& flake = state.snowflakes[i];
        if (flake.groundTimer > 0.0f) {  // lying on the ground, or parked
            flake.groundTimer -= dt;
            if (flake.groundTimer <= 0.0f) SpawnPrecipitationParticle(state, flake, player, true, false);
            continue;
        }
        if (IsUnderWeatherCover(world, flake.position)) {
            RespawnOutOfCover(state, world, flake, player, true);
            continue;
        }
        // The stored phase shifts each flake's sway, so they do not all swing together.
        const float p = state.elapsed * 1.3f + flake.phase;
        flake.position.x += (std::sin(p) * 0.45f + drift * state.wind.x) * dt;
        flake.position.y -= fall * flake.fallSpeed * dt;
        flake.position.z += (std::cos(0.8f * p) * 0.45f + drift * state.wind.z) * dt;
        if (PassableAt(world, flake.position)) {
            // Above a blizzard level of 0.3, strayed flakes reappear over the whole height around
            // the player instead of only overhead.
            if (flake.position.y < player.y - 16.0f || HorizontalDistanceSquared(flake.position, player) > keepSquared)
                SpawnPrecipitationParticle(state, flake, player, true, state.blizzard > 0.3f);
            continue;
        }
        // The flake is set on top of the block it entered, 63.4 becoming 64, and rests there for 1
        // to 2.5 seconds. The running timer skips movement and the cover test meanwhile.
        flake.position.y = std::floor(flake.position.y) + 1.0f;
        flake.groundTimer = NextWeatherRandom(state) * 1.5f + 1.0f;
    }
}

// trunc(value) kept within 0..limit; a non-number counts as 0.
std::size_t CappedCount(float value, std::size_t limit)
{
    if (!(value > 0.0f)) return 0;
    // The inner min comes before the cast because converting a float too large for the integer
    // type is undefined, infinity included.
    return std::min(static_cast<std::size_t>(std::min(value, 1.0e9f)), limit);
}

// Returns a horizontal unit vector. The sand code relies on the length of 1, both for grain speed
// and for measuring distance along the wind.
Vector3 WindDirection(const Vector3& wind)
{
    const float length = std::sqrt(wind.x * wind.x + wind.z * wind.z);
    if (!(length > 0.01f)) return {1.0f, 0.0f, 0.0f};  // calm: sand blows toward +x
    return {wind.x / length, 0.0f, wind.z / length};
}

void UpdateSand(WeatherState& state, float dt, const WeatherColumnWindow& world, const Vector3& player, const Vector3& d, float amount)
{
    // The count grows with the square of range, like the area covered: range 1 and amount 0.5 give
    // 850 grains, if the pool is that large.
    const std::size_t target = CappedCount(state.range * 1700.0f * state.range * amount, state.sandGrains.size());
    state.sandCount = ResizeLive(std::min<std::size_t>(state.sandCount, target), target, [&](std::size_t i) {
        SpawnSandGrain(state, state.sandGrains[i], player, d, true);
    });
    const float aheadLimit = 21.0f * state.range;
    for (std::uint32_t i = 0; i < state.sandCount; ++i) {
        SandGrain& grain = state.sandGrains[i];
        grain.position.x += grain.speed * d.x * dt;
        grain.position.y += std::sin(state.elapsed * 2.3f + grain.phase) * 0.6f * dt;
        grain.position.z += grain.speed * d.z * dt;
        // Projects the offset from the player onto the wind direction. Grains enter 20 blocks
        // upwind and are recycled 21 blocks downwind, both times range.
        const float ahead = (grain.position.x - player.x) * d.x + (grain.position.z - player.z) * d.z;
        if (ahead > aheadLimit || std::fabs(grain.position.y - player.y) > 14.0f || !PassableAt(world, grain.position))
            SpawnSandGrain(state, grain, player, d, false);
    }
}

void UpdateDustDevils(WeatherState& state, float dt, const World& world, const Vector3& player, const Vector3& d,
                      float amount)
{
    state.dustDevilTimer -= dt;
    // The timer also runs down while the sand is weak, so the first devil can appear as soon as
    // the amount passes 0.6.
    if (amount > 0.6f && state.dustDevils.size() < kMaxDustDevils && state.dustDevilTimer <= 0.0f) {
        state.dustDevilTimer = NextWeatherRandom(state) * 8.0f + 6.0f;
        const float angle = NextWeatherRandom(state) * kTwoPi;
        const float dist = NextWeatherRandom(state) * 20.0f + 14.0f;
        DustDevil devil;
        devil.position = {player.x + std::sin(angle) * dist, player.y, player.z + std::cos(angle) * dist};
        const float s = NextWeatherRandom(state) * 1.5f + 1.0f;
        devil.velocity = {s * d.x, 0.0f, s * d.z};
        devil.life = NextWeatherRandom(state) * 20.0f + 18.0f;
        devil.spin = NextWeatherRandom(state) * 2.0f + 2.5f;
        devil.height = NextWeatherRandom(state) * 5.0f + 7.0f;
        state.dustDevils.push_back(devil);
    }
    for (std::size_t i = 0; i < state.dustDevils.size();) {
        DustDevil& devil = state.dustDevils[i];
        devil.age += dt;
        // Turns the velocity by a random angle of at most 0.6 radians per second. A rotation
        // changes the heading but keeps the speed.
        const float turn = (NextWeatherRandom(state) - 0.5f) * 1.2f * dt;
        const float c = std::cos(turn);
        const float s = std::sin(turn);
        const Vector3 v = devil.velocity;
        devil.velocity = {v.x * c - v.z * s, v.y, v.x * s + v.z * c};
        devil.position = devil.position + devil.velocity * dt;
        // Height follows the terrain at the new position, whatever y the velocity step gave.
        devil.position.y = static_cast<float>(
            world.GetSurfaceY(WeatherBlockCoord(devil.position.x), WeatherBlockCoord(devil.position.z)));
        // Starting needs an amount above 0.6 but ending needs one below 0.3, so small changes in
        // between do not make devils flicker. They appear at most 34 blocks away and vanish beyond
        // 70.
        if (devil.age >= devil.life || amount < 0.3f || HorizontalDistanceSquared(devil.position, player) > 4900.0f) {
            devil = state.dustDevils.back();
            state.dustDevils.pop_back();
        } else {
            ++i;
        }
    }
}

}  // namespace

bool IsWeatherPassable(BlockId block)
{
    return kPassable[block];
}

// Rounds down, so -0.5 belongs to block -1 and not 0. NaN gives 0, and the clamp keeps huge values
// convertible, since an out-of-range cast is undefined.
std::int32_t WeatherBlockCoord(float coordinate)
{
    if (!(coordinate == coordinate)) return 0;
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    return static_cast<std::int32_t>(std::clamp(std::floor(coordinate), -kLimit, kLimit));
}

const ChunkColumn* WeatherColumnWindow::Find(std::int32_t cx, std::int32_t cz) const
{
    // Unsigned offsets: one comparison per axis, and no overflow far from the window.
    const std::uint32_t ix = static_cast<std::uint32_t>(cx) - static_cast<std::uint32_t>(firstCx);
    const std::uint32_t iz = static_cast<std::uint32_t>(cz) - static_cast<std::uint32_t>(firstCz);
    // A column left of the window wraps to a huge offset: first 10 and cx 9 give 4294967295, which
    // fails the test. Inside the window a null entry is the answer, with no second lookup in the
    // map.
    if (ix < kWeatherWindowColumns && iz < kWeatherWindowColumns) return columns[iz * kWeatherWindowColumns + ix];
    auto found = world->blocks.columns.find(ColumnKey(cx, cz));
    return found == world->blocks.columns.end() ? nullptr : &found->second;
}

// Saves a map lookup per particle by keeping pointers to the columns around the player. They point
// into the world's own map, so the window is built for one update and not stored.
WeatherColumnWindow MakeWeatherColumnWindow(const World& world, const Vector3& player)
{
    WeatherColumnWindow window;
    window.world = &world;
    // The subtraction is done unsigned so that it wraps instead of overflowing at the edge of the
    // coordinate range.
    window.firstCx = static_cast<std::int32_t>(static_cast<std::uint32_t>(ColumnOf(WeatherBlockCoord(player.x))) -
                                               kWeatherWindowColumns / 2);
    window.firstCz = static_cast<std::int32_t>(static_cast<std::uint32_t>(ColumnOf(WeatherBlockCoord(player.z))) -
                                               kWeatherWindowColumns / 2);
    if (world.blocks.columns.empty()) return window;
    for (std::int32_t iz = 0; iz < kWeatherWindowColumns; ++iz)
        for (std::int32_t ix = 0; ix < kWeatherWindowColumns; ++ix) {
            const std::int32_t cx = static_cast<std::int32_t>(static_cast<std::uint32_t>(window.firstCx) + ix);
            const std::int32_t cz = static_cast<std::int32_t>(static_cast<std::uint32_t>(window.firstCz) + iz);
            auto found = world.blocks.columns.find(ColumnKey(cx, cz));
            if (found != world.blocks.columns.end()) window.columns[iz * kWeatherWindowColumns + ix] = &found->second;
        }
    return window;
}

bool IsUnderWeatherCover(const WeatherColumnWindow& window, const Vector3& position)
{
    const std::int32_t x = WeatherBlockCoord(position.x);
    const std::int32_t z = WeatherBlockCoord(position.z);
    // A column that is not loaded gives no cover, and neither does a height exactly equal to the
    // particle's y.
    const ChunkColumn* column = window.Find(ColumnOf(x), ColumnOf(z));
    // LocalOf is the floor remainder, so negative coordinates index inside the map.
    return column != nullptr && static_cast<float>(column->heights[LocalOf(z) * 32 + LocalOf(x)]) > position.y;
}

// Takes five draws in the same order for rain and snow, fresh or not, so the choice of kind does
// not shift later random values.
void SpawnPrecipitationParticle(WeatherState& state, PrecipitationParticle& particle, const Vector3& player, bool snow,
                                bool fresh)
{
    const float radius = snow ? 18.0f : 22.0f;
    // The square root spreads particles evenly over the disc; a plain draw would crowd them near
    // the player. A draw of 0.25 for rain at range 1 gives 12.8 blocks, and the 1.8 keeps the
    // nearest ones off the player.
    const float dist = std::sqrt(NextWeatherRandom(state)) * radius * state.range + 1.8f;
    const float angle = NextWeatherRandom(state) * kTwoPi;
    particle.position.x = player.x + std::sin(angle) * dist;
    particle.position.z = player.z + std::cos(angle) * dist;
    // Fresh particles fill the height from 14 below to 18 above the player, so growing weather
    // shows at once. Others enter 10 to 18 blocks above.
    particle.position.y = fresh ? player.y - 14.0f + NextWeatherRandom(state) * 32.0f
                                : player.y + 10.0f + NextWeatherRandom(state) * 8.0f;
    particle.fallSpeed = snow ? NextWeatherRandom(state) * 0.7f + 0.9f : NextWeatherRandom(state) * 5.0f + 16.0f;
    particle.phase = NextWeatherRandom(state) * 6.28f;
    // Clearing the timer is what ends the parked or resting state.
    particle.groundTimer = 0.0f;
}

void SpawnSplash(WeatherState& state, const Vector3& position)
{
    const int count = static_cast<int>(NextWeatherRandom(state) * 2.0f) + 2;
    // Two or three droplets, cut short without notice when the splash list is full.
    for (int i = 0; i < count && state.splashes.size() < kMaxSplashes; ++i) {
        SplashDrop drop;
        drop.position = position;
        const float angle = NextWeatherRandom(state) * kTwoPi;
        const float h = NextWeatherRandom(state) * 0.9f + 0.6f;
        const float up = NextWeatherRandom(state) * 1.4f + 1.6f;
        drop.velocity = {std::sin(angle) * h, up, std::cos(angle) * h};
        drop.life = NextWeatherRandom(state) * 0.15f + 0.25f;
        state.splashes.push_back(drop);
    }
}

void SpawnSandGrain(WeatherState& state, SandGrain& grain, const Vector3& player, const Vector3& d, bool fresh)
{
    const float reach = 20.0f * state.range;
    const float along = fresh ? (2.0f * NextWeatherRandom(state) - 1.0f) * reach : -reach;  // new grains enter upwind
    const float across = (2.0f * NextWeatherRandom(state) - 1.0f) * reach;
    // Along runs with the wind and across at right angles to it: for d of (1, 0, 0) along moves x
    // and across moves z.
    grain.position.x = player.x + along * d.x - across * d.z;
    grain.position.z = player.z + along * d.z + across * d.x;
    // From 4 below to 10 above the player, well inside the 14 at which UpdateSand recycles a
    // grain.
    grain.position.y = player.y - 4.0f + NextWeatherRandom(state) * 14.0f;
    grain.speed = (NextWeatherRandom(state) * 0.6f + 0.7f) * 11.0f;
    grain.phase = NextWeatherRandom(state) * 6.28f;
    grain.size = NextWeatherRandom(state) * 0.06f + 0.05f;
}

void UpdatePrecipitation(WeatherState& state, float dt, const World& world, const Vector3& player)
{
    const float visible = (1.0f - state.aridity) * state.precipitation * (1.0f - state.sand);
    const float k = state.range * state.range * state.density;
    // Snow and rain share the visible amount. With range and density 1, visible 0.5 and
    // snowFraction 0.25, the targets are 975 drops and 225 flakes.
    const std::size_t rainTarget = CappedCount(k * 2600.0f * visible * (1.0f - state.snowFraction), state.rainDrops.size());
    const std::size_t snowTarget = CappedCount(k * 1800.0f * visible * state.snowFraction, state.snowflakes.size());
    state.rainCount = ResizeLive(std::min<std::size_t>(state.rainCount, rainTarget), rainTarget, [&](std::size_t i) {
        SpawnPrecipitationParticle(state, state.rainDrops[i], player, false, true);
    });
    state.snowCount = ResizeLive(std::min<std::size_t>(state.snowCount, snowTarget), snowTarget, [&](std::size_t i) {
        SpawnPrecipitationParticle(state, state.snowflakes[i], player, true, true);
    });
    // One window serves rain, snow and sand in this update; dust devils take the world itself
    // because they ask it for the surface height.
    const WeatherColumnWindow window = MakeWeatherColumnWindow(world, player);
    UpdateRain(state, dt, window, player);
    UpdateSnow(state, dt, window, player);

    const Vector3 d = WindDirection(state.wind);
    const float sandAmount = state.sand * state.precipitation;
    UpdateSand(state, dt, window, player, d, sandAmount);
    UpdateDustDevils(state, dt, world, player, d, sandAmount);
}

void UpdateSplashes(WeatherState& state, float dt)
{
    for (std::size_t i = 0; i < state.splashes.size();) {
        SplashDrop& drop = state.splashes[i];
        drop.life -= dt;
        if (drop.life <= 0.0f) {
            drop = state.splashes.back();
            state.splashes.pop_back();
            // Skips the rest because drop may refer to the element just removed. When another
            // splash was moved into this slot, it is handled next with the same index.
            continue;
        }
        // Gravity changes the velocity before the position uses it. Droplets are not tested
        // against blocks; their life of 0.25 to 0.4 seconds ends them.
        drop.velocity.y -= kGravity * dt;
        drop.position = drop.position + drop.velocity * dt;
        ++i;
    }
}
