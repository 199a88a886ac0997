/*
 * Turns kills into goal counts, messages and experience for the player and the pet.
 * RunSessionKillRewards takes the frame's own kills, announces them through HandleKillRecord, adds
 * those received from others and rewards each by its species. KillExperience works only from its
 * arguments, so the amount can be computed without a session.
 */
#include "session/frame/combat/kill_rewards.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "models/assets/model_assets.h"
#include "models/definitions/creature_species.h"
#include "rules/hit_resolution.h"
#include "rules/merchant_rules.h"
#include "session/frame/combat/combat_context.h"
#include "session/frame/combat/kill_records.h"
#include "session/frame/combat/player_experience.h"
#include "session/frame/game_session.h"
#include "session/play/combat/combat_seams.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/pet/pet_step.h"
#include "session/frame/progression/session_goals.h"
#include "session/state/sound/near_sound_reach.h"
#include "session/frame/use/use_seams.h"

namespace {

constexpr std::string_view kTownGuardTag = "city_guards";
constexpr float kDeathSoundVolume = 0.85f;

std::uint64_t ShareOf(std::uint64_t xp, float share)
{
    // Rounds to the nearest whole number but never below 1: 4 xp at a share of 0.1 gives 0.4,
    // which rounds to 0 and is paid as 1. An input of 0 becomes 1 too, so callers that want to
    // keep 0 must test for it.
    return static_cast<std::uint64_t>(std::max<long long>(1, std::llrint(static_cast<double>(xp) * share)));
}

bool HasTag(const game::CreatureSpecies& species, std::string_view tag)
{
    return std::find(species.tags.begin(), species.tags.end(), tag) != species.tags.end();
}

std::string ShownName(const game::CreatureSpecies& species)
{
    return species.name.empty() ? species.id : species.name;
}

void CountKillGoals(GameSession& session, const game::CreatureSpecies& species, std::int32_t level)
{
    CountSessionGoal(session.character, "kill", species.id);
    const std::uint32_t zone = game::ZoneForLevel(session.rules.files.economy.merchants, level);
    // Goals by zone use a joined key: species "wolf" in zone 3 counts under "wolf@3".
    CountSessionGoal(session.character, "killzone", species.id + "@" + std::to_string(zone));
    // The goals are not exclusive: a unique that is also a boss counts under all four kinds.
    if (species.unique.valid) CountSessionGoal(session.character, "unique", species.id);
    if (species.boss.present) CountSessionGoal(session.character, "boss", species.id);
}

void RewardUniqueDefeat(GameSession& session, const game::KillRecord& kill, const game::CreatureSpecies& species)
{
    RecordKillAsUniqueDefeat(session, kill);
    char days[32];
    // Shows whole days only, so 7.0 reads as 7; snprintf cuts the text at the buffer's size.
    std::snprintf(days, sizeof days, "%.0f", static_cast<double>(session.rules.uniqueRules.respawnDays));
    const std::string name = ShownName(species);
    PushHudMessage(session.panels.hudMessages,
                   "¡Has derrotado a " + name + "! Volverá en " + days + " días o con la Luna Carmesí");
    if (CompleteHuntContracts(session, species.id, kill.level)) {
        PushHudMessage(session.panels.hudMessages,
                       "Contrato cumplido: " + name + ". Cóbralo en un tablón de cacerías");
    }
}

void RewardExperience(GameSession& session, const game::KillRecord& kill, const game::CreatureSpecies& species)
{
    // Without experience rules neither the player nor the pet gains anything, though the goals are
    // already counted.
    if (session.app.xpRules == nullptr) return;
    KillXpFacts facts;
    facts.killLevel = kill.level;
    facts.rank = kill.rank;
    facts.playerLevel = session.character.state.experienceCurve.level;
    facts.villager = species.factionRole == game::FactionRole::kVillager;
    facts.passive = species.temper == game::Temper::kPassive;
    // The villager role wins over the guard tag, so a villager with that tag still gives nothing.
    facts.townGuard = !facts.villager && HasTag(species, kTownGuardTag);
    facts.difficultyFactor = session.rules.challenge.activeRow.xp;
    const std::uint64_t xp = KillExperience(facts, session.character.state.experienceCurve, *session.app.xpRules);
    GrantPlayerXp(session, xp);

    if (xp == 0) return;
    // The pet's share comes on top of the player's experience and is not taken from it. A negative
    // share counts as 0, and the cast below drops the fraction: 7 xp at 0.5 gives 3.
    const double share = static_cast<double>(xp) * std::max(0.0f, session.rules.pets.xpShare);
    const std::int32_t newLevel = GrantPetXp(session, static_cast<std::uint64_t>(share));
    // A result above 0 is taken as the level just reached; otherwise no message appears.
    if (newLevel > 0) {
        PushHudMessage(session.panels.hudMessages, session.pet.pet.name + " sube al nivel " + std::to_string(newLevel));
    }
}

}  // namespace

std::uint64_t KillExperience(const KillXpFacts& facts, const game::LevelProgress& progress,
                             const game::XpRules& rules)
{
    if (facts.villager) return 0;
    std::int32_t level = facts.killLevel;
    // Passive creatures and guards count at most at the player's level, so a level 30 animal
    // killed at level 10 is worth a level 10 one. The inner max keeps that limit at 1 or more.
    if (facts.passive || facts.townGuard) level = std::min(level, std::max(1, facts.playerLevel));
    std::uint64_t xp = game::KillXp(level, facts.rank, facts.playerLevel, rules);
    if (facts.townGuard) {
        // There is no test for 0 here, unlike the passive branch, so a guard's share is at least 1
        // before difficulty and the cap.
        xp = ShareOf(xp, rules.townGuardShare);
    } else if (facts.passive && xp > 0) {
        xp = ShareOf(xp, rules.passiveShare);
    }
    // Unlike the shares, difficulty has no minimum of 1: 1 xp at a factor of 0.25 rounds to 0, and
    // a negative factor gives 0.
    if (facts.difficultyFactor != 1.0f && xp > 0) {
        xp = static_cast<std::uint64_t>(
            std::llrint(static_cast<double>(std::max(0.0f, facts.difficultyFactor)) * static_cast<double>(xp)));
    }
    // The cap comes last, so no share or difficulty factor can lift the result past it.
    return game::CapKillXp(xp, progress, rules);
}

void RunSessionKillRewards(GameSession& session)
{
    SessionCombat& combat = session.combat;
    std::vector<game::KillRecord> kills;
    // The swap empties the session's list at once, so a kill added while these are handled waits
    // for the next call and cannot disturb the loops.
    kills.swap(combat.frameKills);
    const std::uint8_t ownSlot = OwnPlayerSlot(session);
    // Passing the own slot makes HandleKillRecord return before it queues anything, so these kills
    // do not come back through receivedKills and get paid twice.
    for (const game::KillRecord& kill : kills) HandleKillRecord(session, kill, ownSlot);
    // Joined only after the loop above, otherwise kills by others would be announced under the
    // local player's slot.
    kills.insert(kills.end(), combat.receivedKills.begin(), combat.receivedKills.end());
    combat.receivedKills.clear();
    if (kills.empty()) return;
    // One sound per call however many creatures died, played at the player's position and not at
    // the kill's.
    audio::GetAudioEngine().PlayAt(audio::kSoundCreatureDeath, session.player.playerBody.position, kDeathSoundVolume,
                                   1.0f, kNearSoundReference, kNearSoundMaximum, Vector3{});
    const std::vector<game::CreatureSpecies>* list =
        session.app.models != nullptr ? &session.app.models->creatureDefinitions : nullptr;
    for (const game::KillRecord& kill : kills) {
        const game::CreatureSpecies* species =
            list != nullptr && kill.speciesIndex >= 0
                ? game::GetCreatureSpecies(*list, static_cast<std::uint32_t>(kill.speciesIndex))
                : nullptr;
        // A kill whose species cannot be found earns no goal and no experience, though the sound
        // has already played.
        if (species == nullptr) continue;
        CountKillGoals(session, *species, kill.level);
        if (species->unique.valid) RewardUniqueDefeat(session, kill, *species);
        RewardExperience(session, kill, *species);
    }
}
