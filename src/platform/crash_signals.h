// Funnels every way the process can die (memory faults, bad instructions, arithmetic
// faults, abort, and the fatal-error path of the runtime's terminate handler) into one
// callback that runs once on the crashing thread, then ends the process with the signal.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/file_system.h"

namespace platform {

// Crash causes, numbered as the crash report names them.
inline constexpr std::uint32_t kCrashAccessViolation = 0xC0000005u;
inline constexpr std::uint32_t kCrashInPageError = 0xC0000006u;
inline constexpr std::uint32_t kCrashIllegalInstruction = 0xC000001Du;
inline constexpr std::uint32_t kCrashArrayBoundsExceeded = 0xC000008Cu;
inline constexpr std::uint32_t kCrashFloatDivideByZero = 0xC000008Eu;
inline constexpr std::uint32_t kCrashFloatInexactResult = 0xC000008Fu;
inline constexpr std::uint32_t kCrashFloatInvalidOperation = 0xC0000090u;
inline constexpr std::uint32_t kCrashFloatOverflow = 0xC0000091u;
inline constexpr std::uint32_t kCrashFloatUnderflow = 0xC0000093u;
inline constexpr std::uint32_t kCrashIntegerDivideByZero = 0xC0000094u;
inline constexpr std::uint32_t kCrashIntegerOverflow = 0xC0000095u;
inline constexpr std::uint32_t kCrashStackOverflow = 0xC00000FDu;
// The program's own fatal error: abort, terminate or a pure virtual call.
inline constexpr std::uint32_t kCrashFatalError = 0xE0000001u;
// A C++ exception that nothing caught.
inline constexpr std::uint32_t kCrashUncaughtException = 0xE06D7363u;

// How a faulting instruction touched memory, numbered as the report reads them.
enum class MemoryAccess : std::uint8_t { kRead = 0, kWrite = 1, kExecute = 8 };

inline constexpr int kMaxCrashFrames = 48;

struct CrashEvent {
    std::uint32_t code = 0;
    std::uintptr_t codeAddress = 0;  // the instruction where it happened; 0 when unknown
    bool accessKnown = false;        // a memory fault whose kind and address are known
    MemoryAccess access = MemoryAccess::kRead;
    std::uintptr_t accessAddress = 0;
    std::uintptr_t frames[kMaxCrashFrames] = {};  // code addresses, innermost first
    int frameCount = 0;                           // 0 when no stack could be walked
};

// Runs inside a signal handler: it may use only async-signal-safe calls
// (the helpers below, the unbuffered file functions, plain memory work).
using CrashCallback = void (*)(const CrashEvent& event);

// Handles SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT on an alternate stack of the
// calling thread (so even a stack overflow of that thread is reported), loads the
// stack walker ahead of time and remembers the local time zone for CrashLocalTime.
// False when the handlers could not be installed.
bool InstallCrashSignals(CrashCallback callback);

// Runs the callback for `code` with the current stack, then ends the process with SIGABRT.
[[noreturn]] void EndProcessWithCrash(std::uint32_t code);

// The module (executable or shared library) holding a code address.
struct CodeModule {
    char fileName[256] = {};      // without folder
    std::uintptr_t offset = 0;    // from the module's load base
};
// Async-signal-safe (reads /proc/self/maps with plain system calls). False when no
// file-backed module holds the address.
bool FindCodeModule(std::uintptr_t address, CodeModule& out);

// The local date and time of now, async-signal-safe: the clock plus the time-zone
// offset remembered by InstallCrashSignals.
LocalDateTime CrashLocalTime();

}  // namespace platform
