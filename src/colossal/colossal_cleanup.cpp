/*
 * Tidies one column after carving. Each cell first gets an owning structure and a mark telling
 * whether the block at its given height is now open. Two sweeps follow: one over the open cells,
 * clearing trees and water above and below the opening, and one over the closed cells beside them,
 * capping water and removing lone floating blocks; both remove plants that lost their support. The
 * second sweep reads what the first has left, so their order matters. Counts of the changes go to
 * a log line that an environment variable switches on.
 */
#include "colossal/colossal_cleanup.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>

#include "colossal/colossal_plan.h"
#include "colossal/legacy_keys.h"
#include "core/list_keys.h"
#include "core/log.h"

namespace {

constexpr std::int32_t kEdge = 32;
// Two above the lowest height a column holds, so a look at the level below stays inside it.
constexpr std::int32_t kLowestLevel = -446;
constexpr std::uint32_t kProbeLineCap = 200;

// Serves two questions: whether the ground at a cell has been opened, and whether a neighbouring
// block gives no support.
bool IsEmptyOrSeeThrough(BlockId id)
{
    return id == blocks::kAir || id == blocks::kWater || id == blocks::kKelp || id == blocks::kSeaGrass ||
           id == blocks::kFire || id == blocks::kFlare;
}

// Kelp and sea grass count as water, because they stand in it and go when it is cleared.
bool IsWaterClass(BlockId id) { return id == blocks::kWater || id == blocks::kKelp || id == blocks::kSeaGrass; }

bool IsAquaticPlant(BlockId id) { return id == blocks::kKelp || id == blocks::kSeaGrass; }

constexpr BlockId kPlants[] = {
    blocks::kFlowerRed,   blocks::kFlowerYellow, blocks::kTallGrass,   blocks::kPebbles,     blocks::kMushroomRed,
    blocks::kMushroomBrown, blocks::kDryTallGrass, blocks::kDeadBush,  blocks::kKelp,        blocks::kSeaGrass,
    blocks::kFlowerBlue,  blocks::kFlowerWhite,  blocks::kFlowerPink,  blocks::kCrop};

constexpr BlockId kTreeBlocks[] = {
    blocks::kWood,          blocks::kLeaves,         blocks::kBirchWood,       blocks::kBirchMark,
    blocks::kBirchLeaves,   blocks::kPineWood,       blocks::kPineLeaves,      blocks::kBushLeaves,
    blocks::kCactus,        blocks::kAcaciaWood,     blocks::kAcaciaLeaves,    blocks::kJungleWood,
    blocks::kJungleLeaves,  blocks::kMapleWood,      blocks::kMapleLeaves,     blocks::kGoldenLeaves,
    blocks::kBamboo,        blocks::kBambooLeaves,   blocks::kMangroveWood,    blocks::kMangroveLeaves,
    blocks::kMushroomStem,  blocks::kDarkWood,       blocks::kDarkLeaves,      blocks::kPalmWood,
    blocks::kPalmLeaves,    blocks::kCharredWood,    blocks::kPrimordialWood,  blocks::kPrimordialLeaves,
    blocks::kGiantFern,     blocks::kCelestialWood,  blocks::kCelestialLeaves};

// The clean-up asks both of nearly every block it visits: one look-up by id each, made from the
// two lists above when the program is built.
constexpr std::uint8_t kPlantFlag = 1;
// Separate bits, so one id may belong to both classes.
constexpr std::uint8_t kTreeFlag = 2;

// With one-byte ids the 256 entries cover every possible value, and the look-ups need no range
// check.
static_assert(sizeof(BlockId) == 1, "the clean-up classes are indexed by every block id");

constexpr std::array<std::uint8_t, 256> MakeCleanUpClasses()
{
    std::array<std::uint8_t, 256> classes{};
    for (const BlockId id : kPlants)
        classes[id] |= kPlantFlag;
    for (const BlockId id : kTreeBlocks)
        classes[id] |= kTreeFlag;
    return classes;
}

constexpr std::array<std::uint8_t, 256> kCleanUpClasses = MakeCleanUpClasses();

bool IsPlant(BlockId id) { return (kCleanUpClasses[id] & kPlantFlag) != 0; }

bool IsTree(BlockId id) { return (kCleanUpClasses[id] & kTreeFlag) != 0; }

// Blocks the floating-block test leaves alone even with open cells all round, among them fittings,
// hanging stone and ice, and anything passable, partial, leafy or a log.
bool IsNeverLoose(BlockId id)
{
    switch (id) {
    case blocks::kIronBars: case blocks::kLadder: case blocks::kChest: case blocks::kMagma: case blocks::kFurniture:
    case blocks::kFurnitureLight: case blocks::kLockedGate: case blocks::kStalactiteStone:
    case blocks::kStalactiteStoneTip: case blocks::kStalactiteLime: case blocks::kStalactiteLimeTip:
    case blocks::kIcicle: case blocks::kIcicleTip:
        return true;
    default:
        return IsPassableBlock(id) || IsPartialBlock(id) || IsLeavesBlock(id) || IsTreeLogBlock(id);
    }
}

// Shapes whose water stays as carved: it is neither cleared from open cells nor capped with stone
// beside them.
bool KeepsWater(std::uint8_t shape)
{
    return shape == kShapeRaiz || shape == kShapeAnillo || shape == kShapeMaelstrom || shape == kShapeAtlantida ||
           shape == kShapeFosa || shape == kShapeTaller || shape == kShapeGuarida || shape == kShapeSantuario;
}

// Shapes whose own theme blocks are spared when trees are cleared; a structure that builds with
// wood or leaves would otherwise lose them.
bool ThemeProtected(std::uint8_t shape)
{
    return shape == kShapeCielo || shape == kShapeRoble || shape == kShapeGuarida || shape == kShapeNido ||
           shape == kShapeSantuario;
}

// Shapes that leave trees standing over opened ground.
bool KeepsTrees(std::uint8_t shape) { return shape == kShapeAnillo || shape == kShapeTaller; }

// The column's blocks, with absent sections told apart from air.
struct ColumnView {
    const ColumnSectionPointers* sections;

    // Null both for a height outside the column and for an absent section; callers that must tell
    // absence from air ask here, not `At`.
    ChunkSection* SectionOf(std::int32_t y) const
    {
        if (y < kCarveLowestY || y >= kCarveTopY)
            return nullptr;
        return (*sections)[static_cast<std::size_t>((y >> 5) + 14)];
    }
    // Air for an absent section.
    BlockId At(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        const ChunkSection* s = SectionOf(y);
        // x and z are not checked here, so callers must keep them within 0..31.
        return s == nullptr ? blocks::kAir : s->blocks[static_cast<std::size_t>(x + 32 * (y & 31) + 1024 * z)];
    }
    // The lowest height of y..high holding a block other than air in a present section, with
    // that block, else high + 1: the air between is passed a section at a time.
    std::int32_t NextNonAir(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t high, BlockId& block) const
    {
        // The part of the index that stays fixed up the column; each height adds only its own
        // multiple of 32.
        const std::size_t base = static_cast<std::size_t>(x + 1024 * z);
        while (y <= high) {
            // Setting the low five bits gives the top height of the section: 40 becomes 63, and
            // -20 becomes -1.
            const std::int32_t sectionTop = std::min(high, y | 31);
            const ChunkSection* s = SectionOf(y);
            if (s != nullptr)
                for (; y <= sectionTop; ++y) {
                    block = s->blocks[base + static_cast<std::size_t>(32 * (y & 31))];
                    if (block != blocks::kAir)
                        return y;
                }
            // An absent section is passed in this one step. `block` has meaning only when the
            // returned height is not above `high`.
            y = sectionTop + 1;
        }
        return y;
    }
};

struct CleanUpCounts {
    std::uint32_t plants = 0;
    std::uint32_t trees = 0;
    std::uint32_t loose = 0;
    std::uint32_t water = 0;
};

bool ProbeOn()
{
    // The environment is read once, at the first call; later changes to the variable have no
    // effect.
    static const bool on = std::getenv("VELK_SONDA_COLOSAL") != nullptr;
    return on;
}

void ReportCleanUp(const ColossalDefinition* first, std::int32_t cx, std::int32_t cz, const CleanUpCounts& n)
{
    if (!ProbeOn() || (n.plants | n.trees | n.loose | n.water) == 0)
        return;
    // Atomic because columns may be cleaned on several threads; the limit of 200 lines is shared
    // by the whole run, not counted per column.
    static std::atomic<std::uint32_t> lines{0};
    if (lines.fetch_add(1) >= kProbeLineCap)
        return;
    const char* name = first == nullptr ? "?" : !first->name.empty() ? first->name.c_str() : first->id.c_str();
    LogPrintf("SONDA colosal: limpieza tras la talla en %s, columna (%d, %d): %u plantas sin apoyo, %u de árboles "
              "sobre lo tallado, %u bloques sueltos, %u de agua (quitada o tapada con piedra)",
              name, cx, cz, n.plants, n.trees, n.loose, n.water);
}

// Tells whether the plan's region is in the generator's key list. The binary search needs that
// list in ascending order, and without a list no region counts as existing. The definition must
// not be null, which the caller tests first.
bool IsExistingRegion(const WorldGenerator& generator, const ColossalPlan& frame)
{
    if (generator.legacyCellKeys == nullptr)
        return false;
    const std::uint64_t key =
        TagColossalRegionKey(ColossalRegionLegacyKey(frame.regionX, frame.regionZ, frame.definition->priority));
    return std::binary_search(generator.legacyCellKeys->begin(), generator.legacyCellKeys->end(), key);
}

}  // namespace

bool IsColossalThemeBlock(const ColossalDefinition& definition, BlockId block)
{
    const ColossalTheme& t = definition.blocks;
    // A block slot added to the theme must be added here too, or the clean-up treats it as foreign
    // to the structure. The size must match the entries, since a larger one would pad the array
    // with id 0 and make that id match.
    const std::array<BlockId, 42> theme = {
        t.work, t.trim, t.glyph, t.path, t.chain, t.column, t.relic, t.marble, t.marbleDark, t.gold, t.grav,
        t.roots, t.wind, t.scales, t.skin, t.rune, t.sand, t.coral, t.coralDark, t.wood, t.woodDark, t.cloth,
        t.roof, t.sun, t.verdin, t.seal, t.brick, t.iron, t.ember, t.leaf, t.leafAlt, t.honey, t.comb, t.straw,
        t.ice, t.iceDark, t.iceGlow, t.snow, t.trail, t.pine, t.pineLeaf, t.pelt};
    return std::find(theme.begin(), theme.end(), block) != theme.end() ||
           std::find(definition.mound.begin(), definition.mound.end(), block) != definition.mound.end();
}

void CleanUpAfterColossalCarve(WorldGenerator& generator, const std::vector<std::shared_ptr<const DungeonPlan>>& candidates,
                               std::int32_t cx, std::int32_t cz, const ColumnSectionPointers& sections, std::int32_t yMin,
                               std::int32_t yMax, const std::int32_t* heights)
{
    // Without heights there is no surface to compare the carving with.
    if (heights == nullptr || candidates.empty())
        return;
    std::array<const ColossalDefinition*, kEdge * kEdge> owner{};
    std::array<std::uint8_t, kEdge * kEdge> open{};
    const ColumnView view{&sections};
    bool anyOwner = false;
    for (std::int32_t z = 0; z < kEdge; ++z) {
        for (std::int32_t x = 0; x < kEdge; ++x) {
            const std::int32_t wx = cx * kEdge + x;
            const std::int32_t wz = cz * kEdge + z;
            const std::size_t cell = static_cast<std::size_t>(z * kEdge + x);
            for (const std::shared_ptr<const DungeonPlan>& plan : candidates) {
                if (plan == nullptr || plan->colossal == nullptr || plan->colossal->definition == nullptr)
                    continue;
                // The bounds are inclusive. Where plans overlap, the first in the list that passes
                // these tests owns the cell; a plan of an existing region is passed over, so a
                // later one may still own it.
                if (wx < plan->minX || wx > plan->maxX || wz < plan->minZ || wz > plan->maxZ)
                    continue;
                if (IsExistingRegion(generator, *plan->colossal))
                    continue;
                owner[cell] = plan->colossal->definition;
                break;
            }
            if (owner[cell] == nullptr)
                continue;
            anyOwner = true;
            const std::int32_t H = heights[cell];
            // A height outside yMin..yMax - 1 leaves the cell closed, though the second sweep may
            // still work it if a neighbour is open. An absent section counts as open.
            if (H >= yMin && H < yMax)
                open[cell] = view.SectionOf(H) == nullptr || IsEmptyOrSeeThrough(view.At(x, H, z)) ? 1 : 0;
        }
    }
    if (!anyOwner)
        return;

    CleanUpCounts counts;
    const ColossalDefinition* firstWorked = nullptr;
    // A level below what this pass may touch counts as stone.
    const auto below = [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        return y - 1 < yMin ? blocks::kStone : view.At(x, y - 1, z);
    };
    // An absent section below counts as open, but a level under yMin does not, so nothing is
    // judged floating because of blocks this pass may not touch.
    const auto belowOpen = [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        return y - 1 >= yMin && (view.SectionOf(y - 1) == nullptr || IsEmptyOrSeeThrough(view.At(x, y - 1, z)));
    };
    // Sweep 0 takes the open cells and sweep 1 the closed ones, so every opening is finished
    // before its rim is judged.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::int32_t z = 0; z < kEdge; ++z) {
            for (std::int32_t x = 0; x < kEdge; ++x) {
                const std::size_t cell = static_cast<std::size_t>(z * kEdge + x);
                const ColossalDefinition* def = owner[cell];
                if (def == nullptr || (open[cell] != 0) != (pass == 0))
                    continue;
                bool nearOpen = false;
                for (std::int32_t dz = -1; dz <= 1 && !nearOpen; ++dz)
                    for (std::int32_t dx = -1; dx <= 1 && !nearOpen; ++dx) {
                        const std::int32_t nx = x + dx, nz = z + dz;
                        // The search covers the eight surrounding cells but stops at the column's
                        // border: an opening just across it does not bring this cell in.
                        nearOpen = nx >= 0 && nx < kEdge && nz >= 0 && nz < kEdge &&
                                   open[static_cast<std::size_t>(nz * kEdge + nx)] != 0;
                    }
                if (pass == 1 && !nearOpen)
                    continue;
                if (firstWorked == nullptr)
                    firstWorked = def;
                const std::uint8_t shape = def->shape;
                const std::int32_t H = heights[cell];
                // With H 70, yMin -448 and yMax 320 the sweep runs from -26 to 126. Starting at
                // least one above yMin keeps the level below within range.
                const std::int32_t low = std::max({yMin + 1, kLowestLevel, H - 96});
                const std::int32_t high = std::min(H + 56, yMax - 2);
                BlockId block = blocks::kAir;
                // Heights are visited upwards, so a removal shows at once to the block above: of
                // two stacked plants over a hollow, the lower goes first and the upper then finds
                // air beneath it.
                for (std::int32_t y = view.NextNonAir(x, low, z, high, block); y <= high;
                     y = view.NextNonAir(x, y + 1, z, high, block)) {
                    if (IsPlant(block)) {
                        const BlockId under = below(x, y, z);
                        if (under == blocks::kAir || under == blocks::kWater || under == blocks::kFlare ||
                            under == blocks::kFire) {
                            const bool aquatic = IsAquaticPlant(block);
                            // An aquatic plant leaves water behind and goes on to the water rules
                            // with `block` updated, so in an open cell it may be counted both as a
                            // plant and as water. Other plants leave air and are done.
                            block = aquatic ? blocks::kWater : blocks::kAir;
                            SetCarvedBlock(sections, x, y, z, block);
                            ++counts.plants;
                            if (!aquatic)
                                continue;
                        }
                    }
                    if (pass == 0) {
                        // Trees are cleared only from three blocks below the old surface up: with
                        // H 70, from height 67. Wood deeper down stays.
                        if (!KeepsTrees(shape) && IsTree(block) && y > H - 4) {
                            if (!(ThemeProtected(shape) && IsColossalThemeBlock(*def, block))) {
                                SetCarvedBlock(sections, x, y, z, blocks::kAir);
                                ++counts.trees;
                            }
                        } else if (!KeepsWater(shape) && IsWaterClass(block)) {
                            SetCarvedBlock(sections, x, y, z, blocks::kAir);
                            ++counts.water;
                        }
                        // Open cells skip the capping and floating-block tests, which are meant
                        // for the rim.
                        continue;
                    }
                    if (IsWaterClass(block)) {
                        // With H 70, water below height 58 is left as it is.
                        if (KeepsWater(shape) || y < H - 12)
                            continue;
                        // Water with air under or beside it is turned to stone, which seals the
                        // face that the carving laid bare. Sides across the column's border are
                        // not examined.
                        bool cap = view.SectionOf(y - 1) == nullptr || view.At(x, y - 1, z) == blocks::kAir;
                        constexpr std::array<std::array<std::int32_t, 2>, 4> kSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
                        for (const auto& side : kSides) {
                            const std::int32_t nx = x + side[0], nz = z + side[1];
                            if (nx >= 0 && nx < kEdge && nz >= 0 && nz < kEdge && view.At(nx, y, nz) == blocks::kAir)
                                cap = true;
                        }
                        if (cap) {
                            SetCarvedBlock(sections, x, y, z, blocks::kStone);
                            ++counts.water;
                        }
                        continue;
                    }
                    // With H 70 only heights 30 to 76 are tested, and the structure's own blocks
                    // are exempt, since its design may leave some of them hanging.
                    if (y < H - 40 || y > H + 6 || IsNeverLoose(block) || IsColossalThemeBlock(*def, block))
                        continue;
                    if (!belowOpen(x, y, z))
                        continue;
                    // A neighbour outside the column counts as solid.
                    const bool loose = x > 0 && x < kEdge - 1 && z > 0 && z < kEdge - 1 &&
                                       IsEmptyOrSeeThrough(view.At(x + 1, y, z)) &&
                                       IsEmptyOrSeeThrough(view.At(x - 1, y, z)) &&
                                       IsEmptyOrSeeThrough(view.At(x, y, z + 1)) &&
                                       IsEmptyOrSeeThrough(view.At(x, y, z - 1));
                    // The block above is not consulted, so a one-block pillar hanging over a
                    // hollow goes in a single sweep: each removal opens the cell under the next
                    // block.
                    if (loose) {
                        SetCarvedBlock(sections, x, y, z, blocks::kAir);
                        ++counts.loose;
                    }
                }
            }
        }
    }
    // The line names the structure of the first cell worked, even when several share the column.
    ReportCleanUp(firstWorked, cx, cz, counts);
}
