#include "net/discord_presence.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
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

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Short paces, so the throttle and the retry show within a second or two.
PresenceTimings FastTimings()
{
    PresenceTimings timings;
    timings.tickMilliseconds = 20;
    timings.throttleMilliseconds = 600;
    timings.retryMilliseconds = 800;
    timings.handshakeMilliseconds = 500;
    timings.stopWaitMilliseconds = 1000;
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
        EXPECT_TRUE(Accept(3000ms));
        const Frame hello = Read(2000ms);
        EXPECT_EQ(hello.opcode, kPresenceHandshake);
        Send(kPresenceFrame, R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1}})");
        return hello.payload;
    }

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
        return application.Read(2000ms).opcode == kPresenceFrame;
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
    const Frame activity = application.Read(2000ms);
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

    std::vector<Frame> frames;
    std::thread changer([&] {
        for (int i = 1; i <= 30; ++i) {
            std::this_thread::sleep_for(50ms);
            SetPresenceActivityOn(fixture.service, DetailsOnly(std::to_string(i)));
        }
    });
    for (Frame frame = application.Read(1000ms); frame.opcode == kPresenceFrame; frame = application.Read(1000ms))
        frames.push_back(frame);
    changer.join();

    ASSERT_GE(frames.size(), 2u);
    EXPECT_LE(frames.size(), 5u);
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_GE(frames[i].at - frames[i - 1].at, 550ms) << i;
    // The last change always wins.
    EXPECT_NE(frames.back().payload.find(R"("details":"30")"), std::string::npos) << frames.back().payload;
}

TEST(Presence, SwitchingOffSendsOneClearingFrameAndCloses)
{
    PresenceFixture fixture;
    FakeApplication application(fixture.Folder(), 2);
    ASSERT_TRUE(fixture.ShowMenuOn(application));

    SetPresenceEnabledOn(fixture.service, false);
    const Frame clearing = application.Read(1000ms);
    EXPECT_EQ(clearing.payload,
              R"({"cmd":"SET_ACTIVITY","nonce":"2","args":{"pid":)" + std::to_string(::getpid()) + "}}");
    EXPECT_TRUE(application.ClosedWithin(1000ms));
}

TEST(Presence, AnOversizedReplyClosesTheConnection)
{
    PresenceFixture fixture;
    FakeApplication application(fixture.Folder(), 1);
    ASSERT_TRUE(fixture.ShowMenuOn(application));
    application.Send(kPresenceFrame, std::string(100, 'x'), 65537);
    EXPECT_TRUE(application.ClosedWithin(1500ms));
}

TEST(Presence, AHandshakeWithoutReadyIsDropped)
{
    PresenceFixture fixture;
    FakeApplication application(fixture.Folder(), 7);
    StartPresence(fixture.service, true);
    ASSERT_TRUE(application.Accept(2000ms));
    ASSERT_EQ(application.Read(1000ms).opcode, kPresenceHandshake);
    application.Send(kPresenceFrame, R"({"evt":"ERROR"})");
    EXPECT_TRUE(application.ClosedWithin(1500ms));
}

TEST(Presence, WithoutAnApplicationTheNamesAreTriedOncePerRetry)
{
    PresenceFixture fixture;
    StartPresence(fixture.service, true);
    std::this_thread::sleep_for(300ms);
    {
        std::lock_guard lock(fixture.service.mutex);
        EXPECT_EQ(fixture.service.connectAttempts, 1u);
    }
    // An application that appears later is found at the next attempt, not before.
    FakeApplication application(fixture.Folder(), 9);
    EXPECT_FALSE(application.Accept(300ms));
    EXPECT_TRUE(application.Accept(1000ms));
    std::lock_guard lock(fixture.service.mutex);
    EXPECT_EQ(fixture.service.connectAttempts, 2u);
}

TEST(Presence, StoppingWhileTheApplicationHangsReturnsAfterTheStopWait)
{
    PresenceFixture fixture;
    auto application = std::make_unique<FakeApplication>(fixture.Folder(), 5);
    StartPresence(fixture.service, true);
    application->Greet();
    // An activity far larger than the socket's buffer, which the application never reads.
    SetPresenceActivityOn(fixture.service, DetailsOnly(std::string(8 << 20, 'a')));
    std::this_thread::sleep_for(300ms);

    const auto start = Clock::now();
    StopPresence(fixture.service);
    const auto took = Clock::now() - start;
    EXPECT_GE(took, 900ms);
    EXPECT_LE(took, 2000ms);

    // Once the application goes, the thread left behind ends on its own.
    application.reset();
    bool finished = false;
    for (int i = 0; i < 200 && !finished; ++i) {
        std::this_thread::sleep_for(10ms);
        std::lock_guard lock(fixture.service.mutex);
        finished = fixture.service.finished;
    }
    EXPECT_TRUE(finished);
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
