/*
 * Packs a joined client's combat reports into fixed byte layouts and hands them to
 * LanSendToOtherSide with its last argument false. Both report senders ask ConnectedClient first
 * and return silently when it refuses, while LanSendCombatDatagram forwards finished bytes without
 * that test. The fields start at byte 5, behind the header, so an inserted field shifts every
 * later offset and the size constant.
 */
#include "net/combat_sends.h"

#include <vector>

#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"
#include "net/wire_bytes.h"

namespace {

// 5 header bytes, 4 id, 4 amount, two 12-byte vectors, 2 level, 1 kind, 1 slot and 4 extra make
// 45.
constexpr std::size_t kHitReportBytes = 45;
constexpr std::size_t kStatusEffectBytes = 18;

bool ConnectedClient(const LanSession& lan)
{
    return lan.Role() == LanRole::kClient && lan.ClientState() == LanClientState::kConnected;
}

void PutVector(std::span<std::uint8_t> out, std::size_t at, const Vector3& value)
{
    PutF32(out, at, value.x);
    PutF32(out, at + 4, value.y);
    PutF32(out, at + 8, value.z);
}

}  // namespace

void LanSendClientHit(LanSession& lan, std::uint32_t creatureId, float amount, const Vector3& position,
                      const Vector3& direction, std::int32_t level, std::uint8_t kind, float extra)
{
    if (!ConnectedClient(lan)) return;
    std::vector<std::uint8_t> bytes(kHitReportBytes);
    PutLanHeader(bytes, lan_message::kHitReport);
    PutU32(bytes, 5, creatureId);
    PutF32(bytes, 9, amount);
    PutVector(bytes, 13, position);
    PutVector(bytes, 25, direction);
    // Going through a signed 16-bit value keeps a negative level in two's complement: -1 travels
    // as 0xFFFF.
    PutU16(bytes, 37, static_cast<std::uint16_t>(static_cast<std::int16_t>(level)));
    bytes[39] = kind;
    bytes[40] = LanMySlot(lan);
    PutF32(bytes, 41, extra);
    LanSendToOtherSide(lan, bytes, false);
}

void LanSendStatusEffect(LanSession& lan, std::uint32_t creatureId, std::uint8_t kind, float first, float second)
{
    if (!ConnectedClient(lan)) return;
    std::vector<std::uint8_t> bytes(kStatusEffectBytes);
    PutLanHeader(bytes, lan_message::kStatusEffect);
    PutU32(bytes, 5, creatureId);
    bytes[9] = kind;
    PutF32(bytes, 10, first);
    PutF32(bytes, 14, second);
    LanSendToOtherSide(lan, bytes, false);
}

void LanSendCombatDatagram(LanSession& lan, std::span<const std::uint8_t> bytes) { LanSendToOtherSide(lan, bytes, false); }
