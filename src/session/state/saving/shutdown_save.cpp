#include "session/state/saving/shutdown_save.h"

#include "platform/app_window.h"

ShutdownSaveHandler::~ShutdownSaveHandler()
{
    if (window_ != nullptr)
        window_->SetEndSessionCallback(nullptr);
}

void ShutdownSaveHandler::Install(platform::AppWindow& window, std::function<void()> save)
{
    window_ = &window;
    window.SetShutdownHandler(std::move(save));
}
