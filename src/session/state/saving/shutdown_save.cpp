/*
 * Registers a save with the window and remembers that window for the destructor.
 */
#include "session/state/saving/shutdown_save.h"

#include "platform/app_window.h"

void ClearWindowCallback(platform::AppWindow& window) { window.SetEndSessionCallback(nullptr); }

ShutdownSaveHandler::~ShutdownSaveHandler()
{
    if (window_ != nullptr)
        ClearWindowCallback(*window_);
}

void ShutdownSaveHandler::Install(platform::AppWindow& window, std::function<void()> save)
{
    // The window must outlive this handler, whose destructor reaches through the pointer.
    window_ = &window;
    window.SetShutdownHandler(std::move(save));
}
