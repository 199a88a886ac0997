/*
 * Keeps creatures in step between the host, which owns them, and its guests. On the host, queued
 * guest hits and actions are decoded, checked against the sender's last known position and applied
 * to the creature world, while snapshots go out on a timer to each used slot. On a guest,
 * snapshots, relayed hits and kill credits are taken in. The queue functions empty their queue
 * even when nothing could be applied, so old records don't pile up. Values from the wire are
 * clamped or tested for being finite where the rules need it.
 */
#include "session/play/network/creature_network.h"

#include <algorithm>
#include <cmath>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "creatures/hordes/horde_sync.h"
#include "creatures/world/creature_sync.h"
#include "models/assets/model_assets.h"
#include "models/definitions/creature_species.h"
#include "net/creature_state_sends.h"
#include "net/lan_session.h"
#include "net/wire_bytes.h"
#include "rules/combat_rules.h"
#include "rules/difficulty.h"
#include "rules/equipment_upgrades.h"
#include "rules/rarity_rules.h"
#include "session/play/combat/kill_records.h"
#include "session/state/app_context.h"
#include "session/state/combat/session_combat.h"
#include "session/state/network/network_creatures_state.h"
#include "session/state/opening/session_world.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/session_rule_state.h"

namespace {

constexpr std::int32_t kLowestLevel = 1;
// Serves both as the clamp for a guest's level and as the level LargestPossibleHit grows damage
// to, so the two limits agree.
constexpr std::int32_t kHighestLevel = 500;
constexpr std::uint8_t kDamageKinds = 8;
constexpr std::uint8_t kPureKind = 2;
constexpr std::uint8_t kNoSideEffect = 240;
// The lure, tame and parry codes share one byte with the status kinds. They are tested first, so
// 5, 6 and 8 never reach ApplyStatus.
constexpr std::uint8_t kLureAction = 5;
constexpr std::uint8_t kTameAction = 6;
constexpr std::uint8_t kParryAction = 8;
constexpr float kParrySeconds = 1.5f;
constexpr float kTameBeyondLure = 4.0f;
constexpr float kOriginHeight = 0.9f;  // from the sender's feet to where his blow starts

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector3 GetVector(std::span<const std::uint8_t> in, std::size_t at)
{
    // Reads 12 bytes: a vector at 13 ends just before the one at 25.
    return {GetF32(in, at), GetF32(in, at + 4), GetF32(in, at + 8)};
}

const creatures::SpeciesList* SpeciesListOf(const AppContext& app)
{
    return app.models != nullptr ? &app.models->creatureDefinitions : nullptr;
}

const game::CreatureSpecies* SpeciesOfId(const AppContext& app, const creatures::CreatureWorld& world,
                                         std::int32_t id)
{
    const creatures::SpeciesList* list = SpeciesListOf(app);
    // A negative index means no species and must be caught before the cast to unsigned, which
    // would turn -1 into a huge index.
    const std::int32_t index = world.GetSpeciesIndex(id);
    if (list == nullptr || index < 0) return nullptr;
    return game::GetCreatureSpecies(*list, static_cast<std::uint32_t>(index));
}

// The last state of the guest in the slot; none for a slot that holds nobody.
const Vector3* SenderPosition(const LanSession& lan, std::uint8_t slot)
{
    // Slot 0 is the host, not a guest. The range test has to come before the array access because
    // the slot number comes out of a record.
    if (slot == 0 || slot >= kLanPlayerSlots || !lan.slots[slot].used) return nullptr;
    return &lan.slots[slot].position;
}

// The creature's centre when it lies within reach of the sender's last state.
bool CreatureNearSender(const creatures::CreatureWorld& world, std::int32_t id, const Vector3& sender,
                        Vector3& centre)
{
    // `centre` is meaningful only when this returns true. The distance is measured in three
    // dimensions, and a creature exactly at the reach is already too far.
    return world.GetEntityCentre(id, centre) && (centre - sender).Length() < kGuestActionReach;
}

void ShareKills(CombatWorld& fight, const std::vector<game::KillRecord>& kills, std::uint8_t slot)
{
    for (const game::KillRecord& kill : kills) HandleKillRecord(fight, kill, slot);
}

void ApplyGuestHit(CombatWorld& fight, creatures::CreatureWorld& world, const LanBytes<45>& record, float largestHit)
{
    const std::span<const std::uint8_t> bytes(record);
    // The fields fill the 45 bytes without gaps from here on: id at 5, damage at 9, two vectors at
    // 13 and 25, level at 37, kind at 39, slot at 40 and pierce at 41.
    const auto id = static_cast<std::int32_t>(GetU32(bytes, 5));
    const float damage = GetF32(bytes, 9);
    const Vector3 point = GetVector(bytes, 13);
    const Vector3 second = GetVector(bytes, 25);
    const auto level = static_cast<std::int16_t>(GetU16(bytes, 37));
    // Kinds 0 to 7 are kept; a byte such as 9 falls back to 0 so that the later cast yields a
    // known damage kind.
    const std::uint8_t kind = bytes[39] < kDamageKinds ? bytes[39] : 0;
    const std::uint8_t slot = bytes[40];
    const float pierce = GetF32(bytes, 41);
    // Zero and negative damage are dropped too, so a hit can't heal. The finite tests matter
    // because clamp and min don't remove a NaN.
    if (!std::isfinite(damage) || !std::isfinite(pierce) || !Finite(point) || !(damage > 0.0f)) return;
    const Vector3* sender = SenderPosition(fight.lan, slot);
    Vector3 centre;
    if (sender == nullptr || !CreatureNearSender(world, id, *sender, centre)) return;

    std::vector<game::KillRecord> kills;
    game::HitContext context;
    BuildHitContext(fight, context, false);
    context.kills = &kills;
    // The damage arrives as the guest worked it out, and LargestPossibleHit leaves room for a
    // critical in it. A chance of 0 keeps the host from rolling another on top.
    context.critChance = 0.0f;
    // The second vector serves only as a marker: all zeros means the hit has no origin. Its
    // coordinates are not used; the origin is the sender's last position raised by 0.9.
    const bool noOrigin = second.x == 0.0f && second.y == 0.0f && second.z == 0.0f;
    context.useContextOrigin = !noOrigin;
    context.origin = *sender + Vector3(0.0f, kOriginHeight, 0.0f);
    context.basePierce = std::clamp(pierce, 0.0f, 1.0f);
    context.attackerSlot = slot;
    // GuestParry sets both timers under this challenge, and the next guest hit ends them early.
    // The creature is thus released by the first blow after a parry instead of staying held for
    // the full 1.5 s.
    if (fight.rules.challenge.challenge == game::kHardChallenge) {
        if (game::CombatStats* stats = world.GetCombatStats(id); stats != nullptr && stats->frozenTimer > 0.0f) {
            stats->frozenTimer = 0.0f;
            stats->stunTimer = 0.0f;
        }
    }
    // Damage above the cap is cut, not rejected: 900 against a cap of 600 strikes for 600. The
    // level is read as a signed 16-bit number, so 40000 turns negative and is raised to 1, while
    // 700 is lowered to 500.
    game::HitCreature(context, static_cast<std::uint32_t>(id), std::min(damage, largestHit),
                      std::clamp<std::int32_t>(level, kLowestLevel, kHighestLevel),
                      static_cast<game::DamageKind>(kind), point);
    // HitCreature fills `kills` through the context, so this must follow it. The slot tells the
    // kill handling which player struck.
    ShareKills(fight, kills, slot);
}

// A lure or a tame, for the guest who sent it, standing within 3 blocks of the action's point.
void LureOrTame(CombatWorld& fight, creatures::CreatureWorld& world, std::int32_t id, std::uint8_t kind, float a,
                float b, std::uint8_t slot)
{
    const game::CreatureSpecies* species = SpeciesOfId(fight.app, world, id);
    Vector3 centre;
    // Only species with a tame entry react, for a lure as well as for a tame.
    if (species == nullptr || !species->tame.present || !world.GetEntityCentre(id, centre) || !std::isfinite(a) ||
        !std::isfinite(b))
        return;
    const Vector3* sender = SenderPosition(fight.lan, slot);
    if (sender == nullptr) return;
    // For these two actions `a` and `b` are the x and z of a point in the world. Height is
    // ignored: a sender 2 blocks off in x and 2 in z has a squared distance of 8, below the 9
    // allowed.
    const float dx = sender->x - a;
    const float dz = sender->z - b;
    if (!(dx * dx + dz * dz < kLureSenderReach * kLureSenderReach)) return;
    if (kind == kTameAction) {
        // Taming reaches 4 blocks past the lure radius, measured to the creature itself: with a
        // radius of 6, a creature 10 away can be tamed and one 10.5 away can't.
        if ((centre - *sender).Length() > fight.rules.pets.lureRadius + kTameBeyondLure) return;
        creatures::CreatureSnapshot taken;
        if (world.TakeCreatureSnapshot(id, taken))
            LogPrintf("LAN: un invitado ha domado %s (%u)", species->name.c_str(), static_cast<unsigned>(id));
        return;
    }
    // A lure turns the creature towards the guest's last known position, not towards the point in
    // the record.
    world.TurnCreatureTowards(id, *sender);
}

void GuestParry(CombatWorld& fight, creatures::CreatureWorld& world, std::int32_t id)
{
    if (fight.rules.challenge.challenge != game::kHardChallenge) return;
    game::CombatStats* stats = world.GetCombatStats(id);
    if (stats == nullptr || stats->IsDead()) return;
    // The stun is only ever lengthened: 2 s left stay 2 s, 0.4 s become 1.5 s. `frozenTimer` is
    // set outright, and ApplyGuestHit looks at it to end the hold.
    stats->stunTimer = std::max(stats->stunTimer, kParrySeconds);
    stats->frozenTimer = kParrySeconds;
    const game::CreatureSpecies* species = SpeciesOfId(fight.app, world, id);
    LogPrintf("Dark Velk: un invitado para a %s", species != nullptr ? species->name.c_str() : "?");
}

const game::CombatRules& RulesOf(const AppContext& app)
{
    // Static, so the returned reference stays valid after the call when the app has no combat
    // rules loaded.
    static const game::CombatRules kBuiltInRules{};
    return app.combatRules != nullptr ? *app.combatRules : kBuiltInRules;
}

}  // namespace

float LargestPossibleHit(const game::ItemRegistry* items, const game::RarityRules& rarity,
                         const game::CombatRules& rules, float bareHandDamage)
{
    // Bare hands are the floor, so the result makes sense even without an item registry. A
    // negative or non-finite value counts as 0.
    float base = std::isfinite(bareHandDamage) ? std::max(0.0f, bareHandDamage) : 0.0f;
    if (items != nullptr) {
        for (std::size_t i = 0; i < items->Count(); ++i) {
            const game::ItemDefinition* item = items->Get(static_cast<std::uint16_t>(i));
            if (item == nullptr) continue;
            // The finite test keeps one broken item value from making the whole cap infinite,
            // which would switch the limit off.
            const auto take = [&base](float damage) {
                if (std::isfinite(damage)) base = std::max(base, damage);
            };
            for (const float damage : {item->damage, item->secondaryDamage, item->impactDamage}) take(damage);
            // A weapon that follows the player's zone strikes hardest in the last zone.
            if (item->hasZoneDamage)
                for (const float damage : item->zoneDamage) take(damage * std::max(1.0f, item->secondaryRatio));
        }
    }
    // Starts at 0, so negative bonuses can't lower the cap.
    float bestRarity = 0.0f;
    for (const game::Rarity& tier : rarity.rarities)
        if (std::isfinite(tier.bonus)) bestRarity = std::max(bestRarity, tier.bonus);
    // Each factor is taken at its best, though no real weapon need have them all, so that an
    // honest hit isn't cut. A zone damage of 40 with a ratio of 1.5 gives a base of 60, and a best
    // rarity bonus of 0.25 makes it 75 before level growth, upgrade and critical multiply it
    // further. A new damage bonus for players has to be added here too.
    return base * game::LevelGrowthFactor(kHighestLevel, rules) * (1.0f + bestRarity) *
           game::UpgradePower(game::kMaxUpgradeLevel) * std::max(1.0f, rules.critMultiplier);
}

void ApplyGuestHits(CombatWorld fight, std::vector<LanBytes<45>>& hits, float largestHit)
{
    creatures::CreatureWorld* world = fight.world.creatureWorld.get();
    if (world != nullptr && fight.lan.Role() == LanRole::kHost)
        for (const LanBytes<45>& record : hits) ApplyGuestHit(fight, *world, record, largestHit);
    // Runs on a guest or without a creature world as well, so stale hits aren't applied later.
    hits.clear();
}

void ApplyGuestCreatureActions(CombatWorld fight, std::vector<LanBytes<18>>& actions)
{
    creatures::CreatureWorld* world = fight.world.creatureWorld.get();
    if (world == nullptr || fight.lan.Role() != LanRole::kHost) {
        actions.clear();
        return;
    }
    const game::CombatRules& rules = RulesOf(fight.app);
    for (const LanBytes<18>& record : actions) {
        const std::span<const std::uint8_t> bytes(record);
        const auto id = static_cast<std::int32_t>(GetU32(bytes, 5));
        const std::uint8_t kind = bytes[9];
        const float a = GetF32(bytes, 10);
        const float b = GetF32(bytes, 14);
        // The slot byte decides whose position all the checks use. The remaining fields are id at
        // 5, kind at 9 and two floats at 10 and 14, which end the 18 bytes.
        const std::uint8_t slot = bytes[4];  // the receiver put the sender's slot there
        const Vector3* sender = SenderPosition(fight.lan, slot);
        Vector3 centre;
        // This reach test applies to every action, and LureOrTame adds its own tighter ones. A
        // failed record is skipped without stopping the rest.
        if (sender == nullptr || !CreatureNearSender(*world, id, *sender, centre)) continue;
        if (kind == kLureAction || kind == kTameAction) {
            LureOrTame(fight, *world, id, kind, a, b, slot);
        } else if (kind == kParryAction) {
            GuestParry(fight, *world, id);
        } else if (std::isfinite(a) && std::isfinite(b)) {
            game::ApplyStatus(*world, rules, id, static_cast<game::StatusKind>(kind), a, b);
        }
    }
    actions.clear();
}

void SendCreatureStatesToGuests(const creatures::CreatureWorld& world, LanSession& lan,
                                NetworkCreaturesState& state, double frameSeconds, std::uint32_t clockMilliseconds)
{
    if (lan.Role() != LanRole::kHost) return;
    state.creatureSyncTimer += static_cast<float>(frameSeconds);
    if (state.creatureSyncTimer < kCreatureStatesSeconds) return;
    // Normally the period is subtracted, so a timer at 1.25 periods sends and keeps 0.25, which
    // holds the average rate. After a long stall the whole backlog is dropped instead, or the
    // following frames would each send to catch up.
    if (state.creatureSyncTimer >= kCreatureStatesBacklogSeconds)
        state.creatureSyncTimer = 0.0f;
    else
        state.creatureSyncTimer -= kCreatureStatesSeconds;
    bool gathered = false;
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
        creatures::GuestViewMemory& seen = state.guestViews[slot];
        if (!lan.slots[slot].used) {
            // The memory belongs to whoever held the slot. Without this reset, the next guest to
            // take it would miss entries that only the previous one had received.
            if (seen.sends != 0) seen = {};
            continue;
        }
        // The creatures shown are the same for every guest of a send: looked over once.
        if (!gathered) creatures::GatherSnapshotSources(world, state.snapshotSources, true);
        gathered = true;
        const Vector3& guest = lan.slots[slot].position;
        creatures::BuildCreatureSnapshot(world, state.snapshotSources, state.entries, guest,
                                         creatures::kCreatureStateRadius, true, &state.leaps);
        // Must follow the build, since it thins out `entries` and `leaps` for this guest by what
        // `seen` remembers. Both buffers are reused and rebuilt for the next slot.
        creatures::KeepEntriesTheGuestNeeds(seen, state.entries, &state.leaps, guest);
        // front() must not be called on an empty vector, hence the null pointer. An empty list is
        // still sent.
        const std::span<const std::uint8_t> records(state.entries.empty() ? nullptr : state.entries.front().data(),
                                                    state.entries.size() * creatures::kCreatureStateBytes);
        // Leaps are matched to entries by position, so they go along only when there is exactly
        // one for each entry.
        const bool leaps = state.leaps.size() == state.entries.size() && !state.leaps.empty();
        LanSendCreatureStates(lan, static_cast<std::int32_t>(slot), records, state.entries.size(),
                              leaps ? state.leaps.front().data() : nullptr, clockMilliseconds);
    }
}

void CreditHostKills(CombatWorld fight, std::vector<LanBytes<32>>& credits,
                     std::unordered_map<std::uint32_t, float>& seen, float frameSeconds)
{
    for (const LanBytes<32>& bytes : credits) {
        const auto eventId = static_cast<std::uint32_t>(GetU32(bytes, 11));
        // The emplace runs first, so an event is remembered even when the player is dead and gets
        // nothing for it; a repeat of it after revival is ignored too.
        if (!seen.emplace(eventId, 0.0f).second || fight.player.playerDead) continue;
        HandleKillEventBytes(fight, bytes);
    }
    credits.clear();
    for (auto entry = seen.begin(); entry != seen.end();) {
        entry->second += frameSeconds;
        // Age counts from the first arrival, as a repeat doesn't reset it. erase returns the next
        // entry, which keeps the loop valid while it removes.
        entry = entry->second > kKillCreditMemorySeconds ? seen.erase(entry) : std::next(entry);
    }
}

void FollowHostCreatures(creatures::CreatureWorld& world, creatures::SnapshotScratch& scratch, LanSession& lan,
                         const creatures::SpeciesList& species, float frameSeconds)
{
    if (lan.Role() != LanRole::kClient) return;
    LanReceiveQueues& queues = lan.queues;
    // The flag, not the queue, marks a new batch: the states stay in the queue, and applying them
    // again each frame would repeat an old snapshot.
    if (lan.creaturesUpdated) {
        // Extras pair with states by index; with differing counts they are left out and the states
        // are applied alone.
        const bool leaps = queues.creatureExtras.size() == queues.creatureStates.size();
        creatures::ApplyCreatureSnapshot(world, scratch, queues.creatureStates.data(),
                                         static_cast<std::uint32_t>(queues.creatureStates.size()), species,
                                         frameSeconds, leaps ? queues.creatureExtras.data() : nullptr,
                                         lan.creatureBatch);
        lan.creaturesUpdated = false;
    }
    if (!queues.hordeUnitTable.empty()) {
        // The table's rows lie one after another in memory and are decoded as a single run of
        // bytes. The test above makes front() valid.
        const std::vector<creatures::HordeUnitSnapshot> units = creatures::DecodeHordeSnapshots(
            {queues.hordeUnitTable.front().data(), queues.hordeUnitTable.size() * queues.hordeUnitTable.front().size()});
        world.AddHordeUnitsFromSnapshot(units.data(), units.size(), species);
        queues.hordeUnitTable.clear();
    }
}

void TakeRelayedCreatureHits(creatures::CreatureWorld& world, std::vector<LanBytes<35>>& attacks)
{
    for (const LanBytes<35>& record : attacks) {
        const std::span<const std::uint8_t> bytes(record);
        creatures::PlayerHitEvent hit;
        hit.damage = GetF32(bytes, 6);
        hit.point = GetVector(bytes, 10);
        // A hit with broken damage or position is dropped alone; the others in the queue still
        // count.
        if (!std::isfinite(hit.damage) || !Finite(hit.point)) continue;
        // A level of 0 is raised to 1; no upper limit is applied here.
        hit.attackerLevel = std::max<std::int32_t>(kLowestLevel, GetU16(bytes, 22));
        const std::uint8_t kind = bytes[24];
        // Kind 2 and anything from 8 up become physical, so a relayed creature hit never arrives
        // as the pure kind.
        hit.kind = kind >= kDamageKinds || kind == kPureKind ? game::DamageKind::kPhysical
                                                             : static_cast<game::DamageKind>(kind);
        // 240 on the wire stands for no side effect, which the event writes as 0.
        hit.sideEffect = bytes[25] == kNoSideEffect ? 0 : bytes[25];
        hit.sideEffectSeconds = GetF32(bytes, 26);
        hit.attacker = static_cast<std::int32_t>(GetU32(bytes, 30));
        hit.projectile = bytes[34];
        // Only queued here: the damage is dealt by whatever works through `playerHits`, so relayed
        // hits join those already in that list.
        world.playerHits.push_back(hit);
    }
    attacks.clear();
}

void RelayCreatureHitToGuest(LanSession& lan, std::uint8_t slot, const creatures::PlayerHitEvent& hit)
{
    CreatureAttackBytes attack;
    // The reverse of TakeRelayedCreatureHits: a field added to the event has to be carried in
    // both, or it is lost on the way to the guest.
    attack.damageKind = static_cast<std::uint8_t>(hit.kind);
    attack.sideEffect = hit.sideEffect;
    attack.sideEffectValue = hit.sideEffectSeconds;
    attack.attacker = hit.attacker;
    attack.ranged = hit.projectile;
    LanSendCreatureAttack(lan, slot, hit.damage, hit.point, hit.attackerLevel, attack);
}
