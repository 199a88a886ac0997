// Boss attack names by id: the ends of the table, the boss's own states, a repeated name,
// accented text kept byte for byte, and ids past the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "bosses/state/boss_attack_names.h"

namespace {

TEST(BossAttackNames, NamesByIdAndPastTheTable)
{
    struct Row {
        std::uint8_t id;
        std::string_view name;
    };
    const Row rows[] = {
        {0, "-"},
        {1, "zarpazo"},
        {6, "aturdida"},
        {35, "en tierra"},
        {62, "embestida"},  // the same name as 3
        {84, "\xc3\xa1" "cido desde lo alto"},
        {115, "N\xc3\xba" "cleo Rojo"},
        {164, "furia divina"},
        {165, "furia divina"},  // no name of its own
        {255, "furia divina"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(game::BossAttackDisplayName(row.id), row.name) << int(row.id);
    }
}

// A table one entry short or shifted would leave an id without its text.
TEST(BossAttackNames, EveryAttackIdHasItsOwnText)
{
    for (int id = 1; id <= 164; ++id) {
        const std::string_view name = game::BossAttackDisplayName(static_cast<std::uint8_t>(id));
        EXPECT_FALSE(name.empty()) << id;
        EXPECT_NE(name, "-") << id;
    }
    EXPECT_EQ(game::BossAttackDisplayName(163), "teje el vac\xc3\xad" "o");
}

}  // namespace
