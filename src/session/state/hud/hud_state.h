#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "models/draw/title_tag.h"

// What the HUD keeps between frames: the info-item scan, the experience notice, the
// notice timers, the level-up banner, the pick-up list and the folding of its boxes.

inline constexpr std::size_t kInfoKindSlots = 32;
inline constexpr float kPickupNoticeSeconds = 2.5f;
inline constexpr float kRaceNoticeStartSeconds = 5.0f;

struct HudPickup {
    std::uint16_t item = 0xFFFF;
    std::uint32_t count = 0;
    float secondsLeft = kPickupNoticeSeconds;
    std::uint8_t rarity = 0;
};

struct SessionHud {
    std::uint32_t infoItemMask = 0;  // bit k: an item of info kind k is carried
    std::array<std::uint16_t, kInfoKindSlots> infoItemIds{};
    float infoScanTimer = 0.0f;
    int altitudeBand = 0;
    float xpGainTimer = 0.0f;
    std::uint64_t xpGainShown = 0;

    float viewNoticeTimer = 0.0f;
    float weatherNoticeTimer = 0.0f;
    float raceNoticeTimer = kRaceNoticeStartSeconds;
    float levelUpTimer = 0.0f;
    std::vector<HudPickup> pickupNotices;
    bool problemsFolded = false;
    bool guideHidden = false;
    float guideFlashTimer = 0.0f;
    float statusColumnBottom = 0.0f;
    std::vector<TitleTag> titleTags;  // over the players drawn this frame, refilled every frame
};
