/*
 * Builds the hunting board's sentence from left to right: biomes, hours, weather, then the
 * trigger. DescribeUniqueConditions appends each clause only when the spec sets it, and the
 * helpers return an empty string when they have nothing to add. Nothing is stored between calls.
 */
#include "session/play/gameplay/uniques/unique_conditions.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "models/definitions/unique_section.h"
#include "rules/biome_table.h"
#include "session/state/gameplay/uniques/unique_item_names.h"
#include "session/state/gameplay/uniques/unique_triggers.h"

namespace game {

namespace {

// The separator depends on the text so far, so one entry stands alone and three read "a o b o c".
std::string JoinWithOr(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty())
            joined += " o ";
        joined += text;
    }
    return joined;
}

std::string BiomeText(const UniqueSpec& spec)
{
    if (spec.biomes.empty())
        return "En cualquier bioma";
    std::vector<std::string> names;
    for (const std::string& id : spec.biomes) {
        std::uint8_t biome = 0;
        // An id missing from the biome table is shown as it is written.
        names.push_back(FindBiomeByIdName(id, biome) ? std::string(BiomeDisplayName(biome)) : id);
    }
    return JoinWithOr(names);
}

// The things the trigger names as the board shows them, each text once.
std::string ThingsText(const ItemRegistry& items, const UniqueSpec& spec)
{
    std::vector<std::string> names;
    for (const std::string& what : spec.triggerWhat) {
        // Different ids can share a shown name, so the names are compared, not the ids; the first
        // one keeps its place.
        std::string name = UniqueThingName(items, what);
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    return JoinWithOr(names);
}

std::string CountText(const UniqueSpec& spec)
{
    // A single event needs no count. With 5 events in 3 minutes the result is " (5 veces en 3
    // min)", its leading space letting callers append it directly.
    if (spec.triggerCount < 2)
        return {};
    char text[64];
    std::snprintf(text, sizeof text, " (%u veces en %.0f min)", static_cast<unsigned>(spec.triggerCount),
                  static_cast<double>(spec.triggerMinutes));
    return text;
}

}  // namespace

std::string DescribeUniqueConditions(const ItemRegistry& items, const UniqueSpec& spec)
{
    std::string sentence = BiomeText(spec);
    // A negative end means no hour limit, so both must be set before the window is shown.
    if (spec.hoursFrom >= 0.0f && spec.hoursTo >= 0.0f) {
        char hours[64];
        std::snprintf(hours, sizeof hours, ", de %.0f a %.0f h", static_cast<double>(spec.hoursFrom),
                      static_cast<double>(spec.hoursTo));
        sentence += hours;
    }
    if (spec.weather == 1)
        sentence += ", con lluvia o nieve";
    else if (spec.weather == 2)
        sentence += ", sin lluvia";

    // Breaking and throwing fall back to a general noun when this is empty, the altar leaves its
    // list out, and explosions ignore it.
    const std::string things = ThingsText(items, spec);
    switch (spec.trigger) {
    case kUniqueTriggerBreak:
        sentence += ". Despierta si rompes " + (things.empty() ? std::string("bloques") : things) + CountText(spec);
        break;
    case kUniqueTriggerThrow:
        sentence += ". Despierta si tiras " + (things.empty() ? std::string("algo") : things) + CountText(spec);
        break;
    case kUniqueTriggerExplode:
        sentence += ". Despierta con explosiones" + CountText(spec);
        break;
    case kUniqueTriggerAltar:
        sentence += ". Despierta con una ofrenda en un altar";
        if (!things.empty())
            sentence += ": " + things;
        break;
    default:
        break;
    }
    return sentence;
}

}  // namespace game
