// The wait of a joining player for the host's world: what each pass shows on the join
// loading screen, the 20 s limit without progress, the 2 minutes a lost host has to come
// back, and the notice that sends the player back to the menu.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr float kJoinStallSeconds = 20.0f;
inline constexpr float kHostReturnSeconds = 120.0f;
inline constexpr float kJoinPassMaxSeconds = 0.1f;
// The join fills the first 2 % of the loading bar.
inline constexpr float kJoinBarShare = 0.02f;

struct JoinWaitState {
    float stallTime = 0.0f;
    float waitTime = 0.0f;
    float lastProgress = -1.0f;
};

// What the network session says at one pass.
struct JoinFacts {
    bool restart = false;    // the game was re-run at once after the host was lost
    bool connected = false;  // client state 3
    bool failed = false;     // refused, or the connection failed; the reason is the status
    std::uint32_t received = 0;
    std::uint32_t total = 0;  // 0 while not yet known
    float progress = 0.0f;    // the share of the world received, 0..1
    std::string_view status;
    std::string_view hostName;
};

enum class JoinOutcome : std::uint8_t {
    Waiting,            // draw the screen and pass again
    EnterWithoutWorld,  // no progress for 20 s: the player enters without the host's world
    Aborted,            // back to the menu with the notice (none when empty)
};

struct JoinPass {
    JoinOutcome outcome = JoinOutcome::Waiting;
    bool waitingForHost = false;  // the lost host's countdown screen: Esc also closes the network
    std::string title;
    std::string detail;
    float bar = 0.0f;
    std::string notice;
    std::string problem;
};

// One pass of the wait, `seconds` after the previous one (at most 0.1 s counts).
JoinPass StepJoinWait(JoinWaitState& state, const JoinFacts& facts, float seconds);

// What the join hands to the rest of the set-up.
struct JoinedWorld {
    bool aborted = false;
    std::string notice;
    std::vector<std::uint8_t> worldSnapshot;  // without the character block; empty when none came
    bool serverKeptCharacter = false;
    std::string hostCharacterJson;  // empty: none, or the player is new there
    std::uint64_t startingCoins = 0;
    // The host's copy is unusable (set aside there, or bytes that do not read): the hero
    // kept here for that host is played, and its copy here is never written over.
    bool playLocalCopy = false;
    std::string problem;  // a line for the session's problems; empty when none
};

// The received bytes (`complete` false when the 20 s limit ended the wait) and what a host
// that keeps characters put at their end; a keeping host whose block is missing or broken,
// or whose snapshot never completed, ends the join. A block that says the host set its copy
// aside, or that does not read as a JSON object, plays the copy kept here, with a problem line.
JoinedWorld TakeJoinedWorld(std::vector<std::uint8_t> received, bool complete, bool hostKeepsCharacters,
                            std::string_view hostName);
