/*
 * Collects copies of the players' positions as they are at the call, guests first and the local
 * player last.
 */
#include "session/play/dungeons/dungeon_play.h"

#include "net/lan_session.h"
#include "session/state/opening/session_character.h"

std::vector<Vector3> GuestPositions(const DungeonPlay& play)
{
    std::vector<Vector3> guests;
    if (!play.host) return guests;
    // The list can hold unused entries, whose positions must not count.
    for (const LanPlayerListEntry& slot : play.fight.lan.PlayerList())
        if (slot.used) guests.push_back(slot.position);
    return guests;
}

std::vector<Vector3> DungeonPlayerPositions(const DungeonPlay& play)
{
    std::vector<Vector3> positions = GuestPositions(play);
    if (play.localActive) positions.push_back(play.fight.player.playerBody.position);
    return positions;
}

