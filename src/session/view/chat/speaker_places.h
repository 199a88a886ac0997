// Where a chat speaker stands, for the bubbles and stickers over the players' heads: the
// local player (only when its head is in view) and the remote players of the network session.
#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"
#include "net/lan_session.h"

inline constexpr float kRemoteSpeakerRise = 2.2f;  // blocks over a remote player's position
inline constexpr float kOwnSpeakerRise = 0.35f;    // blocks over the local player's head

struct SpeakerPlaces {
    std::int32_t ownKey = 0;  // the local player's slot as the chat knows it
    bool ownPlaced = false;   // third-person view, outside the dedicated server
    Vector3 ownPoint;         // over the local player's head
    const std::array<LanPlayerListEntry, kLanPlayerSlots>* remote = nullptr;
};

// The speaker's point, false when it cannot be placed.
bool LocateSpeaker(const SpeakerPlaces& places, std::int32_t key, Vector3& point);
