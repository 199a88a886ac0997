// The main thread's share of a save on a world of 200 edited columns: a queued save (the
// autosave, the save key), whose writes the disk writer does, and the final save, written
// at once. Each run changes one cell per column, so every region is written again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/file_write.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/play/saving/save_context.h"
#include "session/frame/saving/save_session.h"
#include "session/state/session_panels.h"
#include "world/edit_lists.h"

namespace {

constexpr int kEditedColumns = 200;
constexpr int kEditsPerColumn = 64;
constexpr int kColumnsPerRow = 20;

struct ScratchWorld {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "velk_save_session_bench";
    SessionWorld world;
    SessionPlayer player;
    SessionPanels panels;
    SaveContext context{world, panels, player};
    std::uint8_t pass = 0;

    ScratchWorld()
    {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        world.folder = path.string();
        world.mayBeSaved = true;
        world.world = std::make_unique<World>();
        context.heroName = "Aria";
    }
    ~ScratchWorld()
    {
        GetDiskWriter().WaitIdle();
        std::filesystem::remove_all(path);
    }
    void EditEveryColumn()
    {
        ++pass;
        EditLists& lists = world.world->blocks.editLists;
        for (int column = 0; column < kEditedColumns; ++column) {
            const int x = (column % kColumnsPerRow) * 16;
            const int z = (column / kColumnsPerRow) * 16;
            for (int edit = 0; edit < kEditsPerColumn; ++edit)
                RecordBlockEdit(lists, x + edit % 16, 60 + edit / 16, z, static_cast<BlockId>(1 + (pass + edit) % 8));
        }
    }
};

void BM_QueuedSave(benchmark::State& state)
{
    ScratchWorld scratch;
    for (auto _ : state) {
        state.PauseTiming();
        GetDiskWriter().WaitIdle();
        scratch.EditEveryColumn();
        state.ResumeTiming();
        SaveSession(scratch.context, "Guardado automático", true);
    }
}
BENCHMARK(BM_QueuedSave)->Unit(benchmark::kMillisecond);

void BM_FinalSave(benchmark::State& state)
{
    ScratchWorld scratch;
    for (auto _ : state) {
        state.PauseTiming();
        scratch.EditEveryColumn();
        state.ResumeTiming();
        SaveSession(scratch.context, "Partida guardada", false);
    }
}
BENCHMARK(BM_FinalSave)->Unit(benchmark::kMillisecond);

}  // namespace
