#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/difficulty.h"

// How hard a session's world is: its challenge and where it came from (the host, the
// world, the dedicated server's configuration or the VELK_DIFICULTAD override), and the
// death difficulty with the challenge's minimum.

namespace game {

inline constexpr std::string_view kChallengeFromHost = "la del anfitrión";
inline constexpr std::string_view kChallengeFromHostOnConnect = "la del anfitrión, al conectarse";
inline constexpr std::string_view kChallengeFromWorld = "la del mundo";
inline constexpr std::string_view kChallengeFromWorldDefault = "la del mundo; sin el campo, Aventurero";
inline constexpr std::string_view kChallengeFromServer = "la de servidor.json";
inline constexpr std::string_view kChallengeFromEnvNewWorld = "VELK_DIFICULTAD, en un mundo nuevo: se guarda";
inline constexpr std::string_view kChallengeFromEnvOldWorld = "VELK_DIFICULTAD, en un mundo de antes: no se guarda";

// What the challenge is chosen from.
struct ChallengeSources {
    bool joined = false;
    std::uint8_t hostFlags = 0;  // the host's announcement byte: the challenge in bits 4-5
    bool dedicatedServer = false;
    std::string serverChallenge;  // servidor.json's `challenge`; empty when not given
    bool envSet = false;          // VELK_DIFICULTAD is set
    std::string envChallenge;
    bool worldWasRead = false;  // false for a world this session creates
};

struct ChallengeChoice {
    std::uint8_t challenge = 0;
    std::string source;
};

// Chooses the session's challenge. `worldChallenge` is the world's challenge text (empty:
// none); on a new world a valid VELK_DIFICULTAD is written into it, so the world keeps it.
// A bad servidor.json value adds a problem line; a bad override is logged and ignored.
ChallengeChoice ChooseChallenge(const ChallengeSources& sources, std::string& worldChallenge,
                                std::vector<std::string>& problems);

struct DeathDifficultyChoice {
    std::uint8_t characterDifficulty = 0;
    std::uint8_t deathDifficulty = 0;
    bool forced = false;  // set by the dedicated server's configuration
};

// The character's and the world's difficulty texts parsed (0 when missing or unknown); on
// the dedicated server a valid servidor.json difficulty replaces the world's and forces it.
// Then raised to the challenge row's minimum.
DeathDifficultyChoice ChooseDeathDifficulty(std::string_view characterText, std::string_view worldText,
                                            bool dedicatedServer, std::string_view serverText,
                                            const ChallengeRow& row);

// The byte announced to browsing and joining players: bits 0-3 the death difficulty, bits
// 4-5 the challenge, bit 7 when the server forces the death difficulty.
std::uint8_t ChallengeAnnouncement(std::uint8_t deathDifficulty, std::uint8_t challenge, bool forced);

// The world difficulty log line with the challenge's factors, the source and the death
// difficulty in force; `regenDelaySeconds` stands for a negative row delay. The probe
// prefix is given by the caller, read once.
std::string WorldDifficultyLine(std::string_view probePrefix, std::uint8_t challenge, std::string_view source,
                                const ChallengeRow& row, float regenDelaySeconds, std::uint8_t deathDifficulty);

}  // namespace game
