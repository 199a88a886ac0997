/*
 * Evaluates smooth lattice noise up a single column. The constructor fixes the x and z weights; At
 * then finds y's cell, has HashCell refresh the two faces if the cell is new, and BlendAt mixes
 * them by height. The cached cell is state that each read may move, so one object cannot be shared
 * between threads.
 */
#include "colossal/shapes/shape_blocks.h"

#include "core/random.h"

namespace {

// Eases a fraction so its slope is 0 at both ends and cells join without creases: 0.25 gives about
// 0.156.
float SmoothStep01(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

ColumnNoise::ColumnNoise(float x, float z, float cell, std::uint32_t seed) : cell_(cell), seed_(seed)
{
    const float fx = x / cell;
    const float fz = z / cell;
    // Floor keeps fractions in 0..1 below zero: x = -3 with cell 2 gives -1.5, so cell -2 and
    // fraction 0.5.
    const float X = std::floor(fx);
    const float Z = std::floor(fz);
    const float sx = SmoothStep01(fx - X);
    const float sz = SmoothStep01(fz - Z);
    wx_ = {1.0f - sx, sx};
    wz_ = {1.0f - sz, sz};
    ix_ = static_cast<std::int32_t>(X);
    iz_ = static_cast<std::int32_t>(Z);
}

NoiseFaces::Corners NoiseFaces::HashFace(std::int32_t ix, std::int32_t jy, std::int32_t iz, std::uint32_t seed)
{
    Corners corners{};
    for (int c = 0; c < 2; ++c)
        for (int a = 0; a < 2; ++a)
            corners[static_cast<std::size_t>(a + 2 * c)] = HashUnit(ix + a, jy, iz + c, seed);
    return corners;
}

ColumnNoise::ColumnNoise(float x, float z, float cell, NoiseFaces& faces) : ColumnNoise(x, z, cell, faces.Seed())
{
    shared_ = &faces;
}

void ColumnNoise::HashFace(std::int32_t iy, int b)
{
    const NoiseFaces::Corners corners =
        shared_ != nullptr ? shared_->Face(ix_, iy + b, iz_) : NoiseFaces::HashFace(ix_, iy + b, iz_, seed_);
    float face = 0.0f;
    for (int c = 0; c < 2; ++c) {
        for (int a = 0; a < 2; ++a) {
            const float weighted = corners[static_cast<std::size_t>(a + 2 * c)] * wx_[static_cast<std::size_t>(a)];
            weighted_[static_cast<std::size_t>(a + 2 * b + 4 * c)] = weighted;
            face += weighted * wz_[static_cast<std::size_t>(c)];
        }
    }
    faces_[static_cast<std::size_t>(b)] = face;
}

void ColumnNoise::HashCell(std::int32_t iy)
{
    // A step to the next cell up or down shares a face with the last cell: its corners move
    // to the other face and only the new face is hashed.
    const bool up = known_ && iy == iy_ + 1;
    const bool down = known_ && iy == iy_ - 1;
    if (up || down) {
        // Going from cell 3 to 4, lattice face 4 was the top and becomes the bottom, so only face
        // 5 is new.
        const int kept = up ? 0 : 1;
        for (int c = 0; c < 2; ++c)
            for (int a = 0; a < 2; ++a)
                weighted_[static_cast<std::size_t>(a + 2 * kept + 4 * c)] =
                    weighted_[static_cast<std::size_t>(a + 2 * (1 - kept) + 4 * c)];
        faces_[static_cast<std::size_t>(kept)] = faces_[static_cast<std::size_t>(1 - kept)];
        HashFace(iy, 1 - kept);
    } else {
        HashFace(iy, 0);
        HashFace(iy, 1);
    }
    iy_ = iy;
    cellBottom_ = static_cast<float>(iy);
    known_ = true;
    // BlendAt mixes the two faces with weights that add up to 1, so these bound the whole cell;
    // Over and Around rely on them.
    low_ = std::min(faces_[0], faces_[1]);
    high_ = std::max(faces_[0], faces_[1]);
}

float ColumnNoise::BlendAt(float fraction) const
{
    const float sy = SmoothStep01(fraction);
    // The same products in the same order as ColossalNoise3D, so the sums agree exactly.
    const std::array<float, 2> wy = {1.0f - sy, sy};
    float sum = 0.0f;
    for (int c = 0; c < 2; ++c)
        for (int b = 0; b < 2; ++b)
            for (int a = 0; a < 2; ++a)
                sum += weighted_[static_cast<std::size_t>(a + 2 * b + 4 * c)] * wy[static_cast<std::size_t>(b)] *
                       wz_[static_cast<std::size_t>(c)];
    return sum;
}

// EnterCellOf, as the argument, runs first and sets the corners BlendAt reads.
float ColumnNoise::At(float y) { return BlendAt(EnterCellOf(y)); }
