// The primitives the built-in models are drawn with. Every write is clipped to the model;
// boxes are inclusive on both ends and visited z outermost, then y, then x; a box with a
// far corner below its near corner is empty. Colours are 24-bit 0xRRGGBB values.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "models/voxel_model.h"

// One legend pair of a stamped pattern: a character and the palette index it writes.
struct PatternKey {
    char character = '.';
    std::uint8_t index = 0;
};

struct VoxelPainter {
    VoxelModel& model;

    // The k-th colour (from 1) becomes palette[k] with alpha 255; at most 255 colours,
    // entries after the list untouched.
    void SetPalette(std::span<const std::uint32_t> colours) const;
    void SetPalette(std::initializer_list<std::uint32_t> colours) const
    {
        SetPalette(std::span<const std::uint32_t>(colours.begin(), colours.size()));
    }
    // The 16 colours of the human models.
    void SetHumanPalette() const;

    void FillBox(int x0, int y0, int z0, int x1, int y1, int z1, std::uint8_t index) const;
    void ClearBox(int x0, int y0, int z0, int x1, int y1, int z1) const;
    // Changes only cells that are already filled.
    void RecolourBox(int x0, int y0, int z0, int x1, int y1, int z1, std::uint8_t index) const;
    // FillBox, then empties the four vertical edge columns.
    void FillBeveledBox(int x0, int y0, int z0, int x1, int y1, int z1, std::uint8_t index) const;
    // In layer y, empties the border of the rectangle x0..x1 by z0..z1.
    void ClearOutline(int x0, int y, int z0, int x1, int z1) const;
    // Recolours the front-most filled cell of the line (x, y), walking z down from the front.
    void PaintFront(int x, int y, std::uint8_t index) const;
    // Recolours the top-most filled cell of the column (x, z).
    void PaintTop(int x, int z, std::uint8_t index) const;
    // Writes rows of characters into layer y = 0: row r goes to z = rows - 1 - r, character
    // c to x = c; characters without a legend pair leave the cell as it is.
    void StampPattern(std::span<const std::string_view> rows, std::span<const PatternKey> legend) const;
    void StampPattern(std::initializer_list<std::string_view> rows, std::initializer_list<PatternKey> legend) const
    {
        StampPattern(std::span<const std::string_view>(rows.begin(), rows.size()),
                     std::span<const PatternKey>(legend.begin(), legend.size()));
    }
    // Fills the ellipsoid inscribed in the box, or with `dome` the upper half of an
    // ellipsoid standing on the box's bottom face.
    void FillEllipsoid(int x0, int y0, int z0, int x1, int y1, int z1, std::uint8_t index, bool dome) const;
};
