// What the options panel reaches in this program (the audio volumes, the language reload, the
// graphics card's class), set into the app context once at start-up.
#pragma once

#include "screens/options/options_panel.h"

struct AppContext;
struct Settings;

// The five volumes of the settings to the process's audio engine.
void HandVolumesToAudio(const Settings& settings);
// What an options change reaches in this program: the audio engine, the data folder for a
// language reload and the graphics card's class.
screens::OptionsEffects OptionsEffectsFor(const AppContext& context);
// Fills the context's call that builds a session's options panel.
void FillOptionsPanelCall(AppContext& context);
