/*
 * Writes a text report when the process dies and lets the next start find it. InstallCrashHandlers
 * registers CrashReportFilter for crash events and HandleTerminate for std::terminate;
 * HandleTerminate and RaiseFatalError end the process through the platform with a crash code. The
 * filter writes the report, then a notice holding the report's file name, then a line in the open
 * log. TakeLastCrashNotice reads that notice and deletes it. The crash path builds its text in
 * stack buffers through FixedText.
 */
#include "core/crash_report.h"

#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/game_version.h"
#include "core/log.h"
#include "core/log_crash_view.h"
#include "platform/crash_signals.h"
#include "platform/unbuffered_file.h"

namespace {

constexpr char kNoticeFileName[] = "ultimo_fallo.txt";
// Ample for the names written here: "fallo_", a 15-character stamp and ".txt" make 25 bytes.
constexpr std::size_t kNoticeReadBytes = 199;
// A path that does not fit is cut by FixedText, and opening is then tried with the cut path.
constexpr std::size_t kPathBytes = 4400;
constexpr std::size_t kReportLineBytes = 1200;

struct CauseText {
    std::uint32_t code;
    const char* text;
};

// Searched from top to bottom by CauseOf; a code not listed gets kOtherCauseText.
constexpr CauseText kCauseTexts[] = {
    {0xC0000005u, "acceso a memoria no válida"},
    {0xC0000006u, "error de página"},
    {0xC000001Du, "instrucción ilegal"},
    {0xC000008Cu, "fuera de los límites"},
    {0xC0000094u, "división entera por cero"},
    {0xC00000FDu, "desbordamiento de pila"},
    {0xC0000409u, "comprobación de pila (fast fail)"},
    {0xE0000001u, "abort, terminate o llamada pura"},
    {0xE06D7363u, "excepción de C++ sin capturar"},
};
constexpr char kOtherCauseText[] = "excepción";

// Set by the first crash; a second one (maybe on another thread) writes nothing.
std::atomic<bool> gCrashHandled{false};

// Text built in a fixed buffer: what the crash path formats with, since it may not
// allocate or use stdio. Output beyond the capacity is dropped.
class FixedText {
public:
    // The buffer stays the caller's and has to outlive this object. Capacity must be at least 1,
    // as the terminating zero is written at once.
    FixedText(char* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) { buffer_[0] = '\0'; }

    FixedText& Add(std::string_view text)
    {
        for (char c : text)
            AddChar(c);
        return *this;
    }

    // The decimal digits of value, padded on the left with `pad` to `width`.
    FixedText& AddDecimal(std::uint64_t value, int width = 0, char pad = '0')
    {
        // The largest 64-bit value has 20 decimal digits, so the array cannot overflow.
        char digits[20];
        int count = 0;
        // Digits come out last first and are added in reverse below. Testing at the end makes 0
        // give one digit.
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        // Width is a minimum: 7 at width 2 becomes "07", while 123 at width 2 stays "123".
        for (int i = count; i < width; ++i)
            AddChar(pad);
        while (count > 0)
            AddChar(digits[--count]);
        return *this;
    }

    // Lower-case hexadecimal digits, at least `width` of them.
    FixedText& AddHex(std::uint64_t value, int width = 1)
    {
        // Four bits per digit, so 64 bits need at most 16.
        char digits[16];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value & 15];
            value >>= 4;
        } while (value != 0);
        for (int i = count; i < width; ++i)
            AddChar('0');
        while (count > 0)
            AddChar(digits[--count]);
        return *this;
    }

    // Lets one buffer serve line after line, as WriteReport does.
    void Clear()
    {
        length_ = 0;
        buffer_[0] = '\0';
    }

    const char* Data() const { return buffer_; }
    std::size_t Size() const { return length_; }
    std::string_view View() const { return {buffer_, length_}; }

private:
    void AddChar(char c)
    {
        // One byte is kept for the terminating zero, so a capacity of 4 holds three characters and
        // the buffer is a valid C string at every moment.
        if (length_ + 1 >= capacity_)
            return;
        buffer_[length_++] = c;
        buffer_[length_] = '\0';
    }

    char* buffer_;
    std::size_t capacity_;
    std::size_t length_ = 0;
};

std::string_view CauseOf(std::uint32_t code)
{
    for (const CauseText& cause : kCauseTexts) {
        if (cause.code == code)
            return cause.text;
    }
    return kOtherCauseText;
}

std::string_view AccessVerb(platform::MemoryAccess access)
{
    switch (access) {
    case platform::MemoryAccess::kRead:
        return "leer";
    case platform::MemoryAccess::kWrite:
        return "escribir";
    // Any access other than reading or writing is worded as executing.
    default:
        return "ejecutar";
    }
}

// "%04u-%02u-%02u %02u:%02u:%02u"
void AddDateTime(FixedText& text, const platform::LocalDateTime& time)
{
    text.AddDecimal(static_cast<unsigned>(time.year), 4).Add("-").AddDecimal(static_cast<unsigned>(time.month), 2);
    text.Add("-").AddDecimal(static_cast<unsigned>(time.day), 2).Add(" ");
    text.AddDecimal(static_cast<unsigned>(time.hour), 2).Add(":").AddDecimal(static_cast<unsigned>(time.minute), 2);
    text.Add(":").AddDecimal(static_cast<unsigned>(time.second), 2);
}

// "%04u%02u%02u_%02u%02u%02u"
void AddTimeStamp(FixedText& text, const platform::LocalDateTime& time)
{
    text.AddDecimal(static_cast<unsigned>(time.year), 4).AddDecimal(static_cast<unsigned>(time.month), 2);
    text.AddDecimal(static_cast<unsigned>(time.day), 2).Add("_");
    text.AddDecimal(static_cast<unsigned>(time.hour), 2).AddDecimal(static_cast<unsigned>(time.minute), 2);
    text.AddDecimal(static_cast<unsigned>(time.second), 2);
}

void AddReportsPath(FixedText& path, std::string_view name)
{
    const char* folder = CrashViewLogFolder();
    // Before a log folder is known its text is empty, and the current folder is used.
    path.Add(folder[0] != '\0' ? folder : ".").Add("/").Add(name);
}

void WriteText(int file, const FixedText& text)
{
    // Writes the text without its terminating zero.
    platform::WriteUnbufferedFile(file, text.Data(), text.Size());
}

// Called for each recent log line; context points at the file handle. The length is passed on, so
// the line needs no terminating zero.
void WriteRecentLine(const char* line, std::size_t length, void* context)
{
    const int file = *static_cast<const int*>(context);
    platform::WriteUnbufferedFile(file, "  ", 2);
    platform::WriteUnbufferedFile(file, line, length);
    platform::WriteUnbufferedFile(file, "\r\n", 2);
}

// Each line is written as soon as it is built, so a failure in a later part loses only what comes
// after it. The one line buffer is reused, and so is `place`, which has to be added to the line
// before the next address is described.
void WriteReport(int file, const platform::CrashEvent& event, const platform::LocalDateTime& time)
{
    char buffer[kReportLineBytes];
    char place[kCodePlaceBytes];

    FixedText line(buffer, sizeof buffer);
    line.Add("Velk Orvane ").Add(kGameVersionText).Add(": el juego se cerró de golpe\r\n");
    WriteText(file, line);

    line.Clear();
    line.Add("Fecha: ");
    AddDateTime(line, time);
    line.Add("\r\n");
    WriteText(file, line);

    DescribeCodeAddress(event.codeAddress, place, sizeof place);
    line.Clear();
    line.Add("Error: ").Add(CauseOf(event.code)).Add(" (0x").AddHex(event.code, 8).Add(") en ").Add(place).Add("\r\n");
    WriteText(file, line);

    // The address line needs both an access violation and known details; otherwise the access
    // fields are not read.
    if (event.code == platform::kCrashAccessViolation && event.accessKnown) {
        line.Clear();
        line.Add("Al ").Add(AccessVerb(event.access)).Add(" la dirección 0x").AddHex(event.accessAddress).Add("\r\n");
        WriteText(file, line);
    }

    if (event.frameCount > 0) {
        platform::WriteUnbufferedFile(file, "\r\nPila:\r\n", 9);
        // The second test caps the walk at kMaxCrashFrames even if the count is larger.
        for (int i = 0; i < event.frameCount && i < platform::kMaxCrashFrames; ++i) {
            DescribeCodeAddress(event.frames[i], place, sizeof place);
            line.Clear();
            line.Add("  ").AddDecimal(static_cast<unsigned>(i), 2, ' ').Add("  ").Add(place).Add("\r\n");
            WriteText(file, line);
        }
    }

    line.Clear();
    line.Add("\r\nÚltimas líneas del registro:\r\n");
    WriteText(file, line);
    int target = file;
    VisitRecentLogLinesForCrash(&WriteRecentLine, &target);
}

// Runs on the crashing thread inside the signal handler (or the fatal-error path):
// only fixed buffers and plain system calls from here on.
void CrashReportFilter(const platform::CrashEvent& event)
{
    // exchange returns the earlier value, so exactly one thread sees false and goes on. A fault
    // raised while the report is being written also ends here instead of starting over.
    if (gCrashHandled.exchange(true))
        return;
    const platform::LocalDateTime time = platform::CrashLocalTime();

    char stampBuffer[32];
    FixedText stamp(stampBuffer, sizeof stampBuffer);
    AddTimeStamp(stamp, time);

    char nameBuffer[64];
    FixedText reportName(nameBuffer, sizeof nameBuffer);
    reportName.Add("fallo_").Add(stamp.View()).Add(".txt");

    char pathBuffer[kPathBytes];
    FixedText reportPath(pathBuffer, sizeof pathBuffer);
    AddReportsPath(reportPath, reportName.View());
    const int report = platform::OpenUnbufferedFile(reportPath.Data());
    // Report, notice and log line are each tried on their own, so one file that will not open does
    // not hold back the next.
    if (report != platform::kNoUnbufferedFile) {
        WriteReport(report, event, time);
        platform::CloseUnbufferedFile(report);
    }

    // Takes over pathBuffer, so reportPath must not be used from here on.
    FixedText noticePath(pathBuffer, sizeof pathBuffer);
    AddReportsPath(noticePath, kNoticeFileName);
    const int notice = platform::OpenUnbufferedFile(noticePath.Data());
    if (notice != platform::kNoUnbufferedFile) {
        WriteText(notice, reportName);
        platform::CloseUnbufferedFile(notice);
    }

    // The log belongs to the logger: it is written to if open and is not closed here.
    const int log = CrashViewLogFile();
    if (log != platform::kNoUnbufferedFile) {
        char lineBuffer[256];
        FixedText line(lineBuffer, sizeof lineBuffer);
        line.Add("[");
        AddDateTime(line, time);
        line.Add("] EL JUEGO SE CERRÓ DE GOLPE: informe ").Add(reportName.View()).Add("\r\n");
        WriteText(log, line);
    }
}

[[noreturn]] void HandleTerminate()
{
    // An exception nobody caught ends here as well as a direct call of terminate, which is
    // the program's own fatal error.
    if (!std::current_exception())
        RaiseFatalError();
    // Reached only with an exception in flight, because RaiseFatalError does not return.
    platform::EndProcessWithCrash(platform::kCrashUncaughtException);
}

}  // namespace

void InstallCrashHandlers()
{
    platform::InstallCrashSignals(&CrashReportFilter);
    std::set_terminate(&HandleTerminate);
}

void RaiseFatalError()
{
    platform::EndProcessWithCrash(platform::kCrashFatalError);
}

std::string TakeLastCrashNotice()
{
    const std::string logFolder = GetLogFolder();
    const std::string folder = logFolder.empty() ? std::string(".") : logFolder;
    const std::string noticePath = JoinPath(folder, kNoticeFileName);
    std::string name;
    {
        // The inner block closes the stream before the file is removed, since Windows can refuse
        // to delete an open file.
        std::ifstream notice(noticePath, std::ios::binary);
        if (!notice)
            return {};
        name.resize(kNoticeReadBytes);
        notice.read(name.data(), static_cast<std::streamsize>(name.size()));
        // Cuts the name to the bytes really read: a 25-byte notice leaves 25 characters, not 199.
        name.resize(static_cast<std::size_t>(notice.gcount()));
    }
    std::error_code ignored;
    // The error code overload does not throw on failure; a notice that could not be deleted is
    // found again next time.
    std::filesystem::remove(noticePath, ignored);
    return JoinPath(folder, name);
}

std::size_t DescribeCodeAddress(std::uintptr_t address, char* out, std::size_t capacity)
{
    // With no room even for the terminating zero, out is left untouched.
    if (capacity == 0)
        return 0;
    FixedText text(out, capacity);
    platform::CodeModule module;
    if (platform::FindCodeModule(address, module))
        text.Add(module.fileName).Add("+0x").AddHex(module.offset);
    else
        text.Add("0x").AddHex(address);
    // The length after any cut, so it matches what out holds.
    return text.Size();
}
