#include "net/server_browser.h"

#include <charconv>

namespace {

constexpr unsigned kMinPort = 1;
constexpr unsigned kMaxPort = 65535;

}  // namespace

bool OpenServerBrowser(ServerBrowser& browser)
{
    browser = ServerBrowser{};
    browser.open = true;
    return true;
}

bool ResolveServerAddress(ServerBrowser&, const std::string& address, std::string& error)
{
    const std::size_t colon = address.find(':');
    if (address.empty() || colon == 0) {
        error = "falta el equipo";
        return false;
    }
    if (colon == std::string::npos)
        return true;
    const char* first = address.data() + colon + 1;
    const char* last = address.data() + address.size();
    unsigned port = 0;
    const auto [end, failure] = std::from_chars(first, last, port);
    if (first == last || failure != std::errc() || end != last || port < kMinPort || port > kMaxPort) {
        error = "el puerto debe ser un número entre 1 y 65535";
        return false;
    }
    return true;
}

// Reads the hosts' answers once «Multiplayer I: protocol, hosting and joining» lands.
void PollDiscoveryReplies(ServerBrowser&, float) {}

void CloseServerBrowser(ServerBrowser& browser)
{
    browser = ServerBrowser{};
}
