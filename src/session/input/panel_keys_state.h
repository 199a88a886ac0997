#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/vector_math.h"

// What the panel keys keep between frames: which of their panels is open, the world
// map's view, the hotbar wheel's leftover, the short banners, the dance wheel and the
// developer keys' turns, with the calls into rooms that are not built yet.

// The dance and sticker wheel: open while its key is held.
struct DanceWheel {
    bool open = false;
    std::int32_t selection = -1;  // -1: nothing chosen
    Vector3 aim;                  // the mouse motion gathered while it is open (x, y)
};

// The dance that plays: -1 for none.
struct DanceState {
    std::int32_t current = -1;
    std::int32_t last = -1;
    float time = -1.0f;  // seconds into the dance; -1 = not dancing
    std::uint8_t starts = 0;  // goes up at every start (wrapping), so peers see a restart
    bool hintShown = false;   // the how-to-stop hint comes with the session's first dance only
};

inline constexpr float kMapZoomDefault = 3.0f;
inline constexpr float kMapZoomMin = 0.5f;
inline constexpr float kMapZoomMax = 12.0f;

// Calls into rooms that are not built yet; each is empty (does nothing) until its
// room sets it.
struct PanelKeySeams {
    // Panels of other rooms: the sculpt forge, the travel menu, the conversation panel.
    std::function<bool()> forgeOpen;
    std::function<bool()> travelMenuOpen;
    std::function<bool()> conversationOpen;
    std::function<void(float notches)> forgeZoom;
    // Taking the wheel: each answers whether it used the notches.
    std::function<bool(float notches)> scrollPanelLists;  // bag grid, trade list, crafting list
    // The dances and stickers the player has (none until the player setup is built).
    std::function<std::int32_t()> danceCount;
    std::function<std::int32_t()> stickerCount;
    std::function<std::int32_t(const std::string& name)> findDance;  // -1 when none has the name
    std::function<void(std::int32_t dance)> startDance;
    std::function<void(std::int32_t sticker)> sendSticker;
    std::function<void()> toggleFlying;     // on the player's body
    std::function<void()> nextWeatherMode;  // the session's weather
    // The companion wakes at a point; false when nobody woke.
    std::function<bool(const Vector3& point)> wakeCompanion;
    std::function<void()> refreshEquipment;
    std::function<void()> refreshPlayerModel;
    std::function<void()> applyEvolutionBranch;
    // The evolution ceremony's sounds, particles, immunity and knock-back: the moment (start,
    // rise, burst as CeremonyMoment), its strength and the rise's progress 0..1.
    std::function<void(std::uint8_t moment, float strength, float progress)> ceremonyEffects;
    // Opens the game to the local network (the network session's start, its announcement).
    std::function<void()> startLanHost;
    std::function<void()> confirmLeaveDialog;  // closing or leaving the network game
    // The horde and boss entries of the content: none until the world events are built.
    std::function<std::int32_t()> bossEntryCount;
    std::function<std::int32_t()> hordeEntryCount;
    std::function<void()> clearHordes;
    // Spawn the boss or horde of that turn (a horde at level 300 with Ctrl); the line to show.
    std::function<std::string(std::int32_t turn)> spawnBoss;
    std::function<std::string(std::int32_t turn, bool levelThreeHundred)> spawnHorde;
    // The codex's title row under the mouse (its text), empty for none.
    std::function<std::string(float mouseX, float mouseY)> codexTitleAt;
};

struct SessionPanelKeys {
    bool codexOpen = false;
    float codexScroll = 0.0f;  // notches scrolled in the codex's titles
    bool worldMapOpen = false;
    float mapCentreX = 0.0f;  // world x and z at the map's centre
    float mapCentreZ = 0.0f;
    float mapZoom = kMapZoomDefault;  // one block spans mapZoom / 2 units
    bool mapDragging = false;
    float mapLastMouseX = 0.0f;
    float mapLastMouseY = 0.0f;
    bool skillTreeOpen = false;

    float hotbarWheel = 0.0f;  // the wheel's leftover fraction for the hotbar
    // The guide and problem folds and the short banners' timers are the HUD's (session.hud).

    DanceWheel danceWheel;
    float danceWheelTime = 0.0f;
    DanceState dance;
    float stickerCooldown = 0.0f;
    std::string danceProbeName;         // VELK_BAILE, read on the first frame
    float danceProbeCountdown = -1.0f;  // -1 before it starts
    bool danceProbeSpent = false;

    float evolutionTimer = -1.0f;  // -1: no ceremony
    std::int32_t evolutionStage = 0;
    bool ceremonyRefreshPending = false;
    float evolutionCheckTimer = 0.0f;

    std::uint32_t priceZone = 0;  // the price book's zone the equipment was refreshed for
    std::string queuedHudText;    // set by other rooms, shown once by the panel keys
    std::int32_t nextBoss = 0;    // the developer keys' turns
    std::int32_t nextHorde = 0;

    PanelKeySeams seams;
};
