// Input: the first byte is the size of the receiver's species table, the rest a type-45 kill
// event as the host sends it. A kept event names a species of the table, a rank of 0..4, a
// level of 1..500 and a finite centre, and writing it back gives the same event.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "session/play/combat/kill_event_message.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const std::size_t speciesCount = data[0];
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const std::optional<KillEvent> event = DecodeKillEvent(bytes, speciesCount);
    if (!event) return 0;
    const game::KillRecord& record = event->record;
    Check(bytes.size() >= kKillEventBytes);
    Check(record.speciesIndex >= 0 && static_cast<std::size_t>(record.speciesIndex) < speciesCount);
    Check(record.rank <= 4 && record.level >= 1 && record.level <= 500);
    Check(std::isfinite(record.position.x) && std::isfinite(record.position.y) && std::isfinite(record.position.z));
    const auto again = EncodeKillEvent(record, event->killerSlot);
    const std::optional<KillEvent> back = DecodeKillEvent(again, speciesCount);
    Check(back.has_value() && back->killerSlot == event->killerSlot);
    Check(back->record.speciesIndex == record.speciesIndex && back->record.level == record.level &&
          back->record.rank == record.rank && back->record.targetId == record.targetId &&
          back->record.attackerMask == record.attackerMask);
    return 0;
}
