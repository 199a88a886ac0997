// Input: the bytes the chat application sent, already received. The frame reader must take
// out whole frames only, each at most 65,536 bytes of payload, shrinking the buffer by exactly
// the frame, and stop with 0 or -1 (never crash, never loop) once no whole frame is left.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/discord_presence.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PresencePipe pipe;  // no socket: only the bytes already in the buffer are read
    pipe.buffer.assign(reinterpret_cast<const char*>(data), size);
    std::uint32_t opcode = 0;
    std::string payload;
    for (;;) {
        const std::size_t before = pipe.buffer.size();
        const int read = ReadPresenceFrame(pipe, opcode, payload, 0);
        if (read != 1) {
            if (read != 0 && read != -1)
                std::abort();
            break;
        }
        if (payload.size() > kPresenceMaxPayloadBytes || pipe.buffer.size() + 8 + payload.size() != before)
            std::abort();
    }
    return 0;
}
