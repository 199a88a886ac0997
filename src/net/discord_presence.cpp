#include "net/discord_presence.h"

void StartDiscordPresence(bool) {}

void StopDiscordPresence() {}

void SetDiscordActivity(const std::string&, const std::string&, const std::string&, const std::string&, std::int64_t)
{
}
