/*
 * Drives the character drawing with a fake device and a small rig of models, then reads back both
 * the recorded draws and the state kept per slot. A remote test fills a player slot, calls Frame
 * and inspects what was stored; tests of the local player call DrawCharacter with a frame of their
 * own. State in the rig carries over from one call to the next, and many tests depend on that: a
 * first good frame gives the later ones something to glide from or fall back to. Pets need an
 * appearance and a pet state set before the frame that draws them.
 */
#include "models/draw/character_drawing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "models/character_fixtures.h"
#include "models/draw/remote_pets.h"
#include "models/draw/remote_slots.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

using character_test::Looks;
using character_test::Player;
using character_test::Rig;

constexpr float kDt = 1.0f / 60.0f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Google Test builds a new fixture for each test, so smoothing, stored poses and seams do not leak
// between tests, only between the frames of one test.
class CharacterDrawing : public testing::Test {
protected:
    void Frame(float dt = kDt) { DrawCharacters(rig.assets, &rig.device, players, &world, rig.items, dt); }

    // Refers to the live record of the slot, so the same reference shows new values after the next
    // Frame.
    const DrawnCharacter& Drawn(std::size_t slot) const { return rig.assets.characters.remoteDrawn[slot]; }

    Rig rig;
    World world;
    std::array<RemotePlayerState, game::kRemoteSlotCount> players{};
};

TEST_F(CharacterDrawing, ASleepingPlayerLiesDownLowerAndLeavesNoGroundEffects)
{
    int effects = 0;
    // Replaces the ground effects by a counter. The lambda holds a reference to a local, so it may
    // only be called while this test runs.
    rig.assets.characters.seams.groundEffects = [&](ModelAssets&, std::int32_t, const Vector3&, const Vector3&, bool,
                                                    bool, bool) { ++effects; };
    players[3] = Player({5.0f, 70.0f, 5.0f}, remote_flags::kSleeping);
    players[4] = Player({9.0f, 70.0f, 5.0f});
    Frame();
    // The body is pitched back a quarter turn, and 69.4 is the sent height of 70 less 0.6. The
    // sent position itself is not changed.
    EXPECT_FLOAT_EQ(Drawn(3).pose.bodyPitch, -1.5708f);
    EXPECT_FLOAT_EQ(Drawn(3).position.y, 69.4f);
    EXPECT_EQ(Drawn(3).gear.sleeping, 1);
    EXPECT_FLOAT_EQ(Drawn(4).position.y, 70.0f);
    EXPECT_EQ(effects, 1);  // the one awake
    EXPECT_FALSE(rig.device.draws.empty());
}

TEST_F(CharacterDrawing, AnEmoteRunsWhileRepeatedAndANewSequenceRestartsIt)
{
    players[0] = Player({0, 70, 0});
    const RemoteEventState& events = rig.assets.characters.remoteEvents[0];
    struct Step {
        std::uint8_t emote, sequence;
        float clock;
    };
    // The clock starts at 0, grows by the 0.1 s of each frame while emote and sequence repeat, and
    // returns to 0 when the sequence goes from 1 to 2. Emote 0 sets it to -1, after which even the
    // unchanged sequence 2 starts anew.
    const Step steps[] = {{3, 1, 0.0f}, {3, 1, 0.1f}, {3, 1, 0.2f}, {3, 2, 0.0f}, {3, 2, 0.1f}, {0, 2, -1.0f},
                          {3, 2, 0.0f}};
    for (const Step& s : steps) {
        players[0].emote = s.emote;
        players[0].emoteSequence = s.sequence;
        Frame(0.1f);
        // The casts make the message print numbers; a uint8_t would be streamed as a character.
        EXPECT_NEAR(events.emote.seconds, s.clock, 1e-5f) << int(s.emote) << "/" << int(s.sequence);
    }
}

TEST_F(CharacterDrawing, ALongMoveSnapsAndAShortOneGlides)
{
    players[0] = Player({0, 70, 0});
    players[1] = Player({0, 70, 0});
    // The first frame fixes where both players start. Without it there would be no earlier
    // position to glide from.
    Frame();
    players[0].position = {9, 70, 0};
    players[1].position = {7, 70, 0};
    Frame();
    // A move of 9 blocks in one frame is taken at once, while one of 7 is eased and ends the frame
    // somewhere in between. The limit therefore lies between the two.
    EXPECT_FLOAT_EQ(Drawn(0).position.x, 9.0f);
    EXPECT_GT(Drawn(1).position.x, 0.5f);
    EXPECT_LT(Drawn(1).position.x, 7.0f);
}

TEST_F(CharacterDrawing, PositionsThatAreNotFiniteAreRejected)
{
    players[0] = Player({4, 70, 4});
    players[1] = Player({kNaN, 70, 0});  // never a good position
    Frame();
    ASSERT_EQ(Drawn(0).drawn, 1);
    // The last entry is finite but far too large, and it is refused like the others. One bad
    // component rejects the whole vector: with a bad y, x and z also stay at the last good values.
    for (const Vector3& bad : {Vector3{kNaN, 70, 4}, Vector3{4, kInf, 4}, Vector3{4, 70, -kInf}, Vector3{1e30f, 0, 0}}) {
        players[0].position = bad;
        Frame();
        EXPECT_EQ(Drawn(0).drawn, 1);
        EXPECT_FLOAT_EQ(Drawn(0).position.x, 4.0f);
        EXPECT_FLOAT_EQ(Drawn(0).position.y, 70.0f);
        EXPECT_FLOAT_EQ(Drawn(0).position.z, 4.0f);
    }
    // Slot 1 has no good position to fall back to, so it is not drawn at all, unlike slot 0.
    EXPECT_EQ(Drawn(1).drawn, 0);
    // A NaN that entered the stored body yaw would spread through later arithmetic on it, so the
    // state must stay finite even though the position is good again.
    players[0].yaw = kNaN;
    players[0].position = {4, 70, 4};
    Frame();
    EXPECT_TRUE(std::isfinite(rig.assets.characters.remotePoseState[0].bodyYaw));
}

TEST_F(CharacterDrawing, AnEmptySlotIsForgottenAndTheShadowPassRedrawsTheStoredPoses)
{
    players[2] = Player({0, 70, 0});
    players[2].emote = 1;
    Frame();
    const std::size_t mainDraws = rig.device.draws.size();
    ASSERT_GT(mainDraws, 0u);
    rig.device.draws.clear();
    // The shadow pass is given no players, items or time step. It can only use what the last Frame
    // stored, which is why the number of draws must match.
    DrawCharacterShadows(rig.assets, &rig.device);
    EXPECT_EQ(rig.device.draws.size(), mainDraws);

    players[2].active = 0;
    Frame();
    EXPECT_EQ(Drawn(2).drawn, 0);
    // With started back at 0 the smoother is as it was before its first position, so a new player
    // in this slot does not glide in from where the old one stood.
    EXPECT_EQ(rig.assets.characters.remoteSmoother[2].started, 0);
    rig.device.draws.clear();
    DrawCharacterShadows(rig.assets, &rig.device);
    EXPECT_TRUE(rig.device.draws.empty());
}

TEST_F(CharacterDrawing, TheLocalPlayerInFirstPersonIsPosedAndRecordedButNotDrawn)
{
    LocalCharacterFrame frame;
    frame.position = {2, 70, 2};
    frame.heldItem = rig.sword;
    frame.dt = kDt;
    frame.bodyVisible = false;
    frame.race = 7;  // past the races: drawn as race 0
    DrawCharacter(rig.assets, &rig.device, rig.items, frame);
    // A reference, so the checks after the later draws see the updated state.
    const CharacterDrawState& c = rig.assets.characters;
    EXPECT_TRUE(rig.device.draws.empty());
    // Here drawn means that a pose was recorded. The device list above is empty because the body
    // is hidden, which localBodyVisible tells apart.
    EXPECT_EQ(c.localDrawn.drawn, 1);
    EXPECT_EQ(c.localDrawn.species, &rig.assets.raceDefinitions[0]);
    EXPECT_EQ(c.localHeldItem, rig.sword);
    EXPECT_EQ(c.localHoldPose, kHoldSlash);
    EXPECT_EQ(c.localBodyVisible, 0);

    frame.bodyVisible = true;
    DrawCharacter(rig.assets, &rig.device, rig.items, frame);
    EXPECT_FALSE(rig.device.draws.empty());

    // A position that is not finite keeps the last good one.
    frame.position = {kNaN, 70, 2};
    DrawCharacter(rig.assets, &rig.device, rig.items, frame);
    EXPECT_FLOAT_EQ(c.localDrawn.position.x, 2.0f);
}

TEST_F(CharacterDrawing, ALocalPlayerWithoutAFinitePositionIsNotDrawn)
{
    LocalCharacterFrame frame;
    // No earlier good position exists here, so nothing is recorded, whereas the test above keeps x
    // at 2 after a NaN.
    frame.position = {kInf, 70, 2};
    DrawCharacter(rig.assets, &rig.device, rig.items, frame);
    EXPECT_EQ(rig.assets.characters.localDrawn.drawn, 0);
    EXPECT_TRUE(rig.device.draws.empty());
}

TEST_F(CharacterDrawing, APetIsDrawnOnlyForASpeciesInTheTableAtABoundedScale)
{
    players[5] = Player({0, 70, 0});
    AppearanceMessage m = Looks(5);
    struct Case {
        std::uint16_t species;
        float scale;
        std::uint8_t variant;
        bool drawn;
        float wantScale;
    };
    // A scale outside the accepted range becomes 1 and is not clamped to the nearest bound: 9
    // gives 1, as do 0 and NaN. Variant 9 falls back to variant 0, but an unusable species hides
    // the pet.
    const Case cases[] = {
        {0, 2.0f, 0, true, 2.0f}, {0, 0.0f, 0, true, 1.0f}, {0, 9.0f, 0, true, 1.0f},  {0, kNaN, 0, true, 1.0f},
        {0, 2.0f, 9, true, 2.0f}, {1, 2.0f, 0, false, 0},   {700, 2.0f, 0, false, 0}, {0xFFFF, 2.0f, 0, false, 0},
    };
    // The same slot serves every case, so a rejected species must also clear the pet that the case
    // before it left drawn.
    for (const Case& c : cases) {
        character_test::PutPet(m, c.species, false, c.scale, 0.0f, c.variant);
        ASSERT_TRUE(SetRemoteAppearance(rig.assets, 5, m, rig.items));
        ASSERT_TRUE(SetRemotePetState(rig.assets, 5, character_test::PetAt(5, {1, 70, 1})));
        Frame();
        const DrawnPet& pet = rig.assets.characters.petDrawn[5];
        EXPECT_EQ(pet.drawn != 0, c.drawn) << c.species;
        if (c.drawn) {
            EXPECT_FLOAT_EQ(pet.scale, c.wantScale) << c.scale;
            EXPECT_EQ(pet.variant, 0);
        }
    }
}

TEST_F(CharacterDrawing, APetPositionOrRiderLiftThatIsNotFiniteKeepsTheLastGoodOne)
{
    players[5] = Player({0, 70, 0});
    AppearanceMessage m = Looks(5);
    character_test::PutPet(m, 0, false, 1.0f, 0.0f);
    ASSERT_TRUE(SetRemoteAppearance(rig.assets, 5, m, rig.items));
    ASSERT_TRUE(SetRemotePetState(rig.assets, 5, character_test::PetAt(5, {1, 70, 1})));
    Frame();
    ASSERT_TRUE(SetRemotePetState(rig.assets, 5, character_test::PetAt(5, {kNaN, 70, 1})));
    Frame();
    // Stays bound to the slot's record, so the ridden cases below read the pet of their own frame.
    const DrawnPet& pet = rig.assets.characters.petDrawn[5];
    EXPECT_EQ(pet.drawn, 1);
    EXPECT_FLOAT_EQ(pet.position.x, 1.0f);

    // Ridden: the pet carries the rider, raised by a lift clamped to 0..6, none when not finite.
    struct Case {
        float lift, wantY;
    };
    // The owner stands at 70: a lift of 2 gives 72, 40 is cut to 6 and gives 76, and -3 is raised
    // to 0. Infinity counts as no lift, not as the maximum.
    for (const Case& c : {Case{2.0f, 72.0f}, Case{40.0f, 76.0f}, Case{-3.0f, 70.0f}, Case{kNaN, 70.0f}, Case{kInf, 70.0f}}) {
        character_test::PutPet(m, 0, true, 1.0f, c.lift);
        ASSERT_TRUE(SetRemoteAppearance(rig.assets, 5, m, rig.items));
        Frame();
        EXPECT_FLOAT_EQ(Drawn(5).position.y, c.wantY) << c.lift;
        // Once ridden, the pet takes the owner's smoothed position and no longer the one sent for
        // it, which was x 1.
        EXPECT_FLOAT_EQ(pet.position.x, rig.assets.characters.remoteSmoother[5].position.x);
        EXPECT_EQ(Drawn(5).gear.stillLegs, 1);
    }
}

TEST_F(CharacterDrawing, AStillPetKeepsItsPoseWhileItsOwnerMoves)
{
    players[5] = Player({0, 70, 0});
    AppearanceMessage m = Looks(5);
    character_test::PutPet(m, 0, false, 1.0f, 0.0f);
    ASSERT_TRUE(SetRemoteAppearance(rig.assets, 5, m, rig.items));
    ASSERT_TRUE(SetRemotePetState(rig.assets, 5, character_test::PetAt(5, {1, 70, 1}, true)));
    Frame();
    // Copied by value, since the stored clock could change in the frames that follow. The owner
    // then walks 2.5 blocks, which must not advance the pet's animation.
    const float clock = rig.assets.characters.petPoseState[5].clock;
    for (int i = 0; i < 5; ++i) {
        players[5].position.x += 0.5f;
        Frame();
    }
    EXPECT_FLOAT_EQ(rig.assets.characters.petPoseState[5].clock, clock);
}

TEST_F(CharacterDrawing, MountDustFindsTheGroundBelowPlantsAndNoneInWater)
{
    int particles = 0;
    BlockId colour = 0;
    CharacterDrawSeams& seams = rig.assets.characters.seams;
    // Reports a landing on every call whatever the pose, so only the ground and the distance to
    // the viewer decide whether dust appears.
    seams.mountEvents = [](const PoseState&) { return MountEvents{2, 0}; };  // a landing
    seams.mountDust = [&](ModelAssets&, const DustParticle& p) {
        ++particles;
        colour = p.groundBlock;
    };
    rig.assets.characters.viewerPosition = {0.0f, 72.0f, 0.0f};
    const game::CreatureSpecies& wolf = rig.assets.creatureDefinitions[0];
    const PoseState state = pose_test::FreshState();
    // The feet are at 71, with a flower in the row below and grass under it. The search has to
    // pass through the flower, and the dust takes the grass as its block.
    world_testing::PutBlock(world, 0, 69, 0, blocks::kGrass);
    world_testing::PutBlock(world, 0, 70, 0, blocks::kFlowerRed);
    EmitMountDust(rig.assets, wolf, state, {0.5f, 71.0f, 0.5f}, 1.0f, &world);
    EXPECT_EQ(particles, 8);
    EXPECT_EQ(colour, blocks::kGrass);

    particles = 0;
    // Sand lies under the water and would give dust if the search went on through it. This spot is
    // under 5 blocks from the viewer, so distance is not what stops the dust.
    world_testing::PutBlock(world, 4, 70, 0, blocks::kWater);
    world_testing::PutBlock(world, 4, 69, 0, blocks::kSand);
    EmitMountDust(rig.assets, wolf, state, {4.5f, 71.0f, 0.5f}, 1.0f, &world);
    EXPECT_EQ(particles, 0);

    // Far from the viewer: none either.
    rig.assets.characters.viewerPosition = {0.0f, 72.0f, 40.0f};
    // The first spot again, which gave 8 particles, now about 40 blocks from the viewer.
    EmitMountDust(rig.assets, wolf, state, {0.5f, 71.0f, 0.5f}, 1.0f, &world);
    EXPECT_EQ(particles, 0);
}

}  // namespace
