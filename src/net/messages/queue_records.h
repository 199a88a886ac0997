// Copies a received datagram into a fixed-size queue record, below the queue's cap.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>
#include <vector>

#include "net/lan_queues.h"

inline constexpr std::size_t kLanUncapped = std::numeric_limits<std::size_t>::max();

// The first N bytes of the datagram (zero-padded when shorter) join the queue unless it
// holds `cap` records already; false when the record was dropped.
template <std::size_t N>
bool QueueLanRecord(std::vector<LanBytes<N>>& queue, std::span<const std::uint8_t> datagram,
                    std::size_t cap = kLanUncapped)
{
    if (queue.size() >= cap) return false;
    LanBytes<N> record{};
    std::copy_n(datagram.begin(), std::min(datagram.size(), N), record.begin());
    queue.push_back(record);
    return true;
}

// The `count` records of `width` bytes from offset `at` of the datagram, which holds them.
template <std::size_t N>
std::vector<LanBytes<N>> LanEntries(std::span<const std::uint8_t> datagram, std::size_t at, std::size_t count)
{
    std::vector<LanBytes<N>> entries(count);
    for (std::size_t i = 0; i < count; ++i)
        std::copy_n(datagram.begin() + static_cast<std::ptrdiff_t>(at + N * i), N, entries[i].begin());
    return entries;
}
