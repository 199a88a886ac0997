// What is drawn about the crosshair after it while the inventory is closed: the aimed
// block's name, the fishing gauges or the situation's hint line, and the dodge flash.
// Touches the tools record's aimed name; reads the rest of what it is handed.
#pragma once

#include "session/play/tools/aimed_block_name.h"
#include "session/play/tools/tool_hints.h"

class UiBatch;
struct SessionTools;
struct SessionUse;
struct Settings;

namespace game {
struct FishingSet;
}

// What the crosshair's hints read of the session, built by the HUD's frame.
struct ToolHintsView {
    SessionTools& tools;      // the aimed name, refreshed here, and the fishing line
    AimedNameWorld aimed;     // what the aimed name's lookup reads
    const game::FishingSet* fishing = nullptr;  // the loaded fishing; null: none
    const Settings* settings = nullptr;         // the key bindings named in the hints
    double realTime = 0.0;                      // the session's seconds, for the gauges' pulse
    const SessionUse& use;                      // seated, and the verb of what is aimed at
    float dodgeFlash = 0.0f;                    // seconds left of the dodge flash
    VehicleHintFacts vehicle;                   // what is ridden, near or held of the vehicles
};

void DrawToolHints(const ToolHintsView& view, UiBatch& batch, float screenWidth, float screenHeight);
