/*
 * Writes ZIP archives and DEFLATE bits by hand for the tests, and runs outside programs for them.
 * MakeArchive builds the local headers and the central directory side by side and joins them at
 * the end, taking each declared value from the entry or, where none is given, from its payload.
 * BitWriter gathers bits into bytes, and FixedSymbol and CanonicalCodes supply the Huffman codes
 * to send through it. RunTool and ToolExists stand apart: they start a program and look one up on
 * PATH.
 */
#include "hand_made_zip.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "mods/zip/crc32.h"

namespace zip_testing {
namespace {

void Put16(std::string& out, std::uint32_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// Low half first, as in all ZIP fields: 0x04034b50 comes out as the bytes 50 4b 03 04, which begin
// with "PK".
void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

std::string MakeArchive(const std::vector<HandMadeEntry>& entries, std::string_view trailing,
                        std::optional<std::uint16_t> declaredCount)
{
    std::string archive;
    std::string directory;
    for (const HandMadeEntry& entry : entries) {
        // The defaults describe the payload as stored. For a compressed payload the caller has to
        // give the CRC and the uncompressed size of the original data if the headers are to be
        // true.
        const std::uint32_t crc = entry.crc.value_or(mods::Crc32(entry.payload));
        const std::uint32_t compressed = entry.compressedSize.value_or(static_cast<std::uint32_t>(entry.payload.size()));
        const std::uint32_t uncompressed =
            entry.uncompressedSize.value_or(static_cast<std::uint32_t>(entry.payload.size()));
        // Taken before the local header is appended, so it is where that header starts: 0 for the
        // first entry.
        const auto offset = entry.localHeaderOffset.value_or(static_cast<std::uint32_t>(archive.size()));

        Put32(archive, 0x04034b50);
        Put16(archive, 20);
        Put16(archive, entry.flags);
        Put16(archive, entry.method);
        Put32(archive, 0);  // time and date
        Put32(archive, crc);
        Put32(archive, compressed);
        Put32(archive, uncompressed);
        Put16(archive, static_cast<std::uint32_t>(entry.name.size()));
        Put16(archive, 0);
        archive += entry.name;
        archive += entry.payload;

        // The central header repeats the values of the local one, so an override appears in both.
        // Only the offset is found here alone.
        Put32(directory, 0x02014b50);
        Put16(directory, 20);
        Put16(directory, 20);
        Put16(directory, entry.flags);
        Put16(directory, entry.method);
        Put32(directory, 0);
        Put32(directory, crc);
        Put32(directory, compressed);
        Put32(directory, uncompressed);
        Put16(directory, static_cast<std::uint32_t>(entry.name.size()));
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put32(directory, 0);
        Put32(directory, offset);
        directory += entry.name;
    }
    // Must be read before the directory is appended, while the archive's size is still the
    // directory's start.
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    const std::uint16_t count = declaredCount.value_or(static_cast<std::uint16_t>(entries.size()));
    Put32(archive, 0x06054b50);
    Put16(archive, 0);
    Put16(archive, 0);
    // The count goes in twice, for this disk and for the whole archive, and `declaredCount`
    // changes both.
    Put16(archive, count);
    Put16(archive, count);
    Put32(archive, static_cast<std::uint32_t>(directory.size()));
    Put32(archive, directoryOffset);
    Put16(archive, 0);
    archive += trailing;
    return archive;
}

// Fills each byte from its lowest bit up. Bits(1, 1) and then Bits(1, 2) send 1, 1, 0, so
// `pending_` is 3; the byte is stored once it has eight bits.
void BitWriter::Bits(std::uint32_t value, int count)
{
    for (int bit = 0; bit < count; ++bit) {
        pending_ |= ((value >> bit) & 1u) << pendingBits_;
        if (++pendingBits_ == 8) {
            bytes_.push_back(static_cast<char>(pending_));
            pending_ = 0;
            pendingBits_ = 0;
        }
    }
}

// Sends the bits one by one from the top: Code(1, 5) gives 0, 0, 0, 0, 1, where Bits(1, 5) would
// give 1, 0, 0, 0, 0.
void BitWriter::Code(std::uint32_t code, int length)
{
    for (int bit = length - 1; bit >= 0; --bit)
        Bits((code >> bit) & 1u, 1);
}

void BitWriter::Align()
{
    // On a byte boundary nothing is written; without the test, 8 - 0 would add a whole zero byte.
    if (pendingBits_ > 0)
        Bits(0, 8 - pendingBits_);
}

void BitWriter::Byte(std::uint8_t value) { Bits(value, 8); }

std::string BitWriter::Finish()
{
    Align();
    return bytes_;
}

// Four ranges with codes of 8, 9, 7 and 8 bits: 'a' (97) is 0x91 in 8 bits, 256 is seven zeros,
// 285 is 0xC5 in 8 bits. Symbols 286 and 287 get a code too, which lets a test send them.
void FixedSymbol(BitWriter& bits, int symbol)
{
    if (symbol < 144)
        bits.Code(0x30 + symbol, 8);
    else if (symbol < 256)
        bits.Code(0x190 + (symbol - 144), 9);
    else if (symbol < 280)
        bits.Code(symbol - 256, 7);
    else
        bits.Code(0xC0 + (symbol - 280), 8);
}

// Counts the codes of each length, works out the first code of each length, then hands them out in
// symbol order. Lengths {2, 1, 3, 3} give first codes 0, 2 and 6, and so the codes 2, 0, 6 and 7.
// Lengths must lie between 0 and 15.
std::vector<std::uint32_t> CanonicalCodes(const std::vector<int>& lengths)
{
    std::vector<int> counts(16, 0);
    // Unused symbols are left out so that `counts[0]` stays 0; the first step below adds it in.
    for (int length : lengths)
        if (length > 0)
            ++counts[length];
    std::vector<std::uint32_t> next(16, 0);
    std::uint32_t code = 0;
    for (int length = 1; length < 16; ++length) {
        code = (code + counts[length - 1]) << 1;
        next[length] = code;
    }
    std::vector<std::uint32_t> codes(lengths.size(), 0);
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol)
        if (lengths[symbol] > 0)
            codes[symbol] = next[lengths[symbol]]++;
    return codes;
}

// `exitCode` stays -1 when no program was started or when it was ended by a signal.
ToolRun RunTool(const std::string& folder, const std::vector<std::string>& arguments)
{
    ToolRun run;
    int pipeEnds[2];
    if (arguments.empty() || pipe(pipeEnds) != 0)
        return run;
    const pid_t child = fork();
    if (child == 0) {
        const int input = open("/dev/null", O_RDONLY);
        dup2(input, 0);
        dup2(pipeEnds[1], 1);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        // _exit leaves at once, without running the test process's exit handlers or flushing its
        // copied buffers a second time. 126 and 127 set a bad folder and a failed start apart.
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    // The parent's copy of the write end has to go, or read would never see the end of the output.
    close(pipeEnds[1]);
    if (child < 0) {
        close(pipeEnds[0]);
        return run;
    }
    char buffer[65536];
    // Reads to the end before waiting: a child with more output than the pipe holds would block,
    // and waiting for it first would never finish.
    for (;;) {
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        run.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

bool ToolExists(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        // At the last folder `colon` is npos, and substr then takes all that is left.
        const std::string candidate = std::string(folders.substr(0, colon)) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
        if (colon == std::string_view::npos)
            break;
        folders.remove_prefix(colon + 1);
    }
    return false;
}

}  // namespace zip_testing
