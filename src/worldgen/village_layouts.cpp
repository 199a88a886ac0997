/*
 * Lays out the structures of one village around a site, drawing races, buildings, angles and radii
 * from hashes of the cell and a salt, so the draws do not depend on the ground. LayOutVillage
 * picks the races, sets the well, walks the building list round two rings and ends with the guard
 * posts; LayOutLegacyVillage sets a fixed list per biome on one ring. Both append to the caller's
 * list and cut it back to its old length when too little fits. Each placement joins the list only
 * after FitStructureOnLand accepts it, under a key made of the cell's base and a small index.
 */
#include "worldgen/village_layouts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "worldgen/cell_hash.h"
#include "worldgen/city_plans.h"

namespace {

using RaceWeights = std::array<std::uint32_t, kVillageRaceCount>;

// Weights are shares of the row's sum, not percentages: the plains row adds up to 18, so its main
// race is human in 5 of 18 draws. A biome without a row gets no village from LayOutVillage.
struct BiomeRaces {
    BiomeId biome;
    RaceWeights weights;
};

// Columns in race order: human, elf, dwarf, orc, goblin, golem, sylva, avian, frogman, undead.
constexpr std::array<BiomeRaces, 8> kRaceWeights = {{
    {biome::kPlains, {5, 2, 1, 1, 2, 1, 1, 3, 1, 1}},
    {biome::kForest, {1, 5, 1, 1, 1, 1, 5, 1, 1, 1}},
    {biome::kSwamp, {1, 1, 1, 1, 2, 1, 3, 1, 6, 2}},
    {biome::kMountains, {1, 1, 6, 2, 1, 5, 1, 2, 1, 1}},
    {biome::kSnowy, {1, 1, 5, 1, 1, 4, 1, 1, 1, 4}},
    {biome::kSavanna, {3, 1, 1, 5, 2, 1, 1, 4, 1, 1}},
    {biome::kDesert, {1, 1, 1, 5, 4, 3, 1, 1, 1, 4}},
    {biome::kJungle, {1, 1, 1, 1, 3, 1, 5, 2, 5, 1}},
}};

// One salt for each decision, since two draws of a cell with the same salt would give the same
// number. Changing a value rearranges villages; the base angle and well salts serve both layouts.
constexpr std::uint32_t kMixSalt = 0x1BE232FAu;
constexpr std::uint32_t kMainRaceSalt = 0x4315FABBu;
constexpr std::uint32_t kSecondaryCountSalt = 0xAB3FC278u;
constexpr std::uint32_t kSecondaryRaceSalt = 0x4BBB72EBu;
constexpr std::uint32_t kWellRotationSalt = 0x8A006F4Cu;
constexpr std::uint32_t kBaseAngleSalt = 0xF22A370Du;
constexpr std::uint32_t kBuildingRaceSalt = 0x3456FCB2u;
constexpr std::uint32_t kLegacyRadiusSalt = 0x02C70820u;

constexpr float kInnerRadius = 20.0f;
constexpr float kOuterRadius = 33.0f;
constexpr float kRadiusStep = 3.0f;
constexpr int kRadiusSteps = 6;
// Radians added to a building's own angle, which comes first; all five are tried before the radius
// grows. At radius 20 a nudge of 0.18 moves the building about 3.6 blocks along the ring.
constexpr std::array<float, 5> kAngleNudges = {0.0f, 0.18f, -0.18f, 0.36f, -0.36f};
constexpr int kAttemptsPerBuilding = 8;
constexpr std::int32_t kVillageHalfExtent = 46;  // every footprint stays this close to the site
constexpr std::int32_t kWellHalfExtent = 11;
constexpr std::int32_t kBuildingGap = 5;
// Eleven buildings, the well and four guard posts use up key indexes 0 to 15; a twelfth building
// would get index 16.
constexpr std::size_t kMaxEntries = 11;
constexpr std::size_t kMinPlacements = 4;  // the well included
constexpr std::size_t kMinLegacyPlacements = 2;
constexpr int kFirstGuardPostIndex = 8;
constexpr std::int64_t kFarVillageSquaredBlocks = 2250000;  // 1500 blocks from the spawn
constexpr float kGuardPostAngle = 0.6f;
constexpr float kGuardPostRadius = 9.0f;
constexpr std::int32_t kLegacyRadius = 22;

// OneRace gives every raced building the main race, Mixed gives it about half of them and shares
// the rest among the secondary races, and AnyRaces draws evenly from all ten without looking at
// the biome's weights.
enum class VillageMix { OneRace, Mixed, AnyRaces };

struct Entry {
    std::string_view name;
    bool inner;
    // A raced entry has the race's name put before its own to find the definition, as in
    // dwarf_smithy; the others are looked up by the bare name and get no style.
    bool raced;
};

const RaceWeights* RaceWeightsFor(BiomeId id)
{
    for (const BiomeRaces& row : kRaceWeights) {
        if (row.biome == id) return &row.weights;
    }
    return nullptr;
}

// Walks the races not yet taken in index order; an empty sum gives race 0.
int PickRace(const RaceWeights& weights, const std::array<bool, kVillageRaceCount>& taken, std::uint32_t h)
{
    std::uint32_t total = 0;
    for (int race = 0; race < kVillageRaceCount; ++race) {
        if (!taken[race]) total += weights[race];
    }
    if (total == 0) return 0;
    // Each race covers as many values as its weight. On plains with nothing taken, h = 23 leaves
    // 5: human uses up 5 and leaves 0, which falls to elf. With human taken the sum is 13, 10 is
    // left, and the walk ends at avian.
    std::uint32_t rest = h % total;
    for (int race = 0; race < kVillageRaceCount; ++race) {
        if (taken[race]) continue;
        if (rest < weights[race]) return race;
        rest -= weights[race];
    }
    return 0;
}

// The rotation that turns a building on a ring toward the well.
std::uint8_t FacingRotation(float c, float s)
{
    // The longer axis of the offset from the well decides, and a tie goes to z: a building toward
    // positive x gets 1, negative x 3, positive z 2 and negative z 0.
    if (std::fabs(c) > std::fabs(s)) return c < 0.0f ? 3 : 1;
    return s < 0.0f ? 0 : 2;
}

// Halves go away from zero, so opposite offsets stay symmetrical: 2.5 gives 3 and -2.5 gives -3,
// where a plain cast would cut both toward zero.
std::int32_t Round(float v) { return static_cast<std::int32_t>(std::lround(v)); }

// Binds the cell so that a draw needs only its salt. Draws carry no state from one to the next, so
// adding or skipping one leaves the others as they are.
struct VillageHashes {
    std::int32_t cellX;
    std::int32_t cellZ;
    std::uint32_t operator()(std::uint32_t salt) const { return CellHash(cellX, cellZ, salt); }
};

// Appends the well when it fits; the layouts differ in what a misfit means.
bool PlaceWell(const WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, std::int32_t siteX,
               std::int32_t siteZ, PlacementList& out)
{
    std::optional<StructurePlacement> placement = VillageWellSpot(generator, cellX, cellZ, siteX, siteZ);
    // A catalogue without a well is no misfit: the village goes on, but then needs one more
    // building to reach its minimum.
    if (!placement) return true;
    if (!FitStructureOnLand(generator, *placement, siteX, siteZ)) return false;
    out.push_back(*placement);
    return true;
}

// Gives 6 to 11 entries, with the inner ones first and at least three for each ring, so the ring
// spacing never divides by zero. The order matters: earlier entries get first choice of the
// ground, and the position in the list is part of each building's race draw.
std::vector<Entry> BuildingList(const VillageHashes& hash)
{
    std::vector<Entry> list = {{"smithy", true, true}, {"tavern", true, true}, {"market_stall", true, true}};
    if (hash(0x7DAFD7EEu) % 100 < 65) list.push_back({"temple", true, true});
    if (hash(0xA5D19FAFu) % 100 < 50) list.push_back({"market_stall_small", true, true});
    const auto addOuter = [&list](std::string_view name, bool raced) {
        // Only the last entries can be dropped: five shops, two large and three small houses and a
        // farm plot make 11, which leaves no room for a watchtower or stable.
        if (list.size() < kMaxEntries) list.push_back({name, false, raced});
    };
    for (std::uint32_t i = 0, n = 1 + (hash(0xF5ED2F2Du) & 1u); i < n; ++i) addOuter("house_large", true);
    for (std::uint32_t i = 0, n = 2 + (hash(0x8DFB676Cu) & 1u); i < n; ++i) addOuter("house_small", true);
    if (hash(0xDD14E892u) % 100 < 70) addOuter("farm_plot", false);
    if (hash(0x053EB053u) % 100 < 35) addOuter("watchtower", true);
    if (hash(0x6D207810u) % 100 < 25) addOuter("stable", true);
    return list;
}

// Corners are block positions and both ends belong to the rectangle. They are 64-bit so that
// adding the gap or the village extent near the end of the 32-bit range cannot overflow.
struct Rect {
    std::int64_t x0, z0, x1, z1;
};

// Demands five free blocks between two footprints on at least one axis. With r ending at x = 10, a
// starting at 15 still counts as overlapping, while 16 is far enough.
bool Overlaps(const Rect& a, const Rect& r)
{
    return a.x0 - kBuildingGap <= r.x1 && a.x1 + kBuildingGap >= r.x0 && a.z0 - kBuildingGap <= r.z1 &&
           a.z1 + kBuildingGap >= r.z0;
}

}  // namespace

// PlaceWell builds on this same function, so a caller asking only for the well gets the rotation
// and key that the full layout starts from.
std::optional<StructurePlacement> VillageWellSpot(const WorldGenerator& generator, std::int32_t cellX,
                                                  std::int32_t cellZ, std::int32_t siteX, std::int32_t siteZ)
{
    const StructureDefinition* well = FindStructureDefinition(generator, "well");
    if (well == nullptr) return std::nullopt;
    StructurePlacement placement;
    placement.definition = well;
    placement.rotation = static_cast<std::uint8_t>(CellHash(cellX, cellZ, kWellRotationSalt) & 3u);
    // The bare base is the well's key, index 0; buildings and guard posts start at 1.
    placement.key = StructureCellKeyBase(cellX, cellZ);
    CentreFootprint(placement, siteX, siteZ);
    return placement;
}

bool LayOutVillage(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, std::int32_t siteX,
                   std::int32_t siteZ, BiomeId siteBiome, PlacementList& out, bool stopOnceKept)
{
    const RaceWeights* weights = RaceWeightsFor(siteBiome);
    if (weights == nullptr) return false;
    const VillageHashes hash{cellX, cellZ};
    const std::uint64_t keyBase = StructureCellKeyBase(cellX, cellZ);
    // The list may already hold other cells' placements, so counts are taken from here and a
    // failure cuts back only to here.
    const std::size_t start = out.size();

    const std::uint32_t mixValue = hash(kMixSalt) % 100;
    // Of 100 values, 0 to 19 give one race, 20 to 84 a mix and 85 to 99 any races.
    const VillageMix mix =
        mixValue < 20 ? VillageMix::OneRace : (mixValue < 85 ? VillageMix::Mixed : VillageMix::AnyRaces);
    std::array<bool, kVillageRaceCount> taken{};
    const int mainRace = PickRace(*weights, taken, hash(kMainRaceSalt));
    taken[mainRace] = true;
    const std::uint32_t secondaryCount = 2 + (hash(kSecondaryCountSalt) & 1u);
    std::array<int, 3> secondary{};
    // Marking each pick as taken keeps the two or three secondary races different from the main
    // race and from each other. Every weight in the table is at least 1, so there is always a race
    // left to draw.
    for (std::uint32_t k = 0; k < secondaryCount; ++k) {
        secondary[k] = PickRace(*weights, taken, hash(SeriesSalt(kSecondaryRaceSalt, k)));
        taken[secondary[k]] = true;
    }

    if (!PlaceWell(generator, cellX, cellZ, siteX, siteZ, out)) return false;
    const float theta0 = static_cast<float>(hash(kBaseAngleSalt) % 628) / 100.0f;

    const std::vector<Entry> entries = BuildingList(hash);
    const int innerCount =
        static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.inner; }));
    const int outerCount = static_cast<int>(entries.size()) - innerCount;

    const std::int64_t siteX64 = siteX;
    const std::int64_t siteZ64 = siteZ;
    // The square round the well reaches 11 blocks each way, and the gap adds 5. A building
    // straight out along x must therefore start at 17 or beyond: at radius 20 a width of 7 covers
    // 17 to 23 and passes, a width of 8 starts at 16 and does not.
    std::vector<Rect> reserved = {{siteX64 - kWellHalfExtent, siteZ64 - kWellHalfExtent, siteX64 + kWellHalfExtent,
                                   siteZ64 + kWellHalfExtent}};
    std::array<int, kVillageRaceCount> raceBuildings{};
    int placed = 0;
    int innerBefore = 0;
    int outerBefore = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Placements are never taken back once there are enough, so stopping here gives the same
        // verdict as the full run.
        if (stopOnceKept && out.size() - start >= kMinPlacements) return true;
        const Entry& entry = entries[i];
        float theta = 0.0f;
        float baseRadius = 0.0f;
        if (entry.inner) {
            // The counter moves on even if the building is later left out, so a missing one leaves
            // a hole in the ring and the others keep their angles.
            theta = theta0 + kTwoPi * static_cast<float>(innerBefore++) / static_cast<float>(innerCount);
            baseRadius = kInnerRadius;
        } else {
            const float slots = static_cast<float>(outerCount);
            // Starts half a slot further round than the inner ring: with four outer buildings they
            // stand 90 degrees apart, the first at 45 degrees from theta0.
            theta = theta0 + kPi / slots + kTwoPi * static_cast<float>(outerBefore++) / slots;
            baseRadius = kOuterRadius;
        }

        int race = -1;
        std::string id(entry.name);
        if (entry.raced) {
            const std::uint32_t hb = hash(SeriesSalt(kBuildingRaceSalt, static_cast<std::uint32_t>(i)));
            switch (mix) {
                case VillageMix::OneRace: race = mainRace; break;
                case VillageMix::AnyRaces: race = static_cast<int>(hb % kVillageRaceCount); break;
                case VillageMix::Mixed:
                    // The low part of the hash chooses main or secondary and the bits above 8
                    // choose which secondary, so one draw serves both. For hb = 1377 the remainder
                    // 77 rules out the main race, and 1377 >> 8 is 5, which picks index 1 of two
                    // races or index 2 of three.
                    race = hb % 100 < 50 ? mainRace : secondary[(hb >> 8) % secondaryCount];
                    break;
            }
            id = std::string(kVillageRaces[race]) + "_" + id;
        }
        const StructureDefinition* definition = FindStructureDefinition(generator, id);
        if (definition == nullptr) continue;

        int attempts = 0;
        bool done = false;
        // Up to 30 spots, six radii by five angles, but at most eight calls to FitStructureOnLand.
        // Radii run from 20 to 35 for the inner ring and 33 to 48 for the outer one.
        for (int k = 0; k < kRadiusSteps && !done && attempts < kAttemptsPerBuilding; ++k) {
            const float radius = baseRadius + kRadiusStep * static_cast<float>(k);
            for (float nudge : kAngleNudges) {
                if (done || attempts >= kAttemptsPerBuilding) break;
                const float angle = theta + nudge;
                const float c = std::cos(angle);
                const float s = std::sin(angle);
                const std::int32_t x = WrapAdd(siteX, Round(c * radius));
                const std::int32_t z = WrapAdd(siteZ, Round(s * radius));
                StructurePlacement placement;
                placement.definition = definition;
                placement.rotation = FacingRotation(c, s);
                FootprintSize(*definition, placement.rotation, placement.width, placement.depth);
                const std::int64_t x0 = WrapAdd(x, -(placement.width / 2));
                const std::int64_t z0 = WrapAdd(z, -(placement.depth / 2));
                const Rect footprint{x0, z0, x0 + placement.width - 1, z0 + placement.depth - 1};
                // Should a coordinate wrap at the end of the 32-bit range, it lands far from the
                // 64-bit site and is passed over here too.
                if (footprint.x0 < siteX64 - kVillageHalfExtent || footprint.x1 > siteX64 + kVillageHalfExtent ||
                    footprint.z0 < siteZ64 - kVillageHalfExtent || footprint.z1 > siteZ64 + kVillageHalfExtent ||
                    std::any_of(reserved.begin(), reserved.end(),
                                [&footprint](const Rect& r) { return Overlaps(footprint, r); })) {
                    continue;  // passed over without counting as an attempt
                }
                ++attempts;
                // Skips 8 to 11, which belong to the guard posts: the first seven buildings get 1
                // to 7, the eighth gets 12 and the eleventh 15. The or keeps keys apart only while
                // the base leaves its low four bits clear.
                const int index = placed < 7 ? placed + 1 : placed + 5;
                placement.key = keyBase | static_cast<std::uint64_t>(index);
                placement.style = race >= 0 ? static_cast<std::uint8_t>(race) : kNoStyle;
                if (FitStructureOnLand(generator, placement, x, z)) {
                    out.push_back(placement);
                    reserved.push_back(footprint);
                    ++placed;
                    if (race >= 0) ++raceBuildings[race];
                    done = true;
                }
            }
        }
    }

    // Guard posts come after this check and so never help a village to reach its minimum.
    if (out.size() - start < kMinPlacements) {
        out.resize(start);
        return false;
    }
    if (stopOnceKept) return true;

    if (const StructureDefinition* post = FindStructureDefinition(generator, "city_guard_post")) {
        std::vector<int> dominant;
        for (int race = 0; race < kVillageRaceCount; ++race) {
            if (raceBuildings[race] > 0) dominant.push_back(race);
        }
        // Most buildings first; the stable sort leaves races with equal counts in index order, so
        // the posts' styles are the same on each run.
        std::stable_sort(dominant.begin(), dominant.end(),
                         [&raceBuildings](int a, int b) { return raceBuildings[a] > raceBuildings[b]; });
        const std::int64_t dx = static_cast<std::int64_t>(siteX) - generator.spawnX;
        const std::int64_t dz = static_cast<std::int64_t>(siteZ) - generator.spawnZ;
        // The limit itself counts as far: a site 900 by 1200 blocks from the spawn gives exactly
        // 2250000 and gets four posts. The squares need 64 bits, as 50000 blocks squared already
        // passes the 32-bit range.
        const int posts = dx * dx + dz * dz >= kFarVillageSquaredBlocks ? 4 : 3;
        for (int k = 0; k < posts; ++k) {
            const float angle = theta0 + kGuardPostAngle + kTwoPi * static_cast<float>(k) / static_cast<float>(posts);
            StructurePlacement placement;
            placement.definition = post;
            placement.rotation = 0;
            // Numbered by position, not by success, so a post that does not fit leaves its index
            // unused.
            placement.key = keyBase | static_cast<std::uint64_t>(kFirstGuardPostIndex + k);
            // Deals the styles out in turn: with dwarf ahead of golem, three posts become dwarf,
            // golem, dwarf.
            placement.style = dominant.empty() ? kNoStyle : static_cast<std::uint8_t>(dominant[k % dominant.size()]);
            if (FitStructureOnLand(generator, placement, WrapAdd(siteX, Round(std::cos(angle) * kGuardPostRadius)),
                                   WrapAdd(siteZ, Round(std::sin(angle) * kGuardPostRadius)))) {
                out.push_back(placement);
            }
        }
    }
    return true;
}

bool LayOutLegacyVillage(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, std::int32_t siteX,
                         std::int32_t siteZ, BiomeId siteBiome, PlacementList& out, bool stopOnceKept)
{
    // A name's position sets its angle, its radius draw and its key, so reordering or inserting
    // entries would change villages that worlds already show.
    static constexpr std::array<std::string_view, 5> kPlains = {"house_plains_small", "house_plains_large",
                                                                "farm_plot", "house_plains_small", "market_stall"};
    static constexpr std::array<std::string_view, 4> kSnowy = {"cabin_snow", "cabin_snow", "market_stall",
                                                               "cabin_snow"};
    static constexpr std::array<std::string_view, 4> kDesert = {"house_desert", "market_stall", "house_desert",
                                                                "house_desert"};
    const std::string_view* list = nullptr;
    std::size_t count = 0;
    if (siteBiome == biome::kPlains) {
        list = kPlains.data();
        count = kPlains.size();
    } else if (siteBiome == biome::kSnowy) {
        list = kSnowy.data();
        count = kSnowy.size();
    } else if (siteBiome == biome::kDesert) {
        list = kDesert.data();
        count = kDesert.size();
    } else {
        return false;
    }
    const VillageHashes hash{cellX, cellZ};
    const std::uint64_t keyBase = StructureCellKeyBase(cellX, cellZ);
    const std::size_t start = out.size();
    PlaceWell(generator, cellX, cellZ, siteX, siteZ, out);  // the old villages go on without a well
    const float theta0 = static_cast<float>(hash(kBaseAngleSalt) % 628) / 100.0f;

    // Each building has a single try at its spot, without nudges, further radii or a check against
    // its neighbours.
    for (std::size_t j = 0; j < count; ++j) {
        if (stopOnceKept && out.size() - start >= kMinLegacyPlacements) return true;
        const StructureDefinition* definition = FindStructureDefinition(generator, list[j]);
        if (definition == nullptr) continue;
        const float angle = theta0 + kTwoPi * static_cast<float>(j) / static_cast<float>(count);
        // Gives 22 to 26 blocks, drawn separately for each building.
        const float radius =
            static_cast<float>(kLegacyRadius + hash(SeriesSalt(kLegacyRadiusSalt, static_cast<std::uint32_t>(j))) % 5);
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        StructurePlacement placement;
        placement.definition = definition;
        placement.rotation = FacingRotation(c, s);
        placement.key = keyBase | static_cast<std::uint64_t>(j + 1);
        if (FitStructureOnLand(generator, placement, WrapAdd(siteX, Round(c * radius)),
                               WrapAdd(siteZ, Round(s * radius)))) {
            out.push_back(placement);
        }
    }
    // Two placements are enough here, be it the well and one house or two buildings without a
    // well.
    if (out.size() - start < kMinLegacyPlacements) {
        out.resize(start);
        return false;
    }
    return true;
}
