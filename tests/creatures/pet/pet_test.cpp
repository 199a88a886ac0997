/*
 * Takes a pet from its save through growth, following, fighting, recovery and riding in a small
 * block world, and then through drawing. PetScene owns the pet together with the rules and input
 * that UpdatePets reads, so a test changes the input, runs steps and looks at what the pet has
 * become. Spawning comes before stepping, because the steps act on the pet that the save filled
 * in. Time passes only through steps of about a sixtieth of a second, which is why waits are
 * written as 60 times the seconds. The drawing test uses a scene of its own with a recording
 * device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "creatures/pet/pet.h"
#include "creatures/pet/pet_sounds.h"
#include "audio/sound_types.h"
#include "creatures/creature_ai_scene.h"
#include "creatures/pet/pet_drawing.h"
#include "creatures/drawing_fixtures.h"

namespace creatures {
namespace {

using ai_testing::kStep;

constexpr float kFloorTop = 64.0f;  // feet height on the stone floor

// One target the player fights, at a fixed centre.
class OneTarget final : public game::HitTargets {
public:
    game::CombatStats stats;
    Vector3 centre;

    // Only id 7 exists. For another id both lookups report nothing.
    game::CombatStats* GetCombatStats(std::int32_t id) override { return id == 7 ? &stats : nullptr; }
    bool GetEntityCentre(std::int32_t id, Vector3& out) const override
    {
        if (id != 7)
            return false;
        out = centre;
        return true;
    }
};

// Species 0 is a wolf with 40 health that can be tamed and ridden, species 1 a boar that cannot be
// tamed. The plain HitTargets stands for a world with no one to fight.
struct PetScene {
    ai_testing::AiScene scene;
    game::CombatRules combat;
    game::PetRules rules;
    game::HitTargets noCreatures;
    Pet pet;
    PetStepInput input;

    PetScene()
    {
        // The wolf is filled in before the next NewSpecies call, because a vector that grows may
        // move its elements and leave this reference dangling.
        game::CreatureSpecies& wolf = scene.NewSpecies("grey_wolf");
        wolf.stats.health = 40.0f;
        wolf.tame.present = true;
        wolf.tame.mount = true;
        game::CreatureSpecies& wild = scene.NewSpecies("wild_boar");
        wild.tame.present = false;
        // Tests place pets and targets along x from here, so a distance of 5 means x 5.5.
        input.playerPosition = Vector3{0.5f, kFloorTop, 0.5f};
    }

    const std::vector<game::CreatureSpecies>& Species() const { return scene.species; }

    void Spawn(const Vector3& at, float health = -1.0f)
    {
        PetSave save;
        save.speciesId = "grey_wolf";
        save.name = "Lobo";
        save.health = health;
        // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper alone:
        // the calling test carries on.
        ASSERT_TRUE(SpawnPetFromSave(pet, save, Species(), combat, at, 0.0f));
    }

    void Step(game::HitTargets& world, const PetBite& bite = {})
    {
        UpdatePets(pet, kStep, scene.world, Species(), combat, rules, world, input, bite);
    }
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) Step(noCreatures);
    }
};

float Horizontal(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(PetSpawn, SavedHealthIsCappedAtTheMaximumAndZeroKnocksOut)
{
    struct Case {
        float saved;
        float health;
        bool knockedOut;
    };
    // 50 is cut to the maximum of 40, and -1 means no saved value and gives full health. Zero is a
    // real value: the pet arrives knocked out and is not healed.
    for (const Case& c : {Case{50.0f, 40.0f, false}, Case{-1.0f, 40.0f, false}, Case{12.0f, 12.0f, false},
                          Case{0.0f, 0.0f, true}}) {
        PetScene s;
        s.Spawn(Vector3{3.5f, kFloorTop, 0.5f}, c.saved);
        EXPECT_FLOAT_EQ(s.pet.stats.maxHealth, 40.0f);
        EXPECT_FLOAT_EQ(s.pet.stats.health, c.health) << c.saved;
        EXPECT_FLOAT_EQ(s.pet.savedHealth, c.health) << c.saved;
        EXPECT_EQ(s.pet.knockedOut, c.knockedOut) << c.saved;
    }
}

TEST(PetSpawn, UnknownOrUntameableSpeciesLeavesTheRecordAsItWas)
{
    PetScene s;
    // A pet is already there, so a refused spawn that had written a field before giving up would
    // show as the new name or index.
    s.Spawn(Vector3{3.5f, kFloorTop, 0.5f});
    for (const char* id : {"dragon_that_is_gone", "wild_boar"}) {
        PetSave save;
        save.speciesId = id;
        save.name = "Otro";
        EXPECT_FALSE(SpawnPetFromSave(s.pet, save, s.Species(), s.combat, Vector3{}, 1.0f)) << id;
        EXPECT_EQ(s.pet.name, "Lobo");
        EXPECT_EQ(s.pet.speciesIndex, 0);
    }
}

TEST(PetSpawn, LevelBelowOneBecomesOne)
{
    PetScene s;
    PetSave save;
    save.speciesId = "grey_wolf";
    save.level = -3;
    ASSERT_TRUE(SpawnPetFromSave(s.pet, save, s.Species(), s.combat, Vector3{}, 0.0f));
    EXPECT_EQ(s.pet.level, 1);
    EXPECT_EQ(s.pet.stats.level, 1);
}

TEST(PetGrowth, GrowsInStepsOfFiftyLevels)
{
    Pet pet;
    pet.growthPer50 = 0.05f;
    // Only whole fifties count, and they add up instead of compounding: 149 holds two, giving
    // 1.10, and 150 holds three, giving 1.15 where compounding would give about 1.158.
    for (auto [level, factor] : {std::pair{1, 1.0f}, {49, 1.0f}, {50, 1.05f}, {149, 1.10f}, {150, 1.15f}}) {
        pet.level = level;
        EXPECT_FLOAT_EQ(PetGrowthFactor(pet), factor) << level;
    }
    pet.level = 50;
    // The mount scale counts only while the pet is ridden: 1.05 stays as it is on foot and becomes
    // 2.1 in the saddle.
    pet.mountScale = 2.0f;
    EXPECT_FLOAT_EQ(PetGrowthScale(pet), 1.05f);
    pet.riding = true;
    EXPECT_FLOAT_EQ(PetGrowthScale(pet), 2.1f);
}

TEST(PetExperience, LevelsUpKeepingTheHealthShareAndNoneWhileKnockedOut)
{
    PetScene s;
    const game::XpRules xp;
    s.Spawn(Vector3{3.5f, kFloorTop, 0.5f}, 20.0f);
    const std::uint64_t need = game::XpToNextLevel(1, xp);
    ASSERT_GT(need, 0u);
    EXPECT_EQ(AddPetXp(s.pet, 0, xp, s.Species(), s.combat), 0);
    // The result is the number of levels gained. The exact amount needed is enough.
    EXPECT_EQ(AddPetXp(s.pet, need, xp, s.Species(), s.combat), 1);
    EXPECT_EQ(s.pet.level, 2);
    EXPECT_GT(s.pet.stats.maxHealth, 40.0f);
    // 20 of 40 was half, so the pet must hold half of the larger maximum too, neither healed to
    // full nor left at 20.
    EXPECT_FLOAT_EQ(s.pet.stats.health / s.pet.stats.maxHealth, 0.5f);

    // A fresh scene, since the first pet has already levelled. The same experience gives a
    // knocked-out pet nothing.
    PetScene out;
    out.Spawn(Vector3{3.5f, kFloorTop, 0.5f}, 0.0f);
    EXPECT_EQ(AddPetXp(out.pet, need, xp, out.Species(), out.combat), 0);
    EXPECT_EQ(out.pet.level, 1);
}

TEST(PetFollowing, StandsWalksRunsOrIsPutBehindByDistance)
{
    enum class Then { kStands, kWalks, kRuns, kPutBehind };
    struct Case {
        float distance;
        bool noTeleport;
        Then then;
    };
    // Near the player it stands, then it walks at 3 and further off runs at 6. At 45 blocks it is
    // moved to the player, unless noTeleport is set, and then it runs.
    for (const Case& c : {Case{3.0f, false, Then::kStands}, Case{5.0f, false, Then::kWalks},
                          Case{10.0f, false, Then::kRuns}, Case{45.0f, false, Then::kPutBehind},
                          Case{45.0f, true, Then::kRuns}}) {
        PetScene s;
        const Vector3 start{0.5f + c.distance, kFloorTop, 0.5f};
        s.Spawn(start);
        s.pet.noTeleport = c.noTeleport;
        // One step is enough for the move behind the player, and the speed is read here before the
        // pet has come closer and may have changed pace.
        s.Steps(1);
        const Vector3 at = s.pet.body.position;
        if (c.then == Then::kPutBehind) {
            // Yaw 0 looks along +z, so behind is 2 blocks along -z.
            EXPECT_NEAR(at.x, 0.5f, 0.01f);
            EXPECT_NEAR(at.z, -1.5f, 0.05f);
            continue;
        }
        const float firstSpeed = s.pet.body.walkSpeed;
        // Together with the first step this makes half a second, long enough for a walking pet to
        // cover clearly more than 0.2 blocks.
        s.Steps(29);
        const float moved = Horizontal(s.pet.body.position, start);
        switch (c.then) {
        case Then::kStands:
            EXPECT_LT(moved, 0.01f) << c.distance;
            break;
        case Then::kWalks:
            EXPECT_GT(moved, 0.2f) << c.distance;
            EXPECT_FLOAT_EQ(firstSpeed, 3.0f) << c.distance;
            break;
        default:
            EXPECT_GT(moved, 0.2f) << c.distance;
            EXPECT_FLOAT_EQ(firstSpeed, 6.0f) << c.distance;
            break;
        }
    }
}

TEST(PetFollowing, PutBehindAfterSixSecondsWithoutGettingCloser)
{
    PetScene s;
    // A pit whose walls the pet cannot jump: it walks against them and gets no closer.
    s.scene.Fill(8, 64, -2, 12, 70, 2, blocks::kStone);
    // Opens a shaft one block wide and seven high in the stone, with the pet at its bottom. It is
    // 10 blocks from the player, where a pet normally runs, so distance alone does not move it.
    s.scene.Fill(10, 64, 0, 10, 70, 0, blocks::kAir);
    s.Spawn(Vector3{10.5f, kFloorTop, 0.5f});
    // Holds the pet in place past the six seconds. The wait still counts meanwhile, as the very
    // next step after the flag is cleared moves it.
    s.pet.noTeleport = true;
    s.Steps(60 * 7);
    EXPECT_GT(Horizontal(s.pet.body.position, s.input.playerPosition), 9.0f);
    s.pet.noTeleport = false;
    s.Steps(1);
    EXPECT_LT(Horizontal(s.pet.body.position, s.input.playerPosition), 2.1f);
}

TEST(PetFighting, BitesTheTargetOncePerInterval)
{
    PetScene s;
    OneTarget target;
    target.centre = Vector3{3.5f, kFloorTop + 0.5f, 0.5f};
    s.Spawn(Vector3{3.0f, kFloorTop, 0.5f});
    s.input.targetId = 7;
    std::int32_t bitten = -1;
    const PetBite bite = [&](std::int32_t id, float damage, std::int32_t level, const Vector3&) {
        bitten = id;
        EXPECT_FLOAT_EQ(damage, s.pet.stats.damage);
        EXPECT_EQ(level, 1);
    };
    std::vector<int> stepsOfBites;
    // Three seconds of steps. The attacked flag tells of the latest step only, so it has to be
    // read after each one.
    for (int i = 0; i < 60 * 3; ++i) {
        s.Step(target, bite);
        if (s.pet.attackedThisStep)
            stepsOfBites.push_back(i);
    }
    EXPECT_EQ(bitten, 7);
    ASSERT_EQ(stepsOfBites.size(), 3u);
    // The small allowance covers float rounding when steps are turned into seconds.
    for (std::size_t i = 1; i < stepsOfBites.size(); ++i)
        EXPECT_GE((stepsOfBites[i] - stepsOfBites[i - 1]) * kStep, s.rules.attackInterval - 1e-4f);
}

TEST(PetFighting, NoBiteWithoutCallbackOrForATargetFarFromThePlayer)
{
    struct Case {
        float targetX;
        bool callback;
    };
    // The first target is close but there is no callback to deliver the bite. The second is 25
    // blocks from the player with the pet right beside it, so it is the player's distance that
    // rules it out.
    for (const Case& c : {Case{3.5f, false}, Case{25.5f, true}}) {
        PetScene s;
        OneTarget target;
        target.centre = Vector3{c.targetX, kFloorTop + 0.5f, 0.5f};
        s.Spawn(Vector3{c.targetX - 0.5f, kFloorTop, 0.5f});
        s.input.targetId = 7;
        int bites = 0;
        const PetBite bite = [&](std::int32_t, float, std::int32_t, const Vector3&) { ++bites; };
        bool everAttacked = false;
        for (int i = 0; i < 120; ++i) {
            s.Step(target, c.callback ? bite : PetBite{});
            everAttacked = everAttacked || s.pet.attackedThisStep;
        }
        EXPECT_EQ(bites, 0) << c.targetX;
        EXPECT_FALSE(everAttacked) << c.targetX;
    }
}

TEST(PetRecovery, ComesRoundOnlyWhenAllowedAfterTheRecoverTime)
{
    PetScene s;
    s.Spawn(Vector3{2.5f, kFloorTop, 0.5f}, 0.0f);
    s.input.canRecover = false;
    // These 20 seconds are longer than the recovery time but must not be saved up: once recovery
    // is allowed, the full 12 seconds still have to pass.
    s.Steps(60 * 20);
    EXPECT_TRUE(s.pet.knockedOut);
    s.input.canRecover = true;
    s.Steps(60 * 12 - 2);
    EXPECT_TRUE(s.pet.knockedOut);
    s.Steps(3);  // the step that reaches 12 s, give or take the rounding of 1/60
    EXPECT_FALSE(s.pet.knockedOut);
    // It comes round with half of its 40 health, and the value to be saved follows.
    EXPECT_FLOAT_EQ(s.pet.stats.health, 20.0f);
    EXPECT_FLOAT_EQ(s.pet.savedHealth, 20.0f);
}

TEST(PetRiding, MountNeedsAConsciousMountWithinReach)
{
    struct Case {
        Vector3 rider;
        bool mountable;
        bool knockedOut;
        bool mounts;
    };
    const float reach = 5.0f;
    // With the pet at x 0.5, the rider at -4.6 is 5.1 away and just out of reach. The last rider
    // is only 3.5 above it, within 5 in a straight line, so height has a tighter limit of its own.
    for (const Case& c : {Case{{0.5f, kFloorTop, 0.5f}, true, false, true},
                          Case{{0.5f, kFloorTop, 0.5f}, false, false, false},
                          Case{{0.5f, kFloorTop, 0.5f}, true, true, false},
                          Case{{-4.6f, kFloorTop, 0.5f}, true, false, false},
                          Case{{0.5f, kFloorTop + 3.5f, 0.5f}, true, false, false}}) {
        PetScene s;
        s.scene.species[0].tame.mount = c.mountable;
        s.Spawn(Vector3{0.5f, kFloorTop, 0.5f}, c.knockedOut ? 0.0f : -1.0f);
        EXPECT_EQ(TryMountPet(s.pet, s.Species(), c.rider, reach, nullptr), c.mounts) << c.rider.x << " " << c.rider.y;
        EXPECT_EQ(s.pet.riding, c.mounts);
    }
}

TEST(PetRiding, TheMountReachIsTheFollowDistanceAndAHalfAtLeastThreePlusHalfTheBody)
{
    struct Case {
        float follow;
        float width;
        float reach;
    };
    // The reach is the follow distance plus 1.5, at least 3, plus half the body width. 3.5 and 0.8
    // give 5.0 + 0.4 = 5.4; 1.0 and 2.0 give 2.5, raised to 3, + 1.0 = 4.0.
    for (const Case& c : {Case{3.5f, 0.8f, 5.4f}, Case{1.0f, 2.0f, 4.0f}, Case{1.5f, 0.0f, 3.0f}}) {
        PetScene s;
        s.scene.species[0].width = c.width;
        s.pet.speciesIndex = 0;
        game::PetRules rules;
        rules.followDistance = c.follow;
        EXPECT_FLOAT_EQ(PetMountReach(s.pet, s.Species(), rules), c.reach) << c.follow << " " << c.width;
    }
    PetScene outside;
    // An index past the species list must not be read. The reach is then left without the body
    // part.
    outside.pet.speciesIndex = 99;
    game::PetRules rules;
    EXPECT_FLOAT_EQ(PetMountReach(outside.pet, outside.Species(), rules), 5.0f) << "no species adds no body";
}

TEST(PetRiding, SlowRiderKeepsTheFacingAndDismountingClearsTheRide)
{
    PetScene s;
    s.Spawn(Vector3{0.5f, kFloorTop, 0.5f});
    ASSERT_TRUE(TryMountPet(s.pet, s.Species(), s.input.playerPosition, 5.0f, nullptr));
    s.input.playerVelocity = Vector3{0.0f, 0.0f, 4.0f};
    s.Steps(1);
    EXPECT_NEAR(s.pet.facing, 0.0f, 1e-5f);
    // This points along +x, but it is too slow to turn the pet, so the facing stays at 0. The
    // faster push below in the same direction turns it a quarter turn.
    s.input.playerVelocity = Vector3{0.59f, 0.0f, 0.0f};
    s.Steps(1);
    EXPECT_NEAR(s.pet.facing, 0.0f, 1e-5f);
    s.input.playerVelocity = Vector3{3.0f, 0.0f, 0.0f};
    s.Steps(1);
    EXPECT_NEAR(s.pet.facing, 1.5707963f, 1e-5f);
    EXPECT_FALSE(s.pet.mountAirborne);
    PlayPendingSaddleSound(s.pet, nullptr);
    EXPECT_FALSE(s.pet.riding);
}

TEST(PetSounds, KindComesFromTheFirstMatchingWord)
{
    struct Case {
        const char* id;
        std::uint16_t bite;
        std::uint16_t idle;
    };
    constexpr std::uint16_t kSilent = 0xFFFF;
    // Bite and idle look for their words separately: "dragon_goat" bites as a dragon but idles as
    // a goat. Words count anywhere in the id, and one that matches nothing still gets a bite sound
    // but no idle one.
    for (const Case& c : {Case{"snowwolfling", audio::kSoundDogBark, audio::kSoundDogBark},
                          Case{"horse_dragon", audio::kSoundHorseWhinny, audio::kSoundHorseWhinny},
                          Case{"dragon_goat", audio::kSoundDragonRoar, audio::kSoundAnimalBleat},
                          Case{"snake", audio::kSoundSnakeHiss, kSilent},
                          Case{"goblin", audio::kSoundBeastRoar, kSilent}}) {
        EXPECT_EQ(PetBiteSound(c.id).id, c.bite) << c.id;
        EXPECT_EQ(PetIdleSound(c.id).id, c.idle) << c.id;
    }
}

}  // namespace
}  // namespace creatures

namespace creatures {
namespace {

TEST(PetDrawing, DrawsOnlyAnActivePetAndTheShadowPassLeavesThePose)
{
    drawing_test::DrawingScene scene;
    scene.species[0].tame.present = true;
    scene.Upload();
    Pet pet;
    const game::CombatRules combat;
    // A pet that was never spawned is not active, so nothing may be drawn.
    DrawPet(pet, &scene.device, scene.library, scene.species, 0.016f);
    EXPECT_TRUE(scene.device.draws.empty());

    PetSave save;
    save.speciesId = scene.species[0].id;
    ASSERT_TRUE(SpawnPetFromSave(pet, save, scene.species, combat, Vector3{0.0f, 64.0f, 0.0f}, 0.0f));
    // Drawing without a device must be harmless, and it adds nothing to the count taken below.
    DrawPet(pet, nullptr, scene.library, scene.species, 0.016f);
    DrawPet(pet, &scene.device, scene.library, scene.species, 0.016f);
    const std::size_t posedDraws = scene.device.draws.size();
    EXPECT_GT(posedDraws, 0u);

    // A moving pet gives a pose update something to turn towards, so a shadow pass that advanced
    // the pose could show in the body yaw.
    pet.velocity = Vector3{4.0f, 0.0f, 0.0f};
    const float yawBefore = pet.poseState.bodyYaw;
    scene.device.draws.clear();
    DrawPetShadow(pet, &scene.device, scene.library, scene.species);
    EXPECT_EQ(scene.device.draws.size(), posedDraws);
    // Compared exactly: the shadow must use the pose of the main pass unchanged.
    EXPECT_EQ(pet.poseState.bodyYaw, yawBefore);
}

}  // namespace
}  // namespace creatures
