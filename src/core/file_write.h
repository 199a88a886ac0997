// The write side of the file layer: atomic replaces, appends, deletes, and the
// process-wide background disk writer used while a deferred-writes scope is open.
// Writes act on the paths they are given; the game-data redirection of reads does not apply.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// Writes `path`.tmp, flushes it to disk and moves it over `path` (5 tries, 20 ms apart).
// Failures name the system's reason in words ("el disco es de solo lectura").
bool WriteFileAtomic(const std::string& path, const void* bytes, std::size_t size, std::string& message);
// The same for a secret: the file is readable and writable by its owner only, from the
// moment its temporary file exists. Never queued.
bool WritePrivateFileAtomic(const std::string& path, const void* bytes, std::size_t size, std::string& message);
bool AppendToFile(const std::string& path, const void* bytes, std::size_t size, std::string& message);

// What savers call: queued for the disk writer on a deferring thread, else done now.
bool WriteFileAtomicOrQueue(const std::string& path, const void* bytes, std::size_t size, std::string& message);
bool AppendToFileOrQueue(const std::string& path, const void* bytes, std::size_t size, std::string& message);
void DeleteFileOrQueue(const std::string& path);

// The system's reason for a failed file operation, in Spanish words ("no queda espacio");
// "error N" for a reason without words of its own.
std::string FileErrorText(int error);

// "YYYYMMDD-HHMMSS" of the local time, as the names of files moved aside carry it.
std::string LocalTimeStamp();

// Moves a damaged file aside as path + ".damaged-YYYYMMDD-HHMMSS" (or another
// suffix such as ".dañado-"), never overwriting anything. Returns the new path, or empty.
std::string MoveDamagedFileAside(const std::string& path, const std::string& suffix = ".damaged-");

// One queued file operation, owned by the queue once queued.
enum DiskJobKind : std::uint8_t {
    kDiskJobWrite = 0,   // atomic write
    kDiskJobAppend = 1,  // append
    kDiskJobDelete = 2,  // delete
    kDiskJobBatch = 3,   // the parts of one write batch, replaced together
};
struct DiskJob {
    std::uint8_t kind = kDiskJobWrite;
    std::string path;
    std::vector<std::uint8_t> bytes;  // empty for a delete
    std::vector<DiskJob> parts;       // a batch's writes, appends and deletes in their order
};

// The process-wide background writer: runs queued jobs one at a time in queue order
// on its own thread, started by the first queued job and joined at process exit
// after the queue has been emptied.
class DiskWriter {
public:
    DiskWriter() = default;
    ~DiskWriter();
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;

    void Enqueue(DiskJob job);
    // Returns once the queue is empty and no job is running.
    void WaitIdle();
    // Moves the first failure message not yet taken into `message`; false (and
    // `message` untouched) when there is none.
    bool TakeError(std::string& message);
    // Failed jobs since the program started; never reset.
    std::int32_t FailureCount() const { return failureCount_.load(); }

    // Notes the outcome of an atomic write of `path`, queued or direct: a queued delete
    // of that file or of its journal is held back while its last write failed.
    void NoteWriteOutcome(const std::string& path, bool written);

    // Runs a batch on the calling thread once the queue is idle (see WriteBatchScope).
    bool RunBatchNow(const std::vector<DiskJob>& parts, std::string& message);

private:
    void ThreadMain();
    bool RunJob(const DiskJob& job, std::string& message);
    bool RunBatch(const std::vector<DiskJob>& parts, std::string& message);
    bool IsDeleteHeldBack(const std::string& path);

    std::mutex mutex_;
    std::condition_variable workSignal_;
    std::condition_variable idleSignal_;
    std::deque<DiskJob> queue_;
    std::thread thread_;
    std::string firstError_;
    std::atomic<std::int32_t> failureCount_ {0};
    bool busy_ = false;
    bool stop_ = false;
    std::set<std::string> failedWrites_;
};

// The one disk writer, created on first use.
DiskWriter& GetDiskWriter();

// While an armed scope is open on a thread, that thread's *OrQueue operations queue
// their jobs for the disk writer. Scopes nest; an unarmed scope changes nothing.
class DeferredWritesScope {
public:
    explicit DeferredWritesScope(bool armed = true);
    ~DeferredWritesScope();
    DeferredWritesScope(const DeferredWritesScope&) = delete;
    DeferredWritesScope& operator=(const DeferredWritesScope&) = delete;

private:
    bool armed_;
};

// True while an armed deferred-writes scope or a write batch is open on the calling thread.
bool IsDeferringWrites();

// Gathers this thread's *OrQueue writes, appends and deletes while it is open, so that a
// set of files that belong together is replaced together: every temporary file is written
// and flushed before any is moved onto its target, and when one cannot be written no
// target changes (and nothing is appended or deleted). Inside the batch the operations
// succeed at once. A batch dropped without Commit reaches no file. Batches nest: an inner
// one commits into the outer.
class WriteBatchScope {
public:
    WriteBatchScope();
    ~WriteBatchScope();
    WriteBatchScope(const WriteBatchScope&) = delete;
    WriteBatchScope& operator=(const WriteBatchScope&) = delete;

    // Ends the batch: queued as one job on a deferring thread (true at once; its failure
    // comes through DiskWriter::TakeError), otherwise run now with its result and message.
    bool Commit(std::string& message);

private:
    std::vector<DiskJob> jobs_;
    std::vector<DiskJob>* outer_;
    bool open_ = true;
};

// The two halves of an atomic write, for a batch that stages every file before replacing any.
bool WriteTemporaryFile(const std::string& temporary, const void* bytes, std::size_t size, std::string& message);
bool MoveTemporaryOnto(const std::string& temporary, const std::string& path, std::string& message);
