/*
 * Turns fatal signals and explicit fatal errors into a CrashEvent, hands it to the installed
 * callback and then lets the signal's default action end the process. InstallCrashSignals must run
 * first, since it prepares the alternate stack, the stack walker and the time-zone offset that
 * cannot be set up inside a handler. HandleCrashSignal and EndProcessWithCrash are the two ways
 * into the callback. FindCodeModule and CrashLocalTime serve the callback, so they work on fixed
 * buffers and plain system calls.
 */
#include "platform/crash_signals.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

namespace platform {

namespace {

// Used for installing, for the handler's mask and for blocking in EndProcessWithCrash. A signal
// added here also needs a case in CrashCodeOfSignal, or it is reported as kCrashFatalError.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The handler, the stack walker and the report writer run on this stack.
constexpr std::size_t kAlternateStackBytes = 256 * 1024;
// Static storage, because a handler must not allocate and the thread's normal stack may be used
// up.
alignas(16) char gAlternateStack[kAlternateStackBytes];

// Frames taken before skipping the handler's own ones.
constexpr int kRawFrameCapacity = kMaxCrashFrames + 64;

// A memory fault this close around the stack pointer is the stack running out.
constexpr std::uintptr_t kStackOverflowBelowBytes = 4096;
// With the stack pointer at 0x7ffe0000, faults from 0x7ffdf000 up to but not including 0x7fff0000
// count as overflow.
constexpr std::uintptr_t kStackOverflowAboveBytes = 64 * 1024;

constexpr std::int64_t kSecondsPerDay = 86400;

// Atomic because a handler can read it on any thread at any moment.
std::atomic<CrashCallback> gCallback{nullptr};
std::atomic<long> gUtcOffsetSeconds{0};

struct ArithmeticFaultCode {
    int signalCode;
    std::uint32_t crashCode;
};

constexpr ArithmeticFaultCode kArithmeticFaults[] = {
    {FPE_INTDIV, kCrashIntegerDivideByZero}, {FPE_INTOVF, kCrashIntegerOverflow},
    {FPE_FLTDIV, kCrashFloatDivideByZero},   {FPE_FLTOVF, kCrashFloatOverflow},
    {FPE_FLTUND, kCrashFloatUnderflow},      {FPE_FLTRES, kCrashFloatInexactResult},
    {FPE_FLTINV, kCrashFloatInvalidOperation}, {FPE_FLTSUB, kCrashArrayBoundsExceeded},
};

std::uint32_t CrashCodeOfSignal(int signalNumber, const siginfo_t* info)
{
    switch (signalNumber) {
    case SIGSEGV:
        return kCrashAccessViolation;
    case SIGBUS:
        return kCrashInPageError;
    case SIGILL:
        return kCrashIllegalInstruction;
    case SIGFPE:
        for (const ArithmeticFaultCode& fault : kArithmeticFaults) {
            if (info->si_code == fault.signalCode)
                return fault.crashCode;
        }
        // Also taken for a SIGFPE that carries no listed code, such as one sent by another
        // process.
        return kCrashIntegerDivideByZero;
    default:
        // abort() is the runtime's fatal-error path.
        return kCrashFatalError;
    }
}

// Copies the stack into the event, starting at the frame of `startAddress` when the
// walk finds it (so the handler's own frames are left out).
void CollectFrames(CrashEvent& event, std::uintptr_t startAddress)
{
    // Room for 112 addresses: even after 64 skipped ones a full 48 remain for the event.
    void* raw[kRawFrameCapacity];
    const int count = backtrace(raw, kRawFrameCapacity);
    int first = 0;
    // Without a match, first stays 0 and the whole walk is kept, handler frames included. A longer
    // report is better than an empty one.
    if (startAddress != 0) {
        for (int i = 0; i < count; ++i) {
            if (reinterpret_cast<std::uintptr_t>(raw[i]) == startAddress) {
                first = i;
                break;
            }
        }
    }
    event.frameCount = 0;
    for (int i = first; i < count && event.frameCount < kMaxCrashFrames; ++i) {
        const auto address = reinterpret_cast<std::uintptr_t>(raw[i]);
        if (address == 0)
            break;
        event.frames[event.frameCount++] = address;
    }
}

// Must run after event.code is set, since it may replace that code with kCrashStackOverflow. On
// processors other than x86-64 it changes nothing: codeAddress stays 0 and CollectFrames then
// skips no frames.
void ReadFaultContext(int signalNumber, const siginfo_t* info, const void* context, CrashEvent& event)
{
#if defined(__x86_64__)
    const auto* machine = &static_cast<const ucontext_t*>(context)->uc_mcontext;
    event.codeAddress = static_cast<std::uintptr_t>(machine->gregs[REG_RIP]);
    // Only a fault raised by the processor carries an access; kill() and raise() do not.
    if (signalNumber == SIGSEGV && info->si_code > 0) {
        constexpr long kPageFaultWriteBit = 0x2;
        constexpr long kPageFaultFetchBit = 0x10;
        const long error = static_cast<long>(machine->gregs[REG_ERR]);
        event.accessKnown = true;
        event.accessAddress = reinterpret_cast<std::uintptr_t>(info->si_addr);
        // The fetch bit is tested first, so an instruction fetch is not taken for a read. Error
        // 0x14 gives execute, 0x6 write and 0x4 read.
        event.access = (error & kPageFaultFetchBit)   ? MemoryAccess::kExecute
                       : (error & kPageFaultWriteBit) ? MemoryAccess::kWrite
                                                      : MemoryAccess::kRead;
        const auto stackPointer = static_cast<std::uintptr_t>(machine->gregs[REG_RSP]);
        if (event.accessAddress + kStackOverflowBelowBytes >= stackPointer &&
            event.accessAddress < stackPointer + kStackOverflowAboveBytes)
            event.code = kCrashStackOverflow;
    }
#else
    (void)signalNumber;
    (void)info;
    (void)context;
#endif
}

void RestoreDefaultAction(int signalNumber)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}

// The code address has to be read before the stack walk, which uses it to find where the crashed
// code begins.
void HandleCrashSignal(int signalNumber, siginfo_t* info, void* context)
{
    CrashEvent event;
    event.code = CrashCodeOfSignal(signalNumber, info);
    ReadFaultContext(signalNumber, info, context, event);
    CollectFrames(event, event.codeAddress);
    if (CrashCallback callback = gCallback.load())
        callback(event);
    // The signal is blocked while this runs: it arrives again with the default action
    // as soon as the handler returns (a fault also repeats at its instruction).
    RestoreDefaultAction(signalNumber);
    // Needed for signals sent by kill() or raise(), which do not repeat by themselves. It stays
    // pending until the handler returns, because the handler's mask holds it back.
    raise(signalNumber);
}

// Reads lower-case digits, as the maps file prints them, and leaves p on the first other
// character: "1a-" gives 26 with p at the dash. False when there is no digit at all.
bool ParseHex(const char*& p, std::uintptr_t& value)
{
    value = 0;
    const char* start = p;
    for (;; ++p) {
        const char c = *p;
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            break;
        value = value * 16 + static_cast<std::uintptr_t>(digit);
    }
    return p != start;
}

// Never moves past the terminator, so a line with missing fields ends in an empty path.
void SkipField(const char*& p)
{
    while (*p != '\0' && *p != ' ')
        ++p;
    while (*p == ' ')
        ++p;
}

// One line of /proc/self/maps: "start-end perms offset dev inode   path".
struct MapLine {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    const char* path = "";
};

bool ParseMapLine(const char* line, MapLine& out)
{
    const char* p = line;
    // The order matters: the dash is stepped over before the second number is read.
    if (!ParseHex(p, out.start) || *p++ != '-' || !ParseHex(p, out.end))
        return false;
    while (*p == ' ')
        ++p;
    SkipField(p);  // permissions
    SkipField(p);  // file offset
    SkipField(p);  // device
    SkipField(p);  // inode
    out.path = p;
    return true;
}

// Tracks the load base of each file-backed module while the map lines go by
// (in address order); stops at the line that holds the address.
struct ModuleSearch {
    std::uintptr_t address = 0;
    char modulePath[4096] = {};
    // Start of the first mapping seen for modulePath.
    std::uintptr_t moduleBase = 0;
    bool found = false;
    bool inModule = false;

    // False once the search is over.
    bool TakeLine(const char* line)
    {
        MapLine map;
        if (!ParseMapLine(line, map))
            return true;
        const bool fileBacked = map.path[0] == '/';
        // A module usually has several mappings, and only the first sets the base. With one file
        // at 0x1000-0x2000 and 0x2000-0x5000, address 0x2100 is found in the second while the base
        // stays 0x1000, giving offset 0x1100.
        if (fileBacked && std::strcmp(map.path, modulePath) != 0) {
            const std::size_t length = std::strlen(map.path);
            if (length >= sizeof modulePath)
                return true;
            std::memcpy(modulePath, map.path, length + 1);
            moduleBase = map.start;
        }
        // The end address is exclusive, as in the maps file.
        if (address < map.start || address >= map.end)
            return true;
        found = true;
        // False for anonymous memory and for names such as [stack], which do not begin with a
        // slash.
        inModule = fileBacked;
        return false;
    }
};

// Splits the file into lines with fixed buffers only, since it may run in a signal handler. A line
// may span two chunks, so line and lineLength carry over between reads.
void ReadMapLines(ModuleSearch& search)
{
    int file;
    do {
        file = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    } while (file < 0 && errno == EINTR);
    if (file < 0)
        return;
    char chunk[4096];
    // A path that fits modulePath, plus 256 bytes for the fields in front of it.
    char line[4352];
    std::size_t lineLength = 0;
    bool lineTooLong = false;
    bool searching = true;
    while (searching) {
        const ssize_t count = read(file, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        for (ssize_t i = 0; i < count && searching; ++i) {
            const char c = chunk[i];
            if (c != '\n') {
                // Keeps one byte free for the terminator written at the line's end.
                if (lineLength + 1 < sizeof line)
                    line[lineLength++] = c;
                else
                    lineTooLong = true;
                continue;
            }
            line[lineLength] = '\0';
            // An overlong line is dropped whole, not parsed from its cut text.
            if (!lineTooLong)
                searching = search.TakeLine(line);
            lineLength = 0;
            lineTooLong = false;
        }
    }
    close(file);
}

LocalDateTime CalendarOfLocalSeconds(std::int64_t localSeconds)
{
    std::int64_t days = localSeconds / kSecondsPerDay;
    std::int64_t secondOfDay = localSeconds % kSecondsPerDay;
    // Division rounds toward zero, so times before 1970 need a step back: -1 gives day 0 and
    // second -1, corrected to day -1 and second 86399, which is 1969-12-31 23:59:59.
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        --days;
    }
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    LocalDateTime result;
    result.year = static_cast<int>(date.year());
    result.month = static_cast<int>(static_cast<unsigned>(date.month()));
    result.day = static_cast<int>(static_cast<unsigned>(date.day()));
    result.hour = static_cast<int>(secondOfDay / 3600);
    result.minute = static_cast<int>(secondOfDay / 60 % 60);
    result.second = static_cast<int>(secondOfDay % 60);
    return result;
}

// Done at installation because localtime_r is not async-signal-safe. The offset counts seconds
// east of UTC, so UTC+2 is 7200.
void RememberUtcOffset()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (localtime_r(&now, &parts) != nullptr)
        gUtcOffsetSeconds.store(parts.tm_gmtoff);
}

}  // namespace

bool InstallCrashSignals(CrashCallback callback)
{
    // Stored before any handler is installed, so the first signal already finds it.
    gCallback.store(callback);
    RememberUtcOffset();

    // The first backtrace loads the unwinder library; doing it now keeps that out of the handler.
    void* warmUp[1];
    backtrace(warmUp, 1);

    stack_t alternate{};
    alternate.ss_sp = gAlternateStack;
    alternate.ss_size = sizeof gAlternateStack;
    bool ok = sigaltstack(&alternate, nullptr) == 0;

    struct sigaction action {};
    action.sa_sigaction = HandleCrashSignal;
    // SA_SIGINFO supplies the fault details and registers; SA_ONSTACK moves the handler to the
    // alternate stack.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kCrashSignals)
        sigaddset(&action.sa_mask, signalNumber);
    // The call stands before "&& ok", so the remaining signals are still installed after one
    // fails.
    for (int signalNumber : kCrashSignals)
        ok = sigaction(signalNumber, &action, nullptr) == 0 && ok;
    return ok;
}

void EndProcessWithCrash(std::uint32_t code)
{
    // One crash path at a time: the abort below must not run the report again.
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int signalNumber : kCrashSignals)
        sigaddset(&blocked, signalNumber);
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);

    CrashEvent event;
    event.code = code;
    // The address in the caller to which this function would return, standing in for a faulting
    // instruction.
    event.codeAddress = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    CollectFrames(event, 0);
    if (CrashCallback callback = gCallback.load())
        callback(event);

    // The default action is set while the signal is still blocked. The raise then stays pending,
    // and unblocking delivers it, which ends the process without entering HandleCrashSignal.
    RestoreDefaultAction(SIGABRT);
    sigset_t abortOnly;
    sigemptyset(&abortOnly);
    sigaddset(&abortOnly, SIGABRT);
    raise(SIGABRT);
    pthread_sigmask(SIG_UNBLOCK, &abortOnly, nullptr);
    // Reached only if the signal did not end the process; the status is then 134, the value shells
    // show for an abort.
    _exit(128 + SIGABRT);
}

bool FindCodeModule(std::uintptr_t address, CodeModule& out)
{
    ModuleSearch search;
    search.address = address;
    ReadMapLines(search);
    if (!search.found || !search.inModule)
        return false;
    const char* name = search.modulePath;
    for (const char* p = search.modulePath; *p != '\0'; ++p) {
        if (*p == '/')
            name = p + 1;
    }
    const std::size_t length = std::strlen(name);
    // Names longer than 255 bytes are cut to leave room for the terminator.
    const std::size_t kept = length < sizeof out.fileName ? length : sizeof out.fileName - 1;
    std::memcpy(out.fileName, name, kept);
    out.fileName[kept] = '\0';
    out.offset = address - search.moduleBase;
    return true;
}

LocalDateTime CrashLocalTime()
{
    // time() is async-signal-safe and is the clock of the log's own time stamps.
    return CalendarOfLocalSeconds(static_cast<std::int64_t>(std::time(nullptr)) + gUtcOffsetSeconds.load());
}

}  // namespace platform
