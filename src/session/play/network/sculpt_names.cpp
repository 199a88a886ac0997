/*
 * Cuts each received record into the packed item, used as key, and its text, and stores the pair.
 */
#include "session/play/network/sculpt_names.h"

#include <algorithm>
#include <string>

#include "net/wire_bytes.h"

namespace {

constexpr std::size_t kKeyAt = 5;
constexpr std::size_t kLengthAt = 21;
constexpr std::size_t kTextAt = 23;

}  // namespace

void ApplyReceivedSculptNames(SculptTextTable& table, std::span<const LanBytes<535>> records)
{
    for (const LanBytes<535>& record : records) {
        CompactStack key{};
        std::copy_n(record.begin() + kKeyAt, key.size(), key.begin());
        // The cap keeps the copy inside the record, as 23 + 512 = 535: an announced 600 is read as
        // 512.
        const std::size_t length = std::min<std::size_t>(GetU16(record, kLengthAt), kSharedSculptBytesMax);
        const std::string text(reinterpret_cast<const char*>(record.data() + kTextAt), length);
        StoreSculptText(table, key, text);
    }
}
