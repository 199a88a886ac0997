/*
 * Exercises the write, append and delete helpers on real temporary folders in three modes: done at
 * once, queued on the process-wide writer while a DeferredWritesScope is armed on the calling
 * thread, or held in a WriteBatchScope until Commit. A queued call returns true before its job has
 * run, so a failure shows up later, in the writer's count and kept message. The process-wide
 * writer outlives a single test, so the tests that use it settle it first and wait until it is
 * idle before checking queued work.
 */
#include "core/file_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Drops the error text, so it suits checks on the result alone. In a deferred scope or an open
// batch, true means accepted, not written.
bool WriteOrQueue(const std::string& path, std::string_view text)
{
    std::string message;
    return WriteFileAtomicOrQueue(path, text.data(), text.size(), message);
}

// Empties the writer and forgets errors left by earlier tests.
void SettleWriter()
{
    // The wait comes first: a job still queued could fail after the error was taken and leave its
    // message to the next test.
    GetDiskWriter().WaitIdle();
    std::string ignored;
    GetDiskWriter().TakeError(ignored);
}

// A target whose atomic write fails at once and leaves the file itself untouched:
// the temporary name is taken by a folder that is not empty.
void BlockAtomicWrites(const std::string& path)
{
    // Writing "keep" both makes the folder at the ".tmp" path and fills it. The helper must go on
    // returning void, because ASSERT_TRUE needs that.
    ASSERT_TRUE(WriteBytes(path + ".tmp/keep", "x"));
}

TEST(DiskWriter, QueuedJobsRunInOrderAndADirectWriteLandsAfterThem)
{
    SettleWriter();
    TempFolder temp;
    const std::string file = temp.File("players.json");
    const std::string journal = temp.File("map.bin.cambios");
    {
        DeferredWritesScope scope(true);
        EXPECT_TRUE(WriteOrQueue(file, "1"));
        EXPECT_TRUE(WriteOrQueue(file, "2"));
        EXPECT_TRUE(WriteOrQueue(file, "3"));
        DeleteFileOrQueue(file);
        std::string message;
        EXPECT_TRUE(AppendToFileOrQueue(journal, "a", 1, message));
        // The journal does not exist yet, so "ab" further down shows that an append creates its
        // file and that the two jobs kept their order.
        EXPECT_TRUE(AppendToFileOrQueue(journal, "b", 1, message));
        EXPECT_TRUE(WriteOrQueue(file, "queued last"));
    }
    // Outside the scope the write waits for everything queued before it.
    EXPECT_TRUE(WriteOrQueue(file, "direct"));
    // Had the direct write overtaken the queue, the late "queued last" job would have replaced
    // this content.
    EXPECT_EQ(ReadBytes(file), "direct");
    EXPECT_EQ(ReadBytes(journal), "ab");

    {
        DeferredWritesScope scope(true);
        WriteOrQueue(file, "1");
        WriteOrQueue(file, "2");
        WriteOrQueue(file, "3");
        DeleteFileOrQueue(file);
    }
    GetDiskWriter().WaitIdle();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(DiskWriter, ScopesNestAndAnUnarmedScopeChangesNothing)
{
    SettleWriter();
    TempFolder temp;
    ASSERT_TRUE(WriteBytes(temp.File("plain"), "x"));
    // "plain" is a regular file, so no file can be created under it.
    const std::string failing = temp.File("plain/world.json");

    EXPECT_FALSE(IsDeferringWrites());
    {
        DeferredWritesScope unarmed(false);
        EXPECT_FALSE(IsDeferringWrites());
        // Done at once: the failure comes back to the caller with its message.
        std::string message;
        EXPECT_FALSE(WriteFileAtomicOrQueue(failing, "x", 1, message));
        EXPECT_EQ(message, "no se pudo crear " + failing + ".tmp (una parte de la ruta no es una carpeta)");
    }
    {
        DeferredWritesScope outer(true);
        {
            DeferredWritesScope inner(true);
            EXPECT_TRUE(IsDeferringWrites());
        }
        EXPECT_TRUE(IsDeferringWrites());
        std::string message = "untouched";
        // The path that failed above now gives true and leaves the message alone, because the
        // failure comes later, on the writer.
        EXPECT_TRUE(WriteFileAtomicOrQueue(failing, "x", 1, message));
        EXPECT_EQ(message, "untouched");
    }
    EXPECT_FALSE(IsDeferringWrites());
    SettleWriter();
}

TEST(DiskWriter, ScopeDefersOnlyTheThreadThatOpenedIt)
{
    SettleWriter();
    TempFolder temp;
    const std::string file = temp.File("other.json");
    DeferredWritesScope scope(true);
    std::thread other([&] {
        EXPECT_FALSE(IsDeferringWrites());
        // Were deferral shared by the whole process, this write would be queued and the read right
        // after it could miss the file.
        EXPECT_TRUE(WriteOrQueue(file, "now"));
        EXPECT_EQ(ReadBytes(file), "now");
    });
    other.join();
}

TEST(DiskWriter, FailuresAreCountedAndTheFirstMessageKept)
{
    SettleWriter();
    TempFolder temp;
    ASSERT_TRUE(WriteBytes(temp.File("plain"), "x"));
    DiskWriter& writer = GetDiskWriter();
    // The count may already include failures from earlier tests, so the test measures the
    // difference: two failing jobs must add 2.
    const std::int32_t before = writer.FailureCount();
    {
        DeferredWritesScope scope(true);
        WriteOrQueue(temp.File("plain/first.json"), "x");
        std::string message;
        AppendToFileOrQueue(temp.File("plain/second.log"), "x", 1, message);
    }
    writer.WaitIdle();
    EXPECT_EQ(writer.FailureCount() - before, 2);
    std::string message;
    EXPECT_TRUE(writer.TakeError(message));
    EXPECT_EQ(message, "no se pudo crear " + temp.File("plain/first.json") + ".tmp (una parte de la ruta no es una carpeta)");
    message = "unchanged";
    // Taking the error clears it: a second call returns false and leaves its argument alone.
    EXPECT_FALSE(writer.TakeError(message));
    EXPECT_EQ(message, "unchanged");
}

TEST(DiskWriter, QueuedDeleteWaitsForItsFileOrBaseFileToBeWritten)
{
    SettleWriter();
    TempFolder temp;
    struct Case {
        const char* written;  // the file whose queued write runs first
        bool writeFails;
        const char* deleted;  // the file whose queued delete follows
        bool kept;
    };
    // A queued delete is skipped when the write of the same file, or of the file named without
    // ".cambios", failed. In the first row orientaciones.bin fails, so its journal stays beside
    // the old base. In the last row drops.json fails too, but boats.json.cambios belongs to
    // another base and is still deleted.
    const Case cases[] = {
        {"orientaciones.bin", true, "orientaciones.bin.cambios", true},
        {"players.json", true, "players.json", true},
        {"map.bin", false, "map.bin.cambios", false},
        {"drops.json", true, "boats.json.cambios", false},
    };
    for (const Case& c : cases) {
        const std::string written = temp.File(c.written);
        const std::string deleted = temp.File(c.deleted);
        ASSERT_TRUE(WriteBytes(written, "old base"));
        ASSERT_TRUE(WriteBytes(deleted, "records"));
        if (c.writeFails)
            BlockAtomicWrites(written);
        {
            DeferredWritesScope scope(true);
            WriteOrQueue(written, "new base");
            DeleteFileOrQueue(deleted);
        }
        GetDiskWriter().WaitIdle();
        EXPECT_EQ(std::filesystem::exists(deleted), c.kept) << c.deleted;
        std::string message;
        EXPECT_EQ(GetDiskWriter().TakeError(message), c.writeFails) << c.written;
        if (c.writeFails) {
            EXPECT_EQ(message, "no se pudo crear " + written + ".tmp (hay una carpeta con ese nombre)");
        }
    }

    // Once the base file is written, the journal's delete runs again.
    const std::string base = temp.File("orientaciones.bin");
    // The first row left the blocking folder and the kept journal on disk. The earlier failure
    // must not hold back a delete that follows a good write.
    std::filesystem::remove_all(base + ".tmp");
    {
        DeferredWritesScope scope(true);
        WriteOrQueue(base, "newer base");
        DeleteFileOrQueue(base + ".cambios");
    }
    GetDiskWriter().WaitIdle();
    EXPECT_EQ(ReadBytes(base), "newer base");
    EXPECT_FALSE(std::filesystem::exists(base + ".cambios"));
}

TEST(DiskWriter, EndingTheWriterFinishesEveryQueuedJob)
{
    // The process-wide writer ends the same way at exit.
    TempFolder temp;
    const auto content = [](int i) { return std::string(1000, static_cast<char>('a' + i % 26)); };
    {
        // A local writer is used so that its destructor runs at the closing brace. The checks come
        // after it without any WaitIdle, so the destructor itself has to finish the 21 jobs.
        DiskWriter writer;
        for (int i = 0; i < 20; ++i) {
            const std::string text = content(i);
            writer.Enqueue({kDiskJobWrite, temp.File("file" + std::to_string(i)),
                            std::vector<std::uint8_t>(text.begin(), text.end())});
        }
        writer.Enqueue({kDiskJobAppend, temp.File("journal"), {'e', 'n', 'd'}});
    }
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ReadBytes(temp.File("file" + std::to_string(i))), content(i)) << i;
    EXPECT_EQ(ReadBytes(temp.File("journal")), "end");
}

// The files of one batch are replaced together: when one temporary file cannot be made no
// target changes and nothing is appended or deleted, whether the batch runs now or queued;
// no temporary file is left behind.
TEST(WriteBatch, OneFileThatCannotBeWrittenChangesNoFile)
{
    for (const bool deferred : {false, true}) {
        SCOPED_TRACE(deferred ? "queued" : "now");
        SettleWriter();
        TempFolder temp;
        const std::string world = temp.File("world.json");
        const std::string region = temp.File("regions/r.0.0.bin");
        const std::string drops = temp.File("drops.json");
        const std::string journal = temp.File("map.bin.cambios");
        const std::string gone = temp.File("orientaciones.bin.cambios");
        for (const std::string& path : {world, region, drops, journal, gone})
            ASSERT_TRUE(WriteBytes(path, "old"));
        // The failing target stands between world and drops, so the checks below cover one write
        // queued before the failure and one queued after it.
        BlockAtomicWrites(region);
        std::string message;
        {
            DeferredWritesScope scope(deferred);
            WriteBatchScope batch;
            EXPECT_TRUE(WriteOrQueue(world, "new"));
            EXPECT_TRUE(WriteOrQueue(region, "new"));
            EXPECT_TRUE(AppendToFileOrQueue(journal, "+", 1, message));
            DeleteFileOrQueue(gone);
            EXPECT_TRUE(WriteOrQueue(drops, "new"));
            EXPECT_EQ(ReadBytes(world), "old") << "nothing reaches the disk before the commit";
            // Run now, Commit does the work and returns false with the message. Queued, it returns
            // true, and the error is taken from the writer after WaitIdle.
            EXPECT_EQ(batch.Commit(message), deferred);
        }
        GetDiskWriter().WaitIdle();
        if (deferred) ASSERT_TRUE(GetDiskWriter().TakeError(message));
        EXPECT_EQ(message, "no se pudo crear " + region + ".tmp (hay una carpeta con ese nombre)");
        for (const std::string& path : {world, region, drops, journal, gone})
            EXPECT_EQ(ReadBytes(path), "old") << path;
        EXPECT_FALSE(std::filesystem::exists(world + ".tmp"));
        EXPECT_FALSE(std::filesystem::exists(drops + ".tmp"));
    }
}

// A batch that holds: every operation lands in its order, a target written twice keeps the
// last bytes, and an inner batch commits into the outer one; a batch never committed writes
// nothing.
TEST(WriteBatch, AHeldBatchLandsInOrderAndAnUncommittedOneWritesNothing)
{
    SettleWriter();
    TempFolder temp;
    const std::string map = temp.File("map.bin");
    const std::string journal = temp.File("map.bin.cambios");
    const std::string players = temp.File("players.json");
    ASSERT_TRUE(WriteBytes(journal, "old records"));
    std::string message;
    {
        WriteBatchScope outer;
        EXPECT_TRUE(WriteOrQueue(map, "first"));
        EXPECT_TRUE(WriteOrQueue(map, "folded"));
        DeleteFileOrQueue(journal);
        // If this append ran before the delete, the journal would be gone; if the delete were
        // lost, it would hold "old recordsr".
        EXPECT_TRUE(AppendToFileOrQueue(journal, "r", 1, message));
        {
            WriteBatchScope inner;
            EXPECT_TRUE(WriteOrQueue(players, "p"));
            EXPECT_TRUE(inner.Commit(message));
        }
        EXPECT_FALSE(std::filesystem::exists(players)) << "the inner batch waits for the outer one";
        EXPECT_TRUE(outer.Commit(message)) << message;
    }
    EXPECT_EQ(ReadBytes(map), "folded");
    EXPECT_EQ(ReadBytes(journal), "r");
    EXPECT_EQ(ReadBytes(players), "p");
    // Searching back from position 0 gives 0 only when the extension starts with ".tmp", so longer
    // forms of it are caught too.
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
        EXPECT_NE(entry.path().extension().string().rfind(".tmp", 0), 0u) << entry.path();

    const std::string dropped = temp.File("dropped.json");
    {
        WriteBatchScope batch;
        EXPECT_TRUE(WriteOrQueue(dropped, "x"));
    }
    // Waiting first means that a write wrongly passed on to the queue would be on disk by the
    // check.
    GetDiskWriter().WaitIdle();
    EXPECT_FALSE(std::filesystem::exists(dropped));
    EXPECT_TRUE(WriteOrQueue(dropped, "y")) << "after the batch, writes go straight again";
    EXPECT_EQ(ReadBytes(dropped), "y");
}

}  // namespace
