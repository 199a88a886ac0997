// The developer's overlay, the first thing of the HUD while devMode is on: a panel at the
// top left with the backend, frame times, memory, the hordes, fires, streaming, fish and
// fauna, the position, the distance from the start with its danger and the clock; below
// it two lines with the keys of the game. Reads the session's records; draws only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class IRenderDevice;
struct FrameTiming;
struct SessionAmbient;
struct SessionPlayer;
struct SessionUpkeep;
struct SessionWorld;
struct Settings;
struct UiBatch;

inline constexpr float kOverlayLeft = 12.0f;
inline constexpr float kOverlayTop = 12.0f;
inline constexpr float kOverlayWidth = 440.0f;
inline constexpr float kOverlayTextLeft = 34.0f;
inline constexpr float kOverlayTextTop = 20.0f;
inline constexpr float kHintLeft = 14.0f;

// What the panel shows, gathered from the session once per frame.
struct DebugOverlayFacts {
    std::uint8_t backend = 1;  // 0 DirectX 11, else OpenGL 3.3
    std::string switchKey;     // the key name of switch_backend
    double framesPerSecond = 0.0;
    double frameMs = 0.0;
    double workMs = 0.0;
    double workMaxMs = 0.0;
    double presentMs = 0.0;
    double presentMaxMs = 0.0;
    float gpuMs = 0.0f;
    std::uint64_t residentBytes = 0;
    std::uint32_t hordeStanding = 0;
    std::uint32_t hordeDrawn = 0;
    float hordeSimMs = 0.0f;
    float hordeDrawMs = 0.0f;
    std::uint32_t fireBlocks = 0;
    std::uint32_t fireCalls = 0;
    float fireStepMs = 0.0f;
    float fireDrawMs = 0.0f;
    std::int32_t viewRadius = 0;
    std::uint32_t sectionsDrawn = 0;
    std::size_t sectionsMeshed = 0;
    bool streamingSettled = true;
    std::size_t fishSchools = 0;
    std::size_t fish = 0;
    std::size_t critterSpecies = 0;
    std::size_t critterColonies = 0;
    std::size_t critters = 0;
    float x = 0.0f;
    float y = 0.0f;  // the feet's y, shown less 64
    float z = 0.0f;
    float startDistance = 0.0f;  // horizontal blocks from the world's start point
    std::string bandName;        // the distance band's, "-" for none
    std::int32_t zoneLevel = 0;
    float hour = 0.0f;
    bool clockPaused = false;
};

struct OverlayLine {
    std::string text;
    std::uint32_t colour = 0;
};

// The panel's lines in drawing order; the optional ones only when they have something.
std::vector<OverlayLine> DebugOverlayLines(const DebugOverlayFacts& facts);

// Line height × the lines shown + 16: the optional lines take room too, so the key hints and
// the info-item panel below never run into the last of them.
float DebugOverlayHeight(float lineHeight, std::size_t lineCount);

// The two key-hint lines under the panel.
std::string DeveloperHintLine(const Settings* settings, int line);

// Where the info-item panel starts: below the overlay and its two hint lines, or at 12.
float InfoPanelTop(bool overlayShown, float overlayHeight, float lineHeight);
// The same for this session's frame: the overlay shows with devMode, its optional lines by
// the standing horde units, fires, fish schools and critter colonies; `batch` gives the line height.
float InfoPanelTopOf(const Settings* settings, const SessionUpkeep& upkeep, const SessionAmbient& ambient,
                     const SessionWorld& world, const UiBatch* batch);

// What the panel reads of the session, built by the frame.
struct DebugOverlaySources {
    const Settings* settings = nullptr;
    IRenderDevice* device = nullptr;  // none: the backend line's default
    const FrameTiming& timing;
    const SessionUpkeep& upkeep;    // the fires
    const SessionAmbient& ambient;  // fish and fauna
    const SessionPlayer& player;
    const SessionWorld& world;
};

DebugOverlayFacts GatherDebugOverlayFacts(const DebugOverlaySources& sources);

// Nothing unless devMode is on; the hint lines not while the world map is open.
// `screenWidth` in UI units: the key hint lines shrink to stay inside it.
void DrawDebugOverlay(const DebugOverlaySources& sources, UiBatch* batch, bool worldMapOpen, float screenWidth);
