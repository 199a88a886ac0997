/*
 * Two detached threads feed one queue and the main thread drains it: one reads the console line by
 * line, the other looks for the orders file once a second. Console lines pass through
 * NoteConsoleRead, which also updates the count and end flag that WaitForConsoleLine watches,
 * while file lines are queued by TakeOrdersFile. The queue's mutex guards the lines, count and
 * flag; a second mutex covers a whole take of the orders file, and is locked first when both are
 * held.
 */
#include "net/server_input.h"

#include <chrono>
#include <thread>

#include "core/file_read.h"
#include "net/server_console.h"
#include "platform/end_session.h"
#include "platform/file_system.h"

namespace {

constexpr auto kOrdersPollInterval = std::chrono::milliseconds(1000);
constexpr auto kConsoleRetryInterval = std::chrono::milliseconds(50);
constexpr char kDoneSuffix[] = "_hechas.txt";
constexpr std::size_t kExtensionLength = 4;  // ".txt"

void Queue(ServerInputQueue& queue, std::string line)
{
    std::lock_guard<std::mutex> guard(queue.mutex);
    queue.lines.push_back(std::move(line));
}

void ReadConsoleForever(ServerInputQueue& queue)
{
    for (;;) {
        // The loop has no exit: after the input has ended the reads keep giving none, and the
        // pause keeps the thread from spinning.
        if (!NoteConsoleRead(queue, ReadConsoleLine()))
            std::this_thread::sleep_for(kConsoleRetryInterval);
    }
}

void PollOrdersForever(const std::string ordersPath, ServerInputQueue& queue)
{
    for (;;) {
        // Sleeping first puts the first look at the file one second after the start.
        std::this_thread::sleep_for(kOrdersPollInterval);
        TakeOrdersFile(ordersPath, queue);
    }
}

}  // namespace

std::string TrimInputLine(std::string_view line)
{
    std::size_t end = line.size();
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r' || line[end - 1] == '\n'))
        --end;
    std::size_t begin = 0;
    while (begin < end && (line[begin] == ' ' || line[begin] == '\t'))
        ++begin;
    return std::string(line.substr(begin, end - begin));
}

std::string OrdersDoneName(const std::string& ordersPath)
{
    // "servidor_ordenes.txt" has 20 characters, so 16 are kept and the result is
    // "servidor_ordenes_hechas.txt". The last four are cut without being checked; a path of four
    // or fewer keeps nothing.
    const std::size_t keep = ordersPath.size() > kExtensionLength ? ordersPath.size() - kExtensionLength : 0;
    return ordersPath.substr(0, keep) + kDoneSuffix;
}

bool TakeOrdersFile(const std::string& ordersPath, ServerInputQueue& queue)
{
    // The close takes the file once more while the poller may be at it: a read of one version
    // followed by the rename of a newer one would lose that one.
    std::lock_guard<std::mutex> taking(queue.ordersFile);
    std::string text;
    if (!ReadTextFile(ordersPath, text, kOrdersFileCapBytes))
        return false;
    // The text is already in memory, so the rename is the point of no return. When it fails, the
    // lines are dropped here and a later look reads the file again.
    if (platform::ReplaceFileDurably(ordersPath, OrdersDoneName(ordersPath)) != 0)
        return false;
    std::size_t start = 0;
    for (;;) {
        // "a\n\nb" gives the pieces "a", "" and "b"; the last has no line feed and ends the loop.
        // A text ending in a line feed gives one last empty piece, which is not queued.
        const std::size_t feed = text.find('\n', start);
        const std::string_view piece =
            std::string_view(text).substr(start, feed == std::string::npos ? std::string::npos : feed - start);
        if (std::string line = TrimInputLine(piece); !line.empty())
            Queue(queue, std::move(line));
        if (feed == std::string::npos)
            break;
        start = feed + 1;
    }
    return true;
}

bool TakeServerInputLine(ServerInputQueue& queue, std::string& line)
{
    std::lock_guard<std::mutex> guard(queue.mutex);
    if (queue.lines.empty())
        return false;
    line = std::move(queue.lines.front());
    queue.lines.pop_front();
    return true;
}

bool NoteConsoleRead(ServerInputQueue& queue, const std::optional<std::string>& read)
{
    std::string line = read ? TrimInputLine(*read) : std::string();
    const bool queued = !line.empty();
    {
        // Count, end flag and line change under one lock, so a waiter that sees the new count also
        // finds the line queued.
        std::lock_guard<std::mutex> guard(queue.mutex);
        if (read)
            ++queue.consoleLinesRead;
        else
            queue.consoleEnded = true;
        if (queued)
            queue.lines.push_back(std::move(line));
    }
    queue.consoleRead.notify_all();
    return queued;
}

void WaitForConsoleLine(ServerInputQueue& queue, const std::function<bool()>& closed)
{
    std::unique_lock<std::mutex> lock(queue.mutex);
    // Lines read before this call do not count, even if they are still queued.
    const std::uint64_t before = queue.consoleLinesRead;
    while (queue.consoleLinesRead == before && !queue.consoleEnded) {
        if (closed())
            return;
        // The timeout bounds how long a close goes unnoticed, as only console reads notify.
        // `closed` runs with the mutex held, so it must not lock this queue.
        queue.consoleRead.wait_for(lock, kConsoleRetryInterval);
    }
}

ServerInputQueue& ServerOrdersQueue()
{
    // The one queue the input threads share with the main thread for the whole process.
    static ServerInputQueue queue;
    return queue;
}

void StartServerInputThreads(const std::string& ordersPath)
{
    // Process-wide: the input threads feed the one queue for the rest of the run, started once.
    static std::once_flag started;
    std::call_once(started, [&ordersPath] {
        std::thread(ReadConsoleForever, std::ref(ServerOrdersQueue())).detach();
        if (!ordersPath.empty())
            std::thread(PollOrdersForever, ordersPath, std::ref(ServerOrdersQueue())).detach();
    });
}

bool TakeServerConsoleLine(std::string& line)
{
    return TakeServerInputLine(ServerOrdersQueue(), line);
}

void WaitForServerConsoleLine()
{
    WaitForConsoleLine(ServerOrdersQueue(), ServerConsoleClosed);
}

bool ServerConsoleClosed()
{
    return platform::IsEndSessionRequested();
}
