/*
 * Decides what a kill means for the local player. Kills from the local list and kills decoded from
 * the network go through HandleKillRecord, which sends them on when hosting, then either queues
 * another slot's kill for rewards or only records a unique's defeat.
 */
#include "session/frame/combat/kill_records.h"

#include <cmath>

#include "models/assets/model_assets.h"
#include "models/definitions/creature_species.h"
#include "net/combat_sends.h"
#include "session/frame/combat/combat_context.h"
#include "session/play/combat/kill_event_message.h"
#include "session/frame/game_session.h"
#include "session/play/gameplay/uniques/unique_places.h"
#include "session/frame/uniques/unique_defeats.h"

namespace {

constexpr int kKillEventCopies = 2;

const std::vector<game::CreatureSpecies>* SpeciesList(const GameSession& session)
{
    return session.app.models != nullptr ? &session.app.models->creatureDefinitions : nullptr;
}

const game::CreatureSpecies* SpeciesOf(const GameSession& session, std::int32_t index)
{
    const std::vector<game::CreatureSpecies>* list = SpeciesList(session);
    // A negative index must be refused before the cast, which would turn -1 into 4294967295.
    if (list == nullptr || index < 0) return nullptr;
    return game::GetCreatureSpecies(*list, static_cast<std::uint32_t>(index));
}

}  // namespace

bool KillCountsForPlayer(const game::KillRecord& record, std::uint8_t ownSlot, const Vector3& playerPosition)
{
    // Distance is tested first: beyond the radius even an attacker gets nothing.
    if ((record.position - playerPosition).Length() > kSharedKillRadius) return false;
    // An empty mask names no attacker, so being near is enough.
    if (record.attackerMask == 0) return true;
    // Each slot owns one bit: slot 2 tests the value 4. The bound comes first because shifting a
    // 32-bit value by 32 or more is undefined.
    return ownSlot < 32 && (record.attackerMask & (std::uint32_t{1} << ownSlot)) != 0;
}

std::uint64_t UniqueRegionKey(const Vector3& position, float regionSize)
{
    const float size = regionSize > 0.0f ? regionSize : 1.0f;
    // Floor keeps cells equal in size across zero: with size 100, x = -50 falls in cell -1 and x =
    // 50 in cell 0, where truncation would put both in 0.
    const auto cellX = static_cast<std::int32_t>(std::floor(position.x / size));
    const auto cellZ = static_cast<std::int32_t>(std::floor(position.z / size));
    // X fills the low half and Z the high half. Going through uint32 first stops a negative X from
    // spreading its sign bits over Z.
    return static_cast<std::uint32_t>(cellX) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cellZ)) << 32);
}

void RecordKillAsUniqueDefeat(GameSession& session, const game::KillRecord& record)
{
    const game::CreatureSpecies* species = SpeciesOf(session, record.speciesIndex);
    if (species == nullptr || !species->unique.valid) return;
    const std::uint64_t key = UniqueRegionKey(record.position, session.rules.uniqueRules.regionSize);
    // Undoes the packing; the signed casts bring negative cells back, so 0xFFFFFFFF becomes -1.
    const game::UniqueRegion region{static_cast<std::int32_t>(key & 0xFFFFFFFFu), static_cast<std::int32_t>(key >> 32)};
    game::RecordUniqueDefeat(session.rules.uniques.defeats, species->id, region, session.world.clock.Day());
    WriteUniqueDefeats(session.rules.uniques, session.world.info);
}

void HandleKillRecord(GameSession& session, const game::KillRecord& record, std::uint8_t killerSlot)
{
    if (session.lanSession.Role() == kLanRoleHost) {
        const auto bytes = EncodeKillEvent(record, killerSlot);
        for (int copy = 0; copy < kKillEventCopies; ++copy) LanSendCombatDatagram(session.lanSession, bytes);
    }
    const std::uint8_t ownSlot = OwnPlayerSlot(session);
    // The local player's own kills stop here, as RunSessionKillRewards pays them from its own
    // list.
    if (killerSlot == ownSlot) return;
    if (KillCountsForPlayer(record, ownSlot, session.player.playerBody.position)) {
        // The defeat is not recorded here, because the reward step does that for the kills it
        // takes from this queue.
        session.combat.receivedKills.push_back(record);
        return;
    }
    RecordKillAsUniqueDefeat(session, record);
}

void HandleKillEventBytes(GameSession& session, std::span<const std::uint8_t> bytes)
{
    const std::vector<game::CreatureSpecies>* list = SpeciesList(session);
    const std::optional<KillEvent> event = DecodeKillEvent(bytes, list != nullptr ? list->size() : 0);
    if (event) HandleKillRecord(session, event->record, event->killerSlot);
}
