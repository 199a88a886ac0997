/*
 * Gives each voxel a one-byte id and answers questions about ids in constant time. The id lists in
 * block_class are folded at compile time into kTable, one byte of class bits per id; the class
 * tests read one bit of it, and the remaining tests compare ids directly. Those lists hold plain
 * numbers instead of the named constants, so renumbering a block means editing both places. The
 * state constants at the end describe a second byte, separate from the id, whose facing bits
 * select a row of kFacingSideStep.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The one-byte id of every cell of the voxel world, the fixed name of each id,
// the block classes that physics, light, drawing and the simulations test, and
// the meaning of the per-block state byte. All of it is constant data.

using BlockId = std::uint8_t;

// Every named id. Id 18 (the sky's cloud voxel) and 250..255 have no name.
namespace blocks {
// Zero, so zero-filled block storage reads as air. It is also the default id of BlockNameRow, so a
// default row cannot be told from air by its id alone.
inline constexpr BlockId kAir = 0;
inline constexpr BlockId kGrass = 1;
inline constexpr BlockId kDirt = 2;
inline constexpr BlockId kStone = 3;
inline constexpr BlockId kDarkStone = 4;
inline constexpr BlockId kSand = 5;
inline constexpr BlockId kWood = 6;
inline constexpr BlockId kLeaves = 7;
// Comparing with this id finds water alone; IsWaterBlock also accepts kelp (60) and sea grass
// (61).
inline constexpr BlockId kWater = 8;
inline constexpr BlockId kFlowerRed = 9;
inline constexpr BlockId kFlowerYellow = 10;
inline constexpr BlockId kSnow = 11;
inline constexpr BlockId kBirchWood = 12;
inline constexpr BlockId kBirchMark = 13;
inline constexpr BlockId kBirchLeaves = 14;
inline constexpr BlockId kPineWood = 15;
inline constexpr BlockId kPineLeaves = 16;
inline constexpr BlockId kTallGrass = 17;
inline constexpr BlockId kPebbles = 19;
inline constexpr BlockId kBushLeaves = 20;
// Not in the leaves class, although bush leaves (20) are. It has no class bit at all, so light
// stops at it.
inline constexpr BlockId kBerries = 21;
inline constexpr BlockId kGravel = 22;
inline constexpr BlockId kMossyStone = 23;
inline constexpr BlockId kCoalOre = 24;
inline constexpr BlockId kIronOre = 25;
inline constexpr BlockId kCrystal = 26;
inline constexpr BlockId kMushroomRed = 27;
inline constexpr BlockId kMushroomBrown = 28;
inline constexpr BlockId kWorkbench = 29;
inline constexpr BlockId kForge = 30;
inline constexpr BlockId kDryGrass = 31;
inline constexpr BlockId kDryTallGrass = 32;
inline constexpr BlockId kSandstone = 33;
// Belongs to the tree log class, as do bamboo (119) and the mushroom stem (125), so a change to
// how logs are handled reaches these too.
inline constexpr BlockId kCactus = 34;
inline constexpr BlockId kDeadBush = 35;
inline constexpr BlockId kAcaciaWood = 36;
inline constexpr BlockId kAcaciaLeaves = 37;
inline constexpr BlockId kJungleWood = 38;
inline constexpr BlockId kJungleLeaves = 39;
inline constexpr BlockId kPlanks = 40;
inline constexpr BlockId kCobblestone = 41;
inline constexpr BlockId kThatch = 42;
inline constexpr BlockId kRoofTiles = 43;
inline constexpr BlockId kClothRed = 44;
inline constexpr BlockId kClothCream = 45;
inline constexpr BlockId kClothBlue = 46;
inline constexpr BlockId kFence = 47;
// In none of the partial, passable or leaves lists, so MakeClassTable sets its see-through bit
// separately. The pane (238) gets that bit through the partial range.
inline constexpr BlockId kGlass = 48;
inline constexpr BlockId kAdobe = 49;
inline constexpr BlockId kBone = 50;
inline constexpr BlockId kIronBars = 51;
inline constexpr BlockId kLadder = 52;
// Has no class bit, while the chest (57) is partial, so light stops at a crate but passes through
// a chest.
inline constexpr BlockId kCrate = 53;
inline constexpr BlockId kAnvil = 54;
inline constexpr BlockId kAlchemyCauldron = 55;
inline constexpr BlockId kLoom = 56;
inline constexpr BlockId kChest = 57;
inline constexpr BlockId kCampfire = 58;
inline constexpr BlockId kLantern = 59;
inline constexpr BlockId kKelp = 60;
inline constexpr BlockId kSeaGrass = 61;
// This form has only the coral bit and blocks light. The placed form, 228, is passable, partial
// and see-through but fails IsCoralBlock, so a test for one form misses the other.
inline constexpr BlockId kCoralPink = 62;
inline constexpr BlockId kCoralCyan = 63;
inline constexpr BlockId kCoralYellow = 64;
inline constexpr BlockId kCoralPurple = 65;
inline constexpr BlockId kSeaLantern = 66;
inline constexpr BlockId kCopperOre = 67;
inline constexpr BlockId kTinOre = 68;
inline constexpr BlockId kRedClay = 69;
inline constexpr BlockId kSaltpeter = 70;
inline constexpr BlockId kMilkyQuartz = 71;
inline constexpr BlockId kFlint = 72;
inline constexpr BlockId kGypsum = 73;
inline constexpr BlockId kAmber = 74;
inline constexpr BlockId kSilverOre = 75;
inline constexpr BlockId kLeadOre = 76;
inline constexpr BlockId kSulfur = 77;
inline constexpr BlockId kHematite = 78;
inline constexpr BlockId kLapis = 79;
inline constexpr BlockId kChalcopyrite = 80;
inline constexpr BlockId kMarble = 81;
inline constexpr BlockId kTurquoise = 82;
inline constexpr BlockId kPyrite = 83;
inline constexpr BlockId kFlowerBlue = 84;
inline constexpr BlockId kFlowerWhite = 85;
inline constexpr BlockId kFlowerPink = 86;
inline constexpr BlockId kMapleWood = 87;
inline constexpr BlockId kMapleLeaves = 88;
inline constexpr BlockId kGoldenLeaves = 89;
inline constexpr BlockId kLeafLitter = 90;
inline constexpr BlockId kPodzol = 91;
inline constexpr BlockId kTerracottaRed = 92;
inline constexpr BlockId kTerracottaOrange = 93;
inline constexpr BlockId kTerracottaCream = 94;
inline constexpr BlockId kTerracottaBrown = 95;
inline constexpr BlockId kGoldOre = 96;
inline constexpr BlockId kObsidian = 97;
inline constexpr BlockId kEmerald = 98;
inline constexpr BlockId kTitaniumOre = 99;
inline constexpr BlockId kCinnabar = 100;
inline constexpr BlockId kJade = 101;
inline constexpr BlockId kFossilIce = 102;
inline constexpr BlockId kMagnetite = 103;
inline constexpr BlockId kBauxite = 104;
inline constexpr BlockId kTopaz = 105;
inline constexpr BlockId kAbyssalPearl = 106;
inline constexpr BlockId kMithrilOre = 107;
inline constexpr BlockId kFireRuby = 108;
inline constexpr BlockId kGlacialSapphire = 109;
inline constexpr BlockId kBasaltHeart = 110;
inline constexpr BlockId kSporite = 111;
inline constexpr BlockId kEternalIce = 112;
inline constexpr BlockId kDuskObsidian = 113;
inline constexpr BlockId kElectrum = 114;
inline constexpr BlockId kAerolite = 115;
inline constexpr BlockId kMirageCrystal = 116;
inline constexpr BlockId kRunicForge = 117;
inline constexpr BlockId kElvenForge = 118;
inline constexpr BlockId kBamboo = 119;
inline constexpr BlockId kBambooLeaves = 120;
inline constexpr BlockId kSteppeGrass = 121;
inline constexpr BlockId kMangroveWood = 122;
inline constexpr BlockId kMangroveLeaves = 123;
inline constexpr BlockId kMud = 124;
inline constexpr BlockId kMushroomStem = 125;
inline constexpr BlockId kMushroomCapBlue = 126;
inline constexpr BlockId kMushroomCapPurple = 127;
inline constexpr BlockId kMycelium = 128;
inline constexpr BlockId kBlueIce = 129;
inline constexpr BlockId kBasalt = 130;
inline constexpr BlockId kVolcanicAsh = 131;
inline constexpr BlockId kMagma = 132;
inline constexpr BlockId kDarkWood = 133;
inline constexpr BlockId kDarkLeaves = 134;
inline constexpr BlockId kPalmWood = 135;
inline constexpr BlockId kPalmLeaves = 136;
inline constexpr BlockId kAdamantite = 137;
inline constexpr BlockId kResonantAmethyst = 138;
inline constexpr BlockId kOrichalcum = 139;
inline constexpr BlockId kBlackSulfurite = 140;
inline constexpr BlockId kDraconicFossil = 141;
inline constexpr BlockId kShadowCrystal = 142;
inline constexpr BlockId kGreenVitriol = 143;
inline constexpr BlockId kStygianFrost = 144;
inline constexpr BlockId kLeviathanPearl = 145;
inline constexpr BlockId kPurePlatinum = 146;
inline constexpr BlockId kIronBlood = 147;
inline constexpr BlockId kCosmicEther = 148;
inline constexpr BlockId kPrimalMagmaOre = 149;
inline constexpr BlockId kVoidMatter = 150;
inline constexpr BlockId kCelestialFulgurite = 151;
inline constexpr BlockId kTitanIvory = 152;
inline constexpr BlockId kPureGraviton = 153;
inline constexpr BlockId kSolarPrism = 154;
inline constexpr BlockId kChronolite = 155;
inline constexpr BlockId kAstralite = 156;
inline constexpr BlockId kVoidObsidian = 157;
inline constexpr BlockId kStormite = 158;
inline constexpr BlockId kAlphaStone = 159;
inline constexpr BlockId kTitanAnvil = 160;
inline constexpr BlockId kCreationAltar = 161;
inline constexpr BlockId kToxicMud = 162;
inline constexpr BlockId kToxicSludge = 163;
inline constexpr BlockId kCharredWood = 164;
inline constexpr BlockId kSulfurCrust = 165;
inline constexpr BlockId kPrimordialWood = 166;
inline constexpr BlockId kPrimordialLeaves = 167;
// Counts as leaves in the class table, so it is see-through but not passable.
inline constexpr BlockId kGiantFern = 168;
inline constexpr BlockId kMossGrass = 169;
inline constexpr BlockId kPermafrost = 170;
inline constexpr BlockId kStygianIce = 171;
inline constexpr BlockId kSpireCrystalViolet = 172;
inline constexpr BlockId kSpireCrystalCyan = 173;
inline constexpr BlockId kPaleGrass = 174;
inline constexpr BlockId kBlightSoil = 175;
inline constexpr BlockId kStarGrass = 176;
inline constexpr BlockId kCelestialWood = 177;
inline constexpr BlockId kCelestialLeaves = 178;
inline constexpr BlockId kBrimstone = 179;
inline constexpr BlockId kVoidStone = 180;
inline constexpr BlockId kVoidGlow = 181;
inline constexpr BlockId kStormRock = 182;
inline constexpr BlockId kGlassSand = 183;
inline constexpr BlockId kMonolith = 184;
inline constexpr BlockId kFurniture = 185;
inline constexpr BlockId kFurnitureLight = 186;
inline constexpr BlockId kFarmland = 187;
// Both passable and partial, yet IsAirOrLandPlant returns false for it, so a crop's cell is not
// treated as free in the way a flower's is.
inline constexpr BlockId kCrop = 188;
inline constexpr BlockId kLimestone = 189;
inline constexpr BlockId kSlate = 190;
inline constexpr BlockId kCalcite = 191;
inline constexpr BlockId kGlowLichen = 192;
inline constexpr BlockId kGlowCap = 193;
inline constexpr BlockId kCookingPot = 194;
inline constexpr BlockId kOven = 195;
inline constexpr BlockId kBarrel = 196;
inline constexpr BlockId kBubbleCoral = 197;
// Ids 198 to 213 are marked partial as one range, so a block given a number inside it becomes
// partial and see-through without being listed.
inline constexpr BlockId kRail = 198;
inline constexpr BlockId kRailSwitch = 199;
inline constexpr BlockId kSpikes = 200;
inline constexpr BlockId kCrackedFloor = 201;
inline constexpr BlockId kPressurePlate = 202;
inline constexpr BlockId kDartLauncher = 203;
inline constexpr BlockId kPoisonVent = 204;
inline constexpr BlockId kCrackedWall = 205;
inline constexpr BlockId kLockedGate = 206;
inline constexpr BlockId kStalactiteStone = 207;
inline constexpr BlockId kStalactiteStoneTip = 208;
inline constexpr BlockId kStalactiteLime = 209;
inline constexpr BlockId kStalactiteLimeTip = 210;
inline constexpr BlockId kIcicle = 211;
inline constexpr BlockId kIcicleTip = 212;
inline constexpr BlockId kFlare = 213;
inline constexpr BlockId kBirchPlanks = 214;
inline constexpr BlockId kLimestoneBricks = 215;
inline constexpr BlockId kSlateTiles = 216;
inline constexpr BlockId kPolishedGranite = 217;
inline constexpr BlockId kDwarfPillar = 218;
inline constexpr BlockId kBrassGrate = 219;
inline constexpr BlockId kCarvedSandstone = 220;
inline constexpr BlockId kCobaltBeam = 221;
inline constexpr BlockId kBambooLattice = 222;
inline constexpr BlockId kMangrovePlanks = 223;
inline constexpr BlockId kPolishedBasalt = 224;
inline constexpr BlockId kMagmaBrick = 225;
inline constexpr BlockId kAstralQuartz = 226;
// Opens the second partial range, 227 to 249, but is not a variant: BaseBlockOf returns 227
// unchanged, unlike the slabs at 239 to 243.
inline constexpr BlockId kAdamantineSlab = 227;
// Ids 228 to 248 are the variants, each with a row in kVariantBases. A new variant without a row
// there would come back from BaseBlockOf as itself, and ParticleBlockFor would follow.
inline constexpr BlockId kCoralPinkPlaced = 228;
inline constexpr BlockId kCoralCyanPlaced = 229;
inline constexpr BlockId kCoralYellowPlaced = 230;
inline constexpr BlockId kCoralPurplePlaced = 231;
inline constexpr BlockId kBubbleCoralPlaced = 232;
// Partial but not passable, and not a tree log although its base, bamboo (119), is one. Variants
// do not inherit classes from their base; they get just what the lists and ranges give their own
// id.
inline constexpr BlockId kBambooPlaced = 233;
inline constexpr BlockId kGlowCapPlaced = 234;
inline constexpr BlockId kSpireCrystalVioletPlaced = 235;
inline constexpr BlockId kSpireCrystalCyanPlaced = 236;
inline constexpr BlockId kGlowLichenPlaced = 237;
inline constexpr BlockId kGlassPane = 238;
// Slabs take 239 to 243 and stairs 244 to 248 with the materials in the same order, so the stairs
// are the slab's id plus 5: stone has 241 and 246.
inline constexpr BlockId kPlanksSlab = 239;
inline constexpr BlockId kCobblestoneSlab = 240;
inline constexpr BlockId kStoneSlab = 241;
inline constexpr BlockId kLimestoneBricksSlab = 242;
inline constexpr BlockId kRoofTilesSlab = 243;
inline constexpr BlockId kPlanksStairs = 244;
inline constexpr BlockId kCobblestoneStairs = 245;
inline constexpr BlockId kStoneStairs = 246;
inline constexpr BlockId kLimestoneBricksStairs = 247;
inline constexpr BlockId kRoofTilesStairs = 248;
// Ends the second partial range. The unnamed ids above it have no class bit, so they fail every
// class test and light does not enter them.
inline constexpr BlockId kFire = 249;
}  // namespace blocks

// One row of the name table; the view carries the name's length in bytes.
struct BlockNameRow {
    // A view that does not own its text. The rows of the name table refer to constant data, but a
    // row built from a temporary string would dangle.
    std::string_view name;
    BlockId id = 0;
};

// Ids 0 to 249 are 250 numbers, less the unnamed 18. It matches the value of kFire by coincidence
// and is no bound for ids. Naming another block means raising it, or the static_assert in
// block_ids.cpp stops the build.
inline constexpr std::size_t kBlockNameCount = 249;

// The 249 rows, ascending by id (no row for 18).
std::span<const BlockNameRow, kBlockNameCount> BlockNameTable();

// Exact, case-sensitive match of the whole name; nothing for an unknown name.
std::optional<BlockId> LookupBlockName(std::string_view name);

// The block a placed or shaped variant is made of; every other id gives itself.
BlockId BaseBlockOf(BlockId id);
// The block whose colour the particles of a broken or blasted block take.
inline BlockId ParticleBlockFor(BlockId id) { return BaseBlockOf(id); }

// Class bits of the 256-entry table behind the class tests.
namespace block_class {
// These are masks, not ids, though some names match: block_class::kWater is 1 while blocks::kWater
// is 8, and kLeaves is 2 here but 7 there. Seven of the eight bits are taken, so one more class
// fits before the table needs a wider type.
inline constexpr std::uint8_t kWater = 1u << 0;
inline constexpr std::uint8_t kLeaves = 1u << 1;
inline constexpr std::uint8_t kPassable = 1u << 2;
inline constexpr std::uint8_t kPartial = 1u << 3;
inline constexpr std::uint8_t kSeeThrough = 1u << 4;
inline constexpr std::uint8_t kTreeLog = 1u << 5;
inline constexpr std::uint8_t kCoral = 1u << 6;

// The length of each list is written out and has to match its entries. Too many entries fail to
// compile, but too few leave zeros at the end, and MakeClassTable would then give that class to id
// 0, air.
inline constexpr std::array<BlockId, 3> kWaterIds = {8, 60, 61};
inline constexpr std::array<BlockId, 15> kLeavesIds = {7, 14, 16, 20, 37, 39, 88, 89, 120, 123, 134, 136, 167, 168, 178};
// Passable and partial are independent of each other: air (0) is passable only, a chest (57)
// partial only, and a ladder (52) is both.
inline constexpr std::array<BlockId, 29> kPassableIds = {0,   8,   9,   10,  17,  19,  27,  28,  32,  35,
                                                         52,  60,  61,  84,  85,  86,  188, 198, 199, 200,
                                                         213, 228, 229, 230, 231, 232, 234, 237, 249};
// Partial: these ids plus the ranges 198..213 and 227..249.
inline constexpr std::array<BlockId, 23> kPartialIds = {29, 30,  47,  51,  52,  54,  55,  56,  57,  58,  59, 117,
                                                        118, 160, 161, 185, 186, 188, 194, 195, 196, 219, 222};
// Neither these nor the logs below appear among the partial, passable or leaves ids, so none of
// them becomes see-through.
inline constexpr std::array<BlockId, 5> kCoralIds = {62, 63, 64, 65, 197};
inline constexpr std::array<BlockId, 16> kTreeLogIds = {6, 12, 13, 15, 34, 36, 38, 87, 119, 122, 125, 133, 135, 164, 166, 177};

constexpr std::array<std::uint8_t, 256> MakeClassTable()
{
    // Starting from zero means an id in no list, such as stone (3), fails every test. Bits are
    // or-ed in, so an id may sit in several lists: a crop (188) ends as passable 4 + partial 8 +
    // see-through 16 = 28.
    std::array<std::uint8_t, 256> bits{};
    for (BlockId id : kWaterIds) bits[id] |= kWater;
    for (BlockId id : kLeavesIds) bits[id] |= kLeaves;
    for (BlockId id : kPassableIds) bits[id] |= kPassable;
    for (BlockId id : kPartialIds) bits[id] |= kPartial;
    // The counter is an int because a BlockId counter wraps from 255 to 0, so a range extended to
    // 255 would never end.
    for (int id = 198; id <= 213; ++id) bits[id] |= kPartial;
    for (int id = 227; id <= 249; ++id) bits[id] |= kPartial;
    for (BlockId id : kTreeLogIds) bits[id] |= kTreeLog;
    for (BlockId id : kCoralIds) bits[id] |= kCoral;
    // Light passes through every partial, passable or leaves block, and glass.
    for (auto& b : bits) {
        // Has to run after the loops above, since it reads the bits they set; an id made partial
        // later would stay opaque. Water needs no term of its own because 8, 60 and 61 are also
        // passable.
        if (b & (kPartial | kPassable | kLeaves)) b |= kSeeThrough;
    }
    bits[blocks::kGlass] |= kSeeThrough;
    return bits;
}

// Every value a BlockId can hold has an entry, so the tests index it without a bounds check.
inline constexpr std::array<std::uint8_t, 256> kTable = MakeClassTable();
}  // namespace block_class

// Pure constant-time tests, safe from any thread.
inline bool IsWaterBlock(BlockId id) { return (block_class::kTable[id] & block_class::kWater) != 0; }
// Leaves are neither passable nor partial, so code that needs to treat them apart from solid
// blocks has to ask here or through IsSeeThroughBlock.
inline bool IsLeavesBlock(BlockId id) { return (block_class::kTable[id] & block_class::kLeaves) != 0; }
inline bool IsPassableBlock(BlockId id) { return (block_class::kTable[id] & block_class::kPassable) != 0; }
inline bool IsPartialBlock(BlockId id) { return (block_class::kTable[id] & block_class::kPartial) != 0; }
// Both light fills in block_light.cpp spread only into cells that pass this test. An emitter is
// given its own level even when it is opaque, and its light then enters see-through neighbours.
inline bool IsSeeThroughBlock(BlockId id) { return (block_class::kTable[id] & block_class::kSeeThrough) != 0; }
// The 16 trunk and stalk blocks (burnt ones leave charred wood; they are not ground).
inline bool IsTreeLogBlock(BlockId id) { return (block_class::kTable[id] & block_class::kTreeLog) != 0; }
// The four reef corals and bubble coral: sea grass takes root on them as on sand.
inline bool IsCoralBlock(BlockId id) { return (block_class::kTable[id] & block_class::kCoral) != 0; }
// Compares ids because no class bit sets rails apart from other blocks that are both passable and
// partial.
inline bool IsRailBlock(BlockId id) { return id == blocks::kRail || id == blocks::kRailSwitch; }
// Air and the small land plants a placed or falling block replaces.
inline bool IsAirOrLandPlant(BlockId id)
{
    // All twelve ids here are passable, but the passable class is wider: ladders, crops and rails
    // belong to it and return false here, so IsPassableBlock cannot replace this switch.
    switch (id) {
    case blocks::kAir: case blocks::kFlowerRed: case blocks::kFlowerYellow: case blocks::kTallGrass:
    case blocks::kPebbles: case blocks::kMushroomRed: case blocks::kMushroomBrown: case blocks::kDryTallGrass:
    case blocks::kDeadBush: case blocks::kFlowerBlue: case blocks::kFlowerWhite: case blocks::kFlowerPink:
        return true;
    default:
        return false;
    }
}
// The cells a falling block passes through: those and water, kelp, sea grass, flares and fire.
inline bool IsFallThroughBlock(BlockId id)
{
    // Some passable blocks still return false: ladders (52), crops (188), rails (198 and 199),
    // spikes (200) and the placed corals (228 to 232).
    return IsAirOrLandPlant(id) || id == blocks::kWater || id == blocks::kKelp || id == blocks::kSeaGrass ||
           id == blocks::kFlare || id == blocks::kFire;
}

// The block state byte kept beside oriented blocks: facing in bits 0-1,
// the second-half bit on the second cell of a two-block piece (the forge).
inline constexpr std::uint8_t kStateFacingMask = 0x03;
// Shares the byte with the facing, so mask before comparing. State 6 is binary 110: 6 & 0x03 gives
// facing 2, and 6 & 0x04 is non-zero, which marks the second half.
inline constexpr std::uint8_t kStateSecondHalf = 0x04;
// Only these bits survive a read from disk.
inline constexpr std::uint8_t kStoredStateMask = 0x07;

// Side step (dx, dz) of each facing, used to pair the two cells of a forge.
struct FacingStep {
    // Counted in whole cells. In each row of the table below one of the two is 0 and the other 1
    // or -1, so a step reaches a side neighbour at the same height.
    int dx = 0;
    int dz = 0;
};
// Index with the state masked by kStateFacingMask, because a raw state of 4 or more runs past the
// four rows. Facings two apart step in opposite directions: 0 gives (1, 0) and 2 gives (-1, 0).
inline constexpr std::array<FacingStep, 4> kFacingSideStep = {{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
