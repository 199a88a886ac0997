// /tp: to coordinates, to the bed, to the spawn, next to another player, and one player to
// another in a shared game; and the client's side of the host's teleport.
#pragma once

#include "core/vector_math.h"
#include "session/state/commands/chat_command.h"

// Heights players read and type are world heights minus this.
inline constexpr float kShownHeightOffset = 64.0f;

inline constexpr char kTeleportUsage[] = "Uso: /tp x y z, /tp cama, /tp inicio o /tp jugador [jugador]";
inline constexpr char kTeleportTwoPlayersUsage[] = "Uso: /tp jugador jugador";
inline constexpr char kNoBedReply[] = "No tienes cama: duerme en una para poder volver";
inline constexpr char kDeadTeleportReply[] = "Estás muerto: no puedes teletransportarte";
inline constexpr char kRemoteTeleportReply[] = "{0} recibe la orden de ir junto a {1}";

// The local player moved by the host's teleport of this client: to the point, no surface
// search; false when nothing moved (a dead player).
bool TeleportLocalPlayer(ChatCommandContext& context, const Vector3& target);
