// The pass that draws the world's model blocks (stations, furniture, fences, ladders, rails,
// crops, the forge...) in one model batch, each lit by the block and sky light of its cell.
// A block's model is a 16-voxel grid filling the cell, standing on its floor.
#pragma once

#include <cstdint>
#include <span>

#include "core/vector_math.h"
#include "models/draw/model_light_cache.h"
#include "world/block_ids.h"
#include "world/placed_model_record.h"

class IRenderDevice;
struct ModelAssets;
struct World;
struct WorldDrawing;

// Age in frames after which a cell's light is sampled again: the base plus z mod 16, so the
// cells of one area are not all sampled in the same frame.
inline constexpr std::uint32_t kModelLightBaseAgeFrames = 30;

// The glow one furniture piece of the pass gets: the highlight of the piece the player aims at.
struct PieceGlow {
    Vector3i origin;           // the piece's origin cell
    float amount = 0.0f;       // 0..1
    std::uint32_t colour = 0;  // 0xRRGGBB
};

// Draws the records in list order between BeginModelBatch and EndModelBatch, then leaves the
// model light at (0, 1); nothing without a device. Called once a frame after the world.
// With `glow`, the furniture piece standing at its origin is drawn glowing, every other
// model without a glow.
void DrawPlacedModels(ModelAssets& assets, IRenderDevice* device, std::span<const PlacedModelRecord> records,
                      const PieceGlow* glow = nullptr);

// The frame's pass over the world's own list: the world is bound to the assets for the pass,
// since rails take their shape, crops their phase and every model its light from it, and the
// binding the assets held before is given back.
void DrawWorldPlacedModels(ModelAssets& assets, IRenderDevice* device, World& world, const WorldDrawing& drawing,
                           const PieceGlow* glow = nullptr);

// The light of a cell through the cache: block and sky light of the cell centre / 15
// (0 and 1 without a World), sampled again once the entry is old.
ModelLightEntry SampleModelLight(ModelAssets& assets, std::int32_t x, std::int32_t y, std::int32_t z);

// The sky light at a point / 15; 1 without a World.
float SkyLightFactorAt(const ModelAssets& assets, const Vector3& point);

// Scale 1/16, turn about y by quarterTurns, then move to position.
Matrix4 PlacedModelMatrix(const Vector3& position, std::int32_t quarterTurns);

// False for the blocks a placed model does not lean on: air, water, plants, the model blocks
// and the other partial blocks.
bool IsFullBlock(BlockId id);
// Whether the block at (x + dx, y, z) is full.
bool IsFullBlockAt(const World& world, std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t dx);
