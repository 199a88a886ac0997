/*
 * Runs the heroes screen from its set-up to its result. The update hook reads the input, computes
 * the layout and advances the state; the draw hook paints the back layer, the 3D figure and the
 * front layer in that order. Both hooks capture the same locals by reference, and drawing uses the
 * layout and frame time that the last update stored.
 */
#include "platform/app_window.h"
#include "render/menu_input.h"
#include "render/screenshot_toast.h"
#include "render/ui_batch.h"
#include "screens/heroes_screen.h"
#include "screens/screen_frame.h"

namespace screens {
namespace {

constexpr char kHeroesScreenName[] = "Héroes y Personajes";

}  // namespace

HeroesResult RunHeroesScreen(const HeroesScreenArgs& args)
{
    HeroesScreenState state;
    const bool ready = BeginHeroesScreen(state, args);
    // When the set-up fails or there is no window, the caller gets whatever result
    // BeginHeroesScreen left in the state.
    if (!ready || args.kit.window == nullptr)
        return state.result;
    platform::AppWindow& window = *args.kit.window;
    ScreenshotToast toast;
    float frameSeconds = 0.0f;
    HeroesLayout layout;

    ScreenFrameHooks hooks;
    hooks.update = [&](float dtSeconds, float width, float height) {
        frameSeconds = dtSeconds;
        const float lineHeight = args.kit.foregroundBatch != nullptr ? args.kit.foregroundBatch->lineHeight : 16.0f;
        layout = ComputeHeroesLayout(width, height, lineHeight);
        // Asked once, before the state changes, so that reading the menu input and blocking the
        // drag agree for the whole frame.
        const bool typing = HeroesScreenTyping(state);
        const MenuInput input = ReadMenuInput(window, typing);
        const std::u16string typed = window.TakeTypedText();
        // The drag turns the model by the mouse's relative motion.
        std::int32_t dx = 0;
        std::int32_t dy = 0;
        window.TakeMouseDelta(dx, dy);
        // Mouse motion is divided by the interface scale to match the layout's units: 30 pixels at
        // scale 1.5 turn the model as 20 would at scale 1.
        const float scale = platform::UiScaleOf(window);
        const PreviewPanel panel{layout.previewLeft, layout.panelTop, layout.previewWidth, layout.panelBottom};
        UpdatePreviewRotation(state.preview, dtSeconds, input.mouseX, input.mouseY, static_cast<float>(dx) / scale,
                              window.IsLeftButtonDown() && !typing, panel);
        return UpdateHeroesScreen(state, args, input, typed, layout, dtSeconds);
    };
    hooks.draw = [&](UiBatch& batch, float width, float height) {
        if (args.kit.atlas == nullptr)
            return;
        DrawHeroesScreenBack(state, batch, *args.kit.atlas, layout);
        // Without a device only the figure is left out; panels and texts are still drawn.
        IRenderDevice* device = args.kit.device != nullptr ? args.kit.device->get() : nullptr;
        if (device != nullptr) {
            // The model goes over the panels and under the texts.
            batch.SetScale(platform::UiScaleOf(window));
            // Sends the queued panels out before the model is drawn; the batch then starts again
            // for the front texts.
            batch.Flush(device);
            batch.BeginFrame();
            const PreviewModel model = ChoosePreviewModel(state, *args.appearance, device);
            const float pedestalTop = HeroesPedestalTop(state, layout);
            const PreviewPanel panel{layout.previewLeft, layout.panelTop, layout.previewWidth, layout.panelBottom};
            const PreviewFigure figure =
                PlacePreviewFigure(width, height, panel, pedestalTop, state.mode == kHeroesModeCreate);
            DrawHeroPreview(*device, *args.appearance, state.preview, model, figure, width / height, frameSeconds);
        }
        DrawHeroesScreenFront(state, args, batch, layout, platform::UiMouseX(window), platform::UiMouseY(window));
    };
    RunScreenFrame(args.kit, kHeroesScreenName, toast, hooks);
    return state.result;
}

}  // namespace screens
