/*
 * Pays experience into the player's level curve and charges mana for spells. GrantPlayerXp applies
 * the bonuses and lets AddXp advance the curve, then copies the outcome to the hero record, the
 * goal counter, the totals and the HUD; only a gained level goes on to the ring, the message and
 * the new stats. The hero record is a copy of the curve, so the copying has to follow AddXp. Of
 * the two SpendMana functions, one works on the references it is handed and the other binds them
 * to the player.
 */
#include "session/play/combat/player_experience.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/item_registry.h"
#include "rules/combat_rules.h"
#include "rules/equipment_stats.h"
#include "rules/race_traits.h"
#include "rules/vitals.h"
#include "rules/xp_rules.h"
#include "scene/spells/spell_ground.h"
#include "session/play/combat/combat_context.h"
#include "session/play/combat/effect_message.h"
#include "session/play/combat/player_damage.h"
#include "session/state/app_context.h"
#include "session/state/combat/session_combat.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/hud/hud_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/session_rule_state.h"
#include "session/play/rules/player_combat_stats.h"

namespace {

constexpr float kXpNoticeSeconds = 2.5f;
constexpr float kLevelBannerSeconds = 3.0f;
constexpr float kMostSpellCostReduction = 0.8f;
constexpr float kManaSlack = 0.0001f;
constexpr float kNoManaMessageSeconds = 3.0f;
constexpr const char* kPlayerLevelCounter = "level:player";

const game::CombatRules kDefaultCombatRules{};

float RaceXpBonus(const CombatWorld& fight)
{
    if (fight.app.races == nullptr) return 0.0f;
    return game::FindRace(*fight.app.races, fight.character.hero.race)->traits[game::kTraitXpBonus];
}

// The level reached so far as the goal counters keep it.
void RaiseLevelCounter(CombatWorld& fight, std::int32_t level)
{
    std::uint64_t& counter = fight.character.hero.goals.journal[kPlayerLevelCounter];
    // A negative level is raised to 0 first, as the cast would turn it into an enormous count.
    const std::uint64_t reached = static_cast<std::uint64_t>(std::max(level, 0));
    // The counter only rises, and the change count moves only along with it, so a grant without a
    // new level leaves the goals unmarked.
    if (counter < reached) {
        counter = reached;
        ++fight.character.hero.goals.changes;
    }
}

game::StatBlock WornStats(const CombatWorld& fight)
{
    if (fight.items == nullptr) return {};
    return game::ApplyEquipmentStats(fight.character.hero.inventory, *fight.items,
                                     &fight.rules.files.equipmentSets, nullptr)
        .stats;
}

void RenewCombatStats(CombatWorld& fight)
{
    const game::CombatRules& rules = fight.app.combatRules != nullptr ? *fight.app.combatRules : kDefaultCombatRules;
    // Reads the level from the hero record, which must be up to date by now. The assignment
    // replaces the whole block, health and grace timer included.
    fight.player.playerCombat = game::ComputePlayerCombatStats(
        fight.rules.files.player.stats, fight.character.hero.level, WornStats(fight), rules);
}

}  // namespace

std::uint64_t BonusedXp(std::uint64_t amount, float raceBonus, float skillBonus)
{
    // The two bonuses multiply: 100 with 0.1 and 0.2 gives 132, not 130.
    const double granted = static_cast<double>(amount) * (1.0 + static_cast<double>(raceBonus)) *
                           (1.0 + static_cast<double>(skillBonus));
    // Written as a negation so that a NaN is caught along with zero and negative results; none of
    // them may reach the cast to unsigned.
    if (!(granted > 0.0)) return 0;
    return static_cast<std::uint64_t>(std::nearbyint(granted));
}

void GrantPlayerXp(CombatWorld fight, std::uint64_t amount)
{
    if (amount == 0 || fight.app.xpRules == nullptr) return;
    const game::XpRules& rules = *fight.app.xpRules;
    const std::uint64_t granted =
        BonusedXp(amount, RaceXpBonus(fight), PlayerSkillEffects(fight.app, fight.character)[game::kSkillXp]);
    Character& hero = fight.character.hero;
    game::LevelProgress& progress = fight.character.state.experienceCurve;
    const std::int32_t levels = game::AddXp(progress, granted, rules);
    // The hero record is what the HUD and the rest of the session read.
    hero.level = progress.level;
    hero.xp = progress.xp;
    hero.highestLevel = std::max(hero.highestLevel, progress.level);
    RaiseLevelCounter(fight, progress.level);
    fight.combat.xpEarned += granted;
    // Adds to the amount on show instead of replacing it, and the timer below starts over with
    // each gain.
    fight.hud.xpGainShown += granted;
    fight.hud.xpGainTimer = kXpNoticeSeconds;
    if (levels <= 0) return;

    fight.hud.levelUpTimer = kLevelBannerSeconds;
    const Vector3 at = fight.player.playerBody.position;
    SpawnGroundRing(fight.spells, at);
    SendEffectMessage(fight.lan, OwnSlotOrZero(fight.lan), EffectKind::kLevelUpRing, 0, at, at, Vector3(),
                      0.0f, 0.0f);
    // A dead player keeps his stats as they are, because the renewal would overwrite his health
    // too.
    if (!fight.player.playerDead) RenewCombatStats(fight);
    audio::RequestSound(fight.sounds, audio::kSoundLevelUp, 1.0f, 1.0f);
}

bool SpendMana(ManaPurse purse, const game::StatBlock& equipment, float cost)
{
    // Negative equipment values can't make a spell dearer. A reduction of 0.5 turns a cost of 20
    // into 10, and one of 1.5 is held at 0.8 and leaves 4.
    const float reduction = std::clamp(equipment[game::StatId::kSpellCost], 0.0f, kMostSpellCostReduction);
    const float paid = cost * (1.0f - reduction);
    // Zero, negative and non-finite costs all leave the mana untouched, so it can neither grow
    // here nor become NaN.
    if (!std::isfinite(paid) || !(paid > 0.0f)) return true;
    // The slack forgives float rounding: 9.99995 mana still pays for 10, and the maximum below
    // then stops at 0 instead of just under it.
    if (paid <= purse.mana + kManaSlack) {
        purse.mana = std::max(0.0f, purse.mana - paid);
        return true;
    }
    if (purse.messageCooldown <= 0.0f) {
        PushHudMessage(purse.messages, "Sin maná suficiente");
        purse.messageCooldown = kNoManaMessageSeconds;
    }
    return false;
}

bool SpendMana(CombatWorld fight, float cost)
{
    game::Vitals& vitals = fight.player.step.stamina;
    const float before = vitals.mana;
    const bool paid = SpendMana(ManaPurse{vitals.mana, fight.combat.manaMessageCooldown, fight.messages},
                                WornStats(fight), cost);
    // The mana is compared because the result alone doesn't tell: a free spell also returns true,
    // yet must not restart the calm timer.
    if (vitals.mana < before) game::ResetCalmTimer(vitals);
    return paid;
}

