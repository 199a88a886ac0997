/*
 * Draws shapes into a borrowed VoxelModel. ClearBox, FillBeveledBox and ClearOutline all come down
 * to FillBox, which writes the cell vector directly through Index, so `voxels` must match the
 * model's three sizes. Later calls overwrite earlier ones, and RecolourBox, PaintFront and
 * PaintTop change only filled cells, so the shape has to be drawn before they run.
 */
#include "models/voxel_painter.h"

#include <algorithm>
#include <array>

namespace {

// Position decides the palette index, offset by one: skin is index 1 and buckle gold index 16.
// Reordering the entries recolours any model painted with these indices.
constexpr std::array<std::uint32_t, 16> kHumanPalette = {
    0xF2C29B,  // skin
    0xD9A07A,  // skin shade
    0x6B3E26,  // hair
    0x4A2A18,  // dark hair
    0xFFFFFF,  // eye white
    0x1E1E28,  // pupil
    0xA0524A,  // mouth
    0x3F6FB5,  // shirt
    0x2E5288,  // dark shirt
    0x5A3A22,  // brown
    0xE0C050,  // gold
    0x4A4A5A,  // grey trousers
    0x5C3A24,  // boot brown
    0x3A2416,  // dark boot brown
    0x7A4A2A,  // belt brown
    0xD8B040,  // buckle gold
};

}  // namespace

void VoxelPainter::SetPalette(std::span<const std::uint32_t> colours) const
{
    // Index 0 means an empty cell, which leaves 255 usable entries; a longer list is cut here so k
    // + 1 stays inside the array.
    const std::size_t count = std::min<std::size_t>(colours.size(), 255);
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t c = colours[k];
        // Red sits in bits 16 to 23 of the input: 0xF2C29B is passed on as 242, 194, 155.
        model.palette[k + 1] = PackRgba((c >> 16) & 255u, (c >> 8) & 255u, c & 255u, 255);
    }
}

void VoxelPainter::SetHumanPalette() const { SetPalette(kHumanPalette); }

void VoxelPainter::FillBox(int x0, int y0, int z0, int x1, int y1, int z1, std::uint8_t index) const
{
    // Clipping the box first visits the same cells in the same order as testing each one.
    const int ax = std::max(x0, 0), bx = std::min(x1, model.sizeX - 1);
    const int ay = std::max(y0, 0), by = std::min(y1, model.sizeY - 1);
    const int az = std::max(z0, 0), bz = std::min(z1, model.sizeZ - 1);
    for (int z = az; z <= bz; ++z) {
        for (int y = ay; y <= by; ++y) {
            for (int x = ax; x <= bx; ++x) model.voxels[model.Index(x, y, z)] = index;
        }
    }
}

void VoxelPainter::ClearBox(int x0, int y0, int z0, int x1, int y1, int z1) const { FillBox(x0, y0, z0, x1, y1, z1, 0); }

void VoxelPainter::RecolourBox(int x0, int y0, int z0, int x1, int y1, int z1, std::uint8_t index) const
{
    const int ax = std::max(x0, 0), bx = std::min(x1, model.sizeX - 1);
    const int ay = std::max(y0, 0), by = std::min(y1, model.sizeY - 1);
    const int az = std::max(z0, 0), bz = std::min(z1, model.sizeZ - 1);
    for (int z = az; z <= bz; ++z) {
        for (int y = ay; y <= by; ++y) {
            for (int x = ax; x <= bx; ++x) {
                std::uint8_t& cell = model.voxels[model.Index(x, y, z)];
                if (cell != 0) cell = index;
            }
        }
    }
}

void VoxelPainter::FillBeveledBox(int x0, int y0, int z0, int x1, int y1, int z1, std::uint8_t index) const
{
    FillBox(x0, y0, z0, x1, y1, z1, index);
    // The corner columns are emptied after the fill, so cells that held something before the call
    // are lost there too. A box one cell wide and one deep ends up empty.
    ClearBox(x0, y0, z0, x0, y1, z0);
    ClearBox(x1, y0, z0, x1, y1, z0);
    ClearBox(x0, y0, z1, x0, y1, z1);
    ClearBox(x1, y0, z1, x1, y1, z1);
}

void VoxelPainter::ClearOutline(int x0, int y, int z0, int x1, int z1) const
{
    ClearBox(x0, y, z0, x1, y, z0);
    ClearBox(x0, y, z1, x1, y, z1);
    ClearBox(x0, y, z0, x0, y, z1);
    ClearBox(x1, y, z0, x1, y, z1);
}

void VoxelPainter::PaintFront(int x, int y, std::uint8_t index) const
{
    if (x < 0 || y < 0 || x >= model.sizeX || y >= model.sizeY) return;
    for (int z = model.sizeZ - 1; z >= 0; --z) {
        std::uint8_t& cell = model.voxels[model.Index(x, y, z)];
        if (cell != 0) {
            cell = index;
            return;
        }
    }
}

void VoxelPainter::PaintTop(int x, int z, std::uint8_t index) const
{
    if (x < 0 || z < 0 || x >= model.sizeX || z >= model.sizeZ) return;
    for (int y = model.sizeY - 1; y >= 0; --y) {
        std::uint8_t& cell = model.voxels[model.Index(x, y, z)];
        if (cell != 0) {
            cell = index;
            return;
        }
    }
}

void VoxelPainter::StampPattern(std::span<const std::string_view> rows, std::span<const PatternKey> legend) const
{
    const int rowCount = static_cast<int>(rows.size());
    for (int r = 0; r < rowCount; ++r) {
        const std::string_view row = rows[static_cast<std::size_t>(r)];
        // The last row lands at z = 0 and the first one nearest the front: with 3 rows, row 0 goes
        // to z = 2.
        const int z = rowCount - 1 - r;
        for (std::size_t c = 0; c < row.size(); ++c) {
            for (const PatternKey& key : legend) {
                // There is no break, so with two pairs for one character the later one wins.
                // SetVoxel drops characters beyond the model's width.
                if (key.character == row[c]) model.SetVoxel(static_cast<int>(c), 0, z, key.index);
            }
        }
    }
}

void VoxelPainter::FillEllipsoid(int x0, int y0, int z0, int x1, int y1, int z1, std::uint8_t index, bool dome) const
{
    const auto f = [](long long v) { return static_cast<float>(v); };
    const long long ax = x0, ay = y0, az = z0, bx = x1, by = y1, bz = z1;
    // Cell x covers x to x + 1, hence the + 1: for 0..3 the centre is 2 and the radius 2.
    const float cx = f(ax + bx + 1) / 2.0f, rx = f(bx - ax + 1) / 2.0f;
    const float cz = f(az + bz + 1) / 2.0f, rz = f(bz - az + 1) / 2.0f;
    const float cy = dome ? f(ay) : f(ay + by + 1) / 2.0f;
    const float ry = dome ? f(by - ay + 1) : f(by - ay + 1) / 2.0f;
    // Each cell's test is independent of the others, so only the cells inside the model
    // are visited.
    for (int z = std::max(z0, 0); z <= std::min(z1, model.sizeZ - 1); ++z) {
        for (int y = std::max(y0, 0); y <= std::min(y1, model.sizeY - 1); ++y) {
            for (int x = std::max(x0, 0); x <= std::min(x1, model.sizeX - 1); ++x) {
                // Cell centres are tested. Without `dome`, in a 4 x 4 x 4 box from 0, cell (0, 0,
                // 0) gives 3 * 0.5625 = 1.6875 and stays as it was, while (0, 1, 1) gives 0.6875
                // and is filled.
                const float dx = (f(x) + 0.5f - cx) / rx;
                const float dy = (f(y) + 0.5f - cy) / ry;
                const float dz = (f(z) + 0.5f - cz) / rz;
                if (dx * dx + dy * dy + dz * dz <= 1.0f) model.voxels[model.Index(x, y, z)] = index;
            }
        }
    }
}
