// The dedicated server's orders: lines typed on the console and the lines of the orders
// file come into one queue that the session takes from once per frame.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::uint64_t kOrdersFileCapBytes = 1u << 20;
// In the data root, next to servidor.json.
inline constexpr char kServerOrdersFileName[] = "servidor_ordenes.txt";

// One first-in first-out queue of order lines, filled by the input threads and taken from
// on the main thread; the mutex is held for one append or one removal. The console reader
// thread owns standard input: it also counts every line it reads (Enter alone too) and
// notes when the input ended, so the main thread can wait for a line without reading.
struct ServerInputQueue {
    std::mutex mutex;
    std::condition_variable consoleRead;  // notified after every console read
    std::mutex ordersFile;  // held while the orders file is read and renamed, by the poller or the close
    std::deque<std::string> lines;
    std::uint64_t consoleLinesRead = 0;
    bool consoleEnded = false;  // standard input ended or failed; that is no close
};

// Without trailing blanks, tabs, CR and LF, then without leading blanks and tabs.
std::string TrimInputLine(std::string_view line);
// The orders path without its last four characters, followed by "_hechas.txt".
std::string OrdersDoneName(const std::string& ordersPath);
// One look at the orders file: read (at most 1 MiB), renamed to its done name, then each
// non-empty trimmed line queued in order. Nothing is queued unless the rename succeeded,
// so no order ever runs twice; one take at a time. False when there was nothing to take.
bool TakeOrdersFile(const std::string& ordersPath, ServerInputQueue& queue);
// Moves the oldest line out into `line`; false when the queue is empty.
bool TakeServerInputLine(ServerInputQueue& queue, std::string& line);
// One read of the console reader: a line is counted and, when not blank once trimmed,
// queued; none marks the input as ended. False when nothing was queued, so the reader
// waits a moment before it reads again.
bool NoteConsoleRead(ServerInputQueue& queue, const std::optional<std::string>& read);
// Blocks until the console reader has read one more line (Enter alone will do), the
// console's input has ended or `closed` turns true (checked every 50 ms).
void WaitForConsoleLine(ServerInputQueue& queue, const std::function<bool()>& closed);

// The process's queue, filled once the input threads run.
ServerInputQueue& ServerOrdersQueue();
// Starts, once per process, the console reader and (with a path) the orders-file poller;
// both are detached and run until the process ends.
void StartServerInputThreads(const std::string& ordersPath);
// One line of the process's queue; false when none is waiting.
bool TakeServerConsoleLine(std::string& line);
// Waits for Enter on the server's console through its reader thread (started before),
// until the input ends or the console closes.
void WaitForServerConsoleLine();
// True once the terminal was closed, Ctrl+C pressed or the system shuts down.
bool ServerConsoleClosed();
