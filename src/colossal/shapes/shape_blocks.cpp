#include "colossal/shapes/shape_blocks.h"

#include "core/random.h"

namespace {

float SmoothStep01(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

ColumnNoise::ColumnNoise(float x, float z, float cell, std::uint32_t seed) : cell_(cell), seed_(seed)
{
    const float fx = x / cell;
    const float fz = z / cell;
    const float X = std::floor(fx);
    const float Z = std::floor(fz);
    sx_ = SmoothStep01(fx - X);
    sz_ = SmoothStep01(fz - Z);
    ix_ = static_cast<std::int32_t>(X);
    iz_ = static_cast<std::int32_t>(Z);
}

void ColumnNoise::HashCell(std::int32_t iy)
{
    for (int c = 0; c < 2; ++c)
        for (int b = 0; b < 2; ++b)
            for (int a = 0; a < 2; ++a)
                corners_[static_cast<std::size_t>(a + 2 * b + 4 * c)] = HashUnit(ix_ + a, iy + b, iz_ + c, seed_);
    iy_ = iy;
    known_ = true;
    std::array<float, 2> faces{};
    for (int b = 0; b < 2; ++b)
        for (int c = 0; c < 2; ++c)
            for (int a = 0; a < 2; ++a)
                faces[static_cast<std::size_t>(b)] += corners_[static_cast<std::size_t>(a + 2 * b + 4 * c)] *
                                                      (a != 0 ? sx_ : 1.0f - sx_) * (c != 0 ? sz_ : 1.0f - sz_);
    low_ = std::min(faces[0], faces[1]);
    high_ = std::max(faces[0], faces[1]);
}

float ColumnNoise::Blend(float sy) const
{
    // The same products in the same order as ColossalNoise3D, so the sums agree exactly.
    float sum = 0.0f;
    for (int c = 0; c < 2; ++c)
        for (int b = 0; b < 2; ++b)
            for (int a = 0; a < 2; ++a)
                sum += corners_[static_cast<std::size_t>(a + 2 * b + 4 * c)] * (a != 0 ? sx_ : 1.0f - sx_) *
                       (b != 0 ? sy : 1.0f - sy) * (c != 0 ? sz_ : 1.0f - sz_);
    return sum;
}

float ColumnNoise::At(float y)
{
    const float sy = EnterCellOf(y);
    return Blend(SmoothStep01(sy));
}

bool ColumnNoise::Over(float y, float threshold)
{
    const float sy = EnterCellOf(y);
    if (high_ < threshold - kFaceSlack)
        return false;
    if (low_ > threshold + kFaceSlack)
        return true;
    return Blend(SmoothStep01(sy)) > threshold;
}

void ClearColumnRun(const ColumnSections& sections, std::int32_t x, std::int32_t z, std::int32_t bottom, std::int32_t top)
{
    bottom = std::max(bottom, kCarveLowestY);
    top = std::min(top, kCarveTopY - 1);
    const std::size_t base = static_cast<std::size_t>(x + 1024 * z);
    for (std::int32_t y = bottom; y <= top;) {
        const std::int32_t sectionTop = std::min(top, (y | 31));
        ChunkSection* section = sections[static_cast<std::size_t>((y >> 5) + 14)];
        if (section != nullptr) {
            std::int32_t cleared = 0;
            for (std::int32_t at = y; at <= sectionTop; ++at) {
                BlockId& cell = section->blocks[base + static_cast<std::size_t>(32 * (at & 31))];
                cleared += cell != blocks::kAir ? 1 : 0;
                cell = blocks::kAir;
            }
            if (cleared != 0) {
                section->nonAirCount -= cleared;
                section->dirty = 1;
            }
        }
        y = sectionTop + 1;
    }
}
