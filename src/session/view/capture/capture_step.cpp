/*
 * Turns capture requests into a saved picture and a notice, through two calls per frame on either
 * side of the interface drawing. The first ages the notice, gathers the key and timed requests and
 * serves a request without the interface; the second serves one with it. Both read the same flag
 * and choice in the capture record, so a request waits there until the matching call takes it.
 */
#include "session/view/capture/capture_step.h"

#include <optional>
#include <vector>

#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "render/render_device.h"
#include "saves/key_bindings.h"
#include "session/play/input/action_queries.h"
#include "session/view/capture/capture_times.h"
#include "session/view/capture/screenshot_bitmap.h"
#include "session/state/loop/frame_state.h"

namespace {

constexpr char kReportsFolderName[] = "informes";

// An absent root becomes an empty one, which WriteScreenshotFile reads as the working folder.
std::string DataRoot(const std::string* dataRoot) { return dataRoot != nullptr ? *dataRoot : std::string(); }

// The folder's path from its "informes" part on, as the player finds it.
std::string ShownReportPath(const std::string& folder)
{
    // The last match counts, so a/informes/b/informes/c is shown as informes/c.
    const std::size_t at = folder.rfind(kReportsFolderName);
    return at == std::string::npos ? folder : folder.substr(at);
}

}  // namespace

void RequestCapture(SessionCapture& capture, bool withInterface)
{
    // There is one request slot and the last caller decides: a timed capture due in the same frame
    // as a plain key press brings the interface into the picture.
    capture.toast.requested = true;
    capture.withInterface = withInterface;
}

void SaveScreenshotOrReport(SessionCapture& capture, IRenderDevice* device, const std::string& dataRoot)
{
    ScreenshotToast& toast = capture.toast;
    // The request is dropped and the failure text set before anything is tried, so the early
    // returns up to the file write leave a correct notice and no retry on the next frame.
    toast.requested = false;
    toast.message = kScreenshotFailedText;
    toast.timerSeconds = kScreenshotNoticeSeconds;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (device == nullptr || !device->CaptureFrame(toast.pixels, width, height))
        return;
    const std::optional<std::vector<std::uint8_t>> bitmap = ScreenshotBitmapBytes(toast.pixels, width, height);
    std::string relativePath;
    if (!bitmap || !WriteScreenshotFile(dataRoot, *bitmap, relativePath))
        return;
    toast.message = kScreenshotSavedPrefix + relativePath;
    if (capture.pendingReportFolder.empty() || !WriteReportScreenshot(capture.pendingReportFolder, *bitmap))
        return;
    toast.message = kReportSavedPrefix + ShownReportPath(capture.pendingReportFolder) + kReportSavedSuffix;
    capture.pendingReportFolder.clear();
}

void RunCaptureBeforeInterface(SessionCapture& capture, const FrameTiming& timing, const CaptureInputs& inputs)
{
    // Aged before a capture can restart the timer, so a new notice keeps its full time.
    if (capture.toast.timerSeconds > 0.0f)
        capture.toast.timerSeconds -= static_cast<float>(timing.frameDt);
    if (inputs.window != nullptr && ActionPressed(inputs.settings, *inputs.window, "screenshot"))
        RequestCapture(capture, inputs.window->IsKeyDown(platform::kVkShift));
    if (inputs.captureTimes != nullptr && TakeDueCaptureTime(*inputs.captureTimes, timing.realTime))
        RequestCapture(capture, true);
    if (capture.toast.requested && !capture.withInterface)
        SaveScreenshotOrReport(capture, inputs.device, DataRoot(inputs.dataRoot));
}

void RunCaptureAfterInterface(SessionCapture& capture, IRenderDevice* device, const std::string* dataRoot)
{
    if (!capture.toast.requested || !capture.withInterface)
        return;
    if (device != nullptr)
        device->IncludeFilterInCapture();
    SaveScreenshotOrReport(capture, device, DataRoot(dataRoot));
}
