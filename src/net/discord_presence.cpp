/*
 * Keeps a profile activity shown through a local socket, using one background thread. Callers
 * store the switch and a ready-made JSON text in PresenceService under its mutex; the thread
 * copies both on each tick, releases the mutex and does the socket work alone. It connects and
 * shakes hands when needed, drains answers, and sends the text only when it differs from the last
 * one sent and the throttle has run out. An activity set before the start is dropped, and a
 * stopped service does not start again.
 */
#include "net/discord_presence.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/translation.h"
#include "platform/local_socket.h"
#include "platform/system_info.h"

namespace {

// The application under which the activity is shown and the two buttons' pages.
constexpr char kPresenceClientId[] = "1187352046125608960";
constexpr char kDownloadPageUrl[] = "https://velkorvane.net/descargar";
constexpr char kCommunityInviteUrl[] = "https://discord.gg/velkorvane";
constexpr char kSocketNamePattern[] = "discord-ipc-%d";
constexpr std::size_t kReadChunkBytes = 4096;
constexpr int kReadPollMilliseconds = 5;

using Clock = std::chrono::steady_clock;

std::int64_t NowMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

// Lowest byte first, whatever the machine's own order: 513 becomes 01 02 00 00.
void AppendLittleEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::uint32_t ReadLittleEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // The cast to unsigned char prevents sign extension: a byte 0x80 in a signed char would
    // otherwise set all the higher bits of the value.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The buffer goes with the socket, since half a frame from an old connection would be read as the
// header of the next one's first frame.
void ClosePipe(PresencePipe& pipe)
{
    platform::CloseLocalSocket(pipe.socket);
    pipe.buffer.clear();
}

// What the presence thread alone keeps.
struct PresenceThreadState {
    PresencePipe pipe;
    std::string lastSent;  // empty: nothing shown
    // 0 means nothing was sent on this connection yet, so the throttle does not apply.
    std::int64_t lastSendMs = 0;
    std::int64_t nextAttemptMs = 0;
    std::uint64_t nonce = 0;
};

// An empty activity text clears the status. The nonce rises even when the send fails, so no number
// is used twice by this thread.
bool SendActivity(PresenceThreadState& thread, std::string_view activityJson)
{
    ++thread.nonce;
    return SendPresenceFrame(thread.pipe, kPresenceFrame,
                             BuildSetActivityJson(thread.nonce, platform::CurrentProcessId(), activityJson));
}

// One attempt over the socket names; the connection stands only after a READY answer.
void TryConnect(PresenceService& service, PresenceThreadState& thread, std::int64_t now)
{
    // Set before the attempt, so that a failure also waits out the retry time. ForgetConnection
    // leaves it alone: a connection lost 10 s after its attempt is retried about 20 s later with
    // the default timings.
    thread.nextAttemptMs = now + service.timings.retryMilliseconds;
    thread.pipe.buffer.clear();
    {
        // The presence thread does not hold the mutex here, and the counter is shared state.
        std::lock_guard lock(service.mutex);
        ++service.connectAttempts;
    }
    for (const std::string& path : PresenceSocketPaths(platform::LocalSocketFolder(), std::getenv("VELK_DISCORD_IPC"))) {
        thread.pipe.socket = platform::ConnectLocalSocket(path);
        // The first socket that connects is the one used. If its handshake then fails, the
        // remaining paths are not tried until the next attempt.
        if (thread.pipe.socket != platform::kNoLocalSocket)
            break;
    }
    if (thread.pipe.socket == platform::kNoLocalSocket)
        return;
    std::uint32_t opcode = 0;
    std::string payload;
    // The order matters: the handshake must go out before an answer is awaited, and opcode and
    // payload are filled only when the read gives 1.
    const bool ready = SendPresenceFrame(thread.pipe, kPresenceHandshake, BuildHandshakeJson()) &&
                       ReadPresenceFrame(thread.pipe, opcode, payload, service.timings.handshakeMilliseconds) == 1 &&
                       opcode == kPresenceFrame && payload.find("READY") != std::string::npos;
    if (!ready) {
        ClosePipe(thread.pipe);
        return;
    }
    // A new connection has shown nothing yet; clearing both fields makes the current activity go
    // out at once, without the throttle.
    thread.lastSent.clear();
    thread.lastSendMs = 0;
}

void ForgetConnection(PresenceThreadState& thread)
{
    ClosePipe(thread.pipe);
    thread.lastSent.clear();
}

// One tick while enabled. An empty `wanted` equals the cleared `lastSent`, so nothing is sent
// until an activity has been set.
void RunEnabledStep(PresenceService& service, PresenceThreadState& thread, const std::string& wanted)
{
    const std::int64_t now = NowMilliseconds();
    if (thread.pipe.socket == platform::kNoLocalSocket && now >= thread.nextAttemptMs)
        TryConnect(service, thread, now);
    if (thread.pipe.socket == platform::kNoLocalSocket)
        return;
    // Answers to our commands are read and dropped.
    std::uint32_t opcode = 0;
    std::string payload;
    int read = 0;
    // The time-out of 0 takes what has already arrived and never waits. This read is also where a
    // broken connection shows up, as -1, even when there is nothing to send.
    while ((read = ReadPresenceFrame(thread.pipe, opcode, payload, 0)) == 1) {
    }
    if (read < 0) {
        ForgetConnection(thread);
        return;
    }
    // A change during the throttle is not queued. After a send at 20 s, changes at 22 s and 27 s
    // wait, and the first tick from 35 s on sends only the latest text.
    const bool throttled =
        thread.lastSendMs != 0 && NowMilliseconds() - thread.lastSendMs < service.timings.throttleMilliseconds;
    if (wanted == thread.lastSent || throttled)
        return;
    if (SendActivity(thread, wanted)) {
        thread.lastSent = wanted;
        thread.lastSendMs = NowMilliseconds();
        // Keeps a real send time of 0 from being read as "never sent".
        if (thread.lastSendMs == 0)
            thread.lastSendMs = 1;
    } else {
        ForgetConnection(thread);
    }
}

// Holds the mutex except around the socket work, so callers wait only for short copies and not for
// the other application.
void RunPresenceThread(PresenceService& service)
{
    PresenceThreadState thread;
    std::unique_lock lock(service.mutex);
    while (!service.stop) {
        // There is no predicate, so a notification or a spurious wake-up merely runs a step early;
        // the retry time and the throttle still hold.
        service.wake.wait_for(lock, std::chrono::milliseconds(service.timings.tickMilliseconds));
        if (service.stop)
            break;
        const bool enabled = service.enabled;
        const std::string wanted = service.pending ? service.activityJson : std::string();
        lock.unlock();
        if (enabled) {
            RunEnabledStep(service, thread, wanted);
        } else if (thread.pipe.socket != platform::kNoLocalSocket) {
            // Switching off clears the shown status before the connection closes. This branch runs
            // once, as the socket is then gone.
            if (!thread.lastSent.empty())
                SendActivity(thread, "");
            ForgetConnection(thread);
        }
        lock.lock();
    }
    lock.unlock();
    // The farewell frame is also sent without the mutex, so StopPresence can time out while it is
    // under way.
    if (thread.pipe.socket != platform::kNoLocalSocket && !thread.lastSent.empty())
        SendActivity(thread, "");
    ClosePipe(thread.pipe);
    lock.lock();
    // Set last and under the mutex: StopPresence takes it as the sign that joining will not block
    // for long.
    service.finished = true;
    service.wake.notify_all();
}

PresenceService& ProcessPresence()
{
    // Never destroyed: a thread left to end on its own may still use it at exit.
    static PresenceService* service = new PresenceService;
    return *service;
}

}  // namespace

bool SameActivity(const PresenceActivity& a, const PresenceActivity& b)
{
    return a.details == b.details && a.state == b.state && a.smallImage == b.smallImage &&
           a.smallText == b.smallText && a.start == b.start;
}

PresenceActivity DetailsOnly(std::string details)
{
    PresenceActivity activity;
    activity.details = std::move(details);
    return activity;
}

void AppendPresenceString(std::string& out, std::string_view name, std::string_view value)
{
    out += '"';
    out += name;
    out += "\":\"";
    for (const char c : value) {
        // Compared as unsigned, because a negative char would count as below 0x20 and break UTF-8
        // text.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            // The escape takes 6 characters and the terminator.
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string BuildActivityJson(const PresenceActivity& activity)
{
    std::string json = "{";
    AppendPresenceString(json, "details", activity.details);
    if (!activity.state.empty()) {
        json += ',';
        AppendPresenceString(json, "state", activity.state);
    }
    if (activity.start > 0)
        json += ",\"timestamps\":{\"start\":" + std::to_string(activity.start) + "}";
    json += ",\"assets\":{";
    AppendPresenceString(json, "large_image", "logo");
    json += ',';
    AppendPresenceString(json, "large_text", "Velk Orvane");
    // The small text belongs to the small image and is left out with it.
    if (!activity.smallImage.empty()) {
        json += ',';
        AppendPresenceString(json, "small_image", activity.smallImage);
        json += ',';
        AppendPresenceString(json, "small_text", activity.smallText);
    }
    json += "},\"buttons\":[{";
    AppendPresenceString(json, "label", TranslateText("Descargar gratis"));
    json += ',';
    AppendPresenceString(json, "url", kDownloadPageUrl);
    json += "},{";
    AppendPresenceString(json, "label", "Discord");
    json += ',';
    AppendPresenceString(json, "url", kCommunityInviteUrl);
    json += "}]}";
    return json;
}

std::string BuildHandshakeJson()
{
    std::string json = "{\"v\":1,";
    AppendPresenceString(json, "client_id", kPresenceClientId);
    json += '}';
    return json;
}

// The activity text is inserted as it stands, so it must be empty or a complete JSON object. The
// nonce goes out as a string.
std::string BuildSetActivityJson(std::uint64_t nonce, long pid, std::string_view activityJson)
{
    std::string json = "{";
    AppendPresenceString(json, "cmd", "SET_ACTIVITY");
    json += ',';
    AppendPresenceString(json, "nonce", std::to_string(nonce));
    json += ",\"args\":{\"pid\":" + std::to_string(pid);
    if (!activityJson.empty()) {
        json += ",\"activity\":";
        json += activityJson;
    }
    json += "}}";
    return json;
}

std::vector<std::string> PresenceSocketPaths(const std::string& folder, const char* onlyNumber)
{
    // The digit is tested before the character after it, so an empty text is never read past its
    // terminator. "3" leaves one path; "12", "x" and null leave all ten.
    const bool one = onlyNumber != nullptr && onlyNumber[0] >= '0' && onlyNumber[0] <= '9' && onlyNumber[1] == '\0';
    std::vector<std::string> paths;
    for (int number = 0; number < kPresenceSocketNumbers; ++number) {
        if (one && number != onlyNumber[0] - '0')
            continue;
        char name[32];
        std::snprintf(name, sizeof(name), kSocketNamePattern, number);
        paths.push_back(folder + "/" + name);
    }
    return paths;
}

// Opcode and length, 4 bytes each, go into one buffer with the payload, so the frame is handed to
// the socket in a single call.
bool SendPresenceFrame(PresencePipe& pipe, std::uint32_t opcode, std::string_view payload)
{
    if (pipe.socket == platform::kNoLocalSocket)
        return false;
    std::string frame;
    frame.reserve(8 + payload.size());
    AppendLittleEndian(frame, opcode);
    AppendLittleEndian(frame, static_cast<std::uint32_t>(payload.size()));
    frame += payload;
    return platform::SendLocalSocket(pipe.socket, frame.data(), frame.size());
}

// Looks in the buffer first, since one receive may bring several frames. A partial frame stays
// there for a later call, so a result of 0 loses nothing.
int ReadPresenceFrame(PresencePipe& pipe, std::uint32_t& opcode, std::string& payload, int timeoutMilliseconds)
{
    const std::int64_t start = NowMilliseconds();
    for (;;) {
        if (pipe.buffer.size() >= 8) {
            const std::uint32_t length = ReadLittleEndian(pipe.buffer, 4);
            // Tested as soon as the header is in, before the buffer grows toward the announced
            // length. Exactly 65,536 is still accepted.
            if (length > kPresenceMaxPayloadBytes)
                return -1;
            if (pipe.buffer.size() >= 8 + static_cast<std::size_t>(length)) {
                opcode = ReadLittleEndian(pipe.buffer, 0);
                payload.assign(pipe.buffer, 8, length);
                pipe.buffer.erase(0, 8 + static_cast<std::size_t>(length));
                return 1;
            }
        }
        long available = 0;
        while ((available = platform::LocalSocketAvailable(pipe.socket)) == 0) {
            // With a time-out of 0 this returns on the first pass, before any sleep.
            if (NowMilliseconds() - start >= timeoutMilliseconds)
                return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(kReadPollMilliseconds));
        }
        if (available < 0)
            return -1;
        char chunk[kReadChunkBytes];
        const long received = platform::ReceiveLocalSocket(
            pipe.socket, chunk, std::min<std::size_t>(static_cast<std::size_t>(available), sizeof(chunk)));
        if (received < 0)
            return -1;
        if (received == 0)
            return 0;
        pipe.buffer.append(chunk, static_cast<std::size_t>(received));
    }
}

// Calling it again only updates the switch: a running thread is kept, and after a stop no new one
// starts.
void StartPresence(PresenceService& service, bool enabled)
{
    std::lock_guard lock(service.mutex);
    service.enabled = enabled;
    if (service.running || service.stop)
        return;
    service.running = true;
    service.thread = std::thread(RunPresenceThread, std::ref(service));
}

void SetPresenceEnabledOn(PresenceService& service, bool enabled)
{
    std::lock_guard lock(service.mutex);
    service.enabled = enabled;
    // Wakes the thread, so the switch acts without waiting for the tick.
    service.wake.notify_all();
}

void SetPresenceActivityOn(PresenceService& service, const PresenceActivity& activity)
{
    std::lock_guard lock(service.mutex);
    // `pending` is tested as well, so the first activity is taken even if it equals the default
    // one. Setting the same activity each frame then costs only a comparison, not a JSON build.
    if (!service.running || (service.pending && SameActivity(activity, service.activity)))
        return;
    service.activity = activity;
    service.pending = true;
    service.activityJson = BuildActivityJson(activity);
    ++service.jsonBuilds;
}

// A thread that misses the wait is detached and goes on using the service, so the service object
// must outlive it.
void StopPresence(PresenceService& service)
{
    std::unique_lock lock(service.mutex);
    if (!service.running)
        return;
    service.stop = true;
    service.wake.notify_all();
    const bool done = service.wake.wait_for(lock, std::chrono::milliseconds(service.timings.stopWaitMilliseconds),
                                            [&] { return service.finished; });
    // Moved out under the mutex, leaving the service without a thread; joining or detaching then
    // happens with the mutex released.
    std::thread thread = std::move(service.thread);
    service.running = false;
    lock.unlock();
    if (done)
        thread.join();
    else
        thread.detach();
}

void StartDiscordPresence(bool enabled) { StartPresence(ProcessPresence(), enabled); }

void SetPresenceEnabled(bool enabled) { SetPresenceEnabledOn(ProcessPresence(), enabled); }

void SetDiscordActivity(const PresenceActivity& activity) { SetPresenceActivityOn(ProcessPresence(), activity); }

void StopDiscordPresence() { StopPresence(ProcessPresence()); }
