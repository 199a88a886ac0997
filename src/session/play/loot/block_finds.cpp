/*
 * Rolls the extra finds of one broken block: first the farming crops that can grow wild there,
 * then the bait tied to that block. Both passes draw from the loot's shared random state and scale
 * their chances by one season factor, so the order of the definitions decides which draw falls to
 * which find. Either set of definitions may be absent, and the other is still rolled.
 */
#include "session/play/loot/block_finds.h"

#include <algorithm>
#include <string_view>

#include "content/stack_values.h"
#include "content/farming.h"
#include "content/fishing_set.h"
#include "core/random.h"
#include "rules/biome_table.h"
#include "scene/weather_state.h"
#include "session/state/app_context.h"
#include "session/state/loot/session_loot.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/world_objects/ground_drops.h"
#include "world/ray_pick.h"
#include "world/world.h"

namespace {

constexpr std::uint8_t kSpring = 0;

bool WildBlockFits(const game::CropDefinition& crop, BlockId block)
{
    // A crop that names no blocks of its own can turn up in any small plant; a list replaces that
    // default rather than adding to it.
    if (crop.wildBlocks.empty()) return IsSmallPlantBlock(block);
    return std::find(crop.wildBlocks.begin(), crop.wildBlocks.end(), block) != crop.wildBlocks.end();
}

bool WildBiomeFits(const game::CropDefinition& crop, std::string_view biome, std::string_view baseBiome)
{
    // An empty list means everywhere. Otherwise a match with either the biome or the base biome is
    // enough.
    if (crop.wildBiomes.empty()) return true;
    return std::any_of(crop.wildBiomes.begin(), crop.wildBiomes.end(),
                       [&](const std::string& name) { return name == biome || name == baseBiome; });
}

}  // namespace

void RollBlockBreakFinds(SessionWorld& sessionWorld, SessionLoot& loot, const SessionRuleState& rules, const AppContext& app,
                         const Vector3i& position, std::uint8_t block)
{
    if (sessionWorld.world == nullptr) return;
    const World& world = *sessionWorld.world;
    GroundDrops& drops = sessionWorld.groundObjects.drops;
    const Vector3 point{static_cast<float>(position.x) + 0.5f, static_cast<float>(position.y) + 0.1f,
                        static_cast<float>(position.z) + 0.5f};
    const float spring = SeasonWeightOn(sessionWorld.clock.Day(), sessionWorld.clock.Hour(), kSpring);
    // Goes from 1 at spring weight 0 to springWildFinds at weight 1: springWildFinds 1.5 and
    // weight 0.5 give a factor of 1.25.
    const float factor = 1.0f + (rules.tuning.climate.springWildFinds - 1.0f) * spring;

    if (app.farming != nullptr) {
        TerrainSample sample;
        world.SampleColumn(position.x, position.z, sample);
        const std::string_view biome = game::BiomeIdName(sample.biome);
        const std::string_view baseBiome = game::BiomeIdName(sample.baseBiome);
        for (const game::CropDefinition& crop : app.farming->crops) {
            if (crop.wildChance <= 0.0f || !WildBlockFits(crop, block) || !WildBiomeFits(crop, biome, baseBiome))
                continue;
            // The draw comes before the seed test, so a crop without a seed item still advances
            // the random state.
            if (DrawSessionRandom(loot.random) < factor * crop.wildChance && crop.seedItem != game::kNoCropItem)
                DropItem(drops, point, crop.seedItem, 1);
        }
    }
    if (app.fishing != nullptr) {
        for (const game::BaitDrop& bait : app.fishing->baitDrops) {
            if (bait.block != block) continue;
            if (factor * bait.chance > DrawSessionRandom(loot.random)) {
                game::ItemStack stack = game::EmptyItemStack();
                stack.item = bait.item;
                stack.count = 1;
                DropItemStack(drops, point, stack);
            }
        }
    }
}
