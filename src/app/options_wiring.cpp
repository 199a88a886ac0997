/*
 * Links the options panel to the audio engine and the app context. The context receives a builder,
 * and the builder returns a per-frame function that updates and draws one panel.
 */
#include "app/options_wiring.h"

#include <memory>

#include "audio/audio_engine.h"
#include "platform/app_window.h"
#include "saves/settings.h"
#include "session/state/app_context.h"

void HandVolumesToAudio(const Settings& settings)
{
    audio::AudioEngine& engine = audio::GetAudioEngine();
    engine.SetMasterVolume(settings.master);
    engine.SetMusicVolume(settings.music);
    engine.SetEffectsVolume(settings.sfx);
    engine.SetCreatureVolume(settings.creatures);
    engine.SetWorldVolume(settings.environment);
}

screens::OptionsEffects OptionsEffectsFor(const AppContext& context)
{
    screens::OptionsEffects effects;
    effects.applyVolumes = HandVolumesToAudio;
    if (context.dataFolder != nullptr)
        effects.dataFolder = *context.dataFolder;
    effects.integratedGpu = context.integratedGpu;
    return effects;
}

void FillOptionsPanelCall(AppContext& context)
{
    // The lambdas keep this address, so the context must outlive them and not move. Settings and
    // window are read when the builder runs, so they may be set after this call.
    AppContext* owner = &context;
    context.buildOptionsPanel = [owner]() -> std::function<bool(UiBatch&, float, float)> {
        if (owner->settings == nullptr || owner->window == nullptr)
            return {};
        // Shared because std::function copies its target: every copy of the frame function works
        // on the same panel.
        auto panel = std::make_shared<screens::OptionsPanel>();
        panel->effects = OptionsEffectsFor(*owner);
        screens::BuildOptionsRows(*panel, *owner->settings);
        return [owner, panel](UiBatch& batch, float width, float height) {
            // Input is handled before drawing, and the panel is still drawn on the frame that
            // returns true.
            const bool close = screens::UpdateOptionsPanel(*panel, *owner->window, width, height);
            screens::DrawOptionsPanel(*panel, batch, owner->atlas, width, height);
            return close;
        };
    };
}
