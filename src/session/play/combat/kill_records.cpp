/*
 * Decides what a finished kill means for the local player. HandleKillEventBytes decodes a received
 * message and passes it to HandleKillRecord, which on a host first sends the kill out. The kill is
 * then queued in receivedKills, checked as a unique's defeat, or left alone when it was the
 * player's own and needs no credit.
 */
#include "session/play/combat/kill_records.h"

#include "models/assets/model_assets.h"
#include "models/definitions/creature_species.h"
#include "net/combat_sends.h"
#include "session/play/combat/combat_context.h"
#include "session/play/combat/kill_event_message.h"
#include "session/state/app_context.h"
#include "session/state/combat/session_combat.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/play/uniques/unique_defeats.h"

namespace {

constexpr int kKillEventCopies = 2;

const std::vector<game::CreatureSpecies>* SpeciesList(const AppContext& app)
{
    return app.models != nullptr ? &app.models->creatureDefinitions : nullptr;
}

const game::CreatureSpecies* SpeciesOf(const AppContext& app, std::int32_t index)
{
    const std::vector<game::CreatureSpecies>* list = SpeciesList(app);
    // The sign is tested before the cast below, which would turn a negative index into a huge one.
    if (list == nullptr || index < 0) return nullptr;
    return game::GetCreatureSpecies(*list, static_cast<std::uint32_t>(index));
}

}  // namespace

bool KillCountsForPlayer(const game::KillRecord& record, std::uint8_t ownSlot, const Vector3& playerPosition)
{
    if ((record.position - playerPosition).Length() > kSharedKillRadius) return false;
    // With no attacker recorded, nearness alone decides.
    if (record.attackerMask == 0) return true;
    // Slot 3 tests the bit of value 8. The limit of 32 comes first, as a shift by 32 or more is
    // undefined.
    return ownSlot < 32 && (record.attackerMask & (std::uint32_t{1} << ownSlot)) != 0;
}

void RecordKillAsUniqueDefeat(CombatWorld fight, const game::KillRecord& record)
{
    const game::CreatureSpecies* species = SpeciesOf(fight.app, record.speciesIndex);
    if (species == nullptr || !species->unique.valid) return;
    KeepUniqueDefeat(fight.rules, fight.world, species->id, record.position);
}

void HandleKillRecord(CombatWorld fight, const game::KillRecord& record, std::uint8_t killerSlot)
{
    if (fight.lan.Role() == LanRole::kHost) {
        const auto bytes = EncodeKillEvent(record, killerSlot);
        for (int copy = 0; copy < kKillEventCopies; ++copy) LanSendCombatDatagram(fight.lan, bytes);
    }
    const std::uint8_t ownSlot = OwnSlotOrZero(fight.lan);
    // A guest's blows only report to the host, so his own kills come back as credits; the
    // host (slot 0) rewarded its own when they were made.
    const bool guest = fight.lan.Role() == LanRole::kClient && ownSlot != 0;
    if (killerSlot == ownSlot && !guest) return;
    // A guest's own kill is queued without the distance and attacker tests; another player's kill
    // has to pass both.
    if (killerSlot == ownSlot || KillCountsForPlayer(record, ownSlot, fight.player.playerBody.position)) {
        fight.combat.receivedKills.push_back(record);
        return;
    }
    // A kill that does not count for the player can still mark a unique creature as defeated.
    RecordKillAsUniqueDefeat(fight, record);
}

void HandleKillEventBytes(CombatWorld fight, std::span<const std::uint8_t> bytes)
{
    const std::vector<game::CreatureSpecies>* list = SpeciesList(fight.app);
    // Without models the count is 0, so no event decodes.
    const std::optional<KillEvent> event = DecodeKillEvent(bytes, list != nullptr ? list->size() : 0);
    if (event) HandleKillRecord(fight, event->record, event->killerSlot);
}
