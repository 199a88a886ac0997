// The activity the chat application shows for the player: where he explores, his race,
// level and whether he plays alone or on the network. Built once a second by the session.
#pragma once

#include <cstdint>
#include <string_view>

#include "net/discord_presence.h"
#include "net/lan_role.h"

namespace game {
struct RaceTraits;
}

// What the activity tells, as the session has it.
struct PresenceFacts {
    std::string_view biomeName;               // display name of the biome under the player; empty: none
    const game::RaceTraits* race = nullptr;   // none: no race name and no small image
    LanRole networkRole = LanRole::kNone;
    std::uint32_t remotePlayers = 0;          // the other players present
    std::int32_t level = 1;
    std::int64_t startSeconds = 0;            // when the session began, seconds since 1970
};

// Details "Explorando: {biome}" (or "Explorando el mundo"), state "{race} · Nivel {n} · {mode}"
// with "Solo" or "En LAN ({n} jugadores)", the small image "race_" + the race id.
PresenceActivity BuildPresenceText(const PresenceFacts& facts);
