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

DiskJob MakeJob(std::uint8_t kind, const std::string& path, const void* bytes, std::size_t size)
{
    DiskJob job;
    job.kind = kind;
    job.path = path;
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
    idleSignal_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

bool DiskWriter::TakeError(std::string& message)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (firstError_.empty())
        return false;
    message = std::move(firstError_);
    firstError_.clear();
    return true;
}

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
    case kDiskJobDelete:
        // A journal whose new base file never reached the disk still holds the only
        // copy of its records: keep it. The write's own failure is already counted.
        if (!IsDeleteHeldBack(job.path))
            platform::RemoveFile(job.path);
        return true;
    default:
        return true;
    }
}

void DiskWriter::ThreadMain()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (queue_.empty()) {
            if (stop_)
                return;
            workSignal_.wait(lock);
            continue;
        }
        DiskJob job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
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
    return gDeferredWritesDepth >= 1;
}

bool WriteFileAtomicOrQueue(const std::string& path, const void* bytes, std::size_t size, std::string& message)
{
    DiskWriter& writer = GetDiskWriter();
    if (IsDeferringWrites()) {
        writer.Enqueue(MakeJob(kDiskJobWrite, path, bytes, size));
        return true;
    }
    writer.WaitIdle();
    const bool written = WriteFileAtomic(path, bytes, size, message);
    writer.NoteWriteOutcome(path, written);
    return written;
}

bool AppendToFileOrQueue(const std::string& path, const void* bytes, std::size_t size, std::string& message)
{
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
    DiskWriter& writer = GetDiskWriter();
    if (IsDeferringWrites()) {
        writer.Enqueue(MakeJob(kDiskJobDelete, path, nullptr, 0));
        return;
    }
    writer.WaitIdle();
    platform::RemoveFile(path);
}
