// The lure search: the nearest awake creature tamed with the food in hand.
#include "models/definitions/creature_lure.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Body {
    std::int32_t species;
    Vector3 centre;
    bool oneOff = false;
};

// A creature world of a few bodies, answering in insertion order.
class FewCreatures : public game::HitTargets {
public:
    std::vector<std::pair<std::int32_t, Body>> bodies;

    std::int32_t GetSpeciesIndex(std::int32_t id) const override
    {
        const Body* body = Find(id);
        return body != nullptr ? body->species : -1;
    }
    bool GetEntityCentre(std::int32_t id, Vector3& centre) const override
    {
        const Body* body = Find(id);
        if (body != nullptr)
            centre = body->centre;
        return body != nullptr;
    }
    void CollectEntitiesInRadius(const Vector3&, float, std::vector<std::int32_t>& ids) const override
    {
        for (const auto& [id, body] : bodies)
            ids.push_back(id);
    }
    bool IsOneOff(std::int32_t id) const override
    {
        const Body* body = Find(id);
        return body != nullptr && body->oneOff;
    }

private:
    const Body* Find(std::int32_t id) const
    {
        for (const auto& [key, body] : bodies)
            if (key == id)
                return &body;
        return nullptr;
    }
};

std::vector<game::CreatureSpecies> Species()
{
    std::vector<game::CreatureSpecies> list(3);
    for (auto& species : list)
        game::InitCreatureSpecies(species);
    list[0].tame.present = true;
    list[0].tame.foodItem = 5;  // tamed with item 5
    list[1].tame.present = true;
    list[1].tame.foodItem = 6;  // another food
    return list;                // species 2 cannot be tamed
}

TEST(CreatureLure, EmptyCreatureWorldLuresNothing)
{
    const game::HitTargets empty;
    EXPECT_EQ(game::FindLurableCreature(empty, Species(), {0, 0, 0}, 5, 5.0f), -1);
}

TEST(CreatureLure, NearestOfTheFoodFirstOnTies)
{
    FewCreatures world;
    world.bodies = {
        {-4, {0, {1, 0, 0}}},                // a horde unit
        {1, {1, {0.5f, 0, 0}}},              // other food
        {2, {2, {0.5f, 0, 0}}},              // not tameable
        {3, {0, {0.5f, 0, 0}, true}},        // one-off
        {4, {0, {6, 0, 0}}},                 // out of the radius
        {7, {0, {0, 3, 0}}},
        {8, {0, {0, 0, 3}}},                 // as near as 7, found later
        {9, {0, {0, 0, 4}}},
    };
    EXPECT_EQ(game::FindLurableCreature(world, Species(), {0, 0, 0}, 5, 5.0f), 7);
    EXPECT_EQ(game::FindLurableCreature(world, Species(), {0, 0, 0}, 0xFFFF, 5.0f), -1);
    EXPECT_EQ(game::FindLurableCreature(world, Species(), {0, 0, 0}, 6, 5.0f), 1);
    EXPECT_EQ(game::FindLurableCreature(world, Species(), {0, 0, 0}, 5, 2.0f), -1);
}

}  // namespace
