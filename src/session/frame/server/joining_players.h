// The host's frame step for its guests, right after the received block events: every guest
// just accepted gets the world as one snapshot (with his kept hero on a server that keeps
// characters), and every hero copy a guest uploaded is checked before it is kept.
#pragma once

#include <cstdint>
#include <vector>

class LanSession;
struct SessionWorld;
struct SessionHosting;
struct ServerConfig;
class World;
namespace game {
struct ItemRegistry;
struct CropBook;
}  // namespace game

// What the step reads and where it sends.
struct JoiningPlayersWorld {
    LanSession& lan;
    SessionWorld& world;
    const SessionHosting& hosting;
    const ServerConfig* config = nullptr;  // the dedicated server's, else null
    const game::ItemRegistry* items = nullptr;
    const game::CropBook* farming = nullptr;
};

// The world as a joining player receives it: the clock, the edited regions, the placed
// pieces with their contents and the crops.
std::vector<std::uint8_t> BuildSessionWorldSnapshot(SessionWorld& world, const game::ItemRegistry& items,
                                                    const game::CropBook* farming);

void UploadWorldToJoiners(const JoiningPlayersWorld& records);
void KeepGuestCharacterCopies(const JoiningPlayersWorld& records);
