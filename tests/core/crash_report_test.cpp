/*
 * Crashes child processes on purpose and reads the files they leave behind. A child opens the log,
 * installs the handlers and then runs one crashing function, while the parent checks the signal
 * that ended it, the report, the notice that names the report, and the closing line of the log. A
 * table pairs each way of crashing with its expected signal and text, so a new cause needs a
 * function and a row. Further tests cover the limits on listed log lines and notice length, a
 * crash with no log open, and how a later start takes the notice and removes it. The helpers that
 * turn addresses and text into report form are tested directly, without a crash.
 */
#include "core/crash_report.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/log.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/text_match.h"

namespace {

using testing_support::MatchesDigitPattern;
using testing_support::ReadBytes;
using testing_support::RunInChild;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Volatile, so the compiler can neither assume its value nor drop the stores. The crashing
// functions direct their results here, and RecurseForever tests it as an exit that is never taken.
volatile int gNeverSet = 0;
// Unmapped addresses, read at run time so the compiler cannot see through them.
volatile std::uintptr_t gWriteAddress = 0x10;
// Differs from the write address so that the access line of a report shows which of the two was
// really recorded.
volatile std::uintptr_t gReadAddress = 0x20;

void WriteToLowAddress()
{
    *reinterpret_cast<volatile int*>(gWriteAddress) = 1;
}

void ReadFromLowAddress()
{
    gNeverSet = *reinterpret_cast<volatile int*>(gReadAddress);
}

// The volatile divisor keeps the division from being worked out at compile time. The attribute
// keeps the undefined-behaviour sanitizer from reporting the division itself, so that the hardware
// fault reaches the handler.
__attribute__((no_sanitize("undefined"))) void DivideByZero()
{
    volatile int divisor = 0;
    gNeverSet = 7 / divisor;
}

// Uses up the stack quickly with 512 volatile bytes per call. The addition after the recursive
// call keeps it from being turned into a loop, and the test of gNeverSet gives the function a way
// out that the compiler cannot rule out.
int RecurseForever(int depth)
{
    volatile char padding[512];
    padding[depth % sizeof padding] = static_cast<char>(depth);
    if (gNeverSet == 12345)
        return 0;
    return RecurseForever(depth + 1) + padding[0];
}

void ThrowUncaught()
{
    throw std::runtime_error("nadie la captura");
}

// No handler above this frame can catch: the exception goes straight to terminate
// (the test framework would otherwise catch it).
void CallWithoutHandlers(void (*body)()) noexcept
{
    body();
}

// Gives the throwing case the plain `void()` form that the table needs. The exception meets a
// noexcept boundary and ends in std::terminate.
void ThrowPastEveryHandler()
{
    CallWithoutHandlers(ThrowUncaught);
}

// Reports name code by module, so the expected module name is read from the running binary and not
// written into the tests.
std::string ProgramFileName()
{
    return std::filesystem::read_symlink("/proc/self/exe").filename().string();
}

// Keeps blank lines as empty strings but drops a last piece that has no CRLF: "a\r\n\r\nb" gives
// "a" and "". A report line without its line end is therefore missing from the result and makes
// the checks fail.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The pattern lets only dated reports through, so the notice and the log in the same folder are
// not counted.
std::vector<std::filesystem::path> ReportsIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (MatchesDigitPattern(entry.path().filename().string(), "fallo_########_######.txt"))
            reports.push_back(entry.path());
    }
    return reports;
}

// "  %2d  <place>", the place being "module+0x<hex>" or "0x<hex>".
bool IsFrameLine(const std::string& line, int index)
{
    // The number is right-aligned to two places: 0 becomes "   0  " and 12 becomes "  12  ". The
    // index must stay below 100, because the padding is an unsigned subtraction.
    const std::string number = std::to_string(index);
    const std::string start = "  " + std::string(2 - number.size(), ' ') + number + "  ";
    if (line.rfind(start, 0) != 0)
        return false;
    const std::string place = line.substr(start.size());
    // Searches from the end, so a module name that itself contains "0x" does no harm. In
    // "game+0x1f" the match is at 5 and the character before it must be a plus; in "0x10" it is at
    // 0 and nothing may precede it. A place with no digits after "0x" is refused.
    const std::size_t hex = place.rfind("0x");
    if (hex == std::string::npos || hex + 2 == place.size() || (hex != 0 && place.compare(hex - 1, 1, "+") != 0))
        return false;
    return place.find_first_not_of("0123456789abcdef", hex + 2) == std::string::npos;
}

// Describes one way of crashing and what the parent must find afterwards. The function takes no
// arguments so that any row can be run in a child.
struct CrashCase {
    const char* name;
    void (*crash)();
    int signal;
    const char* cause;    // the Error line up to " en "
    const char* access;   // the access line, or null when there is none
    bool faultFrameFirst;  // the walk starts at the faulting instruction
};

void CrashWithStackOverflow()
{
    gNeverSet = RecurseForever(0);
}

void CallAbort()
{
    std::abort();
}

void CallTerminate()
{
    std::terminate();
}

void CallRaiseFatalError()
{
    RaiseFatalError();
}

// The signal alone does not identify the cause. A bad write and a stack overflow both end in
// SIGSEGV, but only the first has an access line; four rows end in SIGABRT, and the uncaught
// exception must still be told apart from a plain terminate. Those four are raised inside library
// code, so their first frame is not tied to the place in the Error line.
const CrashCase kCrashCases[] = {
    {"write", WriteToLowAddress, SIGSEGV, "Error: acceso a memoria no válida (0xc0000005)",
     "Al escribir la dirección 0x10", true},
    {"read", ReadFromLowAddress, SIGSEGV, "Error: acceso a memoria no válida (0xc0000005)",
     "Al leer la dirección 0x20", true},
    {"divide", DivideByZero, SIGFPE, "Error: división entera por cero (0xc0000094)", nullptr, true},
    {"overflow", CrashWithStackOverflow, SIGSEGV, "Error: desbordamiento de pila (0xc00000fd)", nullptr, true},
    {"abort", CallAbort, SIGABRT, "Error: abort, terminate o llamada pura (0xe0000001)", nullptr, false},
    {"terminate", CallTerminate, SIGABRT, "Error: abort, terminate o llamada pura (0xe0000001)", nullptr, false},
    {"fatal", CallRaiseFatalError, SIGABRT, "Error: abort, terminate o llamada pura (0xe0000001)", nullptr, false},
    {"exception", ThrowPastEveryHandler, SIGABRT, "Error: excepción de C++ sin capturar (0xe06d7363)", nullptr, false},
};

// Starts a child as main would (log, then handlers), logs `logLines` lines and crashes.
testing_support::ChildOutcome CrashInChild(const std::string& folder, int logLines, void (*crash)())
{
    return RunInChild([&] {
        OpenLog(folder);
        InstallCrashHandlers();
        for (int i = 1; i <= logLines; ++i)
            LogPrintf("línea %d", i);
        // Does not return when the crash works. If it did, the child would exit with 0 and the
        // caller's check of the outcome would fail.
        crash();
        return 0;
    });
}

TEST(CrashReport, EachCauseWritesOneReportAndANotice)
{
    const std::string program = ProgramFileName();
    for (const CrashCase& c : kCrashCases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const std::string folder = temp.Path().string();
        const auto outcome = CrashInChild(folder, 3, c.crash);
        // The child must die from the original signal and not exit normally: writing the report
        // may not hide the crash from the parent process.
        EXPECT_FALSE(outcome.exited);
        EXPECT_EQ(outcome.signal, c.signal);

        const auto reports = ReportsIn(folder);
        // An ASSERT leaves the whole test, so the remaining rows are skipped when a report is
        // missing; SCOPED_TRACE names the row that failed.
        ASSERT_EQ(reports.size(), 1u);
        const std::string reportName = reports[0].filename().string();
        const std::vector<std::string> lines = SplitLines(ReadBytes(reports[0]));
        // Eight is the shortest possible report: title, date, error, blank, stack heading, one
        // frame, blank and log heading.
        ASSERT_GE(lines.size(), 8u);

        EXPECT_EQ(lines[0], "Velk Orvane Alfa 0.2.5.2: el juego se cerró de golpe");
        // The date line and the file name carry the same moment.
        ASSERT_TRUE(MatchesDigitPattern(lines[1], "Fecha: ####-##-## ##:##:##")) << lines[1];
        const std::string& date = lines[1];
        // The offsets pick the digits out of the date line: "Fecha: 2024-01-02 03:04:05" has the
        // year at 7, the month at 12, the day at 15 and the time from 18, which gives
        // fallo_20240102_030405.txt.
        EXPECT_EQ(reportName, "fallo_" + date.substr(7, 4) + date.substr(12, 2) + date.substr(15, 2) + "_" +
                                  date.substr(18, 2) + date.substr(21, 2) + date.substr(24, 2) + ".txt");

        const std::string errorStart = std::string(c.cause) + " en ";
        ASSERT_EQ(lines[2].rfind(errorStart, 0), 0u) << lines[2];
        const std::string place = lines[2].substr(errorStart.size());
        // Runs through the rest of the report, because the optional access line moves everything
        // after it down by one.
        std::size_t next = 3;
        if (c.access) {
            EXPECT_EQ(lines[next], c.access);
            ++next;
        }
        if (c.faultFrameFirst) {
            EXPECT_EQ(place.rfind(program + "+0x", 0), 0u) << place;
        }

        EXPECT_EQ(lines[next++], "");
        EXPECT_EQ(lines[next++], "Pila:");
        int frames = 0;
        // Frame lines begin with two spaces, so the blank line after the stack ends the loop.
        // `frames` is both the count and the number expected in the next line.
        while (next < lines.size() && lines[next].rfind("  ", 0) == 0) {
            EXPECT_TRUE(IsFrameLine(lines[next], frames)) << lines[next];
            if (frames == 0 && c.faultFrameFirst) {
                // The walk must start at the faulting instruction itself and not inside the
                // handler, so frame 0 repeats the place given in the Error line.
                EXPECT_EQ(lines[next], "   0  " + place);
            }
            ++frames;
            ++next;
        }
        EXPECT_GE(frames, 1);
        EXPECT_LE(frames, 48);

        ASSERT_GE(lines.size(), next + 5) << "blank, heading and the three log lines";
        EXPECT_EQ(lines[next], "");
        EXPECT_EQ(lines[next + 1], "Últimas líneas del registro:");
        for (int i = 1; i <= 3; ++i) {
            // Counted back from the end: i = 1 is the third line from last and i = 3 is the last
            // one, so nothing may follow the listed log lines.
            const std::string& listed = lines[lines.size() - 4 + i];
            EXPECT_TRUE(MatchesDigitPattern(listed, "  [##:##:##] línea " + std::to_string(i))) << listed;
        }

        // The notice holds the bare file name, with no folder and no line end.
        EXPECT_EQ(ReadBytes(temp.File("ultimo_fallo.txt")), reportName);
        const std::string log = ReadBytes(temp.File("registro.txt"));
        const std::string logTail = "] EL JUEGO SE CERRÓ DE GOLPE: informe " + reportName + "\r\n";
        ASSERT_GE(log.size(), logTail.size());
        EXPECT_EQ(log.substr(log.size() - logTail.size()), logTail);
        // The stamp before the tail takes 22 bytes: two for CRLF, one for the bracket and 19 for
        // date and time. Including the CRLF proves that the crash entry starts on a line of its
        // own.
        const std::size_t stampStart = log.size() - logTail.size() - 22;
        EXPECT_TRUE(MatchesDigitPattern(log.substr(stampStart, 22), "\r\n[####-##-## ##:##:##")) << log;
    }
}

TEST(CrashReport, ListsOnlyTheLast200LogLines)
{
    TempFolder temp;
    const auto outcome = CrashInChild(temp.Path().string(), 250, WriteToLowAddress);
    EXPECT_EQ(outcome.signal, SIGSEGV);
    const auto reports = ReportsIn(temp.Path());
    ASSERT_EQ(reports.size(), 1u);
    const std::string report = ReadBytes(reports[0]);
    // Found together with the CRLF before it. Skipping those two bytes makes the heading the first
    // split line, which is then erased to leave only log lines.
    const std::size_t heading = report.find("\r\nÚltimas líneas del registro:\r\n");
    ASSERT_NE(heading, std::string::npos);
    std::vector<std::string> listed = SplitLines(report.substr(heading + 2));
    listed.erase(listed.begin());
    ASSERT_EQ(listed.size(), 200u);
    // The lengths are in bytes and the accented letter takes two in UTF-8, so "línea 51" is 9
    // bytes long and "línea 250" is 10.
    EXPECT_EQ(listed.front().substr(listed.front().size() - 9), "línea 51");
    EXPECT_EQ(listed.back().substr(listed.back().size() - 10), "línea 250");
}

TEST(CrashReport, CrashBeforeTheLogGoesToTheCurrentFolder)
{
    TempFolder temp;
    const auto outcome = RunInChild([&] {
        // Changed inside the child, because the current folder belongs to the whole process and
        // the parent must keep its own.
        std::filesystem::current_path(temp.Path());
        InstallCrashHandlers();
        WriteToLowAddress();
        return 0;
    });
    EXPECT_EQ(outcome.signal, SIGSEGV);
    const auto reports = ReportsIn(temp.Path());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(ReadBytes(temp.File("ultimo_fallo.txt")), reports[0].filename().string());
    EXPECT_FALSE(std::filesystem::exists(temp.File("registro.txt")));
    // The heading is written even when there are no log lines to put under it.
    EXPECT_NE(ReadBytes(reports[0]).find("\r\nÚltimas líneas del registro:\r\n"), std::string::npos);
}

TEST(CrashReport, NextStartTakesTheNoticeOnce)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    CrashInChild(folder, 1, CallAbort);
    const auto reports = ReportsIn(folder);
    ASSERT_EQ(reports.size(), 1u);

    // The second child plays the next start of the program. It passes what it took back through
    // files, since its memory is not shared with the parent.
    const auto outcome = RunInChild([&] {
        OpenLog(folder);
        std::ofstream(temp.File("first.txt"), std::ios::binary) << TakeLastCrashNotice();
        std::ofstream(temp.File("second.txt"), std::ios::binary) << TakeLastCrashNotice();
        return 0;
    });
    ASSERT_TRUE(outcome.exited);
    // The name in the notice comes back joined to the log folder, so the caller can open the
    // report directly.
    EXPECT_EQ(ReadBytes(temp.File("first.txt")), folder + "/" + reports[0].filename().string());
    EXPECT_TRUE(std::filesystem::exists(ReadBytes(temp.File("first.txt"))));
    // The first call removes the notice, so the same crash is not announced again.
    EXPECT_EQ(ReadBytes(temp.File("second.txt")), "");
    EXPECT_FALSE(std::filesystem::exists(temp.File("ultimo_fallo.txt")));
}

TEST(CrashReport, TakeLastCrashNoticeReadsAtMost199Bytes)
{
    struct Case {
        const char* name;
        std::string notice;  // what the notice file holds
        std::string expected;  // what follows "<folder>/" in the result
    };
    // 300 bytes are cut to 199, while a notice of exactly 199 passes whole. The text is not
    // checked against the form of a report name.
    const Case cases[] = {
        {"plain", "fallo_20240102_030405.txt", "fallo_20240102_030405.txt"},
        {"long", std::string(300, 'n'), std::string(199, 'n')},
        {"exactly 199", std::string(199, 'k'), std::string(199, 'k')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const std::string folder = temp.Path().string();
        ASSERT_TRUE(WriteBytes(temp.File("ultimo_fallo.txt"), c.notice));
        const auto outcome = RunInChild([&] {
            OpenLog(folder);
            std::ofstream(temp.File("taken.txt"), std::ios::binary) << TakeLastCrashNotice();
            return 0;
        });
        ASSERT_TRUE(outcome.exited);
        EXPECT_EQ(ReadBytes(temp.File("taken.txt")), folder + "/" + c.expected);
        // The notice goes away even when only part of it was returned; the rest is lost and not
        // kept for a later call.
        EXPECT_FALSE(std::filesystem::exists(temp.File("ultimo_fallo.txt")));
    }
}

TEST(CrashReport, DescribeCodeAddress)
{
    char place[kCodePlaceBytes];
    DescribeCodeAddress(0x10, place, sizeof place);
    EXPECT_STREQ(place, "0x10");

    // Two functions of this program: same module, offsets as far apart as the addresses.
    const auto first = reinterpret_cast<std::uintptr_t>(&WriteToLowAddress);
    const auto second = reinterpret_cast<std::uintptr_t>(&ThrowUncaught);
    const std::string prefix = ProgramFileName() + "+0x";
    std::uint64_t offsets[2] = {};
    int index = 0;
    for (std::uintptr_t address : {first, second}) {
        const std::size_t length = DescribeCodeAddress(address, place, sizeof place);
        const std::string text(place, length);
        ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
        offsets[index++] = std::stoull(text.substr(prefix.size()), nullptr, 16);
    }
    // Unsigned arithmetic wraps on both sides in the same way, so the comparison holds whichever
    // function lies first in memory.
    EXPECT_EQ(offsets[1] - offsets[0], static_cast<std::uint64_t>(second - first));
    // An offset within the module is smaller than the program file, which an absolute load address
    // would not be.
    EXPECT_LT(offsets[0], std::filesystem::file_size("/proc/self/exe"));

    // Three bytes hold "0x" and the terminator. The returned length is what was stored, 2, and not
    // the 4 that the full text would need.
    char small[3];
    EXPECT_EQ(DescribeCodeAddress(0x10, small, sizeof small), 2u);
    EXPECT_STREQ(small, "0x");
}

TEST(CrashReport, Utf8ToWide)
{
    EXPECT_EQ(Utf8ToWide(""), u"");
    // The ñ takes two bytes and the € three in UTF-8, and each must become a single UTF-16 unit.
    EXPECT_EQ(Utf8ToWide("fallo_ñ€"), u"fallo_ñ€");
}

}  // namespace
