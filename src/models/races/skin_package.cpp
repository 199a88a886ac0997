/*
 * Turns a skin package into one flat byte message and back, and holds the name and file tests that
 * the decoder applies. Encoding appends the fields in order without checking them. Decoding walks
 * the same order through a PackageReader, whose position moves forward as fields are taken, and
 * stops at the first one that breaks a rule. The result is gathered in a local package and moved
 * to the caller only at the end.
 */
#include "models/races/skin_package.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view kMagic = "VOSK";
constexpr std::uint8_t kVersion = 1;
constexpr std::string_view kVoxMagic = "VOX ";

bool IsSkinNameChar(std::uint8_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Reads forward through the package bytes; every read fails past the end.
struct PackageReader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;

    bool Byte(std::uint8_t& out)
    {
        if (at >= bytes.size())
            return false;
        out = bytes[at++];
        return true;
    }
    bool U32(std::uint32_t& out)
    {
        // Each read checks before it advances, so the position never exceeds the size and this
        // subtraction cannot wrap.
        if (bytes.size() - at < 4)
            return false;
        out = 0;
        for (std::size_t i = 0; i < 4; ++i)
            out |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
        at += 4;
        return true;
    }
    // Hands out a view into the package, not a copy, so it is valid only while those bytes live.
    // The length is compared with what remains, so a huge one cannot overflow the position.
    bool Take(std::size_t length, std::span<const std::uint8_t>& out)
    {
        if (bytes.size() - at < length)
            return false;
        out = bytes.subspan(at, length);
        at += length;
        return true;
    }
    // A one-byte length and that many bytes of a shareable name.
    bool Name(std::string& out)
    {
        // A zero length passes both reads and is then refused by the name test.
        std::uint8_t length = 0;
        std::span<const std::uint8_t> text;
        if (!Byte(length) || !Take(length, text))
            return false;
        out.assign(text.begin(), text.end());
        return IsShareableSkinName(out);
    }
};

void PutName(std::vector<std::uint8_t>& out, std::string_view name)
{
    out.push_back(static_cast<std::uint8_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
}

}  // namespace

bool IsShareableSkinName(std::string_view name)
{
    // all_of is true for an empty range, so the empty name needs its own test.
    return !name.empty() && name.size() <= kSkinNameMaxLength &&
           std::all_of(name.begin(), name.end(), [](char c) { return IsSkinNameChar(static_cast<std::uint8_t>(c)); });
}

bool IsShareableSkinFile(std::span<const std::uint8_t> bytes)
{
    // The size test comes first so that four bytes exist to compare.
    return bytes.size() >= kSkinFileMinBytes && bytes.size() <= kSkinFileMaxBytes &&
           std::equal(kVoxMagic.begin(), kVoxMagic.end(), bytes.begin());
}

std::vector<std::uint8_t> EncodeSkinPackage(const SkinPackage& package)
{
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    out.push_back(kVersion);
    PutName(out, package.key);
    out.push_back(static_cast<std::uint8_t>(package.files.size()));
    for (const SkinFile& file : package.files) {
        PutName(out, file.name);
        // Low byte first: a length of 300 goes out as 44, 1, 0, 0.
        const auto length = static_cast<std::uint32_t>(file.bytes.size());
        for (std::size_t i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
        out.insert(out.end(), file.bytes.begin(), file.bytes.end());
    }
    return out;
}

bool DecodeSkinPackage(std::span<const std::uint8_t> bytes, SkinPackage& out)
{
    // The size test guards the magic and version reads after it.
    if (bytes.size() < kSkinPackageMinBytes || bytes.size() > kSkinPackageMaxBytes ||
        !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()) || bytes[kMagic.size()] != kVersion)
        return false;
    PackageReader reader{bytes, kMagic.size() + 1};
    SkinPackage package;
    std::uint8_t count = 0;
    if (!reader.Name(package.key) || !reader.Byte(count) || count > kSkinPackageMaxFiles)
        return false;
    for (std::uint8_t i = 0; i < count; ++i) {
        SkinFile file;
        std::uint32_t length = 0;
        std::span<const std::uint8_t> data;
        // The operands run in wire order and stop at the first failure, so the length is used only
        // once it has been read.
        if (!reader.Name(file.name) || !reader.U32(length) || !reader.Take(length, data) || !IsShareableSkinFile(data))
            return false;
        for (const SkinFile& earlier : package.files) {
            if (earlier.name == file.name)
                return false;
        }
        file.bytes.assign(data.begin(), data.end());
        package.files.push_back(std::move(file));
    }
    if (reader.at != bytes.size())
        return false;
    out = std::move(package);
    return true;
}

}  // namespace game
