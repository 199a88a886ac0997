// The props and placed models of a loaded section, rescanned after every mesh upload.
// Touches the section's slot and the stored facings of oriented blocks.
#pragma once

#include "world/block_store.h"
#include "world/chunk_section.h"
#include "world/placed_furniture.h"

struct World;

// Blocks drawn as models that the drawing keeps out to the far limit, and that a solid
// neighbour on every side hides: cactus, crate, dwarf_pillar, cobalt_beam.
bool IsHideableBlock(BlockId id);

// Refills a slot's 18 prop instance lists and its placed-model list from its section,
// after each mesh upload. The first scan of an oriented block without a stored facing
// stores the facing it works out, so generated stations and chests keep it.
void ScanSectionProps(BlockStore& store, const PieceStore& pieces, SectionSlot& slot);
// The same over a world's blocks and furniture.
void ScanSectionProps(World& world, SectionSlot& slot);
