#pragma once

#include <string>

#include "render/screenshot_toast.h"

class IRenderDevice;
struct GameSession;

// The session's screenshots: what was asked for this frame, the notice it left, and the
// bug-report folder that waits for its screenshot.
struct SessionCapture {
    ScreenshotToast toast;  // the request, the notice with its timer and the reused pixels
    bool withInterface = false;
    std::string pendingReportFolder;  // empty when no report waits
};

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
void RunCaptureBeforeInterface(GameSession& session);
// A capture with the interface, colour filter included: called after the flush.
void RunCaptureAfterInterface(GameSession& session);
