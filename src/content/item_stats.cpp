/*
 * Checks stat values from JSON against a table of keys and limits, and stores them in a stat
 * block. ReadStatBlock searches the rows by key, while StatKey goes the other way by indexing them
 * directly. That indexing is why the rows must stand in StatId order, which is verified at compile
 * time.
 */
#include "content/item_stats.h"

#include "content/number_text.h"

namespace game {
namespace {

// The limits are doubles, so a value is tested before it is narrowed to float.
struct StatRow {
    std::string_view key;
    StatId stat;
    double min;
    double max;
};

// The limits bind only what a file states. A stat left out keeps its default even outside its
// range: glideFall stays 0 although its minimum is 0.5. A new stat needs its enumerator, a row at
// the same position and a higher kStatCount.
constexpr std::array<StatRow, kStatCount> kStats = {{
    {"armor", StatId::kArmor, 0, 100000},
    {"health", StatId::kHealth, 0, 100000},
    {"regen", StatId::kRegen, 0, 10000},
    {"damage", StatId::kDamage, -0.9, 5},
    {"attackSpeed", StatId::kAttackSpeed, -0.9, 5},
    {"moveSpeed", StatId::kMoveSpeed, -0.9, 5},
    {"glideFall", StatId::kGlideFall, 0.5, 20},
    {"glideSpeed", StatId::kGlideSpeed, 0.2, 5},
    {"block", StatId::kBlock, 0.05, 1},
    {"blockArc", StatId::kBlockArc, 10, 360},
    {"blockMove", StatId::kBlockMove, 0.1, 1},
    {"mana", StatId::kMana, 0, 100000},
    {"manaRegen", StatId::kManaRegen, 0, 10000},
    {"stamina", StatId::kStamina, 0, 100000},
    {"critChance", StatId::kCritChance, 0, 1},
    {"critDamage", StatId::kCritDamage, 0, 10},
    {"dodge", StatId::kDodge, 0, 0.95},
    {"mineSpeed", StatId::kMineSpeed, 0, 5},
    {"magnet", StatId::kMagnet, 0, 32},
    {"fly", StatId::kFly, 0, 1},
    {"spellCost", StatId::kSpellCost, 0, 0.8},
    {"staminaRegen", StatId::kStaminaRegen, 0, 5},
    {"swimSpeed", StatId::kSwimSpeed, 0, 5},
    {"light", StatId::kLight, 0, 32},
    {"waterVision", StatId::kWaterVision, 0, 200},
    {"airTime", StatId::kAirTime, 0, 3600},
    {"waterBreathing", StatId::kWaterBreathing, 0, 1},
    {"resistFire", StatId::kResistFire, -1, 1},
    {"resistIce", StatId::kResistIce, -1, 1},
    {"resistLightning", StatId::kResistLightning, -1, 1},
    {"resistPoison", StatId::kResistPoison, -1, 1},
    {"resistShadow", StatId::kResistShadow, -1, 1},
    {"resistHoly", StatId::kResistHoly, -1, 1},
}};

// The rows are in StatId order, so a stat's row is its own index.
constexpr bool RowsFollowStatOrder()
{
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        if (static_cast<std::size_t>(kStats[i].stat) != i) {
            return false;
        }
    }
    return true;
}
// Swapped rows stop the build. So does a forgotten row once kStatCount is raised: the zeroed last
// row would read as kArmor, which belongs at index 0.
static_assert(RowsFollowStatOrder());

}  // namespace

std::string_view StatKey(StatId stat)
{
    const auto index = static_cast<std::size_t>(stat);
    // A StatId cast from a number past the last row, such as 40, gives an empty view instead of
    // reading beyond the table.
    return index < kStats.size() ? kStats[index].key : std::string_view();
}

bool ReadStatBlock(StatBlock& stats, std::string_view key, const data::JsonValue& value, std::string& message)
{
    for (const StatRow& row : kStats) {
        if (row.key.size() != key.size() || row.key != key) {
            continue;
        }
        // A dodge of 1.2 is over 0.95, so the message is filled and the block keeps its earlier
        // value.
        if (!IsNumberWithin(value, row.min, row.max)) {
            message.assign(key);
            message += "' debe estar entre ";
            message += FormatGeneral(row.min);
            message += " y ";
            message += FormatGeneral(row.max);
            return false;
        }
        // Stored, not added: reading the same key again replaces the value.
        stats[row.stat] = static_cast<float>(value.number);
        return true;
    }
    // No row matched. An unknown key is an error, so a misspelt stat is reported rather than
    // ignored.
    message.assign(key);
    message += "' no existe";
    return false;
}

}  // namespace game
