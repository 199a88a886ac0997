/*
 * Runs the progress checks that follow the fixed steps and shows their results as messages, sounds
 * and codex rows. Exploration and pickups come first because they feed the goal counters; the
 * guide and the achievements then react to those counters, and the codex rows are refreshed last.
 * The stages share the goal watch, which remembers the value of the counters' change number that
 * each of them last handled, so a frame without changes costs little. Codex clicks come in
 * separately and only report the title chosen.
 */
#include "session/frame/loop/session_surface_phase.h"

#include <cstdio>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "platform/app_window.h"
#include "rules/biome_table.h"
#include "rules/xp_rules.h"
#include "saves/key_bindings.h"
#include "screens/codex_panel.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/combat/player_experience.h"
#include "session/play/loot/item_hand_over.h"
#include "session/play/progression/codex_view.h"
#include "session/play/progression/exploration_checks.h"
#include "session/play/progression/goal_checks.h"
#include "session/play/progression/picked_up_items.h"
#include "session/play/progression/session_goals.h"
#include "session/state/hud/hud_messages.h"
#include "world/settlement_buildings.h"

namespace {

constexpr float kGuideFlashSeconds = 1.5f;
constexpr float kGuideSoundVolume = 0.5f;
constexpr float kAchievementSoundVolume = 0.8f;
constexpr float kCodexClickVolume = 0.6f;

bool Alive(const GameSession& session) { return !session.player.playerDead; }

// May be null: discoveries then pay 0 experience, and settlements are found within a radius of 8.
const game::XpRules* XpRulesOf(const GameSession& session) { return session.app.xpRules; }

std::string CodexKeyName(const GameSession& session) { return KeyDisplayName(BoundKey(session.settings, "codex")); }

// Pays the experience first, which needs no item registry; without a registry the items of the
// reward are skipped.
void GiveReward(GameSession& session, const game::Reward& reward)
{
    if (reward.xp > 0)
        GrantPlayerXp(CombatWorldOf(session), reward.xp);
    if (session.items == nullptr)
        return;
    for (const game::RewardItem& item : reward.items) {
        // Rewards name their items by text, so a name the registry does not know is passed over
        // and the remaining items are still given.
        const std::uint16_t id = session.items->FindByName(item.item);
        if (id != game::kNoItem && item.count > 0)
            GiveItemOrDrop(HandOverOf(session), id, item.count);
    }
}

// Needs a loaded world, which RunExploration checks before the call.
void CheckBiome(GameSession& session, const Vector3& feet)
{
    const World* world = session.world.world.get();
    TerrainSample sample;
    // Floor, not a plain cast, picks the column: at x = -0.5 the player stands in column -1, while
    // a cast would give 0.
    world->SampleColumn(static_cast<std::int32_t>(std::floor(feet.x)), static_cast<std::int32_t>(std::floor(feet.z)),
                        sample);
    SessionGoalWatch& watch = session.goalWatch;
    // The name and the flora flag are refreshed at each check, before the early return, so they
    // also follow the player through biomes visited long ago.
    watch.currentBiomeName = std::string(game::BiomeDisplayName(sample.biome));
    watch.inFloraBiome = IsFloraBiome(sample.biome);
    if (!MarkBiomeVisited(session.character.state.visitedBiomes, sample.biome))
        return;
    CountSessionGoal(session.character, "biome", game::BiomeIdName(sample.biome));
    const game::XpRules* xp = XpRulesOf(session);
    // A negative rule value is raised to 0 before the cast; -5 would otherwise become an enormous
    // unsigned amount.
    const std::uint64_t amount = xp != nullptr ? static_cast<std::uint64_t>(std::max(0, xp->discoverBiome)) : 0;
    GrantPlayerXp(CombatWorldOf(session), amount);
    PushHudMessage(session.panels.hudMessages, NewBiomeNotice(watch.currentBiomeName, amount));
}

// Collects the villages around the player and lets DiscoverSites pick the found ones, given the
// sites already discovered and the map. Needs a loaded world, like CheckBiome.
void CheckSettlements(GameSession& session, const Vector3& feet)
{
    const World* world = session.world.world.get();
    const game::XpRules* xp = XpRulesOf(session);
    std::vector<StructurePlacement> sites;
    world->FindVillagesNear(static_cast<std::int32_t>(std::floor(feet.x)), static_cast<std::int32_t>(std::floor(feet.z)),
                            kSiteSearchBlocks, sites);
    const float radius = xp != nullptr ? xp->discoverRadius : 8.0f;
    for (const FoundSite& site :
         DiscoverSites(sites, feet, radius, session.goalWatch.discoveredSites, session.world.map)) {
        // A found site can come back without a reward; it then gives no experience, goal count or
        // message.
        if (!site.rewarded)
            continue;
        const std::uint64_t amount = xp != nullptr ? static_cast<std::uint64_t>(std::max(0, xp->discoverStructure)) : 0;
        GrantPlayerXp(CombatWorldOf(session), amount);
        CountSessionGoal(session.character, "discover", site.planId);
        PushHudMessage(session.panels.hudMessages, FoundSiteNotice(site, amount));
    }
}

// Twice a second of simulation time while the player is alive; the dedicated server has no
// player of its own to reward.
void RunExploration(GameSession& session)
{
    SessionGoalWatch& watch = session.goalWatch;
    const auto simulated = static_cast<float>(session.timing.simDt);
    // The timer also runs down while the player is dead. It then stays at or below zero, so the
    // check happens in the first simulated frame after the player is alive again.
    watch.discoveryTimer -= simulated;
    // A frame that simulated no time never checks, even with the timer already run out.
    if (watch.discoveryTimer > 0.0f || !Alive(session) || simulated <= 0.0f || session.world.world == nullptr ||
        session.server.config != nullptr)
        return;
    // Set afresh rather than added to, so after a long frame there is one check and no burst to
    // catch up.
    watch.discoveryTimer = kDiscoverySeconds;
    const Vector3 feet = session.player.playerBody.position;
    const std::string band = CheckDangerBand(
        watch, session.world.world->DangerBandAt(static_cast<std::int32_t>(std::floor(feet.x)),
                                                 static_cast<std::int32_t>(std::floor(feet.z))));
    PushHudMessageIfAny(session.panels.hudMessages, band);
    CheckBiome(session, feet);
    CheckSettlements(session, feet);
}

void TakeFramePickups(GameSession& session)
{
    if (session.items == nullptr)
        return;
    TakePickedUpItems(session.world.groundObjects.notices, session.hud.pickupNotices, session.character.hero.goals,
                      *session.items);
}

void RunGuideSteps(GameSession& session)
{
    SessionGoalWatch& watch = session.goalWatch;
    Character& hero = session.character.hero;
    // While the player is dead the change number is not marked as handled, so steps reached then
    // are completed once the player lives.
    if (hero.goals.changes == watch.lastGuideChange || !Alive(session))
        return;
    // Marked before the rewards are given: if a reward moves the counters, the next frame looks at
    // the guide again.
    watch.lastGuideChange = hero.goals.changes;
    const game::GuideSteps& guide = session.rules.files.goals.guide;
    for (const std::uint32_t index : CompleteGuideSteps(guide, hero.goals, hero.guide.done)) {
        const game::GuideStep& step = guide.steps[index];
        GiveReward(session, step.reward);
        PushHudMessage(session.panels.hudMessages, GuideStepNotice(step));
        audio::GetAudioEngine().Play(audio::kSoundLevelUp, kGuideSoundVolume, 1.0f);
        // Set, not added: two steps completed in one frame still flash for 1.5 s, though each
        // plays its own sound.
        session.hud.guideFlashTimer = kGuideFlashSeconds;
    }
}

// Builds both lists from the hero's current counters and notes their change number, by which
// KeepCodexRows tells when the rows are out of date.
void RebuildCodex(GameSession& session)
{
    SessionGoalWatch& watch = session.goalWatch;
    const Character& hero = session.character.hero;
    watch.codexCategories = BuildCodexCategories(session.rules.codex, hero.goals);
    watch.achievementsView =
        BuildAchievementRows(session.rules.files.goals.achievements, hero.goals, hero.achievements, hero.title);
    watch.codexChange = hero.goals.changes;
    watch.codexBuilt = true;
}

void RunAchievements(GameSession& session)
{
    SessionGoalWatch& watch = session.goalWatch;
    Character& hero = session.character.hero;
    if (hero.goals.changes == watch.lastAchievementChange || !Alive(session))
        return;
    const std::vector<game::Achievement>& achievements = session.rules.files.goals.achievements;
    const std::vector<std::uint32_t> earned = EarnAchievements(achievements, hero.goals, hero.achievements);
    for (const std::uint32_t index : earned)
        GiveReward(session, achievements[index].reward);
    if (earned.size() >= kAchievementSummaryFrom)
        LogPrintf("Logros: %zu de golpe", earned.size());
    for (std::string& line : AchievementNotices(achievements, earned, CodexKeyName(session)))
        PushHudMessage(session.panels.hudMessages, std::move(line));
    // One sound for the whole batch, however many achievements were earned in this frame.
    if (!earned.empty())
        audio::GetAudioEngine().Play(audio::kSoundLevelUp, kAchievementSoundVolume, 1.0f);
    // A closed codex is built afresh when it opens: the rows need not follow every step walked.
    if (!earned.empty() || session.panelKeys.codexOpen)
        RebuildCodex(session);
    watch.lastAchievementChange = hero.goals.changes;
}

// The rows are built afresh at each opening and follow the counters while the codex is open
// and the player lives; the wheel's notches move the list by a row.
void KeepCodexRows(GameSession& session)
{
    SessionGoalWatch& watch = session.goalWatch;
    SessionPanelKeys& keys = session.panelKeys;
    // True only in the frame where the codex goes from closed to open, by comparison with the
    // state kept from the previous call.
    const bool opened = keys.codexOpen && !watch.codexWasOpen;
    watch.codexWasOpen = keys.codexOpen;
    const bool changed = watch.codexChange != session.character.hero.goals.changes;
    // The first call builds the rows even with the codex closed. A codex open while the player is
    // dead keeps its rows, but opening it then still builds them.
    if (opened || !watch.codexBuilt || (keys.codexOpen && Alive(session) && changed))
        RebuildCodex(session);
    if (!keys.codexOpen) {
        // Wheel movement made while the codex is closed is thrown away, or the list would jump by
        // it at the next opening.
        keys.codexScroll = 0.0f;
        return;
    }
    if (keys.codexScroll != 0.0f) {
        screens::CodexPanel& panel = watch.codexPanel;
        ScrollCodex(panel, keys.codexScroll, CodexRowCount(panel, watch.codexCategories, watch.achievementsView),
                    CodexShowsAchievements(panel, watch.codexCategories));
        // Used up here, so the same notches do not scroll again in the next frame.
        keys.codexScroll = 0.0f;
    }
}

}  // namespace

// The order matters: a biome found or an item picked up in this frame can complete a guide step or
// an achievement in the same frame.
void RunSessionSurfacePhase(GameSession& session)
{
    RunExploration(session);
    TakeFramePickups(session);
    RunGuideSteps(session);
    RunAchievements(session);
    KeepCodexRows(session);
}

// Returns the title to wear, or an empty text when the click chose none. The click sound plays in
// both cases.
std::string ClickSessionCodex(GameSession& session, float mouseX, float mouseY)
{
    audio::GetAudioEngine().Play(audio::kSoundUiClick, kCodexClickVolume, 1.0f);
    SessionGoalWatch& watch = session.goalWatch;
    // Laid out for the window's present size before the hit test, so that the click is compared
    // with the panel's current places.
    if (session.window != nullptr)
        screens::LayoutCodex(watch.codexPanel, platform::UiWidthOf(*session.window), platform::UiHeightOf(*session.window));
    const std::int32_t index =
        screens::ClickCodex(watch.codexPanel, mouseX, mouseY, watch.codexCategories, watch.achievementsView);
    // A copy, so the hero's own title is not changed here; the caller receives the new one as the
    // result.
    std::string worn = session.character.hero.title;
    if (WearCodexTitle(watch.achievementsView, index, worn).empty())
        return {};
    return worn;
}
