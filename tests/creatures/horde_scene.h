// A small horde scene: flat stone ground (standing height 64) over 5 x 5 loaded columns
// around the origin, a table of plain species, and a horde system with one horde of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "creatures/hordes/horde_system.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"
#include "rules/combat_rules.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace creatures::horde_testing {

inline constexpr float kGround = 64.0f;
// Only the sections around the ground are loaded: y 32 to 95.
inline constexpr std::uint32_t kGroundSlots = (1u << 15) | (1u << 16);

inline void AddFlatGround(World& world, std::int32_t columns = 2)
{
    for (std::int32_t cx = -columns; cx <= columns; ++cx)
        for (std::int32_t cz = -columns; cz <= columns; ++cz)
            world_testing::AddColumn(
                world, cx, cz,
                [](std::int32_t y) { return y < 64 ? blocks::kStone : blocks::kAir; },
                kGroundSlots);
}

inline game::CreatureSpecies MakeSpecies(const std::string& id, float rangedRange = 0.0f, bool boss = false)
{
    game::CreatureSpecies kind;
    game::InitCreatureSpecies(kind);
    kind.id = id;
    kind.name = id;
    kind.width = 0.7f;
    kind.height = 1.8f;
    kind.speed = 3.0f;
    kind.stats = {40.0f, 0.0f, 6.0f, 0.0f, 1};
    if (rangedRange > 0.0f) {
        kind.rangedKind = game::RangedKind::kArrow;
        kind.rangedRange = rangedRange;
    }
    if (boss) {
        kind.boss.present = true;
        kind.boss.scale = 1.5f;
    }
    return kind;
}

// A system whose definition 0 draws from every species of the table with weight 1.
struct HordeScene {
    World world;
    std::vector<game::CreatureSpecies> species;
    game::CombatRules combat;
    HordeSystem hordes;
    std::vector<PlayerHitEvent> hits;
    std::vector<HordeShot> shots;

    explicit HordeScene(std::vector<game::CreatureSpecies> table = {MakeSpecies("grunt")}) : species(std::move(table))
    {
        AddFlatGround(world);
        HordeDefinition horde;
        horde.id = "test";
        horde.name = "test";
        for (std::size_t i = 0; i < species.size(); ++i)
            horde.units.push_back({species[i].id, static_cast<std::int32_t>(i), 1.0f, 1});
        hordes.definitions.push_back(horde);
    }

    std::int32_t Spawn(std::int32_t count, const Vector3& centre = {0.5f, kGround, 12.5f}, float radius = 6.0f,
                       std::int32_t group = 0, std::int32_t level = 1)
    {
        return hordes.SpawnHorde(world, species, &combat, centre, radius, {0.5f, kGround, 0.5f}, 0, level, count,
                                 group, 0);
    }

    void Tick(float dt, const Vector3& player = {0.5f, kGround, 0.5f})
    {
        hordes.Tick(dt, world, species, &combat, player, hits, shots);
    }

    // The living units in slot order.
    std::vector<HordeUnit*> Living()
    {
        std::vector<HordeUnit*> out;
        for (HordeUnit& unit : hordes.units)
            if (unit.gone == 0) out.push_back(&unit);
        return out;
    }
};

}  // namespace creatures::horde_testing
