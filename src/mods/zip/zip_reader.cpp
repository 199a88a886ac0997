/*
 * Turns an archive's bytes into a list of named entries, or stops at the first problem with one
 * message. The path overload loads the file and hands its bytes to the other, which finds the end
 * record from the back, takes the entry count and directory offset from it, then walks the central
 * directory. Each file entry passes the name, duplicate and encryption tests before its local
 * header is followed to its data, which is decoded and checked against size and CRC. Offsets are
 * kept in 64 bits and compared with the archive's size before a slice is taken.
 */
#include "mods/zip/zip_reader.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "core/file_read.h"
#include "mods/mod_paths.h"
#include "mods/shown_text.h"
#include "mods/zip/code_page_437.h"
#include "mods/zip/crc32.h"
#include "mods/zip/inflate.h"
#include "mods/zip/zip_bytes.h"

namespace mods {
namespace {

// The end record is searched for no further back than its own size plus the longest comment.
constexpr std::uint64_t kEndRecordSearchBytes = 65557;
// DEFLATE gives at most 258 bytes for two bits, so no more than 1032 bytes per byte of data
// (plus a little for the first block); a larger declared size cannot be the entry's.
constexpr std::uint64_t kMaxInflateRatio = 1032;
constexpr std::uint64_t kInflateSlackBytes = 1024;

// ReadZipArchive gets a bare false from the read, whatever the cause, so the text asks about the
// size instead of stating it.
constexpr const char* kUnreadableText = "no se puede leer el archivo (¿pasa de 128 MB?)";
constexpr const char* kNotZipText = "no es un .zip (o está incompleto)";
constexpr const char* kBrokenText = "el .zip está roto";
constexpr const char* kEncryptedText = "está cifrado (con contraseña)";
constexpr const char* kUnknownMethodText = "usa una compresión que el juego no lee (guárdalo como .zip normal)";

// A name that is no UTF-8 is shown cleaned, so the text itself stays readable.
std::string UnsafePathText(const std::string& name)
{
    const std::string shown = IsValidUtf8(name) ? name : ShownText(name, kShownNameMaxBytes);
    return "trae un archivo con una ruta peligrosa («" + shown + "»): no se abre";
}

std::string DamagedText(const std::string& name) { return "«" + name + "» está dañado"; }

std::string UndecodableText(const std::string& name) { return "no se puede descomprimir «" + name + "»"; }

// Sizes and checksum are taken from here and not from the local header, where an archiver that
// streams its output may leave them zero.
struct CentralHeader {
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t uncompressedSize = 0;
    std::uint16_t nameLength = 0;
    std::uint16_t extraLength = 0;
    std::uint16_t commentLength = 0;
    std::uint32_t localHeaderOffset = 0;
};

// Checks no bounds itself: the caller has already seen that the fixed part fits and that the
// signature matches.
CentralHeader ReadCentralHeader(std::string_view archive, std::size_t at)
{
    CentralHeader header;
    header.flags = ReadZipField16(archive, at + 8);
    header.method = ReadZipField16(archive, at + 10);
    header.crc = ReadZipField32(archive, at + 16);
    header.compressedSize = ReadZipField32(archive, at + 20);
    header.uncompressedSize = ReadZipField32(archive, at + 24);
    header.nameLength = ReadZipField16(archive, at + 28);
    header.extraLength = ReadZipField16(archive, at + 30);
    header.commentLength = ReadZipField16(archive, at + 32);
    header.localHeaderOffset = ReadZipField32(archive, at + 42);
    return header;
}

// The offset of the end record, searched backwards from the last place it fits; -1 when none.
std::int64_t FindEndRecord(std::string_view archive)
{
    const std::uint64_t size = archive.size();
    const std::uint64_t lowest = size > kEndRecordSearchBytes ? size - kEndRecordSearchBytes - 1 : 0;
    // The archive must hold at least kZipEndRecordBytes, as the caller checks, or the unsigned
    // start would wrap. The condition lowers `at` before the body runs, hence the + 1: with a
    // 22-byte record, a 100-byte archive is tried at 78 first and at 0 last.
    for (std::uint64_t at = size - kZipEndRecordBytes + 1; at-- > lowest;)
        if (ReadZipField32(archive, at) == kZipEndRecordSignature)
            return static_cast<std::int64_t>(at);
    return -1;
}

// The name as UTF-8 with '/' as its only separator.
std::string EntryName(std::string_view rawName, std::uint16_t flags)
{
    std::string name = (flags & kZipUtf8NamesFlag) != 0 ? std::string(rawName) : CodePage437ToUtf8(rawName);
    // Done before the name is tested, so "..\x" is split into parts just like "../x". No byte of a
    // multi-byte UTF-8 character equals a backslash, so replacing byte by byte cannot break one.
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// A name that could leave the extraction folder or could not be written as given: empty,
// absolute, not UTF-8 (a name marked UTF-8 is taken as it is), with a drive or stream colon,
// a control character or a ".." part.
bool IsUnsafeName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || !IsValidUtf8(name))
        return true;
    // Without the cast, a signed char would make the bytes of accented letters negative and so
    // count them as control characters.
    if (std::any_of(name.begin(), name.end(), [](char c) { return c == ':' || static_cast<unsigned char>(c) < 0x20; }))
        return true;
    std::size_t start = 0;
    // Parts are compared whole: "a/../b" is refused, "a..b" passes. With no '/' left, min turns
    // npos into the name's end, which also ends the loop.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

// What the name becomes on disk, compared without case: its "." and empty parts dropped,
// a folder keeping its closing '/'.
std::string DiskKey(std::string_view name)
{
    std::string key;
    std::size_t start = 0;
    while (start < name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        // "Mods//./A.png" and "mods/a.png" both end as "mods/a.png", so the second of them is
        // caught as a duplicate.
        if (!part.empty() && part != ".") {
            if (!key.empty())
                key.push_back('/');
            key.append(part);
        }
        start = end + 1;
    }
    // back() needs a non-empty name, which IsUnsafeName has ensured by now. The '/' keeps folder
    // "a/" and file "a" apart here; CheckEntryPaths finds that clash later.
    if (name.back() == '/')
        key.push_back('/');
    return LowerPath(std::move(key));
}

// The entry's bytes from its data in the archive; false with the message when it cannot be had.
bool ReadEntryData(std::string_view stored, const CentralHeader& header, const std::string& name, std::string& data,
                   std::string& error)
{
    if (header.method == kZipMethodStored) {
        if (header.compressedSize != header.uncompressedSize) {
            error = DamagedText(name);
            return false;
        }
        data.assign(stored);
    } else if (header.method == kZipMethodDeflated) {
        // Tested before the reserve, so a few bytes cannot claim a huge buffer: 10 compressed
        // bytes allow 1032 * 10 + 1024 = 11344, and a declared 11345 is refused.
        if (header.uncompressedSize > kMaxInflateRatio * header.compressedSize + kInflateSlackBytes) {
            error = DamagedText(name);
            return false;
        }
        data.reserve(header.uncompressedSize);
        InflateState state;
        state.input = reinterpret_cast<const std::uint8_t*>(stored.data());
        state.inputLength = stored.size();
        state.output = &data;
        state.outputLimit = header.uncompressedSize;
        if (!Inflate(state)) {
            error = UndecodableText(name);
            return false;
        }
    } else {
        error = kUnknownMethodText;
        return false;
    }
    // Holds for both methods; a stream that decodes without error but to fewer bytes than declared
    // is refused here.
    if (data.size() != header.uncompressedSize || Crc32(data) != header.crc) {
        error = DamagedText(name);
        return false;
    }
    return true;
}

}  // namespace

bool ReadZipArchive(const std::string& path, std::vector<ZipEntry>& entries, std::string& error)
{
    entries.clear();
    std::vector<std::uint8_t> archive;
    if (!ReadBinaryFile(path, archive, kZipArchiveCapBytes)) {
        error = kUnreadableText;
        return false;
    }
    // The view is valid only while `archive` lives; entries keep their own copies of names and
    // data, so they outlast it.
    return ReadZipArchiveBytes(std::string_view(reinterpret_cast<const char*>(archive.data()), archive.size()), entries,
                               error);
}

bool ReadZipArchiveBytes(std::string_view archive, std::vector<ZipEntry>& entries, std::string& error)
{
    entries.clear();
    // Repeated here because callers may come with bytes that never went through ReadZipArchive's
    // capped read.
    if (archive.size() > kZipArchiveCapBytes) {
        error = kUnreadableText;
        return false;
    }
    if (archive.size() < kZipEndRecordBytes) {
        error = kNotZipText;
        return false;
    }
    const std::int64_t endRecord = FindEndRecord(archive);
    if (endRecord < 0) {
        error = kNotZipText;
        return false;
    }
    const std::uint16_t entryCount = ReadZipField16(archive, static_cast<std::size_t>(endRecord) + 10);
    if (entryCount > kZipEntryCap) {
        error = kZipTooManyEntriesText;
        return false;
    }
    const std::uint64_t size = archive.size();
    std::uint64_t header = ReadZipField32(archive, static_cast<std::size_t>(endRecord) + 16);
    std::uint64_t contentBytes = 0;
    std::unordered_set<std::string> diskKeys;
    // A count of zero skips the loop and succeeds with no entries. The cap above also keeps the
    // 16-bit index from wrapping.
    for (std::uint16_t index = 0; index < entryCount; ++index) {
        // The order matters: `header > size` goes first so the unsigned subtraction cannot wrap,
        // and the signature is read only once the header is known to fit.
        if (header > size || size - header < kZipCentralHeaderBytes ||
            ReadZipField32(archive, header) != kZipCentralHeaderSignature) {
            error = kBrokenText;
            return false;
        }
        const CentralHeader fields = ReadCentralHeader(archive, header);
        const std::uint64_t nameStart = header + kZipCentralHeaderBytes;
        if (size - nameStart < fields.nameLength) {
            error = kBrokenText;
            return false;
        }
        const std::string name = EntryName(archive.substr(nameStart, fields.nameLength), fields.flags);
        // Moved on before the folder `continue` below, which would otherwise read the same header
        // again. A sum past the end is caught by the next round's bounds test.
        header = nameStart + fields.nameLength + fields.extraLength + fields.commentLength;

        // The short circuit keeps an empty name away from DiskKey. A duplicate gets the same
        // message as a dangerous path.
        if (IsUnsafeName(name) || !diskKeys.insert(DiskKey(name)).second) {
            error = UnsafePathText(name);
            return false;
        }
        if ((fields.flags & kZipEncryptedFlag) != 0) {
            error = kEncryptedText;
            return false;
        }
        if (name.back() == '/') {
            entries.push_back({name, {}});
            continue;
        }

        const std::uint64_t local = fields.localHeaderOffset;
        if (local > size || size - local < kZipLocalHeaderBytes ||
            ReadZipField32(archive, local) != kZipLocalHeaderSignature) {
            error = kBrokenText;
            return false;
        }
        // The local header's own name and extra lengths are used, since its extra field may differ
        // in length from the central one.
        const std::uint64_t dataStart = local + kZipLocalHeaderBytes + ReadZipField16(archive, local + 26) +
                                        ReadZipField16(archive, local + 28);
        if (dataStart > size || size - dataStart < fields.compressedSize) {
            error = kBrokenText;
            return false;
        }
        // Added up from declared sizes before decoding, so an oversized archive is refused before
        // this entry's memory is taken; ReadEntryData then holds the data to that size.
        contentBytes += fields.uncompressedSize;
        if (contentBytes > kZipContentsCapBytes) {
            error = kZipTooLargeText;
            return false;
        }
        std::string data;
        if (!ReadEntryData(archive.substr(dataStart, fields.compressedSize), fields, name, data, error))
            return false;
        entries.push_back({name, std::move(data)});
    }
    return true;
}

}  // namespace mods
