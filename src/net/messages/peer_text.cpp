/*
 * Compacts a text field in place and zeroes what is left over.
 */
#include "net/messages/peer_text.h"

#include <algorithm>

void CleanPeerTextField(std::span<std::uint8_t> datagram, std::size_t at, std::size_t width)
{
    if (width == 0 || at + width > datagram.size()) return;
    const std::span<std::uint8_t> field = datagram.subspan(at, width);
    std::size_t kept = 0;
    // `kept` never passes `i`, so no unread byte is overwritten.
    for (std::size_t i = 0; i + 1 < width && field[i] != 0; ++i)
        if (field[i] >= 0x20 && field[i] != 0x7F) field[kept++] = field[i];
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(kept), field.end(), std::uint8_t{0});
}
