/*
 * Checks the archives the writer builds in three ways: single header fields at their byte offsets,
 * a round trip through the project's own reader, and a test run of the system's unzip.
 * BuildZipArchive works in memory, while WriteZipArchive puts the result on disk and reports
 * failures as text. The limits are tested from both sides, so that the writer never produces an
 * archive with more entries than the reader takes.
 */
#include "mods/zip/zip_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hand_made_zip.h"
#include "mods/zip/zip_reader.h"
#include "support/temp_folder.h"

namespace {

// Zip numbers are stored lowest byte first, so the loop starts at the highest: 50 4b 05 06 becomes
// 0x06054b50. Each char goes through uint8_t because a signed 0xCB would widen to 0xFFFFFFCB and
// overwrite the bytes already gathered. The caller makes sure that four bytes follow the offset.
std::uint32_t Field32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::uint16_t Field16(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

std::vector<mods::ZipEntry> SampleEntries()
{
    std::string binary;
    // 70000 bytes do not fit a 16-bit size. The values run from 0 to 250, so zero bytes and bytes
    // above 127 are among them.
    for (int i = 0; i < 70000; ++i)
        binary.push_back(static_cast<char>(i * 31 % 251));
    return {
        {"mi_mod/", ""},
        {"mi_mod/mod.json", "{\"nombre\": \"Mi mod\"}\r\n"},
        {"mi_mod/mods/objetos/espada de niño.json", "{}"},
        {"mi_mod/mods/vacío.txt", ""},
        {"mi_mod/mods/modelo.vox", binary},
    };
}

TEST(ZipWriter, EmptyListIsOnlyTheEndRecord)
{
    std::string archive;
    ASSERT_EQ(mods::BuildZipArchive({}, {}, archive), mods::ZipWriteResult::kWritten);
    ASSERT_EQ(archive.size(), 22u);
    EXPECT_EQ(Field32(archive, 0), 0x06054b50u);
    std::vector<mods::ZipEntry> entries;
    std::string error;
    EXPECT_TRUE(mods::ReadZipArchiveBytes(archive, entries, error)) << error;
    EXPECT_TRUE(entries.empty());
}

TEST(ZipWriter, FoldersAndEmptyFilesCarryTheirChecksumAndAttributes)
{
    // "123456789" is the customary check input for CRC-32, whose result is 0xCBF43926.
    const std::vector<mods::ZipEntry> entries = {{"dir/", ""}, {"dir/vacio.txt", ""}, {"dir/a.txt", "123456789"}};
    std::string archive;
    // The two halves of the stamp differ in each byte, so swapped fields or swapped bytes would
    // show up at offsets 12 and 14.
    ASSERT_EQ(mods::BuildZipArchive(entries, {0x1234, 0x5678}, archive), mods::ZipWriteResult::kWritten);
    // Offset 16 of the end record says where the directory starts.
    const std::size_t directory = Field32(archive, archive.size() - 22 + 16);
    struct Expected {
        std::uint32_t crc;
        std::uint32_t attributes;
    };
    // In MS-DOS attributes 0x10 marks a folder and 0x20 an ordinary file. Without data the
    // checksum is 0.
    const Expected expected[] = {{0, 0x10}, {0, 0x20}, {0xCBF43926u, 0x20}};
    std::size_t header = directory;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ASSERT_EQ(Field32(archive, header), 0x02014b50u);
        EXPECT_EQ(Field16(archive, header + 8), 0x0800u);
        EXPECT_EQ(Field16(archive, header + 10), 0u);
        EXPECT_EQ(Field16(archive, header + 12), 0x1234u);
        EXPECT_EQ(Field16(archive, header + 14), 0x5678u);
        EXPECT_EQ(Field32(archive, header + 16), expected[i].crc) << entries[i].path;
        EXPECT_EQ(Field32(archive, header + 38), expected[i].attributes) << entries[i].path;
        const std::size_t local = Field32(archive, header + 42);
        EXPECT_EQ(Field32(archive, local), 0x04034b50u);
        EXPECT_EQ(Field32(archive, local + 14), expected[i].crc);
        EXPECT_EQ(archive.substr(local + 30, entries[i].path.size()), entries[i].path);
        // A directory header is 46 bytes plus the name, with no extra field or comment. The three
        // names take 4 + 13 + 9 bytes, so the directory is 3 * 46 + 26 = 164 bytes long, which is
        // what the end record must state.
        header += 46 + entries[i].path.size();
    }
    EXPECT_EQ(Field16(archive, archive.size() - 22 + 8), 3u);
    EXPECT_EQ(Field16(archive, archive.size() - 22 + 10), 3u);
    EXPECT_EQ(Field32(archive, archive.size() - 22 + 12), header - directory);
}

TEST(ZipWriter, SecondsAreStoredHalved)
{
    platform::LocalDateTime late;
    late.year = 2026;
    late.month = 12;
    late.day = 31;
    late.hour = 23;
    late.minute = 59;
    late.second = 59;
    // Seconds get five bits, which hold at most 31, hence the steps of two: 59 / 2 = 29, read back
    // as 58. The time packs to 23 << 11 | 59 << 5 | 29 = 0xBF7D, and the date, with its year
    // counted from 1980, to 46 << 9 | 12 << 5 | 31 = 0x5D9F.
    const mods::DosTimeStamp stamp = mods::MakeDosTimeStamp(late);
    EXPECT_EQ(stamp.time >> 11, 23);
    EXPECT_EQ((stamp.time >> 5) & 63, 59);
    EXPECT_EQ(stamp.time & 31, 29);
    EXPECT_EQ(stamp.date >> 9, 2026 - 1980);
    EXPECT_EQ((stamp.date >> 5) & 15, 12);
    EXPECT_EQ(stamp.date & 31, 31);
}

TEST(ZipWriter, WhatItWritesReadsBack)
{
    const std::vector<mods::ZipEntry> entries = SampleEntries();
    std::string archive;
    ASSERT_EQ(mods::BuildZipArchive(entries, {}, archive), mods::ZipWriteResult::kWritten);
    std::vector<mods::ZipEntry> read;
    std::string error;
    ASSERT_TRUE(mods::ReadZipArchiveBytes(archive, read, error)) << error;
    ASSERT_EQ(read.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(read[i].path, entries[i].path);
        EXPECT_TRUE(read[i].data == entries[i].data) << entries[i].path;
    }
}

TEST(ZipWriter, RefusesWhatTheReaderWouldRefuse)
{
    testing_support::TempFolder folder;
    const std::string path = folder.File("grande.zip");
    std::string error;

    // Exactly at the cap both sides must still agree. The names are numbered because the reader
    // refuses a name that occurs twice.
    std::vector<mods::ZipEntry> many(mods::kZipEntryCap);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i].path = std::to_string(i) + ".txt";
    std::string archive;
    ASSERT_EQ(mods::BuildZipArchive(many, {}, archive), mods::ZipWriteResult::kWritten);
    std::vector<mods::ZipEntry> read;
    EXPECT_TRUE(mods::ReadZipArchiveBytes(archive, read, error)) << error;

    many.push_back({"uno_mas.txt", ""});
    EXPECT_EQ(mods::WriteZipArchive(path, many, error), mods::ZipWriteResult::kTooManyEntries);
    EXPECT_EQ(error, "tiene demasiados archivos");
    EXPECT_FALSE(std::filesystem::exists(path));

    // The data alone adds up to exactly the cap, so the headers and names tip it over: a check
    // that summed only the data would let this archive through.
    const std::vector<mods::ZipEntry> huge = {{"a.bin", std::string(mods::kZipArchiveCapBytes - 100, '\0')},
                                              {"b.bin", std::string(100, '\0')}};
    EXPECT_EQ(mods::WriteZipArchive(path, huge, error), mods::ZipWriteResult::kTooLarge);
    EXPECT_EQ(error, "es demasiado grande");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ZipWriter, WritesTheFileWithItsFolderAndReplacesAnOldOne)
{
    testing_support::TempFolder folder;
    const std::string path = folder.File("compartir/mi_mod.zip");
    std::string error;
    // The folder "compartir" does not exist yet, so the first write has to create it; the second
    // then meets an existing file.
    ASSERT_EQ(mods::WriteZipArchive(path, {{{"viejo.txt", "antes"}}}, error), mods::ZipWriteResult::kWritten) << error;
    const std::vector<mods::ZipEntry> entries = SampleEntries();
    ASSERT_EQ(mods::WriteZipArchive(path, entries, error), mods::ZipWriteResult::kWritten) << error;
    std::vector<mods::ZipEntry> read;
    ASSERT_TRUE(mods::ReadZipArchive(path, read, error)) << error;
    ASSERT_EQ(read.size(), entries.size());
    EXPECT_EQ(read[1].data, entries[1].data);

    if (!zip_testing::ToolExists("unzip"))
        GTEST_SKIP() << "no unzip program here";
    // unzip -t unpacks each entry in memory and compares its checksum, an opinion independent of
    // the project's reader.
    const zip_testing::ToolRun test = zip_testing::RunTool(folder.Path().string(), {"unzip", "-t", path});
    EXPECT_EQ(test.exitCode, 0) << test.output;
    EXPECT_NE(test.output.find("No errors detected"), std::string::npos) << test.output;
}

TEST(ZipWriter, AFailedWriteSaysWhy)
{
    testing_support::TempFolder folder;
    // A plain file stands where the archive's folder would have to be, so the path cannot be
    // created.
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "archivo", "no es carpeta"));
    std::string error;
    EXPECT_EQ(mods::WriteZipArchive(folder.File("archivo/x.zip"), {{{"a.txt", "x"}}}, error),
              mods::ZipWriteResult::kWriteFailed);
    // The reason behind the prefix depends on the system, so the test asks only that the message
    // starts with the prefix and that something follows it.
    EXPECT_EQ(error.rfind("no se puede escribir el .zip: ", 0), 0u) << error;
    EXPECT_GT(error.size(), std::string("no se puede escribir el .zip: ").size());
}

}  // namespace
