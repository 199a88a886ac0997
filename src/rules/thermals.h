// Warm air over hot blocks: the rules of "player/thermals.json", the lift a
// glider feels at a point, and the sources around a point for drawing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "rules/rule_values.h"
#include "world/block_ids.h"

namespace game {

struct ThermalSource {
    BlockId block = 0;     // never air or water
    float lift = 12.0f;    // 0.5 to 60
    float height = 48.0f;  // 2 to 192 blocks above the block
};

struct ThermalRules {
    std::vector<ThermalSource> sources;  // file order, at most one per block
    float radius = 4.0f;                 // horizontal reach of a column, 0 to 16
    float staminaRefill = 25.0f;         // stamina per second inside a thermal
    float scanInterval = 0.1f;           // seconds between lift computations
};

struct FoundThermalSource {
    std::int32_t x = 0;
    std::int32_t z = 0;
    std::int32_t y = 0;  // the cell just above the source block
    BlockId block = 0;
    float lift = 0.0f;
    float height = 0.0f;
};

// A non-owning view of a callable giving the block at (x, y, z), 0 for air. It
// must not outlive the callable; one indirect call per block read.
class BlockGetter {
public:
    BlockGetter() = default;
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, BlockGetter>>>
    BlockGetter(F&& callable)
        : context_(static_cast<const void*>(&callable)),
          call_([](const void* context, std::int32_t x, std::int32_t y, std::int32_t z) -> BlockId {
              using Callable = std::remove_reference_t<F>;
              return (*static_cast<Callable*>(const_cast<void*>(context)))(x, y, z);
          })
    {
    }

    explicit operator bool() const { return call_ != nullptr; }
    BlockId operator()(std::int32_t x, std::int32_t y, std::int32_t z) const { return call_(context_, x, y, z); }

private:
    const void* context_ = nullptr;
    BlockId (*call_)(const void*, std::int32_t, std::int32_t, std::int32_t) = nullptr;
};

// Finds a block id by its name (FindBlockByName).
using BlockNameLookup = bool (*)(std::string_view name, BlockId& id);

// Empties the sources and writes the defaults, then reads the file; every line
// opens with "player/thermals.json".
void LoadThermals(const std::string& path, BlockNameLookup lookup, ThermalRules& rules, ProblemList& problems);

// The strongest lift any column within the radius gives at the point; 0 for none.
float ThermalLiftAt(BlockGetter getBlock, float x, float y, float z, const ThermalRules& rules);

// The sources capping the columns of the 9 x 9 square around (x, z), searched
// from y + 16 down to y - depth; rows of z, then x.
void FindThermalSources(BlockGetter getBlock, float x, float y, float z, std::int32_t depth, const ThermalRules& rules,
                        std::vector<FoundThermalSource>& found);

}  // namespace game
