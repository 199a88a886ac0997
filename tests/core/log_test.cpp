/*
 * Checks the log's file and its in-memory list of recent lines: line format, rotation of older
 * files, length and size limits, threads, console echo and repair of bad UTF-8. Each test makes a
 * temporary folder, runs the logging calls in a child process, then reads the files left behind.
 * File lines end in CR LF, while the recent lines are saved with a bare LF, so each is split with
 * its own separator.
 */
#include "core/log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/system_info.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/text_match.h"

namespace {

using testing_support::MatchesDigitPattern;
using testing_support::ReadBytes;
using testing_support::RunInChild;
using testing_support::TempFolder;

// The log is process-wide, so every case runs in a fresh child process. The child
// leaves what it saw in files; the parent checks them.
void RunLogChild(const std::function<void()>& body)
{
    // A body that returns gives exit code 0, so a crash or an early exit with another code fails
    // here. The ASSERT_ leaves only this helper, and the test goes on to its file checks.
    const auto outcome = RunInChild([&] {
        body();
        return 0;
    });
    ASSERT_TRUE(outcome.exited);
    ASSERT_EQ(outcome.exitCode, 0);
}

void SaveRecentLines(const std::string& path)
{
    // Binary mode keeps the platform from turning LF into CR LF, which would leave a CR on each
    // line after the split.
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : GetRecentLogLines())
        out << line << '\n';
}

std::vector<std::string> SplitLines(const std::string& text, const std::string& separator)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A separator at the very end adds no empty line, while an empty line in the middle is kept:
    // "a\r\n\r\nb\r\n" gives "a", "" and "b". The separator must not be empty, or the search would
    // stop advancing.
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size())
        lines.push_back(text.substr(start, end - start));
    // Text after the last separator still counts as a line, so the split alone doesn't prove that
    // a file ends with a line break.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// The text of a "[HH:MM:SS] text" line, or "<bad>" when the prefix is wrong.
std::string TextOfLine(const std::string& line)
{
    // Each # stands for one digit. The prefix is 11 bytes long, and the size check keeps a shorter
    // line from being compared or cut.
    constexpr std::string_view kPrefix = "[##:##:##] ";
    if (line.size() < kPrefix.size() || !MatchesDigitPattern(std::string_view(line).substr(0, kPrefix.size()), kPrefix))
        return "<bad>";
    return line.substr(kPrefix.size());
}

TEST(Log, HeaderAndLineFormat)
{
    TempFolder temp;
    const std::string folder = temp.File("informes");
    RunLogChild([&] {
        OpenLog(folder);
        LogPrintf("mundo %s cargado: %d columnas, %.2f s", "Prado", 42, 1.5);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the child exits.
        std::ofstream(temp.File("folder.txt"), std::ios::binary) << GetLogFolder();
    });

    EXPECT_EQ(ReadBytes(temp.File("folder.txt")), folder);
    const std::string log = ReadBytes(folder + "/registro.txt");
    const std::vector<std::string> lines = SplitLines(log, "\r\n");
    ASSERT_EQ(lines.size(), 2u) << log;
    // "Velk Orvane <version> · <date time> · <n> núcleos · <m> MB de RAM"
    const std::string start = "Velk Orvane Alfa 0.2.5.2 · ";
    // rfind with position 0 tests for a prefix. ASSERT_ is needed because the substr below assumes
    // that the prefix is there.
    ASSERT_EQ(lines[0].rfind(start, 0), 0u) << lines[0];
    const std::string rest = lines[0].substr(start.size());
    // The date and time take 19 characters, so something must follow them.
    ASSERT_GT(rest.size(), 19u);
    EXPECT_TRUE(MatchesDigitPattern(rest.substr(0, 19), "####-##-## ##:##:##")) << rest;
    // The expected counts come from the same platform calls; shifting right by 20 turns bytes into
    // units of 1,048,576.
    const std::string counts = std::to_string(platform::LogicalProcessorCount()) + " núcleos · " +
                               std::to_string(platform::PhysicalMemoryBytes() >> 20) + " MB de RAM";
    EXPECT_EQ(rest.substr(19), " · " + counts);
    // A failed memory query giving 0 on both sides would pass the comparison above, so zero is
    // ruled out separately.
    EXPECT_GT(platform::PhysicalMemoryBytes() >> 20, 0u);
    EXPECT_EQ(TextOfLine(lines[1]), "mundo Prado cargado: 42 columnas, 1.50 s");
    // Checked on the raw text because SplitLines also accepts a last line without its ending.
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
}

TEST(Log, SixStartsKeepTheFiveNewestLogs)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    RunLogChild([&] {
        // Each OpenLog counts as a new start even within one process, and moves the existing logs
        // one name along.
        for (int run = 1; run <= 6; ++run) {
            OpenLog(folder);
            LogPrintf("ejecución %d", run);
        }
    });

    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    const std::set<std::string> expected = {"registro.txt", "registro_anterior.txt", "registro_anterior_2.txt",
                                            "registro_anterior_3.txt", "registro_anterior_4.txt"};
    // Comparing the whole set also catches a sixth log or a stray file, so nothing else may be
    // written to this folder.
    EXPECT_EQ(names, expected);

    struct Case {
        const char* file;
        int run;
    };
    // Run 6 is the current log and each older name steps back one run, down to run 2; run 1 has
    // been dropped.
    for (const Case c : {Case{"registro.txt", 6}, Case{"registro_anterior.txt", 5}, Case{"registro_anterior_2.txt", 4},
                         Case{"registro_anterior_3.txt", 3}, Case{"registro_anterior_4.txt", 2}}) {
        const std::vector<std::string> lines = SplitLines(ReadBytes(folder + "/" + c.file), "\r\n");
        ASSERT_EQ(lines.size(), 2u) << c.file;
        EXPECT_EQ(lines[0].rfind("Velk Orvane ", 0), 0u) << c.file;
        EXPECT_EQ(TextOfLine(lines[1]), "ejecución " + std::to_string(c.run)) << c.file;
    }
}

TEST(Log, LongMessageIsCutTo1023Bytes)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    RunLogChild([&] {
        OpenLog(folder);
        const std::string message(2000, 'x');
        LogPrintf("%s", message.c_str());
        SaveRecentLines(temp.File("recent.txt"));
    });

    const std::vector<std::string> lines = SplitLines(ReadBytes(folder + "/registro.txt"), "\r\n");
    ASSERT_EQ(lines.size(), 2u);
    // The limit covers the message alone: with its 11-byte prefix the line is 1,034 bytes long.
    // The copy in memory is cut in the same way.
    EXPECT_EQ(TextOfLine(lines[1]), std::string(1023, 'x'));
    const std::vector<std::string> recent = SplitLines(ReadBytes(temp.File("recent.txt")), "\n");
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.back(), lines[1]);
}

TEST(Log, RecentLinesKeepTheLast200)
{
    TempFolder temp;
    RunLogChild([&] {
        // No log is opened here: the recent lines are collected without a file.
        for (int i = 1; i <= 250; ++i)
            LogPrintf("línea %d", i);
        SaveRecentLines(temp.File("recent.txt"));
    });

    const std::vector<std::string> recent = SplitLines(ReadBytes(temp.File("recent.txt")), "\n");
    ASSERT_EQ(recent.size(), 200u);
    // Of 250 lines the first 50 are pushed out, so index 0 holds number 51 and index 199 holds
    // number 250.
    for (std::size_t i = 0; i < recent.size(); ++i)
        ASSERT_EQ(TextOfLine(recent[i]), "línea " + std::to_string(51 + i));
}

TEST(Log, LineBeforeOpenIsOnlyInMemory)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    RunLogChild([&] {
        // Printed before OpenLog, so this line has no file to go to and is not written there
        // later.
        LogPrintf("antes de abrir");
        OpenLog(folder);
        LogPrintf("después de abrir");
        SaveRecentLines(temp.File("recent.txt"));
    });

    const std::string log = ReadBytes(folder + "/registro.txt");
    EXPECT_EQ(log.find("antes de abrir"), std::string::npos);
    EXPECT_NE(log.find("después de abrir\r\n"), std::string::npos);
    const std::vector<std::string> recent = SplitLines(ReadBytes(temp.File("recent.txt")), "\n");
    ASSERT_GE(recent.size(), 2u);
    // The two messages are neighbours in memory: the header written by OpenLog to the file doesn't
    // come between them.
    EXPECT_EQ(TextOfLine(recent[recent.size() - 2]), "antes de abrir");
    EXPECT_EQ(TextOfLine(recent.back()), "después de abrir");
}

TEST(Log, FolderThatCannotBeCreatedKeepsLoggingInMemory)
{
    TempFolder temp;
    // A plain file takes the place of the parent folder, so creating a folder below it has to
    // fail.
    ASSERT_TRUE(testing_support::WriteBytes(temp.File("ocupado"), "un archivo, no una carpeta"));
    const std::string folder = temp.File("ocupado") + "/informes";
    RunLogChild([&] {
        OpenLog(folder);
        LogPrintf("sin archivo");
        SaveRecentLines(temp.File("recent.txt"));
    });

    EXPECT_FALSE(std::filesystem::exists(folder));
    const std::vector<std::string> recent = SplitLines(ReadBytes(temp.File("recent.txt")), "\n");
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(TextOfLine(recent.back()), "sin archivo");
}

TEST(Log, TwoThreadsWriteWholeLines)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    constexpr int kLinesPerThread = 300;
    // At 500 bytes each text stays under the 1,023-byte cut, so a mismatch later means mixed lines
    // and not a shortened one.
    const std::string first(500, 'a');
    const std::string second(500, 'b');
    RunLogChild([&] {
        OpenLog(folder);
        auto writer = [](const std::string& text) {
            for (int i = 0; i < kLinesPerThread; ++i)
                LogPrintf("%s", text.c_str());
        };
        std::thread one(writer, first);
        std::thread two(writer, second);
        one.join();
        two.join();
        // Saved after both joins, so the list is final and can be compared with the end of the
        // file.
        SaveRecentLines(temp.File("recent.txt"));
    });

    std::vector<std::string> lines = SplitLines(ReadBytes(folder + "/registro.txt"), "\r\n");
    // One header and 2 × 300 messages make 601 lines.
    ASSERT_EQ(lines.size(), 1u + 2 * kLinesPerThread);
    lines.erase(lines.begin());  // the header
    int firstCount = 0;
    int secondCount = 0;
    for (const std::string& line : lines) {
        const std::string text = TextOfLine(line);
        // The comparison yields 0 or 1. A line with text from both threads matches neither and
        // leaves a count short.
        firstCount += text == first;
        secondCount += text == second;
    }
    EXPECT_EQ(firstCount, kLinesPerThread);
    EXPECT_EQ(secondCount, kLinesPerThread);

    // The memory copy holds the same lines in the file's order.
    const std::vector<std::string> recent = SplitLines(ReadBytes(temp.File("recent.txt")), "\n");
    ASSERT_EQ(recent.size(), 200u);
    // Whole lines are compared, time prefix included, so both copies must receive each line in the
    // same order.
    EXPECT_TRUE(std::equal(recent.begin(), recent.end(), lines.end() - 200));
}

TEST(Log, ConsoleEchoUsesASingleLineFeed)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    const std::string console = temp.File("consola.txt");
    RunLogChild([&] {
        // Redirected before the first log call so that the file catches the echo from the start.
        // Exit code 3 makes RunLogChild fail if the redirection didn't work.
        if (!std::freopen(console.c_str(), "wb", stdout))
            std::_Exit(3);
        // Echo is turned on before OpenLog, so the exact match below also shows that the header
        // isn't echoed.
        SetLogConsoleEcho(true);
        OpenLog(folder);
        LogPrintf("servidor listo en el puerto %d", 27015);
        SetLogConsoleEcho(false);
        LogPrintf("solo en el archivo");
    });

    const std::string shown = ReadBytes(console);
    ASSERT_TRUE(MatchesDigitPattern(shown, "[##:##:##] servidor listo en el puerto 27015\n")) << shown;
    const std::string log = ReadBytes(folder + "/registro.txt");
    // Without its LF, the echoed line must appear in the file with the same time and a CR LF
    // ending.
    EXPECT_NE(log.find(shown.substr(0, shown.size() - 1) + "\r\n"), std::string::npos);
    EXPECT_NE(log.find("] solo en el archivo\r\n"), std::string::npos);
}

TEST(Log, AFloodRollsTheLogOverAsAStartWouldAndNoFileOutgrowsTheCap)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    constexpr std::uint64_t kCap = 4096;
    const std::string text(90, 'y');  // 90 + 11 + 2 = 103 bytes a line
    RunLogChild([&] {
        OpenLog(folder, kCap);
        for (int i = 0; i < 200; ++i) LogPrintf("%03d %s", i, text.c_str());
    });

    // 200 lines of 107 bytes make about five full logs: the four older ones are kept beside.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
        // A log may pass the cap by at most one line, 4,203 bytes here. With the header, no more
        // than 38 lines fit in that, so 200 lines need at least six logs and the oldest is
        // dropped.
        EXPECT_LE(std::filesystem::file_size(entry.path()), kCap + 107) << entry.path();
    }
    const std::set<std::string> expected = {"registro.txt", "registro_anterior.txt", "registro_anterior_2.txt",
                                            "registro_anterior_3.txt", "registro_anterior_4.txt"};
    EXPECT_EQ(names, expected);
    // Each log starts with its header, and the newest ends with the last line.
    for (const std::string& name : expected)
        EXPECT_EQ(ReadBytes(folder + "/" + name).rfind("Velk Orvane ", 0), 0u) << name;
    const std::vector<std::string> last = SplitLines(ReadBytes(folder + "/registro.txt"), "\r\n");
    ASSERT_GE(last.size(), 2u);
    EXPECT_EQ(TextOfLine(last.back()), "199 " + text);
    const std::vector<std::string> before = SplitLines(ReadBytes(folder + "/registro_anterior.txt"), "\r\n");
    // Element 0 of the newest log is its header, so its first numbered line is element 1; it must
    // directly follow the last number of the log before.
    EXPECT_EQ(std::stoi(TextOfLine(before.back()).substr(0, 3)) + 1, std::stoi(TextOfLine(last[1]).substr(0, 3)))
        << "no line is lost at the roll";
}

TEST(Log, APeersBrokenTextIsWrittenAsValidUtf8)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    RunLogChild([&] {
        OpenLog(folder);
        // 0xE9 opens a three-byte character, but a plain ">" follows it; 0xFF and 0xFE can't occur
        // in UTF-8 at all.
        LogPrintf("Chat: <%s> %s", "Ana\xE9", "hola \xFF\xFE se\xC3\xB1or");
        // A cut at 1,023 bytes that would fall inside a character takes the whole character.
        LogPrintf("%s%s", std::string(1022, 'x').c_str(), "\xC3\xB1");
        SaveRecentLines(temp.File("recent.txt"));
    });

    const std::vector<std::string> lines = SplitLines(ReadBytes(folder + "/registro.txt"), "\r\n");
    ASSERT_EQ(lines.size(), 3u);
    // Each of the three bad bytes becomes one U+FFFD, written EF BF BD, while the valid C3 B1
    // stays as it is.
    EXPECT_EQ(TextOfLine(lines[1]), "Chat: <Ana\xEF\xBF\xBD> hola \xEF\xBF\xBD\xEF\xBF\xBD se\xC3\xB1or");
    // The message has 1,022 + 2 = 1,024 bytes. Keeping 1,023 would leave a lone C3, so the text
    // ends at 1,022.
    EXPECT_EQ(TextOfLine(lines[2]), std::string(1022, 'x'));
    const std::vector<std::string> recent = SplitLines(ReadBytes(temp.File("recent.txt")), "\n");
    ASSERT_GE(recent.size(), 2u);
    // The memory copy holds the repaired text too, not the raw bytes.
    EXPECT_EQ(recent[recent.size() - 2], lines[1]);
}

}  // namespace

