#include "screens/loading_screen.h"

#include <algorithm>

#include "platform/app_window.h"
#include "platform/frame_pacing.h"
#include "render/menu_backdrop.h"
#include "render/menu_chrome.h"
#include "render/render_device.h"
#include "render/ui_batch.h"

namespace screens {
namespace {

constexpr char kDefaultTitle[] = "VELK ORVANE";
constexpr float kTitlePixelSize = 5.0f;
constexpr float kTitleTopShare = 0.22f;
constexpr float kBarWidthShare = 0.5f;
constexpr float kBarMaxWidth = 560.0f;
constexpr float kBarHeight = 18.0f;
constexpr float kBarTopShare = 0.56f;
constexpr float kBarInset = 3.0f;
constexpr float kTextGap = 10.0f;
constexpr double kMaxFrameSeconds = 0.1;
constexpr double kNanosecondsPerSecond = 1e9;

constexpr std::uint32_t kLabelColor = 0xFFF2ECE6u;
constexpr std::uint32_t kDetailColor = 0xFFB4AAA0u;
constexpr std::uint32_t kTipColor = 0xFFDCD2C8u;

void DrawCentredText(UiBatch& batch, const std::string& text, float width, float y, std::uint32_t color)
{
    const std::string fitted = FitTextToWidth(batch, text.c_str(), width - 2.0f * kTextGap, 1.0f);
    const float textWidth = batch.MeasureText(fitted.c_str(), 1.0f);
    batch.DrawTextShadowed((width - textWidth) * 0.5f, y, fitted.c_str(), color, 1.0f);
}

void DrawContents(const LoadingScreen& screen, UiBatch& batch, float width, float height, const std::string& detail)
{
    const char* title = screen.title.empty() ? kDefaultTitle : screen.title.c_str();
    batch.DrawBigTitle(*screen.kit.atlas, width, height * kTitleTopShare, title, kTitlePixelSize, nullptr);

    const float barWidth = std::min(kBarMaxWidth, width * kBarWidthShare);
    const float barX = (width - barWidth) * 0.5f;
    const float barY = height * kBarTopShare;
    const float line = batch.LineAdvance(1.0f);
    DrawCentredText(batch, screen.label, width, barY - line - kTextGap, kLabelColor);
    batch.DrawPanel(barX, barY, barWidth, kBarHeight);
    const float fill = (barWidth - 2.0f * kBarInset) * std::clamp(screen.progress, 0.0f, 1.0f);
    batch.FillRect(barX + kBarInset, barY + kBarInset, fill, kBarHeight - 2.0f * kBarInset, kLoadingBarColor);

    float y = barY + kBarHeight + kTextGap;
    if (!detail.empty()) {
        DrawCentredText(batch, detail, width, y, kDetailColor);
        y += line;
    }
    if (!screen.tip.empty())
        DrawCentredText(batch, screen.tip, width, y + kTextGap, kTipColor);
    if (screen.noteSet && !screen.note.empty())
        batch.DrawFooterBar(width, height, screen.note.c_str());
}

}  // namespace

void LoadingScreen::SetNote(const std::string& text)
{
    note = text;
    noteSet = true;
}

LoadingScreen BeginLoadingScreen(const ScreenKit& kit, const std::string& title, const std::vector<std::string>& tips,
                                 std::uint32_t seed)
{
    LoadingScreen screen;
    screen.kit = kit;
    screen.title = title;
    if (!tips.empty())
        screen.tip = tips[seed % tips.size()];
    return screen;
}

void DrawLoadingScreen(LoadingScreen& screen, float progress, const std::string& label, const std::string& detail)
{
    if (screen.quitRequested || screen.kit.window == nullptr)
        return;
    platform::AppWindow& window = *screen.kit.window;
    if (!window.PumpWindowMessages()) {
        screen.quitRequested = true;
        return;
    }
    screen.progress = progress;
    screen.label = label;

    const std::int64_t now = platform::SteadyNanoseconds();
    const double dt = screen.lastFrameNanoseconds == 0
                          ? 0.0
                          : std::min(kMaxFrameSeconds,
                                     static_cast<double>(now - screen.lastFrameNanoseconds) / kNanosecondsPerSecond);
    screen.lastFrameNanoseconds = now;
    AdvanceBackdropClock(static_cast<float>(dt));

    IRenderDevice* device = screen.kit.device != nullptr ? screen.kit.device->get() : nullptr;
    if (device == nullptr)
        return;
    const float scale = platform::UiScaleOf(window);
    const float width = static_cast<float>(window.width) / scale;
    const float height = static_cast<float>(window.height) / scale;
    if (width < 1.0f || height < 1.0f)
        return;
    if (screen.kit.backdropBatch != nullptr && screen.kit.starfield != nullptr)
        DrawMenuBackdrop(*device, *screen.kit.backdropBatch, *screen.kit.starfield, window.width, window.height);
    else
        device->BeginFrame(0.0f, 0.0f, 0.0f);
    if (screen.kit.foregroundBatch != nullptr && screen.kit.atlas != nullptr) {
        UiBatch& batch = *screen.kit.foregroundBatch;
        batch.BeginFrame();
        batch.DrawMenuChrome(width, height);
        DrawContents(screen, batch, width, height, detail);
        batch.SetScale(scale);
        batch.Flush(device);
    }
    device->EndFrame();
    if (screen.framesDrawn == 0)
        screen.firstFrameNanoseconds = platform::SteadyNanoseconds();
    ++screen.framesDrawn;
}

}  // namespace screens
