/*
 * Builds the datagrams that carry a player's looks and sends them without reliability, so nothing
 * here repeats one that is lost. Each of the three senders first asks LanMaySend, then writes the
 * header and this instance's own slot in byte 5 over whatever the caller left there. The boat
 * relay instead forwards a finished record unchanged, and only on a host.
 */
#include "net/looks_sends.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"
#include "net/wire_bytes.h"

namespace {

constexpr float kAngleScale = 5000.0f;
// At 5000 steps per radian this limit is about 6.55 radians, so a full turn either way (6.28, sent
// as 31416) still fits.
constexpr float kAngleLimit = 32767.0f;
constexpr std::size_t kPetPoseBytes = 21;

}  // namespace

std::int16_t EncodeLooksAngle(float radians)
{
    // std::clamp lets a NaN through and its conversion to an integer is undefined, so an angle
    // that is not finite travels as 0.
    if (!std::isfinite(radians)) return 0;
    return static_cast<std::int16_t>(std::clamp(std::round(radians * kAngleScale), -kAngleLimit, kAngleLimit));
}

float DecodeLooksAngle(std::int16_t value) { return static_cast<float>(value) / kAngleScale; }

void LanSendAppearance(LanSession& lan, std::span<const std::uint8_t, kLooksRecordBytes> record)
{
    if (!LanMaySend(lan)) return;
    std::array<std::uint8_t, kLooksRecordBytes> bytes{};
    std::copy(record.begin(), record.end(), bytes.begin());
    PutLanHeader(bytes, lan_message::kAppearance);
    bytes[5] = LanMySlot(lan);
    bytes[kLooksRecordBytes - 1] = 0;
    LanSendToOtherSide(lan, bytes, false);
}

void LanSendSculpture(LanSession& lan, std::span<const std::array<std::uint8_t, 4>> cells)
{
    if (!LanMaySend(lan)) return;
    // The cells follow the 7 header bytes, 4 bytes each: three cells start at bytes 7, 11 and 15.
    // Cells past the limit are dropped.
    const std::size_t count = std::min(cells.size(), lan_message::kSculptureCellLimit);
    std::vector<std::uint8_t> bytes(lan_message::kSculptureHeaderBytes + 4 * count);
    PutLanHeader(bytes, lan_message::kSculpture);
    bytes[5] = LanMySlot(lan);
    bytes[6] = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < count; ++i)
        std::copy(cells[i].begin(), cells[i].end(), bytes.begin() + static_cast<std::ptrdiff_t>(7 + 4 * i));
    LanSendToOtherSide(lan, bytes, false);
}

void LanSendPetPose(LanSession& lan, bool standsStill, float yaw, const Vector3& position)
{
    if (!LanMaySend(lan)) return;
    std::array<std::uint8_t, kPetPoseBytes> bytes{};
    PutLanHeader(bytes, lan_message::kSecondaryState);
    bytes[5] = LanMySlot(lan);
    bytes[6] = standsStill ? 1 : 0;
    PutU16(bytes, 7, static_cast<std::uint16_t>(EncodeLooksAngle(yaw)));
    PutF32(bytes, 9, position.x);
    PutF32(bytes, 13, position.y);
    PutF32(bytes, 17, position.z);
    LanSendToOtherSide(lan, bytes, false);
}

void LanRelayBoatState(LanSession& lan, std::span<const std::uint8_t, kBoatRecordBytes> record, int senderSlot)
{
    if (lan.Role() != LanRole::kHost) return;
    LanRelayToOthers(lan, record, senderSlot, false);
}
