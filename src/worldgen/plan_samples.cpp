#include "worldgen/plan_samples.h"

#include <vector>

#include "worldgen/sampler_inputs.h"

namespace {

// A new area's plans sample a few thousand columns; a column asked again is mostly asked
// within the same few plans, so a table of this many slots keeps nearly all of them.
constexpr int kSlotBits = 13;
constexpr std::size_t kSlotMask = (std::size_t{1} << kSlotBits) - 1;

// One column per slot, chosen by a mix of its coordinates; a newer column takes the slot over.
// A sample is a function of its column and the sampler inputs alone, so what the table still
// holds never changes a sample. Emptied whole by a new stamp when the inputs change.
struct PlannedSamples {
    struct Slot {
        std::int32_t x = 0;
        std::int32_t z = 0;
        std::uint32_t stamp = 0;  // of the inputs that filled it; 0 never is one
        ColumnSample sample;
    };
    bool keyed = false;
    SamplerInputs inputs;
    std::uint32_t stamp = 1;
    std::vector<Slot> slots = std::vector<Slot>(kSlotMask + 1);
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

}  // namespace

ColumnSample PlannedSample(const WorldGenerator& generator, std::int32_t x, std::int32_t z)
{
    PlannedSamples& table = plannedSamples;
    const SamplerInputs inputs = SamplerInputsOf(generator);
    if (!table.keyed || !(table.inputs == inputs)) {
        if (++table.stamp == 0) {
            for (PlannedSamples::Slot& slot : table.slots) slot.stamp = 0;
            table.stamp = 1;
        }
        table.inputs = inputs;
        table.keyed = true;
    }
    PlannedSamples::Slot& slot = table.slots[SlotOf(x, z)];
    if (slot.stamp != table.stamp || slot.x != x || slot.z != z) {
        slot.sample = generator.SampleColumn(x, z);
        slot.x = x;
        slot.z = z;
        slot.stamp = table.stamp;
    }
    return slot.sample;
}
