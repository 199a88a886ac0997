/*
 * Exercises what the whistle, release and mount keys do to a SessionPet, along with the copying of
 * that pet to and from the character. A rig supplies one horse species and can bring a pet called
 * Rayo out at the origin; each key press then changes the shared SessionPet and returns the
 * message for the player. The presses build on each other, since a whistle, a release question or
 * a mount leaves state that the next press reads.
 */
#include "session/play/pet/pet_keys.h"

#include <gtest/gtest.h>

#include "rules/combat_rules.h"
#include "session/play/pet/pet_character.h"

namespace {

// One species list serves both the spawned pet and the mount context, so a change to species[0]
// reaches every call made through the rig.
struct PetKeysRig {
    std::vector<game::CreatureSpecies> species;
    game::CombatRules combat;
    SessionPet pets;

    explicit PetKeysRig(game::MovementType movement = game::MovementType::kGround)
    {
        species.emplace_back();
        game::CreatureSpecies& horse = species.back();
        game::InitCreatureSpecies(horse);
        horse.id = "horse";
        horse.name = "Caballo";
        horse.tame.present = true;
        horse.tame.mount = true;
        horse.movementType = movement;
    }

    // It returns void because ASSERT_TRUE needs that, and a failure there leaves only this helper,
    // not the calling test. Health is passed through to the save: 0 brings the pet out knocked
    // out, while the default leaves it fit to be stored or ridden.
    void PetOut(float health = -1.0f)
    {
        creatures::PetSave save;
        save.speciesId = "horse";
        save.name = "Rayo";
        save.level = 7;
        save.health = health;
        ASSERT_TRUE(creatures::SpawnPetFromSave(pets.pet, save, species, combat, Vector3{}, 0.0f));
    }

    PetMountContext Mount(const Vector3& rider = Vector3{1.0f, 0.0f, 0.0f})
    {
        PetMountContext context;
        // The context points into the rig, so it must not outlive it. The default rider stands one
        // block from the pet, which is near enough to mount.
        context.species = &species;
        context.rider = rider;
        context.jumpKey = "Espacio";
        context.sneakKey = "Ctrl";
        return context;
    }
};

TEST(PetWhistle, StoresThePetAndCallsItBack)
{
    PetKeysRig rig;
    EXPECT_EQ(UsePetWhistle(rig.pets).message, "No tienes mascota que guardar");
    rig.PetOut();
    const PetKeyResult stored = UsePetWhistle(rig.pets);
    EXPECT_EQ(stored.message, "Rayo guardada: el silbato la vuelve a sacar");
    EXPECT_EQ(stored.log, "Silbato: Rayo guardada");
    EXPECT_FALSE(rig.pets.pet.active);
    ASSERT_TRUE(rig.pets.storedPresent);
    EXPECT_EQ(rig.pets.stored.level, 7);

    // Calling the pet back only raises petCallRequest; the whistle itself puts nothing into the
    // world.
    const PetKeyResult called = UsePetWhistle(rig.pets);
    EXPECT_EQ(called.message, "Rayo sale a tu lado");
    EXPECT_TRUE(rig.pets.petCallRequest);
    // Until the step brings it out, it is in neither place.
    EXPECT_EQ(UsePetWhistle(rig.pets).message, "No tienes mascota que guardar");
}

TEST(PetWhistle, RiddenOrKnockedOutPetStaysOut)
{
    PetKeysRig ridden;
    ridden.PetOut();
    // Riding is set directly, without going through the mount key, so that the whistle's refusal
    // is tested by itself.
    ridden.pets.pet.riding = true;
    EXPECT_EQ(UsePetWhistle(ridden.pets).message, "Bájate de Rayo para guardarla");
    EXPECT_TRUE(ridden.pets.pet.active);

    PetKeysRig out;
    out.PetOut(0.0f);
    EXPECT_EQ(UsePetWhistle(out.pets).message, "Rayo está inconsciente: espera a que se levante");
    EXPECT_TRUE(out.pets.pet.active);
    EXPECT_FALSE(out.pets.storedPresent);
}

TEST(PetRelease, SecondPressWithinTheWindowFreesThePet)
{
    PetKeysRig rig;
    const PetReleaseKeys keys{"", "R"};
    // A press without a pet must not open the confirmation window, or the first press after PetOut
    // would free Rayo instead of asking.
    EXPECT_EQ(PressPetRelease(rig.pets, keys, true).message, "No tienes mascota que soltar");
    rig.PetOut();
    EXPECT_EQ(PressPetRelease(rig.pets, keys, true).message,
              "¿Soltar a Rayo? Mayús+R otra vez antes de 3 s para dejarla libre (R sola, para montar)");
    EXPECT_TRUE(rig.pets.pet.active);
    rig.pets.petReleaseWindow = 0.0f;  // the window ran out: the next press asks again
    // With the last argument false the question names K alone; with true it spells out Mayús+R and
    // adds that R by itself mounts. This press also opens the window again.
    EXPECT_EQ(PressPetRelease(rig.pets, PetReleaseKeys{"K", "R"}, false).message,
              "¿Soltar a Rayo? K otra vez antes de 3 s para dejarla libre");
    // The confirmation counts although the question was asked through the other key: the window
    // belongs to the pet session, not to a key.
    const PetKeyResult freed = PressPetRelease(rig.pets, keys, true);
    EXPECT_EQ(freed.message, "Rayo vuelve a la naturaleza");
    EXPECT_TRUE(freed.released);
    EXPECT_FALSE(rig.pets.pet.active);
}

TEST(PetMount, HintsByMovementAndRefusals)
{
    struct Case {
        game::MovementType movement;
        const char* hint;
    };
    // The flying hint is put together from the key names in the context, here Espacio and Ctrl, so
    // it follows whatever keys the caller passes.
    for (const Case& c : {Case{game::MovementType::kGround, ""},
                          Case{game::MovementType::kAir,
                               "A lomos de Rayo: mantén Espacio para volar y Ctrl para bajar en picado"},
                          Case{game::MovementType::kWater,
                               "A lomos de Rayo: en el agua nada rápido y no te quedas sin aire; en tierra va despacio"}}) {
        PetKeysRig rig(c.movement);
        rig.PetOut();
        EXPECT_EQ(PressPetMount(rig.pets, rig.Mount()).message, c.hint);
        EXPECT_TRUE(rig.pets.pet.riding);
        // The same key also dismounts, so a second press with an equal context ends the ride.
        PressPetMount(rig.pets, rig.Mount());
        EXPECT_FALSE(rig.pets.pet.riding);
    }
    PetKeysRig far;
    far.PetOut();
    // Twenty blocks is out of reach, and the refusal is about distance although the horse can be
    // ridden.
    EXPECT_EQ(PressPetMount(far.pets, far.Mount(Vector3{20.0f, 0.0f, 0.0f})).message, "Acércate a Rayo para montar");
    PetKeysRig cramped;
    cramped.PetOut();
    PetMountContext context = cramped.Mount();
    // The room check is the caller's job: PressPetMount sees no world and goes by this flag.
    context.noRoomToRide = true;
    EXPECT_EQ(PressPetMount(cramped.pets, context).message,
              "Aquí no cabes a lomos de Rayo: sal a un sitio más abierto");
    EXPECT_FALSE(cramped.pets.pet.riding);
    PetKeysRig walker;
    walker.species[0].tame.mount = false;
    walker.PetOut();
    EXPECT_EQ(PressPetMount(walker.pets, walker.Mount()).message, "Rayo no se puede montar");
}

TEST(PetCharacter, LevelFromTheFileIsKeptWithinTheRules)
{
    // Levels are held between 1 and the given maximum: -5 is raised to 1, 40 passes unchanged and
    // 2000000000 drops to 500.
    for (auto [level, kept] : {std::pair{0, 1}, {-5, 1}, {40, 40}, {500, 500}, {2000000000, 500}}) {
        PetInfo info;
        info.species = "horse";
        info.level = level;
        EXPECT_EQ(PetSaveFromInfo(info, 500).level, kept) << level;
    }
}

TEST(PetCharacter, CharacterKeepsThePetOutOrTheWhistlesPet)
{
    PetKeysRig rig;
    Character hero;
    hero.hasPet = true;
    hero.petStored = true;
    hero.pet.species = "horse";
    hero.pet.name = "Rayo";
    creatures::PetSave out;
    // False means there is no pet to bring out now. A stored pet goes straight into rig.pets for
    // the whistle, so out is not checked.
    EXPECT_FALSE(TakeCharacterPet(hero, 500, rig.pets, out));
    EXPECT_TRUE(rig.pets.storedPresent);

    Character saved;
    KeepPetInCharacter(rig.pets, saved);
    EXPECT_TRUE(saved.hasPet);
    EXPECT_TRUE(saved.petStored);
    EXPECT_EQ(saved.pet.name, "Rayo");

    // The whistle's place is emptied before a pet is brought out, because a pet is either stored
    // or out. The next save must then turn petStored off again.
    rig.pets.storedPresent = false;
    rig.PetOut(12.0f);
    KeepPetInCharacter(rig.pets, saved);
    EXPECT_FALSE(saved.petStored);
    EXPECT_EQ(saved.pet.level, 7);
    EXPECT_FLOAT_EQ(saved.pet.storedHealth, 12.0f);

    // A pet whose species is gone keeps its section as read.
    creatures::ResetPet(rig.pets.pet);
    // With no pet out or stored, this flag alone decides whether the character keeps its pet: set,
    // the section survives; clear, the next save drops hasPet.
    rig.pets.characterPetUnplaced = true;
    KeepPetInCharacter(rig.pets, saved);
    EXPECT_TRUE(saved.hasPet);
    rig.pets.characterPetUnplaced = false;
    KeepPetInCharacter(rig.pets, saved);
    EXPECT_FALSE(saved.hasPet);
}

}  // namespace
