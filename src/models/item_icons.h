// Pixel-art item icons: each item's model rendered once in software into a 32- and a
// 16-pixel grid, stored as lists of solid rectangles, and drawn at any size as filled
// rectangles of the 2D batch.
#pragma once

#include <cstdint>
#include <vector>

#include "models/voxel_model.h"

struct UiBatch;

// One solid rectangle of an icon grid, y downward; colour red in the low byte up to alpha.
struct IconRect {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::uint32_t color = 0;
};

struct ItemIcon {
    std::vector<IconRect> rects32;
    std::vector<IconRect> rects16;
    bool valid = false;  // both lists are non-empty
};

// Indexed by item id; entries of items without an icon are empty and not valid.
struct ItemIconTable {
    std::vector<ItemIcon> icons;
};

// View modes; any other value acts as the three-quarter view.
inline constexpr std::uint8_t kIconViewAutomatic = 0;
inline constexpr std::uint8_t kIconViewThreeQuarter = 1;
inline constexpr std::uint8_t kIconViewDiagonal = 2;
inline constexpr std::uint8_t kIconViewFlat = 3;

inline constexpr int kIconGridLarge = 32;
inline constexpr int kIconGridSmall = 16;

// Builds and stores the icon of one item; the table grows to hold its id.
void BuildItemIcon(ItemIconTable& table, std::uint16_t itemId, const VoxelModel& model, std::uint8_t viewMode,
                   bool tipUp);
// Renders the model into a grid of 16 or 32 pixels and turns it into rectangles (`out` is
// cleared first; empty for a model without a filled voxel).
void RasterizeModelIcon(const VoxelModel& model, std::uint8_t viewMode, bool tipUp, int grid,
                        std::vector<IconRect>& out);
// Draws the icon into the square of side `size` at (x, y); false when there is none.
bool DrawItemIcon(const ItemIconTable& table, UiBatch& batch, std::uint16_t itemId, float x, float y, float size,
                  std::uint8_t alpha);
