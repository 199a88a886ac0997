#include "mods/screen/zip_import_view.h"

#include <chrono>
#include <thread>

#include "core/file_read.h"
#include "render/menu_chrome.h"
#include "render/screenshot_toast.h"
#include "render/ui_batch.h"
#include "mods/screen/mods_layout.h"
#include "mods/screen/mods_screen_actions.h"
#include "screens/screen_frame.h"

namespace screens {
namespace {

constexpr float kTitleScale = 4.0f;
// The line is redrawn about ten times a second, so drawing never takes the processor from the
// import (a software renderer's threads would, frame after frame).
constexpr std::chrono::milliseconds kFrameWait {100};
constexpr std::uint32_t kLightText = 0xFFE8DED2u;

// The title where the list's screen will have it, and the line in the middle.
void DrawImportProgress(const mods::ZipImportProgress& progress, UiBatch& batch, const GlyphAtlas& atlas,
                        float width, float height)
{
    const ModsLayout layout = ComputeModsLayout(ModsScreenState {}, width, height, batch.LineAdvance(1.0f));
    batch.DrawBigTitle(atlas, width, layout.titleTop, "Mods", kTitleScale, "Lo que hace la comunidad, dentro del juego");
    const std::string line = FitTextToWidth(batch, ZipImportProgressLine(progress).c_str(), width - 32.0f, 1.0f);
    const float x = (width - batch.MeasureText(line.c_str(), 1.0f)) * 0.5f;
    batch.DrawTextShadowed(x, height * 0.5f, line.c_str(), kLightText, 1.0f);
}

}  // namespace

std::string ZipImportProgressLine(const mods::ZipImportProgress& progress)
{
    return "Sacando los mods del .zip " + std::to_string(progress.archive.load()) + " de " +
           std::to_string(progress.archives.load()) + ": " + std::to_string(progress.entriesDone.load()) + " de " +
           std::to_string(progress.entries.load()) + " archivos";
}

bool ImportDroppedArchives(const ScreenKit& kit, const mods::ModPaths& paths, std::vector<std::string>& messages)
{
    CreateFolders(paths.userModsFolder);
    mods::ZipImportProgress progress;
    // The import touches nothing the screen reads until it has finished and been joined.
    std::thread worker([&paths, &messages, &progress] { mods::AddModsFromZip(paths, messages, progress); });
    bool windowOpen = true;
    if (kit.window != nullptr) {
        ScreenshotToast toast;
        ScreenFrameHooks hooks;
        hooks.update = [&](float, float, float) {
            std::this_thread::sleep_for(kFrameWait);
            return !progress.finished.load();
        };
        hooks.draw = [&](UiBatch& batch, float width, float height) {
            if (kit.atlas != nullptr)
                DrawImportProgress(progress, batch, *kit.atlas, width, height);
        };
        windowOpen = RunScreenFrame(kit, kModsWindowTitle, toast, hooks) == ScreenFrameEnd::Finished;
    }
    worker.join();
    return windowOpen;
}

}  // namespace screens
