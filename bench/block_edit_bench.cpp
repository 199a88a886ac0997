// A dug block's cost to mesh ready: a loaded area of 3 x 3 columns meshed by the game's own
// section mesher; each iteration digs one cell (or puts it back) and brings the touched
// sections' meshes up to date on the null device, as one frame of play does for one dig.
// The cells walk across the middle column, so a share of them lie on a section border.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "render/null_render_device.h"
#include "rolling_ground.h"
#include "scene/chunk_meshing.h"
#include "world/mesh_uploads.h"
#include "world/world.h"
#include "world/world_drawing.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kAreaRadiusColumns = 1;
constexpr int kDugCells = 256;

std::unique_ptr<World> MeshedArea(WorldDrawing& drawing, NullRenderDevice& device)
{
    WorldBindings bindings{nullptr, MakeChunkSectionMesher(), nullptr, kWorkersForMachine};
    auto world = std::make_unique<World>(1234, 0, std::move(bindings));
    for (std::int32_t cx = -kAreaRadiusColumns; cx <= kAreaRadiusColumns; ++cx)
        for (std::int32_t cz = -kAreaRadiusColumns; cz <= kAreaRadiusColumns; ++cz)
            world_testing::AddColumn(*world, cx, cz, RollingGround);
    RemeshAll(*world, drawing, &device);
    return world;
}

// Cells below the ground of the middle column, spread over it and its borders.
std::vector<Vector3i> DugCells()
{
    std::vector<Vector3i> cells;
    for (int i = 0; i < kDugCells; ++i) {
        const std::int32_t x = (i * 7) % 32;
        const std::int32_t z = (i * 11) % 32;
        cells.push_back({x, 40 - (i % 16), z});
    }
    return cells;
}

void BM_DugBlockToMeshReady(benchmark::State& state)
{
    NullRenderDevice device;
    WorldDrawing drawing;
    std::unique_ptr<World> world = MeshedArea(drawing, device);
    const std::vector<Vector3i> cells = DugCells();
    std::size_t next = 0;
    bool digging = true;
    for (auto _ : state) {
        const Vector3i& cell = cells[next];
        world->SetBlock(cell.x, cell.y, cell.z, digging ? blocks::kAir : blocks::kStone, BlockEditCause::kHand);
        MeshEditedSections(*world, drawing, &device);
        if (++next == cells.size()) {
            next = 0;
            digging = !digging;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DugBlockToMeshReady)->Unit(benchmark::kMicrosecond);

}  // namespace
