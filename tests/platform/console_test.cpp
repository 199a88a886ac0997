/*
 * Checks how standard input is split into lines under a byte cap. The input goes into a file, a
 * child process reads it as its standard input and writes the results to a second file, and the
 * parent compares those.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

// Reads the lines of `input` with the byte cap in a child whose standard input is that text.
// With `markEnd`, a line read once the input has ended gets a "*" after it.
std::vector<std::string> ReadLines(const std::string& input, std::size_t maxBytes, int count, bool markEnd = false)
{
    testing_support::TempFolder folder;
    const std::string inputPath = folder.File("entrada.txt");
    const std::string outputPath = folder.File("salida.txt");
    testing_support::WriteBytes(inputPath, input);
    testing_support::RunInChild([&] {
        if (std::freopen(inputPath.c_str(), "r", stdin) == nullptr)
            return 1;
        std::FILE* out = std::fopen(outputPath.c_str(), "w");
        for (int i = 0; i < count; ++i) {
            // The read comes first because the end mark describes the state it leaves behind. The
            // brackets keep empty lines and trailing spaces visible.
            const std::string line = platform::ReadStandardInputLine(maxBytes);
            std::fprintf(out, "[%s]%s\n", line.c_str(), markEnd && platform::StandardInputEnded() ? "*" : "");
        }
        std::fclose(out);
        return 0;
    });
    std::vector<std::string> lines;
    std::string text = testing_support::ReadBytes(outputPath);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        // The child ends each record with a newline, so the search succeeds and start moves
        // forward.
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

TEST(ReadStandardInputLine, LinesLoseTheirEndsAndLongOnesAreCutWholeCharacters)
{
    // With a cap of 6, the rest of a long line is dropped, not returned by the next read. In UTF-8
    // "abcdeñ" takes 7 bytes, so the cut goes before the ñ.
    const std::vector<std::string> lines = ReadLines("orden uno\r\ndos\nabcdeñ\nabcdef\nfin", 6, 6);
    const std::vector<std::string> expected = {"[orden ]", "[dos]", "[abcde]", "[abcdef]", "[fin]", "[]"};
    EXPECT_EQ(lines, expected);
}

TEST(ReadStandardInputLine, AnEmptyLineIsNotTheEndOfTheInput)
{
    // "b" has no newline, so reading it already meets the end.
    const std::vector<std::string> lines = ReadLines("a\n\nb", 16, 4, true);
    const std::vector<std::string> expected = {"[a]", "[]", "[b]*", "[]*"};
    EXPECT_EQ(lines, expected);
}

}  // namespace
