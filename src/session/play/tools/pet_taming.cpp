/*
 * Feeds the tame candidate one unit of the held food per press and, once its species' bite count
 * is reached, turns it into the player's pet. A run of checks comes first: a candidate within
 * reach, no pet out or stored, the right food in hand and a high enough zone. Only then is food
 * taken, so a refused press costs nothing. The candidate and its bite count live in SessionPet
 * between presses, and both are reset after the last bite.
 */
#include "session/play/tools/pet_taming.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/item_definition.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "net/combat_sends.h"
#include "platform/key_codes.h"
#include "rules/merchant_rules.h"
#include "saves/key_bindings.h"
#include "platform/app_window.h"
#include "session/state/app_context.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/input/held_stack.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/pet/session_pet.h"
#include "session/state/rules/session_rule_state.h"
#include "world/particle_system.h"
#include "session/play/pet/pet_step.h"
#include "session/play/progression/session_goals.h"

namespace {

constexpr BlockId kHeartColourBlock = 86;
constexpr std::uint8_t kTameStatusKind = 6;

// Three bursts of eight particles stacked at 0.5, 0.9 and 1.3 above the given point, so the hearts
// cover the creature's height.
void TameBursts(ParticleSystem& particles, const Vector3& at)
{
    for (float rise : {0.5f, 0.9f, 1.3f})
        particles.EmitBurst(at + Vector3{0.0f, rise, 0.0f}, kHeartColourBlock, 8, 1.35f);
}

}  // namespace

void RunPetFeeding(const PetWorld& world, const TamingFrame& frame, bool usePressed)
{
    const CombatWorld& fight = world.fight;
    SessionPet& pets = world.pets;
    const auto Message = [&fight](const std::string& text) { PushHudMessageIfAny(fight.messages, text); };
    creatures::CreatureWorld* creatures = fight.world.creatureWorld.get();
    // A negative candidate means there is none. The models are needed because the species table is
    // read from them further down.
    if (!usePressed || pets.tameCandidate < 0 || creatures == nullptr || fight.app.models == nullptr) return;
    Vector3 centre;
    if (!creatures->GetEntityCentre(pets.tameCandidate, centre)) return;
    const Vector3 toCandidate = centre - fight.player.playerBody.position;
    // Half a block of slack over the feeding radius: a radius of 3 still accepts a creature 3.5
    // away. The distance runs from the body position to the creature's centre, so height counts as
    // well.
    if (std::sqrt(Dot(toCandidate, toCandidate)) > fight.rules.pets.feedRadius + 0.5f) return;
    // A pet that is out skips this test and gets the next message, which names the key that frees
    // it.
    if (pets.storedPresent && !pets.pet.active) {
        Message("Ya tienes a " + pets.stored.name + " guardada: sácala con el silbato");
        return;
    }
    if (pets.pet.active) {
        // Key 0 means the release action has no key of its own, and the hint then words it as
        // Shift plus the mount key.
        const std::uint8_t release = BoundKey(frame.settings, "pet_release");
        const std::string key =
            release != 0 ? KeyDisplayName(release) : "Mayús+" + BoundKeyName(frame.settings, "mount");
        Message("Ya tienes a " + pets.pet.name + ": " + key + " para dejarla libre");
        return;
    }
    const std::vector<game::CreatureSpecies>& species = Species(*fight.app.models);
    const std::int32_t index = creatures->GetSpeciesIndex(pets.tameCandidate);
    if (index < 0 || static_cast<std::size_t>(index) >= species.size() || fight.items == nullptr) return;
    const game::CreatureSpecies& s = species[static_cast<std::size_t>(index)];
    const std::uint16_t held = SelectedStackOf(fight.character.hero.inventory).item;
    // The empty hand is ruled out before the comparison, so it can never match whatever the lookup
    // gives for the food's name.
    if (!s.tame.present || held == game::kNoItem || held != fight.items->FindByName(s.tame.food)) return;
    const game::MerchantRules& merchants = fight.rules.files.economy.merchants;
    const game::CombatStats* stats = creatures->GetCombatStats(pets.tameCandidate);
    // A creature without combat stats is judged as level 1.
    const std::uint32_t candidateZone = game::ZoneForLevel(merchants, stats != nullptr ? stats->level : 1);
    if (game::ZoneForLevel(merchants, fight.character.state.experienceCurve.level) < candidateZone) {
        const std::vector<std::int32_t>& levels = merchants.zoneLevels;
        // Zones count from 1 and the list from 0, with the index clamped to the last entry. With
        // levels 1, 10, 20, zone 3 reads index 2 and asks for level 20, and zone 5 also ends at
        // 20.
        const std::int32_t first =
            levels.empty() ? 1 : levels[std::min<std::size_t>(candidateZone - 1, levels.size() - 1)];
        Message(s.name + ": necesitas nivel " + std::to_string(first) + " para domarlo");
        return;
    }
    // The last thing that can refuse the press; the bite is counted only after the unit has really
    // left the slot.
    if (!fight.character.hero.inventory.TakeFromSelectedSlot(1)) return;
    ++pets.tameBites;
    frame.particles.EmitBurst(centre + Vector3{0.0f, 0.4f, 0.0f}, kHeartColourBlock, 4, 1.0f);
    audio::RequestSoundAt(fight.sounds, audio::kSoundPetFeed, centre, 1.0f, 1.0f, 1.5f, 48.0f, Vector3{});
    // Leaving here keeps the candidate and the count, so the next press carries on. With three
    // bites needed, the first two presses stop here and the third goes on.
    if (pets.tameBites < s.tame.bites) return;
    creatures::CreatureSnapshot snapshot;
    if (creatures->TakeCreatureSnapshot(pets.tameCandidate, snapshot)) {
        // The host takes the creature out of its world too; the report goes twice.
        if (creatures->joinedClient != 0) {
            const Vector3& feet = fight.player.playerBody.position;
            for (int i = 0; i < 2; ++i)
                LanSendStatusEffect(fight.lan, static_cast<std::uint32_t>(pets.tameCandidate),
                                    kTameStatusKind, feet.x, feet.z);
        }
        creatures::PetSave save;
        save.speciesId = s.id;
        save.name = s.name;
        // The saved level is never below 1, even if the snapshot carries 0.
        save.level = std::max(snapshot.level, 1);
        save.health = snapshot.stats.health;
        save.variant = static_cast<std::int32_t>(snapshot.variant);
        // The goal, hearts, sounds and naming entry depend on the adoption being accepted.
        if (AdoptTamedCreature(pets, fight.character, fight.app, save, snapshot.position, snapshot.facing)) {
            CountSessionGoal(fight.character, "tame", s.id);
            TameBursts(frame.particles, snapshot.position);
            audio::RequestSound(fight.sounds, audio::kSoundPetWhistle, 0.9f, 1.0f);
            audio::RequestSound(fight.sounds, audio::kSoundLevelUp, 0.8f, 1.0f);
            OpenPetNaming(frame.naming, frame.window);
        }
    }
    // Reached whether or not the adoption went through, so the next taming starts with no
    // candidate and zero bites.
    pets.tameCandidate = -1;
    pets.tameBites = 0;
}
