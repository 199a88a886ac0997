// The rows of the join screen's server list: one per listed host with its players, address,
// content difference and rules, then "Volver".
#pragma once

#include <string>
#include <vector>

#include "core/mods_print.h"
#include "net/server_browser.h"
#include "render/menu_list.h"

namespace screens {

// Empty when the host's content fingerprint is this program's; else "Otros mods", or
// "Otros mods en " and the differing packs.
std::string ModsDifferenceText(const DiscoveredServer& host, const data::ModsPrint& local);
// The row of one host, in Spanish: enabled when its content matches and it has room.
MenuEntry ServerRowEntry(const DiscoveredServer& host, const data::ModsPrint& local);
// True when the lists differ in count or, at any index, in address, port, players, content,
// models or rules.
bool ServerListsDiffer(const std::vector<DiscoveredServer>& a, const std::vector<DiscoveredServer>& b);

}  // namespace screens
