#include "net/discord_presence.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/environment_value.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing_support::kHangBound;

constexpr std::chrono::milliseconds kHang = kHangBound;
constexpr auto kThrottle = 600ms;
constexpr auto kRetry = 800ms;
// The thread reads its clock in whole milliseconds: a pace it keeps may look this much shorter.
constexpr auto kClockSlack = 10ms;

// Short paces, so the throttle and the retry show within a second or two. The answer to the
// handshake and the stop only bound a hang: on a loaded machine the application's side of a
// test may answer late, and a stop that gave up would leave the thread with a freed service.
PresenceTimings FastTimings()
{
    PresenceTimings timings;
    timings.tickMilliseconds = 20;
    timings.throttleMilliseconds = static_cast<int>(kThrottle.count());
    timings.retryMilliseconds = static_cast<int>(kRetry.count());
    timings.handshakeMilliseconds = static_cast<int>(kHang.count());
    timings.stopWaitMilliseconds = static_cast<int>(kHang.count());
    return timings;
}

struct Frame {
    std::uint32_t opcode = 0;
    std::string payload;
    Clock::time_point at;
};

// The chat application's side: a listening socket "discord-ipc-N" in the folder, one
// client at a time, frames read with a deadline.
class FakeApplication {
public:
    FakeApplication(const std::string& folder, int number)
    {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const std::string path = folder + "/discord-ipc-" + std::to_string(number);
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(::listen(listener_, 4), 0);
    }
    ~FakeApplication()
    {
        if (client_ >= 0)
            ::close(client_);
        ::close(listener_);
    }

    bool Accept(std::chrono::milliseconds within)
    {
        pollfd entry {listener_, POLLIN, 0};
        if (::poll(&entry, 1, static_cast<int>(within.count())) != 1)
            return false;
        client_ = ::accept(listener_, nullptr, nullptr);
        return client_ >= 0;
    }

    // The next frame, or an opcode of 0xFFFFFFFF when none came in time or the client closed.
    Frame Read(std::chrono::milliseconds within)
    {
        Frame frame;
        frame.opcode = 0xFFFFFFFF;
        const auto deadline = Clock::now() + within;
        while (buffer_.size() < 8 || buffer_.size() < 8 + Length()) {
            if (!Fill(deadline))
                return frame;
        }
        frame.opcode = Word(0);
        frame.payload = buffer_.substr(8, Length());
        frame.at = Clock::now();
        buffer_.erase(0, 8 + Length());
        return frame;
    }

    // True when bytes wait to be read within the time; nothing is taken.
    bool DataWaiting(std::chrono::milliseconds within)
    {
        pollfd entry {client_, POLLIN, 0};
        return ::poll(&entry, 1, static_cast<int>(within.count())) == 1;
    }

    // True when the client closed its end within the time.
    bool ClosedWithin(std::chrono::milliseconds within)
    {
        const auto deadline = Clock::now() + within;
        while (Fill(deadline)) {
        }
        return closed_;
    }

    void Send(std::uint32_t opcode, const std::string& payload, std::uint32_t length)
    {
        std::string bytes;
        for (std::uint32_t value : {opcode, length})
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
        bytes += payload;
        ASSERT_EQ(::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    void Send(std::uint32_t opcode, const std::string& payload)
    {
        Send(opcode, payload, static_cast<std::uint32_t>(payload.size()));
    }

    // Accepts the client and answers its handshake; the handshake's payload comes back.
    std::string Greet()
    {
        if (!Accept(kHang)) {
            ADD_FAILURE() << "the presence never connected";
            return "";
        }
        const Frame hello = Read(kHang);
        EXPECT_EQ(hello.opcode, kPresenceHandshake);
        readySentAt = Clock::now();
        Send(kPresenceFrame, R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1}})");
        return hello.payload;
    }

    // Just before the answer to the handshake went out: no activity can be sent earlier.
    Clock::time_point readySentAt;

private:
    std::uint32_t Word(std::size_t at) const
    {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(buffer_[at + static_cast<std::size_t>(i)]);
        return value;
    }
    std::size_t Length() const { return buffer_.size() < 8 ? 0 : Word(4); }

    bool Fill(Clock::time_point deadline)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd entry {client_, POLLIN, 0};
        if (closed_ || left <= 0 || ::poll(&entry, 1, static_cast<int>(left)) != 1)
            return false;
        char chunk[4096];
        const ssize_t got = ::recv(client_, chunk, sizeof(chunk), 0);
        if (got <= 0) {
            closed_ = true;
            return false;
        }
        buffer_.append(chunk, static_cast<std::size_t>(got));
        return true;
    }

    int listener_ = -1;
    int client_ = -1;
    std::string buffer_;
    bool closed_ = false;
};

// A temporary XDG_RUNTIME_DIR and a fresh presence on it, stopped at the end.
struct PresenceFixture {
    testing_support::TempFolder folder;
    testing_support::EnvironmentValue runtime {"XDG_RUNTIME_DIR", folder.Path().c_str()};
    testing_support::EnvironmentValue only {"VELK_DISCORD_IPC", nullptr};
    PresenceService service;

    PresenceFixture() { service.timings = FastTimings(); }
    ~PresenceFixture() { StopPresence(service); }

    std::string Folder() const { return folder.Path().string(); }

    // Starts the presence with "En el menú" and lets the application take the connection and
    // the first activity frame.
    bool ShowMenuOn(FakeApplication& application)
    {
        StartPresence(service, true);
        SetPresenceActivityOn(service, DetailsOnly("En el menú"));
        application.Greet();
        return application.Read(kHang).opcode == kPresenceFrame;
    }
};

std::string ActivityJson(const std::string& details) { return BuildActivityJson(DetailsOnly(details)); }

TEST(Presence, HandshakeThenReadyThenTheMenuActivityWithThePid)
{
    PresenceFixture fixture;
    FakeApplication application(fixture.Folder(), 4);
    StartPresence(fixture.service, true);
    SetPresenceActivityOn(fixture.service, DetailsOnly("En el menú"));

    EXPECT_EQ(application.Greet(), R"({"v":1,"client_id":")" + std::string("1187352046125608960") + R"("})");
    const Frame activity = application.Read(kHang);
    EXPECT_EQ(activity.opcode, kPresenceFrame);
    EXPECT_EQ(activity.payload, R"({"cmd":"SET_ACTIVITY","nonce":"1","args":{"pid":)" + std::to_string(::getpid()) +
                                    R"(,"activity":)" + ActivityJson("En el menú") + "}}");
}

TEST(Presence, AChangingActivityIsSentAtOnceThenAtMostEveryThrottle)
{
    PresenceFixture fixture;
    FakeApplication application(fixture.Folder(), 0);
    StartPresence(fixture.service, true);
    SetPresenceActivityOn(fixture.service, DetailsOnly("0"));
    application.Greet();
    const auto showing = [](const Frame& frame, const std::string& details) {
        return frame.payload.find(R"("details":")" + details + '"') != std::string::npos;
    };
    // The activity wanted when the connection stands goes out at once, before any change.
    std::vector<Frame> frames{application.Read(kHang)};
    ASSERT_EQ(frames[0].opcode, kPresenceFrame);
    EXPECT_TRUE(showing(frames[0], "0")) << frames[0].payload;

    std::thread changer([&] {
        for (int i = 1; i <= 30; ++i) {
            std::this_thread::sleep_for(50ms);
            SetPresenceActivityOn(fixture.service, DetailsOnly(std::to_string(i)));
        }
    });
    // The last change always wins: frames come until it is shown.
    while (!showing(frames.back(), "30")) {
        const Frame frame = application.Read(kHang);
        if (frame.opcode != kPresenceFrame)
            break;
        frames.push_back(frame);
    }
    changer.join();
    ASSERT_TRUE(showing(frames.back(), "30")) << frames.back().payload;

    // Each send starts a throttle or more after the one before, the first after the answer to
    // the handshake, and no frame is read before it was sent: so frame i is read at least i
    // throttles after that answer, however late either thread runs.
    ASSERT_GE(frames.size(), 2u);
    for (std::size_t i = 1; i < frames.size(); ++i)
        ASSERT_GE(frames[i].at - application.readySentAt, static_cast<int>(i) * (kThrottle - kClockSlack)) << i;
}

TEST(Presence, SwitchingOffSendsOneClearingFrameAndCloses)
{
    PresenceFixture fixture;
    FakeApplication application(fixture.Folder(), 2);
    ASSERT_TRUE(fixture.ShowMenuOn(application));

    SetPresenceEnabledOn(fixture.service, false);
    const Frame clearing = application.Read(kHang);
    EXPECT_EQ(clearing.payload,
              R"({"cmd":"SET_ACTIVITY","nonce":"2","args":{"pid":)" + std::to_string(::getpid()) + "}}");
    EXPECT_TRUE(application.ClosedWithin(kHang));
}

TEST(Presence, AnOversizedReplyClosesTheConnection)
{
    PresenceFixture fixture;
    FakeApplication application(fixture.Folder(), 1);
    ASSERT_TRUE(fixture.ShowMenuOn(application));
    application.Send(kPresenceFrame, std::string(100, 'x'), 65537);
    EXPECT_TRUE(application.ClosedWithin(kHang));
}

TEST(Presence, AHandshakeWithoutReadyIsDropped)
{
    PresenceFixture fixture;
    FakeApplication application(fixture.Folder(), 7);
    StartPresence(fixture.service, true);
    ASSERT_TRUE(application.Accept(kHang));
    ASSERT_EQ(application.Read(kHang).opcode, kPresenceHandshake);
    // The wait for the answer outlasts any delay here, so it is the error that ends the connection.
    application.Send(kPresenceFrame, R"({"evt":"ERROR"})");
    EXPECT_TRUE(application.ClosedWithin(kHang));
}

TEST(Presence, WithoutAnApplicationTheNamesAreTriedOncePerRetry)
{
    PresenceFixture fixture;
    const auto attempts = [&fixture] {
        std::lock_guard lock(fixture.service.mutex);
        return fixture.service.connectAttempts;
    };
    // Attempt n starts n - 1 retries or more after the start, however late the thread runs, so
    // by any moment at most this many can have been made.
    const Clock::time_point start = Clock::now();
    const auto mostAttemptsBy = [start](Clock::time_point moment) {
        return 1u + static_cast<std::uint64_t>((moment - start) / (kRetry - kClockSlack));
    };
    StartPresence(fixture.service, true);
    // A while without an application: an attempt on every tick would show here.
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(testing_support::WaitUntil([&] { return attempts() >= 1; }));
    EXPECT_LE(attempts(), mostAttemptsBy(Clock::now()));

    // An application that appears later is found at a later attempt, a retry after the one before.
    FakeApplication application(fixture.Folder(), 9);
    ASSERT_TRUE(application.Accept(kHang));
    // The attempt that found it kept the pace too.
    EXPECT_LE(attempts(), mostAttemptsBy(Clock::now()));
}

TEST(Presence, StoppingWhileTheApplicationHangsReturnsAfterTheStopWait)
{
    PresenceFixture fixture;
    constexpr auto kStopWait = 1000ms;
    fixture.service.timings.stopWaitMilliseconds = static_cast<int>(kStopWait.count());
    auto application = std::make_unique<FakeApplication>(fixture.Folder(), 5);
    StartPresence(fixture.service, true);
    application->Greet();
    // An activity far larger than the socket's buffer, which the application never reads:
    // once its first bytes arrive, the thread is held in the send.
    SetPresenceActivityOn(fixture.service, DetailsOnly(std::string(8 << 20, 'a')));
    ASSERT_TRUE(application->DataWaiting(kHang));

    // Stopped from another thread, so a stop that waited for the held thread fails here
    // instead of hanging the run.
    const auto start = Clock::now();
    std::future<void> stopping = std::async(std::launch::async, [&fixture] { StopPresence(fixture.service); });
    const bool returned = stopping.wait_for(kHang) == std::future_status::ready;
    const auto took = Clock::now() - start;
    EXPECT_TRUE(returned) << "the stop waited for the thread held in its send";
    EXPECT_GE(took, kStopWait - 100ms);

    // Once the application goes, the thread left behind ends on its own.
    application.reset();
    stopping.wait();
    EXPECT_TRUE(testing_support::WaitUntil([&fixture] {
        std::lock_guard lock(fixture.service.mutex);
        return fixture.service.finished;
    }));
}

TEST(Presence, OneDigitRestrictsTheSocketNames)
{
    struct Case {
        const char* value;
        std::size_t count;
        const char* first;
    };
    const Case cases[] = {{nullptr, 10, "/run/discord-ipc-0"}, {"3", 1, "/run/discord-ipc-3"},
                          {"12", 10, "/run/discord-ipc-0"}, {"x", 10, "/run/discord-ipc-0"},
                          {"", 10, "/run/discord-ipc-0"}};
    for (const Case& test : cases) {
        const std::vector<std::string> paths = PresenceSocketPaths("/run", test.value);
        ASSERT_EQ(paths.size(), test.count) << (test.value ? test.value : "unset");
        EXPECT_EQ(paths.front(), test.first);
    }
    EXPECT_EQ(PresenceSocketPaths("/run", nullptr).back(), "/run/discord-ipc-9");
}

TEST(PresenceJson, EscapesAndLeavesOutEmptyMembers)
{
    const std::string buttons =
        R"("buttons":[{"label":"Descargar gratis","url":"https://velkorvane.net/descargar"},)"
        R"({"label":"Discord","url":"https://discord.gg/velkorvane"}]})";
    EXPECT_EQ(BuildActivityJson(DetailsOnly("Dijo \"hola\"\tyá\\")),
              R"({"details":"Dijo \"hola\"\u0009yá\\","assets":{"large_image":"logo","large_text":"Velk Orvane"},)" +
                  buttons);
    PresenceActivity full = DetailsOnly("Explorando");
    full.state = "Solo";
    full.smallImage = "elfo";
    full.smallText = "Elfo";
    full.start = 1700;
    EXPECT_EQ(BuildActivityJson(full),
              R"({"details":"Explorando","state":"Solo","timestamps":{"start":1700},)"
              R"("assets":{"large_image":"logo","large_text":"Velk Orvane","small_image":"elfo","small_text":"Elfo"},)" +
                  buttons);
}

TEST(PresenceJson, AnUnchangedActivityIsNotRebuilt)
{
    PresenceFixture fixture;
    fixture.service.timings.retryMilliseconds = 60000;
    StartPresence(fixture.service, false);
    const PresenceActivity menu = DetailsOnly("En el menú");
    SetPresenceActivityOn(fixture.service, menu);
    SetPresenceActivityOn(fixture.service, menu);
    PresenceActivity later = menu;
    later.start = 5;
    SetPresenceActivityOn(fixture.service, later);
    std::lock_guard lock(fixture.service.mutex);
    EXPECT_EQ(fixture.service.jsonBuilds, 2u);
}

TEST(PresenceFrames, PartialFramesWaitAndLongOnesAreErrors)
{
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    PresencePipe pipe;
    pipe.socket = pair[0];
    std::uint32_t opcode = 0;
    std::string payload;
    EXPECT_EQ(ReadPresenceFrame(pipe, opcode, payload, 0), 0);

    const char head[] = {1, 0, 0, 0, 3, 0, 0, 0, 'a'};
    ASSERT_EQ(::send(pair[1], head, sizeof(head), 0), static_cast<ssize_t>(sizeof(head)));
    EXPECT_EQ(ReadPresenceFrame(pipe, opcode, payload, 20), 0);
    ASSERT_EQ(::send(pair[1], "bc", 2, 0), 2);
    EXPECT_EQ(ReadPresenceFrame(pipe, opcode, payload, 100), 1);
    EXPECT_EQ(opcode, 1u);
    EXPECT_EQ(payload, "abc");

    const char huge[] = {1, 0, 0, 0, 1, 0, 1, 0};  // 65,537 bytes announced
    ASSERT_EQ(::send(pair[1], huge, sizeof(huge), 0), static_cast<ssize_t>(sizeof(huge)));
    EXPECT_EQ(ReadPresenceFrame(pipe, opcode, payload, 100), -1);

    ::close(pair[1]);
    pipe.buffer.clear();
    EXPECT_EQ(ReadPresenceFrame(pipe, opcode, payload, 100), -1);  // the other end closed
    ::close(pair[0]);
    pipe.socket = -1;
    EXPECT_FALSE(SendPresenceFrame(pipe, 1, "x"));
}

}  // namespace
