// The full-screen layers over the game at the end of the drawing, in this order so a
// later one covers an earlier one: the sleep fade, the grey veil, the sandstorm, the dark
// veil, the hurt flash, the death screen, the codex, the world map, then the dialog, the
// options or the pause screen (none while the window is away after a pause by focus
// loss), and the screenshot notice on top. In UI units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "session/view/hud/map_markers.h"

struct GlyphAtlas;
struct SessionGoalWatch;
struct SessionMenus;
struct SessionPanelKeys;
struct SessionPanels;
struct SessionPlayer;
struct SessionScreenLayers;
struct SessionUse;
struct MenuList;
struct UiBatch;
struct WorldInfo;
struct WorldMap;

inline constexpr char kDeathTitle[] = "HAS MUERTO";
inline constexpr char kFallenTitle[] = "HAS CAÍDO";
inline constexpr char kDefaultDeathNote[] = "No pierdes nada: reapareces en el punto de aparición del mundo";
// The sentence alone: its signature is not drawn.
inline constexpr char kDeathTip[] = "Los jugadores de Dark Velk aman el color morado.";
inline constexpr char kRespawnHint[] = "Intro o clic: reaparecer   ·   Esc: pausa";
inline constexpr char kFallenHint[] = "Intro o clic: volver al menú";
inline constexpr char kNetworkPauseText[] = "En red: la partida sigue en marcha";
inline constexpr char kSleepTitle[] = "Zzz...";
inline constexpr char kWakeHint[] = "Muévete para levantarte";
inline constexpr float kSleepFadeAlpha = 235.0f;  // at a full fade

// The black over the game at this point of the sleep fade (0..1).
std::uint32_t SleepFadeFill(float sleepFade);
// The veils' fills for their seconds left, and the sandstorm's for its intensity.
std::uint32_t GreyVeilFill(float seconds);
std::uint32_t SandstormFill(float intensity);
std::uint32_t DarkVeilFill(float seconds);

// The last layer: at most one of the dialog, the options and the pause screen.
enum class LastScreen : std::uint8_t { kNone, kDialog, kOptions, kPause };
LastScreen ChooseLastScreen(bool dialogOpen, const SessionPanels& panels);

// "HAS CAÍDO" for a character whose death is final, else "HAS MUERTO".
const char* DeathScreenTitle(bool fallen);

// "<world> · semilla <seed>", or with the seed text when it is not the seed in decimal:
// "<world> · semilla «<text>» (<seed>)"; then " · " and the challenge's name.
std::string PauseWorldLine(const WorldInfo& info, const std::string& challengeName);

// What the screens read and change, gathered by the frame: the veils run down, the hurt
// flash fades, the death screen draws its tip once per death, the menus are laid out.
struct EndOfFrameScene {
    UiBatch& batch;
    const GlyphAtlas* atlas = nullptr;  // the large font; the titles are left out without it
    float width = 0.0f;                 // UI units
    float height = 0.0f;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    float frameSeconds = 0.0f;
    bool networked = false;  // the session has a network role
    SessionScreenLayers& layers;
    const SessionPanels& panels;
    const SessionPanelKeys& panelKeys;
    SessionPlayer& player;
    SessionMenus& menus;
    const SessionUse& use;
    float deathScreenTime = 0.0f;
    bool fallen = false;  // the character's death is final
    std::uint8_t challenge = 0;
    const WorldInfo& worldInfo;
    const WorldMap& map;
    std::vector<HudMapMarker> markers;  // the world map's, with their names
    float sandstorm = 0.0f;             // the sandstorm's intensity where the player stands
    SessionGoalWatch& goalWatch;        // the codex's panel and rows
    const std::string& wornTitle;
};

void DrawEndOfFrameScene(EndOfFrameScene& scene);
