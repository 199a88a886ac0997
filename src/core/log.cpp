#include "core/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "core/file_read.h"
#include "core/game_version.h"
#include "core/log_crash_view.h"
#include "core/text_encoding.h"
#include "platform/file_system.h"
#include "platform/system_info.h"
#include "platform/unbuffered_file.h"

namespace {

constexpr std::size_t kMessageBufferBytes = 1024;  // the text keeps at most 1,023 bytes
constexpr std::size_t kTimePrefixBytes = 11;       // "[HH:MM:SS] "
constexpr std::size_t kMaxLineBytes = kTimePrefixBytes + kMessageBufferBytes - 1;
constexpr std::size_t kRecentLineCount = 200;
constexpr std::size_t kCrashFolderBytes = 4096;
constexpr int kBytesToMegabytesShift = 20;

constexpr char kLogFileName[] = "registro.txt";
constexpr char kPreviousLogFileName[] = "registro_anterior.txt";
constexpr int kOldestKeptLog = 4;

struct RecentLine {
    std::size_t length = 0;
    char text[kMaxLineBytes] = {};
};

// Everything the log keeps. It is constant-initialised and never destroyed, so lines
// logged by threads still running while the process exits stay safe, and the crash
// report can read it from a signal handler without waiting for the mutex.
struct LogState {
    std::mutex mutex;
    std::atomic<int> file{platform::kNoUnbufferedFile};
    std::uint64_t fileBytes = 0;  // what registro.txt holds
    std::uint64_t capBytes = kLogFileCapBytes;
    bool consoleEcho = false;
    char folder[kCrashFolderBytes] = {};  // "" until OpenLog; a longer folder is kept only in folderText
    RecentLine recent[kRecentLineCount];  // a ring: `first` is the oldest of `count` lines
    std::atomic<std::size_t> first{0};
    std::atomic<std::size_t> count{0};
};

constinit LogState gLog;

// The folder as given, however long; allocated once and never freed, like the rest of the log.
std::string& FolderText()
{
    static std::string* text = new std::string();
    return *text;
}

std::string OlderLogName(int age)
{
    return age == 1 ? std::string(kPreviousLogFileName) : "registro_anterior_" + std::to_string(age) + ".txt";
}

// Moves the older logs up one place; the oldest kept one is overwritten and missing ones are skipped.
void RotateLogs(const std::string& folder)
{
    std::error_code ignored;
    for (int age = kOldestKeptLog - 1; age >= 1; --age)
        std::filesystem::rename(JoinPath(folder, OlderLogName(age)), JoinPath(folder, OlderLogName(age + 1)), ignored);
    std::filesystem::rename(JoinPath(folder, kLogFileName), JoinPath(folder, OlderLogName(1)), ignored);
}

// The header's length, or 0 when it could not be written.
std::uint64_t WriteHeader(int file)
{
    const platform::LocalDateTime now = platform::LocalDateTimeNow();
    char header[256];
    const int length = std::snprintf(
        header, sizeof header, "Velk Orvane %.*s · %04u-%02u-%02u %02u:%02u:%02u · %lu núcleos · %llu MB de RAM\r\n",
        static_cast<int>(kGameVersionText.size()), kGameVersionText.data(), static_cast<unsigned>(now.year),
        static_cast<unsigned>(now.month), static_cast<unsigned>(now.day), static_cast<unsigned>(now.hour),
        static_cast<unsigned>(now.minute), static_cast<unsigned>(now.second),
        static_cast<unsigned long>(platform::LogicalProcessorCount()),
        static_cast<unsigned long long>(platform::PhysicalMemoryBytes() >> kBytesToMegabytesShift));
    if (length <= 0)
        return 0;
    platform::WriteUnbufferedFile(file, header, std::strlen(header));
    return std::strlen(header);
}

// Rotates the logs and opens a fresh registro.txt with its header; the caller holds the mutex.
void StartLogFile(const std::string& folder)
{
    platform::CloseUnbufferedFile(gLog.file.exchange(platform::kNoUnbufferedFile));
    RotateLogs(folder);
    gLog.fileBytes = 0;
    const int file = platform::OpenUnbufferedFile(JoinPath(folder, kLogFileName).c_str());
    if (file == platform::kNoUnbufferedFile)
        return;
    gLog.fileBytes = WriteHeader(file);
    gLog.file.store(file);
}

// Text that is no valid UTF-8, mended and cut again to the longest whole characters that fit.
std::string MendedText(const char* text)
{
    std::string mended = ValidUtf8(text);
    while (mended.size() > kMessageBufferBytes - 1)
        DropLastUtf8Character(mended);
    return mended;
}

bool HoldsHighBytes(const char* text)
{
    for (; *text != '\0'; ++text)
        if (static_cast<unsigned char>(*text) >= 0x80)
            return true;
    return false;
}

void AppendRecentLine(const char* line, std::size_t length)
{
    const std::size_t first = gLog.first.load();
    const std::size_t count = gLog.count.load();
    const std::size_t slot = (first + count) % kRecentLineCount;
    std::memcpy(gLog.recent[slot].text, line, length);
    gLog.recent[slot].length = length;
    if (count < kRecentLineCount)
        gLog.count.store(count + 1);
    else
        gLog.first.store((first + 1) % kRecentLineCount);
}

}  // namespace

void OpenLog(const std::string& folder, std::uint64_t capBytes)
{
    std::lock_guard<std::mutex> lock(gLog.mutex);
    FolderText() = folder;
    if (folder.size() < kCrashFolderBytes) {
        std::memcpy(gLog.folder, folder.c_str(), folder.size() + 1);
    } else {
        gLog.folder[0] = '\0';
    }

    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    // A second open (tests, a restart of the log) lets the earlier file go first.
    gLog.capBytes = capBytes;
    StartLogFile(folder);
}

void LogPrintf(const char* format, ...)
{
    char text[kMessageBufferBytes];
    va_list arguments;
    va_start(arguments, format);
    const int formatted = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (formatted < 0)
        text[0] = '\0';
    std::string mended;
    const char* body = text;
    if (HoldsHighBytes(text)) {
        mended = MendedText(text);
        body = mended.c_str();
    }
    const std::size_t textLength = std::strlen(body);

    // The line and room for the CR LF of the file.
    char line[kMaxLineBytes + 2];

    std::lock_guard<std::mutex> lock(gLog.mutex);
    const platform::LocalDateTime now = platform::LocalDateTimeNow();
    std::snprintf(line, kTimePrefixBytes + 1, "[%02u:%02u:%02u] ", static_cast<unsigned>(now.hour) % 100u,
                  static_cast<unsigned>(now.minute) % 100u, static_cast<unsigned>(now.second) % 100u);
    std::memcpy(line + kTimePrefixBytes, body, textLength);
    const std::size_t lineLength = kTimePrefixBytes + textLength;

    AppendRecentLine(line, lineLength);

    const int file = gLog.file.load();
    if (file != platform::kNoUnbufferedFile) {
        line[lineLength] = '\r';
        line[lineLength + 1] = '\n';
        platform::WriteUnbufferedFile(file, line, lineLength + 2);
        gLog.fileBytes += lineLength + 2;
        if (gLog.fileBytes > gLog.capBytes)
            StartLogFile(FolderText());
    }
    if (gLog.consoleEcho) {
        line[lineLength] = '\n';
        std::fwrite(line, 1, lineLength + 1, stdout);
        std::fflush(stdout);
    }
}

std::string GetLogFolder()
{
    std::lock_guard<std::mutex> lock(gLog.mutex);
    return FolderText();
}

std::vector<std::string> GetRecentLogLines()
{
    std::lock_guard<std::mutex> lock(gLog.mutex);
    std::vector<std::string> lines;
    const std::size_t first = gLog.first.load();
    const std::size_t count = gLog.count.load();
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const RecentLine& line = gLog.recent[(first + i) % kRecentLineCount];
        lines.emplace_back(line.text, line.length);
    }
    return lines;
}

void SetLogConsoleEcho(bool enabled)
{
    std::lock_guard<std::mutex> lock(gLog.mutex);
    gLog.consoleEcho = enabled;
}

const char* CrashViewLogFolder()
{
    return gLog.folder;
}

int CrashViewLogFile()
{
    return gLog.file.load();
}

void VisitRecentLogLinesForCrash(RecentLineVisitor visit, void* context)
{
    const std::size_t first = gLog.first.load();
    const std::size_t count = gLog.count.load();
    for (std::size_t i = 0; i < count && i < kRecentLineCount; ++i) {
        const RecentLine& line = gLog.recent[(first + i) % kRecentLineCount];
        visit(line.text, line.length < kMaxLineBytes ? line.length : kMaxLineBytes, context);
    }
}
