/*
 * Packs a world's clock, edits, furniture, crops and old-world keys into one checksummed buffer,
 * and unpacks such a buffer on the receiving side. Writer and reader walk the same fields in the
 * same order, so a change to one needs the same change in the other and a new
 * kWorldSnapshotVersion. Unpacking checks size, magic, checksum and version before it reads any
 * field, then gathers everything in locals and hands it over at the end. The remaining functions
 * deal with the character block that may follow the snapshot.
 */
#include "saves/world_snapshot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>
#include <utility>

#include "core/hash.h"
#include "core/json_value.h"
#include "saves/character_block.h"
#include "saves/map_file.h"
#include "saves/region_file.h"
#include "world/world_coords.h"

namespace {

constexpr char kSnapshotMagic[4] = {'V', 'O', 'W', 'T'};
constexpr std::uint64_t kSnapshotMinBytes = 32;
constexpr std::uint64_t kChecksumBytes = 4;
constexpr std::uint64_t kKeyBytes = 8;
constexpr float kFallbackHour = 12.0f;
constexpr float kHoursPerDay = 24.0f;
constexpr std::size_t kGrantMaxBytes = 200;
constexpr double kGrantMaxCopper = 1e12;

// Does no bounds check: the caller must know that four bytes are there. Joining them by shifts
// gives the same value on any host byte order.
std::uint32_t U32At(std::span<const std::uint8_t> bytes, std::uint64_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

void AppendBlock(std::vector<std::uint8_t>& out, const void* bytes, std::size_t size)
{
    AppendU32(out, static_cast<std::uint32_t>(size));
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    out.insert(out.end(), first, first + size);
}

std::string TextOf(std::span<const std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

std::uint32_t SnapshotReader::ReadU32()
{
    // The subtraction cannot wrap as long as position stays within the buffer, which holds because
    // it advances only after this test. Once ok is cleared, later reads fail too, so callers may
    // read several fields and test ok once.
    if (!ok || bytes.size() - position < 4) {
        ok = false;
        return 0;
    }
    const std::uint32_t value = U32At(bytes, position);
    position += 4;
    return value;
}

std::span<const std::uint8_t> SnapshotReader::ReadBytes(std::uint64_t count)
{
    if (!ok || bytes.size() - position < count) {
        ok = false;
        return {};
    }
    const auto part = bytes.subspan(static_cast<std::size_t>(position), static_cast<std::size_t>(count));
    position += count;
    return part;
}

std::vector<std::uint8_t> BuildWorldSnapshot(float hour, std::uint32_t day, const EditLists& editLists,
                                             const FurnitureStore& furniture, const game::ItemRegistry& registry,
                                             const CropRecords& crops, const CropNameLookup& cropNameOf,
                                             const std::vector<std::uint64_t>* oldWorldKeys)
{
    std::vector<std::uint8_t> out(kSnapshotMagic, kSnapshotMagic + sizeof kSnapshotMagic);
    AppendU32(out, kWorldSnapshotVersion);
    std::uint32_t hourBits = 0;
    std::memcpy(&hourBits, &hour, sizeof hourBits);
    AppendU32(out, hourBits);
    AppendU32(out, day);

    // Many edited columns share a region, so each region is noted once, when its first non-empty
    // column is met. ColumnKey serves here just to pack the two region coordinates into one set
    // key. A region whose lists are all empty is not sent.
    std::vector<std::pair<std::int32_t, std::int32_t>> regions;
    std::unordered_set<std::uint64_t, Fnv1aKeyHash> noted;
    for (const auto& [key, list] : editLists) {
        if (list.empty()) continue;
        const std::int32_t regionX = RegionOfColumn(ColumnKeyX(key));
        const std::int32_t regionZ = RegionOfColumn(ColumnKeyZ(key));
        if (noted.insert(ColumnKey(regionX, regionZ)).second) regions.emplace_back(regionX, regionZ);
    }
    AppendU32(out, static_cast<std::uint32_t>(regions.size()));
    for (const auto& [regionX, regionZ] : regions) {
        const std::vector<std::uint8_t> image = SerializeRegionFromEdits(regionX, regionZ, editLists);
        AppendU32(out, static_cast<std::uint32_t>(regionX));
        AppendU32(out, static_cast<std::uint32_t>(regionZ));
        AppendBlock(out, image.data(), image.size());
    }

    const std::string furnitureText = SaveFurnitureJson(furniture, registry, nullptr);
    const std::string cropsText = SaveCropsJson(crops, cropNameOf);
    AppendBlock(out, furnitureText.data(), furnitureText.size());
    AppendBlock(out, cropsText.data(), cropsText.size());

    const std::size_t keyCount = oldWorldKeys == nullptr ? 0 : oldWorldKeys->size();
    AppendU32(out, static_cast<std::uint32_t>(keyCount));
    for (std::size_t i = 0; i < keyCount; ++i) {
        AppendU32(out, static_cast<std::uint32_t>((*oldWorldKeys)[i] >> 32));
        AppendU32(out, static_cast<std::uint32_t>((*oldWorldKeys)[i]));
    }
    AppendU32(out, Fnv1a32(out.data(), out.size()));
    return out;
}

bool ApplyWorldSnapshot(std::span<const std::uint8_t> bytes, const game::ItemRegistry& registry,
                        const FurnitureFootprint& footprint, const CropIndexLookup& cropIndexOf, ReceivedWorld& out,
                        std::vector<std::string>& problems, std::string& error)
{
    const std::uint64_t size = bytes.size();
    // The size test comes first because the checks below index bytes directly, from the magic and
    // version at the front to the checksum in the last four.
    if (size < kSnapshotMinBytes || std::memcmp(bytes.data(), kSnapshotMagic, sizeof kSnapshotMagic) != 0) {
        error = "el mundo recibido no tiene la cabecera esperada";
        return false;
    }
    if (Fnv1a32(bytes.data(), static_cast<std::size_t>(size - kChecksumBytes)) != U32At(bytes, size - kChecksumBytes)) {
        error = "el mundo recibido llegó dañado (la suma no cuadra)";
        return false;
    }
    const std::uint32_t version = static_cast<std::uint32_t>(bytes[4]) | (static_cast<std::uint32_t>(bytes[5]) << 8);
    if (version != kWorldSnapshotVersion) {
        error = "el mundo recibido es de otra versión (" + std::to_string(version) + ")";
        return false;
    }

    // Starts at 8, just past the magic and version. The span still includes the checksum, so a
    // wrong length could read into it without clearing ok; the position test after the last field
    // catches that.
    SnapshotReader in {bytes, 8, true};
    const std::uint32_t hourBits = in.ReadU32();
    float hour = 0.0f;
    std::memcpy(&hour, &hourBits, sizeof hour);
    // An hour that is NaN, infinite, negative or 24 and above becomes 12 instead of failing the
    // whole snapshot.
    if (!std::isfinite(hour) || hour < 0.0f || !(hour < kHoursPerDay)) hour = kFallbackHour;
    const std::uint32_t day = in.ReadU32();

    EditLists editLists;
    const std::uint64_t regionCount = in.ReadU32();
    for (std::uint64_t i = 0; in.ok && i < regionCount; ++i) {
        const auto regionX = static_cast<std::int32_t>(in.ReadU32());
        const auto regionZ = static_cast<std::int32_t>(in.ReadU32());
        const std::uint64_t length = in.ReadU32();
        const std::span<const std::uint8_t> image = in.ReadBytes(length);
        // Leaves the loop before a cut-off image reaches the region parser; the test after the
        // keys then reports the error.
        if (!in.ok) break;
        std::string regionError;
        std::uint32_t ignored = 0;
        if (!ReadRegionFile(image, regionX, regionZ, editLists, regionError, ignored)) {
            error = "región " + std::to_string(regionX) + "," + std::to_string(regionZ) + " del mundo recibido: " +
                    regionError;
            return false;
        }
        if (ignored > 0)
            problems.push_back("Mundo recibido: " + std::to_string(ignored) + " bloques que esta versión no conoce");
    }

    const std::string furnitureText = TextOf(in.ReadBytes(in.ReadU32()));
    const std::string cropsText = TextOf(in.ReadBytes(in.ReadU32()));
    const std::uint64_t keyCount = in.ReadU32();
    std::vector<std::uint64_t> keys;
    // Reserves only when the bytes left could hold that many keys, so a wrong count cannot ask for
    // a huge allocation: 4,000,000,000 keys would need 32 GB. The product is computed in 64 bits
    // and cannot overflow. With a count that is too large, the loop below ends when a read fails.
    if (in.ok && keyCount * kKeyBytes <= size - in.position) keys.reserve(static_cast<std::size_t>(keyCount));
    for (std::uint64_t i = 0; in.ok && i < keyCount; ++i) {
        const std::uint64_t high = in.ReadU32();
        const std::uint64_t low = in.ReadU32();
        keys.push_back(high << 32 | low);
    }
    // The fields must end exactly where the checksum begins, neither short of it nor past it.
    if (!in.ok || in.position != size - kChecksumBytes) {
        error = "el mundo recibido está cortado o le sobran bytes";
        return false;
    }

    FurnitureStore furniture;
    // Only kSideFileFailed rejects the snapshot; with other results the loaded store is kept.
    // Lines already added to problems stay there even if a later part fails.
    if (LoadFurnitureJson(furnitureText, kHostFurnitureSource, registry, footprint, furniture, problems, error,
                          nullptr) == kSideFileFailed)
        return false;
    CropRecords crops;
    if (LoadCropsJson(cropsText, kHostCropsSource, cropIndexOf, crops, problems, error) == kSideFileFailed) return false;

    // From here on nothing can reject the snapshot, which is what keeps out unchanged on failure.
    // A new check belongs above this line.
    out.oldWorldKeys = std::move(keys);
    out.clockHour = hour;
    out.clockDay = day;
    out.editLists = std::move(editLists);
    out.furnitureStore = std::move(furniture);
    out.cropMap = std::move(crops);
    return true;
}

// Must run before ApplyWorldSnapshot when a block is attached, because that function takes the
// last four bytes as the checksum. The JSON is copied out before the resize drops its bytes.
bool CutCharacterBlock(std::vector<std::uint8_t>& received, std::string& characterJson)
{
    const std::optional<CharacterBlockView> block = FindCharacterBlock(received);
    if (!block) return false;
    characterJson.assign(block->character.begin(), block->character.end());
    received.resize(block->snapshotBytes);
    return true;
}

std::optional<std::uint64_t> NewPlayerGrant(std::string_view characterJson)
{
    // Cheap tests before parsing: a text of exactly 200 bytes is already too long, and a full
    // character is normally turned away here without a parse.
    if (characterJson.size() >= kGrantMaxBytes || characterJson.find("\"nuevo\"") == std::string_view::npos)
        return std::nullopt;
    data::JsonValue grant;
    data::JsonError error;
    if (!data::ParseJson(characterJson, grant, error) || !grant.IsObject()) return std::nullopt;
    const double wallet = grant.GetNumber("wallet", 0.0);
    // Written as a negated test so that NaN also gives 0. This 0 is still a grant, unlike the
    // nullopt above. The cap comes before the cast, keeping the value in the integer's range; a
    // wallet of 12.9 becomes 12.
    if (!(wallet > 0.0)) return 0;
    return static_cast<std::uint64_t>(std::min(wallet, kGrantMaxCopper));
}

bool HostSetCopyAside(std::string_view characterJson)
{
    // Tests whether there is a grant, not its amount, so a grant of 0 coins still goes on to the
    // flag.
    if (!NewPlayerGrant(characterJson)) return false;
    data::JsonValue grant;
    data::JsonError error;
    if (!data::ParseJson(characterJson, grant, error)) return false;
    return grant.GetBool(kSetAsideCopyMember, false);
}

bool CharacterBlockReads(std::string_view characterJson)
{
    data::JsonValue document;
    data::JsonError error;
    return data::ParseJson(characterJson, document, error) && document.IsObject();
}
