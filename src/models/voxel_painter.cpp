#include "models/voxel_painter.h"

void VoxelPainter::SetPalette(std::span<const std::uint32_t>) const {}
void VoxelPainter::SetHumanPalette() const {}
void VoxelPainter::FillBox(int, int, int, int, int, int, std::uint8_t) const {}
void VoxelPainter::ClearBox(int, int, int, int, int, int) const {}
void VoxelPainter::RecolourBox(int, int, int, int, int, int, std::uint8_t) const {}
void VoxelPainter::FillBeveledBox(int, int, int, int, int, int, std::uint8_t) const {}
void VoxelPainter::ClearOutline(int, int, int, int, int) const {}
void VoxelPainter::PaintFront(int, int, std::uint8_t) const {}
void VoxelPainter::PaintTop(int, int, std::uint8_t) const {}
void VoxelPainter::StampPattern(std::span<const std::string_view>, std::span<const PatternKey>) const {}
void VoxelPainter::FillEllipsoid(int, int, int, int, int, int, std::uint8_t, bool) const {}
