/*
 * Settles how hard a session is and describes the result. The challenge is picked by letting each
 * later source overwrite the earlier one, while the death difficulty is parsed from texts and then
 * raised to the minimum in the challenge's row. The outcome is packed into one announcement byte
 * and written out as one log line.
 */
#include "session/state/rules/world_rules.h"

#include <algorithm>
#include <cstdio>

#include "core/log.h"

namespace game {

namespace {

constexpr std::uint8_t kForcedDeathBit = 0x80;
constexpr std::size_t kDifficultyLineBytes = 1024;

}  // namespace

ChallengeChoice ChooseChallenge(const ChallengeSources& sources, std::string& worldChallenge,
                                std::vector<std::string>& problems)
{
    ChallengeChoice choice;
    // A joined session takes the host's challenge and returns before the world, server and
    // environment are looked at, so worldChallenge stays untouched.
    if (sources.joined) {
        choice.challenge = ChallengeFromFlags(sources.hostFlags);
        choice.source = std::string(kChallengeFromHost);
        return choice;
    }
    // Without a text the challenge keeps the 0 it was built with.
    if (worldChallenge.empty()) {
        choice.source = std::string(kChallengeFromWorldDefault);
    } else {
        choice.challenge = ChallengeFromName(worldChallenge);
        choice.source = std::string(kChallengeFromWorld);
    }
    // Parsed into a local first, so a bad name leaves the world's challenge and source as chosen
    // above.
    if (sources.dedicatedServer && !sources.serverChallenge.empty()) {
        std::uint8_t parsed = 0;
        if (ParseChallengeName(sources.serverChallenge, parsed)) {
            choice.challenge = parsed;
            choice.source = std::string(kChallengeFromServer);
        } else {
            problems.push_back(
                "servidor.json: 'challenge' debe ser novato, aventurero o darkvelk; se usa la del mundo");
        }
    }
    // Comes last, so a valid override also beats the dedicated server's value.
    if (sources.envSet) {
        std::uint8_t parsed = 0;
        if (!ParseChallengeName(sources.envChallenge, parsed)) {
            LogPrintf("VELK_DIFICULTAD=%s no es novato, aventurero ni darkvelk: no se fuerza",
                      sources.envChallenge.c_str());
        } else {
            choice.challenge = parsed;
            // Only a new world takes the override into its own text, as the name that belongs to
            // the parsed value. A world that was read keeps its text, and the override holds for
            // this session alone.
            if (!sources.worldWasRead) {
                worldChallenge = std::string(ChallengeIdName(parsed));
                choice.source = std::string(kChallengeFromEnvNewWorld);
            } else {
                choice.source = std::string(kChallengeFromEnvOldWorld);
            }
        }
    }
    return choice;
}

DeathDifficultyChoice ChooseDeathDifficulty(std::string_view characterText, std::string_view worldText,
                                            bool dedicatedServer, std::string_view serverText,
                                            const ChallengeRow& row)
{
    DeathDifficultyChoice choice;
    ParseDifficultyName(characterText, choice.characterDifficulty);
    ParseDifficultyName(worldText, choice.deathDifficulty);
    // The server's text is parsed only on a dedicated server, and forced is set only when that
    // parse succeeds.
    if (dedicatedServer && ParseDifficultyName(serverText, choice.deathDifficulty)) {
        choice.forced = true;
    }
    // Runs after the server's choice, so a forced value below the row's minimum is raised as well.
    // The character's own difficulty is not raised.
    choice.deathDifficulty = std::max(choice.deathDifficulty, row.minDifficulty);
    return choice;
}

std::uint8_t ChallengeAnnouncement(std::uint8_t deathDifficulty, std::uint8_t challenge, bool forced)
{
    // The masks keep one field from spilling into another: death difficulty 2 with challenge 1,
    // forced, gives 0x02 | 0x10 | 0x80 = 0x92.
    return static_cast<std::uint8_t>((deathDifficulty & 0x0Fu) | ((challenge & 3u) << 4) |
                                     (forced ? kForcedDeathBit : 0u));
}

std::string WorldDifficultyLine(std::string_view probePrefix, std::uint8_t challenge, std::string_view source,
                                const ChallengeRow& row, float regenDelaySeconds, std::uint8_t deathDifficulty)
{
    // Copied into strings because %s needs a terminating null, which a string_view does not
    // promise.
    const std::string prefix(probePrefix);
    const std::string name(ChallengeDisplayName(challenge));
    const std::string from(source);
    const std::string minimum(DifficultyDisplayName(row.minDifficulty));
    const std::string current(DifficultyDisplayName(deathDifficulty));
    const float delay = row.regenDelay < 0.0f ? regenDelaySeconds : row.regenDelay;
    char line[kDifficultyLineBytes];
    // snprintf stops at the buffer's size and still terminates the text, so an overlong line is
    // cut short.
    std::snprintf(line, sizeof line,
                  "%sDificultad del mundo: %s (%s): bichos vida x%.2f, daño x%.2f; jefes vida x%.2f, daño x%.2f; "
                  "élites, campeones y legendarios x%.2f; cuántos: hostiles x%.2f, neutrales x%.2f, pacíficos "
                  "x%.2f; regeneración x%.2f (a los %.1f s); caídas x%.2f; experiencia x%.2f; minimapa %s; "
                  "mínima al morir %s (la de esta partida: %s)",
                  prefix.c_str(), name.c_str(), from.c_str(), row.mobHealth, row.mobDamage, row.bossHealth,
                  row.bossDamage, row.rareRanks, row.hostileCount, row.neutralCount, row.passiveCount, row.regen,
                  delay, row.fallDamage, row.xp, row.minimap ? "sí" : "no", minimum.c_str(), current.c_str());
    return line;
}

}  // namespace game
