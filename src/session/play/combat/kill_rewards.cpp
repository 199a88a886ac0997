/*
 * Collects the kills of a frame and works out what each one is worth. TakeFrameKills comes first,
 * since it empties the session's two kill lists into one local list; KillSpecies then has to give
 * a non-null species before the goal, unique and experience functions can take it by reference.
 * KillExperience is plain arithmetic on its arguments, while RewardPlayerExperience fills those
 * arguments from the session and grants the result. The amount it returns can then feed
 * PetXpShare.
 */
#include "session/play/combat/kill_rewards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "models/assets/model_assets.h"
#include "models/definitions/creature_species.h"
#include "rules/hit_resolution.h"
#include "rules/merchant_rules.h"
#include "session/play/combat/combat_context.h"
#include "session/play/combat/kill_records.h"
#include "session/play/combat/player_experience.h"
#include "session/play/board/board_tasks.h"
#include "session/play/uniques/unique_defeats.h"
#include "session/state/app_context.h"
#include "session/state/combat/session_combat.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/sound/near_sound_reach.h"

namespace {

constexpr std::string_view kTownGuardTag = "city_guards";
constexpr float kDeathSoundVolume = 0.85f;

// Rounds to the nearest whole number but never below 1: 40 at a share of 0.25 gives 10, while 1 at
// 0.25 would round to 0 and gives 1. An amount of 0 also comes out as 1, so a caller that wants 0
// to stay 0 has to test first.
std::uint64_t ShareOf(std::uint64_t xp, float share)
{
    return static_cast<std::uint64_t>(std::max<long long>(1, std::llrint(static_cast<double>(xp) * share)));
}

bool HasTag(const game::CreatureSpecies& species, std::string_view tag)
{
    return std::find(species.tags.begin(), species.tags.end(), tag) != species.tags.end();
}

// Some species may carry no name; the id stands in so that a message never shows a blank.
std::string ShownName(const game::CreatureSpecies& species)
{
    return species.name.empty() ? species.id : species.name;
}

}  // namespace

std::uint64_t KillExperience(const KillXpFacts& facts, const game::LevelProgress& progress,
                             const game::XpRules& rules)
{
    if (facts.villager) return 0;
    std::int32_t level = facts.killLevel;
    // Lowers the level, never raises it: for a player of level 5 a passive creature of level 30
    // counts as 5 and one of level 3 stays 3. The inner maximum keeps the cap at 1 or more.
    if (facts.passive || facts.townGuard) level = std::min(level, std::max(1, facts.playerLevel));
    std::uint64_t xp = game::KillXp(level, facts.rank, facts.playerLevel, rules);
    if (facts.townGuard) {
        xp = ShareOf(xp, rules.townGuardShare);
    } else if (facts.passive && xp > 0) {
        xp = ShareOf(xp, rules.passiveShare);
    }
    // There is no minimum of 1 here, unlike in ShareOf: 4 at a factor of 0.1 rounds to 0. A
    // negative factor counts as 0, which keeps the cast to unsigned in range.
    if (facts.difficultyFactor != 1.0f && xp > 0) {
        xp = static_cast<std::uint64_t>(
            std::llrint(static_cast<double>(std::max(0.0f, facts.difficultyFactor)) * static_cast<double>(xp)));
    }
    // The cap comes last so that a high difficulty factor can't lift the amount past it.
    return game::CapKillXp(xp, progress, rules);
}

std::vector<game::KillRecord> TakeFrameKills(CombatWorld fight)
{
    SessionCombat& combat = fight.combat;
    std::vector<game::KillRecord> kills;
    // The swap leaves the session's list empty at once, so a kill is not taken again next frame.
    kills.swap(combat.frameKills);
    const std::uint8_t ownSlot = OwnSlotOrZero(fight.lan);
    // This loop has to run before the received kills are read below, so that whatever the handler
    // adds to them is still rewarded in this frame.
    for (const game::KillRecord& kill : kills) HandleKillRecord(fight, kill, ownSlot);
    kills.insert(kills.end(), combat.receivedKills.begin(), combat.receivedKills.end());
    combat.receivedKills.clear();
    // One sound stands for the whole frame, however many creatures died in it.
    if (!kills.empty()) {
        audio::RequestSoundAt(fight.sounds, audio::kSoundCreatureDeath, fight.player.playerBody.position,
                              kDeathSoundVolume, 1.0f, kNearSoundReference, kNearSoundMaximum, Vector3{});
    }
    return kills;
}

const game::CreatureSpecies* KillSpecies(const AppContext& app, const game::KillRecord& kill)
{
    // The sign is tested before the cast, because -1 would turn into a huge unsigned index.
    if (app.models == nullptr || kill.speciesIndex < 0) return nullptr;
    return game::GetCreatureSpecies(app.models->creatureDefinitions, static_cast<std::uint32_t>(kill.speciesIndex));
}

std::vector<KillGoal> KillGoals(const game::CreatureSpecies& species, std::int32_t level,
                                const game::MerchantRules& merchants)
{
    // The two tests further down are independent, so a species that is both unique and a boss
    // yields four goals. With the id "wolf" and zone 3 the second target reads "wolf@3".
    std::vector<KillGoal> goals{{"kill", species.id}};
    const std::uint32_t zone = game::ZoneForLevel(merchants, level);
    goals.push_back({"killzone", species.id + "@" + std::to_string(zone)});
    if (species.unique.valid) goals.push_back({"unique", species.id});
    if (species.boss.present) goals.push_back({"boss", species.id});
    return goals;
}

void RewardUniqueDefeat(CombatWorld fight, const game::KillRecord& kill, const game::CreatureSpecies& species)
{
    RecordSessionUniqueDefeat({fight.rules, fight.world, fight.messages, fight.app.models}, kill.speciesIndex,
                              kill.position);
    const std::string name = ShownName(species);
    if (CompleteHuntContracts(fight.character, species.id, kill.level))
        PushHudMessage(fight.messages, "Contrato cumplido: " + name + ". Cóbralo en un tablón de cacerías");
}

std::uint64_t RewardPlayerExperience(CombatWorld fight, const game::KillRecord& kill,
                                     const game::CreatureSpecies& species)
{
    if (fight.app.xpRules == nullptr) return 0;
    KillXpFacts facts;
    facts.killLevel = kill.level;
    facts.rank = kill.rank;
    facts.playerLevel = fight.character.state.experienceCurve.level;
    facts.villager = species.factionRole == game::FactionRole::kVillager;
    facts.passive = species.temper == game::Temper::kPassive;
    facts.townGuard = !facts.villager && HasTag(species, kTownGuardTag);
    facts.difficultyFactor = fight.rules.challenge.activeRow.xp;
    // Computed before the grant, because GrantPlayerXp advances the same curve. A second kill in
    // the frame is therefore measured against the level the first one led to.
    const std::uint64_t xp = KillExperience(facts, fight.character.state.experienceCurve, *fight.app.xpRules);
    GrantPlayerXp(fight, xp);
    return xp;
}

std::uint64_t PetXpShare(std::uint64_t xp, float share)
{
    // The fraction is cut off and there is no minimum: 15 at a share of 0.25 is 3.75 and gives 3,
    // and 3 at that share gives 0.
    return static_cast<std::uint64_t>(static_cast<double>(xp) * std::max(0.0f, share));
}

void AnnouncePetLevel(HudMessageList& messages, const std::string& petName, std::int32_t newLevel)
{
    if (newLevel > 0) PushHudMessage(messages, petName + " sube al nivel " + std::to_string(newLevel));
}
