/*
 * Runs the options panel as a screen of its own by handing update, draw and capture hooks to
 * RunScreenFrame. The hooks hold the local panel and the caller's settings by reference, so they
 * are valid only during this call.
 */
#include "screens/options/options_screen.h"

#include "platform/app_window.h"
#include "render/render_device.h"
#include "render/screenshot_toast.h"
#include "render/ui_batch.h"
#include "saves/settings.h"
#include "screens/screen_frame.h"

namespace screens {

bool RunOptionsScreen(const ScreenKit& kit, Settings& settings, const OptionsEffects& effects)
{
    if (kit.window == nullptr)
        return false;
    platform::AppWindow& window = *kit.window;
    OptionsPanel panel;
    panel.effects = effects;
    BuildOptionsRows(panel, settings);
    ScreenshotToast screenshot;

    ScreenFrameHooks hooks;
    // The answer is inverted: the panel reports true to close, the hook returns false for it.
    hooks.update = [&](float, float uiWidth, float uiHeight) {
        return !UpdateOptionsPanel(panel, window, uiWidth, uiHeight);
    };
    hooks.draw = [&](UiBatch& batch, float uiWidth, float uiHeight) {
        DrawOptionsPanel(panel, batch, kit.atlas, uiWidth, uiHeight);
    };
    hooks.capturingKey = [&] { return panel.capturing; };
    // The colour-vision filter shows live while its rows change.
    hooks.beforeEndFrame = [&](IRenderDevice& device) {
        device.SetColorFilter(settings.colorFilter, settings.colorFilterStrength);
    };
    const ScreenFrameEnd end = RunScreenFrame(kit, "Opciones", screenshot, hooks);
    // An update copies the scale before it handles input, so a change made in the last frame is
    // applied here.
    window.uiScale = settings.guiScale;
    return end == ScreenFrameEnd::Finished;
}

}  // namespace screens
