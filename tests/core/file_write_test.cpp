/*
 * Drives the file-writing helpers against a real temporary folder and checks what is left on disk
 * together with the exact Spanish message. Failures come from real file system conditions: a plain
 * file used as a folder, a folder in the target's place, a link to /dev/full and a read-only
 * folder. The expected texts tell a failed create, write and replace apart. The last tests cover
 * the wording of the reasons and its translation into English.
 */
#include "core/file_write.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <grp.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/english_expectation.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// The conventional id of the unprivileged "nobody" user and group.
constexpr uid_t kNobodyId = 65534;
// A child's answer when it cannot run the check (it stays privileged).
constexpr int kChildCannotTest = 77;

// Passes pointer and length separately, so the text needs no closing null byte, and an empty text
// becomes a write of size 0.
bool Write(const std::string& path, std::string_view text, std::string& message)
{
    return WriteFileAtomic(path, text.data(), text.size(), message);
}

TEST(WriteFileAtomic, ReplacesTheTargetAndLeavesNoTemporaryFile)
{
    TempFolder temp;
    const std::string target = temp.File("world.json");
    std::string message;
    ASSERT_TRUE(Write(target, "", message)) << message;
    EXPECT_TRUE(std::filesystem::is_regular_file(target));
    EXPECT_EQ(std::filesystem::file_size(target), 0u);

    // A temporary file left by an earlier crash is simply replaced.
    ASSERT_TRUE(WriteBytes(target + ".tmp", "half-written leftover that is longer"));
    // The leftover is 36 bytes and the new text 8, so a temporary file opened without truncation
    // would carry 28 old bytes into the target.
    ASSERT_TRUE(Write(target, "{\"v\": 2}", message)) << message;
    EXPECT_EQ(ReadBytes(target), "{\"v\": 2}");
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
    EXPECT_EQ(message, "");
}

TEST(WriteFileAtomic, FailuresKeepTheTargetAndLeaveNoTemporaryFile)
{
    TempFolder temp;
    ASSERT_TRUE(WriteBytes(temp.File("plain"), "a file, not a folder"));
    std::filesystem::create_directories(temp.Path() / "folder" / "inside");
    ASSERT_TRUE(WriteBytes(temp.File("full.json"), "old"));
    // Writing through this link fails with "no space left".
    std::filesystem::create_symlink("/dev/full", temp.File("full.json.tmp"));

    struct Case {
        std::string target;
        std::string message;
    };
    // One case for each stage that can fail: creating the temporary file, replacing the target,
    // writing the bytes.
    const Case cases[] = {
        {temp.File("plain/x.json"), "no se pudo crear " + temp.File("plain/x.json") + ".tmp (una parte de la ruta no es una carpeta)"},
        {temp.File("folder"), "no se pudo sustituir " + temp.File("folder") + " (hay una carpeta con ese nombre)"},
        {temp.File("full.json"), "fallo al escribir " + temp.File("full.json") + ".tmp"},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        std::string message;
        EXPECT_FALSE(Write(c.target, "new", message)) << c.target;
        EXPECT_EQ(message, c.message);
        // symlink_status looks at the link itself, so a leftover full.json.tmp counts whatever it
        // points to. A path that runs through a plain file is reported as not found instead of
        // throwing.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(c.target + ".tmp"))) << c.target;
        // Four waits of 20 ms make 80 ms, so the bound of 95 calls for a fifth, with 5 ms of slack
        // below 100.
        if (c.message.starts_with("no se pudo sustituir")) {
            // Five tries 20 ms apart.
            EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(95));
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "folder" / "inside"));
    EXPECT_EQ(ReadBytes(temp.File("full.json")), "old");
}

TEST(WriteFileAtomic, ReadOnlyFolderKeepsTheTarget)
{
    TempFolder temp;
    const std::string target = temp.File("locked/world.json");
    ASSERT_TRUE(WriteBytes(target, "old"));
    namespace fs = std::filesystem;
    // Mode 0555: no write bit for anyone, but the read and search bits stay so that the old file
    // can still be opened at the end.
    fs::permissions(temp.Path() / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string expected = "no se pudo crear " + target + ".tmp (no hay permiso para escribir ahí)";
    // Permission bits do not stop root: then the write runs in a child that gives up
    // root for the unprivileged "nobody" account, as a player's game would run.
    const bool privileged = WriteBytes(temp.File("locked/probe"), "x");
    fs::remove(temp.File("locked/probe"));
    // Giving up root affects the whole process and cannot be taken back, so it happens in a child.
    // Assertions made there would not reach the parent's results; the exit code carries the
    // answer.
    const testing_support::ChildOutcome outcome = testing_support::RunInChild([&] {
        // The order matters: once setuid has left root, the process may no longer change its
        // groups. The first call that fails ends the chain.
        if (privileged && (setgroups(0, nullptr) != 0 || setgid(kNobodyId) != 0 || setuid(kNobodyId) != 0))
            return kChildCannotTest;
        // A second probe after the change of account. If it still succeeds, the folder does not
        // block this process and the write below would prove nothing.
        if (WriteBytes(temp.File("locked/probe"), "x"))
            return kChildCannotTest;
        std::string message;
        if (Write(target, "new", message)) {
            std::fprintf(stderr, "the write into a read-only folder succeeded\n");
            return 1;
        }
        if (message != expected) {
            std::fprintf(stderr, "message: %s\n", message.c_str());
            return 1;
        }
        return 0;
    });
    // Must come before the checks below, which would take exit code 77 for a failure.
    if (outcome.exited && outcome.exitCode == kChildCannotTest)
        GTEST_SKIP() << "no unprivileged account to write as; the other failure cases cover this path";
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitCode, 0) << "expected: " << expected;
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_FALSE(fs::exists(target + ".tmp"));
}

TEST(WriteFileAtomic, RefusesMoreThanFourGibibytesWithoutTouchingAnything)
{
    TempFolder temp;
    const std::string target = temp.File("huge.bin");
    // One real byte stands behind a claimed size of 2^32 = 4294967296, the first value that no
    // longer fits in 32 bits. Reading that much would run past the buffer, so the call depends on
    // the size being tested first.
    const char byte = 0;
    std::string message;
    // The size is refused before any byte is read.
    EXPECT_FALSE(WriteFileAtomic(target, &byte, std::size_t {1} << 32, message));
    EXPECT_EQ(message, "archivo demasiado grande");
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
}

TEST(AppendToFile, AppendsAndReportsFailures)
{
    TempFolder temp;
    const std::string journal = temp.File("orientaciones.bin.cambios");
    std::string message;
    ASSERT_TRUE(AppendToFile(journal, "ab", 2, message)) << message;
    ASSERT_TRUE(AppendToFile(journal, "cd", 2, message)) << message;
    EXPECT_EQ(ReadBytes(journal), "abcd");

    ASSERT_TRUE(WriteBytes(temp.File("plain"), "x"));
    EXPECT_FALSE(AppendToFile(temp.File("plain/log"), "x", 1, message));
    EXPECT_EQ(message, "no se pudo abrir " + temp.File("plain/log") + " (una parte de la ruta no es una carpeta)");

    // /dev/full can be opened but refuses the bytes, which separates a failed write from the
    // failed open above. The message still holds the earlier text, so it must be replaced, not
    // extended.
    std::filesystem::create_symlink("/dev/full", temp.File("full"));
    EXPECT_FALSE(AppendToFile(temp.File("full"), "x", 1, message));
    EXPECT_EQ(message, "fallo al escribir " + temp.File("full"));
}

TEST(MoveDamagedFileAside, RenamesWithATimeStampAndNeverOverwrites)
{
    TempFolder temp;
    const std::string damaged = temp.File("r.0.0.bin");
    ASSERT_TRUE(WriteBytes(damaged, "broken"));
    // The new name comes back on success; an empty string means that nothing was moved, as the
    // missing file at the end shows.
    const std::string aside = MoveDamagedFileAside(damaged);
    // ".damaged-YYYYMMDD-HHMMSS" after the whole name.
    const std::string prefix = damaged + ".damaged-";
    ASSERT_EQ(aside.rfind(prefix, 0), 0u) << aside;
    const std::string stamp = aside.substr(prefix.size());
    // Eight date digits, a dash and six time digits make 15. The size must hold before the loop,
    // which expects the dash at index 8 and digits elsewhere.
    ASSERT_EQ(stamp.size(), 15u) << stamp;
    for (std::size_t i = 0; i < stamp.size(); ++i)
        EXPECT_TRUE(i == 8 ? stamp[i] == '-' : (stamp[i] >= '0' && stamp[i] <= '9')) << stamp;
    EXPECT_EQ(stamp.substr(0, 2), "20");
    EXPECT_FALSE(std::filesystem::exists(damaged));
    EXPECT_EQ(ReadBytes(aside), "broken");

    const std::string other = MoveDamagedFileAside(temp.File("missing.bin"), ".x-");
    EXPECT_EQ(other, "");
}

TEST(MoveDamagedFileAside, KeepsAnExistingFileOfTheNewName)
{
    TempFolder temp;
    const std::string damaged = temp.File("map.bin");
    // Damaged copies moved within one second get the same name: the later move must fail
    // and leave both files as they were. Under load the clock may tick between two moves,
    // so copies are moved until two of them meet in one second.
    std::vector<std::pair<std::string, std::string>> movedAside;  // name, bytes
    // The bytes differ per attempt, so an overwritten copy shows. If "copy 1" meets "copy 0" in
    // one second, its move returns an empty name, damaged still holds "copy 1" and the moved file
    // "copy 0".
    for (int attempt = 0; attempt < 6; ++attempt) {
        const std::string bytes = "copy " + std::to_string(attempt);
        ASSERT_TRUE(WriteBytes(damaged, bytes));
        const std::string aside = MoveDamagedFileAside(damaged);
        if (aside.empty()) {
            ASSERT_FALSE(movedAside.empty()) << "the first move of all must succeed";
            EXPECT_EQ(ReadBytes(damaged), bytes);
            for (const auto& [name, kept] : movedAside) EXPECT_EQ(ReadBytes(name), kept) << name;
            return;
        }
        movedAside.emplace_back(aside, bytes);
    }
    FAIL() << "the clock kept ticking between moves";
}

// The system's reasons a player meets, in words; any other keeps its number.
TEST(FileErrorText, CommonReasonsInWordsOthersByNumber)
{
    struct Case {
        int error;
        const char* text;
    };
    const Case cases[] = {
        {EROFS, "el disco es de solo lectura"},
        {ENOSPC, "no queda espacio"},
        {EACCES, "no hay permiso para escribir ahí"},
        {ENOENT, "la carpeta no existe"},
        {EISDIR, "hay una carpeta con ese nombre"},
        {EIO, "el disco falló al escribir"},
        {9999, "error 9999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileErrorText(c.error), c.text) << c.error;
}

using FileErrorTextInEnglish = testing_support::ShippedEnglishTest;

// A failed save's line reads whole in English, its reason too.
TEST_F(FileErrorTextInEnglish, AFailedSavesReasonReadsInEnglish)
{
    // The line is nested: an outer phrase, the failed step with its path, and the reason in
    // brackets. The words have to be translated at each level while the path passes through
    // unchanged.
    EXPECT_EQ(TranslateString("No se pudo guardar: no se pudo crear S/saves/h/regions/r.0.-1.bin.tmp (el disco es de "
                              "solo lectura)"),
              "Could not save: could not create S/saves/h/regions/r.0.-1.bin.tmp (the disk is read-only)");
    EXPECT_EQ(TranslateString("no se pudo sustituir S/world.json (no queda espacio)"),
              "could not replace S/world.json (no space left)");
}

}  // namespace
