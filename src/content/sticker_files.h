// The stickers players send: the list file `stickers/stickers.json` of the data folder and
// the small BMP picture of each, kept in memory as runs of equal pixels so that drawing a
// sticker costs one rectangle per run.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace screens {

inline constexpr std::int32_t kStickerMaxSide = 96;  // pixels, either way

// Pixels of one row that all have exactly the same colour; fully transparent ones are not kept.
struct StickerRun {
    std::uint8_t x = 0;       // first column
    std::uint8_t y = 0;       // row, counted from the top
    std::uint8_t length = 0;  // pixels
    std::uint32_t colour = 0;  // PackRgba order, alpha in the high byte
};

struct StickerImage {
    std::string id;       // the name the chat sends
    std::string caption;  // may be empty or hold line breaks
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<StickerRun> runs;
};

// The stickers in file order; the position is the index the shows and the wheel use.
using StickerList = std::vector<StickerImage>;

// A decoded picture: width × height RGBA words, rows from the top.
struct BmpPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint32_t> pixels;
};

// An uncompressed 24- or 32-bit bitmap of at most 96 × 96. False with the problem text
// ("no es un BMP", "cabecera BMP antigua", the size, the format, "BMP cortado") otherwise.
// A 32-bit picture whose alpha bytes are all 0 is opaque; in a 24-bit one pure magenta is
// transparent.
bool ReadBmp(std::span<const std::uint8_t> bytes, BmpPicture& picture, std::string& problem);

// The runs of a picture, row by row from the left.
std::vector<StickerRun> StickerRunsOf(const BmpPicture& picture);

// Replaces the list with the stickers of `dataFolder`, one problem line per fault; a missing
// list file is a game without stickers, no problem.
void LoadStickers(StickerList& stickers, const std::string& dataFolder, std::vector<std::string>& problems);

// The index of the sticker with exactly this id, or -1.
std::int32_t FindSticker(const StickerList& stickers, std::string_view id);

}  // namespace screens
