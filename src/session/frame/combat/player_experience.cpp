/*
 * Turns experience into levels and charges mana for spells. A grant is scaled by the race and
 * skill bonuses, added to the experience curve, then copied to the hero record; a gained level
 * also sets off the banner, ring and sound. Combat stats and mana prices both start from the worn
 * equipment's stats, which are summed anew at each use, so changed gear counts at once in the next
 * price.
 */
#include "session/frame/combat/player_experience.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "content/item_registry.h"
#include "rules/combat_rules.h"
#include "rules/equipment_stats.h"
#include "rules/race_traits.h"
#include "rules/vitals.h"
#include "rules/xp_rules.h"
#include "session/frame/combat/combat_context.h"
#include "session/play/combat/effect_message.h"
#include "session/frame/combat/player_damage.h"
#include "session/frame/game_session.h"
#include "session/play/combat/combat_seams.h"
#include "session/state/hud/hud_messages.h"
#include "session/play/rules/player_combat_stats.h"

namespace {

constexpr float kXpNoticeSeconds = 2.5f;
constexpr float kLevelBannerSeconds = 3.0f;
constexpr float kMostSpellCostReduction = 0.8f;
constexpr float kManaSlack = 0.0001f;
constexpr float kNoManaMessageSeconds = 3.0f;
constexpr std::uint32_t kBiomeCount = 40;
constexpr const char* kPlayerLevelCounter = "level:player";

const game::CombatRules kDefaultCombatRules{};

float RaceXpBonus(const GameSession& session)
{
    if (session.app.races == nullptr) return 0.0f;
    return game::FindRace(*session.app.races, session.character.hero.race)->traits[game::kTraitXpBonus];
}

// The level reached so far as the goal counters keep it.
void RaiseLevelCounter(GameSession& session, std::int32_t level)
{
    // The counter only rises, and the change count moves only with it, so a grant that brings no
    // new top level does not count as a change.
    std::uint64_t& counter = session.character.hero.goals.journal[kPlayerLevelCounter];
    // A negative level is raised to 0 before the cast, since as an unsigned number it would become
    // huge and the counter could never be lowered again.
    const std::uint64_t reached = static_cast<std::uint64_t>(std::max(level, 0));
    if (counter < reached) {
        counter = reached;
        ++session.character.hero.goals.changes;
    }
}

game::StatBlock WornStats(const GameSession& session)
{
    if (session.items == nullptr) return {};
    return game::ApplyEquipmentStats(session.character.hero.inventory, *session.items,
                                     &session.rules.files.equipmentSets, nullptr)
        .stats;
}

void RenewCombatStats(GameSession& session)
{
    const game::CombatRules& rules = session.app.combatRules != nullptr ? *session.app.combatRules : kDefaultCombatRules;
    session.player.playerCombat = game::ComputePlayerCombatStats(
        session.rules.files.player.stats, session.character.hero.level, WornStats(session), rules);
}

}  // namespace

// The two bonuses multiply each other instead of adding up: 100 experience with bonuses of 0.1 and
// 0.2 gives 100 * 1.1 * 1.2 = 132.
std::uint64_t BonusedXp(std::uint64_t amount, float raceBonus, float skillBonus)
{
    const double granted = static_cast<double>(amount) * (1.0 + static_cast<double>(raceBonus)) *
                           (1.0 + static_cast<double>(skillBonus));
    // Written as a negated comparison so that a NaN ends here too, and no negative or NaN value
    // reaches the unsigned cast.
    if (!(granted > 0.0)) return 0;
    return static_cast<std::uint64_t>(std::nearbyint(granted));
}

void GrantPlayerXp(GameSession& session, std::uint64_t amount)
{
    if (amount == 0 || session.app.xpRules == nullptr) return;
    const game::XpRules& rules = *session.app.xpRules;
    const std::uint64_t granted =
        BonusedXp(amount, RaceXpBonus(session), PlayerSkillEffects(session)[game::kSkillXp]);
    Character& hero = session.character.hero;
    game::LevelProgress& progress = session.character.state.experienceCurve;
    // AddXp changes the curve in place and returns the levels gained. The hero's level, experience
    // and highest level are copied straight after it, because the level counter and the combat
    // stats below rely on them being current.
    const std::int32_t levels = game::AddXp(progress, granted, rules);
    // The hero record is what the HUD and the rest of the session read.
    hero.level = progress.level;
    hero.xp = progress.xp;
    hero.highestLevel = std::max(hero.highestLevel, progress.level);
    RaiseLevelCounter(session, progress.level);
    session.combat.xpEarned += granted;
    session.hud.xpGainShown += granted;
    session.hud.xpGainTimer = kXpNoticeSeconds;
    if (levels <= 0) return;

    session.hud.levelUpTimer = kLevelBannerSeconds;
    const Vector3 at = session.player.playerBody.position;
    SpawnLevelRing(at);
    SendEffectMessage(session.lanSession, OwnPlayerSlot(session), EffectKind::kLevelUpRing, 0, at, at, Vector3(),
                      0.0f, 0.0f);
    // The renewal reads hero.level, so it has to come after the copy above. A dead player's combat
    // stats are left as they are.
    if (!session.player.playerDead) RenewCombatStats(session);
    audio::GetAudioEngine().Play(audio::kSoundLevelUp, 1.0f, 1.0f);
}

// The purse comes by value, but its fields refer to the caller's records, so the lowered mana and
// the message cooldown reach them.
bool SpendMana(ManaPurse purse, const game::StatBlock& equipment, float cost)
{
    // At most 80 percent is taken off: with a reduction of 0.9 a spell of cost 10 still takes
    // about 2 mana. A negative stat counts as 0 and never makes the spell dearer.
    const float reduction = std::clamp(equipment[game::StatId::kSpellCost], 0.0f, kMostSpellCostReduction);
    const float paid = cost * (1.0f - reduction);
    // A zero, negative or non-finite price counts as paid and leaves the mana alone.
    if (!std::isfinite(paid) || !(paid > 0.0f)) return true;
    // The slack lets a price through that exceeds the mana only by float rounding; the max then
    // keeps the mana from ending just below zero.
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

bool SpendMana(GameSession& session, float cost)
{
    game::Vitals& vitals = session.player.step.stamina;
    // Mana is compared before and after, so a free or refused spell does not reset the calm timer;
    // only mana really spent does.
    const float before = vitals.mana;
    const bool paid = SpendMana(ManaPurse{vitals.mana, session.combat.manaMessageCooldown, session.panels.hudMessages},
                                WornStats(session), cost);
    if (vitals.mana < before) game::ResetCalmTimer(vitals);
    return paid;
}

std::uint32_t CountUndiscoveredBiomes(std::uint64_t mask)
{
    // The one being shifted must be 64 bits wide, as 40 is past the end of a 32-bit integer. Bits
    // above the 40 biomes are masked off: an empty mask gives 40, one with two biome bits gives
    // 38.
    constexpr std::uint64_t kBiomeBits = (std::uint64_t{1} << kBiomeCount) - 1;
    return kBiomeCount - static_cast<std::uint32_t>(std::popcount(mask & kBiomeBits));
}
