/*
 * Turns the stages of a boss incursion into messages, map markers, weather, music, loot and
 * notices to other players. Events of the local session enter through ReactToIncursionEvent, and
 * FollowRunningIncursion then moves the marker and, on a host, sends the position at intervals.
 * Notices received from a host enter through HandleIncursionNotices, which shows the same messages
 * and marker but drops no loot and leaves the weather alone. Both paths share SessionIncursions;
 * its name, species and level must be stored before a notice is built, since IncursionNoticeOf
 * reads them from there. UpdateIncursionShake plays out the shake timer that either kind of start
 * sets.
 */
#include "session/play/gameplay/events/incursion_reactions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/stack_values.h"
#include "audio/sound_requests.h"
#include "content/item_registry.h"
#include "content/combat_juice.h"
#include "content/loot_tables.h"
#include "core/log.h"
#include "core/random.h"
#include "core/translation.h"
#include "models/definitions/creature_species.h"
#include "net/incursion_sends.h"
#include "rules/rarity_rolls.h"
#include "saves/world_map.h"
#include "session/play/progression/session_goals.h"
#include "session/play/uniques/unique_defeats.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/loot/session_loot.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/step/camera_shake.h"
#include "session/state/world_objects/ground_drops.h"

namespace {

using game::IncursionEventKind;
using game::IncursionNoticeKind;

constexpr std::uint32_t kRelicRank = 4;
constexpr float kRelicLift = 0.8f;
constexpr float kRewardLift = 1.0f;
constexpr float kShakeShare = 0.7f;
constexpr char kGoalEvent[] = "boss";
const Vector3 kUp{0.0f, 1.0f, 0.0f};

std::string Shown(const char* pattern, const std::string& name) { return TranslateKeyed(pattern, {TranslateString(name)}); }
std::string AwakeText(const std::string& name) { return Shown("¡{0} ha despertado!", name); }
std::string FallenText(const std::string& name) { return Shown("¡{0} ha caído! El relicario de la incursión se abre", name); }
std::string RetreatText(const std::string& name) { return Shown("{0} se ha retirado", name); }
const char* EndWord(bool defeated) { return defeated ? "vencido" : "perdido"; }

// Floors before the cast so that negative coordinates land in the right column: -0.5 gives -1,
// where a plain cast would give 0.
std::int32_t ColumnOf(float coordinate) { return static_cast<std::int32_t>(std::floor(coordinate)); }

// Does nothing unless this session is the host, so callers need no check of their own.
void SendNotice(const IncursionReactionWorld& where, IncursionNoticeKind kind, float x, float z, bool reliable)
{
    if (!where.host)
        return;
    LanSendIncursionNotice(where.lan, game::EncodeIncursionNotice(IncursionNoticeOf(where.incursions, kind, x, z)),
                           reliable);
}

IncursionNoticeKind NoticeKindOf(IncursionEventKind kind)
{
    switch (kind) {
    case IncursionEventKind::kStarted: return IncursionNoticeKind::kStarted;
    case IncursionEventKind::kDefeated: return IncursionNoticeKind::kDefeated;
    case IncursionEventKind::kRetreated: break;
    }
    return IncursionNoticeKind::kRetreated;
}

// Gives null for a negative or too large index, which the callers treat as an incursion without a
// known species.
const game::CreatureSpecies* SpeciesAt(const creatures::SpeciesList& species, std::int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < species.size() ? &species[static_cast<std::size_t>(index)]
                                                                           : nullptr;
}

// The stack with its rarity and properties rolled as a legendary creature's drop of the level,
// dropped near the point and shared.
void DropRelicStack(const IncursionReactionWorld& where, game::ItemStack stack, std::int32_t level,
                    const Vector3& point, float lift)
{
    if (where.items != nullptr) {
        const game::RarityRules& rules = RarityRulesInForce(where.rules, where.items);
        const game::ItemDefinition* definition = where.items->Get(stack.item);
        // Without a definition or at least two rarities nothing is rolled, and the stack still
        // drops as it came in.
        if (definition != nullptr && rules.rarities.size() >= 2) {
            const game::RandomSource random = [&where] { return DrawSessionRandom(where.loot.random); };
            game::RollItemRarity(rules, *definition, stack, game::LootLuck(rules, level, kRelicRank), level,
                                 game::MinimumDropRarity(rules, level, true, false), random);
        }
    }
    // Spreads the drops around the point: a draw of 0.75 moves the stack by 0.5 along that axis,
    // and a draw of 0.25 by -0.5.
    const float dx = (DrawSessionRandom(where.loot.random) - 0.5f) * 2.0f;
    const float dz = (DrawSessionRandom(where.loot.random) - 0.5f) * 2.0f;
    GroundDrops& drops = where.world.groundObjects.drops;
    DropItemStack(drops, {point.x + dx, point.y + lift, point.z + dz}, stack);
    // Must directly follow the drop: it is given the list and no index, so another drop in between
    // would be taken for the newest.
    ShareNewestDrop(where.world.groundObjects.shared, where.link, drops);
}

// Drops one full set of loot for each counted player, all around the boss's position and none tied
// to a particular player. With 3 players and 2 species rewards, 6 reward stacks fall on top of the
// rolled loot. An unknown species, or one without an entry, leaves only the rolled part.
void OpenReliquary(const IncursionReactionWorld& where, const game::IncursionEvent& event, std::uint32_t players,
                   const game::CreatureSpecies* species)
{
    const std::int32_t level = std::max(1, event.level);
    const game::IncursionGroupTuning& groups = where.rules.tuning.incursionGroups;
    // A negative setting becomes zero here, since the cast to an unsigned size would otherwise ask
    // for an enormous list.
    const std::size_t slots = static_cast<std::size_t>(std::max(0, groups.relicSlots));
    const std::vector<std::uint16_t>* rewards = nullptr;
    if (species != nullptr) {
        const auto found = groups.rewards.find(species->id);
        if (found != groups.rewards.end())
            rewards = &found->second;
    }
    for (std::uint32_t player = 0; player < players; ++player) {
        // A new list for each player, so every set is rolled separately.
        std::vector<game::ItemStack> relic(slots);
        game::RollDungeonLoot(where.rules.loot.dungeonTiers, level, relic, where.loot.random);
        for (const game::ItemStack& stack : relic) {
            if (!stack.IsEmpty())
                DropRelicStack(where, stack, level, event.position, kRelicLift);
        }
        if (rewards == nullptr)
            continue;
        for (std::uint16_t item : *rewards) {
            game::ItemStack stack = game::EmptyItemStack();
            stack.item = item;
            stack.count = 1;
            DropRelicStack(where, stack, level, event.position, kRewardLift);
        }
    }
}

// Scales the maximum health and then fills the boss up to it: 200 with a factor of 1.5 becomes 300
// of 300. It belongs at the start of the fight only, since a later call would heal the boss and
// multiply again.
void MakeBossTougher(const IncursionReactionWorld& where, const game::IncursionEvent& event, float factor)
{
    // A lone player's factor of 1 changes nothing, and a factor below 1 never weakens the boss.
    if (factor <= 1.0f || where.world.creatureWorld == nullptr)
        return;
    if (game::CombatStats* stats = where.world.creatureWorld->GetCombatStats(event.bossId)) {
        stats->maxHealth *= factor;
        stats->health = stats->maxHealth;
    }
}

void ReactToStart(const IncursionReactionWorld& where, const game::IncursionEvent& event, std::uint32_t players)
{
    SessionIncursions& incursions = where.incursions;
    const float factor = IncursionGroupFactor(where.rules.tuning.incursionGroups, players);
    MakeBossTougher(where, event, factor);
    const game::CreatureSpecies* species =
        event.speciesIndex >= 0 ? game::GetCreatureSpecies(where.species, static_cast<std::uint32_t>(event.speciesIndex))
                                : nullptr;
    if (species != nullptr && species->unique.valid)
        RememberCreatureRegion(incursions.regions, species->id, event.position, where.rules.uniqueRules);
    PushHudMessage(where.messages, AwakeText(event.name));
    WeatherState& weather = where.world.sky.weather;
    // Saved only when nothing is saved yet: a second start before the first one ends would
    // otherwise store the rain itself as the weather to bring back.
    if (!incursions.weatherSaved) {
        incursions.savedWeather = weather.mode;
        incursions.weatherSaved = true;
    }
    weather.mode = WeatherMode::kRain;
    incursions.shakeTimer = kIncursionShakeSeconds;
    audio::RequestCombatMusic(where.sounds, kIncursionMusicSeconds);
    // Removed first because MoveIncursionMarker leaves a marker standing when the new place is
    // close to it, and that one would keep the previous incursion's name.
    RemoveIncursionMarker(where.world.map, incursions.marker);
    MoveIncursionMarker(where.world.map, incursions.marker, event.position.x, event.position.z, event.name);
    LogPrintf("Incursión: %s (nivel %d) en (%.0f, %.0f), %u jugadores, vida x%.2f", event.name.c_str(), event.level,
              static_cast<double>(event.position.x), static_cast<double>(event.position.z), players,
              static_cast<double>(factor));
}

// The end of an incursion: the weather comes back, the marker goes.
void CloseIncursion(const IncursionReactionWorld& where, const std::string& name, bool defeated)
{
    SessionIncursions& incursions = where.incursions;
    if (incursions.weatherSaved) {
        where.world.sky.weather.mode = incursions.savedWeather;
        // Cleared so that the next incursion saves the weather of its own time, and a second close
        // does not set an old one again.
        incursions.weatherSaved = false;
    }
    RemoveIncursionMarker(where.world.map, incursions.marker);
    LogPrintf("Incursión: %s %s", name.c_str(), EndWord(defeated));
}

}  // namespace

// Each player beyond the first adds groupHealth, up to groupHealthMax. With 0.5 and a maximum of
// 2.5, three players give 2.0 and five give 2.5 instead of 3.0. Zero players count as one, which
// also keeps the unsigned subtraction from wrapping around.
float IncursionGroupFactor(const game::IncursionGroupTuning& groups, std::uint32_t players)
{
    const float extra = static_cast<float>(players > 0 ? players - 1 : 0);
    return std::min(groups.groupHealthMax, 1.0f + groups.groupHealth * extra);
}

// Never returns less than 1, so a boss that falls with nobody in range still leaves one set of
// loot. The distance includes height, and a player exactly on the radius counts.
std::uint32_t CountPlayersNear(std::span<const Vector3> players, const Vector3& point, float radius)
{
    std::uint32_t count = 0;
    for (const Vector3& player : players) {
        if ((player - point).Length() <= radius)
            ++count;
    }
    return std::max(count, 1u);
}

// Replaces the marker only after the boss has moved far enough, so that small steps do not rewrite
// the map. When no marker is set it simply adds one.
void MoveIncursionMarker(WorldMap& map, IncursionMarker& marker, float x, float z, const std::string& name)
{
    // Positions can arrive in notices, and converting a NaN or infinite float to an integer is
    // undefined.
    if (!std::isfinite(x) || !std::isfinite(z))
        return;
    const std::int32_t columnX = ColumnOf(x);
    const std::int32_t columnZ = ColumnOf(z);
    if (marker.set) {
        // Taken in 64 bits, because the difference of two distant columns and its square can
        // overflow 32 bits.
        const std::int64_t dx = static_cast<std::int64_t>(columnX) - marker.x;
        const std::int64_t dz = static_cast<std::int64_t>(columnZ) - marker.z;
        if (dx * dx + dz * dz < kIncursionMarkerStayDistanceSq)
            return;
        // The old marker is found by its stored position, so it has to go before marker.x and
        // marker.z are overwritten.
        RemoveMapMarkersNear(map, kIncursionMarkerKind, marker.x, marker.z);
    }
    MapMarker added;
    added.kind = kIncursionMarkerKind;
    added.x = columnX;
    added.z = columnZ;
    added.name = name + kIncursionMarkerSuffix;
    // Keeps the result of the insertion: if the map did not take the marker, later calls try again
    // and nothing is removed in its name.
    marker.set = AddMapMarker(map, added);
    marker.x = columnX;
    marker.z = columnZ;
}

void RemoveIncursionMarker(WorldMap& map, IncursionMarker& marker)
{
    if (!marker.set)
        return;
    RemoveMapMarkersNear(map, kIncursionMarkerKind, marker.x, marker.z);
    marker.set = false;
}

// Only the kind and the position come from the caller; the rest is whatever the last event stored.
game::IncursionNotice IncursionNoticeOf(const SessionIncursions& incursions, IncursionNoticeKind kind, float x, float z)
{
    game::IncursionNotice notice;
    notice.kind = kind;
    notice.level = incursions.level;
    notice.x = x;
    notice.z = z;
    notice.speciesId = incursions.speciesId;
    notice.name = incursions.displayName;
    return notice;
}

// Stores the event's details first, then sends the notice built from them, and only then applies
// the local effects. The players are counted once, so the health factor or the loot rests on who
// stands near at the moment of the event.
void ReactToIncursionEvent(const IncursionReactionWorld& where, const game::IncursionEvent& event)
{
    SessionIncursions& incursions = where.incursions;
    const float radius = where.rules.tuning.incursionGroups.groupRadius;
    const std::uint32_t players = CountPlayersNear(where.players, event.position, radius);
    const game::CreatureSpecies* species = SpeciesAt(where.species, event.speciesIndex);
    incursions.displayName = event.name;
    incursions.speciesId = species != nullptr ? species->id : std::string();
    incursions.level = event.level;
    // Restarting the timer puts the first position notice a full interval after this one.
    incursions.updateTimer = kIncursionNoticeSeconds;
    SendNotice(where, NoticeKindOf(event.kind), event.position.x, event.position.z, true);

    switch (event.kind) {
    case IncursionEventKind::kStarted:
        ReactToStart(where, event, players);
        return;
    case IncursionEventKind::kDefeated:
        OpenReliquary(where, event, players, species);
        PushHudMessage(where.messages, FallenText(event.name));
        if (species != nullptr)
            CountSessionGoal(where.character, kGoalEvent, species->id);
        CloseIncursion(where, event.name, true);
        return;
    case IncursionEventKind::kRetreated:
        PushHudMessage(where.messages, RetreatText(event.name));
        CloseIncursion(where, event.name, false);
        return;
    }
}

void FollowRunningIncursion(const IncursionReactionWorld& where, float frameSeconds)
{
    SessionIncursions& incursions = where.incursions;
    const game::IncursionState& state = incursions.state;
    if (!state.IsActive())
        return;
    // Runs before the host check, so the local map follows the boss in a session without guests
    // too. A marker that is no longer set is not brought back here.
    if (incursions.marker.set)
        MoveIncursionMarker(where.world.map, incursions.marker, state.position.x, state.position.z,
                            incursions.displayName);
    if (!where.host)
        return;
    incursions.updateTimer -= frameSeconds;
    if (incursions.updateTimer > 0.0f)
        return;
    incursions.updateTimer = kIncursionNoticeSeconds;
    // Sent as unreliable because the next interval replaces a lost position; the start and the end
    // are sent only once and go out as reliable.
    SendNotice(where, IncursionNoticeKind::kPosition, state.position.x, state.position.z, false);
}

// Has to run every frame, even with no notices, because the silence that removes a stale marker is
// measured here.
void HandleIncursionNotices(const IncursionReactionWorld& where, std::span<const game::IncursionNotice> notices,
                            const Vector3& localPlayer, float frameSeconds)
{
    SessionIncursions& incursions = where.incursions;
    WorldMap& map = where.world.map;
    incursions.sinceLastMessage += frameSeconds;
    for (const game::IncursionNotice& notice : notices) {
        // A notice of any kind proves that the host is still there, so the silence starts again
        // from zero.
        incursions.sinceLastMessage = 0.0f;
        switch (notice.kind) {
        case IncursionNoticeKind::kPosition:
            // Adds a marker when none is set, so a guest who missed the start still gets one from
            // the next position.
            MoveIncursionMarker(map, incursions.marker, notice.x, notice.z, notice.name);
            break;
        case IncursionNoticeKind::kStarted:
            PushHudMessage(where.messages, AwakeText(notice.name));
            incursions.shakeTimer = kIncursionShakeSeconds;
            audio::RequestCombatMusic(where.sounds, kIncursionMusicSeconds);
            RemoveIncursionMarker(map, incursions.marker);
            MoveIncursionMarker(map, incursions.marker, notice.x, notice.z, notice.name);
            LogPrintf("Incursión del anfitrión: %s (nivel %d) en (%.0f, %.0f)", notice.name.c_str(), notice.level,
                      static_cast<double>(notice.x), static_cast<double>(notice.z));
            break;
        case IncursionNoticeKind::kDefeated:
        case IncursionNoticeKind::kRetreated: {
            const bool defeated = notice.kind == IncursionNoticeKind::kDefeated;
            RemoveIncursionMarker(map, incursions.marker);
            PushHudMessage(where.messages, defeated ? FallenText(notice.name) : RetreatText(notice.name));
            const float radius = where.rules.tuning.incursionGroups.groupRadius;
            // The goal counts for this player only if he stands within the group radius when the
            // notice is handled. Height is ignored here: 30 blocks along x and 40 along z make 50.
            if (defeated && !notice.speciesId.empty() &&
                std::hypot(localPlayer.x - notice.x, localPlayer.z - notice.z) <= radius)
                CountSessionGoal(where.character, kGoalEvent, notice.speciesId);
            LogPrintf("Incursión del anfitrión: %s %s", notice.name.c_str(), EndWord(defeated));
            break;
        }
        }
    }
    // Without this the marker would stay on the map if the host went quiet before sending the end.
    if (incursions.marker.set && incursions.sinceLastMessage > kIncursionGuestSilenceSeconds)
        RemoveIncursionMarker(map, incursions.marker);
}

// Starts the shake anew each frame with a strength that falls with the remaining time: halfway
// through, 0.5 times 0.7 gives 0.35 of the explosion shake. The timer may end slightly below zero,
// which the first test treats as finished.
void UpdateIncursionShake(SessionIncursions& incursions, CameraShake& shake, const game::CombatJuice& juice,
                          float frameSeconds)
{
    if (incursions.shakeTimer <= 0.0f)
        return;
    const float strength = std::min(1.0f, incursions.shakeTimer / kIncursionShakeSeconds) * kShakeShare;
    StartCameraShake(shake, juice, strength * juice.shakeExplosion, kUp);
    incursions.shakeTimer -= frameSeconds;
}
