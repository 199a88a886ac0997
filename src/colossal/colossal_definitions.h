// The colossal structure kinds of "mods/dungeons/colosales": one JSON object per file, its
// record, the parser with its Spanish messages, the folder loader and the process-wide registry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/block_ids.h"
#include "worldgen/structure_definitions.h"

// The 22 built-in shapes; the byte is what the dispatchers switch on.
enum ColossalShape : std::uint8_t {
    kShapeRaiz = 0,
    kShapeCielo = 1,
    kShapeAnillo = 2,
    kShapeMaelstrom = 3,
    kShapeAtlantida = 4,
    kShapeFerrocarril = 5,
    kShapeTemplo = 6,
    kShapeFosa = 7,
    kShapeCaldera = 8,
    kShapeColumnata = 9,
    kShapeCanon = 10,
    kShapeCrater = 11,
    kShapeTaller = 12,
    kShapeCiudad = 13,
    kShapeRoble = 14,
    kShapeGuarida = 15,
    kShapeNido = 16,
    kShapeDunas = 17,
    kShapeCantera = 18,
    kShapeForja = 19,
    kShapeSantuario = 20,
    kShapeJotunn = 21,
};
inline constexpr int kColossalShapeCount = 22;

enum ColossalSite : std::uint8_t {
    kSiteCumbre = 0,
    kSiteValle = 1,
    kSiteTierra = 2,
    kSiteMar = 3,
    kSiteDesierto = 4,
    kSiteVolcan = 5,
    kSiteBioma = 6,
};

enum PlatformRole : std::uint8_t {
    kPlatformCombate = 0,
    kPlatformMenhir = 1,
    kPlatformLlave = 2,
};

// One landing of the raiz shaft: structure height, side (+1 the +X side, -1 the -X side), role.
struct ColossalPlatform {
    std::int32_t y = 0;
    std::int32_t side = 1;
    PlatformRole role = kPlatformCombate;
};

// The 42 theme blocks, in file order (first, second and third group; the mound list sits
// between the first and second group in the file and is its own member).
struct ColossalTheme {
    BlockId work = blocks::kPolishedGranite;
    BlockId trim = blocks::kTerracottaOrange;
    BlockId glyph = blocks::kMagmaBrick;
    BlockId path = blocks::kPolishedBasalt;
    BlockId chain = blocks::kIronBars;
    BlockId column = blocks::kVoidStone;
    BlockId relic = blocks::kAlphaStone;

    BlockId marble = blocks::kMarble;
    BlockId marbleDark = blocks::kLimestoneBricks;
    BlockId gold = blocks::kCarvedSandstone;
    BlockId grav = blocks::kVoidGlow;
    BlockId roots = blocks::kMangroveWood;
    BlockId wind = 18;  // the unnamed block: only the default can give it
    BlockId scales = blocks::kTerracottaRed;
    BlockId skin = blocks::kTerracottaCream;
    BlockId rune = blocks::kGlowLichen;

    BlockId sand = blocks::kSand;
    BlockId coral = blocks::kTerracottaRed;
    BlockId coralDark = blocks::kTerracottaBrown;
    BlockId wood = blocks::kPlanks;
    BlockId woodDark = blocks::kDarkWood;
    BlockId cloth = blocks::kClothCream;
    BlockId roof = blocks::kTurquoise;
    BlockId sun = blocks::kSolarPrism;
    BlockId verdin = blocks::kMossyStone;
    BlockId seal = blocks::kGlass;
    BlockId brick = blocks::kAdobe;
    BlockId iron = blocks::kDarkStone;
    BlockId ember = blocks::kMagma;
    BlockId leaf = blocks::kLeaves;
    BlockId leafAlt = blocks::kBushLeaves;
    BlockId honey = blocks::kAmber;
    BlockId comb = blocks::kTerracottaOrange;
    BlockId straw = blocks::kThatch;
    BlockId ice = blocks::kBlueIce;
    BlockId iceDark = blocks::kStygianIce;
    BlockId iceGlow = blocks::kSpireCrystalCyan;
    BlockId snow = blocks::kSnow;
    BlockId trail = blocks::kStygianFrost;
    BlockId pine = blocks::kPineWood;
    BlockId pineLeaf = blocks::kPineLeaves;
    BlockId pelt = blocks::kClothCream;
};

struct ColossalShaft {
    std::int32_t radius = 32;
    std::int32_t top = 16;
    std::int32_t bottom = -310;
    std::int32_t pitch = 56;
};

struct ColossalCavern {
    std::int32_t center = -390;
    std::int32_t radiusY = 80;
    std::int32_t radiusX = 112;
    std::int32_t floor = -470;
    std::int32_t pitch = 112;
    std::int32_t columns = 8;
    std::int32_t columnRing = 78;
};

struct ColossalSky {
    std::int32_t valley = 200;
    std::int32_t arenaY = 206;
    std::int32_t arenaInner = 26;
    std::int32_t arenaOuter = 66;
    std::int32_t legTop = 92;
};

struct ColossalRing {
    std::int32_t radius = 280;
    std::int32_t y = -120;
    std::int32_t tube = 16;
    std::int32_t arenaRadius = 64;
    std::int32_t arenaHeight = 36;
};

inline constexpr std::size_t kMaxCrownFingers = 8;
// Each platform is a room and a test per shaft block, so a file keeps only the first ones.
inline constexpr std::size_t kMaxColossalPlatforms = 16;

// One colossal kind. It begins with the header the dungeon definitions share (the plan's
// `definition` points at it and the dungeon runtime reads it): there `biomes` is the biome
// mask and `theme` the generic theme derived from the colossal theme. Heights are structure
// heights (world height - 64).
struct ColossalDefinition : DungeonDefinition {
    ColossalDefinition();

    ColossalShape shape = kShapeRaiz;
    ColossalSite site = kSiteCumbre;
    std::int32_t priority = 1;          // 1..30: the fixed order of kinds
    std::int32_t footprintRadius = 168;  // half the side of the square plan box, fixed per shape
    std::int32_t minPeak = 140;          // 0..240
    std::int32_t chance = 100;           // percent
    ColossalTheme blocks;
    std::vector<BlockId> mound;
    std::int32_t crownTop = 232;
    std::vector<std::int32_t> fingers;
    std::array<std::int32_t, 3> hallFloors = {104, 60, 16};  // top down
    std::int32_t hallHeight = 36;
    ColossalShaft shaft;
    std::vector<ColossalPlatform> platforms;
    ColossalCavern cavern;
    ColossalSky sky;
    ColossalRing ring;
};

// The raiz numbers as the planner, carver and room names read them.
struct RaizGeometry {
    float crownTop = 0.0f;
    float hallHeight = 0.0f;
    std::array<float, 3> hallFloors{};
    float shaftRadius = 0.0f;
    float shaftTop = 0.0f;
    float shaftBottom = 0.0f;
    float shaftPitch = 0.0f;
    float cavernCenter = 0.0f;
    float cavernRadiusY = 0.0f;
    float cavernRadiusX = 0.0f;
    float cavernFloor = 0.0f;
    float cavernPitch = 0.0f;
    float cavernColumnRing = 0.0f;
    std::int32_t cavernFloorBlock = 0;
    std::int32_t cavernColumns = 0;  // 0..16
};

RaizGeometry MakeRaizGeometry(const ColossalDefinition& definition);

inline constexpr std::uint64_t kColossalFileCapBytes = 262144;

// Resets `out` to the defaults, parses and validates one file; false with the message in `error`.
bool ParseColossalDefinition(std::string_view text, ColossalDefinition& out, std::string& error);

// Fills `out` (emptied first) from <dataFolder>/dungeons/colosales, sorted by (priority, id),
// dropping repeated priorities; appends one Spanish line per problem. True when none was added.
bool LoadColossalDefinitions(const std::string& dataFolder, std::vector<std::string>& problems,
                             std::vector<ColossalDefinition>& out);

// The process-wide list, loaded from the game data folder on first call (thread-safe), and
// the problem lines of that load. Nothing reloads them.
const std::vector<ColossalDefinition>& ColossalDefinitions();
const std::vector<std::string>& ColossalDefinitionProblems();
