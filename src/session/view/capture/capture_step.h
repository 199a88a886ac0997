// The screenshots and the report pictures: when one is asked for, and its capture and file.
// Touches the capture record, the window's keys and the render device's frame.
#pragma once

#include <string>
#include <vector>

#include "session/state/capture/capture_state.h"

class IRenderDevice;
struct FrameTiming;
struct Settings;
namespace platform {
struct AppWindow;
}

inline constexpr char kReportSavedPrefix[] = "Informe guardado en ";
inline constexpr char kReportSavedSuffix[] = ": mándalo a quien mantiene el juego";

void RequestCapture(SessionCapture& capture, bool withInterface);

// Captures the frame and writes it under the data root; a waiting report folder gets the
// same picture as captura.bmp and is done once that copy is written. A failed capture,
// write or copy leaves the report waiting for the next capture. The notice shows 3 s.
void SaveScreenshotOrReport(SessionCapture& capture, IRenderDevice* device, const std::string& dataRoot);

// The frame's capture requests (the screenshot key, with the interface while Shift is
// held, and the due VELK_CAPTURA_EN times), the notice's ageing, and a capture without
// the interface: called after the world and before the interface batch is flushed.
struct CaptureInputs {
    platform::AppWindow* window = nullptr;
    const Settings* settings = nullptr;
    IRenderDevice* device = nullptr;
    const std::string* dataRoot = nullptr;  // none: the working folder
    std::vector<double>* captureTimes = nullptr;  // the run's timed captures left; none: no timed capture
};
void RunCaptureBeforeInterface(SessionCapture& capture, const FrameTiming& timing, const CaptureInputs& inputs);
// A capture with the interface, colour filter included: called after the flush.
void RunCaptureAfterInterface(SessionCapture& capture, IRenderDevice* device, const std::string* dataRoot);
