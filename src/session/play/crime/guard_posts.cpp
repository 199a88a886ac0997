/*
 * Finds the settlement behind a building, a key near a point, or a block, from the world's placed
 * structures and the generator's city plans. The city bit in a key splits the work: a city is
 * looked up among the plans, a village is put together from its well and the pieces sharing its
 * number. A block outside the guarded buildings is still tried against the city squares. Failure
 * at any stage gives an empty GuardPost, whose settlementKey of 0 is what callers test.
 */
#include "session/play/crime/guard_posts.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "world/settlement_buildings.h"
#include "world/world.h"
#include "worldgen/city_plans.h"
#include "worldgen/structure_definitions.h"
#include "worldgen/world_column_source.h"

namespace {

constexpr std::uint64_t kCityNumberBits = 0xFF;
constexpr std::uint64_t kVillageNumberBits = 0xF;
constexpr std::int32_t kCitiesOfABuilding = 160;
constexpr std::int32_t kVillageOfABuilding = 64;
constexpr std::int32_t kCitizensReach = 96;
constexpr std::int32_t kBuildingsOfABlock = 32;
constexpr std::int32_t kCitiesOfABlock = 56;
constexpr std::int32_t kCitySquareHalf = 50;
constexpr std::int32_t kCityBelowGround = 2;
constexpr std::int32_t kCityAboveGround = 16;
constexpr std::string_view kWell = "well";
constexpr std::string_view kCityGuardPost = "city_guard_post";
constexpr std::string_view kVillagers = "villagers";
constexpr std::string_view kCityGuards = "city_guards";

bool IsCityKey(std::uint64_t key) { return (key & kCityKeyBit) != 0; }

WorldGenerator* SettlementGenerator(const World& world)
{
    // The cast gives null both for a world without a generator and for a generator of another
    // kind; callers take either as no city.
    auto* source = dynamic_cast<WorldColumnSource*>(world.generator.get());
    return source != nullptr ? &source->Generator() : nullptr;
}

bool IsWell(const StructurePlacement& building)
{
    return building.definition != nullptr && building.definition->id == kWell;
}

bool IsGuarded(const StructurePlacement& building)
{
    const StructureDefinition* definition = building.definition;
    if (definition == nullptr) return false;
    return definition->faction == kVillagers || definition->faction == kCityGuards || definition->id == kWell;
}

GuardPost CityPost(const CityPlan& plan)
{
    // Moves the post to the middle of its column and one block above the ground: x 100 and groundY
    // 64 give 100.5 and 65.
    return GuardPost{SettlementKeyOf(plan.key),
                     {static_cast<float>(plan.x) + 0.5f, static_cast<float>(plan.groundY) + 1.0f,
                      static_cast<float>(plan.z) + 0.5f},
                     kCityGuardRadius,
                     "la ciudad"};
}

// The city with the settlement key among those within the radius of (x, z).
GuardPost FindCityPost(const World& world, std::uint64_t key, std::int32_t x, std::int32_t z, std::int32_t radius)
{
    WorldGenerator* generator = SettlementGenerator(world);
    if (generator == nullptr) return {};
    std::vector<CityPlanPtr> cities;
    FindCitiesNear(*generator, x, z, radius, cities);
    for (const CityPlanPtr& plan : cities) {
        if (plan != nullptr && SettlementKeyOf(plan->key) == key) return CityPost(*plan);
    }
    return {};
}

// Counts the nearby pieces whose cleared key matches and looks for the well among them. The result
// copies the well's position, since the pointer refers to the local list.
GuardPost VillagePost(const World& world, const StructurePlacement& building, std::uint64_t key)
{
    std::vector<StructurePlacement> near;
    world.FindVillagesNear(building.x0, building.z0, kVillageOfABuilding, near);
    std::int32_t members = 0;
    const StructurePlacement* well = nullptr;
    for (const StructurePlacement& other : near) {
        if (SettlementKeyOf(other.key) != key) continue;
        ++members;
        // The well has to carry building number 0, its key being equal to the cleared one: for the
        // village 0x1230, a well keyed 0x1230 counts and one keyed 0x1233 does not.
        if (other.key == key && IsWell(other)) well = &other;
    }
    if (well == nullptr || members < 2) return {};
    return GuardPost{key,
                     {static_cast<float>(well->x0) + static_cast<float>(well->width) / 2.0f,
                      static_cast<float>(well->y) + 1.0f,
                      static_cast<float>(well->z0) + static_cast<float>(well->depth) / 2.0f},
                     kVillageGuardRadius,
                     "la aldea"};
}

// Sides are inclusive and height has a margin of one block below and above: x0 10 with width 5
// holds x 10 to 14, and y 64 with sizeY 5 holds y 63 to 70. A building without a definition counts
// as height 0.
bool FootprintHolds(const StructurePlacement& building, const Vector3i& cell)
{
    const std::int32_t height = building.definition != nullptr ? building.definition->sizeY : 0;
    return cell.x >= building.x0 && cell.x <= building.x0 + building.width - 1 && cell.z >= building.z0 &&
           cell.z <= building.z0 + building.depth - 1 && cell.y >= building.y - 1 &&
           cell.y <= building.y + height + 1;
}

GuardPost CitySquareOf(const World& world, const Vector3i& cell)
{
    WorldGenerator* generator = SettlementGenerator(world);
    if (generator == nullptr) return {};
    std::vector<CityPlanPtr> cities;
    // The search radius of 56 is wider than the square's half side of 50, so the test below
    // decides the edge.
    FindCitiesNear(*generator, cell.x, cell.z, kCitiesOfABlock, cities);
    for (const CityPlanPtr& plan : cities) {
        if (plan == nullptr) continue;
        // A square area, not a circle: a cell 50 away on both axes is still inside. With groundY
        // 64, y runs from 62 to 80.
        if (std::abs(plan->x - cell.x) <= kCitySquareHalf && std::abs(plan->z - cell.z) <= kCitySquareHalf &&
            cell.y >= plan->groundY - kCityBelowGround && cell.y <= plan->groundY + kCityAboveGround) {
            return CityPost(*plan);
        }
    }
    return {};
}

}  // namespace

std::uint64_t SettlementKeyOf(std::uint64_t placementKey)
{
    // A key ending in 0x1A5 becomes 0x100 for a city and 0x1A0 for a village. Callers test the
    // city bit again on the cleared key, so that bit must stay outside the cleared range.
    return placementKey & ~(IsCityKey(placementKey) ? kCityNumberBits : kVillageNumberBits);
}

GuardPost GuardPostFromStructure(const World& world, const StructurePlacement& building)
{
    if (!IsGuarded(building)) return {};
    const std::uint64_t key = SettlementKeyOf(building.key);
    if (IsCityKey(key)) return FindCityPost(world, key, building.x0, building.z0, kCitiesOfABuilding);
    return VillagePost(world, building, key);
}

GuardPost FindGuardPost(const World& world, std::uint64_t settlementKey, const Vector3& point)
{
    if (settlementKey == 0) return {};
    // Floor keeps negative coordinates in their own block: -0.5 belongs to -1, where a plain cast
    // would give 0.
    const auto x = static_cast<std::int32_t>(std::floor(point.x));
    const auto z = static_cast<std::int32_t>(std::floor(point.z));
    // A city needs no building near the point, as its plan is enough; a village is reached through
    // one of its buildings.
    if (IsCityKey(settlementKey)) return FindCityPost(world, settlementKey, x, z, kCitizensReach);
    std::vector<StructurePlacement> near;
    world.FindVillagesNear(x, z, kCitizensReach, near);
    // Every guarded building of a settlement gives the same post; a building that guards
    // nothing (a field) must not hide it.
    for (const StructurePlacement& building : near) {
        if (SettlementKeyOf(building.key) != settlementKey) continue;
        GuardPost post = GuardPostFromStructure(world, building);
        if (post.settlementKey != 0) return post;
    }
    return {};
}

GuardPost GuardPostForBlock(const World& world, const Vector3i& cell)
{
    BlockId edited = blocks::kAir;
    // Asked first, so an edit settles the matter before any building search; the block id it
    // returns is not used.
    if (world.FindEditedBlock(cell.x, cell.y, cell.z, edited)) return {};
    std::vector<StructurePlacement> near;
    world.FindVillagesNear(cell.x, cell.z, kBuildingsOfABlock, near);
    for (const StructurePlacement& building : near) {
        // Skips the building's own footprint only. If the cell also lies in a city's square, the
        // last step still gives it to the city.
        if (building.definition != nullptr && building.definition->id == kCityGuardPost) continue;
        if (!FootprintHolds(building, cell)) continue;
        GuardPost post = GuardPostFromStructure(world, building);
        // A building that yields no post does not end the search, since another one may cover the
        // same cell.
        if (post.settlementKey != 0) return post;
    }
    return CitySquareOf(world, cell);
}

// Broader than GuardPostForBlock: edited cells, city guard posts and buildings that nobody guards
// count here too.
bool IsInsideSettlement(const World& world, const Vector3i& cell)
{
    std::vector<StructurePlacement> near;
    world.FindVillagesNear(cell.x, cell.z, kBuildingsOfABlock, near);
    for (const StructurePlacement& building : near) {
        if (FootprintHolds(building, cell)) return true;
    }
    return CitySquareOf(world, cell).settlementKey != 0;
}
