/*
 * Prices a trip in experience, takes that price out of a hero's level and bar, and builds the list
 * of destinations the menu scrolls through. The functions keep no state of their own and work only
 * on their arguments. BuildTravelRows passes every distance through TravelCost, so a row shows the
 * same price a direct call would give. SpendXp doesn't report an amount it couldn't fully cover,
 * so HasTotalXp has to be asked first, with the same rules.
 */
#include "session/play/world_objects/travel_costs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

float BlockDistance(const Vector3i& a, const Vector3i& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

}  // namespace

std::uint64_t TravelCost(float distance, std::int32_t level, const game::XpRules& xp, const game::TravelRules& travel)
{
    // At the maximum level the bar below is used: with maxLevel 50, a level 50 hero pays a share
    // of level 49's bar. The inner max keeps the level at 1 or more when maxLevel is 1.
    const std::int32_t used = level < xp.maxLevel ? level : std::max(xp.maxLevel - 1, 1);
    // With base 0.05, per100 0.02 and max 0.5, 250 blocks give 0.05 + 0.05 = 0.10, so a bar of
    // 1000 costs 100.
    const double share = std::max(0.0, std::min(static_cast<double>(travel.base) +
                                                    static_cast<double>(travel.per100) * distance / 100.0,
                                                static_cast<double>(travel.max)));
    return static_cast<std::uint64_t>(std::llround(static_cast<double>(game::XpToNextLevel(used, xp)) * share));
}

bool HasTotalXp(std::int32_t level, std::uint64_t xp, std::uint64_t amount, const game::XpRules& rules)
{
    std::uint64_t total = xp;
    for (std::int32_t done = 1; done < level && done < rules.maxLevel && total < amount; ++done)
        total += game::XpToNextLevel(done, rules);
    return total >= amount;
}

std::int32_t SpendXp(std::int32_t& level, std::uint64_t& xp, std::uint64_t amount, const game::XpRules& rules)
{
    std::int32_t lost = 0;
    // Level 3 with 50 xp paying 120, where level 2's bar is 200: the 50 go first, the level falls
    // to 2, and the remaining 70 leave 130 of the 200.
    while (amount > 0) {
        if (xp >= amount) {
            xp -= amount;
            break;
        }
        if (level < 2) {
            xp = 0;
            break;
        }
        --level;
        ++lost;
        // Can't wrap below zero, because this point is reached only when xp is smaller than
        // amount.
        amount -= xp;
        xp = game::XpToNextLevel(level, rules);  // the new level's full bar
    }
    return lost;
}

std::int64_t TravelRestRemaining(std::int64_t lastTravel, const game::TravelRules& travel, std::int64_t now)
{
    const auto rest = static_cast<std::int64_t>(travel.cooldownSeconds);
    return std::max<std::int64_t>(0, lastTravel + rest - now);
}

std::string TravelRestText(std::int64_t seconds)
{
    char text[96];
    std::snprintf(text, sizeof text, "El menhir aún descansa: podrás volver a viajar en %lld:%02lld",
                  static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
    return text;
}

std::string FormatThousands(std::uint64_t value)
{
    const std::string digits = std::to_string(value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 the spaces fall before the digits at index 1 and 4, where 6 and 3 digits
        // remain.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

void ClampTravelMenuScroll(TravelMenu& menu)
{
    constexpr auto kVisible = static_cast<std::int32_t>(kTravelMenuVisibleRows);
    if (menu.selected < menu.firstVisible) menu.firstVisible = menu.selected;
    if (menu.selected >= menu.firstVisible + kVisible) menu.firstVisible = menu.selected - (kVisible - 1);
    // A list shorter than the window gives 0 here, which pins the scroll to the top.
    const std::int32_t last = std::max(static_cast<std::int32_t>(menu.rows.size()) - kVisible, 0);
    menu.firstVisible = std::clamp(menu.firstVisible, 0, last);
}

void BuildTravelRows(const TravelRowInputs& inputs, std::vector<TravelDestination>& rows)
{
    rows.clear();
    for (const TravelMenhir& menhir : inputs.list) {
        const Vector3i position{menhir.x, menhir.y, menhir.z};
        const bool here = position == inputs.at;
        // The menhir at the starting point skips the access check and stays listed, at distance 0.
        if (!here && !MenhirOpenToPlayer(menhir, inputs.hero)) continue;
        TravelDestination row;
        row.position = position;
        row.name = menhir.name;
        row.owner = menhir.owner;
        row.isPublic = menhir.isPublic;
        row.here = here;
        row.distance = here ? 0.0f : BlockDistance(position, inputs.at);
        row.cost = TravelCost(row.distance, inputs.level, inputs.xp, inputs.travel);
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end(),
              [](const TravelDestination& a, const TravelDestination& b) { return a.distance < b.distance; });
}
