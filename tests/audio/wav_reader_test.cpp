/*
 * Checks decoding of WAV bytes to 16-bit samples, loading of WAV files from disk, and the later
 * fitting of decoded buffers to the layouts for effects and music. The helpers build files byte by
 * byte in memory, from single numbers through chunks to a whole RIFF file, so that a test can make
 * one field wrong and leave the rest valid. DecodeWav takes those bytes directly, and only the
 * loading test writes them to a temporary folder. The layout tests start from hand-filled buffers
 * and need no file.
 */
#include "audio/wav_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "audio/sound_layout.h"
#include "support/temp_folder.h"

namespace audio {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF stores its numbers: 0x0201 becomes 01 02. Shifting instead of copying
// memory keeps this independent of the machine's byte order.
void PutU16(Bytes& b, std::uint16_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The bytes as they are written to a file, without a copy: the cap's file is 64 MiB.
std::string_view AsText(const Bytes& b)
{
    // The view borrows the vector's memory, so it must be used before the vector is resized or
    // destroyed.
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// Copies exactly four characters without a terminator, so shorter tags need padding, as in "fmt "
// with its space.
void PutTag(Bytes& b, const char* tag)
{
    b.insert(b.end(), tag, tag + 4);
}

// The declared size is separate from the body so that a test can write a chunk that lies about its
// length. The pad byte that RIFF wants after an odd chunk is added only when the two agree: 3
// bytes declared as 3 take 8 + 3 + 1 = 12 bytes in the file.
void PutChunk(Bytes& b, const char* tag, const Bytes& body, std::uint32_t declared)
{
    PutTag(b, tag);
    PutU32(b, declared);
    b.insert(b.end(), body.begin(), body.end());
    if (declared % 2 != 0 && declared == body.size())
        b.push_back(0);
}

// Gives the 16-byte format body: tag, channels, rate, bytes per second, bytes per frame, bits per
// sample. For 44,100 Hz mono at 16 bits the derived fields are 88,200 and 2.
Bytes FormatBody(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits)
{
    Bytes f;
    PutU16(f, tag);
    PutU16(f, channels);
    PutU32(f, rate);
    PutU32(f, rate * channels * bits / 8);
    PutU16(f, static_cast<std::uint16_t>(channels * bits / 8));
    PutU16(f, bits);
    return f;
}

// A RIFF/WAVE file of a format chunk, optional chunks between, and a data chunk.
Bytes MakeWav(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, const Bytes& data,
              bool extraChunk = false)
{
    Bytes b;
    PutTag(b, "RIFF");
    // The RIFF size stays 0 in every file built here, so files that decode show that the reader
    // does not depend on it.
    PutU32(b, 0);
    PutTag(b, "WAVE");
    const Bytes format = FormatBody(tag, channels, rate, bits);
    PutChunk(b, "fmt ", format, static_cast<std::uint32_t>(format.size()));
    if (extraChunk)
        PutChunk(b, "LIST", Bytes{'a', 'b', 'c'}, 3);
    PutChunk(b, "data", data, static_cast<std::uint32_t>(data.size()));
    return b;
}

Bytes Pcm16(const std::vector<std::int16_t>& samples)
{
    Bytes d;
    for (std::int16_t s : samples)
        PutU16(d, static_cast<std::uint16_t>(s));
    return d;
}

Bytes Floats(const std::vector<float>& values)
{
    Bytes d;
    for (float v : values) {
        std::uint32_t bits = 0;
        // Copies the float's bit pattern; a cast would convert the value instead.
        std::memcpy(&bits, &v, 4);
        PutU32(d, bits);
    }
    return d;
}

TEST(WavReader, ConvertsEachAcceptedFormat)
{
    struct Case {
        const char* name;
        Bytes file;
        std::vector<std::int16_t> expected;
    };
    // 8-bit samples are unsigned around 128 and scale by 256, so 255 gives 127 * 256 = 32512.
    // Floats are clamped to [-1, 1], multiplied by 32767 and cut towards zero: 0.99999 gives
    // 32766.67, hence 32766, and -2 gives -32767 rather than -32768. The chunk between has an odd
    // length, so the reader must skip its pad byte to find the data tag.
    const Case cases[] = {
        {"16-bit mono", MakeWav(1, 1, 44100, 16, Pcm16({1, -2, 32767, -32768})), {1, -2, 32767, -32768}},
        {"16-bit with a chunk between", MakeWav(1, 1, 44100, 16, Pcm16({7, 8}), true), {7, 8}},
        {"16-bit odd data loses its last byte", MakeWav(1, 1, 44100, 16, Bytes{0x01, 0x02, 0x03}), {0x0201}},
        {"8-bit", MakeWav(1, 1, 22050, 8, Bytes{0, 128, 255, 1}), {-32768, 0, 32512, -32512}},
        {"float clamped and truncated", MakeWav(3, 1, 44100, 32, Floats({1.5f, -2.0f, 0.99999f, 0.0f})),
         {32767, -32767, 32766, 0}},
    };
    for (const Case& c : cases) {
        SoundBuffer buffer;
        ASSERT_TRUE(DecodeWav(c.file, buffer)) << c.name;
        EXPECT_EQ(buffer.samples, c.expected) << c.name;
        EXPECT_EQ(buffer.channels, 1u) << c.name;
    }
    // The rate differs from the buffer's default of 44,100, so it must have come from the file.
    SoundBuffer eight;
    ASSERT_TRUE(DecodeWav(MakeWav(1, 1, 22050, 8, Bytes{0, 1}), eight));
    EXPECT_EQ(eight.sampleRate, 22050u);
}

TEST(WavReader, RefusesWhatItDoesNotRead)
{
    Bytes badMagic = MakeWav(1, 1, 44100, 16, Pcm16({1}));
    // Byte 8 is the first letter of "WAVE", after the RIFF tag and the size, 4 bytes each.
    badMagic[8] = 'X';
    Bytes truncatedData;  // the data chunk claims 100 bytes, the file holds 4
    PutTag(truncatedData, "RIFF");
    PutU32(truncatedData, 0);
    PutTag(truncatedData, "WAVE");
    PutChunk(truncatedData, "fmt ", FormatBody(1, 1, 44100, 16), 16);
    PutChunk(truncatedData, "data", Pcm16({1, 2}), 100);
    Bytes shortFormat;
    PutTag(shortFormat, "RIFF");
    PutU32(shortFormat, 0);
    PutTag(shortFormat, "WAVE");
    Bytes formatBody = FormatBody(1, 1, 44100, 16);
    // Cuts off the bits per sample. The chunk declares the same 14 bytes, so its length is
    // consistent and only its shortness can be the reason for refusal.
    formatBody.resize(14);
    PutChunk(shortFormat, "fmt ", formatBody, 14);
    PutChunk(shortFormat, "data", Pcm16({1, 2}), 4);

    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"24-bit", MakeWav(1, 1, 44100, 24, Bytes{1, 2, 3, 4, 5, 6})},
        {"extensible", MakeWav(0xFFFE, 2, 44100, 16, Pcm16({1, 2}))},
        {"3 channels", MakeWav(1, 3, 44100, 16, Pcm16({1, 2, 3}))},
        {"0 channels", MakeWav(1, 0, 44100, 16, Pcm16({1, 2}))},
        {"rate 0", MakeWav(1, 1, 0, 16, Pcm16({1, 2}))},
        {"float of 64 bits", MakeWav(3, 1, 44100, 64, Bytes(16, 0))},
        {"empty data", MakeWav(1, 1, 44100, 16, Bytes{})},
        {"wrong magic", badMagic},
        {"data running past the end", truncatedData},
        {"format chunk under 16 bytes", shortFormat},
        {"shorter than 20 bytes", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
    };
    for (const Case& c : cases) {
        SoundBuffer buffer;
        EXPECT_FALSE(DecodeWav(c.file, buffer)) << c.name;
        EXPECT_TRUE(buffer.samples.empty()) << c.name;
    }
}

TEST(WavReader, AnEarlierCompleteDataChunkSurvivesATruncatedLaterOne)
{
    Bytes b = MakeWav(1, 1, 44100, 16, Pcm16({5, 6}));
    // Claims 1,000 bytes but carries 2. The file is still accepted, with the samples of the
    // complete chunk before it.
    PutChunk(b, "data", Pcm16({9}), 1000);
    SoundBuffer buffer;
    ASSERT_TRUE(DecodeWav(b, buffer));
    EXPECT_EQ(buffer.samples, (std::vector<std::int16_t>{5, 6}));
}

TEST(WavReader, TheLaterOfTwoDataChunksWins)
{
    Bytes b = MakeWav(1, 1, 44100, 16, Pcm16({5, 6}));
    PutChunk(b, "data", Pcm16({9}), 2);
    SoundBuffer buffer;
    ASSERT_TRUE(DecodeWav(b, buffer));
    EXPECT_EQ(buffer.samples, (std::vector<std::int16_t>{9}));
}

TEST(WavReader, LoadsBelowTheDataFolderWithoutCaseAndRefusesOverTheCap)
{
    testing_support::TempFolder folder;
    const Bytes file = MakeWav(1, 1, 44100, 16, Pcm16({3, 4}));
    // The file's name differs in case from the ui_click.wav asked for below, which matters on file
    // systems that tell case apart.
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "audio" / "sfx" / "UI_Click.WAV", AsText(file)));
    SoundBuffer buffer;
    ASSERT_TRUE(LoadGameWav(folder.Path().string(), SoundFileName(kSoundUiClick), buffer));
    EXPECT_EQ(buffer.samples, (std::vector<std::int16_t>{3, 4}));
    EXPECT_FALSE(LoadGameWav("", SoundFileName(kSoundUiClick), buffer));
    EXPECT_FALSE(LoadGameWav(folder.Path().string(), "", buffer));
    EXPECT_FALSE(LoadGameWav(folder.Path().string(), SoundFileName(kSoundUiHover), buffer));

    // A file of exactly 64 MiB reads; one trailing byte more and it is refused unread.
    Bytes big = MakeWav(1, 1, 44100, 16, Bytes{});
    // The header with an empty data chunk is 44 bytes, which leaves 67,108,820 for data. The count
    // is taken before the next line trims the chunk's zero size field, which is then written again
    // with the real value.
    const std::uint64_t dataBytes = kWavFileCapBytes - big.size();
    big.resize(big.size() - 4);
    PutU32(big, static_cast<std::uint32_t>(dataBytes));
    big.resize(static_cast<std::size_t>(kWavFileCapBytes), 0);
    const std::string bigPath = folder.File("big.wav");
    ASSERT_TRUE(testing_support::WriteBytes(bigPath, AsText(big)));
    ASSERT_TRUE(LoadWavFile(bigPath, buffer));
    EXPECT_EQ(buffer.samples.size(), dataBytes / 2);
    // The extra byte lies after the data chunk, so the contents still parse and only the cap
    // refuses them. DecodeWav keeps the same cap for bytes already in memory.
    big.push_back(0);
    ASSERT_TRUE(testing_support::WriteBytes(bigPath, AsText(big)));
    EXPECT_FALSE(LoadWavFile(bigPath, buffer));
    EXPECT_FALSE(DecodeWav(big, buffer));
}

TEST(SoundLayout, EffectsBecomeMonoAndDropAPartialFrame)
{
    SoundBuffer stereo;
    stereo.channels = 2;
    stereo.sampleRate = 22050;
    // Each pair is averaged, (100 + 300) / 2 = 200. The pairs at the extremes would overflow if
    // summed in 16 bits. The seventh sample has no partner and is dropped.
    stereo.samples = {100, 300, -32768, -32768, 32767, 32767, 5};
    ASSERT_TRUE(FitEffectLayout(stereo));
    EXPECT_EQ(stereo.channels, 1u);
    EXPECT_EQ(stereo.sampleRate, 22050u);
    EXPECT_EQ(stereo.samples, (std::vector<std::int16_t>{200, -32768, 32767}));

    SoundBuffer mono;
    mono.samples = {1, 2, 3};
    ASSERT_TRUE(FitEffectLayout(mono));
    EXPECT_EQ(mono.samples, (std::vector<std::int16_t>{1, 2, 3}));

    SoundBuffer half;
    // One sample of a two-channel buffer is not a whole frame, so nothing is left and the fit
    // fails.
    half.channels = 2;
    half.samples = {9};
    EXPECT_FALSE(FitEffectLayout(half));
}

TEST(SoundLayout, MusicBecomesStereoAt44100)
{
    SoundBuffer mono;
    mono.samples = {1, -2, 3};
    ASSERT_TRUE(FitMusicLayout(mono, "audio/music/plains.wav"));
    EXPECT_EQ(mono.channels, 2u);
    EXPECT_EQ(mono.samples, (std::vector<std::int16_t>{1, 1, -2, -2, 3, 3}));

    // 22,050 Hz: twice the frames, the new ones half-way between their neighbours.
    SoundBuffer slow;
    slow.channels = 2;
    slow.sampleRate = 22050;
    // Two whole frames become four, and the stray 7 is dropped. The second is half-way, (0 + 1000)
    // / 2 = 500 and (100 - 100) / 2 = 0; the last has no right neighbour and repeats 1000, -100.
    slow.samples = {0, 100, 1000, -100, 7};
    ASSERT_TRUE(FitMusicLayout(slow, "audio/music/forest.wav"));
    EXPECT_EQ(slow.sampleRate, 44100u);
    EXPECT_EQ(slow.channels, 2u);
    EXPECT_EQ(slow.samples, (std::vector<std::int16_t>{0, 100, 500, 0, 1000, -100, 1000, -100}));

    SoundBuffer slowMono;
    // A quarter of the target rate gives four output frames per input frame, in steps of 100 from
    // 0 to 400. Past the last input frame its value is held.
    slowMono.sampleRate = 11025;
    slowMono.samples = {0, 400};
    ASSERT_TRUE(FitMusicLayout(slowMono, "audio/music/taiga.wav"));
    EXPECT_EQ(slowMono.samples,
              (std::vector<std::int16_t>{0, 0, 100, 100, 200, 200, 300, 300, 400, 400, 400, 400, 400, 400, 400, 400}));

    SoundBuffer odd;
    // A rate of 3 Hz is refused, and the refused buffer comes back emptied rather than left as it
    // was.
    odd.sampleRate = 3;
    odd.samples = {1, 2};
    EXPECT_FALSE(FitMusicLayout(odd, "audio/music/snow.wav"));
    EXPECT_TRUE(odd.samples.empty());
}

}  // namespace
}  // namespace audio
