// The checks a typed value passes before the editor writes it, so nothing is written that the
// game's own loaders would refuse: the loaders' ranges for numbers and the model name rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mods/editor/element_list.h"
#include "mods/mod_info.h"

namespace mods {

// What the typed-value checks need to know of the open element and where models are found.
struct ValueRules {
    ElementKind kind = ElementKind::Item;
    std::string gameDataFolder;  // the game's data folder; empty: no game models
    std::string packFolder;      // the pack's folder; empty: no pack models
};

// The values a loader accepts for one member, inclusive, in stored units.
struct LoaderRange {
    double min = 0;
    double max = 0;
};

// The range the kind's loader holds a member at `key` (a dotted path; row list members match
// by their list and member name) to, or none when the loader takes any number there.
std::optional<LoaderRange> LoaderRangeOf(ElementKind kind, std::string_view key);

// Empty when `name` is a model the game can load for this pack: 1 to 64 of a-z, 0-9, '_' and
// '/' found as a .vox of the pack or of the game, or built in; else the reason to show.
std::string ModelNameProblem(std::string_view name, const ValueRules& rules);

}  // namespace mods
