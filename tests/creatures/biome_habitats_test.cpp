// The shipped species in the terrain the generator really makes: for every biome of the
// generator's table, a site of that biome at a fixed seed, each wild species whose spawn
// biomes name it placed there by the habitat spot search, then ten seconds of the creature
// tick, after which it must still stand, fly or swim where it was put.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/biome_names.h"
#include "core/vector_math.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_folder.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "support/joined_lines.h"
#include "support/shipped_item_registry.h"
#include "support/temp_folder.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "worldgen/biomes.h"
#include "worldgen/world_column_source.h"

namespace creatures {
namespace {

using game::CreatureSpecies;
using game::MovementType;

constexpr std::int32_t kSeed = 20240611;
constexpr std::int32_t kSeaLevel = 64;
constexpr float kStep = 1.0f / 60.0f;
constexpr std::int32_t kSteps = 600;  // 10 s
constexpr float kNoon = 12.0f;
constexpr double kTwoPiExact = 2.0 * kPiDouble;

// The outward search: rings of the generator's column sample around the start, spaced at
// least 64 blocks apart and a sixteenth of the radius beyond, out past the world's edge at
// 62 scaled kilometres (about 7,700 samples).
constexpr double kSearchReach = 66000.0;
constexpr double kNearestSpacing = 64.0;
constexpr double kSpacingShare = 1.0 / 16.0;
// Around a ring point that shows the biome, a square spiral of samples looks for a column of
// the wanted kind whose neighbours kInteriorOffset away are of it as well, so that the
// tries of the spot search land in the biome; the land column of a site with water lies
// within kPairReach of its water column, so that one player sees both.
constexpr std::int32_t kFineStep = 3;
constexpr std::int32_t kFineReach = 30;
constexpr std::int32_t kPairReach = 15;
constexpr std::int32_t kInteriorOffset = 3;
constexpr std::size_t kPointsPerBiome = 16;
// A water column holds at least two blocks of water under the sea level.
constexpr std::int32_t kDeepestWaterBed = kSeaLevel - 2;

// Spot search radii around the column, close enough to stay in the biome; a few calls of
// 16 tries each (the toxic bog's water is speckled with sludge, where no swimmer goes).
constexpr float kSpotMinRadius = 0.0f;
constexpr float kSpotMaxRadius = 3.0f;
// How far from the start the strong hostiles keep.
constexpr float kStartClearance = 150.0f;
constexpr std::int32_t kSpotCalls = 8;

// The player stands straight above the middle of the site: within every species' sight (the
// sight test is horizontal), far above the 8 blocks of height within which a hostile starts
// a chase.
constexpr float kPlayerAbove = 64.0f;

// The World streams columns around the player; here the columns each creature's step reads
// are generated as it moves, checked every few steps (in which it moves less than 2 blocks):
// a walker's look ahead, a swimming walker's search for a shore (8 blocks), a flyer's or
// swimmer's next target (at most 9 blocks off in x and z).
constexpr std::int32_t kWalkerReach = 4;
constexpr std::int32_t kShoreReach = 10;
constexpr std::int32_t kFreeMoverReach = 11;
constexpr std::int32_t kSpotReach = 4;
constexpr std::int32_t kLoadCheckSteps = 10;

// Ground movers are judged at their first step on the ground (or in water) from 10 s on, so
// that a jump in progress is not taken for a fall; a jump lasts well under a second.
constexpr std::int32_t kLandingSteps = 60;
constexpr float kLongestSwimSeconds = 3.0f;
constexpr float kFlightReach = 8.0f;  // blocks from a flyer to its next target, in x and z

std::string DataPath(std::string_view rel)
{
    return (testing_support::SourceFolder() / "mods" / std::string(rel)).string();
}

struct ShippedSpecies {
    ModelLibrary library;
    SpeciesList species;
    std::vector<std::string> problems;

    ShippedSpecies()
    {
        library.modelsFolder = DataPath("models");
        game::LoadCreatureFolder(species, DataPath("mobs"), library, problems, &ShippedItemRegistry());
    }
};

// A wild species (one the world spawns on its own; the unique monsters come only by their
// rules) whose spawn biomes name the biome.
bool Names(const CreatureSpecies& s, BiomeId b) { return s.spawnCount > 0 && ((s.spawnBiomes >> b) & 1u) != 0; }

bool LivesInWater(const CreatureSpecies& s) { return s.movementType == MovementType::kWater || s.swimmer; }

bool IsOpenWater(BiomeId b) { return b == biome::kOcean || b == biome::kDeepOcean || b == biome::kAbyssalTrench; }

enum class ColumnKind { kLand, kWater };

// What a column is good for, by the generator's column sample: dry ground at or above the
// sea level, or a sea-level water surface over a bed at least two blocks down.
bool IsKind(const ColumnSample& s, BiomeId b, ColumnKind kind)
{
    if (s.biome != b || s.voidness > 0.5f) return false;
    if (kind == ColumnKind::kLand) return s.height >= kSeaLevel && s.height >= s.WaterSurface();
    return s.height <= kDeepestWaterBed && s.lava <= 0.5f && s.waterLevel <= kSeaLevel;
}

struct Column {
    bool found = false;
    std::int32_t x = 0;
    std::int32_t z = 0;
};

// Visits a square spiral of points kFineStep apart around (x0, z0) until visit returns true.
template <class Visit>
Column Spiral(std::int32_t x0, std::int32_t z0, std::int32_t reach, const Visit& visit)
{
    for (std::int32_t d = 0; d <= reach; d += kFineStep) {
        for (std::int32_t j = -d; j <= d; j += kFineStep) {
            const bool edgeRow = j == -d || j == d;
            for (std::int32_t i = -d; i <= d; i += (edgeRow || d == 0) ? kFineStep : 2 * d) {
                if (visit(x0 + i, z0 + j)) return {true, x0 + i, z0 + j};
                if (d == 0) break;
            }
        }
    }
    return {};
}

Column FindInterior(const WorldGenerator& generator, std::int32_t x0, std::int32_t z0, BiomeId b, ColumnKind kind,
                    std::int32_t reach, std::int32_t offset = kInteriorOffset)
{
    const auto fits = [&](std::int32_t x, std::int32_t z) { return IsKind(generator.SampleColumn(x, z), b, kind); };
    return Spiral(x0, z0, reach, [&](std::int32_t x, std::int32_t z) {
        return fits(x, z) && fits(x + offset, z) && fits(x - offset, z) && fits(x, z + offset) && fits(x, z - offset);
    });
}

struct RingPoint {
    std::int32_t x = 0;
    std::int32_t z = 0;
};

// The first ring points of each biome, in the order the outward search meets them: those
// near or below the sea level (where a water column may lie) and those at or above it.
struct BiomePoints {
    std::vector<RingPoint> wet;
    std::vector<RingPoint> dry;
};

std::array<BiomePoints, kBiomeCount> FindBiomePoints(const WorldGenerator& generator, const Vector3& start)
{
    std::array<BiomePoints, kBiomeCount> points;
    const auto x0 = static_cast<std::int32_t>(start.x);
    const auto z0 = static_cast<std::int32_t>(start.z);
    for (double r = 0.0; r < kSearchReach; r += std::max(kNearestSpacing, r * kSpacingShare)) {
        const double spacing = std::max(kNearestSpacing, r * kSpacingShare);
        const int count = std::max(8, static_cast<int>(kTwoPiExact * r / spacing));
        for (int k = 0; k < count; ++k) {
            const double a = kTwoPiExact * k / count;
            const RingPoint p{x0 + static_cast<std::int32_t>(r * std::sin(a)),
                              z0 + static_cast<std::int32_t>(r * std::cos(a))};
            const ColumnSample sample = generator.SampleColumn(p.x, p.z);
            BiomePoints& biomePoints = points[sample.biome];
            if (sample.height <= kSeaLevel + 1 && biomePoints.wet.size() < kPointsPerBiome) biomePoints.wet.push_back(p);
            if (sample.height >= kSeaLevel && biomePoints.dry.size() < kPointsPerBiome) biomePoints.dry.push_back(p);
        }
    }
    return points;
}

void LoadColumn(World& world, std::int32_t cx, std::int32_t cz)
{
    // The second call adds the sections below y 0 that a deep bed asks for.
    world.GenerateColumnNow(cx, cz, ColumnMeshing::kQueued);
    world.GenerateColumnNow(cx, cz, ColumnMeshing::kQueued);
}

// Every chunk column within the reach of the block column.
void LoadAround(World& world, std::int32_t x, std::int32_t z, std::int32_t reach)
{
    for (std::int32_t cx = ColumnOf(x - reach); cx <= ColumnOf(x + reach); ++cx) {
        for (std::int32_t cz = ColumnOf(z - reach); cz <= ColumnOf(z + reach); ++cz) {
            if (!world.HasColumn(32 * cx, 32 * cz)) LoadColumn(world, cx, cz);
        }
    }
}

// The loaded sea-level water cell of the biome nearest the column, with water kInteriorOffset
// around it: the generator fills some water surfaces with other fluids (the toxic bog's core
// holds sludge), which its column sample does not tell.
Column WaterCellNear(const World& world, const WorldGenerator& generator, const Column& column, BiomeId b)
{
    const auto water = [&](std::int32_t x, std::int32_t z) {
        return world.HasColumn(x, z) && IsWaterCell(world.GetBlock(x, kSeaLevel, z));
    };
    return Spiral(column.x, column.z, kFineReach, [&](std::int32_t x, std::int32_t z) {
        return water(x, z) && water(x + kInteriorOffset, z) && water(x - kInteriorOffset, z) &&
               water(x, z + kInteriorOffset) && water(x, z - kInteriorOffset) &&
               generator.SampleColumn(x, z).biome == b;
    });
}

// The columns of one biome where its species are put: a land column for the walkers and
// flyers, a water column for the swimmers (and for the flyers over the open sea).
struct BiomeSite {
    Column land;
    Column water;
};

// The site of the biome around the first ring point that has the columns it needs, with the
// columns around them loaded into the World (emptied of the last biome's first).
BiomeSite LoadBiomeSite(World& world, const WorldGenerator& generator, BiomeId b, const BiomePoints& points,
                        bool needsLand, bool needsWater)
{
    for (const RingPoint& p : needsWater ? points.wet : points.dry) {
        BiomeSite site;
        world.UnloadAllColumns();
        if (needsWater) {
            site.water = FindInterior(generator, p.x, p.z, b, ColumnKind::kWater, kFineReach);
            if (!site.water.found) continue;
            LoadAround(world, site.water.x, site.water.z, kSpotReach);
            Column cell = WaterCellNear(world, generator, site.water, b);
            if (!cell.found) {
                LoadAround(world, site.water.x, site.water.z, kFineReach);
                cell = WaterCellNear(world, generator, site.water, b);
            }
            site.water = cell;
            if (!site.water.found) continue;
        }
        if (needsLand) {
            // A dry site from the middle of its chunk column, so that its creatures need few columns.
            // The land of a river is its narrow banks.
            site.land = needsWater ? FindInterior(generator, site.water.x, site.water.z, b, ColumnKind::kLand, kPairReach)
                                   : FindInterior(generator, 32 * ColumnOf(p.x) + 16, 32 * ColumnOf(p.z) + 16, b,
                                                  ColumnKind::kLand, kFineReach);
            if (!site.land.found && needsWater) {
                site.land = FindInterior(generator, site.water.x, site.water.z, b, ColumnKind::kLand, kPairReach, 1);
            }
            if (!site.land.found) continue;
            LoadAround(world, site.land.x, site.land.z, kSpotReach);
        }
        return site;
    }
    return {};
}

// The record as the population reserve fills it, then placed at the spot and woken.
Creature PlacedCreature(CreatureWorld& creatures, const SpeciesList& list, std::uint32_t index, const World& world,
                        const Vector3& spot)
{
    const CreatureSpecies& s = list[index];
    Creature creature;
    InitCreatureDefaults(creature);
    creature.speciesIndex = index;
    creature.groupId = creatures.nextGroupId++;
    creature.leader = 1;
    creatures.InitCreature(creature, s);
    creature.body.width = s.width;
    creature.body.height = s.height;
    creature.body.walkSpeed = s.speed;
    creature.body.swimSpeed = s.speed * (s.swimmer ? 0.8f : 0.5f);
    creature.body.floatDepth = s.floatDepth;
    creature.view.yaw = kTwoPi * creatures.RandomUnit();
    creature.targetYaw = creature.view.yaw;
    creature.idleTimer = 3.0f * creatures.RandomUnit();
    creatures.PlaceCreature(creature, s, world, spot);
    creature.homePoint = creature.position;
    creature.awake = 1;
    return creature;
}

Vector3 ColumnTop(const World& world, const Column& column)
{
    return {static_cast<float>(column.x) + 0.5f, static_cast<float>(world.GetSurfaceY(column.x, column.z)),
            static_cast<float>(column.z) + 0.5f};
}

BlockId BlockAt(const World& world, float x, float y, float z)
{
    return world.GetBlock(FloorToInt(x), FloorToInt(y), FloorToInt(z));
}

bool Rests(const Creature& c, const CreatureSpecies& s)
{
    return c.removed != 0 || s.movementType != MovementType::kGround || c.body.onGround != 0 ||
           c.body.waterFraction >= c.body.swimDepth || c.body.magmaFraction > 0.0f;
}

// The highest ground within a flyer's reach of its next flight target: over a drop a flyer
// keeps its height until it aims at a point over the lower ground.
float HighestGroundNear(const World& world, const Vector3& p)
{
    float highest = static_cast<float>(kSeaLevel);
    for (float dx = -kFlightReach; dx <= kFlightReach; dx += 2.0f) {
        for (float dz = -kFlightReach; dz <= kFlightReach; dz += 2.0f) {
            highest = std::max(highest, FindStandingHeight(world, p.x + dx, p.z + dz, p.y + 0.5f));
        }
    }
    return highest;
}

// Empty when the creature stands, flies or swims as its species should; else what is wrong.
std::string WhereItIs(const World& world, const WorldGenerator& generator, const Creature& c,
                      const CreatureSpecies& s)
{
    if (c.removed != 0) return "died";
    if (c.awake == 0) return "fell asleep";
    const Vector3& p = c.position;
    const float height = c.scale * s.height;
    const ColumnSample sample = generator.SampleColumn(FloorToInt(p.x), FloorToInt(p.z));
    if (p.y < static_cast<float>(std::min(sample.height, kSeaLevel) - 2)) return "fell below the terrain";
    if (!world.IsSectionReady(FloorToInt(p.x), FloorToInt(p.y), FloorToInt(p.z))) return "left the loaded ground";

    if (s.movementType == MovementType::kWater) {
        if (!IsWaterCell(BlockAt(world, p.x, p.y, p.z)) || !IsWaterCell(BlockAt(world, p.x, p.y + 0.5f * height, p.z))) {
            return "out of the water";
        }
        if (p.y + height > c.waterSurfaceY) return "above the water";
        return "";
    }
    const float ground = FindStandingHeight(world, p.x, p.z, p.y + 0.5f);
    if (s.movementType == MovementType::kAir) {
        const float floor = std::max(ground, static_cast<float>(kSeaLevel));
        if (p.y < floor + 0.25f) return "sank to the ground";
        if (p.y > HighestGroundNear(world, p) + s.flyHeightMax + 2.0f) return "flew above its band";
        return "";
    }
    const BlockId feet = BlockAt(world, p.x, p.y + 0.1f, p.z);
    if (c.body.magmaFraction > 0.0f) {
        // Magma is a liquid to bodies; only the fire-born wade in it unharmed.
        return IsFireNative(s) ? "" : "in magma";
    }
    if (!IsPassableBlock(feet)) return "buried in block " + std::to_string(feet);
    if (p.y < ground - 0.05f) return "sunk into the ground";
    if (s.swimmer) {
        // A swimmer walks the bed or swims in the water over it.
        if (c.body.onGround == 0 && c.body.waterFraction <= 0.0f) return "neither on ground nor in water";
        return "";
    }
    // A walker may slip into water and swim out again; one that keeps swimming is stranded.
    if (c.swimTime > kLongestSwimSeconds) return "stranded in water";
    if (c.body.onGround == 0 && c.body.waterFraction < c.body.swimDepth) return "in the air";
    return "";
}

TEST(BiomeHabitats, EverySpeciesStaysInTheBiomesItNames)
{
    const ShippedSpecies shipped;
    ASSERT_TRUE(shipped.problems.empty()) << testing_support::JoinedLines(shipped.problems);
    const SpeciesList& list = shipped.species;

    // Without the structure catalogue the generator makes the terrain, its water, caves and
    // plants, and no buildings: no village turns a hostile's spot away.
    WorldBindings bindings{MakeWorldColumnSourceFactory(), {}, nullptr, 0};
    World world(kSeed, 0, std::move(bindings));
    const WorldGenerator& generator = static_cast<WorldColumnSource&>(*world.generator).Generator();

    const std::array<BiomePoints, kBiomeCount> points = FindBiomePoints(generator, world.GetSpawnPoint());

    const Vector3 start = world.GetSpawnPoint();
    std::size_t keptFromStart = 0;
    std::size_t placedTotal = 0;
    for (BiomeId b = 0; b < kBiomeCount; ++b) {
        const std::string name(kBiomeNames[b]);
        std::vector<std::uint32_t> named;
        bool needsWater = IsOpenWater(b);
        for (std::uint32_t i = 0; i < list.size(); ++i) {
            if (!Names(list[i], b)) continue;
            named.push_back(i);
            needsWater = needsWater || LivesInWater(list[i]);
        }
        if (named.empty()) continue;
        const BiomeSite site = LoadBiomeSite(world, generator, b, points[b], !IsOpenWater(b), needsWater);
        ASSERT_TRUE(site.land.found || site.water.found) << "no site of " << name << " at this seed";
        const Column& dry = site.land.found ? site.land : site.water;
        const Column& wet = site.water.found ? site.water : site.land;
        const std::int32_t middleX = (dry.x + wet.x) / 2;
        const std::int32_t middleZ = (dry.z + wet.z) / 2;

        CreatureWorld creatures;
        creatures.species = &list;
        // The spot search keeps 36 blocks from the player; the player comes once all are placed.
        creatures.playerPos = {static_cast<float>(middleX) + 1.0e5f, 0.0f, static_cast<float>(middleZ)};
        for (const std::uint32_t index : named) {
            const CreatureSpecies& s = list[index];
            const Column& column = LivesInWater(s) || !site.land.found ? site.water : site.land;
            Vector3 spot;
            bool found = false;
            for (std::int32_t call = 0; call < kSpotCalls && !found; ++call) {
                found = creatures.FindHabitatSpot(world, s, ColumnTop(world, column), kSpotMinRadius, kSpotMaxRadius,
                                                  spot);
            }
            // A strong hostile keeps its distance from the start, whatever the biome there.
            const float fromStartX = static_cast<float>(column.x) - start.x;
            const float fromStartZ = static_cast<float>(column.z) - start.z;
            const bool nearStart = std::hypot(fromStartX, fromStartZ) < kStartClearance + kSpotMaxRadius;
            if (!found && s.temper == game::Temper::kHostile && s.farFromStart && nearStart) {
                ++keptFromStart;
                continue;
            }
            EXPECT_TRUE(found) << s.id << " finds no spot in " << name << " around (" << column.x << ", "
                               << column.z << ")";
            if (found) creatures.creatures.push_back(PlacedCreature(creatures, list, index, world, spot));
        }
        placedTotal += creatures.creatures.size();

        const Vector3 player{static_cast<float>(middleX) + 0.5f,
                             std::max(ColumnTop(world, dry).y, ColumnTop(world, wet).y) + kPlayerAbove,
                             static_cast<float>(middleZ) + 0.5f};
        const std::size_t count = creatures.creatures.size();
        std::vector<std::string> faults(count);
        std::vector<bool> judged(count, false);
        std::size_t left = count;
        for (std::int32_t step = 1; step <= kSteps + kLandingSteps && left > 0; ++step) {
            if (step % kLoadCheckSteps == 1) {
                for (const Creature& c : creatures.creatures) {
                    const std::int32_t reach = c.freeMover != 0                             ? kFreeMoverReach
                                               : c.body.waterFraction >= c.body.swimDepth ? kShoreReach
                                                                                          : kWalkerReach;
                    LoadAround(world, FloorToInt(c.position.x), FloorToInt(c.position.z), reach);
                }
            }
            creatures.Tick(kStep, world, list, player, kNoon);
            if (step == kSteps) {
                EXPECT_EQ(creatures.aiCount, static_cast<std::int32_t>(count)) << name << ": not every creature moved";
            }
            if (step < kSteps) continue;
            for (std::size_t i = 0; i < count; ++i) {
                const Creature& c = creatures.creatures[i];
                const CreatureSpecies& s = list[c.speciesIndex];
                if (judged[i] || (!Rests(c, s) && step < kSteps + kLandingSteps)) continue;
                judged[i] = true;
                --left;
                faults[i] = WhereItIs(world, generator, c, s);
                if (c.chaseTimer > 0.0f) faults[i] += " (provoked)";
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            const Creature& c = creatures.creatures[i];
            EXPECT_EQ(faults[i], "") << list[c.speciesIndex].id << " in " << name << " at (" << c.position.x << ", "
                                     << c.position.y << ", " << c.position.z << ")";
        }
    }
    // Every pairing of a wild species with a biome it names.
    std::size_t pairings = 0;
    for (const CreatureSpecies& s : list) {
        for (BiomeId b = 0; b < kBiomeCount; ++b) pairings += Names(s, b) ? 1 : 0;
    }
    EXPECT_EQ(placedTotal + keptFromStart, pairings);
}

}  // namespace
}  // namespace creatures
