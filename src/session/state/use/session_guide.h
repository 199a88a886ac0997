#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "session/state/panels/dialogue_panel_records.h"

// What the session keeps of its talks with the guide, the innkeeper and the stable master:
// who the crosshair rests on, the open conversation with the villager it belongs to, and
// the guide probe's progress. The read topics and the greeted flag live with the character.
struct SessionGuide {
    bool lookingAtGuide = false;          // for the HUD hint; cleared every frame
    bool lookingAtHealer = false;         // a healer with something to undo
    std::uint8_t lookingAtTradeGuide = 0;  // the book slot of the trade guide looked at, 0 none
    std::int32_t windowNpc = 0;           // the villager whose conversation is open, 0 none
    std::uint8_t windowBook = 0;          // its book slot
    screens::DialoguePanel panel;
    float lastMouseX = 0.0f;
    float lastMouseY = 0.0f;

    // The guide probe: its variables, read once; fired once per run; without a match it
    // travels to wells.
    bool probeRead = false;
    std::string probeValue;  // empty: the probe is off
    std::string probeRig;    // the species id or ending it looks for instead of the guide
    bool probeFired = false;
    std::uint32_t probeSearches = 0;
    double probeNextSearch = 0.0;
    std::vector<std::uint64_t> probeWells;  // the wells already travelled to, by their key
    std::int32_t lookAtNpc = 0;            // the creature the camera keeps turning to
    double lookUntil = 0.0;
};
