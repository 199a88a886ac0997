#pragma once

#include "core/vector_math.h"
#include "session/play/block_queries/crop_harvest.h"
#include "session/play/hand/hand_world.h"

// A crop struck by the hand: it drops what its growth gives, then either stays at its
// regrow stage or leaves its cell, and the peers hear of the change.

// Whether the crop at the cell has ripened; false without crop definitions.
bool IsCropRipeAt(const HandWorld& world, const Vector3i& cell);

// Harvests the crop at the cell: a ripe one drops its produce and seeds, an unripe one its
// seed; gives what was decided, for the harvest goal.
CropHarvestPlan HarvestCrop(HandWorld& world, const Vector3i& cell);
