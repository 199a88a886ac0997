// The pack-reload key in the session, which answers with a status line. Touches only the
// panels' notice; the backend switch key is the frame's (it replaces the device).
#pragma once

struct Settings;
struct SessionPanels;
namespace platform {
struct AppWindow;
}  // namespace platform

inline constexpr float kSystemKeyNoticeSeconds = 4.0f;

// The reload of content packs: only the status line answers (the packs reload with the mods
// work).
void RunSystemKeys(platform::AppWindow* window, const Settings* settings, SessionPanels& panels);
