// The menhir messages between a host and its guests: a guest's request (use, name, switch
// public, send me the list), the host's record of one menhir for one guest, and a travel's
// effect. Decoding cleans what arrived: names cut at a character, without control bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/vector_math.h"
#include "session/state/world_objects/menhir_list.h"

class LanSession;

inline constexpr std::size_t kMenhirRequestBytes = 56;
inline constexpr std::size_t kMenhirRecordBytes = 80;
inline constexpr std::size_t kTravelEffectBytes = 24;

enum MenhirAction : std::uint8_t { kMenhirSendList = 0, kMenhirUse = 1, kMenhirName = 2, kMenhirSwitchPublic = 3 };

// The flags of a host's record for one guest.
inline constexpr std::uint8_t kMenhirMayTravel = 1;
inline constexpr std::uint8_t kMenhirPublic = 2;
inline constexpr std::uint8_t kMenhirRemoved = 4;
inline constexpr std::uint8_t kMenhirOpenMenu = 8;
inline constexpr std::uint8_t kMenhirFirstOfList = 16;
inline constexpr std::uint8_t kMenhirDiscoveredByYou = 32;

enum TravelEffectEvent : std::uint8_t { kTravelStarted = 0, kTravelArrived = 1, kTravelCancelled = 2 };

struct MenhirRequest {
    std::uint8_t action = kMenhirSendList;
    Vector3i position;
    std::string name;
};

struct MenhirRecordMessage {
    std::uint8_t flags = 0;
    Vector3i position;
    std::string name;
    std::string owner;
};

struct TravelEffectMessage {
    std::uint8_t kind = kTravelStarted;
    Vector3 position;
};

std::array<std::uint8_t, kMenhirRequestBytes> EncodeMenhirRequest(const MenhirRequest& request);
std::optional<MenhirRequest> DecodeMenhirRequest(std::span<const std::uint8_t> bytes);
std::array<std::uint8_t, kMenhirRecordBytes> EncodeMenhirRecord(const MenhirRecordMessage& record);
std::optional<MenhirRecordMessage> DecodeMenhirRecord(std::span<const std::uint8_t> bytes);
std::array<std::uint8_t, kTravelEffectBytes> EncodeTravelEffect(const TravelEffectMessage& effect);
// None for a short message or a position that is not finite.
std::optional<TravelEffectMessage> DecodeTravelEffect(std::span<const std::uint8_t> bytes);

// A received text: at most `limit` bytes, cut at a character, control bytes dropped.
std::string CleanReceivedName(std::string_view text, std::size_t limit);

// Host: the menhir to one used guest slot (1-31), with flag 1 when that guest may travel
// there and flag 2 when it is public.
void SendMenhirToSlot(LanSession& lan, std::int32_t slot, const TravelMenhir& menhir, std::uint8_t baseFlags);
// Host: the same to every guest, each with its own flag 1.
void BroadcastMenhir(LanSession& lan, const TravelMenhir& menhir, std::uint8_t baseFlags);
// Joined client, once connected: the request to the host; whether it went.
bool SendMenhirRequest(LanSession& lan, std::uint8_t action, const Vector3i& position, std::string_view name);
// Host to every guest, a connected client to its host.
void SendTravelEffect(LanSession& lan, std::uint8_t kind, const Vector3& position);
