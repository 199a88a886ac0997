// The game's own hordes against its dungeons: every dungeon's and colossal structure's faction
// names a horde that loads, and the troops that only dungeons bring keep to them, each armed and
// able to join from the start of its dungeon's levels.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"
#include "core/json_value.h"
#include "creatures/hordes/horde_definitions.h"
#include "models/definitions/creature_folder.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "support/joined_lines.h"
#include "support/shipped_item_registry.h"
#include "support/temp_folder.h"

namespace creatures {
namespace {

std::string DataPath(std::string_view rel) { return (testing_support::SourceFolder() / "mods" / std::string(rel)).string(); }

struct ShippedHordes {
    ModelLibrary library;
    std::vector<game::CreatureSpecies> species;
    std::vector<HordeDefinition> hordes;
    std::vector<std::string> problems;

    ShippedHordes()
    {
        library.modelsFolder = DataPath("models");
        for (const char* folder : {"mobs", "factions"})
            game::LoadCreatureFolder(species, DataPath(folder), library, problems, &ShippedItemRegistry());
        LoadHordeDefinitions(DataPath("horde/hordes"), species, hordes, problems);
    }

    const HordeDefinition* Find(std::string_view id) const
    {
        for (const HordeDefinition& horde : hordes)
            if (horde.id == id) return &horde;
        return nullptr;
    }
};

const ShippedHordes& Shipped()
{
    static const ShippedHordes shipped;
    return shipped;
}

// The "faction" of every dungeon and colossal-structure file, with the lowest "level" it is found
// at: the rooms of both send that horde.
std::vector<std::pair<std::string, std::int32_t>> DungeonFactions()
{
    std::vector<std::pair<std::string, std::int32_t>> out;
    for (const char* folder : {"dungeons", "dungeons/colosales"}) {
        for (const std::string& path : ListFiles(DataPath(folder), "*.json")) {
            std::string text;
            data::JsonValue root;
            data::JsonError error;
            EXPECT_TRUE(ReadTextFile(path, text, 1u << 20) && data::ParseJson(text, root, error)) << path;
            const std::int32_t level = static_cast<std::int32_t>(root.GetNumber("level", 1));
            out.emplace_back(std::string(root.GetString("faction", "")), level);
        }
    }
    return out;
}

TEST(ShippedRoomHordes, EveryDungeonsFactionIsAHordeThatLoads)
{
    const ShippedHordes& s = Shipped();
    EXPECT_TRUE(s.problems.empty()) << testing_support::JoinedLines(s.problems);
    const auto factions = DungeonFactions();
    ASSERT_GE(factions.size(), 10u);
    for (const auto& [faction, level] : factions) {
        const HordeDefinition* horde = s.Find(faction);
        ASSERT_NE(horde, nullptr) << faction;
        // At its dungeon's level the horde has someone to send.
        bool eligible = false;
        for (const HordeTroop& troop : horde->units) eligible |= troop.speciesIndex >= 0 && troop.fromLevel <= level;
        EXPECT_TRUE(eligible) << faction << " at " << level;
    }
}

TEST(ShippedRoomHordes, DungeonTroopsStayInTheirDungeonsArmedAndOfTheirFaction)
{
    const ShippedHordes& s = Shipped();
    for (const std::string_view id : {"goblins", "cultists", "lizardfolk"}) {
        const HordeDefinition* horde = s.Find(id);
        ASSERT_NE(horde, nullptr) << id;
        std::set<game::FactionRole> roles;
        for (const HordeTroop& troop : horde->units) {
            ASSERT_GE(troop.speciesIndex, 0) << troop.mob;
            const game::CreatureSpecies& member = s.species[static_cast<std::size_t>(troop.speciesIndex)];
            EXPECT_EQ(member.factionId, id) << troop.mob;
            EXPECT_EQ(member.spawnCount, 0) << troop.mob << " would roam the surface";
            EXPECT_NE(member.rightHand.model, kNoModel) << troop.mob;
            EXPECT_EQ(member.temper, game::Temper::kHostile) << troop.mob;
            roles.insert(member.factionRole);
        }
        // Someone to close in and someone to shoot from the back.
        EXPECT_TRUE(roles.count(game::FactionRole::kWarrior) == 1) << id;
        EXPECT_TRUE(roles.count(game::FactionRole::kShooter) + roles.count(game::FactionRole::kCaster) >= 1) << id;
    }
}

}  // namespace
}  // namespace creatures
