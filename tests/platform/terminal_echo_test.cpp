#include "platform/terminal_echo.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "support/child_process.h"

namespace {

// What the terminal showed so far, read from its master side without waiting long.
std::string Shown(int master)
{
    std::string shown;
    pollfd ready{master, POLLIN, 0};
    char buffer[256];
    while (poll(&ready, 1, 200) > 0) {
        const ssize_t count = read(master, buffer, sizeof buffer);
        if (count <= 0)
            break;
        shown.append(buffer, static_cast<std::size_t>(count));
    }
    return shown;
}

// In a child whose standard input is a fresh terminal: the secret is read but never shown,
// and the terminal echoes again afterwards.
TEST(TerminalEcho, ASecretTypedOnATerminalIsReadButNotShown)
{
    const testing_support::ChildOutcome outcome = testing_support::RunInChild([] {
        int master = -1;
        int slave = -1;
        if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0 || dup2(slave, STDIN_FILENO) < 0)
            return 10;
        std::clearerr(stdin);
        std::string read;
        std::thread reader([&read] { read = platform::ReadStandardInputLineUnechoed(64); });
        // The terminal shows what arrives while its echo is on, so the secret is typed only
        // once the read has turned it off.
        termios now{};
        for (int tries = 0; tries < 500; ++tries) {
            if (tcgetattr(STDIN_FILENO, &now) == 0 && (now.c_lflag & ECHO) == 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const std::string typed = "sesamo\n";
        const bool written = write(master, typed.data(), typed.size()) == static_cast<ssize_t>(typed.size());
        reader.join();
        if (!written || (now.c_lflag & ECHO) != 0)
            return 11;
        if (read != "sesamo")
            return 12;
        const std::string shown = Shown(master);
        if (shown.find("sesamo") != std::string::npos || shown.find('\n') == std::string::npos)
            return 13;
        termios after{};
        if (tcgetattr(STDIN_FILENO, &after) != 0 || (after.c_lflag & ECHO) == 0)
            return 14;
        return 0;
    });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitCode, 0);
}

}  // namespace
