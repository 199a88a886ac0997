#include "platform/terminal_echo.h"

#include <termios.h>
#include <unistd.h>

#include "platform/console.h"

namespace platform {
namespace {

// Turns the terminal's echo off for as long as it lives, when there is a terminal.
class EchoOff {
public:
    EchoOff()
    {
        if (isatty(STDIN_FILENO) != 1 || tcgetattr(STDIN_FILENO, &saved_) != 0)
            return;
        termios quiet = saved_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // The Enter that ends the line still moves the cursor on.
        quiet.c_lflag |= ECHONL;
        active_ = tcsetattr(STDIN_FILENO, TCSANOW, &quiet) == 0;
    }
    ~EchoOff()
    {
        if (active_)
            tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios saved_ = {};
    bool active_ = false;
};

}  // namespace

std::string ReadStandardInputLineUnechoed(std::size_t maxBytes)
{
    const EchoOff quiet;
    return ReadStandardInputLine(maxBytes);
}

}  // namespace platform
