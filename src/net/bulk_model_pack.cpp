/*
 * Checks a serialized pack from front to back and copies its names and models out. One cursor,
 * `at`, passes through every field, and each read is first measured against the bytes left. The
 * result is built in a local pack and moved to the caller only after the last check.
 */
#include "net/bulk_model_pack.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "net/wire_bytes.h"

namespace {

constexpr char kPackMagic[4] = {'V', 'O', 'S', 'K'};
constexpr char kVoxMagic[4] = {'V', 'O', 'X', ' '};
constexpr std::uint8_t kPackVersion = 1;
constexpr std::size_t kHeaderBytes = 5;  // magic and version

bool IsNameCharacter(std::uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

bool ReadPackName(std::span<const std::uint8_t> bytes, std::size_t& at, std::string& name)
{
    if (at >= bytes.size()) return false;
    const std::size_t length = bytes[at];
    // `at` is below the size here, so the subtraction cannot wrap: at 10 of 15 bytes, a name may
    // have at most 4 characters.
    if (length < 1 || length > kModelPackNameMaxLength || bytes.size() - at - 1 < length) return false;
    const auto text = bytes.subspan(at + 1, length);
    if (!std::all_of(text.begin(), text.end(), IsNameCharacter)) return false;
    name.assign(text.begin(), text.end());
    // Reached only by a valid name, so a failure leaves both `at` and `name` as they were.
    at += 1 + length;
    return true;
}

bool ParseModelPack(std::span<const std::uint8_t> bytes, ModelPack& out)
{
    // The lower bound also keeps the magic and version reads below in range.
    if (bytes.size() < kModelPackMinBytes || bytes.size() > kModelPackMaxBytes) return false;
    if (std::memcmp(bytes.data(), kPackMagic, sizeof kPackMagic) != 0 || bytes[4] != kPackVersion) return false;

    ModelPack pack;
    std::size_t at = kHeaderBytes;
    if (!ReadPackName(bytes, at, pack.name) || at >= bytes.size()) return false;
    const std::size_t partCount = bytes[at++];
    if (partCount > kModelPackMaxParts) return false;
    for (std::size_t i = 0; i < partCount; ++i) {
        ModelPackPart part;
        if (!ReadPackName(bytes, at, part.name)) return false;
        const bool repeated = std::any_of(pack.parts.begin(), pack.parts.end(),
                                          [&](const ModelPackPart& earlier) { return earlier.name == part.name; });
        // Part names must be unique within a pack.
        if (repeated || bytes.size() - at < 4) return false;
        const std::uint32_t length = GetU32(bytes, at);
        at += 4;
        if (length < kModelPartMinBytes || length > kModelPartMaxBytes || bytes.size() - at < length) return false;
        const auto model = bytes.subspan(at, length);
        // Only the model's magic is checked here; the rest of its bytes are copied unparsed.
        if (std::memcmp(model.data(), kVoxMagic, sizeof kVoxMagic) != 0) return false;
        part.model.assign(model.begin(), model.end());
        pack.parts.push_back(std::move(part));
        at += length;
    }
    if (at != bytes.size()) return false;
    out = std::move(pack);
    return true;
}
