// Input: a run of 25-byte altar records as guests and hosts send them. A record is read only
// when it is whole and of its type, and then every field is the one its offset holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "net/altar_sends.h"
#include "net/wire_bytes.h"

namespace {

constexpr std::size_t kRecordBytes = 25;

void Check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::span<const std::uint8_t> input(data, size);
    while (!input.empty()) {
        const std::span<const std::uint8_t> bytes = input.first(std::min(input.size(), kRecordBytes));
        input = input.subspan(bytes.size());
        const std::optional<AltarRecord> record = ReadAltarRecord(bytes);
        Check(record.has_value() == IsLanMessage(bytes, 53, kRecordBytes));
        if (!record) continue;
        Check(record->kind == bytes[5] && record->slot == bytes[6] && record->result == bytes[7]);
        Check(record->item == GetU16(bytes, 9) && record->unique == GetU16(bytes, 11));
        Check(static_cast<std::uint32_t>(record->altar.z) == GetU32(bytes, 21));
    }
    return 0;
}
