/*
 * Walks block columns downwards to tell how strongly warm air lifts at a point and which sources
 * lie around it. LoadThermals fills the rules; the two queries only read them and keep nothing
 * between calls, so they build their block-to-source table afresh. In both walks the first block
 * that is not air ends the column, so a source under a floor or under water counts for nothing.
 */
#include "rules/thermals.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

constexpr std::string_view kThermalsName = "player/thermals.json";
// The columns' reach is the radius plus this much, so a column's edge cells count.
constexpr float kEdgeBlocks = 0.75f;
// FindThermalSources: the 9 x 9 square, searched from 16 blocks above the point.
constexpr std::int32_t kSourceSquareHalf = 4;
constexpr std::int32_t kSourceSearchAbove = 16;

// The source of each block id, or -1.
std::array<std::int16_t, 256> IndexSources(const ThermalRules& rules)
{
    std::array<std::int16_t, 256> index;
    index.fill(-1);
    for (std::size_t i = 0; i < rules.sources.size(); ++i) {
        if (index[rules.sources[i].block] < 0) {
            index[rules.sources[i].block] = static_cast<std::int16_t>(i);
        }
    }
    return index;
}

std::int32_t FloorToInt(float value)
{
    // A plain cast cuts towards zero: -0.5 would land in cell 0 instead of cell -1.
    return static_cast<std::int32_t>(std::floor(value));
}

// Block coordinates are 32-bit; a point far outside the world reads as air anyway.
bool IsUsablePoint(float x, float y, float z)
{
    constexpr float kLimit = 1.0e9f;
    // NaN and infinity fail these comparisons too. The limit is well under the 32-bit maximum, so
    // adding the reach or the search height to a coordinate cannot overflow.
    return std::fabs(x) < kLimit && std::fabs(y) < kLimit && std::fabs(z) < kLimit;
}

void ReadSource(const data::JsonValue& element, BlockNameLookup lookup, ThermalRules& rules, ProblemList& problems)
{
    const data::JsonValue* blockValue = element.kind == data::kJsonObject ? element.Find("block") : nullptr;
    const std::string name = blockValue != nullptr && blockValue->kind == data::kJsonString ? blockValue->text : "";
    BlockId block = 0;
    // A missing, non-text or unknown name ends here as well. Air has to be refused because the
    // column walks step over it and could never stop at it.
    if (name.empty() || lookup == nullptr || !lookup(name, block) || block == blocks::kAir ||
        block == blocks::kWater) {
        problems.push_back(std::string(kThermalsName) + ": fuente con un bloque que no existe ('" + name +
                           "'); se salta");
        return;
    }
    ThermalSource source;
    source.block = block;
    const std::string prefix = std::string(kThermalsName) + ": '" + name + "': ";
    ReadRulePrintfNumber(element, "lift", 0.5, 60, source.lift, prefix, problems);
    ReadRulePrintfNumber(element, "height", 2, 192, source.height, prefix, problems);
    for (const ThermalSource& earlier : rules.sources) {
        if (earlier.block == block) {
            problems.push_back(std::string(kThermalsName) + ": '" + name + "' aparece dos veces; vale la primera");
            return;
        }
    }
    rules.sources.push_back(source);
}

}  // namespace

void LoadThermals(const std::string& path, BlockNameLookup lookup, ThermalRules& rules, ProblemList& problems)
{
    // Resetting first means that an unreadable file leaves no sources, which makes both queries
    // return early.
    rules = ThermalRules();
    data::JsonValue root;
    if (LoadPositionedRuleFile(path, kThermalsName, root, problems) != RuleFileRead::kRead) {
        return;
    }
    const std::string prefix = std::string(kThermalsName) + ": ";
    ReadRulePrintfNumber(root, "radius", 0, 16, rules.radius, prefix, problems);
    ReadRulePrintfNumber(root, "staminaRefill", 0, 1000, rules.staminaRefill, prefix, problems);
    ReadRulePrintfNumber(root, "scanInterval", 0.02, 1, rules.scanInterval, prefix, problems);

    const data::JsonValue* sources = root.Find("sources");
    if (sources == nullptr) {
        return;
    }
    if (sources->kind != data::kJsonArray) {
        problems.push_back(std::string(kThermalsName) + ": 'sources' debe ser una lista");
        return;
    }
    for (const data::JsonValue& element : sources->values) {
        ReadSource(element, lookup, rules, problems);
    }
}

float ThermalLiftAt(BlockGetter getBlock, float x, float y, float z, const ThermalRules& rules)
{
    if (rules.sources.empty() || !getBlock || !IsUsablePoint(x, y, z)) {
        return 0.0f;
    }
    const std::array<std::int16_t, 256> sourceOf = IndexSources(rules);
    // The tallest source only bounds the walk; the height of the source met is tested below. With
    // y = 70.5 and a tallest of 48 the walk ends at cell 22, whose top is 47.5 below the point.
    float tallest = 0.0f;
    for (const ThermalSource& source : rules.sources) {
        tallest = std::max(tallest, source.height);
    }
    const std::int32_t reach = static_cast<std::int32_t>(std::ceil(rules.radius));
    // At radius 0 the edge is 0.75, just over the 0.71 from a cell's corner to its centre, so the
    // point's own column still counts. It also keeps the divisor in d / edge above zero.
    const float edge = rules.radius + kEdgeBlocks;
    const std::int32_t baseX = FloorToInt(x);
    const std::int32_t baseZ = FloorToInt(z);
    const std::int32_t top = FloorToInt(y);
    const std::int32_t bottom = FloorToInt(y - tallest);

    float best = 0.0f;
    for (std::int32_t cx = baseX - reach; cx <= baseX + reach; ++cx) {
        for (std::int32_t cz = baseZ - reach; cz <= baseZ + reach; ++cz) {
            const float dx = static_cast<float>(cx) + 0.5f - x;
            const float dz = static_cast<float>(cz) + 0.5f - z;
            const float d = std::sqrt(dx * dx + dz * dz);
            if (d > edge) {
                continue;
            }
            for (std::int32_t cy = top; cy >= bottom; --cy) {
                const BlockId block = getBlock(cx, cy, cz);
                if (block == blocks::kAir) {
                    continue;
                }
                const std::int16_t index = sourceOf[block];
                if (index >= 0) {
                    const ThermalSource& source = rules.sources[static_cast<std::size_t>(index)];
                    const float above = y - static_cast<float>(cy + 1);
                    // Negative when the point is inside the source's own cell, which gives no
                    // lift; 0 on its top face, which gives full strength.
                    if (above >= 0.0f && above < source.height) {
                        const float w = std::clamp(1.0f - d / edge, 0.0f, 1.0f);
                        // Columns do not add up; the strongest wins. Lift fades linearly with
                        // height and stays whole sideways up to half the edge. With lift 12,
                        // height 48 and radius 4 (edge 4.75), a point 24 above on the axis gets 6;
                        // at d = 3.8, w is 0.2 and the result 2.4.
                        best = std::max(best, (1.0f - above / source.height) * source.lift * std::min(1.0f, 2.0f * w));
                    }
                }
                break;
            }
        }
    }
    return best;
}

void FindThermalSources(BlockGetter getBlock, float x, float y, float z, std::int32_t depth, const ThermalRules& rules,
                        std::vector<FoundThermalSource>& found)
{
    // Cleared before the checks, so an early return gives an empty list and not the last call's.
    found.clear();
    if (rules.sources.empty() || !getBlock || !IsUsablePoint(x, y, z)) {
        return;
    }
    const std::array<std::int16_t, 256> sourceOf = IndexSources(rules);
    const std::int32_t baseX = FloorToInt(x);
    const std::int32_t baseZ = FloorToInt(z);
    // Starting above the point finds sources on higher ground, but a ceiling within those 16
    // blocks ends the column before the floor is reached.
    const std::int32_t top = FloorToInt(y) + kSourceSearchAbove;
    // Widened, so a huge depth cannot wrap the lowest level.
    const std::int64_t bottom = static_cast<std::int64_t>(FloorToInt(y)) - depth;
    for (std::int32_t cz = baseZ - kSourceSquareHalf; cz <= baseZ + kSourceSquareHalf; ++cz) {
        for (std::int32_t cx = baseX - kSourceSquareHalf; cx <= baseX + kSourceSquareHalf; ++cx) {
            for (std::int64_t cy = top; cy >= bottom; --cy) {
                const BlockId block = getBlock(cx, static_cast<std::int32_t>(cy), cz);
                if (block == blocks::kAir) {
                    continue;
                }
                const std::int16_t index = sourceOf[block];
                if (index >= 0) {
                    const ThermalSource& source = rules.sources[static_cast<std::size_t>(index)];
                    // The values follow the struct's order x, z, y. A source is listed even when
                    // the point is above its height.
                    found.push_back({cx, cz, static_cast<std::int32_t>(cy) + 1, block, source.lift, source.height});
                }
                break;
            }
        }
    }
}

}  // namespace game
