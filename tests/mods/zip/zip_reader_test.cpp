/*
 * Feeds the reader archives put together field by field, so that a single header value can be made
 * to lie, and compares both the outcome and the exact Spanish error text. Most tests go through
 * Read, which hands the reader a list that already holds something. The global allocation
 * functions are replaced for the whole program so that one test can measure the biggest request
 * made while the reader runs. The last tests work on disk, where the system's zip program supplies
 * archives that were not shaped by hand.
 */
#include "mods/zip/zip_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "hand_made_zip.h"
#include "support/temp_folder.h"

namespace {

// The largest single allocation made on this thread while a watch is open.
thread_local bool gWatchingAllocations = false;
// Only grows while a watch is open, so a test sets it to 0 first. Both variables are per thread,
// which keeps the requests of other threads out of the figure.
thread_local std::size_t gLargestAllocation = 0;

}  // namespace

// The replacement pairs malloc with free itself, which GCC cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    if (gWatchingAllocations && size > gLargestAllocation)
        gLargestAllocation = size;
    // malloc(0) may return null, which would be taken for exhausted memory here, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The standard library's temporary buffers use the nothrow forms: they must come from the same malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // Calling the throwing form keeps these requests under the watch too. The exception has to end
    // here, because one that leaves a noexcept function terminates the program.
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using zip_testing::HandMadeEntry;
using zip_testing::MakeArchive;

struct ReadResult {
    bool ok = false;
    std::vector<mods::ZipEntry> entries;
    std::string error;
};

ReadResult Read(std::string_view archive)
{
    ReadResult result;
    // The leftover shows whether the reader clears the list: tests that expect an empty list, or
    // count its entries, would fail if it only appended.
    result.entries.push_back({"left over", "from before"});
    result.ok = mods::ReadZipArchiveBytes(archive, result.entries, result.error);
    return result;
}

// Takes the name as the message shows it, which can differ from the stored bytes: a stored "..\x"
// is reported as "../x".
std::string Unsafe(const std::string& name)
{
    return "trae un archivo con una ruta peligrosa («" + name + "»): no se abre";
}

// Leaves the remaining header fields at the defaults of HandMadeEntry, so that a test changes just
// the ones it is about.
HandMadeEntry Stored(std::string name, std::string data)
{
    HandMadeEntry entry;
    entry.name = std::move(name);
    entry.payload = std::move(data);
    return entry;
}

TEST(ZipReader, EndRecordAloneIsAnEmptyArchive)
{
    const std::string archive = MakeArchive({});
    ASSERT_EQ(archive.size(), 22u);
    const ReadResult result = Read(archive);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.entries.empty());
}

// The comment length is a 16-bit field, so the end record can start at most 22 + 65535 = 65557
// bytes before the end of the file. Behind 65537 characters it starts 65559 bytes before the end,
// and the archive counts as no zip.
TEST(ZipReader, EndRecordIsFoundBehindTheLongestCommentOnly)
{
    const std::vector<HandMadeEntry> entries = {Stored("a.txt", "hola")};
    const ReadResult behindComment = Read(MakeArchive(entries, std::string(65535, 'c')));
    ASSERT_TRUE(behindComment.ok) << behindComment.error;
    ASSERT_EQ(behindComment.entries.size(), 1u);
    EXPECT_EQ(behindComment.entries[0].data, "hola");

    const ReadResult tooFar = Read(MakeArchive(entries, std::string(65537, 'c')));
    EXPECT_FALSE(tooFar.ok);
    EXPECT_EQ(tooFar.error, "no es un .zip (o está incompleto)");
}

TEST(ZipReader, WhatIsNoZipAtAll)
{
    // No bytes at all, one byte fewer than the 22 of an end record, and plenty of bytes without
    // its signature.
    for (const std::string& bytes : {std::string(), std::string(21, '\0'), std::string(4000, 'x')}) {
        const ReadResult result = Read(bytes);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "no es un .zip (o está incompleto)");
        EXPECT_TRUE(result.entries.empty());
    }
}

TEST(ZipReader, RefusesNamesThatCouldLeaveTheFolder)
{
    struct Case {
        std::string stored;
        std::string shown;
    };
    // The shown name has backslashes turned into slashes, and each byte that is no valid UTF-8
    // replaced by its own U+FFFD: the two overlong dots take two bytes each, so four replacements
    // appear. A colon or a control character is enough for a refusal, and so is an empty name.
    const std::vector<Case> cases = {
        {"a/../b", "a/../b"},  {"..\\x", "../x"},     {"C:/x", "C:/x"}, {"/etc/x", "/etc/x"},
        {"\\etc\\x", "/etc/x"}, {"a\nb", "a\nb"},     {"a\tb", "a\tb"}, {"..", ".."},
        {"a/..", "a/.."},       {"x.txt:stream", "x.txt:stream"},     {"", ""},
        // Marked UTF-8 but none: bytes no encoding names, and ".." spelled as overlong forms.
        {"\xff\xfe/mods/a.json", "\xEF\xBF\xBD\xEF\xBF\xBD/mods/a.json"},
        {"\xc0\xae\xc0\xae/x", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD/x"},
    };
    for (const Case& c : cases) {
        HandMadeEntry entry = Stored(c.stored, "x");
        // Bit 11 (0x0800) marks the name as UTF-8, without which the invalid bytes would be read
        // as code page 437; bit 0 marks encryption.
        entry.flags = 0x0801;  // encrypted too: the name is refused first
        const ReadResult result = Read(MakeArchive({Stored("bien.txt", "ok"), entry}));
        EXPECT_FALSE(result.ok) << c.stored;
        EXPECT_EQ(result.error, Unsafe(c.shown));
        ASSERT_EQ(result.entries.size(), 1u) << "the entry before stays";
        EXPECT_EQ(result.entries[0].path, "bien.txt");
    }
}

TEST(ZipReader, RefusesANameThatLandsOnAnEarlierOne)
{
    // Names are compared without regard to case and after dropping "." and empty parts, so
    // "a//b.txt" lands on "a/b.txt". The message blames the later name, spelled as it was stored.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"items/Espada.json", "ITEMS/espada.json"},
        {"a.txt", "./a.txt"},
        {"a/b.txt", "a//b.txt"},
        {"x.txt", "x.txt"},
    };
    for (const auto& [first, second] : pairs) {
        const ReadResult result = Read(MakeArchive({Stored(first, "1"), Stored(second, "2")}));
        EXPECT_FALSE(result.ok) << second;
        EXPECT_EQ(result.error, Unsafe(second));
    }
}

TEST(ZipReader, AcceptsDotsThatStayInside)
{
    HandMadeEntry folder = Stored("dir/", "");
    folder.method = 12;  // a folder is never refused for its compression or size
    folder.uncompressedSize = 1u << 30;
    const ReadResult result =
        Read(MakeArchive({Stored("a/..b", "uno"), Stored("./a", "dos"), folder, Stored("dir\\c.txt", "tres")}));
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.entries.size(), 4u);
    EXPECT_EQ(result.entries[0].path, "a/..b");
    EXPECT_EQ(result.entries[0].data, "uno");
    // The "./" stays in the returned path. Cleaning a name to compare it with earlier ones does
    // not change what the caller receives.
    EXPECT_EQ(result.entries[1].path, "./a");
    EXPECT_EQ(result.entries[2].path, "dir/");
    EXPECT_EQ(result.entries[2].data, "");
    EXPECT_EQ(result.entries[3].path, "dir/c.txt");
    EXPECT_EQ(result.entries[3].data, "tres");
}

TEST(ZipReader, NamesWithoutTheUtf8FlagAreCodePage437)
{
    // In code page 437 the byte 0x82 is é and 0xA4 is ñ. The other way round, the UTF-8 bytes C3
    // B1 of the second name would come out as "├▒" if its flag were ignored.
    HandMadeEntry oem = Stored("caf\x82/\xA4u.txt", "x");
    oem.flags = 0;
    HandMadeEntry utf8 = Stored("ni\xC3\xB1o.txt", "y");
    const ReadResult result = Read(MakeArchive({oem, utf8}));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.entries[0].path, "café/ñu.txt");
    EXPECT_EQ(result.entries[1].path, "niño.txt");
}

TEST(ZipReader, EncryptedEntry)
{
    HandMadeEntry entry = Stored("a.txt", "x");
    entry.flags = 0x0801;
    const ReadResult result = Read(MakeArchive({entry}));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "está cifrado (con contraseña)");
}

TEST(ZipReader, DataThatDoesNotMatchItsHeaderIsDamaged)
{
    HandMadeEntry badCrc = Stored("a.txt", "hola");
    badCrc.crc = 12345;
    HandMadeEntry storedSizes = Stored("b.txt", "hola");
    // A stored entry is its own data, so both sizes must agree: 4 bytes are present and 3 are
    // declared.
    storedSizes.uncompressedSize = 3;
    HandMadeEntry shortDeflate;
    shortDeflate.name = "c.txt";
    shortDeflate.method = 8;
    // The bits are 1 (final), 01 (fixed codes) and seven zeros (end of block): valid deflate data
    // that yields nothing, against 5 declared bytes. The explicit length 2 keeps the zero byte in
    // the string.
    shortDeflate.payload = std::string("\x03\x00", 2);  // an empty final fixed block
    shortDeflate.uncompressedSize = 5;
    // 0 is the checksum of no bytes, so the size is the only thing wrong with this entry.
    shortDeflate.crc = 0;
    for (const HandMadeEntry& entry : {badCrc, storedSizes, shortDeflate}) {
        const ReadResult result = Read(MakeArchive({entry}));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "«" + entry.name + "» está dañado");
    }
}

// Deflate expands at most about 1032 times, so 100 bytes can give some 103,200 bytes and never the
// declared 1,048,576. The reader has to notice this from the sizes alone, before it reserves room
// for the output.
TEST(ZipReader, DeclaredSizeTheDataCannotGiveIsRefusedBeforeAnyMemoryIsReserved)
{
    HandMadeEntry entry;
    entry.name = "x";
    entry.method = 8;
    entry.payload = std::string(100, '\x55');
    entry.uncompressedSize = 1u << 20;
    const std::string archive = MakeArchive({entry});
    std::vector<mods::ZipEntry> entries;
    // Room for the list and the message is reserved before the watch opens, so that neither has to
    // grow during the call and blur the figure.
    entries.reserve(4);
    std::string error;
    error.reserve(256);
    gLargestAllocation = 0;
    gWatchingAllocations = true;
    const bool ok = mods::ReadZipArchiveBytes(archive, entries, error);
    gWatchingAllocations = false;
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "«x» está dañado");
    // Leaves space for small helper allocations, yet lies far below the 1 MiB that reserving the
    // declared size would request.
    EXPECT_LT(gLargestAllocation, 4096u);
}

TEST(ZipReader, DeflateDataThatFailsToDecode)
{
    HandMadeEntry entry;
    entry.name = "roto.json";
    entry.method = 8;
    // 0x07 is binary 111: the final bit, then type 3, which deflate reserves. Four bytes could
    // expand to more than the 10 declared, so the size check passes and the decoder itself has to
    // fail, with its own message.
    entry.payload = std::string("\x07\x00\x00\x00", 4);  // block type 3
    entry.uncompressedSize = 10;
    const ReadResult result = Read(MakeArchive({entry}));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "no se puede descomprimir «roto.json»");
}

TEST(ZipReader, CompressionsTheGameDoesNotRead)
{
    // A folder with method 12 is accepted in AcceptsDotsThatStayInside; a file with the same
    // method is refused, since its data would have to be decoded.
    for (std::uint16_t method : {1, 12, 14, 93}) {
        HandMadeEntry entry = Stored("a.txt", "x");
        entry.method = method;
        const ReadResult result = Read(MakeArchive({entry}));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "usa una compresión que el juego no lee (guárdalo como .zip normal)");
    }
}

TEST(ZipReader, MoreThanTwentyThousandEntriesAreRefusedBeforeAnyIsRead)
{
    // The end record declares 20001 entries although a single one is present. Had the reader
    // looked at the entries before the count, "a.txt" would be in the list.
    const ReadResult result = Read(MakeArchive({Stored("a.txt", "x")}, {}, 20001));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "tiene demasiados archivos");
    EXPECT_TRUE(result.entries.empty());
}

TEST(ZipReader, OffsetsOutsideTheFileAreABrokenZip)
{
    HandMadeEntry localOutside = Stored("a.txt", "x");
    // Adding the 30 bytes of a local header to this offset in 32 bits wraps round to 14, which
    // looks like a place inside the file. The bounds check must not be fooled by that.
    localOutside.localHeaderOffset = 0xFFFFFFF0u;
    HandMadeEntry localNotAHeader = Stored("a.txt", "x");
    // Offset 4 is inside the file but just past the signature of the first local header, so no
    // signature is found there.
    localNotAHeader.localHeaderOffset = 4;
    HandMadeEntry dataOutside = Stored("a.txt", "x");
    // Both sizes change together; otherwise the entry would break the rule that stored sizes
    // agree, and the bounds would not be what is tested.
    dataOutside.compressedSize = 1u << 20;
    dataOutside.uncompressedSize = 1u << 20;
    std::vector<std::string> archives = {MakeArchive({localOutside}), MakeArchive({localNotAHeader}),
                                         MakeArchive({dataOutside}),
                                         MakeArchive({Stored("a.txt", "x")}, {}, 2)};  // a second header missing
    std::string nameOutside = MakeArchive({Stored("a.txt", "x")});
    // Counting back over the end record (22), the name (5) and the fixed part of the directory
    // header (46) gives the header's start; byte 28 is the low byte of its name length. The length
    // goes from 5 to 127, while only 27 bytes follow the fixed part.
    nameOutside[nameOutside.size() - 22 - 5 - 46 + 28] = '\x7F';  // name length past the end
    archives.push_back(nameOutside);
    std::string directoryOutside = MakeArchive({Stored("a.txt", "x")});
    // Bytes 16 to 19 of the end record hold the directory offset, lowest byte first, so changing
    // byte 19 moves it by 0x7F000000.
    directoryOutside[directoryOutside.size() - 22 + 19] = '\x7F';  // directory offset past the end
    archives.push_back(directoryOutside);
    for (const std::string& archive : archives) {
        const ReadResult result = Read(archive);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "el .zip está roto");
    }
}

TEST(ZipReader, ReadsTheFileAtAPath)
{
    testing_support::TempFolder folder;
    std::vector<mods::ZipEntry> entries;
    std::string error;
    EXPECT_FALSE(mods::ReadZipArchive(folder.File("no_hay.zip"), entries, error));
    // A missing file and one over the size limit share this message.
    EXPECT_EQ(error, "no se puede leer el archivo (¿pasa de 128 MB?)");

    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "uno.zip", MakeArchive({Stored("a.txt", "hola")})));
    ASSERT_TRUE(mods::ReadZipArchive(folder.File("uno.zip"), entries, error)) << error;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].data, "hola");
}

// Files whose compressed forms use every kind of block: repeated text, bytes that do not
// compress, and bytes so skewed that some codes are 15 bits long.
std::vector<mods::ZipEntry> WriteSampleFiles(const std::filesystem::path& folder)
{
    std::vector<mods::ZipEntry> files;
    std::string text;
    for (int line = 0; text.size() < 300000; ++line)
        text += "{\"id\": \"espada_" + std::to_string(line % 97) + "\", \"daño\": " + std::to_string(line * 7 % 31) + "}\r\n";
    files.push_back({"texto.json", text});
    // The fixed seed makes the generated bytes the same on each run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    std::string noise;
    for (int i = 0; i < 100000; ++i)
        noise.push_back(static_cast<char>(next()));
    files.push_back({"datos/ruido.bin", noise});
    std::string skewed;
    for (int i = 0; i < 400000; ++i) {
        int symbol = 0;
        while (symbol < 40 && (next() & 1u) != 0)
            ++symbol;
        skewed.push_back(static_cast<char>(symbol));
    }
    files.push_back({"datos/sesgado.bin", skewed});
    files.push_back({"datos/vacio.txt", ""});
    // EXPECT rather than ASSERT, because the ASSERT macros need a function that returns void.
    for (const mods::ZipEntry& file : files)
        EXPECT_TRUE(testing_support::WriteBytes(folder / file.path, file.data));
    return files;
}

// Finds files by path, so the order in which zip lists them does not matter. Folder entries must
// carry no data and are left out of the count; a file missing from the archive leaves the count
// too low.
void ExpectSameFiles(const std::vector<mods::ZipEntry>& read, const std::vector<mods::ZipEntry>& written,
                     const std::string& what)
{
    std::size_t matched = 0;
    for (const mods::ZipEntry& entry : read) {
        // back() needs a path that is not empty, which holds because the reader refuses empty
        // names.
        if (entry.path.back() == '/') {
            EXPECT_TRUE(entry.data.empty()) << what;
            continue;
        }
        for (const mods::ZipEntry& file : written)
            if (file.path == entry.path) {
                // Comparing inside EXPECT_TRUE keeps a failure from printing hundreds of kilobytes
                // of data.
                EXPECT_TRUE(file.data == entry.data) << what << ": " << entry.path;
                ++matched;
            }
    }
    EXPECT_EQ(matched, written.size()) << what;
}

TEST(ZipReader, ArchivesOfTheSystemZipReadBackByteForByte)
{
    if (!zip_testing::ToolExists("zip"))
        GTEST_SKIP() << "no zip program here";
    testing_support::TempFolder temp;
    const std::filesystem::path source = temp.Path() / "pack";
    const std::vector<mods::ZipEntry> files = WriteSampleFiles(source);

    for (int level = 0; level <= 9; ++level) {
        // Written to a pipe, zip cannot go back to fill in sizes: every entry has a data descriptor.
        const zip_testing::ToolRun streamed =
            zip_testing::RunTool(source.string(), {"zip", "-q", "-r", "-" + std::to_string(level), "-", "."});
        ASSERT_EQ(streamed.exitCode, 0) << "level " << level;
        const ReadResult result = Read(streamed.output);
        ASSERT_TRUE(result.ok) << "level " << level << ": " << result.error;
        ExpectSameFiles(result.entries, files, "streamed, level " + std::to_string(level));
    }

    // The archive is written beside the folder being packed, not into it, so that zip cannot pick
    // up its own output.
    const zip_testing::ToolRun onDisk =
        zip_testing::RunTool(source.string(), {"zip", "-q", "-r", "-9", (temp.Path() / "pack.zip").string(), "."});
    ASSERT_EQ(onDisk.exitCode, 0);
    std::vector<mods::ZipEntry> entries;
    std::string error;
    ASSERT_TRUE(mods::ReadZipArchive(temp.File("pack.zip"), entries, error)) << error;
    ExpectSameFiles(entries, files, "written to a file");
}

}  // namespace
