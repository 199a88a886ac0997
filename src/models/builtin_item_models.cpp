// The weapon, tool, station, item, spell orb and block models of the built-in model table.
#include <cmath>

#include "core/vector_math.h"
#include "models/builtin_model_builders.h"
#include "models/builtin_models.h"

namespace {

// Builds weapons, tools, stations, orbs and blocks as voxel grids. A builder sizes the grid, sets
// a palette whose entries count from 1, may write a glow value into the materials table, and then
// layers shapes from large to small, so that details replace the cells under them. Reordering the
// calls can therefore bury a detail. Variants that differ in colour share one helper: the two
// pickaxes pass a flag and the five orbs pass two colours. Surface grain comes from a hash of the
// cell position, so it depends on the coordinates and not on any random state.
void BuildPickaxeModel(VoxelModel& model, bool stone)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 11, 13);
    // Both palettes use the same five positions and differ only in 3 and 4, the head and its
    // binding, so the shapes below need no further test of the flag.
    if (stone) {
        p.SetPalette({0x8A5A30, 0x6A4222, 0x9A9EA4, 0x6A6E74, 0xC8B080});
    } else {
        p.SetPalette({0x8A5A30, 0x6A4222, 0xB07C4A, 0x7A5230, 0xC8B080});
    }
    p.FillBox(1, 5, 0, 1, 5, 11, 1);  // handle with its end cell
    p.FillBox(1, 5, 0, 1, 5, 0, 2);
    p.FillBox(1, 1, 10, 1, 9, 11, 3);  // head and its points
    p.FillBox(1, 0, 10, 1, 0, 10, 3);
    p.FillBox(1, 10, 10, 1, 10, 10, 3);
    p.FillBox(0, 4, 9, 2, 6, 12, 4);  // binding
    p.RecolourBox(0, 5, 9, 2, 5, 9, 5);
}

// A glowing sphere with a brighter core.
void BuildOrbModel(VoxelModel& model, std::uint32_t inner, std::uint32_t outer)
{
    const VoxelPainter p = SizeBuiltinModel(model, 7, 7, 7);
    p.SetPalette({inner, outer});
    model.materials[1] = 255;
    model.materials[2] = 200;
    // The shell has to come first, because it covers the centre too; the core then replaces the
    // middle, within cells 2 to 4 on each axis.
    p.FillEllipsoid(0, 0, 0, 6, 6, 6, 2, false);
    p.FillEllipsoid(2, 2, 2, 4, 4, 4, 1, false);
}

}  // namespace

void BuildRifle(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 5, 17);
    p.SetPalette({0x8A5A30, 0x6A4222, 0x5A5E66, 0x2E3036, 0x5AB4E8, 0xC8A040});
    p.FillBox(0, 1, 0, 2, 3, 4, 1);  // stock and butt plate
    p.FillBox(0, 0, 0, 2, 0, 2, 1);
    p.FillBox(0, 0, 0, 2, 3, 0, 2);
    p.FillBox(0, 2, 5, 2, 3, 9, 3);  // receiver, grip, trigger, magazine
    p.FillBox(1, 0, 5, 1, 1, 6, 2);
    p.FillBox(1, 1, 7, 1, 1, 7, 4);
    p.FillBox(1, 0, 8, 1, 1, 9, 4);
    p.FillBox(0, 2, 10, 2, 2, 13, 1);  // forestock, barrel and sight
    p.FillBox(1, 3, 10, 1, 3, 16, 4);
    p.FillBox(1, 3, 16, 1, 3, 16, 6);
    p.FillBox(1, 4, 5, 1, 4, 9, 4);  // scope and lens
    p.FillBox(1, 4, 10, 1, 4, 10, 5);
}

void BuildRocketLauncher(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 5, 7, 16);
    p.SetPalette({0x5E7A3A, 0x445A28, 0x2A2C30, 0xD03A2A, 0x6A4222, 0xE8C040});
    p.FillBeveledBox(0, 2, 0, 4, 6, 15, 1);
    p.RecolourBox(0, 2, 0, 4, 6, 1, 2);  // dark ends with black bores
    p.RecolourBox(0, 2, 14, 4, 6, 15, 2);
    // The bores are one cell deep and three wide, so the five-wide dark ends remain as a rim
    // around them. They must follow the recolouring of the ends.
    p.FillBox(1, 3, 0, 3, 5, 0, 3);
    p.FillBox(1, 3, 15, 3, 5, 15, 3);
    p.RecolourBox(0, 2, 11, 4, 6, 11, 4);  // red band, yellow stripe
    p.RecolourBox(0, 6, 12, 4, 6, 12, 6);
    p.FillBox(2, 0, 5, 2, 1, 6, 5);  // grips and trigger
    p.FillBox(2, 0, 10, 2, 1, 10, 5);
    p.FillBox(2, 1, 7, 2, 1, 8, 3);
}

void BuildFireStaff(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 5, 5, 22);
    p.SetPalette({0x6A3E22, 0x4A2A16, 0xD8A838, 0x2E2234, 0xFF7A1A, 0xFFE8A0, 0xD84010});
    model.materials[5] = 200;
    model.materials[6] = 255;
    model.materials[7] = 150;
    p.FillBox(2, 2, 1, 2, 2, 16, 1);  // shaft with rings and a gold butt
    for (const int z : {2, 5, 8, 11, 14}) p.FillBox(2, 2, z, 2, 2, z, 2);
    p.FillBox(2, 2, 0, 2, 2, 0, 3);
    // The collars at z 5 and 11 replace the dark rings just painted there, so plain dark rings
    // remain only at z 2, 8 and 14. The last collar, at 16, closes the shaft below the flame.
    for (const int z : {5, 11, 16}) p.FillBox(1, 1, z, 3, 3, z, 3);
    p.FillBox(1, 1, 17, 3, 3, 20, 7);  // flame head
    // Turns the middle two slices of the flame into a plus shape, whose centre the next-but-one
    // line makes brightest. Seen across the shaft, z 18 has material 7 in the corners, 5 on the
    // arms and 6 in the middle.
    p.FillBox(2, 1, 18, 2, 3, 19, 5);
    p.FillBox(1, 2, 18, 3, 2, 19, 5);
    p.FillBox(2, 2, 18, 2, 2, 19, 6);
    p.FillBox(0, 2, 17, 0, 2, 20, 4);  // prongs and their tips
    p.FillBox(4, 2, 17, 4, 2, 20, 4);
    p.FillBox(2, 0, 17, 2, 0, 20, 4);
    p.FillBox(2, 4, 17, 2, 4, 20, 4);
    // The tips sit one cell further along and one cell nearer the axis than the prongs, for
    // example from (0, 2, 20) to (1, 2, 21), so the prongs close in over the flame.
    p.FillBox(1, 2, 21, 1, 2, 21, 4);
    p.FillBox(3, 2, 21, 3, 2, 21, 4);
    p.FillBox(2, 1, 21, 2, 1, 21, 4);
    p.FillBox(2, 3, 21, 2, 3, 21, 4);
}

void BuildWoodenPickaxe(VoxelModel& model) { BuildPickaxeModel(model, false); }
void BuildStonePickaxe(VoxelModel& model) { BuildPickaxeModel(model, true); }

void BuildWorkbench(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 16, 14, 16);
    p.SetPalette({0xC89A62, 0x9E7244, 0x8A5A30, 0x6A4222, 0xA8ACB2, 0x5A5E66, 0x6A3E22});
    for (const int x : {1, 13}) {
        for (const int z : {1, 13}) p.FillBox(x, 0, z, x + 1, 9, z + 1, 3);
    }
    p.FillBox(2, 3, 1, 13, 3, 2, 4);  // stretchers
    p.FillBox(2, 3, 13, 13, 3, 14, 4);
    p.FillBox(0, 10, 0, 15, 12, 15, 1);  // top with plank lines and its underside
    // A dark line in every fourth column leaves planks three cells wide: x 0 to 2, 4 to 6, 8 to 10
    // and 12 to 14. Only the top layer is marked.
    for (const int x : {3, 7, 11, 15}) p.FillBox(x, 12, 0, x, 12, 15, 2);
    p.FillBox(0, 10, 0, 15, 10, 15, 2);
    p.FillBox(11, 13, 3, 12, 13, 10, 6);  // saw
    p.FillBox(10, 13, 3, 10, 13, 9, 5);
    p.FillBox(11, 13, 11, 12, 13, 12, 7);
    p.FillBox(3, 13, 9, 7, 13, 9, 7);  // hammer
    p.FillBox(2, 13, 8, 2, 13, 10, 6);
    p.FillBox(1, 13, 8, 1, 13, 10, 5);
    p.FillBox(5, 11, 15, 8, 13, 15, 6);  // vise
    p.FillBox(6, 12, 15, 6, 12, 15, 5);
}

void BuildForge(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 16, 16, 16);
    p.SetPalette({0x6E6A66, 0x4A4642, 0x2E2A28, 0xE8641C, 0xFFD070, 0x28221E, 0x3A3E44});
    model.materials[4] = 190;
    model.materials[5] = 255;
    p.FillBox(0, 0, 0, 15, 9, 15, 1);  // stone block with mortar and joints
    for (const int y : {2, 5, 8}) p.FillBox(0, y, 0, 15, y, 15, 3);
    // These slabs cross the whole block, so they replace the mortar wherever the two meet.
    for (const int z : {0, 5, 10, 15}) p.FillBox(0, 0, z, 15, 9, z, 2);
    // Must follow the masonry, since the slabs at z 10 and 15 would otherwise wall up the mouth
    // again. Clearing through to z 15 opens it at the front, while starting at z 9 leaves the rear
    // of the block solid.
    p.ClearBox(4, 2, 9, 11, 7, 15);  // fire mouth
    p.FillBox(4, 2, 9, 11, 2, 14, 6);
    for (const int x : {5, 7, 9}) p.FillBox(x, 3, 10, x, 3, 13, 4);
    p.FillBox(6, 3, 11, 9, 4, 12, 5);
    p.FillBox(3, 8, 9, 12, 8, 15, 7);  // mantle
    p.FillBox(3, 10, 3, 12, 12, 12, 2);  // chimney
    p.FillBox(5, 13, 5, 10, 15, 10, 1);
    p.RecolourBox(5, 14, 5, 10, 14, 10, 3);
    p.ClearBox(7, 15, 7, 8, 15, 8);
}

void BuildArrow(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 3, 17);
    p.SetPalette({0xB08A5A, 0x7A5A36, 0xC8CCD2, 0x6E727A, 0xF2EEE4, 0xC23A2A});
    p.FillBox(1, 1, 1, 1, 1, 13, 1);  // shaft, nock, collar
    p.FillBox(1, 1, 0, 1, 1, 0, 2);
    p.FillBox(0, 1, 1, 0, 1, 1, 2);
    p.FillBox(2, 1, 1, 2, 1, 1, 2);
    p.FillBox(1, 0, 1, 1, 0, 1, 2);
    p.FillBox(1, 2, 1, 1, 2, 1, 2);
    p.FillBox(1, 1, 14, 1, 1, 16, 3);  // head, tip, barbs
    p.FillBox(1, 1, 16, 1, 1, 16, 4);
    p.FillBox(0, 1, 14, 0, 1, 14, 4);
    p.FillBox(2, 1, 14, 2, 1, 14, 4);
    p.FillBox(0, 1, 2, 0, 1, 4, 5);  // fletching
    p.FillBox(2, 1, 2, 2, 1, 4, 5);
    p.FillBox(1, 0, 2, 1, 0, 4, 5);
    // The fourth vane has its own colour; the other three use material 5.
    p.FillBox(1, 2, 2, 1, 2, 4, 6);
}

void BuildBlowgun(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 3, 18);
    p.SetPalette({0x9AA84E, 0x6E7A34, 0xC23A2A});
    p.FillBox(1, 1, 0, 1, 1, 17, 1);
    for (const int z : {3, 8, 13}) p.FillBox(1, 1, z, 1, 1, z, 2);
    for (const int z : {5, 12}) {
        p.FillBox(0, 1, z, 2, 1, z, 3);
        p.FillBox(1, 0, z, 1, 2, z, 3);
    }
    p.FillBox(0, 0, 16, 2, 2, 17, 2);
}

void BuildDart(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 3, 9);
    p.SetPalette({0xC8B478, 0x5A8A3A, 0xE8E0D0});
    p.FillBox(1, 1, 2, 1, 1, 6, 1);
    p.FillBox(1, 1, 7, 1, 1, 8, 2);
    p.FillBox(0, 0, 0, 2, 2, 1, 3);
}

void BuildOgreClub(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 9, 9, 26);
    p.SetPalette({0x7A5234, 0x523420, 0x9AA0A8, 0xA8885A});
    p.FillBox(3, 3, 0, 5, 5, 11, 1);  // handle with its grip
    p.FillBox(3, 3, 2, 5, 5, 8, 4);
    // Begins at z 10 while the handle runs to z 11, so the two overlap by two slices and stay
    // joined.
    p.FillEllipsoid(0, 0, 10, 8, 8, 25, 1, false);
    // Starting at z 12, just past the end of the handle, keeps the grain off the handle and its
    // grip.
    for (int z = 12; z < model.sizeZ; ++z) {  // darker grain on the head
        for (int y = 0; y < model.sizeY; ++y) {
            for (int x = 0; x < model.sizeX; ++x) {
                if (model.VoxelAt(x, y, z) != 0 && CellHash(x, y, z) % 5 == 0) model.SetVoxel(x, y, z, 2);
            }
        }
    }
    constexpr int kStuds[5][3] = {{4, 8, 16}, {0, 4, 18}, {8, 4, 20}, {4, 0, 22}, {4, 8, 23}};
    // The studs go in after the grain, which could otherwise recolour them. They lie on the outer
    // limits of the grid, x or y at 0 or 8.
    for (const auto& stud : kStuds) model.SetVoxel(stud[0], stud[1], stud[2], 3);
}

void BuildBoulder(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 9, 8, 9);
    p.SetPalette({0x6A6660, 0x4A4642, 0x5A7A3A});
    p.FillEllipsoid(0, 0, 0, 8, 7, 8, 1, false);
    for (int z = 0; z < model.sizeZ; ++z) {
        for (int y = 0; y < model.sizeY; ++y) {
            for (int x = 0; x < model.sizeX; ++x) {
                if (model.VoxelAt(x, y, z) == 0) continue;
                const std::uint32_t h = CellHash(x, y, z);
                // The two remainders exclude each other: a hash of 18 gives 0 and a dark cell,
                // while 19 gives 1 and moss, but only in the top three layers, y 5 to 7. Cells
                // inside the boulder are recoloured as well, since nothing tests for exposure.
                if (h % 9 == 0) {
                    model.SetVoxel(x, y, z, 2);
                } else if (h % 9 == 1 && y >= 5) {
                    model.SetVoxel(x, y, z, 3);  // moss
                }
            }
        }
    }
}

void BuildNatureOrb(VoxelModel& model) { BuildOrbModel(model, 0xE8FF90, 0x6ACC3A); }
void BuildShadowOrb(VoxelModel& model) { BuildOrbModel(model, 0xE0B0FF, 0x7A2AB8); }
void BuildLightningOrb(VoxelModel& model) { BuildOrbModel(model, 0xFFFFFF, 0x7AB0FF); }
void BuildFireOrb(VoxelModel& model) { BuildOrbModel(model, 0xFFE070, 0xFF6A1A); }
void BuildIceOrb(VoxelModel& model) { BuildOrbModel(model, 0xF0FCFF, 0x6AD0FF); }

void BuildChest(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 14, 11, 11);
    p.SetPalette({0x9A6434, 0x6E4422, 0x4A4C52, 0xE8C050});
    p.FillBox(0, 0, 0, 13, 6, 10, 1);
    p.FillBeveledBox(0, 7, 0, 13, 10, 10, 1);
    p.ClearOutline(0, 10, 0, 13, 10);
    for (const int x : {3, 7, 11}) p.RecolourBox(x, 0, 0, x, 10, 10, 2);  // plank joints
    p.RecolourBox(0, 6, 0, 13, 7, 10, 2);                                  // lid seam
    // The bands follow the seam so that they run unbroken from base to lid. The lock comes last
    // for the same reason: it covers part of the seam and of the joint at x 7.
    for (const int x : {1, 12}) p.RecolourBox(x, 0, 0, x, 10, 10, 3);     // iron bands
    p.FillBox(6, 5, 10, 7, 7, 10, 4);                                      // lock
}

void BuildCampfire(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 16, 12, 16);
    p.SetPalette({0x7A5230, 0x4E3218, 0x7C7A76, 0xD8501C, 0xFF9A2A, 0xFFE070});
    model.materials[4] = 170;
    model.materials[5] = 230;
    model.materials[6] = 255;
    // A ring of sixteen stones; single-precision angles keep the ring the same everywhere.
    for (int k = 0; k < 16; ++k) {
        const float angle = static_cast<float>(k) * kTwoPi / 16.0f;
        // Rounds to the nearest cell; the offsets 7 and 8 then centre a two-wide stone on the
        // 16-wide grid. For k = 0, 6.6 becomes 7 and the stone covers x 14 to 15; for k = 8, -7
        // gives x 0 to 1. A radius that rounds to 8 would leave the grid.
        const int dx = static_cast<int>(std::round(std::cos(angle) * 6.6f));
        const int dz = static_cast<int>(std::round(std::sin(angle) * 6.6f));
        p.FillBox(dx + 7, 0, dz + 7, dx + 8, 1, dz + 8, 3);
    }
    p.FillBox(3, 1, 7, 12, 2, 8, 1);  // crossed logs
    p.FillBox(7, 3, 3, 8, 4, 12, 2);
    p.FillBox(5, 0, 5, 10, 0, 10, 4);  // embers
    // Replaces the middle of the upper log, whose ends at z 3 to 5 and 10 to 12 stay visible.
    p.FillBox(5, 3, 6, 10, 5, 9, 5);   // flames, core and tongues
    p.FillBox(6, 5, 6, 9, 8, 9, 5);
    p.FillBox(7, 4, 7, 8, 9, 8, 6);
    p.FillBox(7, 10, 7, 7, 11, 7, 5);
    p.FillBox(9, 9, 8, 9, 9, 8, 5);
}

void BuildLantern(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 8, 16, 8);
    p.SetPalette({0x5A4028, 0x3A3C40, 0xFFC860, 0xFFF0B0});
    model.materials[3] = 230;
    model.materials[4] = 255;
    p.FillBox(3, 0, 3, 4, 8, 4, 1);  // post on its foot plate
    p.FillBox(2, 0, 2, 5, 0, 5, 2);
    p.FillBox(1, 9, 1, 6, 9, 6, 2);     // floor
    p.FillBox(1, 10, 1, 6, 13, 6, 3);   // glowing body with its flame
    p.FillBox(3, 11, 3, 4, 12, 4, 4);
    for (const int x : {1, 6}) {
        // The corner bars replace cells of the glowing body, so they have to come after it.
        for (const int z : {1, 6}) p.FillBox(x, 10, z, x, 13, z, 2);
    }
    p.FillBox(1, 14, 1, 6, 14, 6, 2);  // roof and cap
    p.FillBox(3, 15, 3, 4, 15, 4, 2);
}

void BuildLadder(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 16, 16, 16);
    p.SetPalette({0x9C7045, 0x6E4C2C, 0xB4844E, 0x86602F, 0x4A4C52});
    for (const int rail : {1, 13}) {
        p.FillBox(rail, 0, 0, rail + 1, 15, 2, 1);
        p.FillBox(rail, 0, 2, rail, 15, 2, 2);
        for (int y = 0; y <= 15; ++y) {
            // Flecks about one cell in five of the rail's other front column. Hashing the rail's x
            // gives the two rails separate patterns.
            if (CellHash(rail, y, 0) % 5 == 0) model.SetVoxel(rail + 1, y, 2, 2);
        }
    }
    // Rungs are two cells high and four apart, which divides the height of 16 evenly: in a ladder
    // stacked on top, the next rung is at 17, again four above 13.
    for (const int y : {1, 5, 9, 13}) {
        p.FillBox(3, y, 0, 12, y + 1, 1, 3);
        p.FillBox(3, y, 1, 12, y, 1, 4);
        p.FillBox(3, y + 1, 1, 3, y + 1, 1, 5);
        p.FillBox(12, y + 1, 1, 12, y + 1, 1, 5);
    }
}
