// The save run when the system asks the program to end (SIGTERM, SIGHUP), for as long as
// the session holds the handler. Reaches the window's end-of-session handler only.
#pragma once

#include <functional>

namespace platform {
struct AppWindow;
}

// The window's end-of-session handler goes: a session that ended saves nothing more.
void ClearWindowCallback(platform::AppWindow& window);

// While it lives, the window's end-of-session handler (SIGTERM, SIGHUP) runs `save` on
// the main thread inside the window pump; when it goes, the handler goes with it.
class ShutdownSaveHandler {
public:
    ShutdownSaveHandler() = default;
    ~ShutdownSaveHandler();
    ShutdownSaveHandler(const ShutdownSaveHandler&) = delete;
    ShutdownSaveHandler& operator=(const ShutdownSaveHandler&) = delete;

    void Install(platform::AppWindow& window, std::function<void()> save);
    bool Installed() const { return window_ != nullptr; }

private:
    platform::AppWindow* window_ = nullptr;
};
