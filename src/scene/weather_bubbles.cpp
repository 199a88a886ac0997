/*
 * Keeps a pool of bubbles in WeatherState, fed by coral vents found near the player and by puffs
 * of breath while state.underwater is set. UpdateBubbles refreshes the vent list on a timer,
 * spawns from both sources through SpawnBubble, and only then moves and culls the pool, so a
 * bubble spawned in an update is already advanced by dt in that same update. Random values come
 * from NextWeatherRandom on the shared state, so adding, removing or reordering draws here shifts
 * what the rest of the weather draws afterwards.
 */
#include "scene/weather_bubbles.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "scene/weather_precipitation.h"

namespace {


constexpr float kScanSeconds = 1.0f;
constexpr std::int32_t kScanRadius = 20;
constexpr std::int32_t kScanBelow = 20;
constexpr std::int32_t kScanAbove = 12;
// With 48 vents at 7 bubbles per second, 336 bubbles are asked for each second, so a pool of 700
// can fill in little over two seconds.
constexpr std::size_t kMaxSources = 48;
constexpr float kVentBubblesPerSecond = 7.0f;
constexpr float kIdleBreathSeconds = 0.4f;
constexpr float kBubbleRangeSquared = 1296.0f;  // 36 blocks
constexpr float kBubbleLifeSeconds = 14.0f;

// The block at (x, y, z) of a column already looked up; air where nothing is loaded.
BlockId BlockInColumn(const ChunkColumn* column, std::int32_t x, std::int32_t y, std::int32_t z)
{
    // The range test has to come before SlotOfY, because the slot number indexes the column
    // directly.
    if (column == nullptr || !IsBlockYInRange(y)) return 0;
    const ChunkSection* section = column->slots[SlotOfY(y)].section.get();
    return section == nullptr ? 0 : section->blocks[SectionIndex(LocalOf(x), LocalOf(y), LocalOf(z))];
}

// Rebuilds the list from nothing. The scan runs by z, then x, then upward in y, and stops at the
// cap, so with many vents in reach the first in that order are kept.
void ScanVents(WeatherState& state, const World& world, const Vector3& player)
{
    state.bubbleSources.clear();
    const std::int32_t px = WeatherBlockCoord(player.x);
    const std::int32_t py = WeatherBlockCoord(player.y);
    const std::int32_t pz = WeatherBlockCoord(player.z);
    // Saturating bounds: a player near the 32-bit edge scans what is representable.
    const auto lo = [](std::int32_t v, std::int32_t d) { return v < INT32_MIN + d ? INT32_MIN : v - d; };
    // When it saturates, the bound stops one short of INT32_MAX so that the loop's last increment
    // cannot overflow.
    const auto hi = [](std::int32_t v, std::int32_t d) { return v > INT32_MAX - d ? INT32_MAX - 1 : v + d; };
    // The upper limit stays one below the top of the world because the loop also reads the block
    // at y + 1.
    const std::int32_t yLow = std::max(lo(py, kScanBelow), kMinBlockY + 1);
    const std::int32_t yHigh = std::min(hi(py, kScanAbove), kMaxBlockY - 1);
    for (std::int32_t z = lo(pz, kScanRadius), zEnd = hi(pz, kScanRadius); z <= zEnd; ++z) {
        for (std::int32_t x = lo(px, kScanRadius), xEnd = hi(px, kScanRadius); x <= xEnd; ++x) {
            // One column lookup per block column: the scan reads some 55 000 blocks.
            auto found = world.blocks.columns.find(ColumnKey(ColumnOf(x), ColumnOf(z)));
            if (found == world.blocks.columns.end()) continue;
            const ChunkColumn* column = &found->second;
            for (std::int32_t y = yLow; y <= yHigh; ++y) {
                if (BlockInColumn(column, x, y, z) != blocks::kBubbleCoral || !IsWaterBlock(BlockInColumn(column, x, y + 1, z)))
                    continue;
                // The source is the centre of the coral's top face: coral at (10, 5, -3) gives
                // (10.5, 6.0, -2.5).
                state.bubbleSources.push_back(
                    {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 1.0f, static_cast<float>(z) + 0.5f});
                if (state.bubbleSources.size() >= kMaxSources) return;
            }
        }
    }
}

}  // namespace

void SpawnBubble(WeatherState& state, const Vector3& position, float size)
{
    if (state.bubbles.size() >= kMaxBubbles) return;
    Bubble bubble;
    bubble.position = position;
    bubble.size = size;
    // Larger bubbles rise more slowly. For draws between 0 and 1, size 0.05 gives 1.2 to 2.4
    // blocks per second and size 0.12 gives 0.92 to 2.12.
    bubble.riseSpeed = NextWeatherRandom(state) * 1.2f + 1.4f - 4.0f * size;
    bubble.phase = NextWeatherRandom(state) * 6.28f;
    state.bubbles.push_back(bubble);
}

void UpdateBubbles(WeatherState& state, float dt, const World& world, const Vector3& player)
{
    state.bubbleScanTimer -= dt;
    if (state.bubbleScanTimer <= 0.0f) {
        state.bubbleScanTimer = kScanSeconds;
        ScanVents(state, world, player);
    }

    state.bubbleAccumulator += kVentBubblesPerSecond * dt;
    // Whole rounds are spent and the remainder carries over: from zero, a dt of 0.5 adds 3.5,
    // which gives three rounds over the vents and leaves 0.5.
    while (state.bubbleAccumulator >= 1.0f) {
        state.bubbleAccumulator -= 1.0f;
        for (const Vector3& source : state.bubbleSources) {
            const float x = source.x + (NextWeatherRandom(state) - 0.5f) * 0.5f;
            const float y = source.y + NextWeatherRandom(state) * 0.2f;
            const float z = source.z + (NextWeatherRandom(state) - 0.5f) * 0.5f;
            SpawnBubble(state, {x, y, z}, NextWeatherRandom(state) * 0.07f + 0.05f);
        }
    }

    if (state.underwater) {
        state.breathTimer -= dt;
        if (state.breathTimer <= 0.0f) {
            state.breathTimer = NextWeatherRandom(state) * 1.3f + 0.9f;
            const int count = static_cast<int>(NextWeatherRandom(state) * 3.0f) + 2;
            const Vector3& b = state.breathPosition;
            for (int i = 0; i < count; ++i) {
                const float x = b.x + (NextWeatherRandom(state) - 0.5f) * 0.3f;
                const float y = b.y - 0.1f - NextWeatherRandom(state) * 0.2f;
                const float z = b.z + (NextWeatherRandom(state) - 0.5f) * 0.3f;
                SpawnBubble(state, {x, y, z}, NextWeatherRandom(state) * 0.06f + 0.04f);
            }
        }
    } else {
        // Held at this value above water, so the first puff comes 0.4 seconds after submerging.
        state.breathTimer = kIdleBreathSeconds;
    }

    // Removal copies the last bubble into slot i and does not advance i, so the moved bubble still
    // gets its own update in this pass.
    for (std::size_t i = 0; i < state.bubbles.size();) {
        Bubble& bubble = state.bubbles[i];
        bubble.age += dt;
        bubble.position.y += bubble.riseSpeed * dt;
        bubble.position.x += std::sin(bubble.age * 5.0f + bubble.phase) * 0.35f * dt;
        bubble.position.z += std::cos(bubble.age * 4.3f + bubble.phase) * 0.35f * dt;
        const float dx = bubble.position.x - player.x;
        const float dz = bubble.position.z - player.z;
        // Position.y is the underside of the bubble, so adding size tests its top: it bursts as
        // soon as the top leaves the water.
        const BlockId at = world.GetBlock(WeatherBlockCoord(bubble.position.x),
                                          WeatherBlockCoord(bubble.position.y + bubble.size),
                                          WeatherBlockCoord(bubble.position.z));
        if (dx * dx + dz * dz > kBubbleRangeSquared || bubble.age > kBubbleLifeSeconds || !IsWaterBlock(at)) {
            bubble = state.bubbles.back();  // bursts, at the water surface among others
            state.bubbles.pop_back();
        } else {
            ++i;
        }
    }
}
