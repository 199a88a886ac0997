// The chat key, the view keys (guide, problem list, first or third person, hotbar slots),
// the view distance and the local network keys.
#pragma once

#include <cstdint>

struct GameSession;

inline constexpr float kThirdPersonDistance = 6.5f;  // blocks behind the player
inline constexpr std::int32_t kViewRadiusMin = 2;    // columns
inline constexpr std::int32_t kViewRadiusMax = 16;
inline constexpr float kViewNoticeSeconds = 2.5f;
inline constexpr float kSettingsFailureSeconds = 6.0f;
inline constexpr char kSettingsNotSavedText[] = "No se pudieron guardar las opciones: ";
inline constexpr char kLanOpenLogLine[] = "LAN: se abre la partida como anfitrión";

// One column farther or nearer, kept within 2..16.
std::int32_t NextViewRadius(std::int32_t radius, bool farther);

// Enter opens the chat line while the player plays (not on the dedicated server). What was
// typed before the Enter is dropped; what was typed after it in the same frame stays for
// the chat line, and from then on the window holds its keys for the typing.
void RunChatKey(GameSession& session);
void RunViewKeys(GameSession& session);
void RunViewDistanceKeys(GameSession& session);
void RunLanKeys(GameSession& session);
