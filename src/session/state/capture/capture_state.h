#pragma once

#include <string>

#include "render/screenshot_toast.h"

// The session's screenshots: what was asked for this frame, the notice it left, and the
// bug-report folder that waits for its screenshot.
struct SessionCapture {
    ScreenshotToast toast;  // the request, the notice with its timer and the reused pixels
    bool withInterface = false;
    std::string pendingReportFolder;  // empty when no report waits
};

