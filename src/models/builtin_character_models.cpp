// The human and frogman body parts of the built-in model table.
#include "models/builtin_model_builders.h"

namespace {

void SetFrogmanPalette(const VoxelPainter& p)
{
    p.SetPalette({0x5DBB3A, 0x3E8C26, 0xC8E07A, 0xF5D23A, 0x141414, 0x2A4A18, 0x2F7020, 0x8A5A2E, 0x6A4220, 0x9AD060});
}

}  // namespace

void BuildHumanHead(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 10, 10, 9);
    p.SetHumanPalette();
    // Skin block and hair cap, the cap's top rounded.
    p.FillBeveledBox(0, 0, 0, 9, 8, 8, 1);
    p.FillBeveledBox(0, 7, 0, 9, 9, 8, 3);
    p.ClearOutline(0, 9, 0, 9, 8);
    // Back hair without its back corner columns, and the side hair.
    p.FillBox(0, 2, 0, 9, 8, 1, 3);
    p.ClearBox(0, 2, 0, 0, 8, 0);
    p.ClearBox(9, 2, 0, 9, 8, 0);
    p.FillBox(0, 5, 1, 0, 8, 5, 3);
    p.FillBox(9, 5, 1, 9, 8, 5, 3);
    // Fringe.
    p.RecolourBox(0, 7, 8, 9, 7, 8, 1);
    p.RecolourBox(1, 7, 8, 3, 7, 8, 3);
    p.RecolourBox(6, 7, 8, 8, 7, 8, 3);
    // Shading of the top layer and the lowest back hair.
    p.RecolourBox(0, 9, 0, 9, 9, 8, 4);
    p.RecolourBox(0, 2, 0, 9, 3, 0, 4);
    // Face: eyes, nose, mouth.
    p.RecolourBox(2, 4, 8, 2, 5, 8, 5);
    p.RecolourBox(3, 4, 8, 3, 5, 8, 6);
    p.RecolourBox(6, 4, 8, 6, 5, 8, 6);
    p.RecolourBox(7, 4, 8, 7, 5, 8, 5);
    p.RecolourBox(4, 3, 8, 5, 3, 8, 2);
    p.RecolourBox(4, 1, 8, 5, 1, 8, 7);
    // Ears and the chin shade.
    p.RecolourBox(0, 3, 4, 0, 4, 5, 2);
    p.RecolourBox(9, 3, 4, 9, 4, 5, 2);
    p.RecolourBox(0, 0, 0, 9, 0, 8, 2);
}

void BuildHumanBody(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 9, 6, 6);
    p.SetHumanPalette();
    p.FillBeveledBox(0, 0, 0, 8, 1, 5, 12);  // trousers
    p.FillBeveledBox(0, 2, 0, 8, 2, 5, 10);  // belt
    p.FillBeveledBox(0, 3, 0, 8, 5, 5, 8);   // shirt
    p.ClearBox(0, 5, 0, 0, 5, 5);
    p.ClearBox(8, 5, 0, 8, 5, 5);
    p.RecolourBox(0, 3, 0, 8, 3, 5, 9);
    p.PaintFront(4, 2, 11);
    for (int x = 3; x <= 5; ++x) p.PaintFront(x, 5, 1);
    // A diagonal strap across the chest with its buckle, and the same strap on the back.
    constexpr int kStrap[6][2] = {{5, 3}, {6, 3}, {3, 4}, {4, 4}, {1, 5}, {2, 5}};
    for (const auto& cell : kStrap) p.PaintFront(cell[0], cell[1], 15);
    p.PaintFront(4, 4, 16);
    for (const auto& cell : kStrap) p.RecolourBox(cell[0], cell[1], 0, cell[0], cell[1], 0, 15);
}

void BuildHumanHand(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 3, 3);
    p.SetHumanPalette();
    p.FillBox(0, 0, 0, 2, 2, 2, 1);
    p.RecolourBox(0, 0, 0, 2, 0, 2, 2);
    p.RecolourBox(0, 0, 0, 2, 2, 0, 8);  // sleeve cuff
}

void BuildHumanFoot(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 4, 3, 5);
    p.SetHumanPalette();
    p.FillBeveledBox(0, 0, 0, 3, 2, 4, 13);
    p.ClearBox(0, 2, 4, 3, 2, 4);
    p.RecolourBox(0, 0, 0, 3, 0, 4, 14);  // sole
    p.RecolourBox(0, 2, 0, 3, 2, 1, 12);  // trouser hem
}

void BuildFrogmanHead(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 12, 8, 10);
    SetFrogmanPalette(p);
    p.FillBeveledBox(0, 0, 0, 11, 4, 9, 1);
    p.ClearOutline(0, 4, 0, 11, 9);
    p.FillBox(1, 0, 5, 10, 1, 9, 3);  // pale jaw
    p.RecolourBox(0, 0, 0, 11, 0, 9, 3);
    for (int x = 1; x <= 10; ++x) p.PaintFront(x, 2, 6);  // mouth line
    p.FillBox(0, 2, 7, 0, 2, 8, 6);
    p.FillBox(11, 2, 7, 11, 2, 8, 6);
    p.PaintFront(4, 3, 6);  // nostrils
    p.PaintFront(7, 3, 6);
    // Two bulging eyes on top.
    for (const int x0 : {0, 8}) {
        p.FillBeveledBox(x0, 5, 5, x0 + 3, 7, 8, 4);
        p.ClearOutline(x0, 7, 5, x0 + 3, 8);
        p.RecolourBox(x0, 5, 5, x0 + 3, 5, 8, 1);
        p.FillBox(x0 + 1, 6, 8, x0 + 2, 6, 8, 5);         // pupils
        p.RecolourBox(x0, 7, 5, x0 + 3, 7, 6, 1);         // lid
    }
    constexpr int kSpots[5][2] = {{4, 3}, {7, 5}, {5, 1}, {9, 2}, {2, 2}};
    for (const auto& spot : kSpots) p.PaintTop(spot[0], spot[1], 7);
}

void BuildFrogmanBody(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 9, 6, 7);
    SetFrogmanPalette(p);
    p.FillBeveledBox(0, 0, 0, 8, 5, 6, 1);
    p.ClearBox(0, 5, 0, 8, 5, 0);  // top back row
    p.ClearBox(0, 5, 0, 0, 5, 6);  // top side edges
    p.ClearBox(8, 5, 0, 8, 5, 6);
    for (int x = 2; x <= 6; ++x) {
        for (int y = 0; y <= 4; ++y) p.PaintFront(x, y, 3);  // belly
    }
    p.RecolourBox(0, 1, 0, 8, 1, 6, 9);  // belt
    for (int x = 3; x <= 5; ++x) p.PaintFront(x, 0, 8);
    constexpr int kStrap[4][2] = {{7, 2}, {5, 3}, {3, 4}, {1, 5}};
    for (const auto& cell : kStrap) p.PaintFront(cell[0], cell[1], 8);
    p.FillBox(2, 3, 0, 2, 3, 0, 7);  // back spots
    p.FillBox(5, 4, 0, 6, 4, 0, 7);
    p.FillBox(4, 2, 0, 4, 2, 0, 7);
}

void BuildFrogmanHand(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 3, 3);
    SetFrogmanPalette(p);
    p.FillBox(0, 0, 0, 2, 2, 2, 1);
    p.FillBox(0, 0, 2, 0, 0, 2, 10);  // finger tips
    p.FillBox(2, 0, 2, 2, 0, 2, 10);
    p.FillBox(1, 2, 2, 1, 2, 2, 10);
    p.FillBox(0, 0, 0, 2, 0, 1, 2);
}

void BuildFrogmanFoot(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 5, 2, 7);
    SetFrogmanPalette(p);
    p.FillBox(0, 0, 0, 4, 1, 6, 1);
    p.ClearBox(0, 1, 0, 0, 1, 0);
    p.ClearBox(4, 1, 0, 4, 1, 0);
    p.ClearBox(1, 0, 5, 1, 1, 6);  // toe gaps
    p.ClearBox(3, 0, 5, 3, 1, 6);
    p.ClearBox(0, 1, 6, 4, 1, 6);
    p.RecolourBox(0, 0, 6, 4, 0, 6, 10);  // toe tips
    p.RecolourBox(0, 0, 0, 4, 0, 4, 2);   // sole
}
