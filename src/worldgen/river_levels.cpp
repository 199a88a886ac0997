#include "worldgen/river_levels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "content/world_gen_settings.h"
#include "core/hash.h"
#include "worldgen/cell_hash.h"
#include "worldgen/feature_builders.h"
#include "worldgen/noise.h"
#include "worldgen/sampler_inputs.h"
#include "worldgen/shared_plans.h"

namespace {

constexpr std::int32_t kRiverCellBlocks = 4;
constexpr std::int32_t kRiverCellCentre = 2;
constexpr float kGradientStepBlocks = 2.0f;
constexpr float kMaxNewtonStepBlocks = 24.0f;
constexpr float kCourseSampleSpacing = 12.0f;
constexpr float kLevelStepBlocks = 3.5f;
constexpr float kLowlandBankHeight = 66.0f;
constexpr int kDiscReach = 3;
constexpr int kDiscRadiusSquared = 10;
constexpr std::size_t kFloodCellLimit = 300;
constexpr float kMaxSettleDrop = 7.5f;
constexpr int kMaxSettlePasses = 8;

// The level tables span this many cells on x and on z (as powers of two). A new area's plans
// (roads, villages, colossal sites) ask for levels of cells up to a couple of kilometres
// apart; the cell and disc tables hold about that much, so a settled flood is not made again
// for cells it already went over.
constexpr int kChannelTableBitsX = 7;
constexpr int kChannelTableBitsZ = 6;
constexpr int kCellTableBitsX = kRiverCellTableBitsX;
constexpr int kCellTableBitsZ = kRiverCellTableBitsZ;
constexpr int kDiscTableBitsX = kRiverDiscTableBitsX;
constexpr int kDiscTableBitsZ = kRiverDiscTableBitsZ;
constexpr int kVisitedSlotBits = 10;  // over three times the flood's cell limit

// The cell keys mixed in a few multiplications: the caches are looked up for every sample
// of a column, and which bucket a key lands in changes nothing they hold.
struct CellKeyMix {
    std::size_t operator()(std::uint64_t key) const noexcept
    {
        key ^= key >> 33;
        key *= 0xFF51AFD7ED558CCDull;
        key ^= key >> 33;
        key *= 0xC4CEB9FE1A85EC53ull;
        key ^= key >> 33;
        return static_cast<std::size_t>(key);
    }
};

// Levels of cells by cell key, each cell in the slot the low bits of its coordinates choose:
// the cells of one neighbourhood never share a slot, and a cell that takes a slot over from
// another is only made again when asked for. Every level is a function of its cell alone,
// so what the table still holds never changes a level. Emptied whole by a new stamp.
// The slots are zeroed memory taken at the first level put, an all-zero slot being an empty
// one: the system hands out their pages as they are first written, and a released table
// costs nothing until it is used again. Without memory the levels are made every time.
template <int kBitsX, int kBitsZ>
class LevelTable {
public:
    // Forced inline: it is asked for every cell of every disc, and the checked test build
    // inlines no helper called twice.
    __attribute__((always_inline)) const float* Find(std::uint64_t key) const
    {
        if (!slots_) return nullptr;
        const Slot& slot = slots_[Index(key)];
        return slot.stamp == stamp_ && slot.key == key ? &slot.level : nullptr;
    }
    void Put(std::uint64_t key, float level)
    {
        if (Slot* slots = Slots()) slots[Index(key)] = {key, level, stamp_};
    }
    // Puts the level only into a slot no other cell of this filling holds.
    void PutIfFree(std::uint64_t key, float level)
    {
        Slot* slots = Slots();
        if (slots == nullptr) return;
        Slot& slot = slots[Index(key)];
        if (slot.stamp != stamp_) slot = {key, level, stamp_};
    }
    void Clear()
    {
        if (++stamp_ == 0) {
            if (slots_) std::fill(slots_.get(), slots_.get() + kSlotCount, Slot{});
            stamp_ = 1;
        }
    }
    // Gives the slots back; the next level put takes fresh ones.
    void Release() { slots_.reset(); }

private:
    struct Slot {
        std::uint64_t key = 0;
        float level = 0.0f;
        std::uint32_t stamp = 0;  // of the filling that wrote it; 0 never is one
    };
    struct FreeMemory {
        void operator()(Slot* slots) const { std::free(slots); }
    };
    static constexpr std::size_t kSlotCount = std::size_t{1} << (kBitsX + kBitsZ);
    __attribute__((always_inline)) static std::size_t Index(std::uint64_t key)
    {
        const std::uint32_t x = static_cast<std::uint32_t>(ColumnKeyX(key)) & ((1u << kBitsX) - 1u);
        const std::uint32_t z = static_cast<std::uint32_t>(ColumnKeyZ(key)) & ((1u << kBitsZ) - 1u);
        return x | (z << kBitsX);
    }
    Slot* Slots()
    {
        if (!slots_) slots_.reset(static_cast<Slot*>(std::calloc(kSlotCount, sizeof(Slot))));
        return slots_.get();
    }
    std::unique_ptr<Slot[], FreeMemory> slots_;
    std::uint32_t stamp_ = 1;
};

// The cells one flood has reached, in open addressing; emptied by a new stamp.
class VisitedCells {
public:
    void Clear()
    {
        count_ = 0;
        if (++stamp_ == 0) {
            std::fill(stamps_.begin(), stamps_.end(), 0u);
            stamp_ = 1;
        }
    }
    bool Contains(std::uint64_t key) const
    {
        for (std::size_t i = Start(key);; i = (i + 1) & kMask) {
            if (stamps_[i] != stamp_) return false;
            if (keys_[i] == key) return true;
        }
    }
    // Adds a cell not yet in the set; the flood stops long before the set fills.
    void Insert(std::uint64_t key)
    {
        std::size_t i = Start(key);
        while (stamps_[i] == stamp_) i = (i + 1) & kMask;
        keys_[i] = key;
        stamps_[i] = stamp_;
        ++count_;
    }
    std::size_t Size() const { return count_; }

private:
    static constexpr std::size_t kMask = (std::size_t{1} << kVisitedSlotBits) - 1;
    static std::size_t Start(std::uint64_t key) { return CellKeyMix{}(key) & kMask; }
    std::vector<std::uint64_t> keys_ = std::vector<std::uint64_t>(kMask + 1);
    std::vector<std::uint32_t> stamps_ = std::vector<std::uint32_t>(kMask + 1);
    std::uint32_t stamp_ = 1;
    std::size_t count_ = 0;
};

struct RiverCaches {
    bool keyed = false;
    SamplerInputs key;
    LevelTable<kChannelTableBitsX, kChannelTableBitsZ> channel;
    LevelTable<kCellTableBitsX, kCellTableBitsZ> cell;
    LevelTable<kDiscTableBitsX, kDiscTableBitsZ> disc;
    LevelTable<kDiscTableBitsX, kDiscTableBitsZ> settled;
    VisitedCells visited;
    // The cells a flood reached, in the order it reached them, with their disc levels.
    struct FloodedCell {
        std::uint64_t key = 0;
        float disc = 0.0f;
    };
    std::vector<FloodedCell> queue;
    // The world's tables for `key`, taken from `sharedOwner`; none for a generator sharing no plans.
    const SharedPlans* sharedOwner = nullptr;
    std::shared_ptr<SharedRiverTables> shared;
};

thread_local RiverCaches riverCaches;

// The thread's caches, emptied first when they were filled for other inputs.
RiverCaches& CachesFor(const WorldGenerator& generator)
{
    RiverCaches& caches = riverCaches;
    const SamplerInputs key = SamplerInputsOf(generator);
    if (!caches.keyed || !(caches.key == key)) {
        caches.channel.Clear();
        caches.cell.Clear();
        caches.disc.Clear();
        caches.settled.Clear();
        caches.key = key;
        caches.keyed = true;
        caches.sharedOwner = nullptr;
        caches.shared = nullptr;
    }
    if (generator.sharedPlans.get() != caches.sharedOwner) {
        caches.sharedOwner = generator.sharedPlans.get();
        caches.shared = caches.sharedOwner != nullptr ? generator.sharedPlans->rivers.TablesFor(key.Fingerprint()) : nullptr;
    }
    return caches;
}

}  // namespace

void ReleaseRiverCaches()
{
    RiverCaches& caches = riverCaches;
    caches.channel.Release();
    caches.cell.Release();
    caches.disc.Release();
    caches.settled.Release();
}

namespace {

// A level in the shared tables is a code: 1 for no river, else 2 plus its count of level
// steps above the sea. Only levels that code back to the very same float are shared.
constexpr std::uint32_t kNoRiverCode = 1;
constexpr std::uint32_t kFirstStepCode = 2;

float LevelOfCode(std::uint32_t code)
{
    if (code == kNoRiverCode) return kNoRiverLevel;
    return static_cast<float>(kSeaLevel) + kLevelStepBlocks * static_cast<float>(code - kFirstStepCode);
}

bool CodeOfLevel(float level, std::uint32_t limit, std::uint32_t& code)
{
    if (level == kNoRiverLevel) {
        code = kNoRiverCode;
        return true;
    }
    const float steps = (level - static_cast<float>(kSeaLevel)) / kLevelStepBlocks;
    if (!(steps >= 0.0f && steps < static_cast<float>(limit - kFirstStepCode))) return false;
    code = kFirstStepCode + static_cast<std::uint32_t>(steps);
    return std::bit_cast<std::uint32_t>(LevelOfCode(code)) == std::bit_cast<std::uint32_t>(level);
}

// The level of `key` in the thread's table, else in the world's (copied into the thread's).
template <typename Local, typename Shared>
const float* FindLevel(Local& local, Shared* shared, std::uint64_t key)
{
    if (const float* found = local.Find(key)) return found;
    std::uint32_t code = 0;
    if (shared == nullptr || !shared->Find(key, code)) return nullptr;
    local.Put(key, LevelOfCode(code));
    return local.Find(key);
}

template <typename Local, typename Shared>
void PutLevel(Local& local, Shared* shared, std::uint64_t key, float level)
{
    local.Put(key, level);
    std::uint32_t code = 0;
    if (shared != nullptr && CodeOfLevel(level, Shared::kCodeLimit, code)) shared->Put(key, code);
}

inline std::int32_t CellOfBlock(float v) { return static_cast<std::int32_t>(std::floor(v * 0.25f)); }

// The centre column of a river cell; the centres of the outermost cells wrap around
// the 32-bit range like every planned coordinate.
inline std::int32_t CellCentre(std::int32_t cell) { return WrapAdd(CellOrigin(cell, kRiverCellBlocks), kRiverCellCentre); }

// The block column under a point of a river course, wrapping like the cell centres.
inline std::int32_t FloorToColumn(float v)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(v))));
}

}  // namespace

float ChannelLevelForHeight(float m)
{
    if (m <= kLowlandBankHeight) {
        return static_cast<float>(kSeaLevel);
    }
    return static_cast<float>(kSeaLevel) +
           kLevelStepBlocks * std::floor((m - static_cast<float>(kSeaLevel)) / kLevelStepBlocks);
}

float WorldGenerator::RiverField(std::int32_t x, std::int32_t z) const
{
    return RiverFieldAt(*this, WarpColumn(*this, static_cast<float>(x), static_cast<float>(z)));
}

namespace {

// The levels below, with the thread's caches found once by the caller. `centreHeight` is given
// by a cell's level, which starts from its centre with that column's river field `v` and land
// height: a course through that very cell reads them instead of sampling them again.
float ChannelLevel(const WorldGenerator& generator, RiverCaches& caches, std::int32_t x, std::int32_t z, float v,
                   const std::int32_t* centreHeight = nullptr)
{
    // One Newton step from the column towards the river's zero line.
    const float fieldX = generator.RiverField(WrapAdd(x, 2), z);
    const float fieldZ = generator.RiverField(x, WrapAdd(z, 2));
    const float gx = (fieldX - v) * (1.0f / kGradientStepBlocks);
    const float gz = (fieldZ - v) * (1.0f / kGradientStepBlocks);
    const float g2 = gx * gx + gz * gz;
    float dx = 0.0f;
    float dz = 0.0f;
    if (g2 > 1e-14f) {
        dx = -v * gx / g2;
        dz = -v * gz / g2;
        const float length = std::sqrt(dx * dx + dz * dz);
        if (length > kMaxNewtonStepBlocks) {
            dx *= kMaxNewtonStepBlocks / length;
            dz *= kMaxNewtonStepBlocks / length;
        }
    }
    const std::int32_t cx = CellOfBlock(static_cast<float>(x) + dx);
    const std::int32_t cz = CellOfBlock(static_cast<float>(z) + dz);
    const std::uint64_t key = CellKey(cx, cz);
    if (const float* found = caches.channel.Find(key)) {
        return *found;
    }

    // The land height along the river course through the cell centre.
    const std::int32_t px = CellCentre(cx);
    const std::int32_t pz = CellCentre(cz);
    const bool fromCentre = centreHeight != nullptr && px == x && pz == z;
    const float r0 = fromCentre ? v : generator.RiverField(px, pz);
    const float a = (fromCentre ? fieldX : generator.RiverField(WrapAdd(px, 2), pz)) - r0;
    const float b = (fromCentre ? fieldZ : generator.RiverField(px, WrapAdd(pz, 2))) - r0;
    const float n = std::sqrt(a * a + b * b);
    float tx = 1.0f;
    float tz = 0.0f;
    if (n > 1e-7f) {
        tx = -b / n;
        tz = a / n;
    }
    std::int32_t heightSum = 0;
    for (int i = -1; i <= 1; ++i) {
        const float step = kCourseSampleSpacing * static_cast<float>(i);
        const std::int32_t sx = FloorToColumn(static_cast<float>(px) + step * tx);
        const std::int32_t sz = FloorToColumn(static_cast<float>(pz) + step * tz);
        heightSum += fromCentre && sx == x && sz == z ? *centreHeight : generator.SampleColumnRaw(sx, sz, true).height;
    }
    const float m = static_cast<float>(heightSum) / 3.0f - 1.5f;
    const float level = ChannelLevelForHeight(m);

    caches.channel.Put(key, level);
    return level;
}

float DiscLevel(const WorldGenerator& generator, RiverCaches& caches, std::int32_t cellX, std::int32_t cellZ)
{
    const std::uint64_t key = CellKey(cellX, cellZ);
    auto* shared = caches.shared != nullptr ? &caches.shared->disc : nullptr;
    if (const float* found = FindLevel(caches.disc, shared, key)) {
        return *found;
    }
    // No cell lies below sea level, so the first cell at sea level settles the disc and the
    // cells after it need not be sampled.
    float level = kNoRiverLevel;
    for (int j = -kDiscReach; j <= kDiscReach && level > static_cast<float>(kSeaLevel); ++j) {
        for (int i = -kDiscReach; i <= kDiscReach && level > static_cast<float>(kSeaLevel); ++i) {
            if (i * i + j * j <= kDiscRadiusSquared) {
                level = std::fmin(level, generator.RiverCellLevel(cellX + i, cellZ + j));
            }
        }
    }
    PutLevel(caches.disc, shared, key, level);
    return level;
}

}  // namespace

float WorldGenerator::RiverChannelLevel(std::int32_t x, std::int32_t z, float v) const
{
    return ChannelLevel(*this, CachesFor(*this), x, z, v);
}

float WorldGenerator::RiverCellLevel(std::int32_t cellX, std::int32_t cellZ) const
{
    RiverCaches& caches = CachesFor(*this);
    const std::uint64_t key = CellKey(cellX, cellZ);
    auto* shared = caches.shared != nullptr ? &caches.shared->cell : nullptr;
    if (const float* found = FindLevel(caches.cell, shared, key)) {
        return *found;
    }
    const std::int32_t px = CellCentre(cellX);
    const std::int32_t pz = CellCentre(cellZ);
    const std::int32_t centreHeight = SampleColumnRaw(px, pz, true).height;
    const float h = static_cast<float>(centreHeight);
    const auto inLakeBasin = [&] {
        return FractalNoise2D(*this, static_cast<float>(px) * 0.0022f - 733.0f,
                              static_cast<float>(pz) * 0.0022f + 91.0f, 2, 2.0f, 0.5f) > 0.5f;
    };
    float level = kNoRiverLevel;
    if (h < 63.0f || (h < 72.0f && inLakeBasin())) {
        // Lowlands and lake basins lie at sea level.
        level = static_cast<float>(kSeaLevel);
    } else {
        const float v = RiverField(px, pz);
        if (std::fabs(v) < 0.012f) {
            level = ChannelLevel(*this, caches, px, pz, v, &centreHeight);
        }
    }
    PutLevel(caches.cell, shared, key, level);
    return level;
}

float WorldGenerator::RiverDiscLevel(std::int32_t cellX, std::int32_t cellZ) const
{
    return DiscLevel(*this, CachesFor(*this), cellX, cellZ);
}

float WorldGenerator::SettledRiverLevel(std::int32_t x, std::int32_t z, float fallback) const
{
    RiverCaches& caches = CachesFor(*this);
    const std::int32_t cellX = FloorDiv(x, kRiverCellBlocks);
    const std::int32_t cellZ = FloorDiv(z, kRiverCellBlocks);
    const std::uint64_t startKey = CellKey(cellX, cellZ);

    float level = 0.0f;
    auto* shared = caches.shared != nullptr ? &caches.shared->settled : nullptr;
    if (const float* found = FindLevel(caches.settled, shared, startKey)) {
        level = *found;
    } else {
        level = DiscLevel(*this, caches, cellX, cellZ);
        const float start = level;
        int passes = 0;
        // Flood the cells at or above the level; the highest lower neighbour found is
        // where the water would spill, and the level settles there. Whether the flood
        // overflows and where it spills do not hang on the order it goes in: breadth first,
        // an overflowing flood stays a compact patch, whose discs share the most cells.
        while (level < kNoRiverLevel && level > static_cast<float>(kSeaLevel)) {
            caches.visited.Clear();
            caches.queue.clear();
            caches.queue.push_back({startKey, start});
            caches.visited.Insert(startKey);
            float spill = -1e9f;
            bool overflow = false;
            for (std::size_t next = 0; next < caches.queue.size() && !overflow; ++next) {
                const std::uint64_t cell = caches.queue[next].key;
                for (const DirectionStep& step : kAxisDirections) {
                    const std::int32_t nx = ColumnKeyX(cell) + step.dx;
                    const std::int32_t nz = ColumnKeyZ(cell) + step.dz;
                    const std::uint64_t neighbour = CellKey(nx, nz);
                    if (caches.visited.Contains(neighbour)) {
                        continue;
                    }
                    const float d = DiscLevel(*this, caches, nx, nz);
                    if (d >= kNoRiverLevel) {
                        continue;
                    }
                    if (d < level) {
                        spill = std::fmax(spill, d);
                        continue;
                    }
                    caches.visited.Insert(neighbour);
                    caches.queue.push_back({neighbour, d});
                    if (caches.visited.Size() > kFloodCellLimit) {
                        overflow = true;
                        break;
                    }
                }
            }
            if (overflow) {
                // A flooded cell whose disc lies at this level floods this very patch from its
                // own start, overflows as this flood did and settles here too. It is kept only
                // in a free slot: the levels already kept are the ones being asked.
                for (const RiverCaches::FloodedCell& cell : caches.queue) {
                    if (cell.disc == level) caches.settled.PutIfFree(cell.key, level);
                }
                break;
            }
            if (spill < -1e8f || start - spill > kMaxSettleDrop) {
                break;
            }
            level = spill;
            if (++passes >= kMaxSettlePasses) {
                break;
            }
        }
        PutLevel(caches.settled, shared, startKey, level);
    }
    return level < kNoRiverLevel ? level : fallback;
}
