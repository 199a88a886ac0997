// What a travel between menhirs costs and when it may start: the experience cost by
// distance, paying it (levels may be lost), the rest after a travel, and the menu's rows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "content/travel_values.h"
#include "rules/xp_rules.h"
#include "session/state/world_objects/menhir_list.h"
#include "session/state/world_objects/menhir_travel_state.h"

// The experience a travel of `distance` blocks costs a hero of `level`: a share of the
// level's bar (of the level below at the maximum level).
std::uint64_t TravelCost(float distance, std::int32_t level, const game::XpRules& xp, const game::TravelRules& travel);

// Whether the hero's experience of all completed levels plus `xp` covers `amount`.
bool HasTotalXp(std::int32_t level, std::uint64_t xp, std::uint64_t amount, const game::XpRules& rules);
// Takes `amount` from the hero, dropping levels while the level's experience falls short
// (never below level 1); the levels lost.
std::int32_t SpendXp(std::int32_t& level, std::uint64_t& xp, std::uint64_t amount, const game::XpRules& rules);

// Seconds left of the rest after the last travel, at least 0.
std::int64_t TravelRestRemaining(std::int64_t lastTravel, const game::TravelRules& travel, std::int64_t now);
// "El menhir aún descansa: podrás volver a viajar en M:SS".
std::string TravelRestText(std::int64_t seconds);

// 1234567 -> "1 234 567".
std::string FormatThousands(std::uint64_t value);

// Keeps the selected row among the visible rows.
void ClampTravelMenuScroll(TravelMenu& menu);

// The menu's rows from the menhir at `at`: it, the hero's own and discovered ones and the
// public ones, nearest first, each with its distance and cost.
struct TravelRowInputs {
    const MenhirList& list;
    Vector3i at;
    std::string_view hero;
    std::int32_t level = 1;
    const game::XpRules& xp;
    const game::TravelRules& travel;
};
void BuildTravelRows(const TravelRowInputs& inputs, std::vector<TravelDestination>& rows);
