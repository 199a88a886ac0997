/*
 * Draws the loading screen one frame per call, so the window answers and moves only as often as
 * the loading code calls in. DrawLoadingScreen pumps the window's messages, lets
 * AdvanceLoadingState move the clocks, keys, progress and tip, and then queues the title, bar and
 * tip blocks in one batch. All of them share the LoadingScreen, which BeginLoadingScreen must fill
 * first because it sets the kit and the time the first step is measured from. SetLoadingHint comes
 * after that, since it changes the mode of a screen already begun.
 */
#include "screens/loading_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/translation.h"
#include "platform/app_window.h"
#include "platform/frame_pacing.h"
#include "platform/key_codes.h"
#include "render/menu_backdrop.h"
#include "render/menu_chrome.h"
#include "render/render_device.h"
#include "render/ui_batch.h"

namespace screens {
namespace {

constexpr std::uint8_t kF12Key = 0x7B;  // the fixed screenshot key, not a binding
constexpr char kStartupTitle[] = "VELK ORVANE";
constexpr char kStartupSubtitle[] = "Alfa 0.2.5.2";
constexpr char kSessionTitle[] = "Cargando";
constexpr char kTipHeading[] = "Consejo";
constexpr char kSessionFooter[] = "Esc: volver al menú";
constexpr char kFirstWindowTitle[] = "Velk Orvane · Cargando 0%";

// Upper limit of one time step: a call that follows 3 s of loading moves the clocks by 0.25 s, so
// the tip and the animation do not leap.
constexpr double kMaxStepSeconds = 0.25;
constexpr double kRateWindowSeconds = 0.25;
constexpr double kNanosecondsPerSecond = 1e9;
constexpr float kTitleScale = 4.0f;
constexpr float kSessionTitleShare = 0.18f;
constexpr float kStartupTitleShare = 0.07f;
constexpr float kFrogCell = 6.0f;
constexpr float kFrogSize = 96.0f;  // 16 cells of 6
constexpr float kFrogHop = 3.0f;
constexpr float kFrogHopRate = 2.2f;
constexpr float kFrogBlinkPeriod = 3.7f;
constexpr float kFrogBlinkLength = 0.14f;
constexpr float kBarMaxWidth = 520.0f;
constexpr float kBarMargin = 64.0f;
constexpr float kBarTopShare = 0.52f;
constexpr float kBarHeight = 18.0f;
constexpr float kFillHeight = 14.0f;
constexpr float kShineWidth = 20.0f;
// Must stay above kShineWidth, or the shine's travel of fill - kShineWidth would turn negative.
constexpr float kShineMinFill = 24.0f;
constexpr float kShineRate = 0.6f;
constexpr float kTipMaxWidth = 640.0f;
constexpr float kTipTopShare = 0.74f;

constexpr std::uint32_t kBarBack = 0xDC140F0Cu;      // (12, 15, 20) at 220
constexpr std::uint32_t kBarBottom = 0xFF00BE54u;    // (84, 190, 0)
constexpr std::uint32_t kShine = 0x3CFFFFFFu;        // white at 60
constexpr std::uint32_t kBarOutline = 0xE6988878u;   // (120, 136, 152) at 230
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kPercentColor = 0xFF00FF7Cu;  // (124, 255, 0)
constexpr std::uint32_t kDetailColor = 0xFFBEB4AAu;   // (170, 180, 190)
constexpr std::uint32_t kHeadingColor = 0xFF28C8F0u;  // (240, 200, 40)

// Packs an opaque colour with red in the lowest byte: Rgb(46, 110, 34) gives 0xFF226E2E.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return 0xFF000000u | (b << 16) | (g << 8) | r;
}

// One letter per cell, coloured by FrogCellColor; a dot leaves the background visible. Each row
// needs exactly 16 letters, because DrawFrogIcon reads columns 0 to 15 without looking for the
// string's end.
constexpr std::array<const char*, 16> kFrogRows = {
    "................", "................", "..YYYY....YYYY..", ".YYKKYY..YYKKYY.",
    ".YYKKYGGGGYKKYY.", ".GYYYYGGGGYYYYG.", "GGGGGGGGGGGGGGGG", "GGDGGGGGGGGGGDGG",
    "GGGGGGGGGGGGGGGG", "GDDDDDDDDDDDDDDG", "GLLLLLLLLLLLLLLG", ".GLLLLLLLLLLLLG.",
    "..GGLLLLLLLLGG..", "...GGGGGGGGGG...", "................", "................",
};

// The colour of a picture cell; 0 for none.
std::uint32_t FrogCellColor(char cell, bool blink)
{
    switch (cell) {
    case 'D':
        return Rgb(46, 110, 34);
    case 'G':
        return Rgb(93, 187, 58);
    case 'K':
        // A blink paints the pupil in the colour of the eye around it, so the eye looks closed.
        return blink ? Rgb(242, 201, 76) : Rgb(20, 20, 20);
    case 'L':
        return Rgb(196, 226, 140);
    case 'Y':
        return Rgb(242, 201, 76);
    default:
        // Rgb sets full alpha, so 0 can never be mistaken for a real colour.
        return 0;
    }
}

void DrawCentred(UiBatch& batch, const std::string& text, float centreX, float y, std::uint32_t color)
{
    const float width = batch.MeasureText(text.c_str(), 1.0f);
    batch.DrawTextShadowed(centreX - width * 0.5f, y, text.c_str(), color, 1.0f);
}

// Steps 2 to 8 of a frame: clocks, keys, progress, tip rotation and the window title.
// False when Esc ends the load.
bool AdvanceLoadingState(LoadingScreen& screen, platform::AppWindow& window, float progress, float dt)
{
    // This clock is shared with the backdrop; the frog and the bar's shine read it later in the
    // same frame.
    AdvanceBackdropClock(dt);
    const bool keysFree = !window.inputBlocked;
    // TakeKeyPress stands first so that it is called even while input is blocked; with the
    // operands swapped, && would skip the call.
    if (window.TakeKeyPress(kF12Key) && keysFree)
        screen.screenshot.requested = true;
    if (screen.screenshot.timerSeconds > 0.0f)
        screen.screenshot.timerSeconds -= dt;
    // Leaves before progress, tip and title change. quitRequested stays false, which lets the
    // caller tell Esc from a closed window.
    if (window.TakeKeyPress(platform::kVkEscape) && keysFree && !screen.startupMode)
        return false;
    // No box here takes text, so what was typed is dropped each frame instead of piling up during
    // the load.
    window.typedText.clear();

    // After 0.6, a call with 0.4 keeps 0.6 and one with 1.3 stores 1. A negative value or a NaN
    // fails the comparison and changes nothing.
    if (progress > screen.progress)
        screen.progress = std::min(progress, 1.0f);
    screen.tipSeconds += dt;
    // The size test also keeps the modulo from dividing by zero when there are no tips.
    if (screen.tipSeconds >= kTipSeconds && screen.tips.size() >= 2) {
        screen.tipSeconds = 0.0f;
        screen.tipIndex = (screen.tipIndex + 1) % screen.tips.size();
        screen.tip = screen.tips[screen.tipIndex];
    }
    ++screen.rateFrames;
    screen.rateSeconds += dt;
    // The title is renewed about four times a second: 15 frames in 0.25 s read as 60 FPS. At full
    // progress it is set without waiting, so the last title says 100% even when the load ends
    // early in a window. The test against 0 prevents a division by zero when no time has passed.
    if (screen.rateSeconds >= kRateWindowSeconds || (screen.progress >= 1.0f && screen.rateSeconds > 0.0)) {
        window.SetTitle(TranslateString(LoadingWindowTitle(screen.progress, screen.rateFrames / screen.rateSeconds)));
        screen.rateFrames = 0;
        screen.rateSeconds = 0.0;
    }
    return true;
}

void DrawTitleBlock(const LoadingScreen& screen, UiBatch& batch, float width, float height)
{
    const GlyphAtlas& atlas = *screen.kit.atlas;
    if (!screen.startupMode) {
        batch.DrawBigTitle(atlas, width, kSessionTitleShare * height, kSessionTitle, kTitleScale,
                           screen.title.empty() ? nullptr : screen.title.c_str());
        return;
    }
    const float t = BackdropClock().elapsedSeconds;
    const float top = kStartupTitleShare * height;
    // Doubling and flooring turns the smooth sine into steps: the frog rests while the sine is
    // under one half and sits 3 units higher above that. Only an exact peak would give 6.
    const float hop = kFrogHop * std::floor(2.0f * std::fabs(std::sin(kFrogHopRate * t)));
    // The eyes first close at t = 1.7 for 0.14 s, and then again every 3.7 s.
    const bool blink = std::fmod(t + 2.0f, kFrogBlinkPeriod) < kFrogBlinkLength;
    DrawFrogIcon(batch, std::floor((width - kFrogSize) * 0.5f), top - hop, kFrogCell, blink);
    // Placed from top without the hop, so the title stays still under the frog.
    batch.DrawBigTitle(atlas, width, top + kFrogSize + 18.0f, kStartupTitle, kTitleScale, kStartupSubtitle);
}

void DrawProgressBlock(const LoadingScreen& screen, UiBatch& batch, float width, float height,
                       const std::string& detail)
{
    const float line = batch.LineAdvance(1.0f) + 2.0f;
    // A width of 1280 gives a 520 bar starting at 380; a width of 400 gives 336 starting at 32.
    const float barWidth = std::min(width - kBarMargin, kBarMaxWidth);
    const float x = (width - barWidth) * 0.5f;
    const float y = kBarTopShare * height;
    batch.DrawPanel(x - 24.0f, y - line - 30.0f, barWidth + 48.0f, 2.0f * line + 76.0f);
    batch.DrawTextShadowed(x, y - line - 10.0f, screen.label.c_str(), kWhite, 1.0f);
    const std::string percent = LoadingPercentText(screen.progress);
    batch.DrawText(x + barWidth - batch.MeasureText(percent.c_str(), 1.0f), y - line - 10.0f, percent.c_str(),
                   kPercentColor, 1.0f);

    batch.FillRect(x, y, barWidth, kBarHeight, kBarBack);
    // The fill keeps 2 units clear at either end, so half progress on a 520 bar is 258 wide.
    const float fill = (barWidth - 4.0f) * screen.progress;
    if (fill > 0.0f)
        batch.AddGradientRect(x + 2.0f, y + 2.0f, fill, kFillHeight, kLoadingBarColor, kBarBottom);
    if (fill > kShineMinFill) {
        const float t = BackdropClock().elapsedSeconds;
        // Runs from 0 to 1 in about 1.7 s and starts over. Since it scales the fill less the
        // shine's own width, the shine never passes the end of the fill.
        const float along = std::fmod(kShineRate * t, 1.0f);
        batch.FillRect(x + 2.0f + along * (fill - kShineWidth), y + 2.0f, kShineWidth, kFillHeight, kShine);
    }
    batch.DrawRectOutline(x - 1.0f, y - 1.0f, barWidth + 2.0f, kBarHeight + 2.0f, 1.0f, kBarOutline);

    // The caller's detail wins and the start-up hint fills in when there is none; with both empty
    // the line is left out.
    const std::string& shown = detail.empty() ? screen.hint : detail;
    if (!shown.empty()) {
        const std::string fitted = FitTextToWidth(batch, shown.c_str(), barWidth, 1.0f);
        batch.DrawTextShadowed(x, y + 28.0f, fitted.c_str(), kDetailColor, 1.0f);
    }
}

void DrawTipBlock(const LoadingScreen& screen, UiBatch& batch, float width, float height)
{
    if (screen.tip.empty())
        return;
    const float line = batch.LineAdvance(1.0f) + 2.0f;
    const float top = kTipTopShare * height;
    DrawCentred(batch, TranslateString(kTipHeading), width * 0.5f, top, kHeadingColor);
    float y = top + line + 6.0f;
    for (const std::string& text : WrapTextLines(batch, screen.tip, std::min(width - kBarMargin, kTipMaxWidth))) {
        DrawCentred(batch, text, width * 0.5f, y, kWhite);
        y += line + 2.0f;
    }
}

}  // namespace

LoadingScreen BeginLoadingScreen(const ScreenKit& kit, const std::string& title, const std::vector<std::string>& tips,
                                 std::uint32_t seed)
{
    LoadingScreen screen;
    screen.kit = kit;
    screen.title = title;
    screen.tips = tips;
    if (!tips.empty()) {
        // A seed of 12 with 5 tips starts at tip 2. The test above keeps the modulo away from an
        // empty list.
        screen.tipIndex = seed % tips.size();
        screen.tip = tips[screen.tipIndex];
    }
    screen.lastFrameNanoseconds = platform::SteadyNanoseconds();
    if (kit.window != nullptr) {
        // A block left on by whatever ran before would make this screen ignore Esc and the
        // screenshot key.
        kit.window->inputBlocked = false;
        kit.window->ResetInput();
        kit.window->SetTitle(TranslateString(kFirstWindowTitle));
    }
    return screen;
}

void SetLoadingHint(LoadingScreen& screen, const std::string& hint)
{
    // Even an empty hint switches the mode, and nothing here switches it back.
    screen.hint = hint;
    screen.startupMode = true;
}

std::string LoadingPercentText(float progress)
{
    char text[32];
    // Rounds to whole numbers, so 0.996 already reads "100 %". The clamp keeps the number within
    // three digits.
    std::snprintf(text, sizeof text, "%.0f %%", static_cast<double>(std::clamp(progress, 0.0f, 1.0f)) * 100.0);
    return text;
}

std::string LoadingWindowTitle(float progress, double framesPerSecond)
{
    char text[96];
    std::snprintf(text, sizeof text, "Velk Orvane · Cargando %.0f%% | FPS: %.0f",
                  static_cast<double>(std::clamp(progress, 0.0f, 1.0f)) * 100.0, framesPerSecond);
    return text;
}

bool DrawLoadingScreen(LoadingScreen& screen, float progress, const std::string& label, const std::string& detail)
{
    // quitRequested is never cleared here, so once the window has closed each later call ends at
    // this test.
    if (screen.quitRequested || screen.kit.window == nullptr)
        return false;
    platform::AppWindow& window = *screen.kit.window;
    if (!window.PumpWindowMessages()) {
        screen.quitRequested = true;
        return false;
    }
    const std::int64_t now = platform::SteadyNanoseconds();
    // The inner max stops a negative step, the outer min a very long one.
    const double dt = std::min(kMaxStepSeconds,
                               std::max(0.0, static_cast<double>(now - screen.lastFrameNanoseconds) / kNanosecondsPerSecond));
    screen.lastFrameNanoseconds = now;
    if (!AdvanceLoadingState(screen, window, progress, static_cast<float>(dt)))
        return false;
    screen.label = label;

    const float scale = platform::UiScaleOf(window);
    // The blocks lay themselves out in UI units: 1920 pixels at scale 1.5 are 1280 units.
    const float width = static_cast<float>(window.width) / scale;
    const float height = static_cast<float>(window.height) / scale;
    IRenderDevice* device = screen.kit.device != nullptr ? screen.kit.device->get() : nullptr;
    // A minimised window or an absent device must not stop the load, so the answer is still true.
    // The clocks have moved, but the frame is not counted as drawn.
    if (width < 1.0f || height < 1.0f || device == nullptr)
        return true;
    // Without a batch and stars for the backdrop the frame starts as plain black.
    if (screen.kit.backdropBatch != nullptr && screen.kit.starfield != nullptr)
        DrawMenuBackdrop(*device, *screen.kit.backdropBatch, *screen.kit.starfield, window.width, window.height);
    else
        device->BeginFrame(0.0f, 0.0f, 0.0f);
    if (screen.kit.foregroundBatch != nullptr && screen.kit.atlas != nullptr) {
        UiBatch& batch = *screen.kit.foregroundBatch;
        batch.BeginFrame();
        batch.DrawMenuChrome(width, height);
        DrawTitleBlock(screen, batch, width, height);
        DrawProgressBlock(screen, batch, width, height, detail);
        DrawTipBlock(screen, batch, width, height);
        if (!screen.startupMode)
            batch.DrawFooterBar(width, height, kSessionFooter);
        DrawScreenshotToast(screen.screenshot, batch, width);
        // Everything above was queued in UI units, so the scale has to be set before the flush.
        batch.SetScale(scale);
        batch.Flush(device);
    }
    // Comes after the flush and before the frame ends, so the capture has the interface in it.
    TakeMenuScreenshot(screen.screenshot, *device, screen.kit);
    device->EndFrame();
    // Stamped after EndFrame and just once; calls that drew nothing leave it at 0.
    if (screen.framesDrawn == 0)
        screen.firstFrameNanoseconds = platform::SteadyNanoseconds();
    ++screen.framesDrawn;
    return true;
}

std::vector<std::string> WrapTextLines(const UiBatch& batch, const std::string& text, float widthLimit)
{
    // Translated before it is measured, because the lines must fit the words that will be shown.
    const std::string shown = TranslateString(text);
    std::vector<std::string> lines;
    std::string current;
    std::size_t start = 0;
    // The test is <= so that the last word, ended by the text's end, is handled: it leaves start
    // at size + 1 and the loop stops. An empty text passes once with an empty word and gives no
    // lines.
    while (start <= shown.size()) {
        std::size_t end = shown.find(' ', start);
        if (end == std::string::npos)
            end = shown.size();
        const std::string word = shown.substr(start, end - start);
        const std::string joined = current.empty() ? word : current + " " + word;
        // A word too wide by itself still gets a line of its own and is not broken; without the
        // empty test a blank line would come before it.
        if (!current.empty() && batch.MeasureText(joined.c_str(), 1.0f) > widthLimit) {
            lines.push_back(current);
            current = word;
        } else {
            current = joined;
        }
        start = end + 1;
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

void DrawFrogIcon(UiBatch& batch, float x, float y, float cell, bool blink)
{
    // A shadow below the 16 rows, so the icon reaches 0.6 of a cell further down than its picture.
    batch.FillRect(x + cell, y + 16.0f * cell, 14.0f * cell, 0.6f * cell, 0x5A000000u);
    for (int band = 0; band < 16; ++band) {
        // Goes from 0 at the top band to 1 at the bottom one, fading the blue backing from (90,
        // 180, 249) to (42, 108, 200).
        const float k = static_cast<float>(band) / 15.0f;
        const auto r = static_cast<std::uint32_t>(90.0f - 48.0f * k);
        const auto g = static_cast<std::uint32_t>(180.0f - 72.0f * k);
        const auto b = static_cast<std::uint32_t>(249.0f - 49.0f * k);
        // The first and last bands lose a cell at each side, which rounds the corners.
        const bool inset = band == 0 || band == 15;
        batch.FillRect(inset ? x + cell : x, y + static_cast<float>(band) * cell, (inset ? 14.0f : 16.0f) * cell, cell,
                       Rgb(r, g, b));
    }
    for (std::size_t row = 0; row < kFrogRows.size(); ++row) {
        const char* cells = kFrogRows[row];
        for (int column = 0; column < 16;) {
            const std::uint32_t color = FrogCellColor(cells[column], blink);
            int run = 1;
            // Neighbouring cells of one colour become a single rectangle: "GGDGGGGGGGGGGDGG" takes
            // 5 instead of 16. The bound is tested before the next cell is read, and run starts at
            // 1, so the column always advances.
            while (column + run < 16 && FrogCellColor(cells[column + run], blink) == color)
                ++run;
            if (color != 0)
                batch.FillRect(x + static_cast<float>(column) * cell, y + static_cast<float>(row) * cell,
                               static_cast<float>(run) * cell, cell, color);
            column += run;
        }
    }
}

}  // namespace screens
