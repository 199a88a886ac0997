#include "worldgen/plan_samples.h"

#include <cstdlib>
#include <memory>

#include "worldgen/sampler_inputs.h"

namespace {

// The plans of a new area (the villages and roads of its road cells, its dungeon searches and
// cities) sample tens of thousands of columns a few kilometres apart, and the next plans there
// ask many of them again: a table of this many slots (about 1 MB a thread, of which only the
// pages written are taken) keeps most of them.
constexpr int kSlotBits = 15;
constexpr std::size_t kSlotMask = (std::size_t{1} << kSlotBits) - 1;

// One column per slot, chosen by a mix of its coordinates; a newer column takes the slot over.
// A sample is a function of its column and the sampler inputs alone, so what the table still
// holds never changes a sample. Emptied whole by a new stamp when the inputs change.
struct PlannedSamples {
    struct Slot {
        std::int32_t x = 0;
        std::int32_t z = 0;
        std::uint32_t stamp = 0;  // of the inputs that filled it; 0 never is one
        PlannedColumn sample;
    };
    struct FreeMemory {
        void operator()(Slot* slots) const { std::free(slots); }
    };
    bool keyed = false;
    SamplerInputs inputs;
    std::uint32_t stamp = 1;
    // Zeroed memory taken at the first sample, an all-zero slot being an empty one: the system
    // hands its pages out as slots are first written, so a thread does not pay for the whole
    // table at once. Null when it could not be had; the samples are then made every time.
    std::unique_ptr<Slot[], FreeMemory> slots;
};

thread_local PlannedSamples plannedSamples;

std::size_t SlotOf(std::int32_t x, std::int32_t z)
{
    std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
    key ^= key >> 33;
    key *= 0xFF51AFD7ED558CCDull;
    key ^= key >> 33;
    return static_cast<std::size_t>(key) & kSlotMask;
}

PlannedColumn PlanningPart(const ColumnSample& sample)
{
    return {sample.height, sample.baseBiome, sample.biome, sample.water, sample.voidness, sample.lava, sample.trench};
}

}  // namespace

PlannedColumn PlannedSample(const WorldGenerator& generator, std::int32_t x, std::int32_t z)
{
    PlannedSamples& table = plannedSamples;
    if (table.slots == nullptr) table.slots.reset(static_cast<PlannedSamples::Slot*>(std::calloc(kSlotMask + 1, sizeof(PlannedSamples::Slot))));
    if (table.slots == nullptr) return PlanningPart(generator.SampleColumn(x, z));
    const SamplerInputs inputs = SamplerInputsOf(generator);
    if (!table.keyed || !(table.inputs == inputs)) {
        if (++table.stamp == 0) {
            for (std::size_t i = 0; i <= kSlotMask; ++i) table.slots[i].stamp = 0;
            table.stamp = 1;
        }
        table.inputs = inputs;
        table.keyed = true;
    }
    PlannedSamples::Slot& slot = table.slots[SlotOf(x, z)];
    if (slot.stamp != table.stamp || slot.x != x || slot.z != z) {
        slot.sample = PlanningPart(generator.SampleColumn(x, z));
        slot.x = x;
        slot.z = z;
        slot.stamp = table.stamp;
    }
    return slot.sample;
}

void ReleasePlannedSamples() { plannedSamples.slots.reset(); }
