// The system keys in the session: the pack reload and the graphics backend switch, which
// answer with a status line. Touches only the panels' notice.
#pragma once

struct Settings;
struct SessionPanels;
namespace platform {
struct AppWindow;
}  // namespace platform

inline constexpr char kBackendStaysText[] = "Gráficos: DirectX 11 no arrancó; se usa OpenGL 3.3";
inline constexpr float kSystemKeyNoticeSeconds = 4.0f;

// The reload of content packs and the graphics backend switch: here only the status line
// answers (the packs reload with the mods work; OpenGL is the one backend of this system).
void RunSystemKeys(platform::AppWindow* window, const Settings* settings, SessionPanels& panels);
