#pragma once

#include <cstdint>
#include <string>

// The activity status shown by the chat application on the same computer.
// Least form: nothing is sent yet; the calls are accepted and harmless.

// Stores whether the status may be shown and starts the presence thread unless it runs.
void StartDiscordPresence(bool enabled);
// Stops the presence thread (waiting at most 1 s); harmless when it never started.
void StopDiscordPresence();
// Hands a new activity to the presence thread.
void SetDiscordActivity(const std::string& details, const std::string& state, const std::string& largeImageText,
                        const std::string& smallImageText, std::int64_t startTime);
