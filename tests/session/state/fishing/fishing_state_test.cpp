/*
 * Plays the fishing state machine frame by frame: charge, flight, wait, bite, fight, and back to
 * idle when the cast ends. FishingRig keeps the state between frames, feeds the key states and a
 * small block world into StepFishing, and gathers each frame's messages, splashes, bait and
 * experience. The helpers TapAndFly and WaitForBite bring a test to the stage it wants to check.
 * The order matters: a bite needs a settled float, and a fight needs the use key during the bite.
 */
#include "session/state/fishing/fishing_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/item_definition.h"

namespace {

// A fixed step of 60 frames a second, so the frame counts in the loops translate directly into
// seconds.
constexpr float kDt = 1.0f / 60.0f;
constexpr std::int32_t kWaterTop = 62;  // a pond 3 deep in front of the player (z 2 and up)

// A flat stone shore at y 62 behind z 2 and a pond beyond it; air above.
BlockId PondBlock(std::int32_t /*x*/, std::int32_t y, std::int32_t z)
{
    // Air is tested first, so the water rule below needs a lower bound only.
    if (y > kWaterTop)
        return blocks::kAir;
    // Covers y 60, 61 and 62, the three cells behind the depth of 3 expected after landing.
    if (z >= 2 && y >= kWaterTop - 2)
        return blocks::kWater;
    return blocks::kStone;
}

// Registers one rod, one bait and one fish, places the player before the pond, and remembers what
// happened over many frames. Tests change the frame or the place before they step.
struct FishingRig {
    game::ItemRegistry items;
    game::FishingSet set;
    game::Inventory inventory;
    FishingState fishing;
    FishingFrame frame;
    FishingPlace place;
    std::uint16_t rod = game::kNoItem;
    std::uint16_t worm = game::kNoItem;
    std::uint16_t trout = game::kNoItem;
    std::vector<std::string> messages;
    std::uint16_t baitTaken = game::kNoItem;
    std::uint64_t xp = 0;
    std::vector<FishingSplash> splashes;

    FishingRig()
    {
        std::string error;
        game::ItemDefinition rodDef;
        rodDef.id = "fishing_rod";
        rodDef.name = "Caña";
        rodDef.tension = 100.0f;
        rod = items.Register(rodDef, error);
        game::ItemDefinition wormDef;
        wormDef.id = "worm";
        wormDef.name = "Gusano";
        wormDef.baitBite = 0.5f;
        worm = items.Register(wormDef, error);
        game::ItemDefinition troutDef;
        troutDef.id = "trout";
        troutDef.name = "Trucha";
        trout = items.Register(troutDef, error);
        game::FishDefinition fish;
        fish.id = "trout";
        fish.item = trout;
        fish.zone = 1;
        set.fish.push_back(fish);
        // Without junk or treasure, the trout is the one thing that can be caught.
        set.rules.junkChance = 0.0f;
        set.rules.treasureChance = 0.0f;
        // The bait lies in the inventory and not in the hand, so a cast has to find it there.
        inventory.slots[5].item = worm;
        inventory.slots[5].count = 3;
        // A fixed seed makes the waits and the fish's movements the same on every run.
        fishing.random = 0x1234567u;
        frame.heldItem = rod;
        // The player stands on the shore at z 0.5 and looks along positive z, so even the shortest
        // cast reaches the water that starts at z 2.
        frame.player = Vector3{10.5f, 63.0f, 0.5f};
        frame.lineStart = Vector3{10.5f, 64.6f, 1.3f};
        frame.view = Vector3{0.0f, 0.0f, 1.0f};
        frame.dt = kDt;
        place.block = PondBlock;
        place.biomes = [](std::int32_t, std::int32_t, std::string& a, std::string& b) {
            a = "plains";
            b = "river";
        };
    }

    // Advances the session time and makes one step with the given keys. The outcome is new each
    // frame, so its content is appended here: a message or splash from an earlier frame would
    // otherwise be lost.
    void Frame(bool attack, bool use)
    {
        frame.attackHeld = attack;
        frame.useHeld = use;
        frame.sessionTime += kDt;
        FishingOutcome out;
        StepFishing(fishing, frame, place, FishingBook{set, items, inventory}, out);
        messages.insert(messages.end(), out.messages.begin(), out.messages.end());
        // Most frames take no bait, and copying those too would wipe out the one that did. The rig
        // only notes the item and leaves the inventory count alone.
        if (out.takeBait != game::kNoItem)
            baitTaken = out.takeBait;
        xp += out.xp;
        splashes.insert(splashes.end(), out.splashes.begin(), out.splashes.end());
    }

    // Taps the attack key and lets the float fly until it settles or falls back to idle.
    void TapAndFly()
    {
        // The press starts the charge and the release casts, so it takes two frames with different
        // key states.
        Frame(true, false);
        Frame(false, false);
        // At most 240 frames, or four seconds, so a float that fails to settle makes the test fail
        // and not hang.
        for (int i = 0; i < 240 && fishing.state == kFishingFlying; ++i) Frame(false, false);
    }

    void WaitForBite()
    {
        // Gives up after 3600 frames, a minute of play. A caller that needs the bite must still
        // check the state.
        for (int i = 0; i < 60 * 60 && fishing.state == kFishingWaiting; ++i) Frame(false, false);
    }

    // Compares the whole message, so a change in wording fails the tests that look for it.
    bool Said(const std::string& text) const
    {
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    }
};

TEST(Fishing, TapCastsAtTheShortestDistanceAndLandsInWater)
{
    FishingRig rig;
    rig.Frame(true, false);
    ASSERT_EQ(rig.fishing.state, kFishingCharging);
    rig.Frame(false, false);
    ASSERT_EQ(rig.fishing.state, kFishingFlying);
    // A tap leaves no time to charge, so the speed is the minimum cast. The view is level, so the
    // forward part lies wholly along z and the rise is the plain 5.
    EXPECT_FLOAT_EQ(rig.fishing.floatVel.z, rig.set.rules.castMin * 0.9f);
    EXPECT_FLOAT_EQ(rig.fishing.floatVel.y, 5.0f);
    for (int i = 0; i < 240 && rig.fishing.state == kFishingFlying; ++i) rig.Frame(false, false);
    ASSERT_EQ(rig.fishing.state, kFishingWaiting);
    // The float rests at 62.9, slightly above the water's surface at 62.84.
    EXPECT_FLOAT_EQ(rig.fishing.floatPos.y, kWaterTop + 0.9f);
    EXPECT_EQ(rig.fishing.context.depth, 3);
    EXPECT_EQ(rig.fishing.context.bait, rig.worm);
    EXPECT_TRUE(rig.Said("Cebo: Gusano"));
    EXPECT_GT(rig.fishing.timer, 0.0f);
}

TEST(Fishing, TheLandingAndTheBiteSplashOnTheLiquidsSurface)
{
    // Water stands 0.16 under its top cell's top; magma fills its cell.
    struct Case {
        BlockId liquid;
        bool lavaRod;
        float surface;
    };
    // For water the surface is 62 + 1 - 0.16 = 62.84, and for magma 63. The magma row needs a rod
    // that can fish there.
    for (const Case c : {Case{blocks::kWater, false, kWaterTop + 1.0f - 0.16f},
                         Case{blocks::kMagma, true, kWaterTop + 1.0f}}) {
        FishingRig rig;
        rig.place.block = [c](std::int32_t, std::int32_t y, std::int32_t z) {
            if (y > kWaterTop) return blocks::kAir;
            return z >= 2 && y >= kWaterTop - 2 ? c.liquid : blocks::kStone;
        };
        if (c.lavaRod) {
            // Copies the ordinary rod, so the new one keeps its tension and differs in its id and
            // the lava flag.
            game::ItemDefinition lavaRod = *rig.items.Get(rig.rod);
            lavaRod.id = "lava_rod";
            lavaRod.lava = true;
            std::string error;
            rig.frame.heldItem = rig.items.Register(lavaRod, error);
        }
        rig.TapAndFly();
        ASSERT_EQ(rig.fishing.state, kFishingWaiting) << int(c.liquid);
        // One splash comes from the landing, and the bite adds the second, so the order in the
        // list tells them apart.
        ASSERT_EQ(rig.splashes.size(), 1u);
        EXPECT_FLOAT_EQ(rig.splashes[0].surfaceY, c.surface);
        EXPECT_EQ(rig.splashes[0].onMagma, c.liquid == blocks::kMagma);
        EXPECT_EQ(rig.splashes[0].strength, 0.0f) << "the float settles with a small ring";
        rig.WaitForBite();
        ASSERT_EQ(rig.splashes.size(), 2u);
        EXPECT_FLOAT_EQ(rig.splashes[1].surfaceY, c.surface);
        EXPECT_EQ(rig.splashes[1].onMagma, c.liquid == blocks::kMagma);
        EXPECT_FALSE(rig.splashes[1].lava) << "the bite's burst is water-coloured";
        EXPECT_GT(rig.splashes[1].strength, 0.0f) << "the bite throws droplets";
    }
}

// The view points down by 0.9, yet the expected speed counts just 0.2 of it. Without that limit a
// steep look would outweigh the rise of 5.
TEST(Fishing, ThrowDownACliffKeepsTheRiseOfTheFloat)
{
    FishingRig rig;
    rig.frame.view = Vector3{0.0f, -0.9f, 0.43f};
    rig.Frame(true, false);
    rig.Frame(false, false);
    EXPECT_FLOAT_EQ(rig.fishing.floatVel.y, -0.2f * rig.set.rules.castMin * 0.9f + 5.0f);
}

TEST(Fishing, FloatOnStoneOrMagmaWithoutALavaRodEndsTheCast)
{
    // Magma counts as solid ground here because the rod in hand is the ordinary one.
    for (BlockId ground : {blocks::kStone, blocks::kMagma}) {
        FishingRig rig;
        rig.place.block = [ground](std::int32_t, std::int32_t y, std::int32_t) {
            return y > kWaterTop ? blocks::kAir : ground;
        };
        rig.TapAndFly();
        EXPECT_EQ(rig.fishing.state, kFishingIdle) << int(ground);
        EXPECT_TRUE(rig.Said("La boya tiene que caer en el agua")) << int(ground);
    }
}

TEST(Fishing, MissedBiteStartsANewWaitAndUsesNoBait)
{
    FishingRig rig;
    rig.TapAndFly();
    rig.WaitForBite();
    ASSERT_EQ(rig.fishing.state, kFishingBite);
    // Two seconds without the use key are enough for the bite to lapse.
    for (int i = 0; i < 120 && rig.fishing.state == kFishingBite; ++i) rig.Frame(false, false);
    EXPECT_EQ(rig.fishing.state, kFishingWaiting);
    EXPECT_GT(rig.fishing.timer, 0.0f);
    EXPECT_TRUE(rig.Said("Se ha escapado: hay que clavar con el clic derecho al picar"));
    // Bait is spent once a fish has been hooked, so a missed bite leaves it.
    EXPECT_EQ(rig.baitTaken, game::kNoItem);
}

TEST(Fishing, AttackWhileWaitingReelsInAndTheRodLeavingTheHandEndsSilently)
{
    FishingRig rig;
    rig.TapAndFly();
    ASSERT_EQ(rig.fishing.state, kFishingWaiting);
    rig.Frame(true, false);
    EXPECT_EQ(rig.fishing.state, kFishingIdle);
    // A frame with the key up, so that the next tap begins as a new press.
    rig.Frame(false, false);

    rig.TapAndFly();
    ASSERT_EQ(rig.fishing.state, kFishingWaiting);
    // Counted before the hand changes, because ending a cast this way must add no message.
    const std::size_t said = rig.messages.size();
    rig.frame.heldItem = rig.worm;
    rig.Frame(false, false);
    EXPECT_EQ(rig.fishing.state, kFishingIdle);
    EXPECT_EQ(rig.messages.size(), said);
}

TEST(Fishing, HoldingTheLineAtTheTopBreaksItAndUsesOneBait)
{
    FishingRig rig;
    rig.TapAndFly();
    rig.WaitForBite();
    ASSERT_EQ(rig.fishing.state, kFishingBite);
    rig.Frame(false, true);
    ASSERT_EQ(rig.fishing.state, kFishingFight);
    int frames = 0;
    // The use key is never released, which drives the bar to the top and keeps it there until the
    // line gives way.
    for (; frames < 60 * 20 && rig.fishing.state == kFishingFight; ++frames) rig.Frame(false, true);
    EXPECT_EQ(rig.fishing.state, kFishingIdle);
    EXPECT_TRUE(rig.Said("¡Se ha roto el sedal!"));
    // A lower bound: the line may not break before the bar has spent the rule's time at the top.
    EXPECT_GE(frames * kDt, rig.set.rules.snapSeconds);
    // The fight was lost, but the fish had been hooked, so the bait is gone and no experience is
    // given.
    EXPECT_EQ(rig.baitTaken, rig.worm);
    EXPECT_EQ(rig.xp, 0u);
}

TEST(Fishing, LandedZoneOneFishGivesItsExperience)
{
    FishingRig rig;
    rig.TapAndFly();
    rig.WaitForBite();
    // The use key during the bite hooks the fish and starts the fight.
    rig.Frame(false, true);
    ASSERT_EQ(rig.fishing.state, kFishingFight);
    // Follow the fish: hold while the bar is below it.
    for (int i = 0; i < 60 * 120 && rig.fishing.state == kFishingFight; ++i)
        rig.Frame(false, rig.fishing.fight.zonePos < rig.fishing.fight.fishPos);
    // The loop can also end at its limit of two minutes or with a lost fish, so the message is
    // what proves the catch.
    ASSERT_TRUE(rig.Said("¡Has pescado: Trucha!"));
    EXPECT_EQ(rig.xp, 4u);
    EXPECT_EQ(rig.baitTaken, rig.worm);
}

}  // namespace
