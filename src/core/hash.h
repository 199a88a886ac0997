// Explicit FNV-1a hashes, so nothing depends on the standard library's own hash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::uint64_t kFnv64Offset = 0xCBF29CE484222325ull;
inline constexpr std::uint64_t kFnv64Prime = 0x100000001B3ull;
inline constexpr std::uint32_t kFnv32Offset = 0x811C9DC5u;
inline constexpr std::uint32_t kFnv32Prime = 0x01000193u;

inline std::uint64_t Fnv1a64(const void* bytes, std::size_t size, std::uint64_t hash = kFnv64Offset)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= p[i];
        hash *= kFnv64Prime;
    }
    return hash;
}

inline std::uint64_t Fnv1a64(std::string_view text, std::uint64_t hash = kFnv64Offset)
{
    return Fnv1a64(text.data(), text.size(), hash);
}

// A C string hashes as text; without this overload a literal with a seed would
// silently pick the (bytes, size) form above and treat the seed as a length.
inline std::uint64_t Fnv1a64(const char* text, std::uint64_t hash = kFnv64Offset)
{
    return Fnv1a64(std::string_view(text), hash);
}

inline std::uint32_t Fnv1a32(const void* bytes, std::size_t size, std::uint32_t hash = kFnv32Offset)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= p[i];
        hash *= kFnv32Prime;
    }
    return hash;
}

// The 64-bit key hash for maps keyed by packed positions or column keys.
struct Fnv1aKeyHash {
    std::size_t operator()(std::uint64_t key) const noexcept { return Fnv1a64(&key, sizeof key); }
    std::size_t operator()(std::int64_t key) const noexcept { return Fnv1a64(&key, sizeof key); }
};
