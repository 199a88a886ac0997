/*
 * Turns small figures made of block cells into meshes and hands them to the render device. A fill
 * function stamps block ids into a fresh grid section, MeshShape runs that section through the
 * voxel mesher, and the Build functions differ in which fill they pass and whether an empty
 * section lies above. FillPlantGrid maps a plant kind to calls of the tuft, flower, strand and
 * stem helpers, whose writes go through SetCell and its bounds check. The grids live for one build
 * only; what lasts is the mesh arrays of the caller, whose ready flag is set after the last mesh
 * is created.
 */
#include "models/prop_models.h"

#include <memory>

#include "scene/voxel_mesher.h"
#include "world/block_ids.h"

namespace {

constexpr int kGridEdge = 32;

// A name the registry doesn't know becomes air, so a missing block leaves a gap in the figure
// instead of stopping the build.
BlockId Block(std::string_view name)
{
    return LookupBlockName(name).value_or(blocks::kAir);
}

void SetCell(ChunkSection& grid, int x, int y, int z, BlockId id)
{
    // Writes outside the grid are dropped, so helpers may reach past an edge: a flower at x = 0
    // loses its petal at x = -1 and keeps the rest.
    if (x >= 0 && y >= 0 && z >= 0 && x < kGridEdge && y < kGridEdge && z < kGridEdge)
        grid.Set(x, y, z, id);
}

std::unique_ptr<ChunkSection> EmptySection(std::int32_t sectionY)
{
    auto section = std::make_unique<ChunkSection>();
    section->sy = sectionY;
    section->dirty = 1;
    return section;
}

// Every block cell an opaque box of its block's colour, every outer face drawn: an empty
// section below, and above either an empty section (critters, fish) or none read as air.
template <typename Fill>
MeshData MeshShape(Fill fill, bool emptySectionAbove)
{
    // MeshInput holds raw pointers, so these owners must stay alive until BuildVoxelMesh returns;
    // the sections are freed when this function ends.
    auto grid = EmptySection(0);
    auto below = EmptySection(-1);
    auto above = emptySectionAbove ? EmptySection(1) : nullptr;
    fill(*grid);
    MeshInput input;
    input.section = grid.get();
    input.below = below.get();
    input.above = above.get();
    input.aboveSolid = false;
    input.modelMode = true;
    input.partialRule = false;
    return BuildVoxelMesh(input);
}

// Both ends of each range are included: x 5..7 with z 5..7 gives nine cells. A range whose end
// lies before its start writes nothing.
void Layer(ChunkSection& grid, int x0, int x1, int y, int z0, int z1, BlockId id)
{
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x)
            SetCell(grid, x, y, z, id);
    }
}

// The 13 cells within two steps of the centre, in one layer.
void DiamondCap(ChunkSection& grid, int cx, int y, int cz, BlockId id)
{
    for (int dz = -2; dz <= 2; ++dz) {
        for (int dx = -2; dx <= 2; ++dx) {
            // Keeps the cells whose x and z distances add up to at most 2, which makes rows of 1,
            // 3, 5, 3 and 1 cells.
            if ((dx < 0 ? -dx : dx) + (dz < 0 ? -dz : dz) <= 2)
                SetCell(grid, cx + dx, y, cz + dz, id);
        }
    }
}

// A column at (x, z) that is h cells high. Flower kinds 15 to 17 reuse it for the place and stem
// height of each flower.
struct Tuft {
    int x, z, h;
};
// Like a tuft, with lean as the x shift of the part from layer 4 upward.
struct Strand {
    int x, z, h, lean;
};
struct Cell {
    int x, y, z;
};

// N is deduced from the braced list at the call, so a tuft can be added or removed there without
// keeping a count.
template <std::size_t N>
void GrassTufts(ChunkSection& grid, const Tuft (&tufts)[N], bool dry)
{
    for (const Tuft& t : tufts)
        (dry ? DryGrassTuft : GrassTuft)(grid, t.x, t.z, t.h);
}

template <std::size_t N>
void SeaGrassStrands(ChunkSection& grid, const Strand (&strands)[N])
{
    for (const Strand& s : strands)
        SeaGrassStrand(grid, s.x, s.z, s.h, s.lean);
}

template <std::size_t N>
void Cells(ChunkSection& grid, const Cell (&cells)[N], BlockId id)
{
    for (const Cell& c : cells)
        SetCell(grid, c.x, c.y, c.z, id);
}

void RedMushrooms(ChunkSection& grid)
{
    const BlockId snow = Block("snow");
    const BlockId cap = Block("mushroom_red");
    for (int y = 0; y <= 2; ++y)
        SetCell(grid, 3, y, 3, snow);
    DiamondCap(grid, 3, 3, 3, cap);
    SetCell(grid, 3, 4, 3, cap);
    // These spots lie on layer 4, each directly above a cell of the cap on layer 3, so none of
    // them floats.
    Cells(grid, {{3, 4, 2}, {2, 4, 3}, {4, 4, 4}}, snow);
    for (int y = 0; y <= 1; ++y)
        SetCell(grid, 6, y, 6, snow);
    Layer(grid, 5, 7, 2, 5, 7, cap);
    SetCell(grid, 6, 3, 6, cap);
}

void BrownMushrooms(ChunkSection& grid)
{
    const BlockId sand = Block("sand");
    const BlockId cap = Block("mushroom_brown");
    for (int y = 0; y <= 2; ++y)
        SetCell(grid, 6, y, 1, sand);
    Layer(grid, 5, 7, 3, 0, 2, cap);
    SetCell(grid, 6, 4, 1, cap);
    for (int y = 0; y <= 1; ++y)
        SetCell(grid, 3, y, 4, sand);
    // The shorter stem fills layers 0 and 1, so its cap starts on layer 2; the other stem is one
    // cell taller and has its cap on layer 3.
    DiamondCap(grid, 3, 2, 4, cap);
    SetCell(grid, 3, 3, 4, cap);
}

void DeadBush(ChunkSection& grid)
{
    const BlockId wood = Block("wood");
    const BlockId dead = Block("dead_bush");
    SetCell(grid, 3, 0, 3, wood);
    SetCell(grid, 4, 0, 4, wood);
    SetCell(grid, 3, 1, 3, dead);
    SetCell(grid, 4, 1, 4, dead);
    // The two long twigs start from the dead cells on layer 1 and climb outward to opposite
    // corners: this one fills (2,2,2), (1,3,1) and (0,4,0). The two short ones start from layer 0
    // and take the other diagonals.
    DeadBushTwig(grid, 3, 3, -1, -1, 3, 1);
    DeadBushTwig(grid, 4, 4, 1, 1, 3, 1);
    DeadBushTwig(grid, 4, 3, 1, -1, 2, 0);
    DeadBushTwig(grid, 3, 4, -1, 1, 2, 0);
    SetCell(grid, 3, 2, 4, dead);
    SetCell(grid, 3, 3, 4, dead);
}

}  // namespace

void GrassTuft(ChunkSection& grid, int x, int z, int h)
{
    // The top two cells use the second block. With h = 5, layers 0 to 2 are grass and 3 and 4 are
    // tall_grass; with h of 2 or less the whole tuft is tall_grass.
    for (int y = 0; y < h; ++y)
        SetCell(grid, x, y, z, Block(y < h - 2 ? "grass" : "tall_grass"));
}

void DryGrassTuft(ChunkSection& grid, int x, int z, int h)
{
    // Same split as GrassTuft: h = 3 gives one dry_grass cell under two dry_tall_grass cells.
    for (int y = 0; y < h; ++y)
        SetCell(grid, x, y, z, Block(y < h - 2 ? "dry_grass" : "dry_tall_grass"));
}

void DeadBushTwig(ChunkSection& grid, int x, int z, int dx, int dz, int n, int y0)
{
    const BlockId dead = Block("dead_bush");
    // Counting from 1 leaves the starting cell (x, y0, z) untouched, so the caller places whatever
    // the twig grows from. Each step moves by (dx, dz) and rises one layer.
    for (int i = 1; i <= n; ++i)
        SetCell(grid, x + dx * i, y0 + i, z + dz * i, dead);
}

// The head sits on top of the stem, so the flower is h + 2 cells high. With h = 4 the stem fills
// layers 0 to 3, a grass leaf sticks out at x + 1 on layer 2, the centre and four petals lie on
// layer 4 and the last petal on layer 5.
void PlantFlower(ChunkSection& grid, int x, int z, int h, BlockId petal, BlockId centre)
{
    const BlockId stem = Block("tall_grass");
    for (int y = 0; y < h; ++y)
        SetCell(grid, x, y, z, stem);
    SetCell(grid, x + 1, h / 2, z, Block("grass"));
    SetCell(grid, x, h, z, centre);
    SetCell(grid, x - 1, h, z, petal);
    SetCell(grid, x + 1, h, z, petal);
    SetCell(grid, x, h, z - 1, petal);
    SetCell(grid, x, h, z + 1, petal);
    SetCell(grid, x, h + 1, z, petal);
}

void SeaGrassStrand(ChunkSection& grid, int x, int z, int h, int lean)
{
    const BlockId seaGrass = Block("sea_grass");
    // The shift is applied once and doesn't grow with height: x = 3, h = 7, lean = -1 puts layers
    // 0 to 3 at x = 3 and layers 4 to 6 at x = 2. A strand of four cells or fewer stays upright.
    for (int y = 0; y < h; ++y)
        SetCell(grid, y < 4 ? x : x + lean, y, z, seaGrass);
}

void KelpStem(ChunkSection& grid, int x)
{
    // Leaves before the block lookup when the whole column would fall outside the grid.
    if (x < 0 || x >= kGridEdge)
        return;
    const BlockId kelp = Block("kelp");
    for (int y = 0; y <= 7; ++y)
        SetCell(grid, x, y, 4, kelp);
}

void FillPlantGrid(int kind, ChunkSection& grid)
{
    const BlockId kelp = Block("kelp");
    switch (kind) {
    case 0:
        GrassTufts(grid, {{1, 1, 5}, {3, 2, 7}, {5, 1, 4}, {6, 3, 6}, {2, 5, 6}, {4, 4, 8}, {6, 6, 5}, {1, 6, 4}, {3, 6, 3}},
                   false);
        break;
    case 1:
        GrassTufts(grid, {{2, 1, 6}, {5, 2, 8}, {1, 3, 4}, {4, 3, 5}, {6, 5, 7}, {3, 5, 6}, {1, 6, 5}, {5, 6, 3}}, false);
        break;
    case 2:
        PlantFlower(grid, 2, 2, 4, Block("flower_red"), Block("flower_yellow"));
        PlantFlower(grid, 5, 5, 5, Block("flower_red"), Block("flower_yellow"));
        break;
    case 3:
        PlantFlower(grid, 5, 2, 4, Block("flower_yellow"), Block("wood"));
        PlantFlower(grid, 2, 5, 5, Block("flower_yellow"), Block("wood"));
        break;
    case 4: {
        const BlockId stone = Block("stone");
        Layer(grid, 1, 3, 0, 1, 3, stone);
        // The two strips cross at (2, 1, 2) and form a plus of five cells on the 3 by 3 base,
        // which leaves the upper corners open.
        Layer(grid, 2, 2, 1, 1, 3, stone);
        Layer(grid, 1, 3, 1, 2, 2, stone);
        Layer(grid, 4, 4, 0, 5, 6, stone);
        break;
    }
    case 5: {
        const BlockId dark = Block("dark_stone");
        Layer(grid, 2, 5, 0, 3, 5, dark);
        // The upper layer repeats the 4 by 3 base without its four corners, so 8 cells rest on 12.
        Layer(grid, 3, 4, 1, 3, 3, dark);
        Layer(grid, 2, 5, 1, 4, 4, dark);
        Layer(grid, 3, 4, 1, 5, 5, dark);
        break;
    }
    case 6:
        RedMushrooms(grid);
        break;
    case 7:
        BrownMushrooms(grid);
        break;
    case 8:
        GrassTufts(grid, {{1, 1, 4}, {3, 2, 6}, {5, 1, 3}, {6, 3, 5}, {2, 5, 5}, {4, 4, 7}, {6, 6, 4}, {1, 6, 3}}, true);
        break;
    case 9:
        GrassTufts(grid, {{2, 1, 5}, {5, 2, 7}, {1, 3, 3}, {4, 3, 4}, {6, 5, 6}, {3, 5, 5}, {5, 6, 3}}, true);
        break;
    case 10:
        DeadBush(grid);
        break;
    case 11:
        SeaGrassStrands(grid, {{2, 2, 5, 1}, {3, 4, 7, -1}, {5, 3, 6, 1}, {4, 1, 4, 0}, {1, 5, 5, 1}});
        break;
    case 12:
        SeaGrassStrands(grid,
                        {{1, 2, 6, 1}, {3, 1, 5, -1}, {4, 4, 8, 1}, {5, 2, 7, -1}, {2, 5, 6, 1}, {5, 5, 5, 0}, {3, 6, 4, -1}});
        break;
    case 13:
        KelpStem(grid, 4);
        // Two bent side shoots in the plane of the stem: one leaves it at layer 2 towards x = 2,
        // the other at layer 5 towards x = 6, and each ends one cell higher.
        Cells(grid, {{3, 2, 4}, {2, 2, 4}, {2, 3, 4}, {5, 5, 4}, {6, 5, 4}, {6, 6, 4}}, kelp);
        break;
    case 14:
        KelpStem(grid, 3);
        Cells(grid, {{3, 2, 3}, {3, 3, 2}, {3, 4, 2}, {4, 5, 5}, {4, 6, 6}}, kelp);
        break;
    case 15:
        for (const Tuft& f : {Tuft{2, 2, 5}, Tuft{5, 4, 4}, Tuft{2, 6, 3}})
            PlantFlower(grid, f.x, f.z, f.h, Block("flower_blue"), Block("flower_white"));
        break;
    case 16:
        for (const Tuft& f : {Tuft{2, 4, 4}, Tuft{5, 2, 5}, Tuft{5, 6, 3}})
            PlantFlower(grid, f.x, f.z, f.h, Block("flower_white"), Block("flower_yellow"));
        break;
    case 17:
        for (const Tuft& f : {Tuft{3, 3, 5}, Tuft{5, 6, 4}})
            PlantFlower(grid, f.x, f.z, f.h, Block("flower_pink"), Block("flower_white"));
        break;
    default:
        // The grid stays as it came, so an unlisted kind ends as a mesh without faces.
        break;
    }
}

MeshData BuildPropModel(std::uint8_t kind)
{
    return MeshShape([kind](ChunkSection& grid) { FillCritterGrid(kind, grid); }, true);
}

MeshData BuildFishPropModel(std::uint8_t kind)
{
    return MeshShape([kind](ChunkSection& grid) { FillFishGrid(kind, grid); }, true);
}

MeshData BuildSmallPropModel(std::uint8_t kind)
{
    return MeshShape([kind](ChunkSection& grid) { FillPlantGrid(kind, grid); }, false);
}

void UploadPropModels(CritterMeshes& critters, IRenderDevice* device)
{
    if (device == nullptr)
        return;
    for (int kind = 0; kind < kCritterKindCount; ++kind)
        critters.meshes[static_cast<std::size_t>(kind)] = device->CreateMesh(BuildPropModel(static_cast<std::uint8_t>(kind)));
    critters.ready = true;
}

void RebuildFourPropModels(FishMeshes& fish, IRenderDevice* device)
{
    if (device == nullptr)
        return;
    for (GpuMesh& mesh : fish.meshes) {
        // A vertexBuffer of 0 marks an entry that holds no device mesh, so there is nothing to
        // destroy.
        if (mesh.vertexBuffer != 0)
            device->DestroyMesh(mesh);
    }
    // Cleared while the entries still hold handles of destroyed meshes, and set again once each
    // one has been replaced.
    fish.ready = false;
    for (int kind = 0; kind < kFishKindCount; ++kind)
        fish.meshes[static_cast<std::size_t>(kind)] = device->CreateMesh(BuildFishPropModel(static_cast<std::uint8_t>(kind)));
    fish.ready = true;
}
