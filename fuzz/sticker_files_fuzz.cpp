// Input: one byte that picks a sticker picture or the sticker list, then that file's bytes.
// A picture is read as the game reads a sticker's BMP: it is either refused with a reason or
// comes back at most 96 on a side with one colour per pixel, and its runs stay inside it,
// cover only visible pixels and never overlap. The list is read from a data folder beside a
// sound picture and must never crash; every sticker it keeps has an id, a size within the
// limits and an id no other one has.
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/sticker_files.h"
#include "scratch_folder.h"

namespace {

using fuzzing::Check;
using fuzzing::Scratch;

// A 2 × 1 24-bit picture: one red pixel, one magenta.
constexpr std::uint8_t kSoundBmp[] = {
    'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0,
    0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 0, 255, 0, 0};

void CheckPicture(std::string_view bytes)
{
    const std::span<const std::uint8_t> file(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    screens::BmpPicture picture;
    std::string problem;
    if (!screens::ReadBmp(file, picture, problem)) {
        Check(!problem.empty());
        return;
    }
    Check(picture.width >= 1 && picture.width <= screens::kStickerMaxSide);
    Check(picture.height >= 1 && picture.height <= screens::kStickerMaxSide);
    Check(picture.pixels.size() == static_cast<std::size_t>(picture.width * picture.height));
    std::vector<bool> covered(picture.pixels.size(), false);
    for (const screens::StickerRun& run : screens::StickerRunsOf(picture)) {
        Check(run.length >= 1 && run.x + run.length <= picture.width && run.y < picture.height);
        for (int x = run.x; x < run.x + run.length; ++x) {
            const std::size_t at = static_cast<std::size_t>(run.y * picture.width + x);
            Check(!covered[at]);
            covered[at] = true;
            Check(picture.pixels[at] == run.colour && (run.colour >> 24) != 0u);
        }
    }
    for (std::size_t at = 0; at < covered.size(); ++at)
        Check(covered[at] == ((picture.pixels[at] >> 24) != 0u));
}

void CheckList(std::string_view bytes)
{
    Scratch().Write("stickers/stickers.json", bytes);
    Scratch().Write("stickers/uno.bmp", std::string_view(reinterpret_cast<const char*>(kSoundBmp), sizeof kSoundBmp));
    screens::StickerList stickers;
    std::vector<std::string> problems;
    screens::LoadStickers(stickers, Scratch().Path(), problems);
    std::set<std::string> ids;
    for (const screens::StickerImage& sticker : stickers) {
        Check(!sticker.id.empty() && ids.insert(sticker.id).second);
        Check(sticker.width >= 1 && sticker.width <= screens::kStickerMaxSide);
        Check(sticker.height >= 1 && sticker.height <= screens::kStickerMaxSide);
        Check(screens::FindSticker(stickers, sticker.id) >= 0);
    }
}

constexpr fuzzing::FileCheck kChecks[] = {CheckPicture, CheckList};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::CheckPickedFile(kChecks, data, size);
    return 0;
}
