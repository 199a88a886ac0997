// The crafting material models of the built-in model table.
#include <cmath>

#include "models/builtin_model_builders.h"
#include "models/builtin_models.h"

namespace {

// Builds crafting materials as small voxel grids, with shared helpers for flowers, ore lumps and
// mushrooms that take their colours as arguments. A builder sizes the grid, sets the palette,
// fills the rough shape and then adds marks and details over it. Palette entries count from 1, and
// 0 is an empty cell. Speckles are picked by hashing cell coordinates, so the same call gives the
// same pattern again.
void BuildFlowerModel(VoxelModel& model, std::uint32_t petal, std::uint32_t centre)
{
    const VoxelPainter p = SizeBuiltinModel(model, 7, 9, 7);
    p.SetPalette({0x3E8A2E, 0x5CB040, petal, centre});
    p.FillBox(3, 0, 3, 3, 5, 3, 1);  // stem and leaves
    p.FillBox(4, 2, 3, 5, 2, 3, 2);
    p.FillBox(1, 3, 3, 2, 3, 3, 2);
    p.FillBeveledBox(1, 6, 1, 5, 7, 5, 3);  // bloom
    p.FillBeveledBox(2, 8, 2, 4, 8, 4, 3);
    p.FillBox(3, 8, 3, 3, 8, 3, 4);
    p.FillBox(3, 7, 5, 3, 7, 5, 4);
}

// A lump of stone with dark speckles and two vein colours; `veinShare` of 97 hashed cells
// are veins, so a smaller share picks a subset of a larger one's cells.
void BuildOreLumpModel(VoxelModel& model, std::uint32_t base, std::uint32_t dark, std::uint32_t veinA,
                       std::uint32_t veinB, std::uint32_t veinShare)
{
    const VoxelPainter p = SizeBuiltinModel(model, 8, 6, 7);
    p.SetPalette({base, dark, veinA, veinB});
    p.FillBeveledBox(0, 0, 0, 7, 4, 6, 1);
    p.ClearOutline(0, 4, 0, 7, 6);
    p.FillBox(2, 5, 2, 5, 5, 4, 1);
    for (int z = 0; z < model.sizeZ; ++z) {
        for (int y = 0; y < model.sizeY; ++y) {
            for (int x = 0; x < model.sizeX; ++x) {
                if (model.VoxelAt(x, y, z) == 0) continue;
                const std::uint32_t h = CellHash(x, y, z);
                if (h % 5 == 0) model.SetVoxel(x, y, z, 2);
                // Tested after the dark speckles, so a vein wins where both apply. A hash of 5 is
                // first darkened, then becomes material 3 because it is odd; 102 has the same
                // remainder of 5 but is even and gives 4. A hash of 50 stays dark.
                if (h % 97 < veinShare) model.SetVoxel(x, y, z, (h & 1u) != 0 ? 3 : 4);
            }
        }
    }
}

void BuildMushroomModel(VoxelModel& model, std::uint32_t cap, std::uint32_t spots, int capTop)
{
    const VoxelPainter p = SizeBuiltinModel(model, 7, 8, 7);
    p.SetPalette({0xF0E8D8, cap, spots, 0xC8B8A0});
    p.FillBox(2, 0, 2, 4, 3, 4, 1);
    p.FillEllipsoid(0, 3, 0, 6, capTop, 6, 2, true);
    // Also recolours the top row of the stem, which reaches y 3 as well, so it must follow both
    // shapes.
    p.RecolourBox(0, 3, 0, 6, 3, 6, 4);  // gills
    // Both mushrooms hash the same height, so a column's spot is the same on either cap.
    for (int x = 0; x <= 6; ++x) {
        for (int z = 0; z <= 6; ++z) {
            if (CellHash(x, 7, z) % 5 == 0) p.PaintTop(x, z, 3);
        }
    }
}

}  // namespace

void BuildRawMeat(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 10, 4, 8);
    p.SetPalette({0xC0303A, 0xE87880, 0xF2ECDC});
    p.FillEllipsoid(0, 0, 0, 8, 3, 7, 1, false);
    for (int x = 0; x <= 8; ++x) {
        for (int z = 0; z <= 7; ++z) {
            // Marks about one column in four. The loop stops at x 8 because column 9 belongs to
            // the bone, which is added afterwards and so stays unmarked.
            if ((CellHash(x, 0, z) & 3u) == 0) p.PaintTop(x, z, 2);  // marbling
        }
    }
    p.FillBox(6, 1, 3, 8, 2, 4, 3);  // bone
    p.FillBox(9, 0, 2, 9, 3, 5, 3);
}

void BuildLeather(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 10, 2, 9);
    p.SetPalette({0xA8703E, 0x7A4A24});
    p.FillBox(1, 0, 0, 8, 0, 8, 1);
    p.FillBox(0, 0, 1, 9, 0, 7, 1);
    // The two crossed boxes already leave the outermost corners empty; clearing one more cell at
    // each makes a stepped, rounder outline.
    for (const int x : {0, 9}) {
        for (const int z : {1, 7}) p.ClearBox(x, 0, z, x, 0, z);
    }
    for (int x = 0; x <= 9; ++x) {
        for (int z = 0; z <= 8; ++z) {
            if (CellHash(x, 1, z) % 6 == 0) p.PaintTop(x, z, 2);
        }
    }
    p.FillBox(1, 1, 8, 8, 1, 8, 2);  // seam
}

void BuildPlantFiber(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 7, 12, 3);
    p.SetPalette({0x7CB03C, 0x4E8028, 0xC8A060});
    for (int i = 0; i <= 6; ++i) {
        const int k = 5 * i;
        // The low two bits of k vary the height without a hash: for i from 0 to 6 they are 0, 1,
        // 2, 3, 0, 1, 2. Setting bit 8 adds eight, so the tops lie between y 8 and 11, the last
        // row of the grid.
        p.FillBox(i, 0, 1, i, (k & 3) | 8, 1, i % 2 == 0 ? 1 : 2);
        if (i % 3 == 1) p.FillBox(i, 1, 0, i, (k & 3) + 6, 0, 1);
        if (i % 3 == 2) p.FillBox(i, 0, 2, i, (k & 3) + 7, 2, 2);
    }
    p.FillBox(0, 4, 0, 6, 5, 2, 3);  // tie
}

void BuildRedFlower(VoxelModel& model) { BuildFlowerModel(model, 0xE0303A, 0xF8D040); }
void BuildYellowFlower(VoxelModel& model) { BuildFlowerModel(model, 0xF8D040, 0xB0602A); }

void BuildBerries(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 8, 6, 8);
    p.SetPalette({0x8A2A6A, 0x5A1848, 0x4E9A34, 0xE8A0D0});
    p.FillEllipsoid(0, 0, 3, 3, 3, 6, 1, false);
    p.FillEllipsoid(4, 0, 1, 7, 3, 4, 2, false);
    p.FillEllipsoid(2, 1, 0, 5, 4, 3, 1, false);
    p.FillEllipsoid(3, 1, 4, 6, 4, 7, 1, false);
    p.FillBox(3, 5, 3, 4, 5, 4, 3);  // stem and shine
    p.FillBox(2, 4, 1, 2, 4, 1, 4);
    p.FillBox(4, 4, 5, 4, 4, 5, 4);
}

void BuildPebble(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 8, 3, 7);
    p.SetPalette({0x9A968E, 0x6A6660, 0xC4C0B8});
    p.FillEllipsoid(0, 0, 0, 4, 2, 4, 1, false);
    p.FillEllipsoid(4, 0, 3, 7, 1, 6, 2, false);
    p.PaintTop(2, 2, 3);
    p.PaintTop(1, 2, 3);
}

void BuildCoal(VoxelModel& model) { BuildOreLumpModel(model, 0x2A2826, 0x1A1918, 0x4A4846, 0x6A6866, 18); }
void BuildIronOre(VoxelModel& model) { BuildOreLumpModel(model, 0x8A8680, 0x62605A, 0xC87A48, 0xE8A878, 26); }

void BuildCrystalShard(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 7, 10, 7);
    p.SetPalette({0x58D0E8, 0xB8F4FF, 0x2890B8});
    model.materials[1] = 90;
    model.materials[2] = 160;
    p.FillBox(2, 0, 2, 4, 7, 4, 1);  // prism, tip and the cross under it
    p.FillBox(3, 8, 3, 3, 9, 3, 2);
    // This bar replaces the lower cell of the tip at (3, 8, 3), so only the one at y 9 keeps the
    // bright material.
    p.FillBox(2, 8, 3, 4, 8, 3, 1);
    p.FillBox(3, 8, 2, 3, 8, 4, 1);
    p.FillBox(4, 1, 4, 4, 6, 4, 2);  // bright edge
    p.FillBox(5, 0, 5, 6, 3, 6, 3);  // side crystal
    p.FillBox(6, 4, 6, 6, 4, 6, 1);
    p.FillBox(0, 0, 1, 1, 2, 2, 3);  // small crystal
}

void BuildRedMushroom(VoxelModel& model) { BuildMushroomModel(model, 0xD02828, 0xF8F0E8, 7); }
void BuildBrownMushroom(VoxelModel& model) { BuildMushroomModel(model, 0x8A5A34, 0xB08058, 5); }

void BuildStick(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 14, 3);
    p.SetPalette({0x9A6A3A, 0x6A4424});
    p.FillBox(1, 0, 1, 1, 13, 1, 1);
    p.FillBox(2, 9, 1, 2, 10, 1, 1);  // twig, cut end, knot
    p.FillBox(1, 0, 1, 1, 0, 1, 2);
    p.FillBox(0, 6, 1, 0, 6, 1, 2);
}

void BuildRope(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 9, 4, 9);
    p.SetPalette({0xD4B078, 0x9A7A48});
    // A coil of four rings, one per layer, narrowing as it climbs.
    for (int y = 0; y <= 3; ++y) {
        const float r = 3.6f - 0.35f * static_cast<float>(y);
        for (int z = 0; z <= 8; ++z) {
            for (int x = 0; x <= 8; ++x) {
                const float dx = static_cast<float>(x - 4);
                const float dz = static_cast<float>(z - 4);
                const float d = std::sqrt(dx * dx + dz * dz);
                // The band around r is uneven, 0.9 inwards and 0.5 outwards. At y 0 it accepts
                // distances from 2.7 to 4.1, at y 3 from 1.65 to 3.05. Taking the coordinate sum
                // modulo 3 shifts the dark cells by one per row, which gives a slanted twist.
                if (d >= r - 0.9f && d <= r + 0.5f) model.SetVoxel(x, y, z, (x + y + z) % 3 == 0 ? 2 : 1);
            }
        }
    }
    // The ring in this layer ends at x 7, so the cell at x 8 is the part that sticks out.
    p.FillBox(7, 3, 4, 8, 3, 4, 1);  // loose end
}

// Paints only the shape, so the caller must first size the grid to at least 6 by 3 by 10 and set
// three colours: body, top and bottom. The top layer is inset by one cell on its four sides, which
// gives the ingot its sloped look.
void PaintIngot(const VoxelPainter& p)
{
    p.FillBox(0, 0, 0, 5, 1, 9, 1);
    p.RecolourBox(0, 0, 0, 5, 0, 9, 3);
    p.FillBox(1, 2, 1, 4, 2, 8, 2);
}

void BuildIronIngot(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, kIngotSize[0], kIngotSize[1], kIngotSize[2]);
    p.SetPalette({0xA8ACB4, 0xD8DCE2, 0x74787E});
    PaintIngot(p);
}
