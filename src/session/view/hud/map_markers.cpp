/*
 * Gathers map markers from the session's state into one flat list that can be drawn without
 * knowing the sources. CollectMapMarkers points a MapMarkerSources at the live state and hands it
 * to BuildMapMarkers, which copies out positions, colours and labels, so the result holds no
 * pointers into the session.
 */
#include "session/view/hud/map_markers.h"

#include "net/lan_session.h"
#include "net/messages/lan_routes.h"
#include "saves/world_map.h"
#include "session/state/opening/session_world.h"
#include "session/state/use/session_use.h"

namespace {

constexpr std::uint32_t kBedColour = PackRgba(90, 170, 255, 255);
constexpr std::uint32_t kPlayerColour = PackRgba(110, 255, 120, 255);
constexpr std::uint32_t kHighlightedColour = PackRgba(240, 80, 70, 255);
constexpr std::uint32_t kPlainColour = PackRgba(200, 200, 200, 255);

// Kinds 0, 2 and 3 have fixed colours and ignore the flag; it decides only for the remaining
// kinds.
std::uint32_t MarkerColour(const MapMarker& marker)
{
    switch (marker.kind) {
    case 0:
        return PackRgba(255, 220, 90, 255);
    case 2:
        return PackRgba(190, 120, 255, 255);
    case 3:
        return PackRgba(235, 235, 235, 255);
    default:
        return marker.flag ? kHighlightedColour : kPlainColour;
    }
}

// Block -3 covers -3 to -2, so its centre is -2.5; adding a half holds for negative coordinates
// too.
float BlockCentre(std::int32_t block) { return static_cast<float>(block) + 0.5f; }

}  // namespace

void ListRemotePlayers(const LanSession& lan, std::vector<RemotePlayerEntry>& out)
{
    out.clear();
    if (lan.Role() == LanRole::kNone)
        return;
    const auto& slots = lan.PlayerList();
    // The slot number is kept because unused slots are skipped, so an entry's place in the list
    // need not equal its slot. The player's own slot is not filtered here.
    for (std::uint32_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot].used)
            out.push_back({slot, slots[slot].position});
    }
}

std::vector<HudMapMarker> BuildMapMarkers(const MapMarkerSources& sources, bool labels)
{
    std::vector<HudMapMarker> markers;
    if (sources.worldMarkers != nullptr) {
        for (const MapMarker& marker : *sources.worldMarkers)
            markers.push_back({BlockCentre(marker.x), BlockCentre(marker.z), MarkerColour(marker),
                               labels ? marker.name : std::string(), false});
    }
    if (sources.hasBed)
        markers.push_back({BlockCentre(sources.bed.x), BlockCentre(sources.bed.z), kBedColour,
                           labels ? "Tu cama" : "", false});
    if (sources.lan != nullptr) {
        std::vector<RemotePlayerEntry> players;
        ListRemotePlayers(*sources.lan, players);
        for (const RemotePlayerEntry& player : players) {
            // Leaves out the local player, whom the list above may include.
            if (player.slot == sources.ownSlot)
                continue;
            // Player positions are already exact world coordinates, so no half block is added.
            markers.push_back({player.position.x, player.position.z, kPlayerColour,
                               labels ? "Jugador " + std::to_string(player.slot) : std::string(), true});
        }
    }
    return markers;
}

std::vector<HudMapMarker> CollectMapMarkers(const SessionWorld& world, const SessionUse& use, const LanSession& lan,
                                            bool labels)
{
    MapMarkerSources sources;
    sources.worldMarkers = &world.map.markers;
    sources.hasBed = use.hasRespawnPoint;
    // Copied even without a respawn point; hasBed keeps it from being used.
    sources.bed = use.respawnPoint;
    sources.lan = &lan;
    sources.ownSlot = LanMySlot(lan);
    return BuildMapMarkers(sources, labels);
}
