// Little-endian fields of zip records, read from and appended to byte strings. Readers test
// the offset against the size before they call these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mods {

// Needs at + 1 to be inside `bytes` as well. The bytes pass through uint8_t because a signed char
// of 0x80 or more would spread its sign over the high byte.
inline std::uint16_t ReadZipField16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

inline std::uint32_t ReadZipField32(std::string_view bytes, std::size_t at)
{
    // Needs four bytes from `at`. The bytes 50 4B 03 04 give the halves 0x4B50 and 0x0403, so
    // 0x04034B50, the local header's signature. The high half is widened before the shift to keep
    // it unsigned.
    return static_cast<std::uint32_t>(ReadZipField16(bytes, at)) |
           static_cast<std::uint32_t>(ReadZipField16(bytes, at + 2)) << 16;
}

inline void AppendZipField16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFFu));
    out.push_back(static_cast<char>(value >> 8));
}

inline void AppendZipField32(std::string& out, std::uint32_t value)
{
    // Low half first, the order ReadZipField32 expects.
    AppendZipField16(out, static_cast<std::uint16_t>(value & 0xFFFFu));
    AppendZipField16(out, static_cast<std::uint16_t>(value >> 16));
}

inline constexpr std::uint32_t kZipEndRecordSignature = 0x06054b50;
inline constexpr std::uint32_t kZipCentralHeaderSignature = 0x02014b50;
inline constexpr std::uint32_t kZipLocalHeaderSignature = 0x04034b50;
// These sizes cover the fixed part of each record; names, extra fields and comments follow it with
// lengths of their own.
inline constexpr std::size_t kZipEndRecordBytes = 22;
inline constexpr std::size_t kZipCentralHeaderBytes = 46;
inline constexpr std::size_t kZipLocalHeaderBytes = 30;
inline constexpr std::uint16_t kZipEncryptedFlag = 0x0001;
inline constexpr std::uint16_t kZipUtf8NamesFlag = 0x0800;
inline constexpr std::uint16_t kZipMethodStored = 0;
inline constexpr std::uint16_t kZipMethodDeflated = 8;

}  // namespace mods
