/*
 * Tells from a client's role, connection state and seconds of host silence whether its host is
 * gone and whether the host itself gave the reason.
 */
#include "net/host_closing.h"

#include "net/lan_session.h"

std::optional<std::string> LanHostClosingReason(const LanSession& session)
{
    if (session.role != LanRole::kClient || session.clientState == LanClientState::kConnected) return std::nullopt;
    // A refusal goes first because it brings its own text.
    if (session.joinRefused) return session.statusText;
    if (session.hostSilence <= kLanHostSilenceLimit) return std::string(kLanHostClosedText);
    return std::nullopt;
}

bool LanHostGone(const LanSession& session)
{
    return session.role != LanRole::kClient || session.clientState != LanClientState::kConnected;
}
