/*
 * Turns the trigger part of each species' unique spec into an entry that is tested by numeric id,
 * so names are looked up once and not per event. Resolving replaces the table's trigger list and
 * leaves its defeats and check timer alone; a name that cannot be found is reported and skipped
 * without stopping the rest. The accept test then needs just the ids and the matchesNothing flag
 * of one entry.
 */
#include "session/state/gameplay/uniques/unique_triggers.h"

#include <algorithm>

#include "models/definitions/creature_species.h"
#include "session/state/gameplay/uniques/unique_item_names.h"
#include "world/block_ids.h"

namespace game {

namespace {

void ResolveNames(UniqueTrigger& trigger, const UniqueSpec& spec, const ItemRegistry& items,
                  std::vector<std::string>& problems)
{
    // Break triggers look their names up as blocks and the other kinds as items, so one list never
    // mixes the two sorts of id.
    const bool blocks = trigger.kind == kUniqueTriggerBreak;
    for (const std::string& name : spec.triggerWhat) {
        if (blocks) {
            if (const std::optional<BlockId> block = LookupBlockName(name)) {
                trigger.ids.push_back(*block);
                continue;
            }
        } else if (const std::uint16_t item = UniqueItemId(items, name); item != kNoUniqueItem) {
            trigger.ids.push_back(item);
            continue;
        }
        problems.push_back("mobs/" + trigger.speciesId + ".json: 'unique.trigger.what': no hay " +
                           (blocks ? "bloque '" : "objeto '") + name + "'");
    }
    // With two names given and neither found, ids is empty, which alone would accept any id; a
    // spec that gives no names leaves the flag false and does accept any.
    trigger.matchesNothing = !spec.triggerWhat.empty() && trigger.ids.empty();
}

}  // namespace

void ResolveUniqueTriggers(UniqueTable& table, std::span<const CreatureSpecies> species, const ItemRegistry& items,
                           std::vector<std::string>& problems)
{
    // The event times gathered by the old triggers go with them.
    table.triggers.clear();
    for (std::size_t index = 0; index < species.size(); ++index) {
        const CreatureSpecies& entry = species[index];
        const UniqueSpec& spec = entry.unique;
        if (!spec.valid || spec.trigger == 0)
            continue;
        UniqueTrigger trigger;
        trigger.speciesIndex = static_cast<std::int32_t>(index);
        trigger.speciesId = entry.id;
        trigger.biomes = spec.biomes;
        trigger.kind = spec.trigger;
        trigger.triggerCount = spec.triggerCount;
        trigger.baseLevel = entry.stats.level;
        trigger.windowSeconds = static_cast<double>(spec.triggerMinutes) * 60.0;
        ResolveNames(trigger, spec, items, problems);
        table.triggers.push_back(std::move(trigger));
    }
}

bool UniqueTriggerAccepts(const UniqueTrigger& trigger, std::uint16_t id)
{
    if (trigger.matchesNothing)
        return false;
    return trigger.ids.empty() || std::find(trigger.ids.begin(), trigger.ids.end(), id) != trigger.ids.end();
}

}  // namespace game
