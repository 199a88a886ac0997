/*
 * Carries out file writes, appends and deletes either at once on the calling thread or in order on
 * one background thread. Each request goes to the thread's open batch if there is one, else to the
 * queue when a deferred scope is armed, else to the disk after the queue has drained. A committed
 * batch passes its jobs to the outer batch, queues them as a single job or runs them on the spot.
 * The queue and the record of failed writes are shared under one mutex, while the open batch and
 * the deferral depth belong to each thread. A queued job's failure surfaces later through
 * TakeError.
 */
#include <string_view>
#include <utility>

#include "core/file_read.h"
#include "core/file_write.h"
#include "platform/file_system.h"

namespace {

// A file with this suffix is the append-only journal of the file named without it.
constexpr std::string_view kJournalSuffix = ".cambios";

// Armed deferred-writes scopes open on this thread.
thread_local std::int32_t gDeferredWritesDepth = 0;
// The innermost write batch open on this thread, or null.
thread_local std::vector<DiskJob>* gOpenBatch = nullptr;

// A batch's staged file: its job and the temporary file that waits to replace the target.
struct StagedWrite {
    const DiskJob* job = nullptr;
    std::string temporary;
};

// The temporary name of a batch's write: the target's ".tmp", numbered when the batch
// writes the same target more than once.
std::string BatchTemporaryName(const std::string& path, const std::vector<StagedWrite>& staged)
{
    // All temporaries of a batch exist side by side before the first move, so names must differ:
    // the first write of "a.json" uses "a.json.tmp", the second "a.json.tmp2".
    std::size_t earlier = 0;
    for (const StagedWrite& write : staged)
        earlier += write.job->path == path ? 1 : 0;
    return path + ".tmp" + (earlier == 0 ? std::string() : std::to_string(earlier + 1));
}

void RemoveTemporaries(const std::vector<StagedWrite>& staged, std::size_t from)
{
    for (std::size_t i = from; i < staged.size(); ++i)
        platform::RemoveFile(staged[i].temporary);
}

DiskJob MakeJob(std::uint8_t kind, const std::string& path, const void* bytes, std::size_t size)
{
    DiskJob job;
    job.kind = kind;
    job.path = path;
    // Deletes pass a null pointer with size 0, so the pointer is used only when there are bytes.
    // They are copied into the job, and the caller's buffer may go afterwards.
    if (size > 0) {
        const auto* first = static_cast<const std::uint8_t*>(bytes);
        job.bytes = MakeByteVector(first, first + size);
    }
    return job;
}

}  // namespace

DiskWriter::~DiskWriter()
{
    {
        // Set under the mutex so the writer cannot miss the signal between testing stop_ and
        // starting to wait.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    workSignal_.notify_all();
    // The writer empties the queue before it ends, so everything queued reaches the disk.
    if (thread_.joinable())
        thread_.join();
}

void DiskWriter::Enqueue(DiskJob job)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!thread_.joinable())
            thread_ = std::thread(&DiskWriter::ThreadMain, this);
        queue_.push_back(std::move(job));
    }
    workSignal_.notify_all();
}

void DiskWriter::WaitIdle()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: a job leaves it before it runs, and busy_ covers that time. On
    // the writer thread itself, this wait would never end.
    idleSignal_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

bool DiskWriter::TakeError(std::string& message)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (firstError_.empty())
        return false;
    message = std::move(firstError_);
    // An empty text is what lets ThreadMain store the next error, so it is cleared explicitly
    // after the move.
    firstError_.clear();
    return true;
}

// Remembers the latest outcome for each path: a later successful write of the same path lifts the
// hold on its deletes.
void DiskWriter::NoteWriteOutcome(const std::string& path, bool written)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (written)
        failedWrites_.erase(path);
    else
        failedWrites_.insert(path);
}

bool DiskWriter::IsDeleteHeldBack(const std::string& path)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // If the last write of "save.json" failed, deletes of both "save.json" and "save.json.cambios"
    // are held back.
    if (failedWrites_.count(path) != 0)
        return true;
    const std::string_view name(path);
    if (name.size() > kJournalSuffix.size() && name.ends_with(kJournalSuffix)) {
        const std::string base(name.substr(0, name.size() - kJournalSuffix.size()));
        return failedWrites_.count(base) != 0;
    }
    return false;
}

bool DiskWriter::RunJob(const DiskJob& job, std::string& message)
{
    switch (job.kind) {
    case kDiskJobWrite: {
        const bool written = WriteFileAtomic(job.path, job.bytes.data(), job.bytes.size(), message);
        NoteWriteOutcome(job.path, written);
        return written;
    }
    case kDiskJobAppend:
        return AppendToFile(job.path, job.bytes.data(), job.bytes.size(), message);
    case kDiskJobBatch:
        return RunBatch(job.parts, message);
    case kDiskJobDelete:
        // A journal whose new base file never reached the disk still holds the only
        // copy of its records: keep it. The write's own failure is already counted.
        if (!IsDeleteHeldBack(job.path))
            platform::RemoveFile(job.path);
        // A held-back delete also counts as done, so it does not stop a batch.
        return true;
    default:
        return true;
    }
}

// Works in two passes: first every write is staged in a temporary file, so a lack of space shows
// before any part takes effect; then the parts run in their given order. A failure in the second
// pass stops the batch, but parts already done are not undone. The staged entries point into
// `parts`, which must stay unchanged meanwhile.
bool DiskWriter::RunBatch(const std::vector<DiskJob>& parts, std::string& message)
{
    std::vector<StagedWrite> staged;
    for (const DiskJob& part : parts) {
        if (part.kind != kDiskJobWrite)
            continue;
        StagedWrite write{&part, BatchTemporaryName(part.path, staged)};
        if (!WriteTemporaryFile(write.temporary, part.bytes.data(), part.bytes.size(), message)) {
            RemoveTemporaries(staged, 0);
            // No target was replaced, so no journal of one may go.
            for (const DiskJob& other : parts)
                if (other.kind == kDiskJobWrite)
                    NoteWriteOutcome(other.path, false);
            return false;
        }
        staged.push_back(std::move(write));
    }
    std::size_t moved = 0;
    for (const DiskJob& part : parts) {
        bool done = true;
        switch (part.kind) {
        case kDiskJobWrite:
            // Staging followed the order of `parts`, so the next unused staged entry belongs to
            // this write.
            done = MoveTemporaryOnto(staged[moved].temporary, part.path, message);
            NoteWriteOutcome(part.path, done);
            // Advances even when the move failed, because MoveTemporaryOnto has then removed that
            // temporary itself; the cleanup below starts with the next one.
            ++moved;
            break;
        case kDiskJobAppend:
            done = AppendToFile(part.path, part.bytes.data(), part.bytes.size(), message);
            break;
        default:
            // Deletes pass through RunJob so that the check for held-back journals applies inside
            // a batch too.
            done = RunJob(part, message);
            break;
        }
        if (!done) {
            RemoveTemporaries(staged, moved);
            return false;
        }
    }
    return true;
}

bool DiskWriter::RunBatchNow(const std::vector<DiskJob>& parts, std::string& message)
{
    // Jobs queued earlier must land first, or an older queued write could replace what this batch
    // writes.
    WaitIdle();
    return RunBatch(parts, message);
}

void DiskWriter::ThreadMain()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (queue_.empty()) {
            if (stop_)
                return;
            // Has no condition of its own: the loop tests the queue and stop_ again after each
            // wake-up, spurious ones included.
            workSignal_.wait(lock);
            continue;
        }
        DiskJob job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // The disk work runs unlocked so other threads can keep queueing; RunJob also takes this
        // mutex in NoteWriteOutcome and would deadlock.
        lock.unlock();

        std::string message;
        const bool succeeded = RunJob(job, message);

        lock.lock();
        busy_ = false;
        if (!succeeded) {
            failureCount_.fetch_add(1);
            if (firstError_.empty())
                firstError_ = std::move(message);
        }
        if (queue_.empty())
            idleSignal_.notify_all();
    }
}

DiskWriter& GetDiskWriter()
{
    // Process-wide: one background writer for the run, started on first use, joined at exit.
    static DiskWriter writer;
    return writer;
}

DeferredWritesScope::DeferredWritesScope(bool armed) : armed_(armed)
{
    if (armed_)
        ++gDeferredWritesDepth;
}

DeferredWritesScope::~DeferredWritesScope()
{
    if (armed_)
        --gDeferredWritesDepth;
}

bool IsDeferringWrites()
{
    return gDeferredWritesDepth >= 1 || gOpenBatch != nullptr;
}

// Batches nest as a chain through outer_, so inner scopes must close before outer ones.
WriteBatchScope::WriteBatchScope() : outer_(gOpenBatch) { gOpenBatch = &jobs_; }

WriteBatchScope::~WriteBatchScope()
{
    // Without a Commit, the collected jobs vanish with the scope and none of them reaches the
    // disk.
    if (open_)
        gOpenBatch = outer_;
}

bool WriteBatchScope::Commit(std::string& message)
{
    if (!open_)
        return true;
    // Closed before the jobs run, so a second Commit does nothing and returns true, whatever the
    // first one returned.
    open_ = false;
    gOpenBatch = outer_;
    if (jobs_.empty())
        return true;
    // For an inner batch, true means only that its jobs were handed on; they run if the outer
    // batch commits.
    if (outer_ != nullptr) {
        for (DiskJob& job : jobs_)
            outer_->push_back(std::move(job));
        return true;
    }
    DiskWriter& writer = GetDiskWriter();
    if (gDeferredWritesDepth >= 1) {
        DiskJob batch;
        batch.kind = kDiskJobBatch;
        batch.parts = std::move(jobs_);
        writer.Enqueue(std::move(batch));
        return true;
    }
    return writer.RunBatchNow(jobs_, message);
}

bool WriteFileAtomicOrQueue(const std::string& path, const void* bytes, std::size_t size, std::string& message)
{
    // Must come before the deferral test: IsDeferringWrites is also true for an open batch, and
    // the job would then go to the queue ahead of the batch.
    if (gOpenBatch != nullptr) {
        gOpenBatch->push_back(MakeJob(kDiskJobWrite, path, bytes, size));
        return true;
    }
    DiskWriter& writer = GetDiskWriter();
    if (IsDeferringWrites()) {
        writer.Enqueue(MakeJob(kDiskJobWrite, path, bytes, size));
        return true;
    }
    writer.WaitIdle();
    const bool written = WriteFileAtomic(path, bytes, size, message);
    // Recorded for direct writes as well, since deletes run later as jobs consult the same record.
    writer.NoteWriteOutcome(path, written);
    return written;
}

bool AppendToFileOrQueue(const std::string& path, const void* bytes, std::size_t size, std::string& message)
{
    if (gOpenBatch != nullptr) {
        gOpenBatch->push_back(MakeJob(kDiskJobAppend, path, bytes, size));
        return true;
    }
    DiskWriter& writer = GetDiskWriter();
    if (IsDeferringWrites()) {
        writer.Enqueue(MakeJob(kDiskJobAppend, path, bytes, size));
        return true;
    }
    writer.WaitIdle();
    return AppendToFile(path, bytes, size, message);
}

void DeleteFileOrQueue(const std::string& path)
{
    if (gOpenBatch != nullptr) {
        gOpenBatch->push_back(MakeJob(kDiskJobDelete, path, nullptr, 0));
        return;
    }
    DiskWriter& writer = GetDiskWriter();
    if (IsDeferringWrites()) {
        writer.Enqueue(MakeJob(kDiskJobDelete, path, nullptr, 0));
        return;
    }
    writer.WaitIdle();
    platform::RemoveFile(path);
}
