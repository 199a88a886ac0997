/*
 * Answers the whistle, release and mount presses by checking the session's pet records and either
 * refusing with a line for the player or changing them. Refusals return before the records change,
 * except where room to ride is looked at after mounting. Storing and releasing happen at once,
 * while calling the pet out only leaves a request that StepSessionPet fulfils.
 */
#include "session/play/pet/pet_keys.h"

#include "session/play/pet/pet_character.h"

namespace {

bool HasPetOut(const SessionPet& pets) { return pets.pet.active; }

PetKeyResult Say(std::string text)
{
    PetKeyResult result;
    result.message = std::move(text);
    return result;
}

}  // namespace

PetKeyResult UsePetWhistle(SessionPet& pets)
{
    creatures::Pet& pet = pets.pet;
    if (!HasPetOut(pets)) {
        // A pet already called is no longer in the whistle.
        if (!pets.storedPresent || pets.petCallRequest)
            return Say("No tienes mascota que guardar");
        // Only the request is set here. The pet stays marked as stored until the step has really
        // brought it out, so a failed call loses nothing.
        pets.petCallRequest = true;
        PetKeyResult result = Say(pets.stored.name + " sale a tu lado");
        result.log = "Silbato: " + pets.stored.name + " sale";
        result.whistleSound = true;
        result.whistleVolume = 0.9f;
        return result;
    }
    if (pet.riding)
        return Say("Bájate de " + pet.name + " para guardarla");
    if (pet.knockedOut)
        return Say(pet.name + " está inconsciente: espera a que se levante");
    // The save and the name are copied before ResetPet, because the whistle and the message below
    // still need them afterwards.
    pets.stored = PetSaveFromPet(pet);
    pets.storedPresent = true;
    pets.petCallRequest = false;
    const std::string name = pet.name;
    creatures::ResetPet(pet);
    PetKeyResult result = Say(name + " guardada: el silbato la vuelve a sacar");
    result.log = "Silbato: " + name + " guardada";
    result.whistleSound = true;
    result.whistleVolume = 0.8f;
    result.released = true;
    return result;
}

PetKeyResult PressPetRelease(SessionPet& pets, const PetReleaseKeys& keys, bool throughShiftMount)
{
    creatures::Pet& pet = pets.pet;
    if (!HasPetOut(pets))
        return Say("No tienes mascota que soltar");
    if (pet.riding)
        return Say("Bájate de " + pet.name + " para soltarla");
    // A window above zero means an earlier press already asked, so this one confirms. Clearing it
    // makes the next pet need two presses of its own.
    if (pets.petReleaseWindow > 0.0f) {
        pets.petReleaseWindow = 0.0f;
        const std::string name = pet.name;
        creatures::ResetPet(pet);
        PetKeyResult result = Say(name + " vuelve a la naturaleza");
        result.released = true;
        return result;
    }
    // Both questions below spell out the 3 seconds as text, so a change to the constant must
    // change them too.
    pets.petReleaseWindow = kPetReleaseWindowSeconds;
    if (throughShiftMount)
        return Say("¿Soltar a " + pet.name + "? Mayús+" + keys.mountKey + " otra vez antes de 3 s para dejarla libre (" +
                   keys.mountKey + " sola, para montar)");
    return Say("¿Soltar a " + pet.name + "? " + keys.releaseKey + " otra vez antes de 3 s para dejarla libre");
}

PetKeyResult PressPetMount(SessionPet& pets, const PetMountContext& context)
{
    creatures::Pet& pet = pets.pet;
    if (!HasPetOut(pets)) {
        // Without any pet the key stays silent; a stored one earns a hint, since mounting never
        // calls it out.
        if (pets.storedPresent)
            return Say("Tienes a " + pets.stored.name + " guardada: sácala con el silbato");
        return {};
    }
    if (pet.riding) {
        creatures::PlayPendingSaddleSound(pet, context.sounds);
        return {};
    }
    // A static empty list gives the reference something lasting to bind to when the context has no
    // species.
    static const std::vector<game::CreatureSpecies> kNone;
    const std::vector<game::CreatureSpecies>& species = context.species != nullptr ? *context.species : kNone;
    const game::CreatureSpecies* s = creatures::PetSpecies(pet, species);
    if (s == nullptr || !s->tame.mount)
        return Say(pet.name + " no se puede montar");
    if (pet.knockedOut)
        return Say(pet.name + " está inconsciente");
    const float reach = creatures::PetMountReach(pet, species, context.rules);
    if (!creatures::TryMountPet(pet, species, context.rider, reach, context.sounds))
        return Say("Acércate a " + pet.name + " para montar");
    // Room is considered only once TryMountPet has succeeded, so the call used for getting off a
    // ridden pet comes before the refusal.
    if (context.noRoomToRide) {
        creatures::PlayPendingSaddleSound(pet, context.sounds);
        return Say("Aquí no cabes a lomos de " + pet.name + ": sal a un sitio más abierto");
    }
    // Only flying and swimming mounts need their handling explained; other mounts return an empty
    // result.
    switch (s->movementType) {
    case game::MovementType::kAir:
        return Say("A lomos de " + pet.name + ": mantén " + context.jumpKey + " para volar y " + context.sneakKey +
                   " para bajar en picado");
    case game::MovementType::kWater:
        return Say("A lomos de " + pet.name + ": en el agua nada rápido y no te quedas sin aire; en tierra va despacio");
    default:
        return {};
    }
}
