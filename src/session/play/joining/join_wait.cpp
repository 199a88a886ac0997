/*
 * Steps the wait for the host's world, then sorts out what arrived. StepJoinWait takes fresh facts
 * on each pass and carries the stall clock, the wait clock and the last progress in its state.
 * TakeJoinedWorld takes over the received bytes, cuts out the character block if the host keeps
 * characters, and settles whether the host's copy, the local copy or a new character is played.
 */
#include "session/play/joining/join_wait.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/log.h"
#include "saves/world_snapshot.h"

namespace {

constexpr std::uint32_t kBytesPerKilobyte = 1024;

std::string Quoted(std::string_view hostName) { return "«" + std::string(hostName) + "»"; }

std::string TransferLine(const JoinFacts& facts)
{
    // With no total yet there is nothing to count, so the status text shows. Whole kilobytes are
    // rounded down: 1536 bytes reads as 1.
    if (!facts.connected || facts.total == 0) return std::string(facts.status);
    return std::to_string(facts.received / kBytesPerKilobyte) + " de " + std::to_string(facts.total / kBytesPerKilobyte) +
           " KB";
}

std::string CountdownLine(std::string_view hostName, float waitTime)
{
    // Fractions of a second are dropped, so 65.8 seconds left shows as 1:05.
    const int remaining = static_cast<int>(std::max(0.0f, kHostReturnSeconds - waitTime));
    char clock[16];
    std::snprintf(clock, sizeof clock, "%d:%02d", remaining / 60, remaining % 60);
    return Quoted(hostName) + " cerró la partida o se cortó la red · entras sola en cuanto la abra de nuevo · " + clock +
           " · Esc: al menú";
}

JoinPass Aborted(std::string notice)
{
    JoinPass pass;
    pass.outcome = JoinOutcome::Aborted;
    pass.notice = std::move(notice);
    return pass;
}

}  // namespace

JoinPass StepJoinWait(JoinWaitState& state, const JoinFacts& facts, float seconds)
{
    // The cap keeps one long frame from using up the wait or the stall time at once.
    const float step = std::min(seconds, kJoinPassMaxSeconds);
    const float progress = facts.progress;
    // Progress must strictly grow to reset the stall clock; an equal or lower value counts as
    // stalled.
    state.stallTime = progress > state.lastProgress ? 0.0f : state.stallTime + step;
    state.lastProgress = progress;

    if (facts.restart && !facts.connected) {
        if (facts.failed)
            return Aborted("No se pudo volver a " + Quoted(facts.hostName) + ": " + std::string(facts.status));
        state.waitTime += step;
        if (state.waitTime >= kHostReturnSeconds)
            return Aborted(Quoted(facts.hostName) + " no volvió a abrir la partida en 2 minutos");
        // Time spent waiting for the host must not count as a stall once the transfer begins.
        state.stallTime = 0.0f;
        JoinPass pass;
        pass.waitingForHost = true;
        pass.title = "Esperando al anfitrión…";
        pass.detail = CountdownLine(facts.hostName, state.waitTime);
        return pass;
    }

    if (facts.failed) return Aborted("No se pudo entrar en " + Quoted(facts.hostName) + ": " + std::string(facts.status));
    JoinPass pass;
    pass.title = "Recibiendo el mundo del anfitrión";
    pass.detail = TransferLine(facts);
    pass.bar = progress * kJoinBarShare;
    if (state.stallTime > kJoinStallSeconds) {
        pass.outcome = JoinOutcome::EnterWithoutWorld;
        pass.problem = "Red: el anfitrión no mandó el mundo en 20 s; se entra sin lo construido";
    }
    return pass;
}

JoinedWorld TakeJoinedWorld(std::vector<std::uint8_t> received, bool complete, bool hostKeepsCharacters,
                            std::string_view hostName)
{
    JoinedWorld joined;
    // An incomplete transfer still lets the player in without the world, unless the host holds his
    // character, which would then be lacking.
    if (!complete) {
        if (hostKeepsCharacters) {
            joined.aborted = true;
            joined.notice = Quoted(hostName) + " no mandó tu personaje: vuelve a intentarlo";
        }
        return joined;
    }
    joined.worldSnapshot = std::move(received);
    if (!hostKeepsCharacters) return joined;
    if (!CutCharacterBlock(joined.worldSnapshot, joined.hostCharacterJson)) {
        // A fresh result is returned so that the snapshot from the failed cut does not go along
        // with the refusal.
        JoinedWorld refused;
        refused.aborted = true;
        refused.notice = Quoted(hostName) + " no mandó bien tu personaje: vuelve a intentarlo";
        return refused;
    }
    joined.serverKeptCharacter = true;
    const bool setAside = HostSetCopyAside(joined.hostCharacterJson);
    if (setAside || (!joined.hostCharacterJson.empty() && !CharacterBlockReads(joined.hostCharacterJson))) {
        joined.playLocalCopy = true;
        // The grant is read from the block, so this must come before the block is cleared.
        joined.startingCoins = setAside ? NewPlayerGrant(joined.hostCharacterJson).value_or(0) : 0;
        joined.hostCharacterJson.clear();
        joined.problem = "Servidor: " + (setAside ? Quoted(hostName) + " apartó su copia de tu personaje porque no se leía; "
                                                       "juegas la que guardaste aquí"
                                  : Quoted(hostName) + " mandó una copia de tu personaje que no se lee; "
                                                       "juegas la que guardaste aquí y la suya no se escribe");
        return joined;
    }
    // A grant in the block marks a new player: he gets its coins, and the emptied block tells that
    // there is no stored character.
    if (const auto grant = NewPlayerGrant(joined.hostCharacterJson)) {
        joined.startingCoins = *grant;
        joined.hostCharacterJson.clear();
    }
    LogPrintf("Servidor: %s guarda los personajes; %s", Quoted(hostName).c_str(),
              joined.hostCharacterJson.empty() ? "primera vez aquí" : "llega el tuyo");
    return joined;
}
