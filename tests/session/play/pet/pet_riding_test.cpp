/*
 * Checks how a mount changes its rider's movement and whether the rider fits above the saddle.
 * MountMotionFor turns pet, species, rules and rider into factors for speed, jump, fall and saddle
 * height; NoRoomToRide tests such a motion against the world, and CanMountHere answers the same
 * question before the ride begins. Level growth links them: it raises the saddle, and a higher
 * saddle needs a higher roof. MountLoadMessage reports the overload that MountMotionFor finds.
 */
#include "session/play/pet/pet_riding.h"

#include <gtest/gtest.h>

#include "rules/combat_rules.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kFloor = 70;

// The two species traits that the cases vary. The default is a walking mount 0.8 wide, narrow
// enough for a big rider to overload it.
struct Mount {
    game::MovementType movement = game::MovementType::kGround;
    float width = 0.8f;
};

// A ridden pet of one species with a saddle of speed 2, jump 1.5 and seat 1.2.
struct RiddenPet {
    // The species stays beside the pet because MountMotionFor takes both; tests change species[0]
    // after the spawn and expect the change to count.
    std::vector<game::CreatureSpecies> species;
    creatures::Pet pet;

    explicit RiddenPet(const Mount& mount, std::int32_t level = 1)
    {
        species.emplace_back();
        game::CreatureSpecies& s = species.back();
        game::InitCreatureSpecies(s);
        s.id = "mount";
        s.tame.present = true;
        s.tame.mount = true;
        s.tame.speed = 2.0f;
        s.tame.jump = 1.5f;
        s.tame.seat = 1.2f;
        s.movementType = mount.movement;
        s.width = mount.width;
        creatures::PetSave save;
        save.speciesId = "mount";
        save.level = level;
        // EXPECT_TRUE is used because a constructor cannot hold an ASSERT, which returns from the
        // function.
        EXPECT_TRUE(creatures::SpawnPetFromSave(pet, save, species, game::CombatRules{}, Vector3{}, 0.0f));
        pet.riding = true;
    }
};

TEST(PetRiding, TheMountShapesTheRidersStep)
{
    const game::PetRules rules;
    struct Case {
        const char* what;
        Mount mount;
        std::uint8_t riderSize;
        bool swimming;
        bool crouch;
        float speed;
        float jump;
        bool flying;
        float fall;
        std::int32_t overload;
    };
    // The saddle's 2.0 and 1.5 apply unless something cuts them. A water mount on land uses the
    // rule's land speed and a plain jump of 1.0. Each overload step takes 15 %: a rider of size 2
    // on a width of 0.8 is two steps over, giving 2.0 × 0.7 = 1.4, and on a width of 1.5 one step
    // over, giving 1.7.
    const Case cases[] = {
        {"walking mount", {}, 0, false, false, 2.0f, 1.5f, false, 0.0f, 0},
        {"water mount on land", {game::MovementType::kWater}, 0, false, false, rules.waterMountLandSpeed, 1.0f, false,
         0.0f, 0},
        {"water mount swimming", {game::MovementType::kWater}, 0, true, false, 2.0f, 1.5f, false, 0.0f, 0},
        {"flying mount sinks slowly", {game::MovementType::kAir}, 0, false, false, 2.0f, 1.5f, true, rules.mountFall, 0},
        {"flying mount dives crouched", {game::MovementType::kAir}, 0, false, true, 2.0f, 1.5f, true,
         rules.mountDiveFall, 0},
        {"huge rider on a small mount", {}, 2, false, false, 2.0f * 0.7f, 1.5f * 0.7f, false, 0.0f, 2},
        {"huge rider on a large mount", {game::MovementType::kGround, 1.5f}, 2, false, false, 2.0f * 0.85f,
         1.5f * 0.85f, false, 0.0f, 1},
        {"large rider on a huge mount", {game::MovementType::kGround, 2.0f}, 1, false, false, 2.0f, 1.5f, false, 0.0f,
         0},
    };
    for (const Case& c : cases) {
        RiddenPet ridden(c.mount);
        // No case expects -1, so a call that leaves overload unwritten fails.
        std::int32_t overload = -1;
        const MountMotion motion = MountMotionFor(ridden.pet, &ridden.species[0], rules, c.riderSize, c.swimming,
                                                  c.crouch, overload);
        EXPECT_TRUE(motion.mounted) << c.what;
        EXPECT_FLOAT_EQ(motion.speedFactor, c.speed) << c.what;
        EXPECT_FLOAT_EQ(motion.jumpFactor, c.jump) << c.what;
        EXPECT_EQ(motion.flying, c.flying) << c.what;
        // The water flag follows the species and not the swimming input, so it is also set on
        // land.
        EXPECT_EQ(motion.water, c.mount.movement == game::MovementType::kWater) << c.what;
        EXPECT_FLOAT_EQ(motion.flyFall, c.fall) << c.what;
        EXPECT_EQ(overload, c.overload) << c.what;
    }
}

TEST(PetRiding, TheSaddleGrowsWithTheLevelAndTheRidersRace)
{
    RiddenPet ridden({game::MovementType::kGround, 2.0f}, 100);
    ridden.pet.mountScale = 1.5f;
    std::int32_t overload = 0;
    const game::PetRules rules;
    const MountMotion motion = MountMotionFor(ridden.pet, &ridden.species[0], rules, 0, false, false, overload);
    // Level 100 is two lots of 50 levels, hence twice growthPer50.
    const float growth = 1.0f + 2.0f * rules.growthPer50;
    EXPECT_FLOAT_EQ(motion.heightBonus, 1.2f * growth * 1.5f);
    // Growth widens the mount and 0.8 of that width counts, up to a cap of 2.4. Here 2.0 × 0.8 is
    // 1.6, so the cap is reached once growth is 1.5.
    EXPECT_FLOAT_EQ(motion.leastWidth, std::min(2.4f, 2.0f * growth * 0.8f));

    // Two conditions make a rider mounted, the riding flag and a species that can be ridden; each
    // is switched off by itself.
    ridden.pet.riding = false;
    EXPECT_FALSE(MountMotionFor(ridden.pet, &ridden.species[0], rules, 0, false, false, overload).mounted);
    ridden.pet.riding = true;
    ridden.species[0].tame.mount = false;
    EXPECT_FALSE(MountMotionFor(ridden.pet, &ridden.species[0], rules, 0, false, false, overload).mounted);
}

TEST(PetRiding, AnOverloadIsToldOnceWhenItChanges)
{
    // The caller keeps the last load told and the function updates it. A return to 0 is stored
    // too, so that a later overload counts as a change again.
    std::int32_t last = 0;
    EXPECT_EQ(MountLoadMessage(0, last), "");
    EXPECT_EQ(MountLoadMessage(1, last), "Tu montura va cargada: un 15 % más lenta (tu forma es grande para ella)");
    EXPECT_EQ(MountLoadMessage(1, last), "");
    EXPECT_EQ(MountLoadMessage(2, last), "Tu montura va cargada: un 30 % más lenta (tu forma es grande para ella)");
    EXPECT_EQ(MountLoadMessage(0, last), "");
    EXPECT_EQ(last, 0);
    EXPECT_NE(MountLoadMessage(2, last), "");
}

TEST(PetRiding, TheRiderOnTheSaddleNeedsRoomUnderTheRoof)
{
    World world;
    // A stone floor with a roof three blocks above it over x < 8; open sky beyond.
    world_testing::AddColumn(world, 0, 0, [](std::int32_t x, std::int32_t y, std::int32_t) {
        // The conditional applies to the whole test before it, so floor and roof are both stone.
        // The floor's top is at 71 and the roof's underside at 74.
        return y <= kFloor || (x < 8 && y == kFloor + 4) ? blocks::kStone : blocks::kAir;
    });
    PhysicsBody rider;
    MountMotion tall;
    tall.mounted = true;
    // Three blocks are clear under the roof, so a saddle of 1.5 leaves the rider 1.5, too little,
    // while one of 0.5 leaves 2.5, which is enough.
    tall.heightBonus = 1.5f;
    EXPECT_TRUE(NoRoomToRide(rider, tall, {4.5f, kFloor + 1.0f, 4.5f}, world));
    EXPECT_FALSE(NoRoomToRide(rider, tall, {12.5f, kFloor + 1.0f, 4.5f}, world));
    MountMotion low = tall;
    low.heightBonus = 0.5f;
    EXPECT_FALSE(NoRoomToRide(rider, low, {4.5f, kFloor + 1.0f, 4.5f}, world));
}

// Mounting is tested where the rider stands, with the saddle raised by the pet's growth:
// a pet grown at level 100 no longer takes its rider under a roof it fitted under at level 1.
TEST(PetRiding, MountingNeedsRoomForTheRiderOnTheGrownSaddle)
{
    World world;
    world_testing::AddColumn(world, 0, 0, [](std::int32_t x, std::int32_t y, std::int32_t) {
        return y <= kFloor || (x < 8 && y == kFloor + 4) ? blocks::kStone : blocks::kAir;
    });
    struct Case {
        const char* what;
        std::int32_t level;
        float x;
        bool fits;
    } const cases[] = {
        {"young pet under the roof", 1, 4.5f, true},
        {"grown pet under the roof", 100, 4.5f, false},
        {"grown pet in the open", 100, 12.5f, true},
    };
    for (const Case& c : cases) {
        RiddenPet ridden(Mount{}, c.level);
        ridden.species[0].tame.seat = 0.9f;
        ridden.pet.riding = false;  // not yet on it
        ridden.pet.level = c.level;
        // At level 100 this doubles the seat, 0.9 × (1 + 2 × 0.5) = 1.8, leaving 1.2 of the three
        // blocks for the rider. At level 1 the seat stays near 0.9 and the rider still fits.
        ridden.pet.growthPer50 = 0.5f;
        PhysicsBody rider;
        rider.position = {c.x, kFloor + 1.0f, 4.5f};
        EXPECT_EQ(CanMountHere(ridden.pet, &ridden.species[0], game::PetRules{}, RiderRace{}, false, rider, world),
                  c.fits)
            << c.what;
        // The check may try out a raised body but must leave the rider's own height alone, whether
        // or not it fits.
        EXPECT_EQ(rider.height, PhysicsBody{}.height) << c.what;
    }
}

}  // namespace
