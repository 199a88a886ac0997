// The explored ground drawn from the map's tiles (target under 1.5 ms a frame): the world
// map page full screen at 1920 x 1080, zoomed out (0.5) and in (3), over a map explored in a
// band of rolling grass, sand and lakes that fills the whole view. The page draws its ground
// as a picture kept between frames: a frame of a still view, and a frame after the view was
// dragged by one cell, which scrolls the picture and paints the cells uncovered. The same ground in merged quads for
// comparison; and the minimap, 168 units square at zoom 2 with the markers and the arrow
// (target 0.2 ms).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/app_window.h"
#include "render/ui_batch.h"
#include "saves/world_map.h"
#include "session/frame/game_session.h"
#include "session/state/app_context.h"
#include "session/state/panels/map_terrain_picture.h"
#include "session/view/hud/map_overlay.h"
#include "session/view/hud/minimap.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

constexpr float kScreenWidth = 1920.0f;
constexpr float kScreenHeight = 1080.0f;
constexpr float kMinimapSide = 168.0f;
constexpr std::uint8_t kWaterLevel = 62;

// Gentle hills: long runs of one height along x with a step every few cells, lakes below
// the water line with their depth, sand on the shore.
MapSample RollingGround(std::int32_t x, std::int32_t z)
{
    const float wave = 6.0f * std::sin(static_cast<float>(x) / 37.0f) + 5.0f * std::cos(static_cast<float>(z) / 23.0f);
    const auto height = static_cast<std::uint8_t>(64.0f + wave);
    if (height < kWaterLevel)
        return {kMapWaterBlock, kWaterLevel, static_cast<std::uint8_t>(kWaterLevel - height)};
    return {static_cast<std::uint8_t>(height == kWaterLevel ? blocks::kSand : blocks::kGrass), height, 0};
}

// Every map column within `halfWidth` x `halfHeight` columns of the origin, explored.
WorldMap ExploredMap(std::int32_t halfWidth, std::int32_t halfHeight)
{
    WorldMap map;
    for (std::int32_t cz = -halfHeight; cz < halfHeight; ++cz) {
        for (std::int32_t cx = -halfWidth; cx < halfWidth; ++cx) {
            MapColumn& column = map.columns[MapColumnKey(cx, cz)];
            for (std::int32_t sz = 0; sz < kMapSamplesPerSide; ++sz)
                for (std::int32_t sx = 0; sx < kMapSamplesPerSide; ++sx)
                    column[static_cast<std::size_t>(sz * kMapSamplesPerSide + sx)] =
                        RollingGround(cx * kMapSamplesPerSide + sx, cz * kMapSamplesPerSide + sz);
        }
    }
    return map;
}

// The columns a full-screen view at `zoom` spans, with one to spare on each side.
WorldMap MapFillingTheScreen(float zoom)
{
    const float blocksPerColumn = 2.0f * kMapSamplesPerSide;
    const auto half = [&](float pixels) {
        return static_cast<std::int32_t>(std::ceil(pixels / zoom / blocksPerColumn)) + 1;
    };
    return ExploredMap(half(kScreenWidth), half(kScreenHeight));
}

void BM_DrawMapTerrainFullScreen(benchmark::State& state)
{
    const float zoom = static_cast<float>(state.range(0)) / 10.0f;
    const WorldMap map = MapFillingTheScreen(zoom);
    const MapView view{0.0f, 0.0f, kScreenWidth, kScreenHeight, 3.0f, -5.0f, zoom};
    UiBatch batch;
    std::size_t quads = 0;
    for (auto _ : state) {
        batch.BeginFrame();
        quads = DrawMapTerrain(batch, map, view);
        benchmark::DoNotOptimize(batch.vertices.data());
    }
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["columns"] = static_cast<double>(map.columns.size());
}
BENCHMARK(BM_DrawMapTerrainFullScreen)->Arg(5)->Arg(30)->Unit(benchmark::kMicrosecond);

// range(0): zoom in tenths; range(1): 1 when the view is dragged by one cell every frame.
void BM_WorldMapGroundPicture(benchmark::State& state)
{
    const float zoom = static_cast<float>(state.range(0)) / 10.0f;
    const bool dragged = state.range(1) != 0;
    const WorldMap map = MapFillingTheScreen(zoom);
    MapView view{0.0f, 0.0f, kScreenWidth, kScreenHeight, 3.0f, -5.0f, zoom};
    MapTerrainPicture terrain;
    UiBatch batch;
    std::int64_t repaints = 0;
    float drag = 2.0f;  // blocks, one cell
    for (auto _ : state) {
        batch.BeginFrame();
        if (dragged) {
            view.centreX += drag;
            drag = -drag;
        }
        DrawMapTerrainPicture(batch, terrain, map, view);
        repaints += terrain.picture.changed ? 1 : 0;
        terrain.picture.changed = false;  // as the flush does
        benchmark::DoNotOptimize(batch.vertices.data());
    }
    state.counters["texels"] = static_cast<double>(terrain.picture.pixels.size());
    state.counters["repaints"] = benchmark::Counter(static_cast<double>(repaints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WorldMapGroundPicture)
    ->Args({5, 0})
    ->Args({30, 0})
    ->Args({5, 1})
    ->Args({30, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_DrawMinimap(benchmark::State& state)
{
    platform::AppWindow window;
    window.CreateHiddenWindow();
    UiBatch batch;
    batch.atlasReady = true;
    AppContext app;
    app.window = &window;
    app.uiBatch = &batch;
    const GameStart start;
    GameSession session(app, start);
    session.world.world = std::make_unique<World>();
    session.world.map = ExploredMap(8, 8);
    for (std::int32_t i = 0; i < 12; ++i)
        session.world.map.markers.push_back({static_cast<std::uint8_t>(i % 4), 9 * i - 50, 50 - 7 * i, "Aldea", false});
    session.use.hasRespawnPoint = true;
    session.use.respawnPoint = {20, 70, -12};
    session.player.playerBody.position = {17.3f, 70.0f, -9.6f};
    const MinimapSources sources{session.player, session.world, session.use, session.lanSession};
    for (auto _ : state) {
        batch.BeginFrame();
        DrawMinimapContents(sources, batch, kScreenWidth - 12.0f - kMinimapSide, 12.0f, kMinimapSide);
        benchmark::DoNotOptimize(batch.vertices.data());
    }
    state.counters["quads"] = static_cast<double>(batch.vertices.size() / 4);
}
BENCHMARK(BM_DrawMinimap)->Unit(benchmark::kMicrosecond);

}  // namespace
