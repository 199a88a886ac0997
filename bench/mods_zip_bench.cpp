// The pack manager's zip work: DEFLATE decoding and CRC-32, in bytes of output per second (a
// 128 MiB archive must import in about two seconds), and taking in an archive of 19,990 empty
// files dropped into mis_mods, as the Mods screen does when it opens (aim: under 2 s).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "mods/mod_paths.h"
#include "core/file_write.h"
#include "mods/zip/crc32.h"
#include "mods/zip/inflate.h"
#include "mods/zip/zip_writer.h"
#include "mods/zip_import.h"

namespace {

constexpr std::size_t kSampleBytes = 32u << 20;

// JSON much like a pack's: repeated keys, varying numbers and names.
std::string PackLikeText(std::size_t bytes)
{
    std::string text;
    std::uint32_t seed = 7;
    while (text.size() < bytes) {
        // The seed is fixed and the arithmetic wraps at 32 bits, so every run gets the same text.
        // The first round gives 7 * 1664525 + 1013904223 = 1025555898, hence objeto_898, a daño of
        // 978 (the top 12 bits) and Espada 377.
        seed = seed * 1664525u + 1013904223u;
        text += "{\r\n\t\"id\": \"objeto_" + std::to_string(seed % 5000) + "\",\r\n\t\"daño\": " +
                std::to_string(seed >> 20) + ",\r\n\t\"nombre\": \"Espada " + std::to_string((seed >> 8) % 977) +
                "\"\r\n}\r\n";
    }
    // The last record is cut wherever the size falls, even inside a character; the compressor and
    // the comparison work on bytes, so that does not matter.
    text.resize(bytes);
    return text;
}

// A small compressor for the bench's input: greedy matches through a hash of three bytes,
// written with the fixed code in one final block.
class FixedCodeCompressor {
public:
    // One object makes one stream: bytes_ is not cleared here, so a second call would append to
    // the first result.
    std::string Compress(const std::string& text)
    {
        // The block header: one bit marks the final block, then two bits holding 1 choose the
        // fixed code.
        Bits(1, 1);
        Bits(1, 2);
        std::vector<std::int64_t> last(1u << 15, -1);
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t length = 0;
            std::size_t distance = 0;
            if (at + 3 <= text.size()) {
                // The shift by 17 leaves 15 bits, so the key stays below 32768, the size of the
                // table.
                const std::uint32_t key = (static_cast<std::uint8_t>(text[at]) * 506832829u ^
                                           static_cast<std::uint8_t>(text[at + 1]) * 2654435761u ^
                                           static_cast<std::uint8_t>(text[at + 2])) >> 17;
                // The old position is read before this one replaces it; the other way round, the
                // text would match itself at distance 0. Positions skipped inside a match are not
                // entered in the table.
                const std::int64_t candidate = last[key];
                last[key] = static_cast<std::int64_t>(at);
                if (candidate >= 0 && at - static_cast<std::size_t>(candidate) <= 32768) {
                    const auto from = static_cast<std::size_t>(candidate);
                    // Bytes are compared from the first one, so different triples that share a key
                    // only give a short length. The source may run into the bytes being matched:
                    // in a run of one letter the distance is 1 and the length can still reach 258.
                    while (length < 258 && at + length < text.size() && text[from + length] == text[at + length])
                        ++length;
                    distance = at - from;
                }
            }
            if (length >= 3) {
                Match(length, distance);
                at += length;
            } else {
                Symbol(static_cast<std::uint8_t>(text[at]));
                ++at;
            }
        }
        Symbol(256);
        // Zeros fill the last byte, since Bits stores whole bytes only: with 3 bits pending, 5
        // more push it out.
        if (pendingBits_ > 0)
            Bits(0, 8 - pendingBits_);
        return bytes_;
    }

private:
    static constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,
                                                                  15, 17, 19, 23, 27, 31, 35, 43, 51,  59,
                                                                  67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

    // Values go in lowest bit first. The value must fit in count bits, or it would spoil the bits
    // that follow. Fewer than 8 bits stay pending between calls, so the 64-bit store has ample
    // room.
    void Bits(std::uint32_t value, int count)
    {
        pending_ |= static_cast<std::uint64_t>(value) << pendingBits_;
        pendingBits_ += count;
        while (pendingBits_ >= 8) {
            bytes_.push_back(static_cast<char>(pending_ & 0xFF));
            pending_ >>= 8;
            pendingBits_ -= 8;
        }
    }
    // DEFLATE packs Huffman codes from their highest bit, unlike the extra bits of lengths and
    // distances, so a code is fed to Bits one bit at a time.
    void Code(std::uint32_t code, int length)
    {
        for (int bit = length - 1; bit >= 0; --bit)
            Bits((code >> bit) & 1u, 1);
    }
    // The fixed literal and length code, with 7 to 9 bits by range: 65 becomes 0x71 in 8 bits, 200
    // becomes 0x1C8 in 9, and the end mark 256 becomes 0 in 7.
    void Symbol(int symbol)
    {
        if (symbol < 144)
            Code(0x30 + symbol, 8);
        else if (symbol < 256)
            Code(0x190 + (symbol - 144), 9);
        else if (symbol < 280)
            Code(symbol - 256, 7);
        else
            Code(0xC0 + (symbol - 280), 8);
    }
    // Needs a length of 3 to 258 and a distance of 1 to 32768, as Compress ensures. Length 20
    // takes code 12 (base 19), so symbol 269 and an extra 1 in 2 bits; distance 100 takes code 13
    // (base 97) and an extra 3 in 5 bits.
    void Match(std::size_t length, std::size_t distance)
    {
        int code = 28;
        while (kLengthBase[code] > length)
            --code;
        Symbol(257 + code);
        Bits(static_cast<std::uint32_t>(length - kLengthBase[code]), kLengthExtra[code]);
        int distanceCode = 0;
        std::uint32_t base = 1;
        for (int d = 0; d < 30; ++d) {
            const int extra = d < 4 ? 0 : d / 2 - 1;
            // From code 4 on, codes come in pairs with the same number of extra bits, the odd one
            // starting halfway: 4 starts at 5 and 5 at 7, with one bit each. Starts rise with d,
            // so the last one that fits is the right one.
            const std::uint32_t start = d < 4 ? static_cast<std::uint32_t>(d + 1)
                                              : (2u << (extra)) + 1 + (d % 2) * (1u << extra);
            if (start <= distance) {
                distanceCode = d;
                base = start;
            }
        }
        Code(static_cast<std::uint32_t>(distanceCode), 5);
        const int extra = distanceCode < 4 ? 0 : distanceCode / 2 - 1;
        Bits(static_cast<std::uint32_t>(distance - base), extra);
    }

    std::string bytes_;
    std::uint64_t pending_ = 0;
    int pendingBits_ = 0;
};

void BM_InflatePackText(benchmark::State& state)
{
    const std::string text = PackLikeText(kSampleBytes);
    const std::string compressed = FixedCodeCompressor().Compress(text);
    std::string output;
    for (auto _ : state) {
        // The string outlives the iteration, so later rounds can reuse its storage.
        output.clear();
        output.reserve(text.size());
        mods::InflateState decoder;
        decoder.input = reinterpret_cast<const std::uint8_t*>(compressed.data());
        decoder.inputLength = compressed.size();
        decoder.output = &output;
        decoder.outputLimit = text.size();
        // The comparison with the original text falls inside the timed loop, so its cost is part
        // of the result.
        if (!mods::Inflate(decoder) || output != text)
            state.SkipWithError("the decoder did not give the text back");
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["ratio"] = static_cast<double>(text.size()) / static_cast<double>(compressed.size());
}
BENCHMARK(BM_InflatePackText)->Unit(benchmark::kMillisecond);

void BM_Crc32(benchmark::State& state)
{
    const std::string text = PackLikeText(kSampleBytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(mods::Crc32(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Crc32)->Unit(benchmark::kMillisecond);

// Just under the reader's 20,000 entries: one pack of empty files, 500 to a folder.
constexpr int kEmptyEntries = 19990;
// The index counts the manifest as entry 0, so grupo_0 gets 499 files and the last folder,
// grupo_39, gets 490.
constexpr int kFilesPerFolder = 500;

std::string ManyEmptyFilesArchive()
{
    std::vector<mods::ZipEntry> entries;
    entries.push_back({"vacios/mod.json", "{\"name\": \"Vacíos\"}"});
    while (static_cast<int>(entries.size()) < kEmptyEntries) {
        const int index = static_cast<int>(entries.size());
        entries.push_back({"vacios/mods/items/grupo_" + std::to_string(index / kFilesPerFolder) + "/vacio_" +
                               std::to_string(index) + ".json",
                           ""});
    }
    std::string archive;
    mods::BuildZipArchive(entries, {}, archive);
    return archive;
}

// The temporary folder's disk (TMPDIR) is where the import writes: run it on a real disk.
void BM_ImportManyEmptyFiles(benchmark::State& state)
{
    namespace fs = std::filesystem;
    // The random suffix keeps runs at the same time out of each other's folder, which each
    // iteration deletes whole.
    const fs::path root = fs::temp_directory_path() / ("velk_bench_zip_import_" + std::to_string(std::random_device {}()));
    const mods::ModPaths paths = mods::ModsFolders((root / "mods").string());
    const fs::path archivePath = fs::path(paths.userModsFolder) / "vacios.zip";
    const std::string archive = ManyEmptyFilesArchive();
    std::error_code error;
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration starts from an empty tree with a fresh archive, so no pack left by the
        // last import is met. The timer is stopped meanwhile.
        fs::remove_all(root, error);
        fs::create_directories(paths.userModsFolder, error);
        std::string message;
        WriteFileAtomic(archivePath.string(), archive.data(), archive.size(), message);
        state.ResumeTiming();
        std::vector<std::string> messages;
        mods::ZipImportProgress progress;
        mods::AddModsFromZip(paths, messages, progress);
        // Exactly this one message must come back; an extra or a different one fails the bench.
        // The name in it comes from the mod.json that ManyEmptyFilesArchive writes.
        if (messages != std::vector<std::string> {"Añadido «Vacíos» (de vacios.zip)"})
            state.SkipWithError("the archive was not added");
    }
    fs::remove_all(root, error);
}
BENCHMARK(BM_ImportManyEmptyFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
