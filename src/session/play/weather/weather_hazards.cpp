/*
 * Applies the current weather and season to the local player. StepWeatherHazards first gathers
 * facts about the player, then settles the sandstorm, the campfire flag and the cold, and rolls
 * lightning last. Timers and flags stay in records.sky.hazards between calls, while the effects on
 * movement go out as stamina factors on the player. A bolt runs from RollLightning through
 * StrikeColumn to BurnLeaves, and StrikeHitsPlayer gives the flag that is returned. The campfire
 * scan has to come before the cold test, which reads its flag.
 */
#include "session/play/weather/weather_hazards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/climate_rules.h"
#include "core/random.h"
#include "scene/weather_lightning.h"
#include "scene/weather_precipitation.h"
#include "scene/weather_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/world_clock.h"
#include "world/particle_system.h"
#include "world/settlement_buildings.h"
#include "world/world.h"
#include "worldgen/structure_definitions.h"

namespace {

constexpr std::uint8_t kWinter = 3;
constexpr int kBurnParticles = 5;
constexpr float kBurnParticleSize = 1.0f;

constexpr std::array<BlockId, 14> kBurnableLeaves = {
    blocks::kLeaves,        blocks::kBirchLeaves,   blocks::kPineLeaves,      blocks::kBushLeaves,
    blocks::kAcaciaLeaves,  blocks::kJungleLeaves,  blocks::kMapleLeaves,     blocks::kGoldenLeaves,
    blocks::kBambooLeaves,  blocks::kMangroveLeaves, blocks::kDarkLeaves,     blocks::kPalmLeaves,
    blocks::kPrimordialLeaves, blocks::kCelestialLeaves,
};

// The order the burning spreads in: +x, -x, +z, -z, -y, +y.
constexpr std::array<Vector3i, 6> kLeafNeighbours = {{
    {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, 1, 0},
}};

std::int32_t Cell(float coordinate) { return WeatherBlockCoord(coordinate); }

Vector3i CellOf(const Vector3& point) { return {Cell(point.x), Cell(point.y), Cell(point.z)}; }

bool IsThunderstormOn(const WeatherState& weather)
{
    return DominantWeather(weather) == WeatherKind::kThunderstorm &&
           DominantWeatherIntensity(weather) > kThunderstormLeast;
}

bool IsSandstormOn(const WeatherState& weather)
{
    return DominantWeather(weather) == WeatherKind::kSandstorm && DominantWeatherIntensity(weather) > kSandstormLeast;
}

// Samples the terrain by column, so the height of the feet plays no part in how cold it is.
float ColumnTemperature(const World& world, const Vector3& feet)
{
    TerrainSample sample;
    return world.SampleColumn(Cell(feet.x), Cell(feet.z), sample).temperature;
}

void BurnLeaves(const WeatherHazardRecords& records, const Vector3& strike, std::int32_t limit)
{
    World& world = records.world;
    // The search starts one cell below the strike point. LeavesToBurn returns nothing unless this
    // very cell holds burnable leaves, so a bolt that lands beside a tree burns none of it.
    const Vector3i top{Cell(strike.x), Cell(strike.y) - 1, Cell(strike.z)};
    const std::vector<Vector3i> cells = LeavesToBurn(world, top, limit);
    if (cells.empty()) return;
    std::vector<StructurePlacement> villages;
    world.FindVillagesNear(top.x, top.z, kVillageLeafSearch, villages);
    for (const Vector3i& cell : cells) {
        // The filter runs after the search, so a protected cell has already used up a place in the
        // limit and has already passed the spread on to its neighbours. Fewer than `limit` cells
        // may burn.
        if (!MayLightningBurn(world, cell, villages)) continue;
        world.SetBlock(cell.x, cell.y, cell.z, blocks::kAir, BlockEditCause::kWorldBreak);
        const Vector3 centre{static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f,
                             static_cast<float>(cell.z) + 0.5f};
        records.particles.EmitBurst(centre, blocks::kCampfire, kBurnParticles, kBurnParticleSize);
    }
}

// A roll when the timer runs out: the strike shows everywhere; true when it hit the player.
bool StepLightning(const WeatherHazardRecords& records, const HazardFacts& facts, float simSeconds)
{
    WeatherHazardState& hazards = records.sky.hazards;
    // The timer runs down only while StepWeatherHazards finds a storm over the player, and it
    // keeps its remainder between storms. A call makes at most one roll, and time overshot past
    // zero is dropped because the roll sets the timer afresh.
    hazards.boltTimer -= simSeconds;
    if (hazards.boltTimer > 0.0f) return false;
    const game::ClimateRules& rules = records.climate;
    const LightningRoll roll = RollLightning(records.random, facts.metal, rules);
    hazards.boltTimer = roll.nextRollSeconds;
    const Vector3& feet = records.player.playerBody.position;
    Vector3 strike = StrikeColumn(feet, roll);
    // StrikeColumn left the feet's height in y. The real height has to be in place before the
    // leaves are searched and the hit is tested, as both read it.
    strike.y = StrikeLightningAt(records.sky.weather, records.world, feet, strike.x, strike.z);
    if (rules.boltBurnLeaves >= 1) BurnLeaves(records, strike, rules.boltBurnLeaves);
    return StrikeHitsPlayer(feet, strike, rules.boltHit);
}

}  // namespace

// The vehicle and sky light tests come first because they are cheap; the column scan runs only
// when both pass.
bool IsOutdoorsAt(const World& world, const Vector3& eye, bool inVehicle)
{
    if (inVehicle || world.SkyLightAt(eye) < kOutdoorSkyLight) return false;
    const Vector3i cell = CellOf(eye);
    // The scan starts above the eye's own cell, so the block at the eye does not count as a roof.
    // With the eye in cell 70 it looks at 71 to 134, or up to kMaxBlockY if that comes first.
    for (std::int32_t y = cell.y + 1; y <= cell.y + kRoofScanBlocks && y <= kMaxBlockY; ++y) {
        if (!IsWeatherPassable(world.GetBlock(cell.x, y, cell.z))) return false;
    }
    return true;
}

std::int32_t CountMetalPieces(std::span<const std::string> armourIds, const std::vector<std::string>& metalWords)
{
    std::int32_t pieces = 0;
    for (const std::string& id : armourIds) {
        // Matches a word anywhere in the id, with case respected. A piece counts once however many
        // words match it: with the words "iron" and "helmet", "iron_helmet" still adds 1.
        const bool metal = std::any_of(metalWords.begin(), metalWords.end(), [&id](const std::string& word) {
            return !word.empty() && id.find(word) != std::string::npos;
        });
        if (metal) ++pieces;
    }
    return pieces;
}

bool IsListed(std::string_view id, const std::vector<std::string>& list)
{
    // The empty test keeps a bare equipment position or a missing mount from matching, even when
    // the list itself holds an empty text.
    return !id.empty() && std::find(list.begin(), list.end(), id) != list.end();
}

HazardFacts HazardFactsOf(const World& world, const Vector3& eye, bool inVehicle,
                          std::span<const std::string> equippedIds, float iceResist, std::string_view mountSpecies,
                          const game::ClimateRules& rules)
{
    HazardFacts facts;
    facts.outdoors = IsOutdoorsAt(world, eye, inVehicle);
    // Metal is counted in the leading armour positions, while the warm and sand-proof lists below
    // look at the whole span. The minimum is needed because first() must not be asked for more
    // elements than the span has.
    facts.metal = CountMetalPieces(equippedIds.first(std::min(kArmourPieces, equippedIds.size())), rules.metalWords);
    const auto anyListed = [&equippedIds](const std::vector<std::string>& list) {
        return std::any_of(equippedIds.begin(), equippedIds.end(),
                           [&list](const std::string& id) { return IsListed(id, list); });
    };
    facts.warm = iceResist >= rules.warmIceResist || anyListed(rules.warmItems);
    facts.sandProof = anyListed(rules.sandProofItems) || IsListed(mountSpecies, rules.sandMounts);
    return facts;
}

bool HasCampfireNear(const World& world, const Vector3& feet, float radius)
{
    // The cast drops the fraction, so a radius of 4.9 scans like 4.
    const std::int32_t r = static_cast<std::int32_t>(radius);
    const Vector3i at = CellOf(feet);
    for (std::int32_t dy = -kCampfireScanHeight; dy <= kCampfireScanHeight; ++dy)
        for (std::int32_t dx = -r; dx <= r; ++dx)
            for (std::int32_t dz = -r; dz <= r; ++dz) {
                // Trims the square to a circle with its edge included. With r = 4, the offset (4,
                // 0) gives 16 and is looked at, while (3, 3) gives 18 and is skipped.
                if (dx * dx + dz * dz > r * r) continue;
                if (world.GetBlock(at.x + dx, at.y + dy, at.z + dz) == blocks::kCampfire) return true;
            }
    return false;
}

// Takes three draws, and a fourth when the bolt is not aimed. The draws advance the session's
// shared state, so reordering, adding or dropping one changes the results of the draws that
// follow.
LightningRoll RollLightning(std::uint32_t& random, std::int32_t metal, const game::ClimateRules& rules)
{
    LightningRoll roll;
    // With boltSeconds at 20, a draw of 0.25 puts the next roll 15 seconds away.
    roll.nextRollSeconds = (DrawSessionRandom(random) + 0.5f) * rules.boltSeconds;
    // Metal raises the chance in step with the pieces: 2 pieces at a boltMetalChance of 0.1 aim
    // the bolt when the draw is below 0.2. Without metal the product is 0, which beats no draw of
    // 0 or more.
    roll.aimedAtPlayer = static_cast<float>(metal) * rules.boltMetalChance > DrawSessionRandom(random);
    roll.angle = DrawSessionRandom(random) * 2.0f * std::numbers::pi_v<float>;
    // An aimed bolt keeps the default distance of 0, which makes StrikeColumn return the player's
    // own column. The maximum stops a boltRadius below kLeastStrikeDistance from turning the span
    // negative; such bolts land at exactly that least distance.
    if (!roll.aimedAtPlayer)
        roll.distance = kLeastStrikeDistance +
                        DrawSessionRandom(random) * std::max(0.0f, rules.boltRadius - kLeastStrikeDistance);
    return roll;
}

Vector3 StrikeColumn(const Vector3& feet, const LightningRoll& roll)
{
    // Sine goes to x and cosine to z, so angle 0 points along +z: a distance of 10 there moves the
    // strike to feet.z + 10. The y is a stand-by that StepLightning overwrites.
    return {feet.x + roll.distance * std::sin(roll.angle), feet.y, feet.z + roll.distance * std::cos(roll.angle)};
}

bool StrikeHitsPlayer(const Vector3& feet, const Vector3& strike, float boltHit)
{
    const float dx = strike.x - feet.x;
    const float dz = strike.z - feet.z;
    // Both limits are exclusive. With boltHit at 3, offsets of 2 and 2 give 8 < 9 and hit, while a
    // strike exactly kStrikeHeightReach above the feet misses.
    return dx * dx + dz * dz < boltHit * boltHit && std::fabs(strike.y - feet.y) < kStrikeHeightReach;
}

bool IsBurnableLeaves(BlockId id)
{
    return std::find(kBurnableLeaves.begin(), kBurnableLeaves.end(), id) != kBurnableLeaves.end();
}

// A breadth-first spread in which `cells` is both the result and the queue: `next` walks the cells
// already found while new ones are appended behind it. Nearer leaves are therefore taken before
// farther ones when the limit cuts the spread short.
std::vector<Vector3i> LeavesToBurn(const World& world, const Vector3i& start, std::int32_t limit)
{
    std::vector<Vector3i> cells;
    if (limit < 1 || !IsBurnableLeaves(world.GetBlock(start.x, start.y, start.z))) return cells;
    const auto listed = [&cells](const Vector3i& cell) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    };
    // The start counts towards the limit, so a limit of 1 returns just this cell.
    cells.push_back(start);
    for (std::size_t next = 0; next < cells.size() && cells.size() < static_cast<std::size_t>(limit); ++next) {
        for (const Vector3i& step : kLeafNeighbours) {
            // Reads the current cell by index because push_back may move the vector's storage,
            // which would leave a reference into it dangling.
            const Vector3i cell{cells[next].x + step.x, cells[next].y + step.y, cells[next].z + step.z};
            if (listed(cell) || !IsBurnableLeaves(world.GetBlock(cell.x, cell.y, cell.z))) continue;
            cells.push_back(cell);
            // Leaves just the neighbour loop; the size test in the outer loop's condition then
            // ends the search.
            if (cells.size() >= static_cast<std::size_t>(limit)) break;
        }
    }
    return cells;
}

bool MayLightningBurn(const World& world, const Vector3i& cell, std::span<const StructurePlacement> villages)
{
    BlockId placed = blocks::kAir;
    // A recorded edit protects the cell while it still matches the block standing there. Leaves
    // without such a record go on to the village test.
    if (world.FindEditedBlock(cell.x, cell.y, cell.z, placed) && placed == world.GetBlock(cell.x, cell.y, cell.z))
        return false;
    for (const StructurePlacement& building : villages) {
        const std::int32_t height = building.definition != nullptr ? building.definition->sizeY : 0;
        // The footprint excludes its far edges, while the height is widened by one block below and
        // above. A building at x0 = 10 with width 5 covers x 10 to 14; at y = 64 with sizeY 6 it
        // covers y 63 to 71. Without a definition the height counts as 0, which leaves y - 1 to y
        // + 1.
        const bool inside = cell.x >= building.x0 && cell.x < building.x0 + building.width && cell.z >= building.z0 &&
                            cell.z < building.z0 + building.depth && cell.y >= building.y - 1 &&
                            cell.y <= building.y + height + 1;
        if (inside) return false;
    }
    return true;
}

HazardOutcome StepWeatherHazards(const WeatherHazardRecords& records, float frameSeconds, float simSeconds)
{
    const World& world = records.world;
    SessionPlayer& player = records.player;
    const PhysicsBody& body = player.playerBody;
    const WeatherState& weather = records.sky.weather;
    WeatherHazardState& hazards = records.sky.hazards;
    const game::ClimateRules& rules = records.climate;
    const Vector3 eye = body.position + Vector3{0.0f, body.eyeHeight, 0.0f};
    const HazardFacts facts = HazardFactsOf(world, eye, records.inVehicle, records.equippedIds,
                                            player.playerCombat.resistIce, records.mountSpecies, rules);

    hazards.sandstorm = IsSandstormOn(weather) && facts.outdoors && !facts.sandProof;
    // Written on each call, also back to 1, so the extra sprint cost ends as soon as the player is
    // sheltered or the storm fades.
    player.step.stamina.sprintCostFactor = hazards.sandstorm ? rules.sandSprintCost : 1.0f;

    // The scan reads many blocks, so it runs once per kCampfireScanSeconds and the flag is kept in
    // between. Lighting or leaving a fire can take that long to show. This timer runs on
    // frameSeconds, the lightning's on simSeconds.
    hazards.campfireTimer -= frameSeconds;
    if (hazards.campfireTimer <= 0.0f) {
        hazards.campfireTimer = kCampfireScanSeconds;
        hazards.nearCampfire = HasCampfireNear(world, body.position, rules.campfireRadius);
    }

    const float winter = SeasonWeightOn(records.clock.Day(), records.clock.Hour(), kWinter);
    // The terrain sample stands last so that it is taken only when the other conditions already
    // hold.
    hazards.cold = winter > kWinterLeast && facts.outdoors && !facts.warm && !hazards.nearCampfire &&
                   !player.playerDead && ColumnTemperature(world, body.position) < kColdColumnTemperature;
    player.step.stamina.staminaRegenFactor = hazards.cold ? rules.winterStaminaRegen : 1.0f;

    HazardOutcome outcome;
    // Reported whether or not a bolt struck.
    outcome.metal = facts.metal;
    // The simSeconds test keeps a step without simulated time from rolling when the timer already
    // stands at or below zero. A non-zero bossStorm, which RunCreatureWorldChanges sets, holds
    // this lightning back.
    const bool stormy = IsThunderstormOn(weather) && facts.outdoors && weather.bossStorm == 0 && !player.playerDead &&
                        simSeconds > 0.0f;
    if (stormy) outcome.struck = StepLightning(records, facts, simSeconds);
    return outcome;
}
