// Decodes arbitrary bytes as raw DEFLATE data. Input: two bytes of output limit (little-endian),
// then the stream. The decoder must never write past the limit, and must give the same output
// whether or not the input goes on after the stream's end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "mods/zip/inflate.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

bool Decode(const std::uint8_t* input, std::size_t length, std::uint64_t limit, std::string& output)
{
    mods::InflateState state;
    state.input = input;
    state.inputLength = length;
    state.output = &output;
    state.outputLimit = limit;
    const bool ok = mods::Inflate(state);
    Check(ok == !state.error);
    Check(state.inputPosition <= length);
    Check(output.size() <= limit);
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const std::uint64_t limit = static_cast<std::uint64_t>(data[0] | data[1] << 8) * 4;
    const std::uint8_t* stream = data + 2;
    const std::size_t length = size - 2;
    std::string output;
    output.reserve(limit);
    if (!Decode(stream, length, limit, output)) return 0;

    // A stream that decoded reads the same from any longer input.
    std::string longer(reinterpret_cast<const char*>(stream), length);
    longer += "trailing bytes";
    std::string again;
    Check(Decode(reinterpret_cast<const std::uint8_t*>(longer.data()), longer.size(), limit, again));
    Check(again == output);
    return 0;
}
