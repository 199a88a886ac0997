/*
 * Runs UpdateKoboldConvoy in 0.1 s steps over a hand-built mine line and checks when two ridden
 * carts appear and when they go. MineSource hands out the plan of the line, and Mine holds the
 * world, vehicles, creatures and convoy state that successive updates share. A test calls Ride
 * first, since that sets the ridden cart's id, and then Update. Between updates it moves the cart
 * or clears the id by hand to stand in for the player's doings.
 */
#include "session/play/vehicles/kobold_convoys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/block_ids.h"
#include "world/column_source.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "worldgen/dungeon_plan.h"

namespace {

constexpr std::int32_t kY = 70;

// A generator that knows one mine plan: its line runs from (5, 70, 10) along +z for 20
// cells, the rail one block to -x of it.
class MineSource : public ColumnSource {
public:
    std::shared_ptr<DungeonPlan> plan = MakeDungeonPlan();

    MineSource()
    {
        // With dz and side both 1 the rail lies at x 4, so a cart on it is centred on x 4.5.
        // Twenty cells from z 10 end with cell 29.
        DungeonRail rail;
        rail.x = 5;
        rail.y = kY;
        rail.z = 10;
        rail.dz = 1;
        rail.count = 20;
        rail.side = 1;
        plan->rails.push_back(rail);
    }
    void GenerateColumn(std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>&) override {}
    TerrainSample SampleTerrain(std::int32_t, std::int32_t) override { return {}; }
    SpawnSearchShape SpawnShape() const override { return {}; }
    // The search position and radius are ignored: any query gets the same plan, so the convoy's
    // own checks must decide whether the cart is on the line.
    std::int32_t FindStructurePlansNear(std::int32_t, std::int32_t, std::int32_t,
                                        std::vector<std::shared_ptr<const DungeonPlan>>& out) override
    {
        out.push_back(plan);
        return 1;
    }
};

VehicleDefinition Minecart()
{
    VehicleDefinition cart;
    cart.id = "minecart";
    cart.isCart = true;
    cart.parts.emplace_back().name = "box";
    cart.seats = {Vector3(0.0f, 0.4f, 0.0f)};
    return cart;
}

// The wolf at index 0 pushes the kobolds to 1 and 2. A lookup that fell back to the first species
// would therefore fail the rider check.
std::vector<game::CreatureSpecies> Kobolds()
{
    std::vector<game::CreatureSpecies> species(3);
    species[0].id = "wolf";
    species[1].id = "kobolds_shooter";
    species[2].id = "kobolds_caster";
    return species;
}

struct Mine {
    World world;
    VehicleSystem vehicles;
    creatures::CreatureWorld creatures;
    std::vector<game::CreatureSpecies> species = Kobolds();
    KoboldConvoy convoy;
    std::int32_t ridden = 0;

    Mine()
    {
        world.generator = std::make_unique<MineSource>();
        world_testing::AddColumn(world, 0, 0, nullptr);
        // The rails go past both ends of the line's cells 10 to 29, so a cart starting at z 9.5,
        // before the line, still stands on track.
        for (std::int32_t z = 4; z <= 31; ++z) world_testing::PutBlock(world, 4, kY, z, blocks::kRail);
        vehicles.definitions = {Minecart()};
    }
    // Dereferences the lookup unchecked, so ridden must be the id of a standing cart; don't call
    // it once ridden is 0.
    VehicleInstance& Ridden() { return *FindVehicle(vehicles, ridden); }
    void Ride(float z, float speedZ)
    {
        // The yaw follows the sign of the speed: 0 faces +z, half a turn faces -z.
        ridden = SpawnVehicle(vehicles, 0, Vector3(4.5f, kY + 0.1f, z), speedZ > 0.0f ? 0.0f : 3.14159f, &world);
        ASSERT_NE(ridden, 0);
        Ridden().velocity = Vector3(0.0f, 0.0f, speedZ);
    }
    void Update(float seconds)
    {
        // No vehicle step runs here, so the velocity given in Ride serves as an input to the
        // convoy and isn't integrated by this loop.
        for (float t = 0.0f; t < seconds; t += 0.1f)
            UpdateKoboldConvoy(convoy, 0.1f, world, vehicles, creatures, species, ridden);
    }
};

TEST(KoboldConvoys, RidingOntoALineFromEitherEndBringsTwoRiddenCarts)
{
    // The expected places count from the centre of the first cell, 10.5: 2 and 4 along give 12.5
    // and 14.5. From the far end, 20 - 3 and 20 - 5 give 27.5 and 25.5.
    struct Case {
        float z;
        float speedZ;
        float firstZ;
        float secondZ;
    };
    // From the start the carts stand 2 and 4 along; from the far end at length - 3 and - 5.
    for (const Case& c : {Case{9.5f, 4.0f, 12.5f, 14.5f}, Case{28.5f, -4.0f, 27.5f, 25.5f}}) {
        Mine mine;
        mine.Ride(c.z, c.speedZ);
        mine.Update(0.3f);
        EXPECT_TRUE(mine.convoy.members.empty());  // the lines are searched every 0.5 s
        mine.Update(0.3f);
        ASSERT_EQ(mine.convoy.members.size(), 2u) << c.z;
        const float gaps[] = {0.6f, -3.0f};
        const float zs[] = {c.firstZ, c.secondZ};
        const std::uint32_t riders[] = {1, 2};
        for (std::size_t i = 0; i < 2; ++i) {
            const ConvoyMember& member = mine.convoy.members[i];
            const VehicleInstance* cart = FindVehicle(mine.vehicles, member.cartId);
            ASSERT_NE(cart, nullptr);
            EXPECT_TRUE(cart->scripted);
            EXPECT_EQ(cart->leader, mine.ridden);
            EXPECT_FLOAT_EQ(cart->followGap, gaps[i]);
            EXPECT_FLOAT_EQ(cart->position.x, 4.5f);  // on the rail, one across from the line
            EXPECT_FLOAT_EQ(cart->position.z, zs[i]) << c.z;
            EXPECT_GT(std::cos(cart->yaw) * c.speedZ, 0.0f);  // facing the way the player rides
            const creatures::Creature* rider = mine.creatures.FindCreatureById(member.riderId);
            ASSERT_NE(rider, nullptr);
            EXPECT_EQ(rider->speciesIndex, riders[i]);
            const Vector3 seat = SeatPosition(mine.vehicles, member.cartId, 0).position;
            EXPECT_FLOAT_EQ(rider->position.x, seat.x);
            EXPECT_FLOAT_EQ(rider->position.y, seat.y);
            EXPECT_FLOAT_EQ(rider->position.z, seat.z);
        }
    }
}

TEST(KoboldConvoys, LeavingTheLineOrTheCartSendsTheConvoyAway)
{
    for (const bool leaveTheCart : {false, true}) {
        Mine mine;
        mine.Ride(9.5f, 4.0f);
        mine.Update(0.6f);
        ASSERT_EQ(mine.convoy.members.size(), 2u);
        // Copied because the convoy clears its own list on leaving, and the ids are needed
        // afterwards to show that carts and riders are gone too.
        const std::vector<ConvoyMember> members = mine.convoy.members;
        // Along the line, within its bounds, the convoy stays.
        mine.Ridden().position.z = 20.5f;
        mine.Update(0.2f);
        ASSERT_EQ(mine.convoy.members.size(), 2u);
        // Either no cart is ridden, or the cart stands at z 37, which is 6.5 past the line's end
        // at 30.5.
        if (leaveTheCart) mine.ridden = 0;
        else mine.Ridden().position.z = 10.5f + 20.0f + 6.5f;
        mine.Update(0.1f);
        EXPECT_TRUE(mine.convoy.members.empty()) << leaveTheCart;
        for (const ConvoyMember& member : members) {
            EXPECT_EQ(FindVehicle(mine.vehicles, member.cartId), nullptr);
            EXPECT_EQ(mine.creatures.FindCreatureById(member.riderId), nullptr);
        }
    }
}

TEST(KoboldConvoys, ACartRollingSlowlyOrAcrossTheLineBringsNoConvoy)
{
    struct Case {
        float speedZ;
        bool withMinecart;
    };
    // The first cart is too slow, the second rolls away from the line towards -z, and the third
    // has speed and direction right but no "minecart" definition to build a convoy from.
    for (const Case& c : {Case{0.5f, true}, Case{-4.0f, true}, Case{4.0f, false}}) {
        Mine mine;
        mine.Ride(9.5f, c.speedZ);
        // Renamed after Ride, which spawns by index 0, so the player's cart exists before the id
        // changes.
        if (!c.withMinecart) mine.vehicles.definitions[0].id = "ore_cart";
        mine.Update(1.0f);
        EXPECT_TRUE(mine.convoy.members.empty()) << c.speedZ;
        EXPECT_EQ(mine.vehicles.instances.size(), 1u);
    }
}

}  // namespace
