// The activity status that the chat application on the same computer shows on the
// player's profile. One background thread talks to the application's local socket in
// frames of an opcode, a length and a JSON payload; the rest of the program only hands
// over the activity and the switch under one mutex, so a missing or slow application
// never delays a frame.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct PresenceActivity {
    std::string details;  // first line, always sent
    std::string state;    // second line, sent when not empty
    std::string smallImage;
    std::string smallText;
    std::int64_t start = 0;  // seconds since 1970, sent when above 0
};

bool SameActivity(const PresenceActivity& a, const PresenceActivity& b);
// An activity of one line: the details alone.
PresenceActivity DetailsOnly(std::string details);

inline constexpr std::uint32_t kPresenceHandshake = 0;
inline constexpr std::uint32_t kPresenceFrame = 1;
inline constexpr std::uint32_t kPresenceMaxPayloadBytes = 65536;
inline constexpr int kPresenceSocketNumbers = 10;

// `"name":"value"` with the value escaped: \" and \\, bytes below 0x20 as \u00XX.
void AppendPresenceString(std::string& out, std::string_view name, std::string_view value);
std::string BuildActivityJson(const PresenceActivity& activity);
std::string BuildHandshakeJson();
// The set-activity command; an empty activity text clears the status ("args" holds "pid" alone).
std::string BuildSetActivityJson(std::uint64_t nonce, long pid, std::string_view activityJson);

// The socket paths tried in order: numbers 0 to 9, or only the one digit that
// VELK_DISCORD_IPC names.
std::vector<std::string> PresenceSocketPaths(const std::string& folder, const char* onlyNumber);

// The connection to the application and the bytes received but not yet taken.
struct PresencePipe {
    int socket = -1;
    std::string buffer;
};

// Header and payload, partial writes repeated; false without a connection or on a failed write.
bool SendPresenceFrame(PresencePipe& pipe, std::uint32_t opcode, std::string_view payload);
// 1 with one whole frame taken from the buffer; 0 when none came within the time-out (or
// nothing was read); -1 on an error or a frame longer than 65,536 bytes.
int ReadPresenceFrame(PresencePipe& pipe, std::uint32_t& opcode, std::string& payload, int timeoutMilliseconds);

// The thread's pace; tests shorten it.
struct PresenceTimings {
    int tickMilliseconds = 1000;       // the thread looks at the switch and the activity this often
    int throttleMilliseconds = 15000;  // at most one set-activity frame this often
    int retryMilliseconds = 30000;     // between connection attempts
    int handshakeMilliseconds = 3000;  // the answer to the handshake must come within this
    int stopWaitMilliseconds = 1000;   // how long stopping waits for the thread
};

// One presence: the state the main thread and the presence thread share, all of it
// under `mutex`. The program has one for the whole process (the calls at the bottom).
struct PresenceService {
    std::mutex mutex;
    std::condition_variable wake;
    std::thread thread;
    bool running = false;
    bool stop = false;
    bool finished = false;
    bool enabled = false;
    bool pending = false;
    PresenceActivity activity;
    std::string activityJson;
    std::uint64_t jsonBuilds = 0;    // how often the activity JSON was built
    std::uint64_t connectAttempts = 0;
    PresenceTimings timings;
};

void StartPresence(PresenceService& service, bool enabled);
void SetPresenceEnabledOn(PresenceService& service, bool enabled);
void SetPresenceActivityOn(PresenceService& service, const PresenceActivity& activity);
// Stops the thread, waiting at most the stop wait; a thread still busy then is left to end on
// its own. The service stays stopped.
void StopPresence(PresenceService& service);

// The process's presence.
void StartDiscordPresence(bool enabled);
void SetPresenceEnabled(bool enabled);
void SetDiscordActivity(const PresenceActivity& activity);
void StopDiscordPresence();
