/*
 * Holds the travel menhirs of a world: finds them by cell, decides who may use them, and converts
 * the list to and from a little-endian file. Reading and writing mirror each other field by field,
 * so a change to one needs the same change in the other and a new format version. Loading reports
 * a damaged file but keeps the records read before the damage, and the world-level loader then
 * sets that file aside.
 */
#include "session/state/world_objects/menhir_list.h"

#include <algorithm>

#include "core/file_read.h"
#include "core/file_write.h"
#include "saves/world_file_support.h"
#include "world/world_coords.h"

namespace {

constexpr std::uint8_t kMagic[4] = {'V', 'O', 'M', 'N'};
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::size_t kHeaderBytes = 12;
constexpr std::uint64_t kFileCapBytes = 16777216;
constexpr std::size_t kTextBytesMax = 255;

constexpr char kUnreadable[] = "menhirs.bin: no se pudo leer";
constexpr char kForeign[] = "menhirs.bin: no es un archivo de menhires";
constexpr char kCut[] = "menhirs.bin: cortado (se cargan los que se leyeron)";

// Reads little-endian fields; any read past the end marks the file as cut.
struct ByteReader {
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;
    bool cut = false;

    std::uint32_t U32()
    {
        // at never exceeds the size, so this unsigned subtraction cannot wrap. A failed read moves
        // at to the end, which makes the reads after it fail too.
        if (bytes.size() - at < 4) {
            cut = true;
            at = bytes.size();
            return 0;
        }
        const std::uint32_t value = static_cast<std::uint32_t>(bytes[at]) |
                                    (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
                                    (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
                                    (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
        at += 4;
        return value;
    }
    std::uint8_t U8()
    {
        if (at >= bytes.size()) {
            cut = true;
            return 0;
        }
        return bytes[at++];
    }
    // A length byte and its text; a text running past the end reads as empty.
    std::string Text()
    {
        const std::size_t length = U8();
        if (cut)
            return {};
        if (bytes.size() - at < length) {
            cut = true;
            at = bytes.size();
            return {};
        }
        std::string text(reinterpret_cast<const char*>(bytes.data() + at), length);
        at += length;
        return text;
    }
};

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    // Lowest byte first: 0x0102 is written as 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutText(std::vector<std::uint8_t>& out, const std::string& text)
{
    // The length has to fit in one byte: a 300-byte text is stored as 255 and its first 255 bytes.
    const std::size_t length = std::min(text.size(), kTextBytesMax);
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

// One record; false when the file ended inside it.
bool ReadRecord(ByteReader& reader, TravelMenhir& menhir)
{
    menhir.x = static_cast<std::int32_t>(reader.U32());
    menhir.y = static_cast<std::int32_t>(reader.U32());
    menhir.z = static_cast<std::int32_t>(reader.U32());
    menhir.isPublic = reader.U8() != 0;
    menhir.name = reader.Text();
    menhir.owner = reader.Text();
    // The count comes straight from the file. Because the loop also stops at a cut, a count of a
    // million in a short file ends at the first missing byte.
    const std::uint32_t sharedCount = reader.U32();
    // Names past the first 4096 are read over and not kept.
    for (std::uint32_t i = 0; i < sharedCount && !reader.cut; ++i) {
        std::string player = reader.Text();
        if (menhir.shared.size() < kMenhirSharedNamesMax)
            menhir.shared.push_back(std::move(player));
    }
    if (reader.cut)
        menhir.shared.clear();
    return !reader.cut;
}

}  // namespace

// The list is emptied first, so a failure never leaves old entries behind. A missing file counts
// as success with no menhirs.
bool LoadMenhirs(MenhirList& list, const std::string& path, std::string& error)
{
    list.clear();
    if (!WorldFileThere(path))
        return true;
    std::vector<std::uint8_t> bytes;
    if (!ReadBinaryFile(path, bytes, kFileCapBytes)) {
        error = kUnreadable;
        return false;
    }
    // The size is tested before the comparison, which would otherwise read past the end of a tiny
    // file. The 12 bytes are the mark, the version and the count, so the two reads below cannot
    // fail.
    if (bytes.size() < kHeaderBytes || !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
        error = kForeign;
        return false;
    }
    ByteReader reader{bytes, 4};
    const std::uint32_t version = reader.U32();
    if (version != kFormatVersion) {
        error = "menhirs.bin: versión " + std::to_string(version) + " no soportada";
        return false;
    }
    const std::uint32_t count = reader.U32();
    for (std::uint32_t i = 0; i < count; ++i) {
        TravelMenhir menhir;
        if (!ReadRecord(reader, menhir)) {
            error = kCut;
            return false;
        }
        // A record outside the world's height is dropped without an error, and the records after
        // it are still read.
        if (menhir.y >= kMinBlockY && menhir.y <= kMaxBlockY)
            list.push_back(std::move(menhir));
    }
    return true;
}

std::vector<std::uint8_t> BuildMenhirsFile(const MenhirList& list)
{
    std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
    PutU32(out, kFormatVersion);
    PutU32(out, static_cast<std::uint32_t>(list.size()));
    for (const TravelMenhir& menhir : list) {
        PutU32(out, static_cast<std::uint32_t>(menhir.x));
        PutU32(out, static_cast<std::uint32_t>(menhir.y));
        PutU32(out, static_cast<std::uint32_t>(menhir.z));
        out.push_back(menhir.isPublic ? 1 : 0);
        PutText(out, menhir.name);
        PutText(out, menhir.owner);
        // The count written must be the capped one, since the reader expects exactly that many
        // names before the next record.
        const std::size_t shared = std::min(menhir.shared.size(), kMenhirSharedNamesMax);
        PutU32(out, static_cast<std::uint32_t>(shared));
        for (std::size_t i = 0; i < shared; ++i)
            PutText(out, menhir.shared[i]);
    }
    return out;
}

bool SaveMenhirs(const MenhirList& list, const std::string& path, std::string& error)
{
    const std::vector<std::uint8_t> bytes = BuildMenhirsFile(list);
    return WriteFileAtomicOrQueue(path, bytes.data(), bytes.size(), error);
}

TravelMenhir* FindMenhirAt(MenhirList& list, std::int32_t x, std::int32_t y, std::int32_t z)
{
    for (TravelMenhir& menhir : list) {
        if (menhir.x == x && menhir.y == y && menhir.z == z)
            return &menhir;
    }
    return nullptr;
}

// A menhir already at the cell comes back unchanged; owner and name are used only for a new one.
TravelMenhir& FindOrAddMenhir(MenhirList& list, std::int32_t x, std::int32_t y, std::int32_t z,
                              std::string_view owner, std::string_view name)
{
    if (TravelMenhir* found = FindMenhirAt(list, x, y, z))
        return *found;
    TravelMenhir& menhir = list.emplace_back();
    menhir.x = x;
    menhir.y = y;
    menhir.z = z;
    menhir.owner = CutUtf8(owner, kMenhirOwnerBytes);
    menhir.name = name.empty() ? std::string("Menhir") : CutUtf8(name, kMenhirNameBytes);
    return menhir;
}

bool MenhirAllowsPlayer(const TravelMenhir& menhir, std::string_view player)
{
    // A menhir without an owner must not match a player whose name is empty.
    if (!menhir.owner.empty() && menhir.owner == player)
        return true;
    return std::find(menhir.shared.begin(), menhir.shared.end(), player) != menhir.shared.end();
}

bool MenhirOpenToPlayer(const TravelMenhir& menhir, std::string_view player)
{
    return menhir.isPublic || MenhirAllowsPlayer(menhir, player);
}

bool IsMenhirOpenAt(const MenhirList& list, std::int32_t x, std::int32_t y, std::int32_t z, std::string_view player)
{
    const auto found = std::find_if(list.begin(), list.end(), [x, y, z](const TravelMenhir& menhir) {
        return menhir.x == x && menhir.y == y && menhir.z == z;
    });
    // A cell without a menhir counts as closed.
    return found != list.end() && MenhirOpenToPlayer(*found, player);
}

std::string CutUtf8(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return std::string(text);
    // Back up while the first byte left out continues the character before it, so a
    // character that fits whole stays and one that does not goes whole.
    std::size_t end = limit;
    // text[end] exists because the text is longer than the limit. In "añb", where ñ takes two
    // bytes, a limit of 2 falls inside it and gives "a", while a limit of 3 gives "añ".
    while (end > 0 && (static_cast<std::uint8_t>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
}

// True means the list was loaded or the damaged file was moved away; false means the damaged file
// is still in place. The problem is listed in both failure cases, and after a cut file the list
// still holds the menhirs that were read.
bool LoadWorldMenhirs(const std::string& worldFolder, MenhirList& list, std::vector<std::string>& problems)
{
    const std::string path = WorldFilePath(worldFolder, kMenhirsFileName);
    std::string error;
    if (LoadMenhirs(list, path, error))
        return true;
    const bool moved = SetDamagedWorldFileAside(path, error);
    problems.push_back(error);
    return moved;
}
