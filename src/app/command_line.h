// The game program's command line: its options read into a plain record that start-up acts on;
// nothing here opens or starts anything.
#pragma once

#include <string>
#include <vector>

inline constexpr char kDefaultBotName[] = "Kaelen";
inline constexpr float kNoBotHeading = -1.0f;

struct CommandLine {
    bool exportModels = false;  // only the built-in model export runs
    bool server = false;
    bool noSave = false;
    bool botSave = false;
    std::string language;
    std::string botAddress;  // the bot path runs when it is not empty
    std::string botName = kDefaultBotName;
    std::string botPassword;
    float botHeadingDegrees = kNoBotHeading;
    std::string saveDir;  // the data root override
    // Spanish lines about arguments that were ignored or repeated, for the log.
    std::vector<std::string> warnings;
};

// Reads the options from the second argument on. An option that takes a value
// uses the next argument, which is never read as an option itself; an option
// whose value is missing, and any unknown argument, is ignored with a warning;
// a repeated option overwrites the earlier value. "--export-models" ends the
// walk at once. The value of "--bot-pass" is overwritten in `argv` as soon as
// it is read, so the password does not stay readable in the process's
// argument memory.
CommandLine ParseCommandLine(int argc, char** argv);

// Overwrites a NUL-terminated argument with zero bytes in place.
void EraseArgument(char* argument);
