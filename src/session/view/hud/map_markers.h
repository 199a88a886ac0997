// What the minimap and the world map show over their tiles: the world map's own markers,
// the player's bed and the other players of a network session. Reads only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"

struct MapMarker;
struct SessionUse;
struct SessionWorld;
class LanSession;

struct HudMapMarker {
    float x = 0.0f;  // the block's centre
    float z = 0.0f;
    std::uint32_t colour = 0;
    std::string label;  // empty without labels
    bool remotePlayer = false;
};

// One other player of the network session.
struct RemotePlayerEntry {
    std::uint32_t slot = 0;
    Vector3 position;
};

// Cleared, then one entry per slot in use, in slot order; nothing without a network role.
void ListRemotePlayers(const LanSession& lan, std::vector<RemotePlayerEntry>& out);

// What the list is made of.
struct MapMarkerSources {
    const std::vector<MapMarker>* worldMarkers = nullptr;
    bool hasBed = false;
    Vector3i bed;
    const LanSession* lan = nullptr;
    std::uint32_t ownSlot = 0;
};

// The map's markers in drawing order: the world's, the bed, then every other player.
std::vector<HudMapMarker> BuildMapMarkers(const MapMarkerSources& sources, bool labels);

// This frame's markers of the session: the world's map, the bed the player uses, the network's players.
std::vector<HudMapMarker> CollectMapMarkers(const SessionWorld& world, const SessionUse& use, const LanSession& lan,
                                            bool labels);
