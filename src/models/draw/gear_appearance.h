// What a character wears and carries, as the posed-model drawing reads it. Model ids are
// library ids, kNoModel none. Creatures and pets are drawn with the empty record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "models/assets/held_model.h"

struct GearAppearance {
    std::uint16_t helmetModel = kNoModel;
    std::uint16_t chestModel = kNoModel;
    std::uint16_t legsModel = kNoModel;
    std::uint16_t bootsModel = kNoModel;
    std::uint16_t amuletModel = kNoModel;
    std::uint16_t wingsModel = kNoModel;  // unless the item there is a glider
    std::uint16_t backpackModel = kNoModel;
    std::uint16_t pouchModel = kNoModel;
    HeldModel shield;
    std::uint8_t offHandUp = 0;
    std::uint8_t isCape = 0;  // the wings item is a cape
    std::uint8_t wingsFlap = 0;
    std::uint8_t wingsRest = 0;
    std::uint8_t stillLegs = 0;  // riding
    std::uint16_t gliderModel = kNoModel;
    std::uint8_t gliding = 0;
    float glidePitch = 0.0f;
    std::uint8_t stallOpen = 0;  // sits at its open stall, drawn around the model
    float stallYaw = 0.0f;
    // The four stall pieces, the carpet and the merchant bag.
    std::array<std::uint16_t, 6> stallModels{kNoModel, kNoModel, kNoModel, kNoModel, kNoModel, kNoModel};
    std::uint8_t showSaddles = 0;
    std::uint8_t wingsLevel = 0;
    std::uint8_t topLevel = 0;   // highest upgrade level worn
    std::uint8_t topRarity = 0;  // highest rarity worn
    std::uint8_t heldRarity = 0;
    float vehicleScale = 1.0f;   // never below 0.3
    std::uint8_t inVehicle = 0;  // extra parts are not drawn
    std::uint8_t emotePlaying = 0;
    std::uint8_t hideBirdParts = 0;
    std::uint8_t sleeping = 0;
    std::uint8_t dead = 0;
    std::uint8_t underRoof = 0;
    std::uint8_t sleepHead = 0;
    float heat = 0.0f;
    // The glow of a cast in the hands, or over the whole model when glowFullBody is set (a
    // golem's cast, a boss's attack look).
    float glowStrength = 0.0f;  // 0 none
    std::uint32_t glowColour = 0;  // 0xRRGGBB
    std::uint8_t glowFullBody = 0;
};

// Carpet and merchant bag among the stall models.
inline constexpr std::size_t kStallCarpet = 4;
inline constexpr std::size_t kStallBag = 5;
