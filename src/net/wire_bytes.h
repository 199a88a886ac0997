// Little-endian numbers, floats and NUL-padded texts at fixed offsets of a datagram. Every
// message of the session protocol is read and written through these; the caller has checked
// that the offsets lie inside the bytes.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::array<std::uint8_t, 4> kLanMagic{'V', 'E', 'L', 'K'};

inline void PutU16(std::span<std::uint8_t> out, std::size_t at, std::uint16_t value)
{
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void PutU32(std::span<std::uint8_t> out, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void PutU64(std::span<std::uint8_t> out, std::size_t at, std::uint64_t value)
{
    for (std::size_t i = 0; i < 8; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void PutF32(std::span<std::uint8_t> out, std::size_t at, float value)
{
    PutU32(out, at, std::bit_cast<std::uint32_t>(value));
}

inline std::uint16_t GetU16(std::span<const std::uint8_t> in, std::size_t at)
{
    return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
}

inline std::uint32_t GetU32(std::span<const std::uint8_t> in, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
    return value;
}

inline std::uint64_t GetU64(std::span<const std::uint8_t> in, std::size_t at)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(in[at + i]) << (8 * i);
    return value;
}

inline float GetF32(std::span<const std::uint8_t> in, std::size_t at) { return std::bit_cast<float>(GetU32(in, at)); }

// Writes at most width - 1 bytes of the text and pads the field with NULs.
inline void PutText(std::span<std::uint8_t> out, std::size_t at, std::size_t width, std::string_view text)
{
    const std::size_t length = std::min(text.size(), width - 1);
    std::memcpy(out.data() + at, text.data(), length);
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(at + length),
              out.begin() + static_cast<std::ptrdiff_t>(at + width), std::uint8_t{0});
}

// The text of a NUL-padded field, cut at its first NUL.
inline std::string GetText(std::span<const std::uint8_t> in, std::size_t at, std::size_t width)
{
    const auto* begin = reinterpret_cast<const char*>(in.data() + at);
    return std::string(begin, strnlen(begin, width));
}

// True when the datagram holds at least `minimum` bytes, starts with "VELK" and has the type.
inline bool IsLanMessage(std::span<const std::uint8_t> datagram, std::uint8_t type, std::size_t minimum)
{
    return datagram.size() >= std::max<std::size_t>(minimum, 5) &&
           std::equal(kLanMagic.begin(), kLanMagic.end(), datagram.begin()) && datagram[4] == type;
}

// Starts a datagram: "VELK" and the type.
inline void PutLanHeader(std::span<std::uint8_t> out, std::uint8_t type)
{
    std::copy(kLanMagic.begin(), kLanMagic.end(), out.begin());
    out[4] = type;
}
