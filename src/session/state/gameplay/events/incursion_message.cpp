/*
 * Packs an incursion notice into a fixed 130-byte datagram and unpacks it again. Both directions
 * share the same offsets, so a change to the layout must reach the encoder and the decoder
 * together. Numbers are written byte by byte, which keeps their order independent of the machine,
 * and decoding checks the header before it reads any field.
 */
#include "session/state/gameplay/events/incursion_message.h"

#include <algorithm>
#include <cstring>

namespace game {

namespace {

// Each offset is the previous one plus its field's size: 4 tag bytes and the type put the kind at
// 5, three 4-byte words run from 6 to 17, the species takes 18 to 49, and the name 50 to 129.
constexpr std::size_t kKindAt = 5;
constexpr std::size_t kLevelAt = 6;
constexpr std::size_t kXAt = 10;
constexpr std::size_t kZAt = 14;
constexpr std::size_t kSpeciesAt = 18;
constexpr std::size_t kNameAt = 50;
constexpr std::uint8_t kLastKind = 3;

void PutWord(std::array<std::uint8_t, kIncursionNoticeBytes>& bytes, std::size_t at, std::uint32_t word)
{
    // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(word >> (8 * i));
}

std::uint32_t GetWord(std::span<const std::uint8_t> bytes, std::size_t at)
{
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i)
        word |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return word;
}

void PutText(std::array<std::uint8_t, kIncursionNoticeBytes>& bytes, std::size_t at, std::size_t field,
             const std::string& text)
{
    // Leaves the field's last byte alone and writes no terminator; the zero-filled buffer supplies
    // it. A 40-byte species id is cut to 31 bytes.
    const std::size_t length = std::min(text.size(), field - 1);
    std::memcpy(bytes.data() + at, text.data(), length);
}

// Up to the first zero, never past the field's last byte.
std::string GetText(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t field)
{
    const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    const auto end = begin + static_cast<std::ptrdiff_t>(field - 1);
    return std::string(begin, std::find(begin, end, std::uint8_t{0}));
}

}  // namespace

std::array<std::uint8_t, kIncursionNoticeBytes> EncodeIncursionNotice(const IncursionNotice& notice)
{
    std::array<std::uint8_t, kIncursionNoticeBytes> bytes{};
    std::memcpy(bytes.data(), "VELK", 4);
    bytes[4] = kIncursionNoticeType;
    bytes[kKindAt] = static_cast<std::uint8_t>(notice.kind);
    PutWord(bytes, kLevelAt, static_cast<std::uint32_t>(notice.level));
    std::uint32_t word = 0;
    // Copies the float's bits unchanged, so the position is not rounded on the way.
    std::memcpy(&word, &notice.x, 4);
    PutWord(bytes, kXAt, word);
    std::memcpy(&word, &notice.z, 4);
    PutWord(bytes, kZAt, word);
    PutText(bytes, kSpeciesAt, kIncursionSpeciesField, notice.speciesId);
    PutText(bytes, kNameAt, kIncursionNameField, notice.name);
    return bytes;
}

std::optional<IncursionNotice> DecodeIncursionNotice(std::span<const std::uint8_t> bytes)
{
    // The size is tested first because the other tests index into the bytes. A longer datagram
    // passes and its tail is ignored; the kind is bounded before it is cast to the enum.
    if (bytes.size() < kIncursionNoticeBytes || std::memcmp(bytes.data(), "VELK", 4) != 0 ||
        bytes[4] != kIncursionNoticeType || bytes[kKindAt] > kLastKind)
        return std::nullopt;
    IncursionNotice notice;
    notice.kind = static_cast<IncursionNoticeKind>(bytes[kKindAt]);
    notice.level = static_cast<std::int32_t>(GetWord(bytes, kLevelAt));
    std::uint32_t word = GetWord(bytes, kXAt);
    std::memcpy(&notice.x, &word, 4);
    word = GetWord(bytes, kZAt);
    std::memcpy(&notice.z, &word, 4);
    notice.speciesId = GetText(bytes, kSpeciesAt, kIncursionSpeciesField);
    notice.name = GetText(bytes, kNameAt, kIncursionNameField);
    return notice;
}

}  // namespace game
