/*
 * Loads the sticker list and turns each BMP it names into runs of equal colour. For each entry
 * LoadStickers checks the id and image name, reads the file, decodes it with ReadBmp and
 * compresses the pixels with StickerRunsOf; the decoded picture is then discarded. Pixels are
 * 32-bit values with red in the lowest byte and alpha in the highest, and both the decoder and the
 * run builder rely on that layout. An entry that fails at any step is reported and skipped.
 */
#include "content/sticker_files.h"

#include <algorithm>

#include "core/file_read.h"
#include "core/json_value.h"

namespace screens {

namespace {

// 1 MiB, applied both to the list and to each picture file.
constexpr std::uint64_t kStickerFileCapBytes = 1048576;
constexpr std::size_t kBmpHeaderBytes = 54;
constexpr std::uint32_t kInfoHeaderMinBytes = 40;
constexpr std::string_view kListFile = "stickers/stickers.json";
constexpr std::uint32_t kOpaqueMagenta = 0xFFFF00FFu;  // (255, 0, 255) in PackRgba order

// Low byte first, as BMP stores numbers: bytes 18 00 in hex give 24. Neither this nor ReadU32
// checks bounds, so the caller must have tested the length.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Reads the field as signed, because a BMP height may be negative, and widens it to 64 bits so
// that negating the lowest 32-bit value cannot overflow.
std::int64_t SizeOfSide(std::uint32_t field) { return static_cast<std::int32_t>(field); }

bool SideFits(std::int64_t side) { return side >= 1 && side <= kStickerMaxSide; }

std::string ListProblem(std::string_view text) { return std::string(kListFile) + ": " + std::string(text); }

// A string member, empty when it is missing or of another type.
std::string TextOf(const data::JsonValue& element, std::string_view key)
{
    const data::JsonValue* value = element.Find(key);
    return value != nullptr && value->IsString() ? value->Text() : std::string();
}

}  // namespace

// Runs every check before it writes to the picture, so on failure the picture keeps its old
// content and only the problem text is set.
bool ReadBmp(std::span<const std::uint8_t> bytes, BmpPicture& picture, std::string& problem)
{
    // The length test must come first: it covers the signature and all the fixed header fields
    // read below, the last of which ends at byte 34.
    if (bytes.size() < kBmpHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M') {
        problem = "no es un BMP";
        return false;
    }
    if (ReadU32(bytes, 14) < kInfoHeaderMinBytes) {
        problem = "cabecera BMP antigua";
        return false;
    }
    const std::int64_t width = SizeOfSide(ReadU32(bytes, 18));
    std::int64_t height = SizeOfSide(ReadU32(bytes, 22));
    const bool topDown = height < 0;
    if (topDown)
        height = -height;
    // Limiting both sides here also keeps the row and pixel products below small. The height is
    // already positive at this point, so the message shows it without its sign.
    if (!SideFits(width) || !SideFits(height)) {
        problem = "tamaño " + std::to_string(width) + "x" + std::to_string(height) + " (hasta " +
                  std::to_string(kStickerMaxSide) + ")";
        return false;
    }
    const std::uint16_t bits = ReadU16(bytes, 28);
    const std::uint32_t compression = ReadU32(bytes, 30);
    if ((bits != 24 && bits != 32) || (compression != 0 && compression != 3)) {
        problem = "sólo BMP sin comprimir de 24 o 32 bits";
        return false;
    }
    const std::uint64_t dataOffset = ReadU32(bytes, 10);
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes, and (15 + 3) /
    // 4 * 4 gives 16.
    const std::size_t rowBytes = static_cast<std::size_t>((bits * width / 8 + 3) / 4 * 4);
    const std::size_t pixelBytes = bits / 8u;
    // The offset is compared with the size first; the unsigned subtraction after it would
    // otherwise wrap and let a cut file through.
    if (dataOffset > bytes.size() || bytes.size() - dataOffset < rowBytes * static_cast<std::size_t>(height)) {
        problem = "BMP cortado";
        return false;
    }
    picture.width = static_cast<std::int32_t>(width);
    picture.height = static_cast<std::int32_t>(height);
    picture.pixels.assign(static_cast<std::size_t>(width * height), 0u);
    bool anyAlpha = false;
    for (std::int64_t row = 0; row < height; ++row) {
        // Unless the height was negative, the file stores the bottom row first: with a height of
        // 3, picture row 0 comes from file row 2.
        const std::int64_t fileRow = topDown ? row : height - 1 - row;
        const std::size_t rowStart = static_cast<std::size_t>(dataOffset) + static_cast<std::size_t>(fileRow) * rowBytes;
        for (std::int64_t column = 0; column < width; ++column) {
            const std::size_t at = rowStart + static_cast<std::size_t>(column) * pixelBytes;
            // The file holds blue, green, red; red is moved to the low byte to match the packed
            // order.
            const std::uint32_t rgb = static_cast<std::uint32_t>(bytes[at + 2]) |
                                      static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                                      static_cast<std::uint32_t>(bytes[at]) << 16;
            std::uint32_t alpha = 255u;
            if (bits == 32) {
                alpha = bytes[at + 3];
                anyAlpha = anyAlpha || alpha != 0u;
            }
            picture.pixels[static_cast<std::size_t>(row * width + column)] = rgb | alpha << 24;
        }
    }
    // Needs a second pass because only after the last pixel is it known whether a 32-bit picture
    // uses alpha at all. If all its alpha bytes were 0, it becomes opaque instead of invisible. In
    // 24-bit pictures pure magenta marks transparency and loses its alpha; in 32-bit ones it stays
    // a normal colour.
    for (std::uint32_t& pixel : picture.pixels) {
        if (bits == 32 && !anyAlpha)
            pixel |= 0xFF000000u;  // saved without alpha: the picture is opaque
        else if (bits == 24 && pixel == kOpaqueMagenta)
            pixel = pixel & 0x00FFFFFFu;
    }
    return true;
}

// Scans each row on its own, so a run never continues onto the next. A row of red, red, clear,
// blue gives two runs: column 0 with length 2, and column 3 with length 1. Fully transparent
// pixels produce none, while partly transparent ones are kept with their alpha.
std::vector<StickerRun> StickerRunsOf(const BmpPicture& picture)
{
    std::vector<StickerRun> runs;
    for (std::int32_t row = 0; row < picture.height; ++row) {
        const std::uint32_t* line = picture.pixels.data() + static_cast<std::size_t>(row * picture.width);
        std::int32_t column = 0;
        while (column < picture.width) {
            const std::uint32_t colour = line[column];
            if ((colour >> 24) == 0u) {
                ++column;
                continue;
            }
            std::int32_t end = column + 1;
            while (end < picture.width && line[end] == colour)
                ++end;
            // Column, row and length are narrowed to one byte each, so the picture's sides must
            // not exceed 255; a longer run would wrap.
            runs.push_back({static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row),
                            static_cast<std::uint8_t>(end - column), colour});
            column = end;
        }
    }
    return runs;
}

// Empties the list before anything can fail, so a failed load leaves no old stickers behind. An
// empty folder name or an unreadable list file ends quietly; a list that is not valid JSON, or not
// an object, is reported.
void LoadStickers(StickerList& stickers, const std::string& dataFolder, std::vector<std::string>& problems)
{
    stickers.clear();
    std::string text;
    if (dataFolder.empty() || !ReadTextFile(JoinPath(dataFolder, kListFile), text, kStickerFileCapBytes))
        return;
    data::JsonValue document;
    data::JsonError error;
    if (!data::ParseJson(text, document, error)) {
        problems.push_back(ListProblem(error.message));
        return;
    }
    if (!document.IsObject()) {
        problems.push_back(ListProblem("se esperaba un objeto"));
        return;
    }
    const data::JsonValue* list = document.Find("stickers");
    if (list == nullptr || !list->IsArray())
        return;
    for (const data::JsonValue& element : list->Items()) {
        if (!element.IsObject())
            continue;
        StickerImage sticker;
        sticker.id = TextOf(element, "id");
        sticker.caption = TextOf(element, "caption");
        const std::string image = TextOf(element, "image");
        // Two dots in a row could climb out of the stickers folder.
        if (sticker.id.empty() || image.empty() || image.find("..") != std::string::npos) {
            problems.push_back(ListProblem("un sticker sin id o sin imagen"));
            continue;
        }
        // Only stickers already loaded count as repeats. If the first entry with an id failed on
        // its picture, a later entry with the same id can still take its place.
        if (FindSticker(stickers, sticker.id) >= 0) {
            problems.push_back(ListProblem("«" + sticker.id + "» repetido"));
            continue;
        }
        // Appended, not joined: a leading "/" stays inside the stickers folder.
        const std::string path = JoinPath(dataFolder, "stickers") + "/" + image;
        std::vector<std::uint8_t> bytes;
        BmpPicture picture;
        std::string bmpProblem;
        if (!ReadBinaryFile(path, bytes, kStickerFileCapBytes)) {
            problems.push_back("stickers/" + image + ": no se pudo leer");
            continue;
        }
        if (!ReadBmp(bytes, picture, bmpProblem)) {
            problems.push_back("stickers/" + image + ": " + (bmpProblem.empty() ? "no se pudo leer" : bmpProblem));
            continue;
        }
        sticker.width = picture.width;
        sticker.height = picture.height;
        sticker.runs = StickerRunsOf(picture);
        // Added only once the picture is decoded, so the list never holds a sticker without its
        // size and runs.
        stickers.push_back(std::move(sticker));
    }
}

// Returns a position in the list, or -1. The position holds only until the next LoadStickers,
// which rebuilds the list.
std::int32_t FindSticker(const StickerList& stickers, std::string_view id)
{
    const auto found = std::find_if(stickers.begin(), stickers.end(),
                                    [id](const StickerImage& sticker) { return sticker.id == id; });
    return found != stickers.end() ? static_cast<std::int32_t>(found - stickers.begin()) : -1;
}

}  // namespace screens
