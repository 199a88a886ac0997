// The dedicated server's first-run questions on its console, and the start-up's reading of
// servidor.json that falls back on them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/password_key.h"
#include "net/server_config.h"

// Where the questions are written and the answers read. A read gives none once the input has
// ended (or failed): no answer at all, which is not an empty line.
struct SetupConsole {
    std::function<void(std::string_view)> write;
    std::function<std::optional<std::string>()> readLine;
    std::function<std::optional<std::string>()> readSecret;  // what is typed is not shown
};

// The server's own console.
SetupConsole ServerSetupConsole();

// The question, " [default]" when there is one, then ": "; the trimmed answer, or the default
// for an empty one; none when the input ended.
std::optional<std::string> AskConsole(const SetupConsole& console, std::string_view question,
                                      std::string_view fallback);
// The question with " (S/N)", default N, asked until the answer is one of S, s, Si, si, Sí, sí,
// N, n, No, no.
std::optional<bool> AskConsoleYesNo(const SetupConsole& console, std::string_view question);
// The question with " (1-maximum)", asked until the answer is a whole number from 1 to `maximum`.
std::optional<std::uint32_t> AskConsoleNumber(const SetupConsole& console, std::string_view question,
                                              std::uint32_t maximum, std::uint32_t fallback);

// The questions: which world of `savesFolder` to serve (or a new one, created here), how many
// players, the password, the least difficulty and PvP; keys it does not ask about keep what
// `config` held. False when the new world could not be created or the input ended before the
// last answer; an ended input writes what the file needs and creates no world.
bool RunServerSetup(const SetupConsole& console, const std::string& savesFolder, ServerConfig& config);

// The configuration the server starts with: servidor.json of `dataRoot` when it can be used;
// otherwise the questions, whose answers are written back. A file that is there but cannot be
// used is first moved aside as servidor.roto-AAAAMMDD-HHMMSS.json with a line saying why; only
// a missing file goes to the questions silently. False when the server must not start.
bool PrepareServerConfig(const SetupConsole& console, const std::string& dataRoot, ServerConfig& config,
                         std::uint32_t passwordRounds = kPasswordKeyRounds);
