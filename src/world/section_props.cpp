/*
 * Rebuilds what a section draws besides its mesh. A table built at compile time gives each block
 * id a class, and the scan walks the 32x32x32 cells and lets the class decide: plants become
 * instances in a list per kind, the other classes become placed models. Open furniture is the
 * exception, as it comes from the piece store before the cells are read. Positions are hashed
 * rather than drawn at random, so a rescan gives a plant the same offset, size and variant. The
 * scan also writes: it stores or erases facings in the block store.
 */
#include "world/section_props.h"

#include <algorithm>
#include <array>

#include "core/random.h"
#include "world/world.h"

namespace {

constexpr float kPlantModelWidth = 8.0f;  // voxels across a plant model
// Blocks per voxel: 8 voxels at 0.125 span exactly one block.
constexpr float kPlantScale = 0.125f;
constexpr float kPlantJitter = 0.24f;
constexpr float kKelpJitter = 0.12f;
constexpr float kPlantScaleSpread = 0.24f;
// The factor on kPlantScale runs from 0.88 to 0.88 + 0.24 = 1.12, so plants vary by up to 12
// percent either way.
constexpr float kPlantScaleBase = 0.88f;

// Prop kind of each plant block; variant kinds add the position hash's low bit.
struct PlantKind {
    BlockId block;
    std::uint8_t kind;
    bool variant;
};
// A variant kind takes two numbers, its own and the next, so the number after it must stay free:
// tall grass uses 0 and 1, and the red flower starts at 2. The highest number, 17, is the last of
// the 18 prop lists.
constexpr std::array<PlantKind, 13> kPlantKinds = {{
    {blocks::kTallGrass, 0, true},      {blocks::kFlowerRed, 2, false},    {blocks::kFlowerYellow, 3, false},
    {blocks::kPebbles, 4, true},        {blocks::kMushroomRed, 6, false},  {blocks::kMushroomBrown, 7, false},
    {blocks::kDryTallGrass, 8, true},   {blocks::kDeadBush, 10, false},    {blocks::kSeaGrass, 11, true},
    {blocks::kKelp, 13, true},          {blocks::kFlowerBlue, 15, false},  {blocks::kFlowerWhite, 16, false},
    {blocks::kFlowerPink, 17, false},
}};

enum class PropClass : std::uint8_t { kNone, kFurniture, kPlain, kHideable, kOriented, kPlant };

constexpr std::array<PropClass, 256> MakePropClasses()
{
    std::array<PropClass, 256> classes{};
    for (int id = 0; id < 256; ++id) {
        // Partial blocks are marked first because the assignments below overwrite them; a block
        // that is partial and also named below ends with the named class.
        if (block_class::kTable[id] & block_class::kPartial) classes[id] = PropClass::kOriented;
    }
    classes[blocks::kFurniture] = PropClass::kFurniture;
    classes[blocks::kFurnitureLight] = PropClass::kFurniture;
    for (BlockId id : {blocks::kFence, blocks::kCrop, blocks::kRail, blocks::kRailSwitch}) classes[id] = PropClass::kPlain;
    // These four must match IsHideableBlock, which IsOccluder uses to keep such blocks from hiding
    // one another.
    for (BlockId id : {blocks::kCactus, blocks::kCrate, blocks::kDwarfPillar, blocks::kCobaltBeam}) {
        classes[id] = PropClass::kHideable;
    }
    for (const PlantKind& plant : kPlantKinds) classes[plant.block] = PropClass::kPlant;
    return classes;
}
constexpr std::array<PropClass, 256> kPropClasses = MakePropClasses();

// Oriented blocks whose facing is never stored: traps, stalactites, the flare, slabs and fire.
bool IsFacingFreeBlock(BlockId id)
{
    // The two range tests depend on the order of the block ids: an id inserted between their ends
    // becomes facing-free as well, and its stored state is erased by the next scan.
    return id == blocks::kSpikes || id == blocks::kCrackedFloor || id == blocks::kPressurePlate ||
           id == blocks::kPoisonVent || id == blocks::kCrackedWall ||
           (id >= blocks::kStalactiteStone && id <= blocks::kFlare) || id == blocks::kAdamantineSlab ||
           (id >= blocks::kPlanksSlab && id <= blocks::kRoofTilesSlab) || id == blocks::kFire;
}

// A block that hides a neighbouring hideable block: solid, not glass or foliage, and not
// drawn as a model itself (the partial blocks and the hideable ones are).
bool IsOccluder(BlockId id)
{
    return !IsPassableBlock(id) && id != blocks::kGlass && !IsLeavesBlock(id) && !IsPartialBlock(id) &&
           !IsHideableBlock(id);
}

struct Direction {
    int dx;
    int dz;
};
// The index is the facing value: 0 is +z, 1 is +x, 2 is -z and 3 is -x.
constexpr std::array<Direction, 4> kFacingDirections = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

bool InsideSection(int lx, int lz) { return lx >= 0 && lx < 32 && lz >= 0 && lz < 32; }

// The side an oriented block is drawn facing: towards an open cell with a closed one behind.
std::uint8_t WorkOutFacing(const ChunkSection& section, int lx, int ly, int lz, std::int32_t x, std::int32_t y,
                           std::int32_t z)
{
    // Cells outside the section count as closed, so the result depends on this section alone. At
    // lx 0 with an open cell at lx 1, facing 1 is a full match, as the cell behind lies outside.
    // An open cell with another open cell behind is kept as second choice, the first such
    // direction winning. With no open side at all, the position hash picks one of the four.
    int remembered = -1;
    for (int d = 0; d < 4; ++d) {
        const int nx = lx + kFacingDirections[d].dx;
        const int nz = lz + kFacingDirections[d].dz;
        if (!InsideSection(nx, nz) || !IsPassableBlock(section.blocks[SectionIndex(nx, ly, nz)])) continue;
        const int ox = lx - kFacingDirections[d].dx;
        const int oz = lz - kFacingDirections[d].dz;
        if (!InsideSection(ox, oz) || !IsPassableBlock(section.blocks[SectionIndex(ox, ly, oz)])) {
            return static_cast<std::uint8_t>(d);
        }
        if (remembered < 0) remembered = d;
    }
    if (remembered >= 0) return static_cast<std::uint8_t>(remembered);
    return static_cast<std::uint8_t>(HashCoordinates(x, y, z, 0) & 3u);
}

// Maps eight bits of the hash to 0..1, both ends included.
float HashByte(std::uint32_t h, int shift) { return static_cast<float>((h >> shift) & 255u) / 255.0f; }

MeshInstance PlantInstance(BlockId id, std::int32_t x, std::int32_t y, std::int32_t z)
{
    // Offsets and scale read separate bits of the hash (4..11, 12..19 and 20..27), and the variant
    // reads bit 0, so none of them follows from another.
    const std::uint32_t h = HashCoordinates(x, y, z, 0);
    float jx;
    float jz;
    float s;
    if (id == blocks::kKelp) {
        // One offset per block column keeps a kelp stalk straight.
        const std::uint32_t k = HashCoordinates(x, 0, z, 0);
        jx = HashByte(k, 4) * kKelpJitter - kKelpJitter / 2.0f;
        jz = HashByte(k, 12) * kKelpJitter - kKelpJitter / 2.0f;
        s = kPlantScale;
    } else {
        jx = HashByte(h, 4) * kPlantJitter - kPlantJitter / 2.0f;
        jz = HashByte(h, 12) * kPlantJitter - kPlantJitter / 2.0f;
        s = (HashByte(h, 20) * kPlantScaleSpread + kPlantScaleBase) * kPlantScale;
    }
    // Keeps the scaled model in the middle of its block. At factor 1.12 the scale is 0.14 and the
    // model 1.12 wide, so it starts 0.06 before the block's edge; at 0.88 it starts 0.06 after it.
    const float centring = (1.0f - kPlantModelWidth * s) / 2.0f;
    MeshInstance instance;
    instance.x = static_cast<float>(x) + centring + jx;
    instance.y = static_cast<float>(y);
    instance.z = static_cast<float>(z) + centring + jz;
    // The fourth component carries the scale.
    instance.w = s;
    return instance;
}

int PlantKindOf(BlockId id, std::int32_t x, std::int32_t y, std::int32_t z)
{
    for (const PlantKind& plant : kPlantKinds) {
        if (plant.block == id) {
            return plant.kind + (plant.variant ? static_cast<int>(HashCoordinates(x, y, z, 0) & 1u) : 0);
        }
    }
    // The scan uses the result as a list index without testing for -1. That holds because the
    // plant class is given to exactly the blocks of kPlantKinds.
    return -1;
}

bool AllNeighboursOcclude(const BlockStore& store, const ChunkSection& section, int lx, int ly, int lz, std::int32_t x,
                          std::int32_t y, std::int32_t z)
{
    static constexpr int kSteps[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& step : kSteps) {
        const int nx = lx + step[0];
        const int ny = ly + step[1];
        const int nz = lz + step[2];
        BlockId id;
        // Neighbours within the section are read directly; those across its border need world
        // coordinates and a lookup in the store.
        if (nx >= 0 && nx < 32 && ny >= 0 && ny < 32 && nz >= 0 && nz < 32) {
            id = section.blocks[SectionIndex(nx, ny, nz)];
        } else {
            id = BlockAt(store, x + step[0], y + step[1], z + step[2]);
        }
        if (!IsOccluder(id)) return false;
    }
    return true;
}

}  // namespace

bool IsHideableBlock(BlockId id)
{
    return id == blocks::kCactus || id == blocks::kCrate || id == blocks::kDwarfPillar || id == blocks::kCobaltBeam;
}

void ScanSectionProps(World& world, SectionSlot& slot) { ScanSectionProps(world.blocks, world.marks.pieceStore, slot); }

void ScanSectionProps(BlockStore& store, const PieceStore& pieces, SectionSlot& slot)
{
    // Cleared before the test for a section, so a slot without one ends with empty lists instead
    // of its old ones.
    slot.propInstances.Clear();
    slot.placedModels.clear();
    if (!slot.section) return;
    const ChunkSection& section = *slot.section;
    const std::int32_t ox = 32 * section.cx;
    const std::int32_t oy = 32 * section.sy;
    const std::int32_t oz = 32 * section.cz;
    auto inBox = [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        return x >= ox && x < ox + 32 && y >= oy && y < oy + 32 && z >= oz && z < oz + 32;
    };

    // An open piece's cells are air, so it is listed from the store, drawn turned a quarter.
    for (BlockPosKey key : pieces.openPieces) {
        auto origin = pieces.pieces.find(key);
        if (origin == pieces.pieces.end()) continue;
        const PlacedFurniture& record = origin->second;
        if (!inBox(record.x, record.y, record.z)) continue;
        const PlacedFurniture* piece = FindPieceAt(pieces, record.x, record.y, record.z);
        if (piece == nullptr) continue;
        // The quarter turn wraps around: facing 3 becomes 0.
        slot.placedModels.push_back({piece->x, piece->y, piece->z, blocks::kFurniture,
                                      static_cast<std::uint8_t>((piece->facing + 1) & 3), piece->item});
    }
    // This exit must come after the open pieces, since a section of nothing but air can still hold
    // one.
    if (section.nonAirCount == 0) return;

    for (int ly = 0; ly < 32; ++ly) {
        for (int lz = 0; lz < 32; ++lz) {
            for (int lx = 0; lx < 32; ++lx) {
                const BlockId id = section.blocks[SectionIndex(lx, ly, lz)];
                const PropClass kind = kPropClasses[id];
                if (kind == PropClass::kNone) continue;
                const std::int32_t x = ox + lx;
                const std::int32_t y = oy + ly;
                const std::int32_t z = oz + lz;
                switch (kind) {
                    case PropClass::kFurniture: {
                        const PlacedFurniture* piece = FindPieceAt(pieces, x, y, z);
                        // A piece can be found from a cell other than its origin, so it is listed
                        // just at the origin cell; otherwise it would be drawn once for each cell
                        // it covers.
                        if (piece != nullptr && piece->x == x && piece->y == y && piece->z == z) {
                            slot.placedModels.push_back({x, y, z, id, piece->facing, piece->item});
                        }
                        break;
                    }
                    case PropClass::kPlain:
                        slot.placedModels.push_back({x, y, z, id, 0, kNoFurnitureItem});
                        break;
                    case PropClass::kHideable:
                        if (!AllNeighboursOcclude(store, section, lx, ly, lz, x, y, z)) {
                            slot.placedModels.push_back({x, y, z, id, 0, kNoFurnitureItem});
                        }
                        break;
                    case PropClass::kOriented: {
                        // Worked out before the stored state is looked up, as it is the fallback:
                        // a stored state replaces it below, while facing-free blocks are drawn
                        // with it directly.
                        std::uint8_t facing = WorkOutFacing(section, lx, ly, lz, x, y, z);
                        const BlockStateKey key = MakeBlockStateKey(x, y, z);
                        auto stored = store.blockStates.find(key);
                        if (IsFacingFreeBlock(id)) {
                            if (stored != store.blockStates.end()) {
                                store.blockStates.erase(stored);
                                store.statesCompactWanted = 1;
                            }
                        } else if (stored != store.blockStates.end()) {
                            // A stored facing wins, so later changes to the neighbouring cells do
                            // not turn the block.
                            facing = stored->second;
                        } else if (id != blocks::kCampfire && id != blocks::kLantern) {
                            StoreBlockState(store, x, y, z, facing);
                        }
                        slot.placedModels.push_back({x, y, z, id, facing, kNoFurnitureItem});
                        break;
                    }
                    case PropClass::kPlant:
                        slot.propInstances[static_cast<std::size_t>(PlantKindOf(id, x, y, z))].push_back(
                            PlantInstance(id, x, y, z));
                        break;
                    case PropClass::kNone:
                        break;
                }
            }
        }
    }
}
