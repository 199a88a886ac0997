/*
 * Runs StepSessionPet on a whole game session and follows the pet between the character record,
 * the session and the world. The first step reads the hero's pet section and either brings the pet
 * out, leaves it with the whistle or reports that its species is unknown; later steps act on
 * requests and on the rider's state. Tests set up the hero before the first step, since that is
 * when the section is read. Saving and renaming are checked against the same two records.
 */
#include "session/play/pet/pet_step.h"

#include <gtest/gtest.h>

#include <memory>

#include "models/assets/model_assets.h"
#include "rules/xp_rules.h"
#include "session/frame/game_session.h"
#include "session/play/saving/save_context.h"
#include "session/frame/saving/save_records.h"
#include "session/frame/step/room_worlds.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kFloor = 70;

// A session on a stone floor whose hero brings a wolf out of the character file.
struct PetSession {
    // Members are initialised in the order they are declared, and the session is built from app
    // and start, so those two must come first.
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    ModelAssets models;
    game::XpRules xp;

    PetSession()
    {
        models.creatureDefinitions.resize(1);
        game::CreatureSpecies& wolf = models.creatureDefinitions[0];
        game::InitCreatureSpecies(wolf);
        wolf.id = "wolf";
        wolf.tame.present = true;
        // The app holds plain pointers into this same object, so a PetSession must stay where it
        // was made: a copy would still point at the first one's models and rules.
        app.models = &models;
        xp.maxLevel = 60;
        app.xpRules = &xp;
        session.world.world = std::make_unique<World>();
        world_testing::AddColumn(*session.world.world, 0, 0, [](std::int32_t y) {
            return y <= kFloor ? blocks::kStone : blocks::kAir;
        });
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        session.player.playerBody.position = {10.5f, kFloor + 1.0f, 10.5f};
        session.timing.stepLength = 1.0 / 60.0;
        Character& hero = session.character.hero;
        hero.hasPet = true;
        hero.pet.species = "wolf";
        hero.pet.name = "Lobo";
    }
};

TEST(SessionPet, PetOfTheCharacterComesOutBehindThePlayerWithItsLevelBounded)
{
    PetSession s;
    s.session.character.hero.pet.level = 2000000000;
    // One step does it all: it reads the section, holds the level to the xp rules' maximum of 60,
    // brings the wolf out and writes the bounded level back to the hero.
    StepSessionPet(PetWorldOf(s.session));
    const creatures::Pet& pet = s.session.pet.pet;
    ASSERT_TRUE(pet.active);
    EXPECT_EQ(pet.level, 60);
    // The player stands at z 10.5, so the pet appears about two blocks behind him.
    EXPECT_NEAR(pet.body.position.z, 8.5f, 0.5f);
    EXPECT_EQ(s.session.character.hero.pet.level, 60);
}

TEST(SessionPet, SaveKeepsTheWhistlesPetAndAGoneSpeciesKeepsItsRecord)
{
    PetSession stored;
    stored.session.character.hero.petStored = true;
    StepSessionPet(PetWorldOf(stored.session));
    EXPECT_FALSE(stored.session.pet.pet.active);
    SaveContext context(stored.session.world, stored.session.panels, stored.session.player);
    // The builder finds the pet through this pointer, which the constructor's arguments do not
    // cover.
    context.hero = &stored.session.character;
    const Character saved = BuildSavedCharacter(context);
    EXPECT_TRUE(saved.hasPet);
    EXPECT_TRUE(saved.petStored);
    EXPECT_EQ(saved.pet.name, "Lobo");

    PetSession gone;
    gone.session.character.hero.pet.species = "dragon_que_ya_no_existe";
    StepSessionPet(PetWorldOf(gone.session));
    EXPECT_FALSE(gone.session.pet.pet.active);
    // The record is left untouched, so the pet is not lost if its species is defined again.
    EXPECT_TRUE(gone.session.character.hero.hasPet);
    EXPECT_EQ(gone.session.character.hero.pet.species, "dragon_que_ya_no_existe");
    // This one is an ASSERT because the next check indexes the list, which would be out of bounds
    // if it were empty.
    ASSERT_EQ(gone.session.rules.problems.size(), 1u);
    EXPECT_EQ(gone.session.rules.problems[0],
              "Mascota: la especie 'dragon_que_ya_no_existe' ya no existe; se guarda tal cual");
}

TEST(SessionPet, TheRidersRaceGoesOnThePetAndADeadRiderFallsOff)
{
    PetSession s;
    s.models.raceDefinitions.resize(2);
    game::CreatureSpecies& giant = s.models.raceDefinitions[1];
    giant.mountScale = 1.4f;
    giant.petOwnerHalf = 0.8f;
    // The index picks raceDefinitions[1], whose two values the step copies to the pet. It is set
    // before the step so that they are in place on its first appearance.
    s.session.character.state.raceIndex = 1;
    StepSessionPet(PetWorldOf(s.session));
    creatures::Pet& pet = s.session.pet.pet;
    ASSERT_TRUE(pet.active);
    EXPECT_FLOAT_EQ(pet.mountScale, 1.4f);
    EXPECT_FLOAT_EQ(pet.ownerHalf, 0.8f);
    pet.riding = true;
    s.session.player.playerDead = true;
    StepSessionPet(PetWorldOf(s.session));
    EXPECT_FALSE(pet.riding);
}

TEST(SessionPet, ANewPetIsNamedInTheNamingEntryAndKeptInTheCharacter)
{
    PetSession s;
    StepSessionPet(PetWorldOf(s.session));
    ASSERT_TRUE(s.session.pet.pet.active);
    // Text left from an earlier entry must not show up as the new pet's name, so opening has to
    // clear it.
    s.session.menus.naming.text = "viejo";
    OpenPetNaming(s.session.menus.naming, s.session.window);
    const NamingEntry& naming = s.session.menus.naming;
    EXPECT_TRUE(naming.open);
    EXPECT_FALSE(naming.menhir);
    EXPECT_TRUE(naming.text.empty());
    // The new name goes to the live pet and the hero's record in one call, with no step needed in
    // between.
    RenamePet(s.session.pet, s.session.character.hero, "Niebla");
    EXPECT_EQ(s.session.pet.pet.name, "Niebla");
    EXPECT_EQ(s.session.character.hero.pet.name, "Niebla");
}

TEST(SessionPet, WhistleCallBringsTheStoredPetOutOnTheNextStep)
{
    PetSession s;
    s.session.character.hero.petStored = true;
    StepSessionPet(PetWorldOf(s.session));
    ASSERT_TRUE(s.session.pet.storedPresent);
    // The request is raised by hand in place of a whistle press. The step that answers it must
    // clear both stored marks, or the pet would be out and stored at once.
    s.session.pet.petCallRequest = true;
    StepSessionPet(PetWorldOf(s.session));
    EXPECT_TRUE(s.session.pet.pet.active);
    EXPECT_FALSE(s.session.pet.storedPresent);
    EXPECT_FALSE(s.session.character.hero.petStored);
}

}  // namespace
