// Why a joined game's host is gone: its own word (a kick or the closing message) or silence.
#pragma once

#include <optional>
#include <string>

class LanSession;

// The status a client shows once its host closed the game.
inline constexpr char kLanHostClosedText[] = "El host cerro la partida";
// Seconds without a datagram from the host after which a connected client has lost it.
inline constexpr float kLanHostSilenceLimit = 8.0f;

// The host's own reason for ending this client's game: the refusal that put it out or the
// host's closing message (a client that left the connected state while its host still
// spoke); none while connected or when the host fell silent.
std::optional<std::string> LanHostClosingReason(const LanSession& session);
// A client that was connected has lost its host, whatever the reason.
bool LanHostGone(const LanSession& session);
