/*
 * Builds, reads and checks the hit records that players exchange, and sends them out. PvpHitBytes
 * and PvpHitFromBytes share one set of offsets, so a field moved in one must move in the other.
 * HostTakesPvpRecord parses a guest's bytes and corrects them in place, so it has to run before
 * those bytes are passed on.
 */
#include "net/pvp_hits.h"

#include <algorithm>
#include <cmath>

#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"
#include "net/wire_bytes.h"

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Slot 0 is the host's own player, there unless the host is a dedicated server.
bool PlayerPresent(const LanSession& session, int slot)
{
    if (slot == 0) return !session.dedicated;
    return session.slots[static_cast<std::size_t>(slot)].used;
}

}  // namespace

std::array<std::uint8_t, kPvpHitBytes> PvpHitBytes(const PvpHitRecord& record)
{
    std::array<std::uint8_t, kPvpHitBytes> bytes{};
    PutLanHeader(bytes, lan_message::kPlayerHit);
    bytes[5] = record.targetSlot;
    bytes[6] = record.senderSlot;
    bytes[7] = record.kind;
    bytes[8] = record.flags;
    PutF32(bytes, 12, record.damage);
    PutU32(bytes, 16, static_cast<std::uint32_t>(record.level));
    PutF32(bytes, 20, record.position.x);
    PutF32(bytes, 24, record.position.y);
    PutF32(bytes, 28, record.position.z);
    return bytes;
}

std::optional<PvpHitRecord> PvpHitFromBytes(std::span<const std::uint8_t> bytes)
{
    if (!IsLanMessage(bytes, lan_message::kPlayerHit, kPvpHitBytes)) return std::nullopt;
    PvpHitRecord record;
    record.targetSlot = bytes[5];
    record.senderSlot = bytes[6];
    record.kind = bytes[7];
    record.flags = bytes[8];
    record.damage = GetF32(bytes, 12);
    // Read as signed before the clamp: 0xFFFFFFFF is -1 and becomes 1, while 9000 becomes 500.
    record.level = std::clamp(static_cast<std::int32_t>(GetU32(bytes, 16)), kPvpLowestLevel, kPvpHighestLevel);
    record.position = {GetF32(bytes, 20), GetF32(bytes, 24), GetF32(bytes, 28)};
    if (record.kind > kPvpLastDamageKind || !Finite(record.position)) return std::nullopt;
    return record;
}

bool HostTakesPvpRecord(const LanSession& session, int senderSlot, std::span<std::uint8_t> bytes)
{
    if (!session.pvpAllowed) return false;
    const std::optional<PvpHitRecord> record = PvpHitFromBytes(bytes);
    if (!record) return false;
    const int target = record->targetSlot;
    // The range test comes before PlayerPresent, which indexes the slots with the target.
    if (target == senderSlot || target >= static_cast<int>(kLanPlayerSlots) || !PlayerPresent(session, target))
        return false;
    if ((record->flags & kPvpReport) == 0) {
        const Vector3& at = session.slots[static_cast<std::size_t>(target)].position;
        const Vector3& from = session.slots[static_cast<std::size_t>(senderSlot)].position;
        // Written as a negated <= so that a NaN distance is refused; exactly 64 blocks still
        // passes.
        if (!((at - from).Length() <= kPvpForwardBlocks)) return false;
    }
    // The clamp touched only the parsed copy, so the bytes need the level as well.
    PutU32(bytes, 16, static_cast<std::uint32_t>(record->level));
    return true;
}

void LanSendPvpHit(LanSession& lan, const PvpHitRecord& record)
{
    const std::array<std::uint8_t, kPvpHitBytes> bytes = PvpHitBytes(record);
    // A client sends everything to its host, so the target travels inside the record; the host
    // picks the slot from it.
    if (lan.Role() == LanRole::kHost)
        LanSendToSlot(lan, record.targetSlot, bytes, true);
    else
        LanSendToOtherSide(lan, bytes, true);
}
