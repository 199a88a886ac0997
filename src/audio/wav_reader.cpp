/*
 * Decodes RIFF/WAVE bytes into 16-bit samples. DecodeWav walks the chunks, remembering the format
 * fields and where the sample data lies, and converts only after the walk, so the two chunks may
 * come in either order. Mono or stereo is accepted as 8-bit or 16-bit PCM or 32-bit float. The two
 * loaders only add reading the file and joining the path.
 */
#include "audio/wav_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/file_read.h"

namespace audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint64_t kChunkHeaderBytes = 8;
// Covers the format fields up to the bit depth at offsets 14 and 15; any extension after them is
// skipped.
constexpr std::uint64_t kFormatBytesRead = 16;
constexpr std::uint64_t kFirstChunkOffset = 12;
// 8-bit samples are widened this many at a time, the rest one by one.
constexpr std::size_t kWidenBlock = 32;

std::uint16_t ReadU16(const std::uint8_t* p)
{
    // Built from single bytes, so it reads little-endian at any alignment.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ReadU32(const std::uint8_t* p)
{
    // The bytes are widened before shifting, because a high byte shifted by 24 as an int could run
    // into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool HasTag(const std::uint8_t* p, const char* tag)
{
    return std::memcmp(p, tag, 4) == 0;
}

struct WavFormat {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
};

std::int16_t WidenByte(std::uint8_t byte)
{
    // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    return static_cast<std::int16_t>((static_cast<int>(byte) - 128) * 256);
}

std::int16_t FloatToSample(float value)
{
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (std::isnan(value))
        return 0;
    // Truncation toward zero, as every synthesized sound does.
    return static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
}

void ConvertPcm16(const std::uint8_t* data, std::uint64_t size, std::vector<std::int16_t>& out)
{
    const std::uint64_t count = size / 2;  // an odd last byte is dropped
    out.resize(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i)
        out[i] = static_cast<std::int16_t>(ReadU16(data + i * 2));
}

void ConvertPcm8(const std::uint8_t* data, std::uint64_t size, std::vector<std::int16_t>& out)
{
    const std::size_t count = static_cast<std::size_t>(size);
    out.resize(count);
    std::size_t i = 0;
    // Full blocks first, then the remainder: 70 bytes make two blocks of 32 and 6 single steps.
    for (; i + kWidenBlock <= count; i += kWidenBlock)
        for (std::size_t k = 0; k < kWidenBlock; ++k)
            out[i + k] = WidenByte(data[i + k]);
    for (; i < count; ++i)
        out[i] = WidenByte(data[i]);
}

void ConvertFloat32(const std::uint8_t* data, std::uint64_t size, std::vector<std::int16_t>& out)
{
    const std::uint64_t count = size / 4;
    out.resize(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint32_t bits = ReadU32(data + i * 4);
        float value = 0.0f;
        // Copies the bit pattern; reading the integer through a float pointer would break the
        // aliasing rules.
        std::memcpy(&value, &bits, sizeof value);
        out[i] = FloatToSample(value);
    }
}

}  // namespace

bool DecodeWav(std::span<const std::uint8_t> bytes, SoundBuffer& buffer)
{
    // Cleared before any test, so each failure below leaves the buffer without samples.
    buffer.samples.clear();
    const std::uint64_t total = bytes.size();
    if (total < kWavMinimumBytes || total > kWavFileCapBytes)
        return false;
    const std::uint8_t* base = bytes.data();
    if (!HasTag(base, "RIFF") || !HasTag(base + 8, "WAVE"))
        return false;

    bool haveFormat = false;
    WavFormat format;
    const std::uint8_t* data = nullptr;
    std::uint64_t dataSize = 0;
    std::uint64_t at = kFirstChunkOffset;
    // `at` never exceeds `total` here, which keeps the unsigned subtraction from wrapping; the
    // check at the end of the loop preserves this.
    while (total - at >= kChunkHeaderBytes) {
        const std::uint8_t* chunk = base + at;
        const std::uint64_t size = ReadU32(chunk + 4);
        const std::uint64_t left = total - at - kChunkHeaderBytes;
        // Chunks found before this one are kept, so a file with a damaged tail can still decode.
        if (size > left)
            break;  // a chunk that claims more than the file holds is not used
        const std::uint8_t* body = chunk + kChunkHeaderBytes;
        // If a chunk type occurs more than once, the last one wins.
        if (HasTag(chunk, "fmt ") && size >= kFormatBytesRead) {
            haveFormat = true;
            format.tag = ReadU16(body);
            format.channels = ReadU16(body + 2);
            format.sampleRate = ReadU32(body + 4);
            format.bitsPerSample = ReadU16(body + 14);
        } else if (HasTag(chunk, "data")) {
            data = body;
            dataSize = size;
        }
        // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes. A file
        // that ends without its pad byte puts `at` one past the end, and the walk stops.
        at += kChunkHeaderBytes + size + (size & 1u);
        if (at > total)
            break;
    }

    if (!haveFormat || data == nullptr || dataSize == 0)
        return false;
    if (format.channels < 1 || format.channels > 2 || format.sampleRate == 0)
        return false;
    buffer.sampleRate = format.sampleRate;
    buffer.channels = format.channels;
    // Tag and bit depth must match together; 24-bit PCM, for example, is refused.
    if (format.tag == kFormatPcm && format.bitsPerSample == 16)
        ConvertPcm16(data, dataSize, buffer.samples);
    else if (format.tag == kFormatPcm && format.bitsPerSample == 8)
        ConvertPcm8(data, dataSize, buffer.samples);
    else if (format.tag == kFormatFloat && format.bitsPerSample == 32)
        ConvertFloat32(data, dataSize, buffer.samples);
    else
        return false;
    return true;
}

bool LoadWavFile(const std::string& path, SoundBuffer& buffer)
{
    std::vector<std::uint8_t> bytes;
    // When the read fails, DecodeWav is not reached and the buffer keeps its earlier contents.
    if (!ReadBinaryFile(path, bytes, kWavFileCapBytes))
        return false;
    return DecodeWav(bytes, buffer);
}

bool LoadGameWav(const std::string& dataFolder, std::string_view relativePath, SoundBuffer& buffer)
{
    // An empty relative path is what the file name lookups return for an unknown id, so such an id
    // ends here without touching the disk.
    if (dataFolder.empty() || relativePath.empty())
        return false;
    return LoadWavFile(JoinPath(dataFolder, relativePath), buffer);
}

}  // namespace audio
