/*
 * Checks what one simulation step of movement gives: walking counts, footsteps, trots, landings,
 * jumps and the surface stepped on. TakeFootfalls reads an input and carries walking credit,
 * stride and distance over in a FootfallState, so the tests call it many times on one state and
 * add up the results. FootstepSurface is checked by itself, block by block.
 */
#include "session/state/step/footfalls.h"

#include <gtest/gtest.h>

#include "world/block_ids.h"

namespace {

// TakeFootfalls is given no time, so the distances below hold only if each call covers a sixtieth
// of a second.
constexpr int kStepsPerSecond = 60;

// An input that earns both walking counts and footsteps; tests change fields of it to break a
// condition or add a sound.
FootfallInput Walking(float speed)
{
    FootfallInput input;
    input.onGround = true;
    input.horizontalSpeed = speed;
    input.blockUnderFeet = blocks::kGrass;
    return input;
}

// Steps at a steady speed; the walking counts and footsteps they gave.
struct Walked {
    std::uint64_t counts = 0;
    int footsteps = 0;
};

// The state is taken by reference, so a second call goes on from the credit and stride left by the
// first.
Walked Walk(FootfallState& state, const FootfallInput& input, int steps)
{
    Walked walked;
    for (int i = 0; i < steps; ++i) {
        const Footfalls out = TakeFootfalls(state, input);
        walked.counts += out.walkCounts;
        walked.footsteps += out.footstep ? 1 : 0;
    }
    return walked;
}

TEST(Footfalls, WalkingTwentyFiveBlocksCountsTwiceTenAndKeepsFive)
{
    FootfallState state;
    // 5 blocks a second for 5 s: 25 blocks.
    const Walked walked = Walk(state, Walking(5.0f), 5 * kStepsPerSecond);
    // 300 steps of 5/60 make 25 blocks. Credit is paid out in whole tens, so 20 are counted and 5
    // stay.
    EXPECT_EQ(walked.counts, 20u);
    EXPECT_NEAR(state.walkCredit, 5.0f, 0.01f);
    // The kept 5 and 6 more make the next ten, with 1 kept.
    EXPECT_EQ(Walk(state, Walking(5.0f), kStepsPerSecond * 6 / 5).counts, 10u);
    // 72 steps cover the 6 blocks. Multiplying by 6 before dividing by 5 matters, as 6 / 5 alone
    // is 1 in integers.
    EXPECT_NEAR(state.walkCredit, 1.0f, 0.01f);
}

TEST(Footfalls, OnlyWalkingOnOnesOwnFeetCounts)
{
    struct Case {
        const char* name;
        FootfallInput input;
    };
    FootfallInput riding = Walking(5.0f);
    riding.riding = true;
    FootfallInput dead = Walking(5.0f);
    dead.dead = true;
    // The speed limit is exclusive: 40 earns nothing, while 39 further down still counts.
    FootfallInput flung = Walking(40.0f);
    FootfallInput flying = Walking(5.0f);
    flying.flying = true;
    FootfallInput falling = Walking(5.0f);
    falling.onGround = false;
    const Case cases[] = {
        {"riding", riding}, {"dead", dead}, {"at 40 blocks a second", flung}, {"flying", flying}, {"in the air", falling},
    };
    for (const Case& c : cases) {
        FootfallState state;
        EXPECT_EQ(Walk(state, c.input, 10 * kStepsPerSecond).counts, 0u) << c.name;
        // Refused movement may not be saved up either, or it would be paid out once normal walking
        // resumes.
        EXPECT_FLOAT_EQ(state.walkCredit, 0.0f) << c.name;
        EXPECT_EQ(state.walkedMetres, 0.0) << c.name << ": the pedometer does not move";
    }
    FootfallState state;
    // 39 blocks pay out three tens, and the other 9 stay as credit.
    EXPECT_EQ(Walk(state, Walking(39.0f), kStepsPerSecond).counts, 30u) << "just below 40 still walks";
    EXPECT_NEAR(state.walkedMetres, 39.0, 0.01) << "the pedometer reads what was walked";
}

TEST(Footfalls, AFootstepAtEveryStrideAndNoneOffTheGround)
{
    // 7.2 blocks in a second: four strides of 1.7 walking, three of 2.3 sprinting.
    FootfallState walking;
    // Four strides use 6.8 of the 7.2 blocks and a fifth would need 8.5. Sprinting, three use 6.9
    // and a fourth would need 9.2.
    EXPECT_EQ(Walk(walking, Walking(7.2f), kStepsPerSecond).footsteps, 4);
    FootfallInput sprint = Walking(7.2f);
    sprint.sprinting = true;
    FootfallState sprinting;
    EXPECT_EQ(Walk(sprinting, sprint, kStepsPerSecond).footsteps, 3);

    // Leaving the ground forgets the stride begun.
    FootfallState jumping;
    Walk(jumping, Walking(6.0f), 15);  // 1.5 of a stride
    FootfallInput air = Walking(6.0f);
    air.onGround = false;
    // A single step in the air is enough to clear the stride.
    TakeFootfalls(jumping, air);
    EXPECT_FLOAT_EQ(jumping.strideDistance, 0.0f);
    // 16 steps cover 1.6 blocks, short of 1.7. Had the earlier 1.5 been kept, the sum of 3.1 would
    // give a footstep.
    EXPECT_EQ(Walk(jumping, Walking(6.0f), 16).footsteps, 0) << "a whole stride is walked again first";
}

TEST(Footfalls, TheStepsLoudnessSurfaceAndTheMountsTrot)
{
    FootfallState state;
    FootfallInput stone = Walking(6.0f);
    stone.blockUnderFeet = blocks::kCobblestone;
    stone.sprinting = true;
    // Ends up holding the result of the step in which the foot came down. The loop has no limit of
    // its own, so the input must be one that does give footsteps.
    Footfalls out;
    while (!out.footstep) out = TakeFootfalls(state, stone);
    EXPECT_FALSE(out.trot);
    EXPECT_EQ(out.surface, kSurfaceStone);
    EXPECT_FLOAT_EQ(out.stepVolume, 0.9f);

    struct Case {
        const char* name;
        float speed;
        float pitch;
    };
    // The quicker pitch starts strictly above 7, so 7.0 itself keeps 1.0.
    const Case trots[] = {{"walking pace", 7.0f, 1.0f}, {"above 7", 7.5f, 1.15f}};
    for (const Case& c : trots) {
        FootfallState mounted;
        FootfallInput pet = Walking(c.speed);
        pet.onPet = true;
        // Riding stops the walking counts, yet the mount's steps are still heard, marked as a
        // trot.
        pet.riding = true;
        Footfalls trot;
        while (!trot.footstep) trot = TakeFootfalls(mounted, pet);
        EXPECT_TRUE(trot.trot) << c.name;
        EXPECT_FLOAT_EQ(trot.trotPitch, c.pitch) << c.name;
        EXPECT_FLOAT_EQ(trot.stepVolume, 0.75f) << c.name;
    }
}

TEST(Footfalls, ALandingIsHeardAbove4Point5AndFullFrom14)
{
    struct Case {
        float impact;
        float volume;
    };
    // Volume is the impact over 14, held at 1, and 0 up to and including 4.5. It therefore starts
    // with a jump: 4.51 already gives about 0.32.
    const Case cases[] = {{0.0f, 0.0f}, {4.5f, 0.0f}, {4.51f, 4.51f / 14.0f}, {7.0f, 0.5f}, {14.0f, 1.0f}, {30.0f, 1.0f}};
    for (const Case& c : cases) {
        FootfallState state;
        FootfallInput input = Walking(0.0f);
        input.impactSpeed = c.impact;
        EXPECT_NEAR(TakeFootfalls(state, input).landVolume, c.volume, 1e-5f) << c.impact;
    }
    FootfallState state;
    FootfallInput jump = Walking(0.0f);
    jump.jumped = true;
    EXPECT_TRUE(TakeFootfalls(state, jump).jump);
    // The jump belongs to the step whose input has it; the same state reports none on the next
    // call.
    EXPECT_FALSE(TakeFootfalls(state, Walking(0.0f)).jump);
}

TEST(Footfalls, TheSurfaceOfEachBlock)
{
    struct Case {
        BlockId block;
        std::uint8_t surface;
    };
    // Grass is also the answer for dirt and even for air, coral counts as stone, and glass sounds
    // like metal.
    const Case cases[] = {
        {blocks::kStone, kSurfaceStone},      {blocks::kDarkStone, kSurfaceStone},  {blocks::kCobblestone, kSurfaceStone},
        {blocks::kMossyStone, kSurfaceStone}, {blocks::kPebbles, kSurfaceStone},    {blocks::kGravel, kSurfaceStone},
        {blocks::kSandstone, kSurfaceStone},  {blocks::kCoalOre, kSurfaceStone},    {blocks::kIronOre, kSurfaceStone},
        {blocks::kPyrite, kSurfaceStone},     {blocks::kAlphaStone, kSurfaceStone}, {blocks::kCoralPink, kSurfaceStone},
        {blocks::kBubbleCoral, kSurfaceStone}, {blocks::kWood, kSurfaceWood},       {blocks::kPlanks, kSurfaceWood},
        {blocks::kBirchWood, kSurfaceWood},   {blocks::kPineWood, kSurfaceWood},    {blocks::kAcaciaWood, kSurfaceWood},
        {blocks::kJungleWood, kSurfaceWood},  {blocks::kFence, kSurfaceWood},       {blocks::kWater, kSurfaceWater},
        {blocks::kSand, kSurfaceSand},        {blocks::kSnow, kSurfaceSnow},        {blocks::kGlass, kSurfaceMetal},
        {blocks::kCrystal, kSurfaceMetal},    {blocks::kSeaLantern, kSurfaceMetal}, {blocks::kGrass, kSurfaceGrass},
        {blocks::kDirt, kSurfaceGrass},       {blocks::kAir, kSurfaceGrass},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FootstepSurface(c.block), c.surface) << static_cast<int>(c.block);
}

}  // namespace
