/*
 * Draws from getrandom until the buffer is full; an empty one succeeds without a call.
 */
#include "platform/random_bytes.h"

#include <cerrno>
#include <sys/random.h>

namespace platform {

bool FillRandomBytes(std::span<std::uint8_t> out)
{
    std::size_t filled = 0;
    while (filled < out.size()) {
        // A call may give fewer bytes than asked, so each continues where the last ended.
        const ssize_t got = getrandom(out.data() + filled, out.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace platform
