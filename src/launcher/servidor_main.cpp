// Entry point of the dedicated-server launcher.
#include <string>
#include <vector>

#include "launcher/server_launch.h"
#include "platform/file_system.h"

int main(int argc, char** argv)
{
    // With argc 0 the range starts at argv and is empty; otherwise argv[0], the program name, is
    // skipped.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return RunServerLauncher(platform::ProgramPath(), arguments);
}
