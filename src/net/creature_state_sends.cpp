/*
 * Turns the host's creature records into datagrams for one guest and packs single attacks for all
 * guests. LanSendCreatureStates picks one batch number, then calls BuildCreatureStateDatagram
 * repeatedly, moving forward by the number of records each call packed. Both senders do nothing
 * unless the role is host.
 */
#include "net/creature_state_sends.h"

#include <algorithm>

#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"
#include "net/wire_bytes.h"

namespace {

constexpr std::size_t kHeaderBytes = 10;
constexpr std::size_t kRecordsPerDatagram = 40;
constexpr std::size_t kLargestDatagram = 1200;
constexpr std::uint8_t kHasExtra = 0x20;
constexpr std::size_t kAttackBytes = 35;
constexpr std::int32_t kLowestLevel = 1;
constexpr std::int32_t kHighestLevel = 500;

}  // namespace

// Bodies and extras grow in two separate buffers because all extras follow all records on the
// wire. Without extras 40 records take 10 + 40 * 29 = 1170 bytes, so the count ends the loop; if
// each record has an extra, 34 of them fill 10 + 34 * 35 = 1200 bytes and the size ends it.
std::vector<std::uint8_t> BuildCreatureStateDatagram(std::uint32_t batch, std::span<const std::uint8_t> records,
                                                     const std::uint8_t* extras, std::size_t first,
                                                     std::size_t total, std::size_t& packed)
{
    // Caps the total to whole records present, so subspan stays within the input when the caller's
    // count is too high.
    total = std::min(total, records.size() / kLanCreatureStateBytes);
    std::vector<std::uint8_t> head(kHeaderBytes);
    PutLanHeader(head, lan_message::kCreatureStates);
    PutU32(head, 5, batch);
    std::vector<std::uint8_t> body;
    std::vector<std::uint8_t> tail;
    packed = 0;
    for (std::size_t i = first; i < total && packed < kRecordsPerDatagram; ++i) {
        const auto record = records.subspan(i * kLanCreatureStateBytes, kLanCreatureStateBytes);
        const bool extra = extras != nullptr && (record[8] & kHasExtra) != 0;
        const std::size_t grown = kHeaderBytes + body.size() + tail.size() + kLanCreatureStateBytes +
                                  (extra ? kLanCreatureExtraBytes : 0);
        if (grown > kLargestDatagram) break;
        const std::size_t at = body.size();
        body.insert(body.end(), record.begin(), record.end());
        // With no extras to append, a bit left set would announce 6 bytes that never come.
        if (extras == nullptr) body[at + 8] = static_cast<std::uint8_t>(body[at + 8] & ~kHasExtra);
        if (extra) {
            // Extras are indexed by the record's own position, so the array needs a 6-byte place
            // even for records without the bit.
            const std::uint8_t* from = extras + i * kLanCreatureExtraBytes;
            tail.insert(tail.end(), from, from + kLanCreatureExtraBytes);
        }
        ++packed;
    }
    // The count is known only after the loop, hence this late write into the header.
    head[9] = static_cast<std::uint8_t>(packed);
    head.insert(head.end(), body.begin(), body.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

void LanSendCreatureStates(LanSession& lan, std::int32_t slot, std::span<const std::uint8_t> records,
                           std::size_t count, const std::uint8_t* extras, std::uint32_t clockMilliseconds)
{
    if (lan.Role() != LanRole::kHost || !LanSlotUsed(lan, slot)) return;
    const auto previous = static_cast<std::uint32_t>(lan.creatureClock);
    // The signed difference survives the clock's wrap: from 0xFFFFFFFE to 3 it is 5, so 3 is taken
    // as newer. With an equal or older clock, such as 1000 after 1000, the batch becomes 1001.
    const std::uint32_t batch =
        static_cast<std::int32_t>(clockMilliseconds - previous) > 0 ? clockMilliseconds : previous + 1;
    lan.creatureClock = static_cast<std::int32_t>(batch);
    const std::size_t total = std::min({count, kLanCreatureStatesMost, records.size() / kLanCreatureStateBytes});
    std::size_t first = 0;
    // Runs at least once, so an empty list still reaches the guest as a datagram with count 0. All
    // datagrams of one call share the batch number.
    do {
        std::size_t packed = 0;
        const std::vector<std::uint8_t> datagram =
            BuildCreatureStateDatagram(batch, records, extras, first, total, packed);
        LanSendToSlot(lan, slot, datagram, false);
        // Without this an empty list would be the only way to stop by `first`; a call that packs
        // nothing must end the loop, as `first` would not move.
        if (packed == 0) break;
        first += packed;
    } while (first < total);
}

void LanSendCreatureAttack(LanSession& lan, std::uint8_t targetSlot, float damage, const Vector3& point,
                           std::int32_t level, const CreatureAttackBytes& attack)
{
    if (lan.Role() != LanRole::kHost) return;
    std::vector<std::uint8_t> bytes(kAttackBytes);
    PutLanHeader(bytes, lan_message::kCreatureAttack);
    bytes[5] = targetSlot;
    PutF32(bytes, 6, damage);
    PutF32(bytes, 10, point.x);
    PutF32(bytes, 14, point.y);
    PutF32(bytes, 18, point.z);
    // Clamping comes before the narrowing to 16 bits, so 70000 becomes 500 instead of wrapping to
    // 4464.
    PutU16(bytes, 22, static_cast<std::uint16_t>(std::clamp(level, kLowestLevel, kHighestLevel)));
    bytes[24] = attack.damageKind;
    bytes[25] = attack.sideEffect;
    PutF32(bytes, 26, attack.sideEffectValue);
    PutU32(bytes, 30, static_cast<std::uint32_t>(attack.attacker));
    bytes[34] = attack.ranged;
    LanSendToOtherSide(lan, bytes, false);
}
